// /api/belge and /api/ac through real HTTP.
#include <thread>

#include "sunucu_duzenegi.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Standard Base64 with padding: each full three-byte group becomes four characters, one leftover
// byte becomes two characters and "==", and two leftover bytes become three and "=", e.g. "a"
// gives "YQ==".
std::string base64(const std::string& bayt) {
  static const char* alfabe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string s;
  std::size_t i = 0;
  // The loop stops when fewer than three bytes remain; the branches below encode that tail.
  for (; i + 2 < bayt.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(bayt[i]) << 16U) | (static_cast<unsigned char>(bayt[i + 1]) << 8U) |
                       static_cast<unsigned char>(bayt[i + 2]);
    for (int k = 18; k >= 0; k -= 6) s += alfabe[(v >> k) & 63U];
  }
  if (i + 1 == bayt.size()) {
    const unsigned v = static_cast<unsigned char>(bayt[i]) << 16U;
    s += std::string{alfabe[(v >> 18U) & 63U], alfabe[(v >> 12U) & 63U], '=', '='};
  } else if (i + 2 == bayt.size()) {
    const unsigned v = (static_cast<unsigned char>(bayt[i]) << 16U) | (static_cast<unsigned char>(bayt[i + 1]) << 8U);
    s += std::string{alfabe[(v >> 18U) & 63U], alfabe[(v >> 12U) & 63U], alfabe[(v >> 6U) & 63U], '='};
  }
  return s;
}

}  // namespace

// Runs the server with its start hooks replaced by recorders, so a test can see what would have
// been opened or shown without starting any program.
class Belge : public SunucuDuzenegi {
 protected:
  void SetUp() override {
    SunucuDuzenegi::SetUp();
    fs::create_directories(klasor / "Belgeler");
    // Hooks may run on server threads, so each entry is added under kayitKilidi; a non-empty
    // baslatmaHatasi is returned as the start error.
    ortam.dosyaAc = [this](const fs::path& p) {
      std::lock_guard<std::mutex> k(kayitKilidi);
      acilan.push_back("ac " + p.string());
      return baslatmaHatasi;
    };
    ortam.klasordeGoster = [this](const fs::path& p) {
      std::lock_guard<std::mutex> k(kayitKilidi);
      acilan.push_back("goster " + p.string());
      return baslatmaHatasi;
    };
    // The hooks are in place before the server starts, so every request uses them.
    baslat();
  }
  // Posts one document to /api/belge: the folder name, the file name and the bytes in Base64.
  TestYaniti dosyala(const std::string& klasorAdi, const std::string& ad, const std::string& bayt) {
    return sayfaIstegi(port, "POST", "/api/belge", kToken,
                       json{{"klasor", klasorAdi}, {"ad", ad}, {"b64", base64(bayt)}}.dump());
  }
  TestYaniti ac(const json& istek, const std::string& yontem = "POST") {
    return sayfaIstegi(port, yontem, "/api/ac", kToken, istek.dump());
  }

  std::mutex kayitKilidi;
  std::vector<std::string> acilan;
  std::string baslatmaHatasi;
};

TEST_F(Belge, DosyalarVeYoluBildirir) {
  // The bytes include NUL and 0xFF to show that the content is stored unchanged, and the slash in
  // the folder name becomes a dash.
  const auto y = dosyala("2026/15 Satış", "Kıymet takdiri.docx", std::string("PK\x03\x04\0\xFF", 6));
  ASSERT_EQ(y.durum, 200) << y.govde;
  const fs::path beklenen = klasor / "Belgeler" / "2026-15 Satış" / "Kıymet takdiri.docx";
  EXPECT_EQ(json::parse(y.govde), (json{{"ad", "Kıymet takdiri.docx"}, {"yol", beklenen.string()}}));
  EXPECT_EQ(dosyaMetni(beklenen), std::string("PK\x03\x04\0\xFF", 6));
  EXPECT_NE(gunlukMetni().find("  Belge kaydedildi: " + beklenen.string() + "\n"), std::string::npos);
  // An empty folder name files under "belge"; an empty b64 gives an empty file.
  const auto bos = dosyala("", "not.txt", "");
  ASSERT_EQ(bos.durum, 200);
  EXPECT_EQ(fs::file_size(klasor / "Belgeler" / "belge" / "not.txt"), 0U);
}

