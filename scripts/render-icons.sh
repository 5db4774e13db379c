#!/bin/bash
# Renders the PNG icon sizes from data/gridpages.svg into data/icons/. Run it
# after changing the SVG and commit the PNGs (needs rsvg-convert, from the
# librsvg2-bin package); the build only installs them.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
command -v rsvg-convert >/dev/null || { echo "render-icons: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2; exit 1; }
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$top/data/icons/${size}x${size}"
    rsvg-convert -w "$size" -h "$size" "$top/data/gridpages.svg" -o "$top/data/icons/${size}x${size}/gridpages.png"
done
