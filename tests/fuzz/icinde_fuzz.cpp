// A path judged inside the data folder really lies under it once cleaned.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "yol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
  const std::string girdi(reinterpret_cast<const char*>(veri), boy);
  if (girdi.find('\0') != std::string::npos) return 0;
  const kalvora::fs::path kok("/veri/Kalvora_Veri");
  for (const kalvora::fs::path& p : {kalvora::fs::path(girdi), kok / girdi}) {
    const kalvora::fs::path sade = kalvora::sadeYol(p);
    if (!kalvora::icindeMi(kok, sade)) continue;
    const std::string s = sade.string();
    // Inside means the folder itself or something below it, with no way up.
    if (s != kok.string() && s.rfind(kok.string() + "/", 0) != 0) std::abort();
    for (const auto& parca : sade) {
      if (parca == "..") std::abort();
    }
  }
  return 0;
}
