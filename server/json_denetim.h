#pragma once

#include <string_view>

namespace kalvora {

// Is the text exactly one well-formed JSON value (surrounded by white space at
// most), with valid UTF-8 and valid \u escapes? Accepts what nlohmann::json
// accepts; built to check a 200 MiB document at memory speed, without
// recursion, so any nesting depth is fine.
bool jsonGecerliMi(std::string_view metin);

}  // namespace kalvora
