#!/bin/bash
# Installs what Grid Pages needs to build and test on Debian 12, then builds
# it in build/. Safe to run again: it installs only what is missing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev libqt6printsupport6
    libcups2-dev cups cups-client cups-daemon
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation poppler-utils qpdf
)

fail() { echo "setup: $*" >&2; exit 1; }

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        sudo=()
    elif command -v sudo >/dev/null 2>&1; then
        sudo=(sudo)
    else
        fail "these packages are missing and there is neither root nor sudo to install them: ${missing[*]}"
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q || fail "apt-get update failed (is the network or the package mirror reachable?)"
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" ||
        fail "apt-get install failed for: ${missing[*]}"
fi

cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null ||
    fail "cmake could not configure the build (see the messages above)"
cmake --build "$top/build" || fail "the build failed (see the compiler messages above)"
