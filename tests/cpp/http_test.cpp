// The HTTP front through real requests on 127.0.0.1: host check, token guard,
// page delivery, the small endpoints, body limits and slow or idle clients.
#include <boost/asio.hpp>
#include <thread>

#include "sunucu_duzenegi.h"

using namespace std::chrono_literals;

class Http : public SunucuDuzenegi {
 protected:
  void SetUp() override {
    SunucuDuzenegi::SetUp();
    baslat();
  }
  std::string host() const { return "127.0.0.1:" + std::to_string(port); }
};

// "localhost" with the right port is accepted as well. The expected body shows that the quoted
// __TOKEN__ placeholder in ortam.sayfa is replaced by kToken before the page is sent.
TEST_F(Http, SayfaTokenliVeGuvenlikBasliklariyla) {
  const auto y = istekGonder(port, "GET", "/", {{"Host", "localhost:" + std::to_string(port)}});
  EXPECT_EQ(y.durum, 200);
  EXPECT_EQ(y.govde, std::string("<html><script>window.__TOKEN__ = \"") + kToken + "\";</script></html>");
  EXPECT_EQ(y.basliklar.at("content-type"), "text/html; charset=utf-8");
  EXPECT_EQ(y.basliklar.at("cache-control"), "no-store");
  EXPECT_EQ(y.basliklar.at("x-content-type-options"), "nosniff");
  EXPECT_EQ(y.basliklar.at("x-frame-options"), "DENY");
}

// Only "/" and "/index.html" serve the page, and a query string does not change that. A trailing
// slash, different letter case, a near name or a bare "/api" all fall through to the plain-text
// 404.
TEST_F(Http, SayfaYollari) {
  struct Durum {
    const char* hedef;
    int durum;
  };
  for (const Durum& d :
       {Durum{"/index.html", 200}, Durum{"/index.html?v=2", 200}, Durum{"/?x", 200}, Durum{"/index.htm", 404},
        Durum{"/favicon.ico", 404}, Durum{"/api/ping/", 404}, Durum{"/API/ping", 404}, Durum{"/api", 404}}) {
    // No token is sent: neither the page nor the 404 answer is behind the token guard.
    const auto y = sayfaIstegi(port, "GET", d.hedef);
    EXPECT_EQ(y.durum, d.durum) << d.hedef;
    if (d.durum == 404) {
      EXPECT_EQ(y.govde, "404 page not found\n") << d.hedef;
      EXPECT_EQ(y.basliklar.at("content-type"), "text/plain; charset=utf-8");
    }
  }
}

// Ping needs no token and answers any method, including PUT. Its body carries the "app" field that
// the process tests use to tell this program apart from a foreign server on the port.
TEST_F(Http, PingTokensizCevaplar) {
  for (const char* yontem : {"GET", "POST", "PUT"}) {
    const auto y = sayfaIstegi(port, yontem, "/api/ping");
    EXPECT_EQ(y.durum, 200) << yontem;
    { EXPECT_EQ(y.govde, "{\"app\":\"kalvora\",\"surum\":\"1.0.1 (23.10.2026)\"}\n"); }
  }
}

// The Host check runs before routing. Even the token-guarded /api/hb and the unknown /yok get 403
// "geçersiz host" rather than 401 or 404, although a valid token is sent. A foreign name, a
// missing port, another port, an upper-case name and the IPv6 loopback are all refused.
TEST_F(Http, YanlisHostYonlendirmedenOnceReddedilir) {
  const std::string p = std::to_string(port);
  for (const std::string& h : std::vector<std::string>{
           "evil.example:" + p, "127.0.0.1", "127.0.0.1:" + std::to_string(port + 1), "LOCALHOST:" + p, "[::1]:" + p}) {
    for (const char* hedef : {"/api/ping", "/", "/api/hb", "/yok"}) {
      const auto y = istekGonder(port, "GET", hedef, {{"Host", h}, {"X-Token", kToken}});
      EXPECT_EQ(y.durum, 403) << h << hedef;
      EXPECT_EQ(y.govde, "geçersiz host\n");
    }
  }
}

// Raw requests are used here so the test controls the Host lines exactly. An HTTP/1.0 request with
// no Host is refused, and so are two Host lines even when both values are valid.
TEST_F(Http, HostYokVeyaIkiHostReddedilir) {
  const std::string yok = hamGonder(port, "GET /api/ping HTTP/1.0\r\n\r\n", 3s);
  EXPECT_EQ(yok.rfind("HTTP/1.1 403", 0), 0U) << yok;
  const std::string iki = hamGonder(
      port, "GET /api/ping HTTP/1.1\r\nHost: " + host() + "\r\nHost: " + host() + "\r\nConnection: close\r\n\r\n", 3s);
  EXPECT_EQ(iki.rfind("HTTP/1.1 403", 0), 0U) << iki;
  EXPECT_NE(iki.find("geçersiz host"), std::string::npos);
}

