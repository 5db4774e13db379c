#!/usr/bin/python3
"""Walks the running program's accessibility tree as a screen reader does:
opens every activity from the main menu with the buttons' own actions and
checks that every control of every window has a name, that each window is
a frame or dialog named by its caption, and that each drawing area is a
canvas with a description. Prints what is wrong and exits 1 if anything is."""
import sys
import time

import pyatspi

# The main menu's buttons (as a screen reader names them) and the captions
# of the windows they open.
ACTIVITIES = [
    ("Multiplication Table and Squares", "Squares"),
    ("Triangles", "Triangle grids"),
    ("Hexagons", "Hexagons"),
    ("Parabola", "Draw a Parabola"),
    ("RhombusCube Template", "RhombusCube Layout Printing"),
    ("Folding Half Cube Template", "Folding Half Cube Template"),
    ("Rhombus Dodecahedron Template", "Rhombus Dodecahedron Template"),
    ("Great Dodecagon Template", "Great Dodecagon Template"),
    ("Centered Squares", "Squares"),
    ("String Art", "Stick Curves"),
    ("String Art 2", "String Art Point Plotting"),
    ("Explode It", "Explode It"),
    ("Pyramid = 1/6 Cube", "Folding One-Sixth Cube Pyramid"),
]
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
    menu = wait_for("the main menu", lambda: top_window(app, "Types of Grid Pages"))
    if menu is None:
        return 1
    check_window(menu, "Types of Grid Pages", "frame")
    for button, caption in ACTIVITIES:
        b = find(menu, "push button", button)
        if b is None:
            problems.append("no menu button named %r" % button)
            continue
        press(b)
        if caption == "Explode It":
            # It asks for its timer's interval first.
            box = wait_for("the interval box", lambda: top_window(app, "Time interval"))
            if box is not None:
                check_window(box, "Time interval", "dialog")
                press(find(box, "push button", "OK"))
        window = wait_for(caption, lambda: top_window(app, caption))
        if window is None:
            continue
        check_window(window, caption, "dialog")
        press(find(window, "push button", "Exit"))
        wait_for("%r to close" % caption, lambda: None if top_window(app, caption) else True)
    press(find(menu, "push button", "Exit"))
    for p in problems:
        print("PROBLEM: " + p)
    return 1 if problems else 0


sys.exit(main())
