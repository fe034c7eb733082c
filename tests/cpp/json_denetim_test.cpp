// The well-formedness check that guards every save of the data document.
#include "json_denetim.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using kalvora::jsonGecerliMi;

TEST(JsonDenetimi, Tablo) {
  struct Durum {
    std::string metin;
    bool gecerli;
  };
  const Durum durumlar[] = {
      {"{}", true},
      {"[]", true},
      {" \t\r\n{ \"a\" : [ 1 , -0.5e+3 , true , false , null , \"x\" ] } \n", true},
      {"\"yalnız metin\"", true},
      {"0", true},
      {"-0", true},
      {"1E5", true},
      {"{\"a\":{\"b\":{\"c\":[[],{}]}}}", true},
      {"[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e7\\uD83D\\uDE00\"]", true},
      {"[\"Ayşe Öztürk — ₺ 😀\"]", true},
      {"", false},
      {"   ", false},
      {"{", false},
      {"}", false},
      {"{\"a\":1,}", false},
      {"[1,]", false},
      {"[,1]", false},
      {"{\"a\" 1}", false},
      {"{1:2}", false},
      {"[01]", false},
      {"[1.]", false},
      {"[.5]", false},
      {"[1e]", false},
      {"[+1]", false},
      {"[NaN]", false},
      {"[tru]", false},
      {"[nul]", false},
      {"{}{}", false},
      {"{} x", false},
      {"[\"\\x\"]", false},
      {"[\"\\u12G4\"]", false},
      {"[\"\\uD800\"]", false},         // a high surrogate alone
      {"[\"\\uDC00\"]", false},         // a low surrogate alone
      {"[\"\\uD800\\u0041\"]", false},  // followed by something else
      {std::string("[\"a\tb\"]"), false},
      {std::string("[\"a\0b\"]", 7), false},
      {"[\"\xFF\"]", false},
      {"[\"\xC0\xAF\"]", false},          // overlong
      {"[\"\xED\xA0\x80\"]", false},      // an encoded surrogate
      {"[\"\xF4\x90\x80\x80\"]", false},  // above U+10FFFF
      {"[\"\xE2\x82\"]", false},          // cut short
      {"'a'", false},
  };
  for (const auto& d : durumlar) {
    EXPECT_EQ(jsonGecerliMi(d.metin), d.gecerli) << d.metin;
    EXPECT_EQ(nlohmann::json::accept(d.metin), d.gecerli) << "nlohmann: " << d.metin;
  }
}

TEST(JsonDenetimi, DerinIcIceOzyinelemesiz) {
  const std::size_t derinlik = 2000000;
  EXPECT_TRUE(jsonGecerliMi(std::string(derinlik, '[') + std::string(derinlik, ']')));
  EXPECT_FALSE(jsonGecerliMi(std::string(derinlik, '[') + std::string(derinlik - 1, ']')));
  std::string nesne;
  for (int i = 0; i < 100000; ++i) nesne += "{\"a\":";
  nesne += "1";
  nesne += std::string(100000, '}');
  EXPECT_TRUE(jsonGecerliMi(nesne));
}

TEST(JsonDenetimi, UzunMetinlerinHerYerindeOzelKarakter) {
  // The fast path reads eight bytes at a time: a special byte must be seen
  // at every offset within such a block.
  for (std::size_t konum = 0; konum < 40; ++konum) {
    std::string metin(48, 'a');
    metin[konum] = '\x01';
    EXPECT_FALSE(jsonGecerliMi("[\"" + metin + "\"]")) << konum;
    metin[konum] = '"';
    EXPECT_FALSE(jsonGecerliMi("[\"" + metin + "\"]")) << konum;
    metin[konum] = '\xC3';
    EXPECT_FALSE(jsonGecerliMi("[\"" + metin + "\"]")) << konum;
    metin.replace(konum, 1, "\xC3\xA7");
    EXPECT_TRUE(jsonGecerliMi("[\"" + metin + "\"]")) << konum;
  }
}

TEST(JsonDenetimi, NulBaytHicGecerliDegil) {
  // nlohmann::json stops reading at a NUL byte and would take "2\0x" for 2;
  // a document with a NUL anywhere is not stored.
  for (const std::string& metin : {std::string("2\0", 2), std::string("{}\0", 3), std::string("[\"a\0\"]", 6)}) {
    EXPECT_FALSE(jsonGecerliMi(metin));
  }
}
