#include "yol.h"

namespace kalvora {

fs::path yolDan(const std::string& utf8) { return fs::u8path(utf8); }

std::string yolMetni(const fs::path& yol) { return yol.u8string(); }

}  // namespace kalvora
