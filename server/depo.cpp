// /api/data: the data document, stored whole and replaced atomically, with a
// timed backup of what each save is about to replace.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "http.h"
#include "json_denetim.h"
#include "platform.h"

namespace kalvora {

namespace {

constexpr auto kYedekAraligi = std::chrono::seconds(1200);
constexpr std::size_t kTutulanYedek = 40;

bool dosyaOku(const fs::path& yol, std::string& icerik) {
  std::error_code h;
  if (!fs::is_regular_file(yol, h)) return false;
  std::ifstream f(yol, std::ios::binary);
  if (!f) return false;
  try {
    icerik.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    return false;  // a read error inside the stream buffer
  }
  return !f.bad();
}

std::string yedekAdi(Zaman zaman) { return "veri-" + yerelZamanMetni(zaman, "%Y%m%d-%H%M%S") + ".json"; }

// Under the data lock: at most once in 20 minutes, copy the file a save is
// about to replace. The clock moves on even when there was nothing to copy.
void gerekirseYedekle(Ortam& ortam, const fs::path& veri) {
  const Zaman simdi = ortam.saat();
  if (simdi - ortam.yedekSaati <= kYedekAraligi) return;
  std::string eski;
  if (dosyaOku(veri, eski) && eski.size() > 2) {
    std::string yoksay;
    const fs::path klasor = ortam.veriKlasoru / "yedek";
    if (platform::dosyaYaz(klasor / yedekAdi(simdi), eski, false, false, yoksay) == platform::Yazma::tamam) {
      yedekleriBudama(klasor, kTutulanYedek);
    }
  }
  ortam.yedekSaati = simdi;
}

}  // namespace

void yedekleriBudama(const fs::path& yedekKlasoru, std::size_t kalan) {
  std::error_code hata;
  std::vector<std::string> adlar;
  for (fs::directory_iterator it(yedekKlasoru, hata), son; !hata && it != son; it.increment(hata)) {
    std::error_code h;
    if (it->is_directory(h)) continue;
    const std::string ad = it->path().filename().u8string();
    if (ad.rfind("veri-", 0) == 0) adlar.push_back(ad);
  }
  if (hata) return;
  std::sort(adlar.begin(), adlar.end());
  for (std::size_t i = 0; i + kalan < adlar.size(); ++i) {
    std::error_code yoksay;
    fs::remove(yedekKlasoru / fs::u8path(adlar[i]), yoksay);
  }
}

Sonuc veriIsle(Ortam& ortam, const Istek& istek) {
  const fs::path veri = ortam.veriKlasoru / "veri.json";
  const std::string_view yontem = istek.method_string();
  if (yontem == "GET") {
    Yanit yanit{http::status::ok, istek.version()};
    yanit.set(http::field::content_type, "application/json; charset=utf-8");
    bool okundu = false;
    bool var = false;
    {
      std::lock_guard<std::mutex> kilit(ortam.veriKilidi);
      okundu = dosyaOku(veri, yanit.body());
      std::error_code h;
      var = !okundu && fs::exists(veri, h);
    }
    // No file yet: the page starts from its defaults. A file that is there but
    // cannot be read is another matter: answering {} would have the page start
    // empty and its first save replace the clerk's data.
    if (var) return Sonuc{hataYaz(http::status::internal_server_error, "veri dosyası okunamadı"), {}};
    if (!okundu || yanit.body().empty()) yanit.body() = "{}";
    return Sonuc{std::move(yanit), {}};
  }
  if (yontem != "POST") return Sonuc{hataYaz(http::status::method_not_allowed, "yöntem desteklenmiyor"), {}};
  // Checked before the lock: a bad body never delays a save.
  if (!jsonGecerliMi(istek.body())) return Sonuc{hataYaz(http::status::bad_request, "geçersiz veri"), {}};

  std::lock_guard<std::mutex> kilit(ortam.veriKilidi);
  gerekirseYedekle(ortam, veri);
  fs::path gecici = veri;
  gecici += ".tmp";
  std::string hata;
  // On the disk before the rename: a power cut after our "ok" must not leave
  // an empty or torn document behind the new name.
  if (platform::dosyaYaz(gecici, istek.body(), false, true, hata) != platform::Yazma::tamam) {
    logla(ortam.gunluk, "Yazma hatası: " + hata);
    return Sonuc{hataYaz(http::status::internal_server_error, "kaydedilemedi: " + hata), {}};
  }
  hata = platform::yerineKoy(gecici, veri);
  if (!hata.empty()) {
    logla(ortam.gunluk, "Rename hatası: " + hata);
    return Sonuc{hataYaz(http::status::internal_server_error, "kaydedilemedi: " + hata), {}};
  }
  return Sonuc{jsonYaz({{"ok", true}}), {}};
}

}  // namespace kalvora
