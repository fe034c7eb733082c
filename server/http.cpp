#include "http.h"

#include <array>
#include <boost/asio/read.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <iterator>
#include <limits>

#include "platform.h"
#include "yol.h"

namespace kalvora {

namespace beast = boost::beast;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

constexpr char kTokenSatiri[] = "window.__TOKEN__ = \"__TOKEN__\";";
constexpr std::size_t kYokSayilanGovdeSiniri = 1 << 20;

Sonuc sadeceJson(const nlohmann::json& deger) { return Sonuc{jsonYaz(deger), {}}; }

Sonuc sayfaYok() { return Sonuc{hataYaz(http::status::not_found, "404 page not found"), {}}; }

Sonuc ping(Ortam& /*ortam*/, const Istek& /*istek*/) {
  return sadeceJson({{"app", kUygulamaKimligi}, {"surum", kSurum}});
}

Sonuc bilgi(Ortam& ortam, const Istek& /*istek*/) {
  return sadeceJson({{"surum", kSurum}, {"veriKlasoru", yolMetni(ortam.veriKlasoru)}});
}

Sonuc kalpAtisi(Ortam& ortam, const Istek& /*istek*/) {
  const Zaman simdi = ortam.saat();
  {
    std::lock_guard<std::mutex> kilit(ortam.kalp.kilit);
    ortam.kalp.son = simdi;
    ortam.kalp.goruldu = true;
  }
  return sadeceJson({{"ok", true}});
}

Sonuc cikis(Ortam& ortam, const Istek& /*istek*/) {
  // The reply goes out first; the page then shows its closed screen.
  return Sonuc{jsonYaz({{"ok", true}}), [&ortam] {
                 logla(ortam.gunluk, "Kullanıcı programı kapattı");
                 std::thread([&ortam] {
                   std::this_thread::sleep_for(ortam.cikisGecikmesi);
                   // The save the page sent just before may still be on its
                   // way to the disk: it is finished first, not cut off.
                   std::lock_guard<std::mutex> kayit(ortam.veriKilidi);
                   ortam.cik(0);
                 }).detach();
               }};
}

Sonuc sayfaIsle(Ortam& ortam, const Istek& istek) {
  const std::string_view yol = hedefYolu(istek.target());
  if (yol != "/" && yol != "/index.html") return sayfaYok();
  Yanit yanit{http::status::ok, istek.version()};
  yanit.set(http::field::content_type, "text/html; charset=utf-8");
  yanit.set("X-Frame-Options", "DENY");
  yanit.body() = sayfaTokenli(ortam.sayfa, ortam.token);
  return Sonuc{std::move(yanit), {}};
}

Rota rota(std::string yol, Isleyici isle) {
  Rota r;
  r.yol = std::move(yol);
  r.isle = std::move(isle);
  return r;
}

Rota sinirliRota(std::string yol, std::size_t sinir, std::string asimMetni, Isleyici isle) {
  Rota r = rota(std::move(yol), std::move(isle));
  r.govdeSiniri = sinir;
  r.asimDurumu = http::status::bad_request;
  r.asimMetni = std::move(asimMetni);
  return r;
}

}  // namespace

std::vector<Rota> rotaTablosu() {
  std::vector<Rota> rotalar;
  Rota pingRotasi = rota("/api/ping", ping);
  pingRotasi.tokenli = false;
  rotalar.push_back(pingRotasi);
  rotalar.push_back(rota("/api/info", bilgi));
  rotalar.push_back(rota("/api/hb", kalpAtisi));
  rotalar.push_back(rota("/api/quit", cikis));
  rotalar.push_back(sinirliRota("/api/data", 209715200, "geçersiz veri", veriIsle));
  rotalar.push_back(sinirliRota("/api/belge", 104857600, "geçersiz istek", belgeIsle));
  rotalar.push_back(sinirliRota("/api/ac", 1048576, "geçersiz istek", acIsle));
  return rotalar;
}

std::string_view hedefYolu(std::string_view hedef) { return hedef.substr(0, hedef.find('?')); }

const Rota* rotaBul(const std::vector<Rota>& rotalar, std::string_view hedef) {
  const std::string_view yol = hedefYolu(hedef);
  for (const Rota& r : rotalar) {
    if (r.yol == yol) return &r;
  }
  return nullptr;
}

bool hostIzinliMi(std::string_view host, unsigned short port) {
  const std::string p = std::to_string(port);
  return host == "127.0.0.1:" + p || host == "localhost:" + p;
}

