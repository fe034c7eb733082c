/*
 * Converts paths to and from UTF-8 text, and decides from the normalized text alone whether one
 * absolute path lies within another.
 */
#include "yol.h"

#include "platform.h"

namespace kalvora {

fs::path yolDan(const std::string& utf8) { return fs::u8path(utf8); }

std::string yolMetni(const fs::path& yol) { return yol.u8string(); }

fs::path sadeYol(const fs::path& yol) {
  fs::path sade = yol.lexically_normal();
  // "a/b/" keeps an empty last element; the folder is meant.
  if (!sade.empty() && sade.filename().empty() && sade.has_relative_path()) sade = sade.parent_path();
  return sade;
}

bool icindeMi(const fs::path& kok, const fs::path& yol) {
  if (!yol.is_absolute() || !kok.is_absolute()) return false;
  const fs::path a = platform::karsilastirmaBicimi(sadeYol(kok));
  const fs::path b = platform::karsilastirmaBicimi(sadeYol(yol));
  const fs::path goreli = b.lexically_relative(a);
  if (goreli.empty() || goreli.is_absolute() || goreli.has_root_name()) return false;
  // Equal paths give "." and count as inside; a sibling such as Kalvora_Veri2 gives
  // "../Kalvora_Veri2", whose first element is "..".
  return *goreli.begin() != "..";
}

}  // namespace kalvora
