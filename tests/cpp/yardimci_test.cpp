// The server's pure helpers: token, host check, replies, route matching, the
// choice of the data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "baslat.h"
#include "http.h"
#include "yanit.h"

using namespace kalvora;

// Fifty draws must each be exactly 32 lowercase hex characters, and the set must end up holding 50
// entries, so any repeat fails the test.
TEST(Token, OtuzIkiKucukOnaltilikVeHerSeferindeYeni) {
  std::set<std::string> gorulen;
  for (int i = 0; i < 50; ++i) {
    const std::string t = rastgele(16);
    EXPECT_TRUE(std::regex_match(t, std::regex("[0-9a-f]{32}"))) << t;
    gorulen.insert(t);
  }
  EXPECT_EQ(gorulen.size(), 50U);
}

TEST(Token, KarsilastirmaTamEslesmeIster) {
  const std::string token = "0123456789abcdef0123456789abcdef";
  struct Durum {
    std::string gelen;
    bool kabul;
  };
  // Each rejected case differs from the token in just one way: length one short or one long,
  // letter case, or a single byte at the start or the end. A prefix-only or case-folding
  // comparison would therefore fail here.
  const Durum durumlar[] = {
      {token, true},
      {"", false},
      {"0123456789abcdef0123456789abcde", false},    // one short
      {"0123456789abcdef0123456789abcdef0", false},  // one long
      {"0123456789ABCDEF0123456789ABCDEF", false},   // case matters
      {"1123456789abcdef0123456789abcdef", false},   // first byte
      {"0123456789abcdef0123456789abcdee", false},   // last byte
  };
  for (const auto& d : durumlar) EXPECT_EQ(tokenEsitMi(d.gelen, token), d.kabul) << d.gelen;
  // Two empty strings count as unequal, so an empty stored token matches no request.
  EXPECT_FALSE(tokenEsitMi("", ""));  // a server without a token lets nobody in
}

TEST(HostKontrolu, YalnizBizimAdresimizBaytBayt) {
  struct Durum {
    const char* host;
    bool kabul;
  };
  // Only the two exact loopback strings with port 47815 pass. A missing port, another port, upper
  // case, an IPv6 address, a leading zero, a trailing space or any extra suffix is refused, so the
  // whole value is compared byte for byte.
  const Durum durumlar[] = {
      {"127.0.0.1:47815", true},
      {"localhost:47815", true},
      {"127.0.0.1", false},
      {"localhost", false},
      {"127.0.0.1:47816", false},
      {"localhost:4781", false},
      {"LOCALHOST:47815", false},
      {"Localhost:47815", false},
      {"[::1]:47815", false},
      {"127.0.0.1:047815", false},
      {"127.0.0.1:47815 ", false},
      {"evil.example:47815", false},
      {"", false},
      {"127.0.0.1.nip.io:47815", false},
  };
  for (const auto& d : durumlar) EXPECT_EQ(hostIzinliMi(d.host, 47815), d.kabul) << d.host;
}

TEST(JsonYaniti, SiraliAnahtarlarHtmlGuvenliVeSatirSonu) {
  const nlohmann::json deger = {{"z", 1}, {"a", "<b>&</b>"}, {"m", "sat\u0131r\u2028ay\u0131r\u2029"}, {"b", true}};
  EXPECT_EQ(jsonMetni(deger),
            "{\"a\":\"\\u003cb\\u003e\\u0026\\u003c/b\\u003e\",\"b\":true,"
            "\"m\":\"sat\xC4\xB1r\\u2028ay\xC4\xB1r\\u2029\",\"z\":1}\n");
  EXPECT_EQ(jsonMetni({{"ok", true}}), "{\"ok\":true}\n");
  // Invalid UTF-8 from a path or a name must not make the reply fail.
  EXPECT_EQ(jsonMetni({{"a", std::string("x\xFFy")}}), "{\"a\":\"x\xEF\xBF\xBDy\"}\n");
}

TEST(JsonYaniti, BasliklarVeDurum) {
  const Yanit y = jsonYaz({{"ok", true}});
  EXPECT_EQ(y.result_int(), 200U);
  EXPECT_EQ(y[http::field::content_type], "application/json; charset=utf-8");
}

TEST(HataYaniti, DuzMetinVeSatirSonu) {
  // hataYaz appends a newline to the message and sends it as plain text with nosniff.
  const Yanit y = hataYaz(http::status::unauthorized, "yetkisiz");
  EXPECT_EQ(y.result_int(), 401U);
  EXPECT_EQ(y.body(), "yetkisiz\n");
  EXPECT_EQ(y[http::field::content_type], "text/plain; charset=utf-8");
  EXPECT_EQ(y["X-Content-Type-Options"], "nosniff");
}

