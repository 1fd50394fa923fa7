#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The editor as a screen reader meets it: the real program, driven over AT-SPI with pyatspi,
# the library Orca is built on. Run inside run-atspi-session (its own X server, D-Bus session
# and AT-SPI bus):
#   tst_atspi.py PROGRAM
# It finds the main window by role and name, presses "Pylon 3" and reads the checked entries,
# the pylon buttons' checked states and the list's name, toggles an unchecked weapon entry, hears the title's
# name-changed events, reads the selected weapon's text, presses Save and checks the file's
# bytes; then it counts how often each notice appears, one shown at once and one that a box
# came up over, also after the banner and its tooltip are read again. Every wait is bounded and
# says what it waited for; the program ends with the test.
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

APP_NAME = "quorix-weapon-loader"
TITLE = "Quorix 4.0 - Weapon Loader"
# The window's name while there are unsaved changes: the title's "*" in words.
UNSAVED = f"{TITLE}, unsaved changes"
EVENTS = ("object:property-change:accessible-name", "object:state-changed:checked",
          "object:state-changed:showing")
BLOCK_STARTS = [354, 466, 578, 690, 802]
FILE_SIZE = 1024
# Sanitizer builds start slowly; a machine under a parallel test run more slowly still.
START_SECONDS = 60
WAIT_SECONDS = 30
# libatspi gives up on an answer after 0.8 s once an application has run 15 s; a sanitizer
# build under a parallel test run can take longer to answer, which is slowness, not failure.
CALL_MILLISECONDS = 10000
# A notice stays 4 s at least, longer for a longer text; a box kept up longer than that.
NOTICE_GONE_SECONDS = 30
BOX_UP_SECONDS = 5
QUIET_SECONDS = 1
TOOL_TIP_ATTEMPTS = 3
TOOL_TIP_SECONDS = 15
REFUSED_33RD = "You canot assign moer than 32 weapons pre pylon !"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def block_bytes(slots):
    """one 96-byte block: 32 little-endian ids, then 32 rack counts"""
    ids = bytearray(64)
    racks = bytearray(32)
    for slot, (weapon, count) in enumerate(slots):
        ids[2 * slot : 2 * slot + 2] = weapon.to_bytes(2, "little")
        racks[slot] = count
    return bytes(ids + racks)


def load_file(blocks):
    """random bytes, so a stray write shows, with the five blocks in their places"""
    data = bytearray(random.Random(15).randbytes(FILE_SIZE))
    for group, slots in enumerate(blocks):
        data[BLOCK_STARTS[group] : BLOCK_STARTS[group] + 96] = block_bytes(slots)
    return bytes(data)


class Session:
    """the program under test and what AT-SPI tells about it"""

    def __init__(self, program, path):
        self.events = []
        self.listener = lambda event: self.events.append(
            (event.type, event.source_name, event.detail1, event.source, event.any_data)
        )
        pyatspi.Registry.registerEventListener(self.listener, *EVENTS)
        self.process = subprocess.Popen(
            [program, path], stdin=subprocess.DEVNULL, start_new_session=True
        )

    def end(self):
        pyatspi.Registry.deregisterEventListener(self.listener, *EVENTS)
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait()

    def pump(self):
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def wait_for(self, what, probe, seconds=WAIT_SECONDS):
        """the first true value of probe(), or a failure naming `what`"""
        deadline = time.monotonic() + seconds
        last_error = None
        while True:
            self.pump()
            check(self.process.poll() is None, f"the program ended ({self.process.returncode}) "
                  f"while the test waited for {what}")
            try:
                value = probe()
                if value:
                    return value
            except GLib.GError as error:  # an object not there yet, or gone
                last_error = error
            if time.monotonic() > deadline:
                extra = f" (last error: {last_error})" if last_error else ""
                raise Failure(f"waited {seconds} s for {what}{extra}")
            time.sleep(0.05)

    def heard_text(self, kind, text):
        """an event of this kind whose data is this text, not an object that has it"""
        return any(event_type.startswith(kind) and isinstance(data, str) and data == text
                   for event_type, _name, _detail, _source, data in self.events)

    def heard(self, kind, source_name=None, source_role=None):
        for event_type, name, _detail, source, _data in self.events:
            if not event_type.startswith(kind):
                continue
            if source_name is not None and name != source_name:
                continue
            if source_role is not None and source.getRole() != source_role:
                continue
            return True
        return False


