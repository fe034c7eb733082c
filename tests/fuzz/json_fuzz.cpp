// The fast well-formedness check agrees with nlohmann::json on every input.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "json_denetim.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
  const std::string metin(reinterpret_cast<const char*>(veri), boy);
  if (kalvora::jsonGecerliMi(metin) != nlohmann::json::accept(metin)) std::abort();
  return 0;
}
