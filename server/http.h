#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "gunluk.h"
#include "sabitler.h"
#include "yanit.h"

namespace kalvora {

namespace fs = std::filesystem;
using Milisaniye = std::chrono::milliseconds;

// The last heartbeat of the page; written by /api/hb, read by the watchdog.
struct Kalp {
  std::mutex kilit;
  Zaman son{};
  bool goruldu = false;
};

// What a running server needs. Filled before serving starts and only read
// afterwards, except the heartbeat record, which has its own lock.
struct Ortam {
  fs::path veriKlasoru;
  std::string token;
  std::string sayfa;
  unsigned short port = 0;
  Gunluk gunluk;
  std::function<Zaman()> saat = [] { return Saat::now(); };
  std::function<void(int)> cik;  // ends the process with the given status
  Milisaniye cikisGecikmesi{400};
  Milisaniye baslikSuresi{10000};
  Kalp kalp;
  // The data lock guards veri.json, its temporary file and the backup clock.
  std::mutex veriKilidi;
  Zaman yedekSaati{};
  // How a filed document is opened or shown; the platform's by default.
  std::function<std::string(const fs::path&)> dosyaAc;
  std::function<std::string(const fs::path&)> klasordeGoster;
};

// A handler's answer, and what to do once it has been written out.
struct Sonuc {
  Yanit yanit;
  std::function<void()> yazildiktanSonra;
};

using Isleyici = std::function<Sonuc(Ortam&, const Istek&)>;

struct Rota {
  std::string yol;
  bool tokenli = true;
  std::size_t govdeSiniri = 1 << 20;
  // The reply to a body over the limit, which is never read into memory.
  http::status asimDurumu = http::status::payload_too_large;
  std::string asimMetni = "istek çok büyük";
  Isleyici isle;
};

std::vector<Rota> rotaTablosu();

// The data document, filing and opening endpoints.
Sonuc veriIsle(Ortam& ortam, const Istek& istek);
Sonuc belgeIsle(Ortam& ortam, const Istek& istek);
Sonuc acIsle(Ortam& ortam, const Istek& istek);
// Keeps the `kalan` greatest "veri-" names in the backup folder.
void yedekleriBudama(const fs::path& yedekKlasoru, std::size_t kalan);

// The path of a request target: the query string is not part of it.
std::string_view hedefYolu(std::string_view hedef);
// The route whose path equals the request's path exactly, or none (the page).
const Rota* rotaBul(const std::vector<Rota>& rotalar, std::string_view hedef);

// The Host header as received must be one of "127.0.0.1:<port>", "localhost:<port>".
bool hostIzinliMi(std::string_view host, unsigned short port);
// Compares without leaking, through its timing, how much of the token matched.
bool tokenEsitMi(std::string_view gelen, std::string_view token);

// The page with the session token written into its token statement.
std::string sayfaTokenli(const std::string& sayfa, const std::string& token);

// The checks that need only the request's header, in their order: host check,
// route match, token guard. A refusal comes back as the reply to send.
std::optional<Yanit> onKontrol(const Ortam& ortam, const Rota* rota, const http::request_header<>& baslik);

// Passes one whole request through the front: host check, route match, token
// guard, handler. The HTTP connection code and the tests call this.
Sonuc istekIsle(Ortam& ortam, const std::vector<Rota>& rotalar, const Istek& istek);

// Listening and serving.
struct Sunucu {
  boost::asio::io_context baglam;
  boost::asio::ip::tcp::acceptor dinleyici{baglam};
  std::vector<Rota> rotalar;
  std::vector<std::thread> isciler;
};

// Binds 127.0.0.1:port (0: a port of the system's choosing). Returns the error
// text on failure, empty on success.
std::string dinle(Sunucu& sunucu, unsigned short port);
unsigned short dinlenenPort(const Sunucu& sunucu);
// Starts accepting on worker threads and returns; `ortam` must outlive them.
void sunmayaBasla(Sunucu& sunucu, Ortam& ortam, unsigned isciSayisi = 4);
// Blocks until serving ends (durdur, or a fatal accept error).
void bekle(Sunucu& sunucu);
void durdur(Sunucu& sunucu);

// Watchdog timings: the real program checks every 30 s and gives up after
// 15 minutes without a heartbeat, or 30 minutes without any.
struct BekciSureleri {
  Milisaniye aralik{30000};
  Milisaniye sessizlik{900000};
  Milisaniye hicBaglanmadi{1800000};
};

// The watchdog's verdict at one tick: the log message of the exit, or none.
std::optional<std::string> bekciKarari(Kalp& kalp, Zaman baslangic, Zaman simdi, const BekciSureleri& sureler);
// Ticks forever; at an exit it logs and calls ortam.cik(0), then returns.
void bekci(Ortam& ortam, Zaman baslangic, BekciSureleri sureler);

}  // namespace kalvora
