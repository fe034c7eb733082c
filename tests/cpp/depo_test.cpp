// /api/data through real HTTP: storing, refusing, backups, pruning, failures
// and many clients at once.
#include <random>
#include <set>
#include <thread>

#include "platform.h"
#include "sunucu_duzenegi.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

std::set<std::string> yedekler(const fs::path& klasor) {
  std::set<std::string> adlar;
  for (const auto& g : fs::directory_iterator(klasor)) adlar.insert(g.path().filename().string());
  return adlar;
}

}  // namespace

class Depo : public SunucuDuzenegi {
 protected:
  void SetUp() override {
    SunucuDuzenegi::SetUp();
    fs::create_directories(klasor / "yedek");
    ortam.saat = [this] { return simdi; };
    baslat();
  }
  TestYaniti kaydet(const std::string& govde) { return sayfaIstegi(port, "POST", "/api/data", kToken, govde); }
  TestYaniti getir() { return sayfaIstegi(port, "GET", "/api/data", kToken); }

  // A fixed local-time clock the test moves by hand.
  kalvora::Zaman simdi = kalvora::Zaman(std::chrono::seconds(1781000000));
};

TEST_F(Depo, KayitOncesiBosNesne) {
  const auto y = getir();
  EXPECT_EQ(y.durum, 200);
  EXPECT_EQ(y.govde, "{}");
  EXPECT_EQ(y.basliklar.at("content-type"), "application/json; charset=utf-8");
}

TEST_F(Depo, VarOlupOkunamayanVeriBosSayilmaz) {
  // A folder stands where veri.json should be: there is something, and it
  // cannot be read. The page must not be told to start from nothing.
  fs::create_directories(klasor / "veri.json");
  const auto y = getir();
  EXPECT_EQ(y.durum, 500);
  EXPECT_EQ(y.govde, "veri dosyası okunamadı\n");
}

TEST_F(Depo, KaydedilenAynenDoner) {
  const std::string belge = "{\"surum\":3,\"ad\":\"Ayşe <Öztürk>\",\"liste\":[1,2]}";
  const auto y = kaydet(belge);
  EXPECT_EQ(y.durum, 200);
  EXPECT_EQ(y.govde, "{\"ok\":true}\n");
  EXPECT_EQ(getir().govde, belge);  // byte for byte, no line feed added
  EXPECT_EQ(dosyaMetni(klasor / "veri.json"), belge);
  EXPECT_FALSE(fs::exists(klasor / "veri.json.tmp"));
  // Any JSON value is stored; the page decides what to make of it.
  EXPECT_EQ(kaydet("[]").durum, 200);
  EXPECT_EQ(getir().govde, "[]");
}

TEST_F(Depo, GecersizGovdeHicbirSeyiDegistirmez) {
  ASSERT_EQ(kaydet("{\"a\":1}").durum, 200);
  for (const std::string govde : {"", "{", "düz metin", "{\"a\":1}x", "[1,2", "{\"a\":\"\xFF\"}"}) {
    const auto y = kaydet(govde);
    EXPECT_EQ(y.durum, 400) << govde;
    EXPECT_EQ(y.govde, "geçersiz veri\n");
  }
  EXPECT_EQ(getir().govde, "{\"a\":1}");
}

TEST_F(Depo, YalnizGetVePost) {
  for (const char* yontem : {"PUT", "DELETE", "PATCH", "get"}) {
    const auto y = sayfaIstegi(port, yontem, "/api/data", kToken, "{}");
    EXPECT_EQ(y.durum, 405) << yontem;
    EXPECT_EQ(y.govde, "yöntem desteklenmiyor\n");
  }
}

TEST_F(Depo, YedekYirmiDakikadaBir) {
  // A data file left by an earlier run: the first save of this run backs it up.
  std::ofstream(klasor / "veri.json") << "{\"eski\":true}";
  ASSERT_EQ(kaydet("{\"n\":1}").durum, 200);
  auto adlar = yedekler(klasor / "yedek");
  ASSERT_EQ(adlar.size(), 1U);
  EXPECT_EQ(dosyaMetni(klasor / "yedek" / *adlar.begin()), "{\"eski\":true}");
  EXPECT_EQ(
      *adlar.begin(), "veri-" + [&] {
        const std::tm t = kalvora::platform::yerelZaman(kalvora::Saat::to_time_t(simdi));
        char ad[32];
        std::strftime(ad, sizeof ad, "%Y%m%d-%H%M%S", &t);
        return std::string(ad);
      }() + ".json");

  simdi += 1min;
  ASSERT_EQ(kaydet("{\"n\":2}").durum, 200);
  EXPECT_EQ(yedekler(klasor / "yedek").size(), 1U);

  simdi += 19min;  // 20 minutes after the check: not more than the interval
  ASSERT_EQ(kaydet("{\"n\":3}").durum, 200);
  EXPECT_EQ(yedekler(klasor / "yedek").size(), 1U);

  simdi += 1min;  // 21 minutes after the check
  ASSERT_EQ(kaydet("{\"n\":4}").durum, 200);
  adlar = yedekler(klasor / "yedek");
  ASSERT_EQ(adlar.size(), 2U);
  EXPECT_EQ(dosyaMetni(klasor / "yedek" / *adlar.rbegin()), "{\"n\":3}");  // what the save replaced
}