TEST_F(Belge, AyniAdNumaralanirHicbirBelgeDegismez) {
  struct Durum {
    const char* ad;
    std::vector<std::string> beklenen;
  };
  const Durum durumlar[] = {
      {"ilan.docx", {"ilan.docx", "ilan (2).docx", "ilan (3).docx"}},
      {"tutanak", {"tutanak", "tutanak (2)", "tutanak (3)"}},
      {"a.b.udf", {"a.b.udf", "a.b (2).udf", "a.b (3).udf"}},
  };
  for (const auto& d : durumlar) {
    for (std::size_t i = 0; i < d.beklenen.size(); ++i) {
      // Each upload has its own content, so the second loop shows that no later upload overwrote
      // an earlier file.
      const auto y = dosyala("D", d.ad, "icerik " + std::to_string(i));
      ASSERT_EQ(y.durum, 200);
      EXPECT_EQ(json::parse(y.govde).at("ad"), d.beklenen[i]);
    }
    for (std::size_t i = 0; i < d.beklenen.size(); ++i) {
      EXPECT_EQ(dosyaMetni(klasor / "Belgeler" / "D" / d.beklenen[i]), "icerik " + std::to_string(i));
    }
  }
}

TEST_F(Belge, Numara999DoluysaHataVeDegisiklikYok) {
  const fs::path k = klasor / "Belgeler" / "D";
  fs::create_directories(k);
  std::ofstream(k / "x.udf") << "ilk";
  // Fills the plain name and every number from 2 to 999, so no free name is left.
  for (int n = 2; n <= 999; ++n) std::ofstream(k / ("x (" + std::to_string(n) + ").udf")) << n;
  const auto y = dosyala("D", "x.udf", "yeni");
  EXPECT_EQ(y.durum, 500);
  EXPECT_FALSE(y.govde.empty());
  // No existing file is overwritten, and no 1000th number is tried.
  EXPECT_EQ(dosyaMetni(k / "x (999).udf"), "999");
  EXPECT_EQ(dosyaMetni(k / "x.udf"), "ilk");
  EXPECT_FALSE(fs::exists(k / "x (1000).udf"));
}

TEST_F(Belge, AyniAnAyniAdHepsiKalir) {
  constexpr int kAdet = 24;
  std::vector<std::thread> isler;
  isler.reserve(kAdet);
  std::vector<std::string> adlar(kAdet);
  for (int i = 0; i < kAdet; ++i) {
    isler.emplace_back([&, i] {
      const auto y = dosyala("Eş", "ilan.docx", "belge " + std::to_string(i));
      // A failed upload leaves its slot empty, so together with the file count this check needs
      // all 24 uploads to succeed with distinct names.
      if (y.durum == 200) adlar[i] = json::parse(y.govde).at("ad");
    });
  }
  for (auto& t : isler) t.join();
  std::set<std::string> icerikler;
  // Counting distinct contents rather than files shows that no upload replaced another.
  for (const auto& g : fs::directory_iterator(klasor / "Belgeler" / "Eş")) icerikler.insert(dosyaMetni(g.path()));
  EXPECT_EQ(icerikler.size(), static_cast<std::size_t>(kAdet));
  EXPECT_EQ(std::set<std::string>(adlar.begin(), adlar.end()).size(), static_cast<std::size_t>(kAdet));
}

TEST_F(Belge, HataliIstekler) {
  struct Durum {
    std::string yontem;
    std::string govde;
    int durum;
    const char* metin;
  };
  // A wrong method gives 405. A body that is not a JSON object, or has a member of the wrong type,
  // gives 400 with geçersiz istek. Base64 without padding or with a foreign character gives
  // geçersiz içerik.
  const Durum durumlar[] = {
      {"GET", R"({"ad":"a.docx","b64":""})", 405, "yöntem desteklenmiyor\n"},
      {"PUT", R"({"ad":"a.docx","b64":""})", 405, "yöntem desteklenmiyor\n"},
      {"POST", "", 400, "geçersiz istek\n"},
      {"POST", "[1]", 400, "geçersiz istek\n"},
      {"POST", R"({"ad":5})", 400, "geçersiz istek\n"},
      {"POST", R"({"ad":"a","b64":"YQ"})", 400, "geçersiz içerik\n"},
      {"POST", R"({"ad":"a","b64":"***="})", 400, "geçersiz içerik\n"},
  };
  for (const auto& d : durumlar) {
    const auto y = sayfaIstegi(port, d.yontem, "/api/belge", kToken, d.govde);
    EXPECT_EQ(y.durum, d.durum) << d.govde;
    EXPECT_EQ(y.govde, d.metin) << d.govde;
  }
  // Other members are ignored; missing ones read as empty.
  const auto y = sayfaIstegi(port, "POST", "/api/belge", kToken, R"({"fazla":1})");
  EXPECT_EQ(y.durum, 200);
  EXPECT_EQ(json::parse(y.govde).at("ad"), "belge");
}

TEST_F(Belge, KlasorOlusturulamazsaSistemHatasi) {
  std::ofstream(klasor / "Belgeler" / "dosya") << "x";  // a file where the case folder would go
  const auto y = dosyala("dosya", "a.docx", "x");
  EXPECT_EQ(y.durum, 500);
  // The body carries more than the bare line feed, i.e. an error message.
  EXPECT_NE(y.govde, "\n");
}

