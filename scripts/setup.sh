#!/bin/bash
# Installs what Grid Pages needs on Debian 12, then builds it in build/.
#   setup.sh          what building and running the program needs
#   setup.sh --tests  that, and what the tests and benchmarks need as well
# Safe to run again: it installs only what is missing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

fail() { echo "setup: $*" >&2; exit 1; }

tests=OFF
case "${1:-}" in
    --tests) tests=ON ;;
    "") ;;
    *) fail "unknown option '$1' (use --tests or nothing)" ;;
esac

# Running: Qt's widgets, its print preview, the X11 platform (libqt6gui6)
# and the Wayland one (qt6-wayland), CUPS, the Liberation fonts that stand
# in for Arial and Arial Narrow, and Qt's own translations for its dialogs.
run_packages=(
    libqt6widgets6 libqt6gui6 libqt6printsupport6 qt6-wayland libcups2 fonts-liberation qt6-translations-l10n
)
# Building: the compiler and Qt's headers, and Qt's translation tools
# (lrelease compiles the catalogues).
build_packages=(
    g++ cmake ninja-build pkg-config gzip
    qt6-base-dev libcups2-dev libxcb1-dev qt6-l10n-tools
)
# Tests: GoogleTest and Google Benchmark (with cairo for a peer), a private CUPS scheduler and the
# filter a real queue runs (pdftopdf), page rendering and checking, the
# desktop entry, software-centre entry and package checks (cpack runs file
# and dpkg-shlibdeps to find the package's dependencies), and the screen
# reader's view of the windows (a display and the accessibility bus on a
# private session bus), the windows' ids under X (x11-utils: xprop) and on
# a Wayland compositor with no screen (weston), the manual page's lint
# (mandoc), the Debian source package's build and checks (debhelper,
# fakeroot, lintian), and the screenshots compared with fresh ones
# (imagemagick).
test_packages=(
    libgtest-dev libbenchmark-dev
    cups cups-client cups-daemon cups-filters
    poppler-utils qpdf ghostscript libcairo2-dev
    desktop-file-utils appstream dpkg-dev file
    xvfb xauth dbus-daemon libglib2.0-bin at-spi2-core python3-pyatspi
    x11-utils weston mandoc debhelper fakeroot lintian imagemagick
)

packages=("${run_packages[@]}" "${build_packages[@]}")
[ "$tests" = ON ] && packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        sudo=()
    elif ! command -v sudo >/dev/null 2>&1; then
        fail "these packages are missing and there is neither root nor sudo to install them: ${missing[*]}"
    elif sudo -n true 2>/dev/null; then
        sudo=(sudo -n)
    elif [ -t 0 ]; then
        echo "setup: sudo asks for your password to install them"
        sudo=(sudo)
    else
        fail "sudo needs a password and there is no terminal to type it in. Install the missing packages as root, then run this again:
    apt-get install ${missing[*]}"
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q || fail "apt-get update failed (see its messages above)"
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" ||
        fail "apt-get install failed for: ${missing[*]} (see its messages above)"
fi

cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGRIDPAGES_TESTS="$tests" -DGRIDPAGES_BENCH="$tests" >/dev/null ||
    fail "cmake could not configure the build (see the messages above)"
cmake --build "$top/build" || fail "the build failed (see the compiler messages above)"
