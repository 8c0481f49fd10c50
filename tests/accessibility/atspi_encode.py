#!/usr/bin/env python3
"""Drives the running program through the desktop accessibility bus (AT-SPI),
as a screen reader would: lists its tree, fills in the input text and the key,
presses Encode and reads the output text back; then presses Encode with a key
without digits and waits for the window's notice to be announced."""
import sys
import time

import pyatspi
from gi.repository import GLib

NO_DIGIT = "The key holds no digit. Type digits, for example 31415."


def find_app(name, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.3)
    return None


def walk(node, depth=0, found=None):
    found = [] if found is None else found
    found.append((depth, node))
    for child in node:
        if child is not None:
            walk(child, depth + 1, found)
    return found


def named(nodes, role, name):
    for _, node in nodes:
        if node.getRoleName() == role and node.name == name:
            return node
    sys.exit(f"no {role} named {name!r} on the bus")


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def main():
    app = find_app(sys.argv[1] if len(sys.argv) > 1 else "quindles-decoder")
    if app is None:
        sys.exit("the program did not appear on the accessibility bus")
    nodes = walk(app)
    for depth, node in nodes:
        if node.name:
            print("  " * depth + f"{node.getRoleName()}: {node.name!r}")

    for label in ("Decode", "Encode", "Upload a text file", "save", "Generate a key", "quit"):
        named(nodes, "push button", label)
    named(nodes, "radio button", "Single digit key")
    named(nodes, "radio button", "Multi digit key")
    source = named(nodes, "text", "input text")
    key = named(nodes, "text", "key")
    output = named(nodes, "text", "output text")

    states = output.getState()
    if states.contains(pyatspi.STATE_EDITABLE) or not states.contains(pyatspi.STATE_READ_ONLY):
        sys.exit("the output text does not announce itself as read-only")

    source.queryEditableText().insertText(0, "Hello, World", len("Hello, World"))
    key.queryEditableText().insertText(0, "3", 1)
    encode = named(nodes, "push button", "Encode").queryAction()
    encode.doAction(0)
    end = time.time() + 10
    while time.time() < end and text_of(output) != "Khoor, Zruog":
        time.sleep(0.2)
    if text_of(output) != "Khoor, Zruog":
        sys.exit(f"Encode through the bus gave {text_of(output)!r}")
    print("pressed Encode through AT-SPI: the output text reads 'Khoor, Zruog'")

    # A screen reader speaks an alert when it starts showing.
    heard = []
    loop = GLib.MainLoop()

    def on_showing(event):
        if event.detail1 and event.source.getRoleName() == "alert":
            heard.append(event.source.name)
            loop.quit()

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    key.queryEditableText().setTextContents("no digits")
    GLib.idle_add(lambda: encode.doAction(0) and False)
    GLib.timeout_add_seconds(10, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    if heard != [NO_DIGIT]:
        sys.exit(f"no alert was announced for a key without digits (heard {heard!r})")
    alert = named(walk(app), "alert", NO_DIGIT)
    if not alert.getState().contains(pyatspi.STATE_SHOWING):
        sys.exit("the notice does not show")
    named(walk(alert), "push button", "Close notice").queryAction().doAction(0)
    end = time.time() + 10
    while time.time() < end and alert.getState().contains(pyatspi.STATE_SHOWING):
        time.sleep(0.2)
    if alert.getState().contains(pyatspi.STATE_SHOWING):
        sys.exit("the notice's close button did not close it")
    print(f"a key without digits was announced as an alert: {NO_DIGIT!r}; closed through AT-SPI")


if __name__ == "__main__":
    main()