TEST_F(Belge, AcKonumKurallari) {
  fs::create_directories(klasor / "Belgeler" / "D");
  std::ofstream(klasor / "Belgeler" / "D" / "ilan.docx") << "x";
  std::ofstream(klasor / "Belgeler" / "D" / "kur.exe") << "x";
  std::ofstream(klasor / "Belgeler" / "D" / "betik.SH") << "x";
  std::ofstream(klasor / "Belgeler" / "D" / "NOT.TXT") << "x";
  const fs::path disari = klasor.parent_path() / "disari.docx";
  std::ofstream(disari) << "x";
  // bag.docx points to a file outside the data folder, and dis-klasor points to the folder above
  // it; both sit inside Belgeler.
  fs::create_symlink(disari, klasor / "Belgeler" / "D" / "bag.docx");
  fs::create_directory_symlink(klasor.parent_path(), klasor / "Belgeler" / "dis-klasor");
  const std::string d = (klasor / "Belgeler" / "D").string();

  struct Durum {
    json istek;
    int durum;
    std::string acilan;  // what was started, if anything
  };
  // A document opens, or is shown when klasor is true. Other extensions, checked regardless of
  // letter case, are only shown. A folder always opens. ozel picks the data or Belgeler folder and
  // ignores yol. A messy path is cleaned first.
  const Durum durumlar[] = {
      {{{"yol", d + "/ilan.docx"}}, 200, "ac " + d + "/ilan.docx"},
      {{{"yol", d + "/ilan.docx"}, {"klasor", true}}, 200, "goster " + d + "/ilan.docx"},
      {{{"yol", d + "/NOT.TXT"}}, 200, "ac " + d + "/NOT.TXT"},
      // Not a document: shown in its folder, never run.
      {{{"yol", d + "/kur.exe"}}, 200, "goster " + d + "/kur.exe"},
      {{{"yol", d + "/betik.SH"}}, 200, "goster " + d + "/betik.SH"},
      {{{"yol", d}}, 200, "ac " + d},
      {{{"yol", d}, {"klasor", true}}, 200, "ac " + d},
      {{{"ozel", "veri"}, {"yol", "/etc"}}, 200, "ac " + klasor.string()},
      {{{"ozel", "belgeler"}}, 200, "ac " + (klasor / "Belgeler").string()},
      {{{"yol", d + "//./../D/ilan.docx"}}, 200, "ac " + d + "/ilan.docx"},
      {{{"ozel", "Veri"}, {"yol", "/etc/passwd"}}, 403, ""},
      {{{"yol", disari.string()}}, 403, ""},
      {{{"yol", d + "/../../../disari.docx"}}, 403, ""},
      {{{"yol", "Belgeler/D/ilan.docx"}}, 403, ""},
      {{{"yol", ""}}, 403, ""},
      // Links inside that lead outside.
      {{{"yol", d + "/bag.docx"}}, 403, ""},
      {{{"yol", (klasor / "Belgeler" / "dis-klasor" / "disari.docx").string()}}, 403, ""},
      {{{"yol", (klasor / "Belgeler" / "dis-klasor").string()}}, 403, ""},
      {{{"yol", d + "/yok.docx"}}, 404, ""},
      {{{"yol", d + "/ilan.docx"}, {"klasor", "evet"}}, 400, ""},
  };
  // Each status has a fixed body, and every refusal also means nothing was started.
  const std::map<int, std::string> metinler{
      {200, "{\"ok\":true}\n"}, {400, "geçersiz istek\n"}, {403, "izin verilmeyen konum\n"}, {404, "bulunamadı\n"}};
  for (const auto& c : durumlar) {
    // Cleared for each case, so a refused request must leave the list empty.
    acilan.clear();
    const auto y = ac(c.istek);
    EXPECT_EQ(y.durum, c.durum) << c.istek.dump();
    EXPECT_EQ(y.govde, metinler.at(c.durum));
    EXPECT_EQ(acilan, c.acilan.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.acilan})
        << c.istek.dump();
  }
}

TEST_F(Belge, AcHerYontemleVeBaslatmaHatasi) {
  // GET is accepted as well as POST.
  EXPECT_EQ(ac({{"ozel", "veri"}}, "GET").durum, 200);
  // A body that is not JSON is rejected before anything starts.
  EXPECT_EQ(sayfaIstegi(port, "POST", "/api/ac", kToken, "boş değil").durum, 400);
  // The hook reads this member on each call, so setting it after the server starts takes effect;
  // its text comes back as the 500 body with a line feed.
  baslatmaHatasi = "xdg-open: No such file or directory";
  const auto y = ac({{"ozel", "belgeler"}});
  EXPECT_EQ(y.durum, 500);
  EXPECT_EQ(y.govde, "xdg-open: No such file or directory\n");
}
