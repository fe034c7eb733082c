/*
 * Runs the whole start of the program: it picks a writable data folder, opens the log there, and
 * hands over to a copy already serving on the fixed port when one answers /api/ping with this
 * application's identity. Otherwise it listens on the fixed port, or on any free port the system
 * assigns, makes the page's random token, and starts the server's workers and the watchdog. The
 * browser is opened from a separate thread. The main thread waits on the workers and then ends the
 * process itself.
 */
#include "baslat.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "http.h"
#include "platform.h"
#include "sayfa.h"
#include "yol.h"

namespace kalvora {

namespace beast = boost::beast;
namespace asio = boost::asio;
namespace http = beast::http;

bool yazilabilir(const fs::path& klasor) {
  std::error_code hata;
  fs::create_directories(klasor, hata);
  if (hata || !fs::is_directory(klasor, hata)) return false;
  // The probe file is written, closed and checked for errors, because a folder can exist and still
  // refuse writes; a failed removal afterwards does not count against the folder.
  const fs::path deneme = klasor / ".yazma_testi";
  {
    std::ofstream f(deneme, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f << "ok";
    f.close();
    if (!f) return false;
  }
  fs::remove(deneme, hata);
  return true;
}

fs::path veriKlasoruSec(const std::vector<std::optional<fs::path>>& adaylar, const fs::path& gecici) {
  for (const auto& aday : adaylar) {
    if (!aday) continue;
    fs::path klasor = *aday / kVeriKlasoruAdi;
    if (yazilabilir(klasor)) return klasor;
  }
  // Reached only when no candidate passed the probe, so a path is always returned, even if
  // creating it failed.
  fs::path klasor = gecici / kVeriKlasoruAdi;
  std::error_code yoksay;
  fs::create_directories(klasor, yoksay);
  return klasor;
}

fs::path veriKlasoruBul() {
  const fs::path secilen =
      veriKlasoruSec({platform::programKlasoru(), platform::ayarKlasoru()}, platform::geciciKlasor());
  std::error_code hata;
  const fs::path mutlak = fs::absolute(secilen, hata);
  // When the path cannot be made absolute, the chosen path is returned as it was.
  return hata ? secilen : mutlak.lexically_normal();
}

std::string rastgele(std::size_t n) {
  std::vector<unsigned char> bayt(n);
  if (!platform::rastgeleBaytlar(bayt.data(), n)) {
    // Without a secure source no token can be made safely; the start fails.
    throw std::runtime_error("güvenli rastgele kaynak okunamadı");
  }
  static constexpr char kOnaltilik[] = "0123456789abcdef";
  std::string metin;
  metin.reserve(2 * n);
  for (const unsigned char b : bayt) {
    // High nibble first, then low: the byte 0xA7 becomes "a7", so rastgele(16) gives 32
    // characters.
    metin += kOnaltilik[b >> 4U];
    metin += kOnaltilik[b & 0x0FU];
  }
  return metin;
}

bool calisiyorMu(unsigned short port, std::chrono::milliseconds sure) {
  asio::io_context baglam;
  beast::tcp_stream akis(baglam);
  beast::flat_buffer tampon;
  http::request<http::empty_body> istek{http::verb::get, "/api/ping", 11};
  istek.set(http::field::host, "127.0.0.1:" + std::to_string(port));
  http::response<http::string_body> yanit;
  bool tamam = false;

  // One deadline for the whole exchange: connect, write and read.
  akis.expires_after(sure);
  const asio::ip::tcp::endpoint adres(asio::ip::make_address_v4("127.0.0.1"), port);
  // Each step starts the next only on success; any error ends the chain with tamam still false,
  // and run() returns once no work is left or the deadline has closed the stream.
  akis.async_connect(adres, [&](beast::error_code hata) {
    if (hata) return;
    http::async_write(akis, istek, [&](beast::error_code h, std::size_t) {
      if (h) return;
      http::async_read(akis, tampon, yanit, [&](beast::error_code h2, std::size_t) { tamam = !h2; });
    });
  });
  baglam.run();
  beast::error_code yoksay;
  akis.socket().close(yoksay);
  if (!tamam) return false;

  const nlohmann::json govde = nlohmann::json::parse(yanit.body(), nullptr, false);
  if (!govde.is_object()) return false;
  // Every member must be text, so the get<std::string> on "app" below cannot throw.
  for (const auto& [anahtar, deger] : govde.items()) {
    if (!deger.is_string()) return false;
  }
  const auto app = govde.find("app");
  return app != govde.end() && app->get<std::string>() == kUygulamaKimligi;
}

void tarayiciAc(Gunluk& gunluk, const std::string& url) {
  const std::string hata = platform::varsayilanlaAc(url);
  if (hata.empty()) return;
  logla(gunluk, "Tarayıcı açılamadı: " + hata);
  platform::mesaj("Kalvora", "Tarayıcı otomatik açılamadı. Lütfen tarayıcınızda şu adresi açın:\n\n" + url);
}

int programCalistir() {
  const Zaman baslangic = Saat::now();
  Ortam ortam;
  ortam.veriKlasoru = veriKlasoruBul();
  std::error_code yoksay;
  fs::create_directories(ortam.veriKlasoru / "yedek", yoksay);
  fs::create_directories(ortam.veriKlasoru / "Belgeler", yoksay);
  gunlukAc(ortam.gunluk, ortam.veriKlasoru / "program.log", platform::terminalMi());
  logla(ortam.gunluk, std::string("Başlatıldı, sürüm ") + kSurum + ", veri: " + yolMetni(ortam.veriKlasoru));

  if (calisiyorMu(kSabitPort)) {
    logla(ortam.gunluk, "Program zaten çalışıyor; tarayıcı açılıyor");
    tarayiciAc(ortam.gunluk, "http://127.0.0.1:" + std::to_string(kSabitPort) + "/");
    return 0;
  }

  Sunucu sunucu;
  std::string hata = dinle(sunucu, kSabitPort);
  // Port 0 asks the system for any free port; dinlenenPort then reads which one was given.
  if (!hata.empty()) hata = dinle(sunucu, 0);
  if (!hata.empty()) {
    platform::mesaj("Kalvora", "Program başlatılamadı: " + hata);
    return 1;
  }
  ortam.port = dinlenenPort(sunucu);
  try {
    ortam.token = rastgele(16);
  } catch (const std::exception& e) {
    platform::mesaj("Kalvora", std::string("Program başlatılamadı: ") + e.what());
    return 1;
  }
  ortam.sayfa.assign(kSayfaMetni, kSayfaBoyu);
  // std::_Exit ends the process without running destructors or atexit handlers.
  ortam.cik = [](int durum) { std::_Exit(durum); };

  sunmayaBasla(sunucu, ortam);
  // The detached threads refer to ortam in this frame; the frame is never left while they run,
  // because the process ends through ortam.cik.
  std::thread([&ortam, baslangic] { bekci(ortam, baslangic, BekciSureleri{}); }).detach();
  const std::string url = "http://127.0.0.1:" + std::to_string(ortam.port) + "/";
  logla(ortam.gunluk, "Dinleniyor: " + url);
  std::thread([&ortam, url] {
    // The pause and the launch happen on their own thread, so the main thread goes straight on to
    // wait on the server.
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    tarayiciAc(ortam.gunluk, url);
  }).detach();

  bekle(sunucu);
  // Serving has ended (its failure is logged); the detached tasks still hold
  // the state, so the process ends here rather than unwinding under them.
  ortam.cik(0);
  return 0;
}

}  // namespace kalvora
