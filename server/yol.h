#pragma once

#include <filesystem>
#include <string>

namespace kalvora {

namespace fs = std::filesystem;

// Paths travel as UTF-8 texts in JSON and in the log; on Windows a path is wide
// inside, so every conversion goes through these two.
fs::path yolDan(const std::string& utf8);
std::string yolMetni(const fs::path& yol);

// A path cleaned by its text alone: repeated separators collapsed, "."
// elements removed, ".." resolved against what precedes it, no trailing
// separator.
fs::path sadeYol(const fs::path& yol);

// Is the absolute path `yol` the folder `kok` or inside it? Compared by the
// texts only (letter case ignored where the system ignores it); a relative
// path, or one on another volume, is not inside.
bool icindeMi(const fs::path& kok, const fs::path& yol);

}  // namespace kalvora
