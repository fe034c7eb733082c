#include "test_istemci.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cctype>
#include <fstream>
#include <sstream>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

TestYaniti istekGonder(unsigned short port, const std::string& yontem, const std::string& hedef,
                       const std::vector<std::pair<std::string, std::string>>& basliklar, const std::string& govde) {
  asio::io_context baglam;
  beast::tcp_stream akis(baglam);
  // The 20-second deadline covers connect, write and read; when it passes, the throwing overloads
  // below raise an exception.
  akis.expires_after(std::chrono::seconds(20));
  akis.connect(tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), port));
  http::request<http::string_body> istek;
  istek.method_string(yontem);
  istek.target(hedef);
  istek.version(11);
  // insert, unlike set, adds a new line for a repeated name, so tests can send duplicate headers.
  for (const auto& [ad, deger] : basliklar) istek.insert(ad, deger);
  istek.body() = govde;
  // Sets Content-Length from the body, so a POST with an empty body sends Content-Length: 0, while
  // an empty GET sends no length header at all.
  if (!govde.empty() || yontem == "POST") istek.prepare_payload();
  http::write(akis, istek);
  beast::flat_buffer tampon;
  http::response_parser<http::string_body> cozucu;
  // Removes the parser's default body size cap, so large responses are read whole.
  cozucu.body_limit(boost::none);
  http::read(akis, tampon, cozucu);
  const auto& y = cozucu.get();
  TestYaniti sonuc;
  sonuc.durum = static_cast<int>(y.result_int());
  for (const auto& alan : y) {
    std::string ad(alan.name_string());
    // Lower-casing makes lookups independent of the server's spelling; if a name repeats, the last
    // value replaces the earlier ones in the map.
    for (char& c : ad) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    sonuc.basliklar[ad] = std::string(alan.value());
  }
  sonuc.govde = y.body();
  // Shutdown errors are dropped because the server may already have closed its side.
  beast::error_code yoksay;
  akis.socket().shutdown(tcp::socket::shutdown_both, yoksay);
  return sonuc;
}

TestYaniti sayfaIstegi(unsigned short port, const std::string& yontem, const std::string& hedef,
                       const std::string& token, const std::string& govde) {
  std::vector<std::pair<std::string, std::string>> basliklar{{"Host", "127.0.0.1:" + std::to_string(port)}};
  // An empty token leaves the header out entirely rather than sending it empty.
  if (!token.empty()) basliklar.emplace_back("X-Token", token);
  return istekGonder(port, yontem, hedef, basliklar, govde);
}

std::string hamGonder(unsigned short port, const std::string& bayt, std::chrono::milliseconds sure) {
  asio::io_context baglam;
  beast::tcp_stream akis(baglam);
  akis.expires_after(sure);
  akis.connect(tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), port));
  asio::write(akis.socket(), asio::buffer(bayt));
  std::string gelen;
  char tampon[4096];
  beast::error_code hata;
  for (;;) {
    const std::size_t n = akis.read_some(asio::buffer(tampon), hata);
    // End of stream, a reset or the expired deadline all end the loop the same way, and the bytes
    // read so far are kept.
    if (hata) break;
    gelen.append(tampon, n);
  }
  return gelen;
}

unsigned short bosPort() {
  asio::io_context baglam;
  // Binding port 0 lets the OS pick a port; the acceptor closes when the function returns, which
  // frees the port again.
  tcp::acceptor a(baglam, tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0));
  return a.local_endpoint().port();
}

std::string dosyaMetni(const std::filesystem::path& yol) {
  std::ifstream f(yol, std::ios::binary);
  std::stringstream s;
  // A file that failed to open yields no characters, so the result is empty; binary mode keeps the
  // bytes untranslated.
  s << f.rdbuf();
  return s.str();
}