bool tokenEsitMi(std::string_view gelen, std::string_view token) {
  // Every byte of the token is looked at whatever the input, so the time taken
  // says nothing about how long a prefix matched.
  unsigned fark = gelen.size() == token.size() ? 0U : 1U;
  for (std::size_t i = 0; i < token.size(); ++i) {
    const unsigned char a = i < gelen.size() ? static_cast<unsigned char>(gelen[i]) : 0U;
    fark |= a ^ static_cast<unsigned char>(token[i]);
  }
  return fark == 0U && !token.empty();
}

std::string sayfaTokenli(const std::string& sayfa, const std::string& token) {
  std::string metin = sayfa;
  const std::size_t yer = metin.find(kTokenSatiri);
  if (yer != std::string::npos) {
    metin.replace(yer, sizeof kTokenSatiri - 1, "window.__TOKEN__ = \"" + token + "\";");
  }
  return metin;
}

std::optional<Yanit> onKontrol(const Ortam& ortam, const Rota* rota, const http::request_header<>& baslik) {
  // Exactly one Host header, byte for byte one of ours: a page of any other
  // site that reaches 127.0.0.1 through a name it controls is refused here.
  if (baslik.count(http::field::host) != 1 || !hostIzinliMi(baslik[http::field::host], ortam.port)) {
    return hataYaz(http::status::forbidden, "geçersiz host");
  }
  if (rota != nullptr && rota->tokenli && !tokenEsitMi(baslik["X-Token"], ortam.token)) {
    return hataYaz(http::status::unauthorized, "yetkisiz");
  }
  return std::nullopt;
}

namespace {

void guvenlikBasliklari(Yanit& yanit) {
  yanit.set("X-Content-Type-Options", "nosniff");
  yanit.set(http::field::cache_control, "no-store");
}

}  // namespace

Sonuc istekIsle(Ortam& ortam, const std::vector<Rota>& rotalar, const Istek& istek) {
  const Rota* rota = rotaBul(rotalar, istek.target());
  if (auto red = onKontrol(ortam, rota, istek.base())) {
    if (red->result() != http::status::forbidden) guvenlikBasliklari(*red);
    return Sonuc{std::move(*red), {}};
  }
  Sonuc sonuc;
  try {
    sonuc = rota != nullptr ? rota->isle(ortam, istek) : sayfaIsle(ortam, istek);
  } catch (const std::exception& e) {
    // One failed request must not take the program, and the clerk's page,
    // down with it.
    sonuc = Sonuc{hataYaz(http::status::internal_server_error, std::string("sunucu hatası: ") + e.what()), {}};
  }
  guvenlikBasliklari(sonuc.yanit);
  return sonuc;
}

