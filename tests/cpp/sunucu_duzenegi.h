#pragma once

// A server running in this process on a temporary data folder and a free
// port, reached through real HTTP on 127.0.0.1.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "baslat.h"
#include "http.h"
#include "test_istemci.h"

class SunucuDuzenegi : public ::testing::Test {
 protected:
  static constexpr char kToken[] = "0123456789abcdef0123456789abcdef";

  void SetUp() override {
    klasor = std::filesystem::temp_directory_path() / ("kalvora-test-" + kalvora::rastgele(6)) / "Kalvora_Veri";
    std::filesystem::create_directories(klasor);
    ortam.veriKlasoru = klasor;
    ortam.token = kToken;
    ortam.sayfa = "<html><script>window.__TOKEN__ = \"__TOKEN__\";</script></html>";
    ortam.cikisGecikmesi = std::chrono::milliseconds(100);
    ortam.cik = [this](int durum) {
      std::lock_guard<std::mutex> k(cikisKilidi);
      cikisDurumlari.push_back(durum);
      cikisSinyali.notify_all();
    };
    kalvora::gunlukAc(ortam.gunluk, klasor / "program.log", false);
  }

  void baslat() {
    ASSERT_EQ(kalvora::dinle(sunucu, 0), "");
    ortam.port = kalvora::dinlenenPort(sunucu);
    port = ortam.port;
    kalvora::sunmayaBasla(sunucu, ortam);
  }

  void TearDown() override {
    kalvora::durdur(sunucu);
    // An exit task lets go of the data lock only after ortam.cik returns.
    { std::lock_guard<std::mutex> k(ortam.veriKilidi); }
    std::error_code yoksay;
    std::filesystem::remove_all(klasor.parent_path(), yoksay);
  }

  std::string gunlukMetni() const { return dosyaMetni(klasor / "program.log"); }

  // Waits until ortam.cik has been called `n` times or the time is up.
  bool cikisBekle(std::size_t n, std::chrono::milliseconds sure) {
    std::unique_lock<std::mutex> k(cikisKilidi);
    return cikisSinyali.wait_for(k, sure, [&] { return cikisDurumlari.size() >= n; });
  }

  std::filesystem::path klasor;
  kalvora::Ortam ortam;
  kalvora::Sunucu sunucu;
  unsigned short port = 0;
  std::mutex cikisKilidi;
  std::condition_variable cikisSinyali;
  std::vector<int> cikisDurumlari;
};
