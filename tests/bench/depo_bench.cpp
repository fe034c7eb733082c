// Saving the data document end to end (POST /api/data on the real program)
// against the bare cost of the same durable write: temporary file, flush to
// disk, rename. Prints medians, their ratio, and the program's memory.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "../cpp/test_istemci.h"
#include "baslat.h"
#include "platform.h"

namespace fs = std::filesystem;
using Sure = std::chrono::duration<double, std::milli>;

namespace {

// Sorts a copy and takes the element at size/2; with the odd counts used here, 21 and 7, that is
// the exact middle sample, at indices 10 and 3.
double ortanca(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Returns the rest of the first /proc/<pid>/status line that starts with the field name, e.g. the
// spaces and "123456 kB" after "VmRSS:", or "?" when no line does.
std::string bellek(pid_t pid, const char* alan) {
  std::istringstream s(dosyaMetni("/proc/" + std::to_string(pid) + "/status"));
  for (std::string satir; std::getline(s, satir);) {
    if (satir.rfind(alan, 0) == 0) return satir.substr(std::string(alan).size());
  }
  return "?";
}

// POST without copying the document: header and body go out as two buffers,
// so what is timed is the server's work, not this client's.
int kaydet(unsigned short port, const std::string& token, const std::string& belge) {
  namespace asio = boost::asio;
  asio::io_context baglam;
  asio::ip::tcp::socket soket(baglam);
  soket.connect({asio::ip::make_address_v4("127.0.0.1"), port});
  const std::string baslik = "POST /api/data HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                             "\r\nX-Token: " + token +
                             "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(belge.size()) +
                             "\r\nConnection: close\r\n\r\n";
  asio::write(soket, std::array<asio::const_buffer, 2>{asio::buffer(baslik), asio::buffer(belge)});
  boost::beast::flat_buffer tampon;
  boost::beast::http::response<boost::beast::http::string_body> yanit;
  // With Connection: close, read parses until the whole response has arrived, so the time includes
  // the server's complete reply.
  boost::beast::http::read(soket, tampon, yanit);
  return static_cast<int>(yanit.result_int());
}

template <typename F>
double olc(F&& f) {
  const auto bas = std::chrono::steady_clock::now();
  f();
  return Sure(std::chrono::steady_clock::now() - bas).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "kullanım: %s <kalvora>\n", argv[0]);
    return 2;
  }
  if (kalvora::calisiyorMu(47815)) {
    std::fprintf(stderr, "47815'te çalışan bir Kalvora var; kapatın\n");
    return 1;
  }
  const fs::path kok = fs::temp_directory_path() / ("kalvora-bench-" + kalvora::rastgele(6));
  fs::create_directories(kok);
  // The program runs from this copy, and its log is read below from the Kalvora_Veri folder beside
  // it.
  fs::copy_file(argv[1], kok / "kalvora");
  const std::string exe = (kok / "kalvora").string();
  char* av[] = {const_cast<char*>(exe.c_str()), nullptr};
  // The child gets only this one variable, with PATH pointing at a folder that does not exist.
  const std::string yolDegiskeni = "PATH=/nonexistent";
  char* ev[] = {const_cast<char*>(yolDegiskeni.c_str()), nullptr};
  // The program's own messages (no browser to open here) stay out of the figures.
  posix_spawn_file_actions_t eylemler;
  posix_spawn_file_actions_init(&eylemler);
  posix_spawn_file_actions_addopen(&eylemler, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  posix_spawn(&pid, exe.c_str(), &eylemler, nullptr, av, ev);
  posix_spawn_file_actions_destroy(&eylemler);

  const fs::path veri = kok / "Kalvora_Veri";
  std::smatch m;
  std::string gunluk;
  // Polls the log every 20 ms, up to 250 times (about 5 s), until the listening line appears; the
  // number in that line is the port.
  for (int i = 0; i < 250 && !std::regex_search(gunluk, m, std::regex("Dinleniyor: http://127\\.0\\.0\\.1:(\\d+)/"));
       ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    gunluk = dosyaMetni(veri / "program.log");
  }
  const auto port = static_cast<unsigned short>(std::stoi(m[1]));
  std::smatch t;
  const std::string sayfa = sayfaIstegi(port, "GET", "/").govde;
  // The page carries the session token as 32 hex digits, and kaydet sends it in X-Token.
  std::regex_search(sayfa, t, std::regex("__TOKEN__ = \"([0-9a-f]{32})\""));
  const std::string token = t[1];

  std::printf("%-8s %14s %14s %8s\n", "belge", "POST (ms)", "yalın (ms)", "oran");
  for (const auto& [ad, boy, tekrar] :
       {std::tuple{"1 MB", std::size_t{1} << 20, 21}, std::tuple{"50 MB", std::size_t{50} << 20, 7}}) {
    // The wrapper {"dolgu":"..."} adds 12 bytes, so the document is boy − 1 bytes long, e.g.
    // 1048575 for 1 MB.
    const std::string belge = "{\"dolgu\":\"" + std::string(boy - 13, 'a') + "\"}";
    std::vector<double> post;
    std::vector<double> yalin;
    for (int i = 0; i < tekrar; ++i) {
      post.push_back(olc([&] {
        // A non-200 answer ends the run, so no failed save is counted in the figures.
        if (kaydet(port, token, belge) != 200) std::abort();
      }));
      yalin.push_back(olc([&] {
        std::string hata;
        // Does the same write without HTTP or JSON: a temporary file, then replacement of
        // yalin.json; the error text is not read.
        kalvora::platform::dosyaYaz(kok / "yalin.tmp", belge, false, true, hata);
        kalvora::platform::yerineKoy(kok / "yalin.tmp", kok / "yalin.json");
      }));
    }
    const double p = ortanca(post);
    const double y = ortanca(yalin);
    // The ratio says how many times the cost of the bare write the full save takes, e.g. 12.0 ms
    // against 4.0 ms prints 3.00.
    std::printf("%-8s %14.1f %14.1f %8.2f\n", ad, p, y, p / y);
  }
  // VmRSS is the resident memory now, and VmHWM is its peak since the program started.
  std::printf("program belleği 50 MB kayıtlardan sonra: VmRSS%s, en çok VmHWM%s\n", bellek(pid, "VmRSS:").c_str(),
              bellek(pid, "VmHWM:").c_str());
  // SIGKILL cannot be caught, and waitpid reaps the child before its folder is removed.
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  fs::remove_all(kok);
  return 0;
}
