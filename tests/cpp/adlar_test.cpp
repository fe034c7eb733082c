// Name cleaning, numbered names, Base64 and the containment rule.
#include "adlar.h"

#include <gtest/gtest.h>

#include <fstream>

#include "baslat.h"
#include "yol.h"

using namespace kalvora;

TEST(TemizAd, Tablo) {
  struct Durum {
    std::string ad;
    std::string beklenen;
  };
  const Durum durumlar[] = {
      {"ilan.docx", "ilan.docx"},
      {"2026/15 Satış", "2026-15 Satış"},
      {"", "belge"},
      {"..\\x.docx", "-x.docx"},  // two dots, a backslash and x.docx
      {" . ", "belge"},
      {"a:b*c?d\"e<f>g|h", "a-b-c-d-e-f-g-h"},
      {std::string("a\x01"
                   "b\tc\x1f",
                   6),
       "a-b-c-"},
      {"....", "belge"},  // four dots become two, then trimmed away
      {"a...b", "a..b"},  // three dots between letters become two
      {"a....b", "a..b"},
      {"..", "belge"},
      {".", "belge"},
      {"  .gizli. ", "gizli"},
      {"\xC2\xA0\xE2\x80\x83Kıymet takdiri.udf\xE3\x80\x80", "Kıymet takdiri.udf"},  // Unicode blanks
      {"ad\xC2\xA0", "ad"},
      {"/etc/passwd", "-etc-passwd"},
      {"C:\\Windows\\x.exe", "C--Windows-x.exe"},
  };
  for (const auto& d : durumlar) EXPECT_EQ(temizAd(d.ad), d.beklenen) << d.ad;
}

TEST(TemizAd, YuzYirmiBaytSiniri) {
  const std::string uzun = std::string(116, 'a') + ".docx";  // 121 bytes: the cut takes the x
  EXPECT_EQ(temizAd(uzun), std::string(116, 'a') + ".doc");
  EXPECT_EQ(temizAd(std::string(200, 'b')), std::string(120, 'b'));
  // "ş" is two bytes; the cut at byte 120 would split it, so it goes whole.
  const std::string cokBaytli = std::string(119, 'a') + "şb";
  EXPECT_EQ(temizAd(cokBaytli), std::string(119, 'a'));
  // A cut that leaves a dot or a blank at the end does not keep it.
  EXPECT_EQ(temizAd(std::string(119, 'a') + ".docx"), std::string(119, 'a'));
  EXPECT_EQ(temizAd(std::string(119, 'a') + " b"), std::string(119, 'a'));
}

TEST(NumaraliAd, Tablo) {
  struct Durum {
    const char* ad;
    int n;
    const char* beklenen;
  };
  const Durum durumlar[] = {
      {"ilan.docx", 2, "ilan (2).docx"}, {"ilan.docx", 999, "ilan (999).docx"},
      {"tutanak", 2, "tutanak (2)"},     {"a.b.udf", 2, "a.b (2).udf"},
      {"belge", 3, "belge (3)"},
  };
  for (const auto& d : durumlar) EXPECT_EQ(numaraliAd(d.ad, d.n), d.beklenen);
}

TEST(Base64, GecerliVeGecersiz) {
  struct Durum {
    const char* metin;
    std::optional<std::string> beklenen;
  };
  const Durum durumlar[] = {
      {"", std::string()},
      {"YQ==", std::string("a")},
      {"YWI=", std::string("ab")},
      {"YWJj", std::string("abc")},
      {"xZ/Fnw==", std::string("\xC5\x9F\xC5\x9F")},
      {"YW\r\nJj", std::string("abc")},  // line breaks of a wrapped encoder are skipped
      {"YQ", std::nullopt},              // padding missing
      {"YQ=", std::nullopt},
      {"Y===", std::nullopt},
      {"YQ==YQ==", std::nullopt},  // padding in the middle
      {"YW=j", std::nullopt},
      {"YW J", std::nullopt},
      {"YWJ-", std::nullopt},  // URL alphabet is not standard Base64
      {"====", std::nullopt},
  };
  for (const auto& d : durumlar) EXPECT_EQ(base64Coz(d.metin), d.beklenen) << d.metin;
}

class Icinde : public ::testing::Test {
 protected:
  void SetUp() override {
    dis = fs::temp_directory_path() / ("kalvora-icinde-" + rastgele(6));
    kok = dis / "Kalvora_Veri";
    fs::create_directories(kok / "Belgeler");
  }
  void TearDown() override { fs::remove_all(dis); }
  fs::path dis, kok;
};

TEST_F(Icinde, MetinKurali) {
  struct Durum {
    fs::path yol;
    bool icinde;
  };
  const Durum durumlar[] = {
      {kok, true},
      {kok / "", true},
      {kok / "veri.json", true},
      {kok / "Belgeler" / "a" / "b.docx", true},
      {kok / "Belgeler" / ".." / "veri.json", true},
      {kok / ".." / "baska", false},
      {kok / ".." / "Kalvora_Veri2" / "x", false},
      {dis / "Kalvora_Veri2", false},  // a sibling that shares the prefix
      {kok / "a" / ".." / ".." / "x", false},
      {fs::path("veri.json"), false},  // relative
      {fs::path("Kalvora_Veri/veri.json"), false},
      {fs::path("/"), false},
      {fs::path("/etc/passwd"), false},
      {kok / "..x", true},  // a name that merely starts with two dots
  };
  for (const auto& d : durumlar) EXPECT_EQ(icindeMi(kok, sadeYol(d.yol)), d.icinde) << d.yol;
}

TEST(SadeYol, Tablo) {
  EXPECT_EQ(sadeYol("/a//b/./c/../d/"), fs::path("/a/b/d"));
  EXPECT_EQ(sadeYol("/a/.."), fs::path("/"));
  EXPECT_EQ(sadeYol("/../a"), fs::path("/a"));
}
