#!/bin/bash
# Installs what is missing, builds, and starts Grid Pages.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
exec "$top/build/gridpages" "$@"
