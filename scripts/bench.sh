#!/usr/bin/env bash
# The project's benchmarks: speed and memory goals are checked here, never by
# timed tests.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "== HTTP (build/tests/cpp/kalvora_bench)"
build/tests/cpp/kalvora_bench --benchmark_min_time=0.5
echo
echo "== Veri kaydı (build/tests/cpp/kalvora_depo_bench)"
build/tests/cpp/kalvora_depo_bench build/kalvora
echo
echo "== Pano çizimi (tests/bench/pano.bench.js, Chromium)"
node tests/bench/pano.bench.js
