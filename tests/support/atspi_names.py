#!/usr/bin/python3
"""Walks the running program's accessibility tree as a screen reader does:
opens every activity from the main menu with the buttons' own actions and
checks that every control of every window has a name, that each window is
a frame or dialog named by its caption, and that each drawing area is a
canvas with a description. Prints what is wrong and exits 1 if anything is."""
import os
import sys
import time

import pyatspi

MENU = "Types of Grid Pages"
# Windows that draw: the name of their drawing area.
DRAWING_AREAS = {
    "RhombusCube Layout Printing": "Template preview",
    "Folding Half Cube Template": "Template preview",
    "Rhombus Dodecahedron Template": "Template preview",
    "Great Dodecagon Template": "Template preview",
    "Folding One-Sixth Cube Pyramid": "Template preview",
    "Stick Curves": "Stick curves drawing area",
    "String Art Point Plotting": "String art drawing area",
    "Explode It": "Explode It graph",
}
# The text fields of a few windows, as their labels name them, and what a
# drawing area says it shows when the window opens.
FIELDS = {
    "Triangle grids": ["Length (inches)", "Angle (degrees)", "Thickness (points)"],
    "Hexagons": ["Length (inches)", "Thickness (points)", "Scaling Factor:"],
    "Folding Half Cube Template": ["Side Length : (inches)"],
    "Stick Curves": ["Angle =", "Distance="],
}
DESCRIPTIONS = {"String Art Point Plotting": "String art drawing area, 14 points"}
# What holds other objects and is no control of its own: a screen reader
# passes over it without a name.
CONTAINERS = {"filler", "panel", "menu bar", "separator", "scroll pane"}

problems = []
NO_KEYBOARD = os.environ.get("ATSPI_NO_KEYBOARD") == "1"


def wait_for(what, find, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    problems.append("timed out waiting for " + what)
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name == "Grid Pages":
            return a
    return None


def top_window(app, name):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name == name and showing(w):
            return w
    return None


def active_window(app):
    """The window that has the keyboard, once it is not the main menu. With
    no keyboard at all (a compositor with no seat) no window is active: the
    newest shown one, a box over its window before the window."""
    shown = []
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name != MENU and showing(w):
            if w.getState().contains(pyatspi.STATE_ACTIVE):
                return w
            shown.append(w)
    if NO_KEYBOARD and shown:
        boxes = [w for w in shown if find(w, "push button", "Exit") is None]
        return (boxes or shown)[-1]
    return None


def activity_window(app):
    """A shown window with an Exit button, other than the main menu."""
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name != MENU and showing(w) and find(w, "push button", "Exit") is not None:
            return w
    return None


def descendants(node):
    for i in range(node.childCount):
        c = node.getChildAtIndex(i)
        if c is None:
            continue
        yield c
        yield from descendants(c)


def find(node, role, name):
    for c in descendants(node):
        if c.getRoleName() == role and c.name == name:
            return c
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)


def check_window(window, caption, role):
    where = "window " + repr(caption)
    if window.getRoleName() != role:
        problems.append("%s: role %r, not %r" % (where, window.getRoleName(), role))
    controls = 0
    for c in descendants(window):
        r = c.getRoleName()
        if r in CONTAINERS:
            continue
        controls += 1
        if not c.name.strip():
            problems.append("%s: a %s without a name" % (where, r))
        if "\n" in c.name:
            problems.append("%s: the %s %r is named with a line break" % (where, r, c.name))
    if caption in FIELDS:
        names = [c.name for c in descendants(window) if c.getRoleName() == "text"]
        if names != FIELDS[caption]:
            problems.append("%s: text fields named %r, not %r" % (where, names, FIELDS[caption]))
    if caption in DRAWING_AREAS:
        area = find(window, "canvas", DRAWING_AREAS[caption])
        if area is None:
            problems.append("%s: no canvas named %r" % (where, DRAWING_AREAS[caption]))
        elif not area.description.strip():
            problems.append("%s: the drawing area has no description" % where)
        elif caption in DESCRIPTIONS and area.description != DESCRIPTIONS[caption]:
            problems.append("%s: the drawing area says %r" % (where, area.description))
    print("%s: %d controls" % (where, controls))


def main():
    app = wait_for("the program on the accessibility bus", program)
    if app is None:
        return 1
    menu = wait_for("the main menu", lambda: top_window(app, MENU))
    if menu is None:
        return 1
    check_window(menu, MENU, "frame")
    # The strip under the menu opens the printer box.
    strips = [c for c in descendants(menu) if c.getRoleName() == "push button" and c.name.startswith("To: ")]
    if len(strips) != 1:
        problems.append("the main menu has %d print strips, not one" % len(strips))
    else:
        press(strips[0])
        box = wait_for("the printer box", lambda: top_window(app, "Printer and Copies"))
        if box is not None:
            check_window(box, box.name, "dialog")
            press(find(box, "push button", "Cancel"))
            wait_for("the printer box to close", lambda: None if top_window(app, "Printer and Copies") else True)
    # Every other button but Exit opens an activity: whatever the menu's table holds.
    buttons = [c for c in descendants(menu)
               if c.getRoleName() == "push button" and c.name != "Exit" and c not in strips]
    if not buttons:
        problems.append("no activity buttons on the main menu")
    for b in buttons:
        press(b)
        window = wait_for("the window of %r" % b.name, lambda: active_window(app))
        while window is not None and find(window, "push button", "Exit") is None:
            # A box asking for a value over the window: answered OK.
            box = window.name
            check_window(window, box, "dialog")
            press(find(window, "push button", "OK"))
            wait_for("%r to close" % box, lambda: None if top_window(app, box) else True)
            window = wait_for("the window of %r" % b.name, lambda: activity_window(app))
        if window is None:
            continue
        caption = window.name
        if not caption.strip():
            problems.append("the window of %r has no name" % b.name)
        check_window(window, caption, "dialog")
        press(find(window, "push button", "Exit"))
        wait_for("%r to close" % caption, lambda: None if top_window(app, caption) else True)
    press(find(menu, "push button", "Exit"))
    for p in problems:
        print("PROBLEM: " + p)
    return 1 if problems else 0


sys.exit(main())
