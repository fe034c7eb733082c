#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

#include "sabitler.h"

namespace kalvora {

// The program's log, program.log in the data folder. Closed (not open) means
// logging is off for this run and every line is dropped.
struct Gunluk {
  std::mutex kilit;
  std::ofstream dosya;
  bool terminaleDe = false;
};

bool gunlukAc(Gunluk& gunluk, const std::filesystem::path& dosya, bool terminaleDe);
void logla(Gunluk& gunluk, const std::string& mesaj);

// Local time written with a strftime format.
std::string yerelZamanMetni(Zaman zaman, const char* bicim);
// "YYYY-MM-DD HH:MM:SS" in local time.
std::string gunlukZamani(Zaman zaman);

}  // namespace kalvora
