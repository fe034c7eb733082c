#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A small HTTP client for tests: one request on a fresh connection to
// 127.0.0.1, raw enough to send what a browser never would.
struct TestYaniti {
  int durum = 0;
  std::map<std::string, std::string> basliklar;  // names in lower case
  std::string govde;
};

TestYaniti istekGonder(unsigned short port, const std::string& yontem, const std::string& hedef,
                       const std::vector<std::pair<std::string, std::string>>& basliklar = {},
                       const std::string& govde = {});

// The usual request of the page: right Host, and the token when given.
TestYaniti sayfaIstegi(unsigned short port, const std::string& yontem, const std::string& hedef,
                       const std::string& token = {}, const std::string& govde = {});

// Sends raw bytes and returns everything the server answered until it closed
// the connection or the time ran out.
std::string hamGonder(unsigned short port, const std::string& bayt, std::chrono::milliseconds sure);

// The whole content of a file (empty when it cannot be read).
std::string dosyaMetni(const std::filesystem::path& yol);

// A free TCP port on 127.0.0.1 (bound, read and released).
unsigned short bosPort();
