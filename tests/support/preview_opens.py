#!/usr/bin/python3
"""Opens the folding half cube window from the running program's main menu
and its "Preview ..." entry of the Page menu, through the accessibility
bus, and waits for the preview window: the preview module, loaded then, was
found where the program looks for it. Exits 1 with what went wrong."""
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib


def wait_for(what, find, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit("timed out waiting for " + what)


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name == "Grid Pages":
            return a
    return None


def window(app, test):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and test(w.name) and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def descendants(node):
    for i in range(node.childCount):
        c = node.getChildAtIndex(i)
        if c is not None:
            yield c
            yield from descendants(c)


def find(node, role, test):
    return next((c for c in descendants(node) if c.getRoleName() == role and test(c.name)), None)


app = wait_for("the program on the accessibility bus", program)
menu = wait_for("the main menu", lambda: window(app, lambda n: n == "Types of Grid Pages"))
button = wait_for("the half cube button", lambda: find(menu, "push button", lambda n: n == "Folding Half Cube Template"))
button.queryAction().doAction(0)
net = wait_for("the half cube window", lambda: window(app, lambda n: n == "Folding Half Cube Template"))
entry = wait_for("the Page menu's preview entry", lambda: find(net, "menu item", lambda n: n.startswith("Preview")))
# The preview is a modal window, whose own event loop holds the action's
# reply back until it closes: the answer is not waited for.
Atspi.set_timeout(1000, 30000)
try:
    entry.queryAction().doAction(0)
except GLib.GError:
    pass
preview = wait_for("the preview window (or a message)",
                   lambda: window(app, lambda n: n.startswith("Preview: ") or n not in
                                  ("Types of Grid Pages", "Folding Half Cube Template")))
if not preview.name.startswith("Preview: "):
    texts = [c.name for c in descendants(preview) if c.name]
    sys.exit("a window %r instead of the preview: %s" % (preview.name, " / ".join(texts)))
print("the preview opened: %r" % preview.name)