def notices_shown(session, name):
    """how often the notification named so has appeared"""
    count = 0
    for event_type, source_name, detail, source, _data in session.events:
        if not event_type.startswith("object:state-changed:showing") or detail != 1:
            continue
        try:
            is_notice = source.getRole() == pyatspi.ROLE_NOTIFICATION
        except GLib.GError:  # a source gone since
            continue
        count += 1 if is_notice and source_name == name else 0
    return count


def notice_went(session, name):
    """True once the notification named so has been hidden after it appeared"""
    appeared = False
    for event_type, source_name, detail, _source, _data in session.events:
        if event_type.startswith("object:state-changed:showing") and source_name == name:
            appeared = appeared or detail == 1
            if appeared and detail == 0:
                return True
    return False


def named(root, name):
    """the first descendant of any role named so"""
    found = pyatspi.findDescendant(root, lambda accessible: accessible is not None
                                   and accessible.name == name)
    check(found is not None, f"nothing named {name!r} under {root.name!r}")
    return found


def tool_tip(app, text):
    """the tooltip window that shows `text` among its lines, if one is up"""
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is not None and window.getRole() == pyatspi.ROLE_TOOL_TIP and \
                text in window.name.split("\n") and has(window, pyatspi.STATE_SHOWING):
            return window
    return None


def states(accessible):
    return accessible.getState()


def has(accessible, state):
    return states(accessible).contains(state)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == APP_NAME:
            return app
    return None


def child_window(app, roles, name):
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is not None and window.getRole() in roles and window.name == name:
            return window
    return None


def descendant(root, role, name=None, description=None):
    def matches(accessible):
        return (
            accessible is not None
            and accessible.getRole() == role
            and (name is None or accessible.name == name)
            and (description is None or accessible.description == description)
        )

    found = pyatspi.findDescendant(root, matches)
    check(found is not None, f"no {pyatspi.Role(role)} named {name!r} under {root.name!r}")
    return found


def do_action(accessible, action_name):
    action = accessible.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    check(action_name in names, f"{accessible.name!r} has no action {action_name!r}: {names}")
    index = names.index(action_name)
    check(action.doAction(index), f"{action_name} on {accessible.name!r} was refused")
    return action, index


def checked_entries(weapons):
    return [
        weapons.getChildAtIndex(index).name
        for index in range(weapons.childCount)
        if has(weapons.getChildAtIndex(index), pyatspi.STATE_CHECKED)
    ]


