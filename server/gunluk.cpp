#include "gunluk.h"

#include <ctime>
#include <iostream>

#include "platform.h"

namespace kalvora {

bool gunlukAc(Gunluk& gunluk, const std::filesystem::path& dosya, bool terminaleDe) {
  std::lock_guard<std::mutex> kilit(gunluk.kilit);
  // Binary mode: lines end in a single line feed on every system.
  gunluk.dosya.open(dosya, std::ios::out | std::ios::app | std::ios::binary);
  gunluk.terminaleDe = terminaleDe;
  return gunluk.dosya.is_open();
}

std::string yerelZamanMetni(Zaman zaman, const char* bicim) {
  const std::tm t = platform::yerelZaman(Saat::to_time_t(zaman));
  char metin[64];
  const std::size_t n = std::strftime(metin, sizeof metin, bicim, &t);
  return std::string(metin, n);
}

std::string gunlukZamani(Zaman zaman) { return yerelZamanMetni(zaman, "%Y-%m-%d %H:%M:%S"); }

void logla(Gunluk& gunluk, const std::string& mesaj) {
  const std::string satir = gunlukZamani(Saat::now()) + "  " + mesaj + "\n";
  std::lock_guard<std::mutex> kilit(gunluk.kilit);
  if (gunluk.terminaleDe) std::cerr << satir << std::flush;
  if (!gunluk.dosya.is_open()) return;
  gunluk.dosya.write(satir.data(), static_cast<std::streamsize>(satir.size()));
  gunluk.dosya.flush();
  gunluk.dosya.clear();  // a failed write must not silence the lines after it
}

}  // namespace kalvora
