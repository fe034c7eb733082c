// The real executable, copied into a temporary folder and started as a clerk
// would start it. These tests use the fixed port 47815.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio.hpp>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <sstream>
#include <thread>

#include "baslat.h"
#include "test_istemci.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Polls kosul every 20 ms until it holds or the time runs out. It checks once more after the
// deadline, so with 0 ms the loop is skipped and kosul is evaluated exactly once.
bool bekleKadar(const std::function<bool()>& kosul, std::chrono::milliseconds sure) {
  const auto son = std::chrono::steady_clock::now() + sure;
  while (std::chrono::steady_clock::now() < son) {
    if (kosul()) return true;
    std::this_thread::sleep_for(20ms);
  }
  return kosul();
}

}  // namespace

// Each test gets a temporary root holding program, bin, ayar, gecici and ev folders. The
// executable named by KALVORA_EXE is copied into program, and calistir confines HOME,
// XDG_CONFIG_HOME, TMPDIR and PATH to this root.
class Surec : public ::testing::Test {
 protected:
  void SetUp() override {
    // Because the port is fixed, an instance already running on 47815 would answer in place of the
    // test's process, so the test refuses to start.
    ASSERT_FALSE(kalvora::calisiyorMu(47815)) << "47815'te çalışan bir Kalvora var; testler için kapatın";
    kok = fs::temp_directory_path() / ("kalvora-surec-" + kalvora::rastgele(6));
    program = kok / "program";
    for (const char* k : {"program", "bin", "ayar", "gecici", "ev"}) fs::create_directories(kok / k);
    fs::copy_file(KALVORA_EXE, program / "kalvora");
    // Stands in for the desktop's opener: records what the program opens.
    const fs::path opener = kok / "bin" / "xdg-open";
    // This fake opener appends its arguments, one call per line, to acilanlar.txt, so the tests
    // can compare the exact addresses opened.
    std::ofstream(opener) << "#!/bin/sh\necho \"$@\" >> '" << (kok / "acilanlar.txt").string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    // PATH puts bin first, so this opener is found before any system one.
    yolDegiskeni = (kok / "bin").string() + ":/usr/bin:/bin";
  }

  // Children still running are killed and then reaped, so none of them holds 47815 for the next
  // test. torunlar are only killed: they are not this process's children, so waitpid cannot reap
  // them.
  void TearDown() override {
    for (pid_t p : surecler) kill(p, SIGKILL);
    for (pid_t p : surecler) waitpid(p, nullptr, 0);
    for (pid_t p : torunlar) kill(p, SIGKILL);
    fs::remove_all(kok);
  }

