#!/bin/bash
# Installs what is missing for building and running, builds, and starts
# Grid Pages with the arguments given (for example --pdf FOLDER).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
exec "$top/build/gridpages" "$@"
