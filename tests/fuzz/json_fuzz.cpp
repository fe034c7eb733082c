// The fast well-formedness check agrees with nlohmann::json on every input.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "json_denetim.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
  const std::string metin(reinterpret_cast<const char*>(veri), boy);
  const bool gecerli = kalvora::jsonGecerliMi(metin);
  if (metin.find('\0') != std::string::npos) {
    // No well-formed JSON holds a NUL byte. (nlohmann stops reading at one,
    // so it cannot serve as the reference here.)
    if (gecerli) std::abort();
    return 0;
  }
  if (gecerli == nlohmann::json::accept(metin)) return 0;
  // nlohmann also refuses numbers beyond the range of a double (1E400), which
  // are well-formed JSON; that is the only difference allowed.
  try {
    (void)nlohmann::json::parse(metin);
  } catch (const nlohmann::json::exception& e) {
    if (gecerli && std::string(e.what()).find("number overflow") != std::string::npos) return 0;
  }
  std::abort();
}
