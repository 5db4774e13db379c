#!/bin/bash
# Checks that the catalogues in translations/ are up to the code: lupdate,
# run over src/ on copies of them, finds no text without its words
# (unfinished) and none the code no longer has (vanished or obsolete).
#   check-translations.sh [LUPDATE]
# scripts/fill-translations.py brings them up to the code again.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copies=()
for ts in "$top"/translations/gridpages_*.ts; do
    cp "$ts" "$work/"
    copies+=("$work/$(basename "$ts")")
done
[ ${#copies[@]} -gt 0 ] || { echo "check-translations: no catalogue in $top/translations"; exit 1; }
"$lupdate" -silent -locations none "$top/src" -ts "${copies[@]}"
status=0
for ts in "${copies[@]}"; do
    name=$(basename "$ts")
    # Each faulty entry by its source text, the line after its <source>.
    faults=$(python3 - "$ts" <<'PY'
import sys
import xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    for message in context.iter("message"):
        kind = message.find("translation").get("type")
        if kind in ("unfinished", "vanished", "obsolete"):
            print(f"{kind}: {context.findtext('name')}: {message.findtext('source')!r}")
PY
)
    if [ -n "$faults" ]; then
        echo "$name:"
        echo "$faults"
        status=1
    fi
done
[ $status -eq 0 ] && echo "check-translations: every text of src/ has its words in ${#copies[@]} catalogues, and none is left over"
exit $status