namespace {

struct Baglanti {
  beast::tcp_stream akis;
  Sunucu* sunucu = nullptr;
  Ortam* ortam = nullptr;
  beast::flat_buffer tampon;
  std::optional<http::request_parser<http::empty_body>> baslik;
  std::optional<http::request_parser<http::string_body>> govde;
};

void oku(const std::shared_ptr<Baglanti>& b);

void kapat(const std::shared_ptr<Baglanti>& b) {
  beast::error_code yoksay;
  b->akis.socket().close(yoksay);
}

// Closing a socket that still has unread request bytes makes the system reset
// the connection, and the client may lose the reply we just sent. So after a
// refusal we stop sending, read and drop what still arrives for a moment,
// then close.
void bosaltipKapat(const std::shared_ptr<Baglanti>& b, std::size_t okunan = 0) {
  constexpr std::size_t kEnFazla = 4 << 20;
  if (okunan == 0) {
    beast::error_code yoksay;
    b->akis.socket().shutdown(tcp::socket::shutdown_send, yoksay);
    b->akis.expires_after(std::chrono::seconds(2));
  }
  auto cop = std::make_shared<std::array<char, 16384>>();
  b->akis.async_read_some(asio::buffer(*cop), [b, cop, okunan](beast::error_code hata, std::size_t n) {
    if (hata || okunan + n > kEnFazla) {
      kapat(b);
      return;
    }
    bosaltipKapat(b, okunan + n);
  });
}

// Writes the reply; the connection stays open for the next request only when
// both sides want it and the request was read whole.
void gonder(const std::shared_ptr<Baglanti>& b, Sonuc sonuc, bool devam) {
  auto s = std::make_shared<Sonuc>(std::move(sonuc));
  s->yanit.keep_alive(devam);
  s->yanit.prepare_payload();
  http::async_write(b->akis, s->yanit, [b, s](beast::error_code hata, std::size_t) {
    if (s->yazildiktanSonra) s->yazildiktanSonra();
    if (hata) {
      kapat(b);
      return;
    }
    if (!s->yanit.keep_alive()) {
      bosaltipKapat(b);
      return;
    }
    oku(b);
  });
}

Sonuc asimYaniti(const Rota* rota) {
  Yanit yanit = rota != nullptr ? hataYaz(rota->asimDurumu, rota->asimMetni)
                                : hataYaz(http::status::payload_too_large, "istek çok büyük");
  guvenlikBasliklari(yanit);
  return Sonuc{std::move(yanit), {}};
}

void govdeGeldi(const std::shared_ptr<Baglanti>& b, const Rota* rota, beast::error_code hata) {
  if (hata == http::error::body_limit) {
    gonder(b, asimYaniti(rota), false);
    return;
  }
  if (hata) {
    kapat(b);
    return;
  }
  const Istek istek = b->govde->release();
  b->govde.reset();
  gonder(b, istekIsle(*b->ortam, b->sunucu->rotalar, istek), istek.keep_alive());
}

// A body of known length goes straight into one buffer of that size, read in
// as few system calls as the connection allows; a chunked body goes through
// the parser, which checks the limit chunk by chunk. Either way no more than
// the route's limit is ever held.
void govdeOku(const std::shared_ptr<Baglanti>& b, const Rota* rota) {
  const std::size_t sinir = rota != nullptr ? rota->govdeSiniri : kYokSayilanGovdeSiniri;
  if (const auto uzunluk = b->baslik->content_length()) {
    auto istek = std::make_shared<Istek>();
    istek->base() = std::move(b->baslik->get().base());
    b->baslik.reset();
    std::string& govde = istek->body();
    govde.resize(static_cast<std::size_t>(*uzunluk));
    const std::size_t hazir = std::min(govde.size(), b->tampon.size());
    asio::buffer_copy(asio::buffer(govde.data(), hazir), b->tampon.data());
    b->tampon.consume(hazir);
    asio::async_read(b->akis, asio::buffer(govde.data() + hazir, govde.size() - hazir),
                     [b, istek](beast::error_code h, std::size_t) {
                       if (h) {
                         kapat(b);
                         return;
                       }
                       gonder(b, istekIsle(*b->ortam, b->sunucu->rotalar, *istek), istek->keep_alive());
                     });
    return;
  }
  b->govde.emplace(std::move(*b->baslik));
  b->baslik.reset();
  b->govde->body_limit(sinir);
  http::async_read(b->akis, b->tampon, *b->govde,
                   [b, rota](beast::error_code h, std::size_t) { govdeGeldi(b, rota, h); });
}

void baslikGeldi(const std::shared_ptr<Baglanti>& b, beast::error_code hata) {
  if (hata) {
    kapat(b);  // time-out, a closed connection or a malformed request
    return;
  }
  b->akis.expires_never();
  const auto& baslik = b->baslik->get();
  const Rota* rota = rotaBul(b->sunucu->rotalar, baslik.target());
  // Refusals need no body: it is never read, and the connection closes.
  if (auto red = onKontrol(*b->ortam, rota, baslik)) {
    if (red->result() != http::status::forbidden) guvenlikBasliklari(*red);
    gonder(b, Sonuc{std::move(*red), {}}, false);
    return;
  }
  const std::size_t sinir = rota != nullptr ? rota->govdeSiniri : kYokSayilanGovdeSiniri;
  const auto uzunluk = b->baslik->content_length();
  if (uzunluk && *uzunluk > sinir) {
    gonder(b, asimYaniti(rota), false);
    return;
  }
  if (b->baslik->is_done()) {
    b->govde.emplace(std::move(*b->baslik));
    b->baslik.reset();
    govdeGeldi(b, rota, {});
    return;
  }
  // A client that asked to hear "go on" before sending a large body.
  if (beast::iequals(baslik[http::field::expect], "100-continue")) {
    static const std::string kDevam = "HTTP/1.1 100 Continue\r\n\r\n";
    asio::async_write(b->akis, asio::buffer(kDevam), [b, rota](beast::error_code h, std::size_t) {
      if (h) {
        kapat(b);
        return;
      }
      govdeOku(b, rota);
    });
    return;
  }
  govdeOku(b, rota);
}

void oku(const std::shared_ptr<Baglanti>& b) {
  b->baslik.emplace();
  // The limit that matters is the route's, applied once the path is known.
  b->baslik->body_limit(std::numeric_limits<std::uint64_t>::max());
  b->akis.expires_after(b->ortam->baslikSuresi);
  http::async_read_header(b->akis, b->tampon, *b->baslik,
                          [b](beast::error_code hata, std::size_t) { baslikGeldi(b, hata); });
}

bool geciciKabulHatasi(const beast::error_code& hata) {
  return hata == asio::error::no_descriptors || hata == asio::error::no_buffer_space ||
         hata == asio::error::no_memory || hata == asio::error::connection_aborted ||
         hata == asio::error::connection_reset || hata == asio::error::try_again;
}

void kabulEt(Sunucu& sunucu, Ortam& ortam) {
  sunucu.dinleyici.async_accept(
      asio::make_strand(sunucu.baglam), [&sunucu, &ortam](beast::error_code hata, tcp::socket soket) {
        if (hata == asio::error::operation_aborted) return;  // closed by us
        if (hata && !geciciKabulHatasi(hata)) {
          logla(ortam.gunluk, "Sunucu hatası: " + hata.message());
          sunucu.baglam.stop();
          return;
        }
        if (hata) {
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } else {
          std::shared_ptr<Baglanti> b(new Baglanti{beast::tcp_stream(std::move(soket)), &sunucu, &ortam, {}, {}, {}});
          oku(b);
        }
        kabulEt(sunucu, ortam);
      });
}

}  // namespace

