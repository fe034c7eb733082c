#pragma once

// Everything that differs between Windows and the POSIX systems lives behind
// this header; platform_win.cpp and platform_posix.cpp implement it.

#include <boost/asio/ip/tcp.hpp>
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

// Writes a file. `yeni`: create it, and fail with `varOlan` when the name is
// taken (nothing is replaced); otherwise create or truncate. `diske`: the bytes
// are on the disk, not only in the system's cache, when it returns. Files get
// the permission bits 0644 where the system has them. A failed write leaves no
// partly written new file behind.
enum class Yazma { tamam, varOlan, hata };
Yazma dosyaYaz(const fs::path& yol, std::string_view bayt, bool yeni, bool diske, std::string& hata);

// Renames `kaynak` over `hedef` in one step: a reader sees the old file or the
// new one, never a mixture. Once it returns, the new name survives a power cut.
// Returns the error text, empty on success.
std::string yerineKoy(const fs::path& kaynak, const fs::path& hedef);

// The form of a path used to compare paths: on Windows letter case does not
// tell two paths apart, so it is folded there.
fs::path karsilastirmaBicimi(const fs::path& yol);

// The real place of an existing path, with every link, junction and short name
// resolved; none when the path cannot be read.
std::optional<fs::path> gercekYol(const fs::path& yol);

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
