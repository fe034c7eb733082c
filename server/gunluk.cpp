#include "gunluk.h"

#include <cstdio>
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

std::string gunlukZamani(Zaman zaman) {
  const std::tm t = platform::yerelZaman(Saat::to_time_t(zaman));
  char metin[64];
  std::snprintf(metin, sizeof metin, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                t.tm_hour, t.tm_min, t.tm_sec);
  return metin;
}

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
