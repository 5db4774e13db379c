#!/bin/bash
# Renders the PNG icon sizes from data/io.github.gridpages.svg into
# data/icons/. Run it after changing the SVG and commit the PNGs (needs
# rsvg-convert, from the librsvg2-bin package); the build only installs them.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
command -v rsvg-convert >/dev/null || { echo "render-icons: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2; exit 1; }
for size in 16 22 24 32 48 64 128 256 512; do
    mkdir -p "$top/data/icons/${size}x${size}"
    rsvg-convert -w "$size" -h "$size" "$top/data/io.github.gridpages.svg" |
        convert - -strip -define png:exclude-chunks=date,time "$top/data/icons/${size}x${size}/io.github.gridpages.png"
done
