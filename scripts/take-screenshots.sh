#!/bin/bash
# Takes the screenshots the software-centre entry names (the main menu and
# the folding half cube window) from the built program under Xvfb, into
# data/screenshots/. Run it after a change to how those windows look and
# commit the PNGs (tests/support/screenshots-check fails until then).
# Needs a build (build/gridpages), xvfb, imagemagick, dbus-daemon,
# libglib2.0-bin, at-spi2-core and python3-pyatspi: the menu button is
# pressed through the accessibility bus.
#   take-screenshots.sh [--program PROGRAM] [--into FOLDER]
# The program starts with a home of its own (no printer chosen) and no
# print service, so its print strip reads alike on every machine.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program=$top/build/gridpages
into=$top/data/screenshots
inside=
while [ $# -gt 0 ]; do
    case "$1" in
        --program) program=$(realpath "$2"); shift 2 ;;
        --into) mkdir -p "$2"; into=$(cd "$2" && pwd); shift 2 ;;
        --inside) inside=1; shift ;;
        *) echo "take-screenshots: unknown option '$1' (use --program PROGRAM, --into FOLDER)" >&2; exit 2 ;;
    esac
done
if [ -z "$inside" ]; then
    for tool in xvfb-run dbus-run-session gdbus import convert; do
        command -v "$tool" >/dev/null || { echo "take-screenshots: $tool is missing" >&2; exit 1; }
    done
    [ -x "$program" ] || { echo "take-screenshots: build the program first" >&2; exit 1; }
    # A runtime folder of its own: the accessibility bus's socket goes there,
    # and under the shared home two sessions at once would take each other's.
    runtime=$(mktemp -d)
    trap 'rm -rf "$runtime"' EXIT
    XDG_RUNTIME_DIR=$runtime dbus-run-session -- xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1024x768x24 -noreset" "$0" --program "$program" --into "$into" --inside
    exit
fi
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
mkdir -p "$shots/home"
export HOME=$shots/home XDG_CONFIG_HOME=$shots/home/.config CUPS_SERVER=$shots/no-print-service.sock
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress >/dev/null
"$program" & pid=$!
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

def shown(app, name):
    for _ in range(200):
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.name == name and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        time.sleep(0.1)
    raise SystemExit("the window %r did not show" % name)

def take(path):
    """The screen once it has settled: two shots half a second apart alike
    (a busy machine paints late)."""
    last = None
    for _ in range(40):
        time.sleep(0.5)
        subprocess.run(["import", "-window", "root", path], check=True)
        with open(path, "rb") as f:
            now = f.read()
        if now == last:
            return
        last = now
    raise SystemExit("the screen did not settle for " + path)

app = program()
shots = os.environ["SHOTS"]
menu = shown(app, "Types of Grid Pages")
take(shots + "/menu.png")
button = next(c for c in descendants(menu) if c.getRoleName() == "push button" and c.name == "Folding Half Cube Template")
button.queryAction().doAction(0)
window = shown(app, "Folding Half Cube Template")
# The keyboard on the print button: a field's blinking caret would make no
# two pictures alike.
printIt = next(c for c in descendants(window) if c.getRoleName() == "push button" and c.name == "Print It")
printIt.queryComponent().grabFocus()
take(shots + "/net.png")
PY
kill "$pid"
convert "$shots/menu.png" -trim +repage -strip -define png:exclude-chunks=date,time "$into/main-menu.png"
convert "$shots/net.png" -trim +repage -strip -define png:exclude-chunks=date,time "$into/half-cube-net.png"
echo "take-screenshots: $into/main-menu.png and half-cube-net.png"