TEST_F(Depo, BosDosyaYedeklenmezAmaSaatIlerler) {
  std::ofstream(klasor / "veri.json") << "{}";
  ASSERT_EQ(kaydet("{\"n\":1}").durum, 200);
  EXPECT_TRUE(yedekler(klasor / "yedek").empty());
  simdi += 1min;
  ASSERT_EQ(kaydet("{\"n\":2}").durum, 200);
  EXPECT_TRUE(yedekler(klasor / "yedek").empty());
}

TEST_F(Depo, GecersizGovdeYedekSaatineDokunmaz) {
  std::ofstream(klasor / "veri.json") << "{\"eski\":true}";
  ASSERT_EQ(kaydet("{").durum, 400);
  ASSERT_EQ(kaydet("{\"n\":1}").durum, 200);
  EXPECT_EQ(yedekler(klasor / "yedek").size(), 1U);
}

TEST_F(Depo, BudamaEnBuyukKirkAdiTutar) {
  const fs::path y = klasor / "yedek";
  for (int i = 0; i < 45; ++i) {
    char ad[64];
    std::snprintf(ad, sizeof ad, "veri-20250101-0000%02d.json", i);
    std::ofstream(y / ad) << "{}";
  }
  std::ofstream(y / "notlar.txt") << "başka";
  fs::create_directories(y / "veri-klasor");
  std::ofstream(klasor / "veri.json") << "{\"eski\":true}";
  ASSERT_EQ(kaydet("{\"n\":1}").durum, 200);  // adds one: 46 "veri-" files, the folder not counted
  std::set<std::string> beklenen{"notlar.txt", "veri-klasor"};
  for (int i = 6; i < 45; ++i) {
    char ad[64];
    std::snprintf(ad, sizeof ad, "veri-20250101-0000%02d.json", i);
    beklenen.insert(ad);
  }
  auto adlar = yedekler(y);
  // The new backup is named by this run's clock, which sorts after 2025.
  std::string yeni;
  for (const auto& a : adlar) {
    if (a.rfind("veri-2025", 0) != 0 && a.rfind("veri-", 0) == 0 && a != "veri-klasor") yeni = a;
  }
  ASSERT_FALSE(yeni.empty());
  beklenen.insert(yeni);
  EXPECT_EQ(adlar, beklenen);
}

TEST(YedekBudama, VeriIleBaslayanHerDosyaSayilir) {
  const fs::path y = fs::temp_directory_path() / ("kalvora-budama-" + kalvora::rastgele(6));
  fs::create_directories(y);
  for (const char* ad : {"veri-20260101-000000.json", "veri-notes.txt", "veri-20260102-000000.json", "Veri-x"}) {
    std::ofstream(y / ad) << "x";
  }
  kalvora::yedekleriBudama(y, 2);
  EXPECT_EQ(yedekler(y), (std::set<std::string>{"Veri-x", "veri-notes.txt", "veri-20260102-000000.json"}));
  kalvora::yedekleriBudama(y, 40);  // 40 or fewer: nothing goes
  EXPECT_EQ(yedekler(y).size(), 3U);
  fs::remove_all(y);
}

TEST_F(Depo, YazmaHatasiBildirilirEskiDosyaKalir) {
  ASSERT_EQ(kaydet("{\"n\":1}").durum, 200);
  fs::create_directories(klasor / "veri.json.tmp");  // the temporary file cannot be written
  const auto y = kaydet("{\"n\":2}");
  EXPECT_EQ(y.durum, 500);
  EXPECT_EQ(y.govde.rfind("kaydedilemedi: ", 0), 0U) << y.govde;
  EXPECT_EQ(getir().govde, "{\"n\":1}");
  EXPECT_NE(gunlukMetni().find("  Yazma hatası: "), std::string::npos);
}

TEST_F(Depo, YenidenAdlandirmaHatasiBildirilir) {
  fs::create_directories(klasor / "veri.json" / "dolu");  // a folder where the file should be
  const auto y = kaydet("{\"n\":2}");
  EXPECT_EQ(y.durum, 500);
  EXPECT_EQ(y.govde.rfind("kaydedilemedi: ", 0), 0U) << y.govde;
  EXPECT_NE(gunlukMetni().find("  Rename hatası: "), std::string::npos);
  EXPECT_EQ(dosyaMetni(klasor / "veri.json.tmp"), "{\"n\":2}");  // left for the next save to overwrite
}

TEST_F(Depo, EsZamanliKayitVeOkumaYarimBelgeGormez) {
  // Documents large enough that a torn read would show.
  std::vector<std::string> belgeler;
  belgeler.reserve(8);
  for (int i = 0; i < 8; ++i) {
    belgeler.push_back("{\"n\":" + std::to_string(i) + ",\"dolgu\":\"" +
                       std::string(200000 + i * 7919, static_cast<char>('a' + i)) + "\"}");
  }
  const std::set<std::string> gecerli(belgeler.begin(), belgeler.end());
  ASSERT_EQ(kaydet(belgeler[0]).durum, 200);
  std::atomic<int> hatali{0};
  std::vector<std::thread> isler;
  for (int t = 0; t < 4; ++t) {
    isler.emplace_back([&, t] {
      for (int i = 0; i < 10; ++i) {
        if (kaydet(belgeler[(t * 3 + i) % belgeler.size()]).durum != 200) ++hatali;
      }
    });
    isler.emplace_back([&] {
      for (int i = 0; i < 15; ++i) {
        if (gecerli.count(getir().govde) == 0) ++hatali;
      }
    });
  }
  for (auto& t : isler) t.join();
  EXPECT_EQ(hatali, 0);
  EXPECT_EQ(gecerli.count(dosyaMetni(klasor / "veri.json")), 1U);
}
