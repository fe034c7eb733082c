/*
 * Builds the HTTP/1.1 responses the server sends: jsonMetni turns a JSON value into escaped text,
 * jsonYaz puts that text in a 200 response, and hataYaz gives a plain-text error with the given
 * status.
 */
#include "yanit.h"

namespace kalvora {

std::string jsonMetni(const nlohmann::json& deger) {
  const std::string ham = deger.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string metin;
  metin.reserve(ham.size() + 1);
  // These bytes occur in a JSON text only inside strings, so replacing them
  // here cannot touch the structure.
  for (std::size_t i = 0; i < ham.size(); ++i) {
    const char c = ham[i];
    if (c == '<') {
      metin += "\\u003c";
    } else if (c == '>') {
      metin += "\\u003e";
    } else if (c == '&') {
      metin += "\\u0026";
    } else if (c == '\xE2' && i + 2 < ham.size() && ham[i + 1] == '\x80' &&
               (ham[i + 2] == '\xA8' || ham[i + 2] == '\xA9')) {
      // The UTF-8 bytes E2 80 A8 and E2 80 A9 are U+2028 and U+2029; after the escape the two
      // continuation bytes are skipped.
      metin += ham[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
      i += 2;
    } else {
      metin += c;
    }
  }
  metin += '\n';
  return metin;
}

Yanit jsonYaz(const nlohmann::json& deger) {
  Yanit yanit{http::status::ok, 11};
  yanit.set(http::field::content_type, "application/json; charset=utf-8");
  yanit.body() = jsonMetni(deger);
  return yanit;
}

Yanit hataYaz(http::status durum, const std::string& mesaj) {
  Yanit yanit{durum, 11};
  yanit.set(http::field::content_type, "text/plain; charset=utf-8");
  yanit.set("X-Content-Type-Options", "nosniff");
  yanit.body() = mesaj + "\n";
  return yanit;
}

}  // namespace kalvora
