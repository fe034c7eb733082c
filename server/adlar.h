#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvora {

// Longest cleaned name, in bytes of its UTF-8 form.
inline constexpr std::size_t kAdSiniri = 120;

// A name from the page made safe as one entry directly inside a folder: no
// separators or reserved characters, never "." or "..", never empty, at most
// 120 bytes.
std::string temizAd(std::string_view ad);

// The name filed when `ad` is taken for the n-th time (n >= 2):
// "ilan.docx" -> "ilan (2).docx", "tutanak" -> "tutanak (2)".
std::string numaraliAd(const std::string& ad, int n);

// Standard Base64 with padding; line breaks are skipped. None when invalid.
std::optional<std::string> base64Coz(std::string_view metin);

}  // namespace kalvora