def run(session, path, original):
    app = session.wait_for("the program on the AT-SPI bus", application, START_SECONDS)

    # The main window, found as a screen reader finds it: a frame named by its title.
    frame = session.wait_for(
        f"a frame named {TITLE!r}",
        lambda: child_window(app, [pyatspi.ROLE_FRAME], TITLE),
        START_SECONDS,
    )
    help_window = session.wait_for(
        "the help window, a frame or dialog named 'Help'",
        lambda: child_window(app, [pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG], "Help"),
    )
    help_text = descendant(help_window, pyatspi.ROLE_TEXT, "Help text").queryText()
    check(
        help_text.getText(0, -1).startswith("QUORIX 4.0 Weapon Loader v1.0"),
        "the help text is not readable through the Text interface",
    )

    pylons = {n: descendant(frame, pyatspi.ROLE_PUSH_BUTTON, f"Pylon {n}") for n in range(1, 10)}
    weapons = descendant(frame, pyatspi.ROLE_LIST, "Weapons")
    save = descendant(frame, pyatspi.ROLE_PUSH_BUTTON, "Save")
    selected = descendant(frame, pyatspi.ROLE_LABEL, description="Selected weapon")
    check(weapons.childCount == 203, f"the list has {weapons.childCount} entries, not 203")

    # Each pylon button's press action names the keys that press it.
    for n, button in pylons.items():
        action = button.queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        check("Press" in names, f"Pylon {n} has no Press action: {names}")
        binding = action.getKeyBinding(names.index("Press"))
        check(binding == f"Alt+{n}", f"Pylon {n}'s key binding is {binding!r}, not 'Alt+{n}'")

    # Press "Pylon 3": the list shows group 2's weapons, ids 2 and 5, as checked entries,
    # and each entry whose mark changed said so.
    do_action(pylons[3], "Press")
    marked = session.wait_for(
        "the entries of ids 2 and 5 to be checked",
        lambda: (lambda names: names if len(names) == 2 else None)(checked_entries(weapons)),
    )
    check(
        [name.split()[0] for name in marked] == ["02", "05"],
        f"after Pylon 3 the checked entries are {marked}, not ids 02 and 05",
    )
    for name in marked:
        session.wait_for(
            f"the state-changed event of entry {name!r}",
            lambda name=name: session.heard("object:state-changed:checked", name),
        )

    # The pylon buttons of the selected group, 3 and 7, are checked; the others are not.
    session.wait_for(
        "Pylon 3 and Pylon 7 to be the checked pylon buttons",
        lambda: [n for n, b in pylons.items() if has(b, pyatspi.STATE_CHECKED)] == [3, 7],
    )
    check(session.heard("object:state-changed:checked", "Pylon 3"), "Pylon 3 sent no event")

    # The weapon entries are check boxes inside the list, as the rack boxes are check boxes
    # (Qt 6.4's bridge carries no checkable state for any control), and the list is named
    # after the chosen group.
    entry = weapons.getChildAtIndex(9)
    check(entry.getRole() == pyatspi.ROLE_CHECK_BOX, f"{entry.name!r} is a {entry.getRoleName()}")
    check(entry.parent == weapons, f"{entry.name!r} is not inside the list")
    session.wait_for(
        "the list to be named after pylons 3 and 7",
        lambda: weapons.name == "Pylons 3 and 7: 2 weapons",
    )

    # Toggle an unchecked entry, id 10: its mark changes and the weapon is added to group 2,
    # which the window's name says in words (its title shows the marker "*").
    check(not has(entry, pyatspi.STATE_CHECKED), f"{entry.name!r} is checked before the toggle")
    entry_name = entry.name
    do_action(entry, "Toggle")
    session.wait_for(
        f"{entry_name!r} to be checked", lambda: has(weapons.getChildAtIndex(9), pyatspi.STATE_CHECKED)
    )
    session.wait_for(
        f"the name-changed event of the name gaining the marker ({UNSAVED})",
        lambda: session.heard("object:property-change:accessible-name", UNSAVED),
    )
    check(frame.name == UNSAVED, f"the main window is named {frame.name!r} after the change")
    # A screen reader speaks the new name only when the event carries it as text.
    check(session.heard_text("object:property-change:accessible-name", UNSAVED),
          "no name-changed event carried the window's new name as text")

    # The selected weapon over the aircraft reads as the entry it shows.
    session.wait_for(
        f"the selected weapon's label to show {entry_name!r}",
        lambda: selected.queryText().getText(0, -1) == entry_name,
    )
    check(selected.name == entry_name, f"the selected weapon's name is {selected.name!r}")
    check(
        session.heard("object:property-change:accessible-name", entry_name, pyatspi.ROLE_LABEL),
        "the selected weapon's label sent no name-changed event",
    )

    # Save, pressed over AT-SPI, writes group 2 with id 10 added (3 racks) and nothing else.
    session.events.clear()
    do_action(save, "Press")
    expected = bytearray(original)
    expected[BLOCK_STARTS[2] : BLOCK_STARTS[2] + 96] = block_bytes([(2, 3), (5, 2), (10, 3)])

    def saved():
        with open(path, "rb") as file:
            return file.read() == bytes(expected)

    session.wait_for("the file to hold the saved blocks", saved)
    session.wait_for(
        f"the name-changed event of the title losing its marker ({TITLE})",
        lambda: session.heard("object:property-change:accessible-name", TITLE, pyatspi.ROLE_FRAME),
    )
    check(session.heard_text("object:property-change:accessible-name", TITLE),
          "no name-changed event carried the window's name without the marker as text")
    # Save's notice appears as a notification, named by what it says.
    notice = "Saved quorix4.wld; the original is in quorix4.wld.bak"
    session.wait_for(
        f"the notification {notice!r} to appear",
        lambda: session.heard("object:state-changed:showing", notice, pyatspi.ROLE_NOTIFICATION),
    )
    hear_each_notice_once(session, app, frame, pylons, weapons, notice)


