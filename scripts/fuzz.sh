#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds
# (default 10). `make test` runs them briefly; `make fuzz SURE=600` for longer.
set -euo pipefail
cd "$(dirname "$0")/.."
sure=${1:-10}
cikti=build/fuzz
mkdir -p "$cikti"
kaynaklar=(server/adlar.cpp server/json_denetim.cpp server/yol.cpp server/platform_posix.cpp)
for hedef in temizad icinde base64 json; do
  exe=$cikti/${hedef}_fuzz
  if [[ ! -x $exe || -n $(find "${kaynaklar[@]}" server/*.h "tests/fuzz/${hedef}_fuzz.cpp" -newer "$exe" 2>/dev/null) ]]; then
    clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -Iserver \
      -DBOOST_BEAST_USE_STD_STRING_VIEW "tests/fuzz/${hedef}_fuzz.cpp" "${kaynaklar[@]}" -lpthread -o "$exe"
  fi
  mkdir -p "$cikti/corpus-$hedef"
  echo "== $hedef ($sure s)"
  if ! "$exe" -max_total_time="$sure" -artifact_prefix="$cikti/" "$cikti/corpus-$hedef" >"$cikti/$hedef.log" 2>&1; then
    cat "$cikti/$hedef.log"
    exit 1
  fi
  grep -E '^Done' "$cikti/$hedef.log" || true
done