// Each guarded path answers 401 both with no token and with a token that differs from kToken only
// in its last character, so the comparison has to reach the end of the token. The 401 also carries
// no-store.
TEST_F(Http, TokenBekcisi) {
  for (const char* yol : {"/api/info", "/api/hb", "/api/quit", "/api/data", "/api/belge", "/api/ac"}) {
    const auto yok = sayfaIstegi(port, "POST", yol, "", "{}");
    EXPECT_EQ(yok.durum, 401) << yol;
    EXPECT_EQ(yok.govde, "yetkisiz\n");
    EXPECT_EQ(yok.basliklar.at("cache-control"), "no-store");
    const auto yanlis = sayfaIstegi(port, "POST", yol, "0123456789abcdef0123456789abcdee", "{}");
    EXPECT_EQ(yanlis.durum, 401) << yol;
  }
  // Header names match without regard to case.
  const auto y = istekGonder(port, "GET", "/api/info", {{"Host", host()}, {"x-TOKEN", kToken}});
  EXPECT_EQ(y.durum, 200);
  // An empty cikisDurumlari shows that the refused /api/quit requests above scheduled no exit.
  EXPECT_TRUE(cikisDurumlari.empty());
}

TEST_F(Http, BilgiVeriKlasorunuVerir) {
  const auto y = sayfaIstegi(port, "GET", "/api/info", kToken);
  ASSERT_EQ(y.durum, 200);
  const auto j = nlohmann::json::parse(y.govde);
  EXPECT_EQ(j.at("surum"), "1.0.1 (23.10.2026)");
  EXPECT_EQ(j.at("veriKlasoru"), klasor.string());
  EXPECT_EQ(y.govde.back(), '\n');
}

// The clock is replaced after baslat. The test expects the heartbeat handler to read ortam.saat at
// request time, so the fixed time appears in kalp.son.
TEST_F(Http, KalpAtisiKaydedilirYanlisTokenlaDegismez) {
  const kalvora::Zaman sabit = kalvora::Zaman(std::chrono::seconds(1700000000));
  ortam.saat = [sabit] { return sabit; };
  EXPECT_EQ(sayfaIstegi(port, "POST", "/api/hb", "yanlis", "{}").durum, 401);
  {
    // kalp's fields are read under kalp.kilit, as the server thread writes them.
    std::lock_guard<std::mutex> k(ortam.kalp.kilit);
    EXPECT_FALSE(ortam.kalp.goruldu);
  }
  const auto y = sayfaIstegi(port, "POST", "/api/hb", kToken, "{}");
  EXPECT_EQ(y.govde, "{\"ok\":true}\n");
  std::lock_guard<std::mutex> k(ortam.kalp.kilit);
  EXPECT_TRUE(ortam.kalp.goruldu);
  EXPECT_EQ(ortam.kalp.son, sabit);
}

// Both quit requests are acknowledged. The first exit may not come before cikisGecikmesi (100 ms
// from the fixture) has passed since the first request.
TEST_F(Http, CikisIkiKezCevaplarSonraSurecBiter) {
  const auto bas = std::chrono::steady_clock::now();
  EXPECT_EQ(sayfaIstegi(port, "POST", "/api/quit", kToken, "{}").govde, "{\"ok\":true}\n");
  EXPECT_EQ(sayfaIstegi(port, "POST", "/api/quit", kToken, "{}").govde, "{\"ok\":true}\n");
  ASSERT_TRUE(cikisBekle(1, 2s));
  EXPECT_GE(std::chrono::steady_clock::now() - bas, ortam.cikisGecikmesi);
  // Each quit schedules its own exit (the first one ends the real process);
  // wait for both so neither outlives this test.
  ASSERT_TRUE(cikisBekle(2, 2s));
  EXPECT_EQ(cikisDurumlari, (std::vector<int>{0, 0}));
  EXPECT_NE(gunlukMetni().find("  Kullanıcı programı kapattı\n"), std::string::npos);
}

// Holding ortam.veriKilidi stands in for a save in progress. The exit must wait for that lock, so
// no exit comes within 5 × 100 ms = 500 ms; once the lock is released, the exit arrives.
TEST_F(Http, CikisYazilmaktaOlanKaydinBitmesiniBekler) {
  // The page saves and asks to quit 600 ms later; a large document may still
  // be on its way to the disk when the quit's delay runs out.
  std::unique_lock<std::mutex> kayit(ortam.veriKilidi);  // a save being written
  EXPECT_EQ(sayfaIstegi(port, "POST", "/api/quit", kToken, "{}").durum, 200);
  EXPECT_FALSE(cikisBekle(1, ortam.cikisGecikmesi * 5));
  kayit.unlock();
  EXPECT_TRUE(cikisBekle(1, 2s));
}

