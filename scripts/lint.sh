#!/usr/bin/env bash
# clang-format, clang-tidy and eslint over the project's own sources.
set -euo pipefail
cd "$(dirname "$0")/.."

cpp_dosyalari=(server/*.cpp server/*.h tests/cpp/*.cpp tests/cpp/*.h tests/fuzz/*.cpp tests/bench/*.cpp)
echo "clang-format"
clang-format --dry-run --Werror "${cpp_dosyalari[@]}"

echo "clang-tidy"
# The Windows layer is checked by its own cross build; here only what the
# Linux build compiles.
tidy_dosyalari=()
for f in server/*.cpp tests/cpp/*.cpp; do
  [[ $f == server/platform_win.cpp ]] || tidy_dosyalari+=("$f")
done
# One file per process, as many at once as there are cores; any finding fails.
tidy_cikti=$(mktemp)
trap 'rm -f "$tidy_cikti"' EXIT
if ! printf '%s\n' "${tidy_dosyalari[@]}" | xargs -P "$(nproc)" -n 1 clang-tidy -p build --quiet >"$tidy_cikti" 2>&1; then
  grep -v 'warnings generated' "$tidy_cikti"
  exit 1
fi

echo "eslint"
# The page modules are linted as they ship: joined, one script each.
npx --no-install eslint --max-warnings 0 scripts tests build/page/*.js eslint.config.js
