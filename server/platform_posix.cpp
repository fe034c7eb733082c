// The platform layer on Linux and the other POSIX systems.
#include <fcntl.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <thread>
#include <vector>

#include "platform.h"

extern char** environ;

namespace kalvora::platform {

namespace {

// Starts a program with the given arguments (no shell is involved). Without
// `bekle` it is reaped in the background; with it, a program that ends with a
// failure status counts as not started. Returns the error text, empty when
// all went well.
std::string baslat(const std::vector<std::string>& argumanlar, bool bekle) {
  std::vector<char*> argv;
  argv.reserve(argumanlar.size() + 1);
  for (const std::string& a : argumanlar) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // The started program (a browser, a document viewer) may outlive us. It
  // gets only the standard streams: holding our listening socket or the
  // clerk's connections, it would keep the port taken after we end and keep
  // connections open that nobody answers any more.
  posix_spawn_file_actions_t eylemler;
  int hata = posix_spawn_file_actions_init(&eylemler);
  if (hata != 0) return argumanlar[0] + ": " + std::strerror(hata);
  hata = posix_spawn_file_actions_addclosefrom_np(&eylemler, STDERR_FILENO + 1);
  pid_t pid = 0;
  if (hata == 0) hata = posix_spawnp(&pid, argv[0], &eylemler, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&eylemler);
  if (hata != 0) return argumanlar[0] + ": " + std::strerror(hata);
  auto topla = [pid] {
    int durum = 0;
    while (waitpid(pid, &durum, 0) < 0) {
      if (errno != EINTR) return -1;
    }
    return durum;
  };
  if (!bekle) {
    std::thread(topla).detach();
    return {};
  }
  const int durum = topla();
  if (durum != 0) return argumanlar[0] + ": çıkış durumu " + std::to_string(durum);
  return {};
}

bool programVarMi(const char* ad) {
  const char* yol = std::getenv("PATH");
  if (yol == nullptr) return false;
  std::string kalan = yol;
  std::size_t bas = 0;
  while (bas <= kalan.size()) {
    std::size_t son = kalan.find(':', bas);
    if (son == std::string::npos) son = kalan.size();
    const std::string klasor = kalan.substr(bas, son - bas);
    if (!klasor.empty() && access((klasor + "/" + ad).c_str(), X_OK) == 0) return true;
    bas = son + 1;
  }
  return false;
}

}  // namespace

std::optional<fs::path> programKlasoru() {
  std::error_code hata;
  const fs::path exe = fs::read_symlink("/proc/self/exe", hata);
  if (hata || exe.empty()) return std::nullopt;
  return exe.parent_path();
}

std::optional<fs::path> ayarKlasoru() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return fs::path(xdg);
  const char* ev = std::getenv("HOME");
  if (ev != nullptr && ev[0] == '/') return fs::path(ev) / ".config";
  return std::nullopt;
}

fs::path geciciKlasor() {
  std::error_code hata;
  fs::path yol = fs::temp_directory_path(hata);
  return hata ? fs::path("/tmp") : yol;
}

std::string varsayilanlaAc(const std::string& hedef) { return baslat({"xdg-open", hedef}, false); }

std::string klasordeGoster(const fs::path& dosya) {
  // File managers differ in how they select a file; opening its folder is what
  // all of them do.
  return baslat({"xdg-open", dosya.parent_path().string()}, false);
}

void mesaj(const std::string& baslik, const std::string& metin) {
  const bool ekranVar = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  // A zenity that cannot reach the display fails; the text then still reaches
  // the terminal.
  if (ekranVar && programVarMi("zenity") &&
      baslat({"zenity", "--info", "--no-markup", "--title=" + baslik, "--text=" + metin}, true).empty()) {
    return;
  }
  std::cerr << baslik << ": " << metin << std::endl;
}

Yazma dosyaYaz(const fs::path& yol, std::string_view bayt, bool yeni, bool diske, std::string& hata) {
  const int bayraklar = O_WRONLY | O_CREAT | O_CLOEXEC | (yeni ? O_EXCL : O_TRUNC);
  const int fd = open(yol.c_str(), bayraklar, 0644);
  if (fd < 0) {
    hata = std::strerror(errno);
    return yeni && errno == EEXIST ? Yazma::varOlan : Yazma::hata;
  }
  std::size_t yazilan = 0;
  int sorun = 0;
  while (yazilan < bayt.size()) {
    const ssize_t n = write(fd, bayt.data() + yazilan, bayt.size() - yazilan);
    if (n < 0) {
      if (errno == EINTR) continue;
      sorun = errno;
      break;
    }
    yazilan += static_cast<std::size_t>(n);
  }
  if (sorun == 0 && diske && fsync(fd) != 0) sorun = errno;
  if (close(fd) != 0 && sorun == 0) sorun = errno;
  if (sorun != 0) {
    hata = std::strerror(sorun);
    if (yeni) unlink(yol.c_str());  // the name was ours; leave no half document under it
    return Yazma::hata;
  }
  return Yazma::tamam;
}

std::string yerineKoy(const fs::path& kaynak, const fs::path& hedef) {
  if (rename(kaynak.c_str(), hedef.c_str()) != 0) return std::strerror(errno);
  // The rename lives in the folder's entry list: flush the folder too, or a
  // power cut may bring back the old file after we reported success.
  const fs::path klasor = hedef.has_parent_path() ? hedef.parent_path() : fs::path(".");
  const int fd = open(klasor.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  const int sonuc = fsync(fd);
  const int sorun = errno;
  close(fd);
  return sonuc == 0 ? std::string() : std::strerror(sorun);
}

fs::path karsilastirmaBicimi(const fs::path& yol) { return yol; }

std::optional<fs::path> gercekYol(const fs::path& yol) {
  std::error_code hata;
  fs::path gercek = fs::canonical(yol, hata);
  if (hata) return std::nullopt;
  return gercek;
}

bool rastgeleBaytlar(unsigned char* hedef, std::size_t n) {
  std::size_t alinan = 0;
  while (alinan < n) {
    const ssize_t r = getrandom(hedef + alinan, n - alinan, 0);
    if (r < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    alinan += static_cast<std::size_t>(r);
  }
  return true;
}

bool terminalMi() { return isatty(STDERR_FILENO) == 1; }

std::tm yerelZaman(std::time_t t) {
  std::tm sonuc{};
  localtime_r(&t, &sonuc);
  return sonuc;
}

void dinleyiciHazirla(boost::asio::ip::tcp::acceptor& dinleyici) {
  // SO_REUSEADDR lets a restart bind while old connections linger in
  // TIME_WAIT; on Linux it never lets a second listener share the port (that
  // would need SO_REUSEPORT, which we do not set).
  boost::system::error_code yoksay;
  dinleyici.set_option(boost::asio::socket_base::reuse_address(true), yoksay);
}

}  // namespace kalvora::platform