TEST_F(Http, SinirUstuGovdeOkunmadanReddedilir) {
  // Content-Length over the limit: refused at once, before any body byte.
  const std::string fazla = hamGonder(
      port,
      "POST /api/data HTTP/1.1\r\nHost: " + host() + "\r\nX-Token: " + kToken + "\r\nContent-Length: 209715201\r\n\r\n",
      3s);
  // 209715201 is one byte over 200 × 1024 × 1024. The Content-Length alone is enough for the
  // server to refuse, without any body being sent.
  EXPECT_EQ(fazla.rfind("HTTP/1.1 400", 0), 0U) << fazla;
  EXPECT_NE(fazla.find("geçersiz veri\n"), std::string::npos);

  // Chunked: the limit counts the decoded bytes as they come.
  std::string parcali =
      "POST /api/ac HTTP/1.1\r\nHost: " + host() + "\r\nX-Token: " + kToken + "\r\nTransfer-Encoding: chunked\r\n\r\n";
  const std::string parca(std::size_t{64} * 1024, 'a');
  // "10000" is the hex chunk size, 65536, matching parca. 17 chunks make 1,114,112 decoded bytes,
  // which is more than /api/ac accepts, so it answers "geçersiz istek".
  for (int i = 0; i < 17; ++i) parcali += "10000\r\n" + parca + "\r\n";
  parcali += "0\r\n\r\n";
  const std::string cevap = hamGonder(port, parcali, 5s);
  EXPECT_EQ(cevap.rfind("HTTP/1.1 400", 0), 0U) << cevap.substr(0, 200);
  EXPECT_NE(cevap.find("geçersiz istek\n"), std::string::npos);

  // Without the token a large body is refused before it is read.
  const std::string tokensiz =
      hamGonder(port, "POST /api/data HTTP/1.1\r\nHost: " + host() + "\r\nContent-Length: 1000000000\r\n\r\n", 3s);
  // The 401 comes before the 400 for size, so the token is checked before the announced length.
  EXPECT_EQ(tokensiz.rfind("HTTP/1.1 401", 0), 0U) << tokensiz;
}

// Fifty connections are left open, 25 of them stuck after a request line. The ping must still
// succeed, so a stalled client cannot hold up the others. The sockets stay open until the vector
// is destroyed at the end of the test.
TEST_F(Http, BostakiBaglantilarSunucuyuTikamaz) {
  boost::asio::io_context baglam;
  std::vector<boost::asio::ip::tcp::socket> bostakiler;
  for (int i = 0; i < 50; ++i) {
    bostakiler.emplace_back(baglam);
    bostakiler.back().connect({boost::asio::ip::make_address_v4("127.0.0.1"), port});
  }
  // Half of them have also sent a first header line and stopped.
  for (int i = 0; i < 25; ++i)
    boost::asio::write(bostakiler[i], boost::asio::buffer(std::string("GET / HTTP/1.1\r\n")));
  const auto y = sayfaIstegi(port, "GET", "/api/ping");
  EXPECT_EQ(y.durum, 200);
}

TEST_F(Http, BasliklariBitmeyenIstekDusurulur) {
  // Run with a short header limit; the program itself uses 10 s.
  ortam.baslikSuresi = 300ms;
  boost::asio::io_context baglam;
  boost::asio::ip::tcp::socket soket(baglam);
  soket.connect({boost::asio::ip::make_address_v4("127.0.0.1"), port});
  const auto bas = std::chrono::steady_clock::now();
  boost::system::error_code hata;
  // Trickle a header byte every 50 ms; the server must drop us regardless.
  const std::string damla = "GET / HTTP/1.1\r\nX-Uzun: " + std::string(200, 'a');
  std::size_t i = 0;
  while (!hata && std::chrono::steady_clock::now() - bas < 5s) {
    boost::asio::write(soket, boost::asio::buffer(&damla[i % damla.size()], 1), hata);
    ++i;
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_TRUE(hata) << "bağlantı düşürülmedi";
  // The server drops the connection at 300 ms; a write fails once the server has closed, so the
  // error should come well inside 3 s.
  EXPECT_LT(std::chrono::steady_clock::now() - bas, 3s);
}

// Three requests are sent back to back on one connection, and only the last carries Connection:
// close, which ends hamGonder's read. Three ping bodies show that the connection was kept alive
// between requests.
TEST_F(Http, AyniBaglantidaBirdenCokIstek) {
  const std::string istek = "GET /api/ping HTTP/1.1\r\nHost: " + host() + "\r\n\r\n";
  const std::string son = "GET /api/ping HTTP/1.1\r\nHost: " + host() + "\r\nConnection: close\r\n\r\n";
  const std::string cevap = hamGonder(port, istek + istek + son, 3s);
  std::size_t adet = 0;
  // Searching again from p + 1 counts each match once and still finds the next one.
  for (std::size_t p = cevap.find("\"app\":\"kalvora\""); p != std::string::npos;
       p = cevap.find("\"app\":\"kalvora\"", p + 1))
    ++adet;
  EXPECT_EQ(adet, 3U);
}
