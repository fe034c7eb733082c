#include "adlar.h"

#include <array>
#include <cstdint>

namespace kalvora {

namespace {

// Length of the UTF-8 sequence starting at s[i] and its code point; an invalid
// byte counts as a sequence of one with no code point.
std::size_t kodNoktasi(std::string_view s, std::size_t i, char32_t& kod) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t uzunluk = 1;
  if (b < 0x80) {
    kod = b;
    return 1;
  }
  if ((b & 0xE0U) == 0xC0U) {
    uzunluk = 2;
    kod = b & 0x1FU;
  } else if ((b & 0xF0U) == 0xE0U) {
    uzunluk = 3;
    kod = b & 0x0FU;
  } else if ((b & 0xF8U) == 0xF0U) {
    uzunluk = 4;
    kod = b & 0x07U;
  } else {
    kod = 0xFFFFFFFF;
    return 1;
  }
  if (i + uzunluk > s.size()) {
    kod = 0xFFFFFFFF;
    return 1;
  }
  for (std::size_t k = 1; k < uzunluk; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0U) != 0x80U) {
      kod = 0xFFFFFFFF;
      return 1;
    }
    kod = (kod << 6U) | (c & 0x3FU);
  }
  return uzunluk;
}

// White space as Unicode counts it.
bool bosluk(char32_t k) {
  return k == ' ' || (k >= 0x09 && k <= 0x0D) || k == 0x85 || k == 0xA0 || k == 0x1680 ||
         (k >= 0x2000 && k <= 0x200A) || k == 0x2028 || k == 0x2029 || k == 0x202F || k == 0x205F || k == 0x3000;
}

std::string_view bosluklariKirp(std::string_view s) {
  // From the front, sequence by sequence.
  std::size_t bas = 0;
  while (bas < s.size()) {
    char32_t k = 0;
    const std::size_t n = kodNoktasi(s, bas, k);
    if (!bosluk(k)) break;
    bas += n;
  }
  s.remove_prefix(bas);
  // From the back: find where the last non-space sequence ends.
  std::size_t son = 0;
  for (std::size_t i = 0; i < s.size();) {
    char32_t k = 0;
    const std::size_t n = kodNoktasi(s, i, k);
    i += n;
    if (!bosluk(k)) son = i;
  }
  return s.substr(0, son);
}

std::string_view noktaBoslukKirp(std::string_view s) {
  while (!s.empty() && (s.front() == '.' || s.front() == ' ')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == '.' || s.back() == ' ')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string temizAd(std::string_view ad) {
  std::string tire;
  tire.reserve(ad.size());
  for (const char c : ad) {
    const auto b = static_cast<unsigned char>(c);
    const bool yasak = b < 32 || c == '\\' || c == '/' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
                       c == '>' || c == '|';
    tire += yasak ? '-' : c;
  }
  std::string nokta;
  nokta.reserve(tire.size());
  for (std::size_t i = 0; i < tire.size(); ++i) {
    if (tire[i] == '.' && i + 1 < tire.size() && tire[i + 1] == '.') ++i;
    nokta += tire[i];
  }
  std::string sonuc(noktaBoslukKirp(bosluklariKirp(nokta)));
  if (sonuc.size() > kAdSiniri) {
    // Cut at the limit, dropping a character the cut would split so the name
    // stays valid UTF-8 (Windows must turn it into UTF-16).
    std::size_t kes = kAdSiniri;
    while (kes > 0 && (static_cast<unsigned char>(sonuc[kes]) & 0xC0U) == 0x80U) --kes;
    sonuc.resize(kes);
    // The cut may leave a dot or a blank at the end, which Windows would drop
    // from the name silently: the file would not be where we reported it.
    sonuc = std::string(noktaBoslukKirp(sonuc));
  }
  if (sonuc.empty()) sonuc = "belge";
  return sonuc;
}

std::string numaraliAd(const std::string& ad, int n) {
  const std::size_t nokta = ad.rfind('.');
  const std::string kok = nokta == std::string::npos ? ad : ad.substr(0, nokta);
  const std::string uzanti = nokta == std::string::npos ? std::string() : ad.substr(nokta);
  return kok + " (" + std::to_string(n) + ")" + uzanti;
}

std::optional<std::string> base64Coz(std::string_view metin) {
  static const std::array<std::int8_t, 256> kDegerler = [] {
    std::array<std::int8_t, 256> d{};
    d.fill(-1);
    const char* alfabe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) d[static_cast<unsigned char>(alfabe[i])] = static_cast<std::int8_t>(i);
    return d;
  }();
  std::string temiz;
  temiz.reserve(metin.size());
  for (const char c : metin) {
    if (c != '\r' && c != '\n') temiz += c;
  }
  if (temiz.size() % 4 != 0) return std::nullopt;
  std::string cikti;
  cikti.reserve(temiz.size() / 4 * 3);
  for (std::size_t i = 0; i < temiz.size(); i += 4) {
    const bool son = i + 4 == temiz.size();
    int dolgu = 0;
    std::uint32_t grup = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = temiz[i + k];
      if (c == '=') {
        // Padding only at the very end, and only as the last one or two.
        if (!son || k < 2) return std::nullopt;
        ++dolgu;
        grup <<= 6U;
        continue;
      }
      if (dolgu > 0) return std::nullopt;
      const std::int8_t v = kDegerler[static_cast<unsigned char>(c)];
      if (v < 0) return std::nullopt;
      grup = (grup << 6U) | static_cast<std::uint32_t>(v);
    }
    cikti += static_cast<char>((grup >> 16U) & 0xFFU);
    if (dolgu < 2) cikti += static_cast<char>((grup >> 8U) & 0xFFU);
    if (dolgu < 1) cikti += static_cast<char>(grup & 0xFFU);
  }
  return cikti;
}

}  // namespace kalvora
