// Round trips through the HTTP front on 127.0.0.1: what the page pays per
// heartbeat, per ping and per page load.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "../cpp/test_istemci.h"
#include "baslat.h"
#include "http.h"
#include "sayfa.h"

namespace {

// Holds what every benchmark needs from one in-process server: its environment, the server itself
// and the temporary data folder.
struct Duzen {
  kalvora::Ortam ortam;
  kalvora::Sunucu sunucu;
  std::filesystem::path klasor;
};

Duzen& duzen() {
  // Built on the first call and never deleted, so every benchmark shares one server and no
  // teardown runs at exit.
  static Duzen* d = [] {
    auto* y = new Duzen;
    y->klasor = std::filesystem::temp_directory_path() / ("kalvora-bench-" + kalvora::rastgele(6));
    std::filesystem::create_directories(y->klasor);
    y->ortam.veriKlasoru = y->klasor;
    y->ortam.token = kalvora::rastgele(16);
    y->ortam.sayfa.assign(kalvora::kSayfaMetni, kalvora::kSayfaBoyu);
    // Exit requests do nothing, so the process keeps running.
    y->ortam.cik = [](int) {};
    // Port 0 lets the system choose a free port, which is read back before serving so ortam.port
    // is correct.
    kalvora::dinle(y->sunucu, 0);
    y->ortam.port = kalvora::dinlenenPort(y->sunucu);
    kalvora::sunmayaBasla(y->sunucu, y->ortam);
    return y;
  }();
  return *d;
}

void BM_Ping(benchmark::State& state) {
  auto& d = duzen();
  for (auto _ : state) benchmark::DoNotOptimize(sayfaIstegi(d.ortam.port, "GET", "/api/ping"));
}
BENCHMARK(BM_Ping)->Unit(benchmark::kMicrosecond);

void BM_KalpAtisi(benchmark::State& state) {
  auto& d = duzen();
  for (auto _ : state) benchmark::DoNotOptimize(sayfaIstegi(d.ortam.port, "POST", "/api/hb", d.ortam.token, "{}"));
}
BENCHMARK(BM_KalpAtisi)->Unit(benchmark::kMicrosecond);

void BM_Sayfa(benchmark::State& state) {
  auto& d = duzen();
  for (auto _ : state) benchmark::DoNotOptimize(sayfaIstegi(d.ortam.port, "GET", "/"));
  // Counts the page size for each request so the report shows throughput.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kalvora::kSayfaBoyu));
}
BENCHMARK(BM_Sayfa)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
