#!/bin/bash
# Takes the screenshots the software-centre entry names (the main menu and
# the half cube nets) from the built program under Xvfb, into
# data/screenshots/. Run it after a change to how those windows look and
# commit the PNGs. Needs a build (build/gridpages), xvfb, imagemagick,
# dbus-daemon, libglib2.0-bin, at-spi2-core and python3-pyatspi: the menu
# button is pressed through the accessibility bus.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" != --inside ]; then
    for tool in xvfb-run dbus-run-session gdbus import convert; do
        command -v "$tool" >/dev/null || { echo "take-screenshots: $tool is missing" >&2; exit 1; }
    done
    [ -x "$top/build/gridpages" ] || { echo "take-screenshots: build the program first" >&2; exit 1; }
    exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside
fi
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress >/dev/null
"$top/build/gridpages" & pid=$!
SHOTS=$shots /usr/bin/python3 - <<'PY'
import os, subprocess, time
import pyatspi

def program():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name == "Grid Pages":
                return a
        time.sleep(0.1)
    raise SystemExit("the program did not come up")

def descendants(node):
    for i in range(node.childCount):
        c = node.getChildAtIndex(i)
        if c is not None:
            yield c
            yield from descendants(c)

app = program()
time.sleep(1)
shots = os.environ["SHOTS"]
subprocess.run(["import", "-window", "root", shots + "/menu.png"], check=True)
menu = app.getChildAtIndex(0)
button = next(c for c in descendants(menu) if c.getRoleName() == "push button" and c.name == "Folding Half Cube Template")
button.queryAction().doAction(0)
time.sleep(2)
subprocess.run(["import", "-window", "root", shots + "/net.png"], check=True)
PY
kill "$pid"
mkdir -p "$top/data/screenshots"
convert "$shots/menu.png" -trim +repage -strip -define png:exclude-chunks=date,time "$top/data/screenshots/main-menu.png"
convert "$shots/net.png" -trim +repage -strip -define png:exclude-chunks=date,time "$top/data/screenshots/half-cube-net.png"
echo "take-screenshots: data/screenshots/main-menu.png and half-cube-net.png"