  // The environment holds only the entries listed here plus ekCevre; XDG_CONFIG_HOME is
  // ayarKlasoru when it is set, otherwise kok/ayar. No arguments are passed beyond the program
  // path. The pid goes into surecler so TearDown can reach it.
  pid_t calistir() {
    std::vector<std::string> cevre{"PATH=" + yolDegiskeni, "HOME=" + (kok / "ev").string(),
                                   "XDG_CONFIG_HOME=" + ayarKlasoru.value_or(kok / "ayar").string(),
                                   "TMPDIR=" + (kok / "gecici").string()};
    cevre.insert(cevre.end(), ekCevre.begin(), ekCevre.end());
    std::vector<char*> envp;
    envp.reserve(cevre.size() + 1);
    for (const auto& c : cevre) envp.push_back(const_cast<char*>(c.c_str()));
    envp.push_back(nullptr);
    const std::string exe = (program / "kalvora").string();
    char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
    posix_spawn_file_actions_t eylemler;
    posix_spawn_file_actions_init(&eylemler);
    const std::string hataDosyasi = (kok / "stderr.txt").string();
    // Standard error is opened with O_APPEND, so several starts within one test add to the same
    // file; TarayiciBaslatilamazsaAdresSoylenir removes it before each start.
    posix_spawn_file_actions_addopen(&eylemler, 2, hataDosyasi.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    pid_t pid = 0;
    // EXPECT rather than ASSERT, because this function returns a value; on failure pid stays 0.
    EXPECT_EQ(posix_spawn(&pid, exe.c_str(), &eylemler, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&eylemler);
    surecler.push_back(pid);
    return pid;
  }

  // The exit status, or -1 when the process is still running after `sure`.
  int bitisBekle(pid_t pid, std::chrono::milliseconds sure) {
    int durum = 0;
    // WNOHANG lets bekleKadar poll without blocking. A pid that has been reaped is dropped from
    // surecler, so TearDown does not kill or wait for it a second time.
    const bool bitti = bekleKadar([&] { return waitpid(pid, &durum, WNOHANG) == pid; }, sure);
    if (!bitti) return -1;
    surecler.erase(std::remove(surecler.begin(), surecler.end(), pid), surecler.end());
    // Death by a signal is reported as 128 plus the signal number, so a SIGKILL reads as 128 +
    // SIGKILL, which KayitSirasindaOldurulseBileVeriBozulmaz compares against.
    return WIFEXITED(durum) ? WEXITSTATUS(durum) : 128 + WTERMSIG(durum);
  }

  // Waits for the "Dinleniyor" line in the data folder's log; returns the port.
  unsigned short dinlemeyiBekle(const fs::path& veri) {
    std::smatch m;
    std::string gunluk;
    // The whole log is reread on each poll for up to 5 s. The capture is the port, and 0 is
    // returned after a failed expectation.
    const std::regex desen("Dinleniyor: http://127\\.0\\.0\\.1:(\\d+)/\n");
    bekleKadar(
        [&] {
          gunluk = dosyaMetni(veri / "program.log");
          return std::regex_search(gunluk, m, desen);
        },
        5s);
    EXPECT_FALSE(m.empty()) << gunluk;
    return m.empty() ? 0 : static_cast<unsigned short>(std::stoi(m[1]));
  }

  // Fetches the page without a token and extracts the 32 lowercase hex characters injected into
  // it; it returns an empty string when they are not found.
  static std::string tokenAl(unsigned short port) {
    const auto y = sayfaIstegi(port, "GET", "/");
    std::smatch m;
    EXPECT_TRUE(std::regex_search(y.govde, m, std::regex("window\\.__TOKEN__ = \"([0-9a-f]{32})\";")));
    return m.empty() ? "" : m[1].str();
  }

  fs::path kok, program;
  std::string yolDegiskeni;
  std::optional<fs::path> ayarKlasoru;
  std::vector<std::string> ekCevre;
  std::vector<pid_t> surecler;
  std::vector<pid_t> torunlar;  // started by the program's opener, not ours to wait for
};

// The first log line has a date, a time, two spaces and the chosen data folder. The token must not
// appear in the log. After two quits the process exits 0, no sooner than 350 ms after the first
// quit, and the port is then free.
TEST_F(Surec, BaslarSunarVeCikisIleBiter) {
  const pid_t pid = calistir();
  const fs::path veri = program / "Kalvora_Veri";
  EXPECT_EQ(dinlemeyiBekle(veri), 47815);
  const std::string gunluk = dosyaMetni(veri / "program.log");
  EXPECT_TRUE(std::regex_search(gunluk, std::regex("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d  Başlatıldı, sürüm "
                                                   "1\\.0\\.1 \\(23\\.10\\.2026\\), veri: " +
                                                   veri.string() + "\n")))
      << gunluk;
  EXPECT_TRUE(fs::is_directory(veri / "yedek"));
  EXPECT_TRUE(fs::is_directory(veri / "Belgeler"));
  // The browser is opened on the page shortly after listening starts.
  EXPECT_TRUE(bekleKadar([&] { return dosyaMetni(kok / "acilanlar.txt") == "http://127.0.0.1:47815/\n"; }, 3s))
      << dosyaMetni(kok / "acilanlar.txt");

  const std::string token = tokenAl(47815);
  ASSERT_EQ(token.size(), 32U);
  EXPECT_EQ(gunluk.find(token), std::string::npos) << "token günlüğe yazılmamalı";
  const auto bas = std::chrono::steady_clock::now();
  EXPECT_EQ(sayfaIstegi(47815, "POST", "/api/quit", token, "{}").govde, "{\"ok\":true}\n");
  EXPECT_EQ(sayfaIstegi(47815, "POST", "/api/quit", token, "{}").govde, "{\"ok\":true}\n");
  EXPECT_EQ(bitisBekle(pid, 3s), 0);
  EXPECT_GE(std::chrono::steady_clock::now() - bas, 350ms);
  EXPECT_NE(dosyaMetni(veri / "program.log").find("  Kullanıcı programı kapattı\n"), std::string::npos);
  EXPECT_FALSE(kalvora::calisiyorMu(47815));
}

TEST_F(Surec, IkinciKopyaIlkineDevrederVeBiter) {
  const pid_t ilk = calistir();
  const fs::path veri = program / "Kalvora_Veri";
  ASSERT_EQ(dinlemeyiBekle(veri), 47815);
  const pid_t ikinci = calistir();
  EXPECT_EQ(bitisBekle(ikinci, 5s), 0);
  const std::string gunluk = dosyaMetni(veri / "program.log");
  // The anchored "$" requires the already-running line to be the last thing logged, after the
  // first copy's start and listen lines and the second copy's start.
  EXPECT_TRUE(std::regex_search(gunluk, std::regex("Başlatıldı[^\n]*\n[^\n]*Dinleniyor[^\n]*\n[^\n]*Başlatıldı[^\n]*\n"
                                                   "[^\n]*  Program zaten çalışıyor; tarayıcı açılıyor\n$")))
      << gunluk;
  EXPECT_TRUE(bekleKadar(
      [&] { return dosyaMetni(kok / "acilanlar.txt") == "http://127.0.0.1:47815/\nhttp://127.0.0.1:47815/\n"; }, 3s));
  // The first copy goes on serving.
  EXPECT_EQ(sayfaIstegi(47815, "GET", "/api/ping").durum, 200);
  // A 0 ms wait checks once: -1 means the first copy is still running.
  EXPECT_EQ(bitisBekle(ilk, 0ms), -1);
}

// Each of the three foreign servers takes 47815 before the program starts. The program has to
// notice that the server is not itself and listen on another port.
TEST_F(Surec, PortuBaskaProgramTutuyorsaBaskaPortta) {
  // A foreign program on 47815: one that never answers, one that answers
  // plain text, one that answers with another application's identifier.
  auto http200 = [](const std::string& govde) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(govde.size()) + "\r\n\r\n" + govde;
  };
  for (const std::string& cevap : {std::string(), http200("merhaba"), http200("{\"app\":\"baska\",\"surum\":\"1\"}")}) {
    boost::asio::io_context baglam;
    boost::asio::ip::tcp::acceptor yabanci(baglam, {boost::asio::ip::make_address_v4("127.0.0.1"), 47815});
    std::atomic<bool> bitti{false};
    std::thread sunan([&] {
      while (!bitti) {
        boost::system::error_code h;
        boost::asio::ip::tcp::socket s(baglam);
        // A non-blocking accept lets the loop see bitti every 10 ms instead of waiting forever for
        // a connection.
        yabanci.non_blocking(true);
        yabanci.accept(s, h);
        if (h) {
          std::this_thread::sleep_for(10ms);
          continue;
        }
        if (cevap.empty()) continue;  // accepted, never answered
        char tampon[1024];
        s.non_blocking(false);
        // Reads at most 1024 bytes of the request, ignoring what they say, before sending the
        // fixed reply.
        s.read_some(boost::asio::buffer(tampon), h);
        boost::asio::write(s, boost::asio::buffer(cevap), h);
      }
    });
    const pid_t pid = calistir();
    const fs::path veri = program / "Kalvora_Veri";
    const unsigned short port = dinlemeyiBekle(veri);
    EXPECT_NE(port, 47815);
    EXPECT_NE(port, 0);
    EXPECT_EQ(sayfaIstegi(port, "GET", "/api/ping").durum, 200);
    EXPECT_EQ(sayfaIstegi(port, "POST", "/api/quit", tokenAl(port), "{}").durum, 200);
    EXPECT_EQ(bitisBekle(pid, 3s), 0);
    // bitti is set only after the program has exited. The acceptor is destroyed at the end of the
    // iteration, which frees 47815 for the next case.
    bitti = true;
    sunan.join();
    // Removing the folder keeps the next case's dinlemeyiBekle from matching this case's log line
    // and its port.
    fs::remove_all(veri);
  }
}

// The opener leaves a background sleep running with its streams redirected and records its pid. If
// that child inherited the listening socket, 47815 would stay bound after the program exited, and
// the second start would not get it back.
TEST_F(Surec, AcilanTarayiciKapidanSonraKalsaBilePortBosalir) {
  // A browser that the program starts may live on long after the program:
  // it must not hold our listening socket, or after a quit the next start
  // finds 47815 taken by a socket that nobody answers on.
  std::ofstream(kok / "bin" / "xdg-open")
      << "#!/bin/sh\nsleep 20 </dev/null >/dev/null 2>&1 &\necho $! > '" << (kok / "tarayici.pid").string() << "'\n";
  const fs::path veri = program / "Kalvora_Veri";
  const pid_t ilk = calistir();
  ASSERT_EQ(dinlemeyiBekle(veri), 47815);
  ASSERT_TRUE(bekleKadar([&] { return !dosyaMetni(kok / "tarayici.pid").empty(); }, 3s));
  // Recorded so TearDown kills the sleeper.
  torunlar.push_back(std::stoi(dosyaMetni(kok / "tarayici.pid")));
  EXPECT_EQ(sayfaIstegi(47815, "POST", "/api/quit", tokenAl(47815), "{}").durum, 200);
  EXPECT_EQ(bitisBekle(ilk, 3s), 0);

  // Without this, dinlemeyiBekle would match the first start's line at once.
  fs::remove(veri / "program.log");
  const pid_t ikinci = calistir();
  ASSERT_EQ(dinlemeyiBekle(veri), 47815);
  EXPECT_EQ(sayfaIstegi(47815, "GET", "/api/ping").durum, 200);
  EXPECT_EQ(sayfaIstegi(47815, "POST", "/api/quit", tokenAl(47815), "{}").durum, 200);
  EXPECT_EQ(bitisBekle(ikinci, 3s), 0);
}

// The data folder is sought first beside the program and then under XDG_CONFIG_HOME. /api/info
// reports the folder actually chosen.
TEST_F(Surec, YazilamayanProgramKlasorundenAyarKlasorune) {
  // Root ignores permission bits, so the folder is made impossible instead: a
  // regular file stands where Kalvora_Veri would go.
  std::ofstream(program / "Kalvora_Veri") << "dosya";
  const pid_t pid = calistir();
  const fs::path veri = kok / "ayar" / "Kalvora_Veri";
  const unsigned short port = dinlemeyiBekle(veri);
  EXPECT_EQ(nlohmann::json::parse(sayfaIstegi(port, "GET", "/api/info", tokenAl(port)).govde).at("veriKlasoru"),
            veri.string());
  EXPECT_EQ(sayfaIstegi(port, "POST", "/api/quit", tokenAl(port), "{}").durum, 200);
  EXPECT_EQ(bitisBekle(pid, 3s), 0);
}

// XDG_CONFIG_HOME points at a regular file, so both earlier choices fail and TMPDIR is used.
TEST_F(Surec, AyarKlasoruDeYazilamazsaGeciciKlasore) {
  std::ofstream(program / "Kalvora_Veri") << "dosya";
  std::ofstream(kok / "ayar-dosya") << "dosya";
  ayarKlasoru = kok / "ayar-dosya";
  const pid_t pid = calistir();
  const fs::path veri = kok / "gecici" / "Kalvora_Veri";
  const unsigned short port = dinlemeyiBekle(veri);
  EXPECT_EQ(sayfaIstegi(port, "POST", "/api/quit", tokenAl(port), "{}").durum, 200);
  EXPECT_EQ(bitisBekle(pid, 3s), 0);
}

// Each case is a display setting, a zenity script (nullptr for none) and where the message must
// appear. The opener is deleted and PATH holds only bin, so no system opener or zenity can be
// found.
TEST_F(Surec, TarayiciBaslatilamazsaAdresSoylenir) {
  // Without an opener the address reaches the clerk: in zenity's box when
  // there is a display and zenity works, otherwise on standard error.
  struct Durum {
    const char* ad;
    const char* zenity;  // script body, or nullptr for no zenity
    bool ekran;
    bool kutuda;
  };
  const Durum durumlar[] = {
      {"ekransız", nullptr, false, false},
      {"zenity ekranı açamıyor", "exit 1", true, false},
      {"zenity kutusu", "printf '%s\\n' \"$@\" > \"${0%/*}/../kutu.txt\"", true, true},
  };
  const std::string beklenen =
      "Tarayıcı otomatik açılamadı. Lütfen tarayıcınızda şu adresi açın:\n\nhttp://127.0.0.1:47815/";
  fs::remove(kok / "bin" / "xdg-open");
  yolDegiskeni = (kok / "bin").string();  // no opener anywhere
  for (const Durum& d : durumlar) {
    fs::remove(kok / "bin" / "zenity");
    fs::remove(kok / "stderr.txt");
    fs::remove(kok / "kutu.txt");
    if (d.zenity != nullptr) {
      std::ofstream(kok / "bin" / "zenity") << "#!/bin/sh\n" << d.zenity << "\n";
      fs::permissions(kok / "bin" / "zenity", fs::perms::owner_all);
    }
    // ekCevre is reassigned for each case, so the DISPLAY from one case does not carry into the
    // next.
    ekCevre = d.ekran ? std::vector<std::string>{"DISPLAY=:97"} : std::vector<std::string>{};
    const fs::path veri = program / "Kalvora_Veri";
    fs::remove(veri / "program.log");  // each start on a fresh log
    const pid_t pid = calistir();
    const unsigned short port = dinlemeyiBekle(veri);
    EXPECT_TRUE(bekleKadar(
        [&] { return dosyaMetni(veri / "program.log").find("Tarayıcı açılamadı: xdg-open") != std::string::npos; }, 3s))
        << d.ad << dosyaMetni(veri / "program.log");
    if (d.kutuda) {
      EXPECT_TRUE(bekleKadar([&] { return fs::exists(kok / "kutu.txt"); }, 3s)) << d.ad;
      EXPECT_EQ(dosyaMetni(kok / "kutu.txt"), "--info\n--no-markup\n--title=Kalvora\n--text=" + beklenen + "\n");
    } else {
      EXPECT_TRUE(bekleKadar(
          [&] { return dosyaMetni(kok / "stderr.txt").find("Kalvora: " + beklenen) != std::string::npos; }, 3s))
          << d.ad << dosyaMetni(kok / "stderr.txt");
    }
    EXPECT_EQ(sayfaIstegi(port, "POST", "/api/quit", tokenAl(port), "{}").durum, 200);
    EXPECT_EQ(bitisBekle(pid, 3s), 0);
  }
}

// The fixed seed makes the kill times and document sizes the same on every run. sayac carries
// across rounds, so n only grows, and a document left from an earlier round cannot pass for a
// newer one.
TEST_F(Surec, KayitSirasindaOldurulseBileVeriBozulmaz) {
  // The program is killed at random moments while the page saves in a loop;
  // each time, veri.json must hold the last acknowledged document or a later
  // one that was sent: never an older one, never a torn one.
  std::mt19937 rastgele(20261216);
  const fs::path veri = program / "Kalvora_Veri";
  int sayac = 0;
  for (int tur = 0; tur < 25; ++tur) {
    fs::remove(veri / "program.log");
    const pid_t pid = calistir();
    const unsigned short port = dinlemeyiBekle(veri);
    const std::string token = tokenAl(port);
    std::atomic<int> onaylanan{-1};
    std::atomic<int> gonderilen{-1};
    std::atomic<bool> dur{false};
    // Padding from 1000 to 3,000,000 bytes makes some writes long enough to be cut by the kill.
    const std::size_t dolgu = std::uniform_int_distribution<std::size_t>(1000, 3000000)(rastgele);
    std::thread sayfa([&] {
      while (!dur) {
        // sayac is used by one thread at a time: the join at the end of the round comes before the
        // next thread starts.
        const int n = sayac++;
        gonderilen = n;
        try {
          const auto y = sayfaIstegi(port, "POST", "/api/data", token,
                                     "{\"n\":" + std::to_string(n) + ",\"dolgu\":\"" + std::string(dolgu, 'x') + "\"}");
          if (y.durum == 200) onaylanan = n;
        } catch (const std::exception&) {
          // After the kill, the request fails with an exception, and that ends the loop.
          return;  // the program is gone
        }
      }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(30, 400)(rastgele)));
    kill(pid, SIGKILL);
    EXPECT_EQ(bitisBekle(pid, 5s), 128 + SIGKILL);
    dur = true;
    sayfa.join();
    // With nothing acknowledged, veri.json may still hold an earlier round's document, so there is
    // nothing to compare against.
    if (onaylanan < 0) continue;  // killed before the first save came back
    // Parsing with exceptions turned off makes a torn file a discarded value, which fails
    // is_object instead of throwing.
    const auto belge = nlohmann::json::parse(dosyaMetni(veri / "veri.json"), nullptr, false);
    ASSERT_TRUE(belge.is_object()) << "tur " << tur;
    const int n = belge.at("n").get<int>();
    EXPECT_GE(n, onaylanan.load()) << "tur " << tur;
    EXPECT_LE(n, gonderilen.load()) << "tur " << tur;
    // A full padding length shows the document was not cut off partway through the string.
    EXPECT_EQ(belge.at("dolgu").get<std::string>().size(), dolgu);
  }
}
