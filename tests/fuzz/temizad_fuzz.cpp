// Whatever the page sends as a name, the cleaned name is one safe entry.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "adlar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
  const std::string ad(reinterpret_cast<const char*>(veri), boy);
  const std::string t = kalvora::temizAd(ad);
  if (t.empty() || t.size() > kalvora::kAdSiniri) std::abort();
  if (t == "." || t == "..") std::abort();
  for (const char c : t) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 32 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
        c == '|') {
      std::abort();
    }
  }
  if (t.front() == '.' || t.front() == ' ' || t.back() == '.' || t.back() == ' ') std::abort();
  // A numbered name stays one entry too.
  const std::string n = kalvora::numaraliAd(t, 999);
  if (n.find('/') != std::string::npos || n == "..") std::abort();
  return 0;
}
