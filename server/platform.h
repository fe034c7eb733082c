#pragma once

// Everything that differs between Windows and the POSIX systems lives behind
// this header; platform_win.cpp and platform_posix.cpp implement it.

#include <boost/asio/ip/tcp.hpp>
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace kalvora::platform {

namespace fs = std::filesystem;

// The folder that holds the running executable, if the system tells.
std::optional<fs::path> programKlasoru();
// The user's configuration folder (roaming application data on Windows).
std::optional<fs::path> ayarKlasoru();
fs::path geciciKlasor();

// Starts the default handler for a URL or a file without waiting for it.
// Returns the error text when the start itself fails, empty on success.
std::string varsayilanlaAc(const std::string& hedef);
// Shows a file selected in its folder (where the system can), without waiting.
std::string klasordeGoster(const fs::path& dosya);

// A modal information box; returns when the user dismisses it.
void mesaj(const std::string& baslik, const std::string& metin);

// Fills the buffer from the system's cryptographically secure source.
bool rastgeleBaytlar(unsigned char* hedef, std::size_t n);

// True when standard error is a terminal a person may be reading.
bool terminalMi();

std::tm yerelZaman(std::time_t t);

// Options of the listening socket: no other program may bind our address
// beside us and read the clerk's traffic.
void dinleyiciHazirla(boost::asio::ip::tcp::acceptor& dinleyici);

}  // namespace kalvora::platform
