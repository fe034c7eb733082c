// The watchdog: the rule at each tick, and the loop with shortened timings.
#include "sunucu_duzenegi.h"

using namespace std::chrono_literals;
using kalvora::Zaman;

// Uses the default timings. Reaching a limit exactly keeps the program running, and one second
// past it shuts down: 1800 s without any heartbeat, or 900 s since the last one, e.g. 1000 − 100 =
// 900 s.
TEST(BekciKarari, SinirlarKesinBuyuk) {
  const kalvora::BekciSureleri s;  // the program's own timings
  const Zaman bas = Zaman(std::chrono::seconds(1700000000));
  struct Durum {
    bool goruldu;
    std::chrono::seconds sonKalp;  // after start
    std::chrono::seconds simdi;    // after start
    const char* mesaj;             // nullptr: keep running
  };
  const Durum durumlar[] = {
      {false, 0s, 1800s, nullptr},
      {false, 0s, 1801s, "Tarayıcı hiç bağlanmadı; kapanıyor"},
      {true, 100s, 1000s, nullptr},
      {true, 100s, 1001s, "Tarayıcıdan 15 dakikadır sinyal yok; kapanıyor"},
      // A heartbeat once seen, the never-connected rule no longer applies.
      {true, 1700s, 2500s, nullptr},
      {true, 1700s, 2601s, "Tarayıcıdan 15 dakikadır sinyal yok; kapanıyor"},
  };
  for (const Durum& d : durumlar) {
    kalvora::Kalp kalp;
    kalp.goruldu = d.goruldu;
    // When no heartbeat was seen, son holds the default time point.
    kalp.son = d.goruldu ? bas + d.sonKalp : Zaman{};
    const auto karar = kalvora::bekciKarari(kalp, bas, bas + d.simdi, s);
    if (d.mesaj == nullptr) {
      EXPECT_FALSE(karar) << d.simdi.count();
    } else {
      ASSERT_TRUE(karar) << d.simdi.count();
      EXPECT_EQ(*karar, d.mesaj);
    }
  }
}

class Bekci : public SunucuDuzenegi {};

TEST_F(Bekci, HicBaglanmayanProgramKendiniKapatir) {
  kalvora::BekciSureleri s{20ms, 200ms, 150ms};
  // No HTTP server is started, so no heartbeat can arrive and the never-connected rule must fire.
  std::thread t([&] { kalvora::bekci(ortam, ortam.saat(), s); });
  EXPECT_TRUE(cikisBekle(1, 2s));
  t.join();
  // Expects exactly one exit call, with status 0.
  EXPECT_EQ(cikisDurumlari, std::vector<int>{0});
  EXPECT_NE(gunlukMetni().find("  Tarayıcı hiç bağlanmadı; kapanıyor\n"), std::string::npos);
}

TEST_F(Bekci, YazilmaktaOlanKaydinBitmesiniBekler) {
  // While veriKilidi is held the watchdog must not exit, even after 400 ms, twice its 200 ms
  // limit; it exits once the lock is free.
  std::unique_lock<std::mutex> kayit(ortam.veriKilidi);  // a save being written
  std::thread t([&] { kalvora::bekci(ortam, ortam.saat(), {20ms, 200ms, 50ms}); });
  EXPECT_FALSE(cikisBekle(1, 400ms));
  kayit.unlock();
  EXPECT_TRUE(cikisBekle(1, 2s));
  t.join();
}

TEST_F(Bekci, KalpAtisiSurdukceCalisirDurunca15DakikaKurali) {
  // Starts the HTTP server so heartbeats can reach the program.
  baslat();
  kalvora::BekciSureleri s{20ms, 250ms, 100ms};
  std::thread t([&] { kalvora::bekci(ortam, ortam.saat(), s); });
  // Heartbeats through HTTP for longer than both limits keep it alive.
  const auto bas = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - bas < 600ms) {
    ASSERT_EQ(sayfaIstegi(port, "POST", "/api/hb", kToken, "{}").durum, 200);
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_TRUE(cikisDurumlari.empty());
  // Once the heartbeats stop, only the no-signal rule may end the run; the log must not contain
  // the never-connected message.
  EXPECT_TRUE(cikisBekle(1, 2s));
  t.join();
  EXPECT_NE(gunlukMetni().find("  Tarayıcıdan 15 dakikadır sinyal yok; kapanıyor\n"), std::string::npos);
  EXPECT_EQ(gunlukMetni().find("hiç bağlanmadı"), std::string::npos);
}
