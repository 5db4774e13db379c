#!/bin/bash
# Installs what is missing for building and running, builds, and starts
# Grid Pages with the arguments given (for example --pdf FOLDER).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    case "${1:-}" in
        -h|--help|-v|--version) ;;
        *) echo "run: Grid Pages opens windows and needs a desktop session (no DISPLAY or WAYLAND_DISPLAY is set)" >&2
           exit 1 ;;
    esac
fi
exec "$top/build/gridpages" "$@"
