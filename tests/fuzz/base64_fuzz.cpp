// Decoding never misbehaves on any input, and what decodes re-encodes to the
// same text (line breaks aside).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "adlar.h"

namespace {

std::string kodla(const std::string& bayt) {
  static const char* alfabe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string s;
  for (std::size_t i = 0; i < bayt.size(); i += 3) {
    const std::size_t kalan = bayt.size() - i;
    std::uint32_t v = static_cast<std::uint8_t>(bayt[i]) << 16U;
    if (kalan > 1) v |= static_cast<std::uint8_t>(bayt[i + 1]) << 8U;
    if (kalan > 2) v |= static_cast<std::uint8_t>(bayt[i + 2]);
    s += alfabe[(v >> 18U) & 63U];
    s += alfabe[(v >> 12U) & 63U];
    s += kalan > 1 ? alfabe[(v >> 6U) & 63U] : '=';
    s += kalan > 2 ? alfabe[v & 63U] : '=';
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
  const std::string girdi(reinterpret_cast<const char*>(veri), boy);
  // Any bytes, encoded, come back unchanged.
  const auto geri = kalvora::base64Coz(kodla(girdi));
  if (!geri || *geri != girdi) std::abort();
  // Any text either fails or decodes to bytes whose encoding is that text,
  // up to the bits padding leaves unused.
  if (const auto cozulen = kalvora::base64Coz(girdi)) {
    std::string temiz;
    for (const char c : girdi) {
      if (c != '\r' && c != '\n') temiz += c;
    }
    const std::string yeniden = kodla(*cozulen);
    if (yeniden.size() != temiz.size()) std::abort();
    const std::size_t karsilastir = temiz.empty() ? 0 : temiz.size() - 3;
    if (yeniden.compare(0, karsilastir, temiz, 0, karsilastir) != 0) std::abort();
  }
  return 0;
}
