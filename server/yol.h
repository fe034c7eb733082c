#pragma once

#include <filesystem>
#include <string>

namespace kalvora {

namespace fs = std::filesystem;

// Paths travel as UTF-8 texts in JSON and in the log; on Windows a path is wide
// inside, so every conversion goes through these two.
fs::path yolDan(const std::string& utf8);
std::string yolMetni(const fs::path& yol);

}  // namespace kalvora
