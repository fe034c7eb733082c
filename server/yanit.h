#pragma once

#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace kalvora {

namespace http = boost::beast::http;
using Istek = http::request<http::string_body>;
using Yanit = http::response<http::string_body>;

// JSON as the page and the probe expect it: members in ascending key order, no
// indentation, < > & U+2028 U+2029 escaped so the text is safe inside HTML,
// invalid UTF-8 replaced, and one closing line feed.
std::string jsonMetni(const nlohmann::json& deger);

// Status 200 with the JSON text.
Yanit jsonYaz(const nlohmann::json& deger);

// A plain-text error: the short fixed Turkish message and a line feed.
Yanit hataYaz(http::status durum, const std::string& mesaj);

}  // namespace kalvora
