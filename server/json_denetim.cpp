#include "json_denetim.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace kalvora {

namespace {

using Bayt = unsigned char;

bool bosluk(Bayt c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool rakam(Bayt c) { return c >= '0' && c <= '9'; }

int onaltilik(Bayt c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The reading position and its end; every function moves `p` past what it
// accepted and answers false at the first fault.
struct Okur {
  const Bayt* p;
  const Bayt* son;
};

void boslukAtla(Okur& o) {
  while (o.p < o.son && bosluk(*o.p)) ++o.p;
}

bool dortOnaltilik(Okur& o, unsigned& deger) {
  if (o.son - o.p < 4) return false;
  deger = 0;
  for (int i = 0; i < 4; ++i) {
    const int h = onaltilik(o.p[i]);
    if (h < 0) return false;
    deger = (deger << 4U) | static_cast<unsigned>(h);
  }
  o.p += 4;
  return true;
}

// One UTF-8 sequence of two to four bytes: no overlong forms, no surrogates,
// nothing above U+10FFFF.
bool utf8Dizisi(Okur& o) {
  const Bayt b = *o.p;
  int uzunluk = 0;
  Bayt alt = 0x80;
  Bayt ust = 0xBF;
  if (b >= 0xC2 && b <= 0xDF) {
    uzunluk = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    uzunluk = 3;
    if (b == 0xE0) alt = 0xA0;
    if (b == 0xED) ust = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    uzunluk = 4;
    if (b == 0xF0) alt = 0x90;
    if (b == 0xF4) ust = 0x8F;
  } else {
    return false;
  }
  if (o.son - o.p < uzunluk) return false;
  if (o.p[1] < alt || o.p[1] > ust) return false;
  for (int i = 2; i < uzunluk; ++i) {
    if (o.p[i] < 0x80 || o.p[i] > 0xBF) return false;
  }
  o.p += uzunluk;
  return true;
}

// A string; `p` stands on its opening quote.
bool dizge(Okur& o) {
  // Bytes that end the fast run: the quote, the backslash, controls, non-ASCII.
  static const std::array<bool, 256> kOzel = [] {
    std::array<bool, 256> t{};
    for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = i < 0x20 || i == '"' || i == '\\' || i >= 0x80;
    return t;
  }();
  ++o.p;
  for (;;) {
    // Eight bytes at a time while none of them is special: the long texts of
    // a document (notes, letters) are checked at memory speed.
    while (o.son - o.p >= 8) {
      std::uint64_t x = 0;
      std::memcpy(&x, o.p, 8);
      constexpr std::uint64_t kBir = 0x0101010101010101ULL;
      constexpr std::uint64_t kUst = 0x8080808080808080ULL;
      const std::uint64_t kucuk = (x - kBir * 0x20) & ~x;  // a byte below 0x20
      const std::uint64_t tirnak = ((x ^ (kBir * '"')) - kBir) & ~(x ^ (kBir * '"'));
      const std::uint64_t ters = ((x ^ (kBir * '\\')) - kBir) & ~(x ^ (kBir * '\\'));
      if (((kucuk | tirnak | ters | x) & kUst) != 0) break;
      o.p += 8;
    }
    while (o.p < o.son && !kOzel[*o.p]) ++o.p;
    if (o.p >= o.son) return false;
    const Bayt c = *o.p;
    if (c == '"') {
      ++o.p;
      return true;
    }
    if (c < 0x20) return false;
    if (c >= 0x80) {
      if (!utf8Dizisi(o)) return false;
      continue;
    }
    // A backslash escape.
    ++o.p;
    if (o.p >= o.son) return false;
    const Bayt e = *o.p++;
    if (e == '"' || e == '\\' || e == '/' || e == 'b' || e == 'f' || e == 'n' || e == 'r' || e == 't') continue;
    if (e != 'u') return false;
    unsigned kod = 0;
    if (!dortOnaltilik(o, kod)) return false;
    if (kod >= 0xDC00 && kod <= 0xDFFF) return false;  // a low surrogate alone
    if (kod >= 0xD800 && kod <= 0xDBFF) {
      // A high surrogate needs its low half right after it.
      if (o.son - o.p < 2 || o.p[0] != '\\' || o.p[1] != 'u') return false;
      o.p += 2;
      unsigned ikinci = 0;
      if (!dortOnaltilik(o, ikinci) || ikinci < 0xDC00 || ikinci > 0xDFFF) return false;
    }
  }
}

bool sayi(Okur& o) {
  if (o.p < o.son && *o.p == '-') ++o.p;
  if (o.p >= o.son) return false;
  if (*o.p == '0') {
    ++o.p;
  } else if (*o.p >= '1' && *o.p <= '9') {
    while (o.p < o.son && rakam(*o.p)) ++o.p;
  } else {
    return false;
  }
  if (o.p < o.son && *o.p == '.') {
    ++o.p;
    if (o.p >= o.son || !rakam(*o.p)) return false;
    while (o.p < o.son && rakam(*o.p)) ++o.p;
  }
  if (o.p < o.son && (*o.p == 'e' || *o.p == 'E')) {
    ++o.p;
    if (o.p < o.son && (*o.p == '+' || *o.p == '-')) ++o.p;
    if (o.p >= o.son || !rakam(*o.p)) return false;
    while (o.p < o.son && rakam(*o.p)) ++o.p;
  }
  return true;
}

bool sozcuk(Okur& o, std::string_view s) {
  if (static_cast<std::size_t>(o.son - o.p) < s.size()) return false;
  for (const char c : s) {
    if (*o.p++ != static_cast<Bayt>(c)) return false;
  }
  return true;
}

}  // namespace

bool jsonGecerliMi(std::string_view metin) {
  Okur o{reinterpret_cast<const Bayt*>(metin.data()), reinterpret_cast<const Bayt*>(metin.data()) + metin.size()};
  // The open arrays ('[') and objects ('{') around the current position.
  std::vector<Bayt> yigin;
  for (;;) {
    // A value is expected here.
    boslukAtla(o);
    if (o.p >= o.son) return false;
    const Bayt c = *o.p;
    bool bitti = true;  // the value is complete (not an opened container)
    if (c == '{' || c == '[') {
      ++o.p;
      boslukAtla(o);
      const Bayt kapanis = c == '{' ? Bayt{'}'} : Bayt{']'};
      if (o.p < o.son && *o.p == kapanis) {
        ++o.p;  // empty container: a complete value
      } else {
        yigin.push_back(c);
        bitti = false;
        if (c == '{') {
          if (o.p >= o.son || *o.p != '"' || !dizge(o)) return false;
          boslukAtla(o);
          if (o.p >= o.son || *o.p != ':') return false;
          ++o.p;
        }
      }
    } else if (c == '"') {
      if (!dizge(o)) return false;
    } else if (c == '-' || rakam(c)) {
      if (!sayi(o)) return false;
    } else if (c == 't') {
      if (!sozcuk(o, "true")) return false;
    } else if (c == 'f') {
      if (!sozcuk(o, "false")) return false;
    } else if (c == 'n') {
      if (!sozcuk(o, "null")) return false;
    } else {
      return false;
    }
    if (!bitti) continue;
    // After a complete value: a separator or the end of containers.
    for (;;) {
      boslukAtla(o);
      if (yigin.empty()) return o.p == o.son;
      if (o.p >= o.son) return false;
      const Bayt acik = yigin.back();
      if (*o.p == ',') {
        ++o.p;
        if (acik == '{') {
          boslukAtla(o);
          if (o.p >= o.son || *o.p != '"' || !dizge(o)) return false;
          boslukAtla(o);
          if (o.p >= o.son || *o.p != ':') return false;
          ++o.p;
        }
        break;  // the next value
      }
      if (*o.p != (acik == '{' ? Bayt{'}'} : Bayt{']'})) return false;
      ++o.p;
      yigin.pop_back();
    }
  }
}

}  // namespace kalvora
