#!/bin/bash
# Installs what is missing, builds, and runs every test. The printing tests
# start a private print scheduler of their own; no real printer is used.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" --tests
cd "$top/build"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j "$(nproc)" --timeout 300