TEST(RotaEslestirme, YolTamOlarakVeSorguDisinda) {
  const auto rotalar = rotaTablosu();
  struct Durum {
    const char* hedef;
    const char* rota;  // nullptr: the page handler
  };
  // The query after "?" is ignored, even an empty one as in "/api/hb?". A trailing slash, a case
  // change, a doubled leading slash or a mere prefix finds no route and falls through to the page
  // handler.
  const Durum durumlar[] = {
      {"/api/ping", "/api/ping"},   {"/api/ping?x=1", "/api/ping"}, {"/api/ping/", nullptr},
      {"/API/PING", nullptr},       {"/api/pin", nullptr},          {"//api/ping", nullptr},
      {"/api/data", "/api/data"},   {"/api/hb?", "/api/hb"},        {"/", nullptr},
      {"/index.html?a=b", nullptr},
  };
  for (const auto& d : durumlar) {
    const Rota* r = rotaBul(rotalar, d.hedef);
    if (d.rota == nullptr) {
      EXPECT_EQ(r, nullptr) << d.hedef;
    } else {
      ASSERT_NE(r, nullptr) << d.hedef;
      EXPECT_EQ(r->yol, d.rota);
    }
  }
}

TEST(RotaTablosu, YalnizPingTokensiz) {
  std::set<std::string> yollar;
  for (const Rota& r : rotaTablosu()) {
    yollar.insert(r.yol);
    // Every route except /api/ping requires the token; the set comparison below also fixes the
    // exact seven paths, so a new route must be added here.
    EXPECT_EQ(r.tokenli, r.yol != "/api/ping") << r.yol;
  }
  EXPECT_EQ(yollar, (std::set<std::string>{"/api/ping", "/api/info", "/api/hb", "/api/quit", "/api/data", "/api/belge",
                                           "/api/ac"}));
}

TEST(SayfaTokeni, YalnizIlkTokenSatiriDegisir) {
  const std::string sayfa =
      "<script>window.__TOKEN__ = \"__TOKEN__\";</script>x<script>window.__TOKEN__ = \"__TOKEN__\";</script>";
  // Only the first quoted "__TOKEN__" is replaced and the window.__TOKEN__ name stays; a page
  // without that line comes back unchanged.
  EXPECT_EQ(sayfaTokenli(sayfa, "abc"),
            "<script>window.__TOKEN__ = \"abc\";</script>x<script>window.__TOKEN__ = \"__TOKEN__\";</script>");
  EXPECT_EQ(sayfaTokenli("token satırı yok", "abc"), "token satırı yok");
}

class VeriKlasoru : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets its own randomly named root, and TearDown removes it with everything below
    // it.
    kok = fs::temp_directory_path() / ("kalvora-vk-" + rastgele(6));
    fs::create_directories(kok);
  }
  void TearDown() override { fs::remove_all(kok); }
  fs::path kok;
};

TEST_F(VeriKlasoru, YazilabilirKlasorOlusturulurVeDenemeDosyasiKalmaz) {
  const fs::path k = kok / "a" / "b";
  // The missing nested folders are created, and the probe file .yazma_testi must be gone
  // afterwards.
  EXPECT_TRUE(yazilabilir(k));
  EXPECT_TRUE(fs::is_directory(k));
  EXPECT_FALSE(fs::exists(k / ".yazma_testi"));
}

TEST_F(VeriKlasoru, DosyaninAltindakiYolYazilamaz) {
  std::ofstream(kok / "dosya") << "x";
  EXPECT_FALSE(yazilabilir(kok / "dosya" / "alt"));
  // A regular file where the folder should be is not writable either.
  EXPECT_FALSE(yazilabilir(kok / "dosya"));
}

TEST_F(VeriKlasoru, AdaylarSirayla) {
  std::ofstream(kok / "dosya") << "x";
  const fs::path yazilamaz = kok / "dosya";
  const fs::path ayar = kok / "ayar";
  const fs::path gecici = kok / "gecici";
  // Candidates are tried in order with Kalvora_Veri appended. kok/program does not exist yet, so a
  // folder that can be created counts as writable.
  EXPECT_EQ(veriKlasoruSec({kok / "program", ayar}, gecici), kok / "program" / "Kalvora_Veri");
  EXPECT_EQ(veriKlasoruSec({yazilamaz, ayar}, gecici), ayar / "Kalvora_Veri");
  EXPECT_EQ(veriKlasoruSec({std::nullopt, ayar}, gecici), ayar / "Kalvora_Veri");
  // A nullopt candidate or one under a regular file is skipped; when none works, gecici is used
  // and its Kalvora_Veri folder is created.
  EXPECT_EQ(veriKlasoruSec({yazilamaz, std::nullopt}, gecici), gecici / "Kalvora_Veri");
  EXPECT_EQ(veriKlasoruSec({yazilamaz, yazilamaz / "x"}, gecici), gecici / "Kalvora_Veri");
  EXPECT_TRUE(fs::is_directory(gecici / "Kalvora_Veri"));
}