std::string dinle(Sunucu& sunucu, unsigned short port) {
  beast::error_code hata;
  const tcp::endpoint adres(asio::ip::make_address_v4("127.0.0.1"), port);
  sunucu.dinleyici.open(adres.protocol(), hata);
  if (!hata) platform::dinleyiciHazirla(sunucu.dinleyici);
  if (!hata) sunucu.dinleyici.bind(adres, hata);
  if (!hata) sunucu.dinleyici.listen(asio::socket_base::max_listen_connections, hata);
  if (hata) {
    beast::error_code yoksay;
    sunucu.dinleyici.close(yoksay);
    return hata.message();
  }
  return {};
}

unsigned short dinlenenPort(const Sunucu& sunucu) { return sunucu.dinleyici.local_endpoint().port(); }

void sunmayaBasla(Sunucu& sunucu, Ortam& ortam, unsigned isciSayisi) {
  sunucu.rotalar = rotaTablosu();
  kabulEt(sunucu, ortam);
  for (unsigned i = 0; i < isciSayisi; ++i) sunucu.isciler.emplace_back([&sunucu] { sunucu.baglam.run(); });
}

void bekle(Sunucu& sunucu) {
  for (std::thread& t : sunucu.isciler) {
    if (t.joinable()) t.join();
  }
}

void durdur(Sunucu& sunucu) {
  // The accept loop touches the listener from the worker threads; it is
  // closed only once they have all stopped.
  sunucu.baglam.stop();
  bekle(sunucu);
  beast::error_code yoksay;
  sunucu.dinleyici.close(yoksay);
}

std::optional<std::string> bekciKarari(Kalp& kalp, Zaman baslangic, Zaman simdi, const BekciSureleri& sureler) {
  Zaman son;
  bool goruldu = false;
  {
    std::lock_guard<std::mutex> kilit(kalp.kilit);
    son = kalp.son;
    goruldu = kalp.goruldu;
  }
  if (goruldu && simdi - son > sureler.sessizlik) return "Tarayıcıdan 15 dakikadır sinyal yok; kapanıyor";
  if (!goruldu && simdi - baslangic > sureler.hicBaglanmadi) return "Tarayıcı hiç bağlanmadı; kapanıyor";
  return std::nullopt;
}

void bekci(Ortam& ortam, Zaman baslangic, BekciSureleri sureler) {
  for (;;) {
    std::this_thread::sleep_for(sureler.aralik);
    if (auto mesaj = bekciKarari(ortam.kalp, baslangic, ortam.saat(), sureler)) {
      logla(ortam.gunluk, *mesaj);
      std::lock_guard<std::mutex> kayit(ortam.veriKilidi);  // a save being written is finished first
      ortam.cik(0);
      return;
    }
  }
}

}  // namespace kalvora
