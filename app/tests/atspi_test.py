#!/usr/bin/python3
"""Reads the running program over the desktop's accessibility bus (AT-SPI),
as a screen reader does: the tree, the labels, texts and values, and the
events sent when a hero is chosen and the level changes.

Run by atspi_test.sh, which starts the display, the session bus and the
program. Every failed check is printed; any makes the exit code 1."""

import csv
import os
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

APP_NAME = "vellmar-heroes"
WAIT_SECONDS = 30  # a deadline for slow machines, not a speed requirement

failures = []


def sheet_row(hero, level):
    """A hero's figures at a level from the reviewed sheet, by column name."""
    with open(os.environ["VELLMAR_GOLDEN_SHEET"], newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            if int(row["index"]) == hero and int(row["level"]) == level:
                return row
    raise KeyError((hero, level))


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what)
    if not ok:
        failures.append(what)
    return ok


def pump(until, seconds=WAIT_SECONDS):
    """Runs the bus's event loop until `until()` holds or the deadline passes."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        try:
            if until():
                return True
        except GLib.Error:
            # An object went away while it was read: the tree is still
            # changing (a window closing), so look again.
            pass
        if time.monotonic() > deadline:
            return False
        time.sleep(0.02)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP_NAME and app.childCount > 0:
            return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def role(node):
    return node.getRoleName()


def text_of(node):
    return node.queryText().getText(0, -1)


def labelled_by(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def has_state(node, state):
    return node.getState().contains(state)


def action_names(node):
    action = node.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def do_action(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    raise AssertionError("%s has no action %s" % (node.name, name))


def start_action(node, name):
    """Asks for an action without waiting for the reply: the reply to the
    action that opens a modal window comes only once the window is closed."""
    action = node.queryAction()
    index = [action.getName(i) for i in range(action.nActions)].index(name)
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    bus.call(node.app.bus_name, node.path, "org.a11y.atspi.Action", "DoAction",
             GLib.Variant("(i)", (index,)), None, Gio.DBusCallFlags.NONE, -1, None, None)
    return bus


class Tree:
    def __init__(self, app):
        self.nodes = list(walk(app))

    def find(self, role_name, name, window=None):
        for node in self.nodes:
            if role(node) == role_name and node.name == name:
                return node
        raise AssertionError("no %s named %r" % (role_name, name))


# What a screen reader is told, one line per event, in order.
heard = []


def listen(event):
    source = event.source
    kind = event.type
    if kind.startswith("object:property-change:accessible-name"):
        line = "name of %s is now %r" % (role(source), source.name)
    elif kind.startswith("object:text-changed:insert"):
        line = "text of %s %r is now %r" % (role(source), source.name, event.any_data)
    elif kind.startswith("object:property-change:accessible-value"):
        line = "value of %s %r is now %s" % (role(source), source.name,
                                              source.queryValue().currentValue)
    elif kind.startswith("object:state-changed:checked"):
        line = "%s %r %s" % (role(source), source.name,
                             "checked" if event.detail1 else "not checked")
    elif kind.startswith("object:state-changed:showing") and event.detail1:
        line = "%s %r shown" % (role(source), source.name)
    elif kind.startswith("object:text-selection-changed"):
        text = source.queryText()
        selected = [text.getSelection(i) for i in range(text.getNSelections())]
        line = "selection of %s %r is now %r" % (role(source), source.name, selected)
    else:
        return
    heard.append(line)


def main():
    if not pump(lambda: find_app() is not None):
        print("FAIL  %s never appeared on the accessibility bus" % APP_NAME)
        return 1
    app = find_app()
    # Listening from the start, so the program has long heard of the
    # listeners when the first change comes.
    for kind in ["object:property-change:accessible-name", "object:property-change:accessible-value",
                 "object:text-changed:insert", "object:state-changed:checked",
                 "object:state-changed:showing", "object:text-selection-changed"]:
        pyatspi.Registry.registerEventListener(listen, kind)
    tree = Tree(app)

    # --- the window as hero 1 shows it at level 1
    caption = "Vellmar Heroes v." + os.environ["VELLMAR_SHOWN_VERSION"]
    check(tree.find("frame", caption) is not None, "main window by its caption")
    first = sheet_row(1, 1)
    hero_box = tree.find("panel", first["name"])
    check(hero_box is not None, "hero's group named by the hero, without blanks")
    check(tree.find("panel", "Statistics") is not None, "statistics group named 'Statistics'")

    fields = [  # role, name (the caption's, without its colon), group, text, value or None
        # The level field is named after its caption, not labelled by it: a
        # reader would say "Level" twice.
        ("spin button", "Level", first["name"], "1", 1),
        ("spin button", "Strength", "Statistics", first["strength"], int(first["strength"])),
        ("spin button", "Agility", "Statistics", first["agility"], int(first["agility"])),
        ("spin button", "Intelligence", "Statistics", first["intelligence"], int(first["intelligence"])),
        ("text", "Health", "Statistics", first["health"], None),
        ("text", "Mana", "Statistics", first["mana"], None),
    ]
    for role_name, label, group, text, value in fields:
        node = tree.find(role_name, label)
        labels = [group] if label == "Level" else [label, group]
        check(labelled_by(node) == labels, "%s labelled by %r (got %r)" % (label, labels, labelled_by(node)))
        # Placed on screen character by character, for flat review.
        extents = node.queryText().getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
        check(extents[2] > 0 and extents[3] > 0, "%s places its characters (got %r)" % (label, extents))
        check(text_of(node) == text, "%s text %r (got %r)" % (label, text, text_of(node)))
        if value is not None:
            v = node.queryValue()
            check(v.currentValue == value, "%s value %s (got %s)" % (label, value, v.currentValue))
        editable = label == "Level"
        check(has_state(node, pyatspi.STATE_EDITABLE) == editable,
              "%s %s" % (label, "editable" if editable else "not editable"))
        check(has_state(node, pyatspi.STATE_SENSITIVE) == editable,
              "%s %s" % (label, "enabled" if editable else "disabled"))
    for caption, value in [("Race", first["race"]),
                           ("Damage", "%s - %s" % (first["damage_min"], first["damage_max"])),
                           ("Armor", first["armor"])]:
        node = tree.find("label", value)
        check(labelled_by(node) == [caption, first["name"]], "%r labelled by %r and its group" % (value, caption))
        # Read as text too (a reviewing reader reads a text afresh), padded
        # with blanks where its length changes with the hero.
        check(text_of(node).rstrip() == value, "%r is its label's text (got %r)" % (value, text_of(node)))
    check(text_of(hero_box).rstrip() == first["name"], "the hero's group has its name as text")
    check(len(text_of(hero_box)) == len("Priestess of the Moon"), "padded to the longest hero's name")
    check(len(text_of(tree.find("label", first["race"]))) == len("Night Elves"), "race padded to the longest")
    images = [node for node in tree.nodes if role(node) == "image"]
    check([node.name for node in images] ==
          ["Attack type, hero", "Armor type, hero", "Primary attribute, " + first["primary"]],
          "three pictures, named without a colon (got %r)" % [node.name for node in images])
    attack = images[0]
    check("Range: " + first["attack_range"] in attack.description, "attack-type hint is the icon's description")
    check("Press" in action_names(attack), "attack-type icon can be pressed")
    primary = images[2]
    check(has_state(primary, pyatspi.STATE_SHOWING) and has_state(primary, pyatspi.STATE_VISIBLE),
          "the primary attribute's picture is showing and visible")
    check(first["primary"].capitalize() + ":" in primary.description,
          "its hint is its description (got %r)" % primary.description)

    archmage = tree.find("radio button", first["name"])
    blade_master = tree.find("radio button", "Blade Master")
    check(has_state(archmage, pyatspi.STATE_CHECKED), first["name"] + " checked")
    check(not has_state(blade_master, pyatspi.STATE_CHECKED), "Blade Master not checked")
    level = tree.find("spin button", "Level")
    check(level.childCount == 0, "the level field is one object")
    check(level.description == first["name"], "the level field is %s's" % first["name"])
    check("click" in action_names(blade_master), "a hero button has the click Orca asks for")
    check(not has_state(blade_master, pyatspi.STATE_FOCUSABLE), "hero buttons take no focus")
    heard.clear()

    # --- a hero is chosen through its button's action, as a reader clicks it
    do_action(blade_master, "Press")
    chosen = sheet_row(6, 1)
    expected = [
        "radio button '%s' not checked" % first["name"],
        "radio button '%s' checked" % chosen["name"],
        "name of label is now '%s'" % chosen["race"],
        "name of panel is now '%s'" % chosen["name"],
        "name of label is now '%s - %s'" % (chosen["damage_min"], chosen["damage_max"]),
    ]
    for attribute in ("Strength", "Agility", "Intelligence"):
        figure = chosen[attribute.lower()]
        expected += ["text of spin button '%s' is now '%s'" % (attribute, figure),
                     "value of spin button '%s' is now %s.0" % (attribute, figure)]
    expected += [
        "text of text 'Health' is now '%s'" % chosen["health"],
        "text of text 'Mana' is now '%s'" % chosen["mana"],
        "name of label is now '%s'" % chosen["armor"],
        "name of image is now 'Primary attribute, %s'" % chosen["primary"],
        # Told by name while the focus stays in the level field.
        "notification '%s' shown" % chosen["name"],
    ]
    pump(lambda: all(line in heard for line in expected))
    print("Heard when Blade Master is clicked:")
    for line in heard:
        print("      " + line)
    for line in expected:
        check(line in heard, "heard: " + line)
    check(hero_box.name == "Blade Master", "hero's group renamed")
    check(text_of(hero_box).rstrip() == "Blade Master", "and its text")
    check(primary.name == "Primary attribute, " + chosen["primary"], "the primary attribute's picture renamed")
    check(has_state(primary, pyatspi.STATE_SHOWING) and has_state(primary, pyatspi.STATE_VISIBLE),
          "and still showing and visible")
    check(has_state(blade_master, pyatspi.STATE_CHECKED), "Blade Master checked")
    check(not has_state(archmage, pyatspi.STATE_CHECKED), first["name"] + " no longer checked")

    # --- the level, set through the spin button's value
    heard.clear()
    level.queryValue().currentValue = 7
    expected = [
        "text of spin button 'Level' is now '7'",
        "value of spin button 'Level' is now 7.0",
    ]
    pump(lambda: all(line in heard for line in expected)
         and any(line.startswith("text of text 'Health'") for line in heard))
    print("Heard when the level becomes 7:")
    for line in heard:
        print("      " + line)
    for line in expected:
        check(line in heard, "heard: " + line)
    check(text_of(level) == "7", "level field reads 7")
    check(any(line.startswith("text of text 'Health'") for line in heard), "health announced")

    # --- typed levels outside the range: the value is the level in use
    for typed, used in [("15", 10), ("0", 1)]:
        level.queryEditableText().setTextContents(typed)
        row = sheet_row(6, used)
        check(pump(lambda: text_of(tree.find("text", "Health")) == row["health"]),
              "typed %s: the figures are level %d's" % (typed, used))
        check(text_of(level) == typed, "typed %s: the text stays %r (got %r)" % (typed, typed, text_of(level)))
        check(level.queryValue().currentValue == used,
              "typed %s: the value is %d (got %s)" % (typed, used, level.queryValue().currentValue))

    # --- the level's text selected, as Ctrl+A does: told by the field
    heard.clear()
    level.queryEditableText().setTextContents("7")
    level.queryText().setSelection(0, 0, 1)
    expected = "selection of spin button 'Level' is now [(0, 1)]"
    check(pump(lambda: expected in heard), "heard: " + expected)

    # --- the About window, opened and closed through the menu's actions
    about_call = start_action(tree.find("menu item", "About..."), "Press")
    about = None

    def about_shown():
        nonlocal about
        current = find_app()
        about = None
        if current is None:
            return False
        for node in walk(current):
            if role(node) == "push button" and node.name == "OK" and has_state(node, pyatspi.STATE_SHOWING):
                about = node
                return True
        return False

    if check(pump(about_shown), "About window shown"):
        links = [node for node in walk(find_app()) if role(node) == "link"]
        check(len(links) == 2, "About window has two links (found %d)" % len(links))
        for link in links:
            check("Press" in action_names(link), "link %r can be pressed" % link.name)
        check(has_state(about, pyatspi.STATE_IS_DEFAULT), "OK is the default button")
        do_action(about, "Press")
        check(pump(lambda: not about_shown()), "About window closed by OK")
    about_call.flush_sync(None)

    # --- and the program ends through "File" > "Exit"; the reply may not
    # come back from a program that has already gone.
    try:
        do_action(tree.find("menu item", "Exit"), "Press")
    except GLib.Error:
        pass

    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
