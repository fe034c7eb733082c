#!/usr/bin/env bash
# Installs what building and testing Kalvora needs, and only what is missing.
# Safe to run again and again: a machine that has everything is left alone.
set -euo pipefail
cd "$(dirname "$0")/.."

debian_paketleri=(
  build-essential cmake pkg-config
  libboost-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev
  clang clang-format clang-tidy libclang-rt-dev
  nodejs npm
  chromium
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
  wine wine64
)

eksik=()
for p in "${debian_paketleri[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    eksik+=("$p")
  fi
done

# node and npm may come from elsewhere than Debian (a newer Node.js); accept those.
if command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1; then
  yeni=()
  for p in "${eksik[@]}"; do
    [[ $p == nodejs || $p == npm ]] || yeni+=("$p")
  done
  eksik=("${yeni[@]+"${yeni[@]}"}")
fi

if ((${#eksik[@]})); then
  echo "Kuruluyor: ${eksik[*]}"
  sudo_on=()
  [[ $(id -u) -eq 0 ]] || sudo_on=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_on[@]}" apt-get update -qq
  "${sudo_on[@]}" apt-get install -y -qq "${eksik[@]}"
fi

# npm packages exactly as the lock file records them; reinstalled only when the
# lock file changed since the last install.
damga=node_modules/.kur-damgasi
if [[ ! -f $damga ]] || ! cmp -s package-lock.json "$damga"; then
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json "$damga"
fi
