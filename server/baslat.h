#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gunluk.h"
#include "sabitler.h"

namespace kalvora {

namespace fs = std::filesystem;

// Can we create this folder and write a file in it?
bool yazilabilir(const fs::path& klasor);

// The first candidate whose Kalvora_Veri folder is writable; otherwise that
// folder under the temporary folder, created but not probed.
fs::path veriKlasoruSec(const std::vector<std::optional<fs::path>>& adaylar, const fs::path& gecici);
// The candidates of this machine: beside the executable, then the user's
// configuration folder, then the temporary folder.
fs::path veriKlasoruBul();

// n random bytes as 2n lowercase hexadecimal characters.
std::string rastgele(std::size_t n);

// Is a copy of this program serving on the port? Asks /api/ping with an
// overall time limit.
bool calisiyorMu(unsigned short port, std::chrono::milliseconds sure = std::chrono::milliseconds(800));

// Starts the default browser on the URL; when that cannot even start, logs it
// and tells the user the address in an information box.
void tarayiciAc(Gunluk& gunluk, const std::string& url);

// The whole start sequence of the executable; returns its exit status.
int programCalistir();

}  // namespace kalvora
