// /api/belge files a document under Belgeler/<case folder>, never replacing
// one; /api/ac opens what lies inside the data folder, and nothing else.
#include <algorithm>
#include <cctype>

#include "adlar.h"
#include "http.h"
#include "platform.h"
#include "yol.h"

namespace kalvora {

namespace {

Sonuc hata(http::status durum, const std::string& mesaj) { return Sonuc{hataYaz(durum, mesaj), {}}; }

// Reads the request as one JSON object; none when it is not one.
std::optional<nlohmann::json> nesneCoz(const std::string& govde) {
  nlohmann::json j = nlohmann::json::parse(govde, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

// A member that must be text: missing or null reads as empty; anything else
// makes the request undecodable.
bool metinAl(const nlohmann::json& nesne, const char* ad, std::string& deger) {
  const auto it = nesne.find(ad);
  if (it == nesne.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  deger = it->get<std::string>();
  return true;
}

bool mantikAl(const nlohmann::json& nesne, const char* ad, bool& deger) {
  const auto it = nesne.find(ad);
  if (it == nesne.end() || it->is_null()) return true;
  if (!it->is_boolean()) return false;
  deger = it->get<bool>();
  return true;
}

// Only documents open in their own application; anything else (a program, a
// script, a shortcut) is shown in its folder, so a click can never run it.
bool belgeTuruMu(const fs::path& yol) {
  std::string uzanti = yol.extension().u8string();
  std::transform(uzanti.begin(), uzanti.end(), uzanti.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return uzanti == ".docx" || uzanti == ".udf" || uzanti == ".pdf" || uzanti == ".json" || uzanti == ".txt" ||
         uzanti == ".log";
}

}  // namespace

Sonuc belgeIsle(Ortam& ortam, const Istek& istek) {
  if (istek.method_string() != "POST") return hata(http::status::method_not_allowed, "yöntem desteklenmiyor");
  const auto nesne = nesneCoz(istek.body());
  std::string klasorAdi;
  std::string ad;
  std::string b64;
  if (!nesne || !metinAl(*nesne, "klasor", klasorAdi) || !metinAl(*nesne, "ad", ad) || !metinAl(*nesne, "b64", b64)) {
    return hata(http::status::bad_request, "geçersiz istek");
  }
  const auto bayt = base64Coz(b64);
  if (!bayt) return hata(http::status::bad_request, "geçersiz içerik");

  const fs::path klasor = ortam.veriKlasoru / "Belgeler" / yolDan(temizAd(klasorAdi));
  std::error_code h;
  fs::create_directories(klasor, h);
  if (h) return hata(http::status::internal_server_error, h.message());

  // Each name is taken by creating the file exclusively: when another filing
  // got there first, the next number is tried, so nothing is ever replaced.
  const std::string temiz = temizAd(ad);
  std::string denenen = temiz;
  std::string yazmaHatasi;
  for (int n = 2;; ++n) {
    const fs::path aday = klasor / yolDan(denenen);
    const platform::Yazma sonuc = platform::dosyaYaz(aday, *bayt, true, false, yazmaHatasi);
    if (sonuc == platform::Yazma::tamam) {
      const std::string yol = yolMetni(aday);
      logla(ortam.gunluk, "Belge kaydedildi: " + yol);
      return Sonuc{jsonYaz({{"ad", denenen}, {"yol", yol}}), {}};
    }
    if (sonuc == platform::Yazma::hata || n >= 1000) break;
    denenen = numaraliAd(temiz, n);
  }
  return hata(http::status::internal_server_error, yazmaHatasi);
}

Sonuc acIsle(Ortam& ortam, const Istek& istek) {
  const auto nesne = nesneCoz(istek.body());
  std::string yol;
  std::string ozel;
  bool klasordeGoster = false;
  if (!nesne || !metinAl(*nesne, "yol", yol) || !metinAl(*nesne, "ozel", ozel) ||
      !mantikAl(*nesne, "klasor", klasordeGoster)) {
    return hata(http::status::bad_request, "geçersiz istek");
  }
  fs::path hedef;
  if (ozel == "veri") {
    hedef = ortam.veriKlasoru;
    klasordeGoster = true;
  } else if (ozel == "belgeler") {
    hedef = ortam.veriKlasoru / "Belgeler";
    klasordeGoster = true;
  } else {
    hedef = yolDan(yol);
  }
  hedef = sadeYol(hedef);
  if (!icindeMi(ortam.veriKlasoru, hedef)) return hata(http::status::forbidden, "izin verilmeyen konum");

  std::error_code h;
  const fs::file_status durum = fs::status(hedef, h);
  if (h || !fs::exists(durum)) return hata(http::status::not_found, "bulunamadı");
  // The check above read only the text; a link inside may lead anywhere.
  const auto gercekYer = platform::gercekYol(hedef);
  const auto gercekKok = platform::gercekYol(ortam.veriKlasoru);
  if (!gercekYer || !gercekKok || !icindeMi(*gercekKok, *gercekYer)) {
    return hata(http::status::forbidden, "izin verilmeyen konum");
  }
  const fs::path& gercek = *gercekYer;

  const bool klasor = fs::is_directory(durum);
  const bool goster = !klasor && (klasordeGoster || !belgeTuruMu(gercek));
  const auto& ac = goster ? ortam.klasordeGoster : ortam.dosyaAc;
  const std::string baslatmaHatasi =
      ac ? ac(gercek) : (goster ? platform::klasordeGoster(gercek) : platform::varsayilanlaAc(yolMetni(gercek)));
  if (!baslatmaHatasi.empty()) return hata(http::status::internal_server_error, baslatmaHatasi);
  return Sonuc{jsonYaz({{"ok", true}}), {}};
}

}  // namespace kalvora