# A screen reader speaks a notification when it appears: each notice appears once, whether it
# came at once or a box came up over it, and reading the banner or its tooltip again makes no
# notice appear anew.
def hear_each_notice_once(session, app, frame, pylons, weapons, saved):
    session.wait_for(f"the notification {saved!r} to go", lambda: notice_went(session, saved),
                     NOTICE_GONE_SECONDS)
    check(notices_shown(session, saved) == 1,
          f"{saved!r} appeared {notices_shown(session, saved)} times, not once")

    # Pylon 1's group holds 31 weapons: a 32nd is added and told, and a 33rd, checked while
    # the notice is up, brings the refusal's box over it, which stays up longer than the
    # notice's shortest time.
    do_action(pylons[1], "Press")
    session.wait_for("the 31 weapons of pylons 1 and 9 to be checked",
                     lambda: len(checked_entries(weapons)) == 31)
    added = "AIM-7 added to pylons 1 and 9: 3 racks"
    do_action(weapons.getChildAtIndex(0), "Toggle")
    session.wait_for(f"the notification {added!r} to appear",
                     lambda: notices_shown(session, added) == 1)
    do_action(weapons.getChildAtIndex(1), "Toggle")
    box = session.wait_for(
        "the box refusing a 33rd weapon",
        lambda: pyatspi.findDescendant(app, lambda accessible: accessible is not None and
                                       accessible.getRole() == pyatspi.ROLE_LABEL and
                                       accessible.name == REFUSED_33RD))
    time.sleep(BOX_UP_SECONDS)
    check(not notice_went(session, added), f"{added!r} went while the box was up")
    ok = pyatspi.findAncestor(box, lambda accessible: accessible is not None and
                              accessible.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG))
    check(ok is not None, "the refusal's box is no dialog")
    do_action(descendant(ok, pyatspi.ROLE_PUSH_BUTTON, "OK"), "Press")
    session.wait_for(f"the notification {added!r} to go once the box had closed",
                     lambda: notice_went(session, added), NOTICE_GONE_SECONDS)
    check(notices_shown(session, added) == 1,
          f"{added!r} appeared {notices_shown(session, added)} times, not once")

    # The banner describes itself with the latest notices; reading that, or pointing at the
    # banner so that its tooltip lists them, is reading them again, not news.
    banner = named(frame, "Banner")
    lines = banner.description.split("\n")
    check(lines[-2:] == [saved, added],
          f"the banner's description ends {lines[-2:]}, not with the two latest notices")
    # A click on the banner, which takes none, makes the window the active one, whose
    # tooltips show, as a window manager would; on a busy machine the pointer may have to
    # come again, as a user's would.
    extents = banner.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    for attempt in range(TOOL_TIP_ATTEMPTS):
        pyatspi.Registry.generateMouseEvent(x + attempt, y, pyatspi.MOUSE_B1C)
        pyatspi.Registry.generateMouseEvent(x + attempt + 2, y, pyatspi.MOUSE_ABS)
        try:
            session.wait_for("the banner's tooltip to list the latest notices",
                             lambda: tool_tip(app, added), TOOL_TIP_SECONDS)
            break
        except Failure:
            if attempt == TOOL_TIP_ATTEMPTS - 1:
                raise
            pyatspi.Registry.generateMouseEvent(x, extents.y - 40, pyatspi.MOUSE_ABS)
    time.sleep(QUIET_SECONDS)
    session.pump()
    for notice in (saved, added):
        check(notices_shown(session, notice) == 1,
              f"after the banner was read again, {notice!r} appeared "
              f"{notices_shown(session, notice)} times, not once")


def main():
    if len(sys.argv) != 2:
        print("usage: tst_atspi.py PROGRAM", file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="atspi-test.")
    path = os.path.join(folder, "quorix4.wld")
    # Pylons 1 and 9 hold 31 weapons, ids 100 to 130, so a 33rd comes soon.
    almost_full = [(weapon, 1) for weapon in range(100, 131)]
    original = load_file([almost_full, [], [(2, 3), (5, 2)], [], []])
    with open(path, "wb") as file:
        file.write(original)
    pyatspi.setTimeout(CALL_MILLISECONDS, START_SECONDS * 1000)
    session = None
    started = time.monotonic()
    try:
        session = Session(program, path)
        run(session, path, original)
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    except Exception:  # noqa: BLE001 - an AT-SPI error is a failure with its trace
        print("FAIL: unexpected error")
        traceback.print_exc()
        return 1
    finally:
        if session is not None:
            session.end()
        shutil.rmtree(folder, ignore_errors=True)
    print(f"PASS: the editor over AT-SPI ({time.monotonic() - started:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
