#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The editor as a blind user hears it: the real Orca screen reader, speaking through a private
# speech-dispatcher, listens to the real program while keys are pressed on the X server, and
# after each key what Orca said is compared with what a listener needs to hear. Run inside
# run-atspi-session (its own X server, D-Bus session and AT-SPI bus):
#   tst_orca.py PROGRAM
# Exits 77 (skipped) only when Orca, speech-dispatcher or xdotool is not installed.
#
# What it takes to run Orca unattended:
# - speech-dispatcher hangs without a sound server, and Orca then stops handling keys; ours
#   has its own configuration, which plays into ALSA's "null" device.
# - Orca refuses to start beside another Orca of the same user, and --replace would kill
#   them all; it runs here from a copy of its launcher without that check, in this session.
# - Orca's debug file, where it logs each "SPEECH OUTPUT: '...'", is written through a buffer;
#   the copy opens it line by line, so that it can be read while Orca runs.
# - A fresh preferences folder (-u) starts Orca without its first-run questions.
# Every process it starts ends with it, by its PID; every wait is bounded.
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

ORCA = "/usr/bin/orca"
SPEECH_DISPATCHER = "/usr/bin/speech-dispatcher"
TITLE = "Quorix 4.0 - Weapon Loader"
BLOCK_STARTS = [354, 466, 578, 690, 802]
FILE_SIZE = 1024
# Sanitizer builds start slowly; Orca logs every event it handles, which makes it slow too.
START_SECONDS = 60
SAY_SECONDS = 30
QUIET_SECONDS = 1.0
END_SECONDS = 10

# The copy of the launcher: each change is made once, or the test fails naming it.
LAUNCHER_CHANGES = [
    ("open(args.debug_file, 'w')", "open(args.debug_file, 'w', buffering=1)"),
    ("    if otherOrcas():\n", "    if False:\n"),
    ("setProcessName('orca')", "setProcessName('orca-test')"),
]

SPEECHD_CONF = """\
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "dummy" "sd_dummy" ""
DefaultModule "dummy"
LogLevel 3
"""

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?$")


class Failure(Exception):
    pass


class Skip(Exception):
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
    data = bytearray(random.Random(22).randbytes(FILE_SIZE))
    for group, slots in enumerate(blocks):
        data[BLOCK_STARTS[group] : BLOCK_STARTS[group] + 96] = block_bytes(slots)
    return bytes(data)


def end(process, name):
    """ends a process this test started: SIGTERM, then SIGKILL after a bounded wait"""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(END_SECONDS)
    except subprocess.TimeoutExpired:
        print(f"{name} did not end within {END_SECONDS} s; killing it")
        process.kill()
        process.wait()


def said_one_of(phrase, heard):
    """a phrase is an utterance, or a tuple of utterances any of which will do"""
    return any(one in heard for one in (phrase if isinstance(phrase, tuple) else (phrase,)))


class Listener:
    """Orca and the speech server it talks to, and what Orca has said so far"""

    def __init__(self, folder):
        self.folder = folder
        self.debug_path = os.path.join(folder, "orca-debug.txt")
        self.offset = 0
        self.partial = ""
        self.said = []
        self.speechd = None
        self.orca = None
        # Orca, dconf and speech-dispatcher write into the home and cache folders.
        home = os.path.join(folder, "home")
        os.makedirs(home)
        self.env = dict(
            os.environ,
            HOME=home,
            XDG_CONFIG_HOME=os.path.join(home, "config"),
            XDG_DATA_HOME=os.path.join(home, "data"),
            XDG_CACHE_HOME=os.path.join(home, "cache"),
        )

    def start(self):
        self.start_speech_dispatcher()
        launcher = os.path.join(self.folder, "orca-launcher")
        with open(ORCA, encoding="utf-8") as original:
            text = original.read()
        for old, new in LAUNCHER_CHANGES:
            check(text.count(old) == 1, f"Orca's launcher {ORCA} has not the line {old!r} once; "
                  "this test knows the launcher of Debian 12's Orca 43")
            text = text.replace(old, new)
        with open(launcher, "w", encoding="utf-8") as copy:
            copy.write(text)
        prefs = os.path.join(self.folder, "orca-prefs")
        os.makedirs(prefs)
        # The interpreter the launcher names, with the modules Orca was installed for.
        interpreter = text.splitlines()[0].removeprefix("#!").split()
        self.orca = subprocess.Popen(
            interpreter + [launcher, "-u", prefs, "--debug-file", self.debug_path],
            env=self.env,
            stdin=subprocess.DEVNULL,
            stdout=open(os.path.join(self.folder, "orca-output.txt"), "w"),
            stderr=subprocess.STDOUT,
        )
        self.wait_to_hear("Orca to start", ["Screen reader on"], START_SECONDS)

    def start_speech_dispatcher(self):
        config = os.path.join(self.folder, "speechd")
        os.makedirs(os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        socket = os.path.join(self.folder, "speechd.sock")
        self.speechd = subprocess.Popen(
            [SPEECH_DISPATCHER, "--run-single", "--timeout", "0", "--config-dir", config,
             "--log-dir", self.folder, "--communication-method", "unix_socket",
             "--socket-path", socket],
            env=self.env,
            stdin=subprocess.DEVNULL,
            stdout=open(os.path.join(self.folder, "speechd-output.txt"), "w"),
            stderr=subprocess.STDOUT,
        )
        deadline = time.monotonic() + START_SECONDS
        while not os.path.exists(socket):
            check(self.speechd.poll() is None,
                  f"speech-dispatcher ended ({self.speechd.returncode}) before it took clients")
            check(time.monotonic() < deadline,
                  f"speech-dispatcher opened no socket within {START_SECONDS} s")
            time.sleep(0.1)
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket

    def end(self):
        end(self.orca, "Orca")
        end(self.speechd, "speech-dispatcher")

    def read(self):
        """takes in what Orca has written since; True when it wrote anything"""
        try:
            with open(self.debug_path, encoding="utf-8", errors="replace") as debug:
                debug.seek(self.offset)
                text = debug.read()
                self.offset = debug.tell()
        except FileNotFoundError:
            return False
        lines = (self.partial + text).split("\n")
        self.partial = lines.pop()
        for line in lines:
            spoken = SPOKEN.search(line)
            if spoken:
                self.said.append(spoken.group(1).strip().rstrip("."))
        return bool(text)

    def wait_to_hear(self, what, phrases, seconds=SAY_SECONDS):
        """waits until each phrase has been said, as one utterance, since the last call, then
        until Orca is quiet; returns what was said"""
        start = len(self.said)
        deadline = time.monotonic() + seconds
        while True:
            self.read()
            heard = self.said[start:]
            if all(said_one_of(phrase, heard) for phrase in phrases):
                break
            if self.orca.poll() is not None:
                with open(os.path.join(self.folder, "orca-output.txt"), errors="replace") as out:
                    raise Failure(f"Orca ended ({self.orca.returncode}) while the test waited "
                                  f"for {what}; it wrote: {out.read()[-2000:]}")
            if time.monotonic() > deadline:
                missing = [phrase for phrase in phrases if not said_one_of(phrase, heard)]
                raise Failure(f"after {what}, Orca did not say {missing} within {seconds} s; "
                              f"it said {heard}")
            time.sleep(0.1)
        # Orca writes while it handles events; once it stops, the key has been dealt with.
        quiet_since = time.monotonic()
        while time.monotonic() - quiet_since < QUIET_SECONDS and time.monotonic() < deadline:
            if self.read():
                quiet_since = time.monotonic()
            time.sleep(0.1)
        return self.said[start:]


def press(keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True, timeout=END_SECONDS)


def activate(title):
    """gives the window titled so (an unsaved-changes marker after it or not) the keyboard
    focus, as a window manager does with a new window; the virtual X server has none"""
    deadline = time.monotonic() + SAY_SECONDS
    while True:
        pattern = "^" + re.escape(title) + r"\*?$"
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                               capture_output=True, text=True, timeout=END_SECONDS)
        windows = found.stdout.split()
        if windows:
            break
        check(time.monotonic() < deadline, f"no window {title!r} came up within {SAY_SECONDS} s")
        time.sleep(0.2)
    subprocess.run(["xdotool", "windowfocus", "--sync", windows[-1]], check=True,
                   timeout=END_SECONDS)


# Each key (or window a window manager would activate), and what a listener must hear after
# it: Orca's utterances, in its own words, without their closing full stops. Orca names a
# list "list" or "List with 203 items".
IN_THE_LIST = ("list", "List with 203 items")
# The window's name says the unsaved-changes marker in words; its title keeps the "*".
UNSAVED = f"{TITLE}, unsaved changes"
STEPS = [
    # Alt+3 chooses pylons 3 and 7 and goes to the list, which tells the group and its count.
    ("alt+3", ["Pylons 3 and 7: 2 weapons", IN_THE_LIST]),
    # Each entry tells whether it is checked, the unchecked ones included.
    ("Down", ["02     AIM-9P check box checked"]),
    ("Down", ["03     SS-45 check box not checked"]),
    # Space and Return change the mark, which is heard, and the group with it; the first edit
    # is heard in the window's name too.
    ("space", ["checked", UNSAVED]),
    ("Return", ["not checked"]),
    # (The keypad's Enter is Orca's own "where am I" in its desktop layout: not for the list.)
    ("space", ["checked"]),
    # Undo takes the weapon out again, and the mark says so, and so does the notice.
    ("ctrl+z", ["not checked", "notification Undone: Add weapon, SS-45 on pylons 3 and 7"]),
    ("ctrl+shift+z", ["checked", "notification Redone: Add weapon, SS-45 on pylons 3 and 7"]),
    # From a button, Alt+5 goes to the list as well, named after pylon 5's group.
    ("Tab", ["Save push button"]),
    ("alt+5", ["Pylon 5: 1 weapon", IN_THE_LIST]),
    ("shift+Tab", ["Read push button"]),
    # A 33rd weapon is refused aloud: the box comes in front, modal, and is read at once;
    # closing it brings the user back to the list.
    ("alt+1", ["Pylons 1 and 9: 32 weapons", IN_THE_LIST]),
    ("space", ["You canot assign moer than 32 weapons pre pylon !"]),
    ("Return", []),
    # Back in the window, its name is read with the unsaved-changes marker in words.
    (f"window {TITLE}", [f"{UNSAVED} frame", "Pylons 1 and 9: 32 weapons"]),
    # Save's notice names the file and, the first time, its backup; the name loses the marker.
    ("ctrl+s", ["notification Saved quorix4.wld; the original is in quorix4.wld.bak", TITLE]),
    # The context menu is read entry by entry, each with its key; Escape closes it. Up from
    # the first wraps round to the last. Restore original, which has no key of its own, is
    # reached so, and Return runs it: its question comes, and its Restore, the default,
    # restores the original in the window only.
    ("shift+F10", []),
    ("Down", ["Read Ctrl+R"]),
    ("Down", ["Save Ctrl+S"]),
    ("Escape", []),
    ("shift+F10", []),
    ("Up", ["Help F1"]),
    ("Up", ["Restore original…"]),
    ("Return", ["alert Quorix 4.0 - Weapon Loader", "Restore push button"]),
    ("Return", ["notification Restored the original from quorix4.wld.bak"]),
]


def run(listener, program, path, original):
    listener.start()
    editor = subprocess.Popen([program, path], stdin=subprocess.DEVNULL, start_new_session=True)
    try:
        listener.wait_to_hear("the editor's start", [f"{TITLE} frame", "Read push button"],
                              START_SECONDS)
        last_notices = []
        for keys, phrases in STEPS:
            check(editor.poll() is None, f"the editor ended ({editor.returncode}) before {keys}")
            if keys.startswith("window "):
                activate(keys.removeprefix("window "))
            else:
                press(keys)
            began = time.monotonic()
            said = listener.wait_to_hear(keys, phrases)
            print(f"{keys} ({time.monotonic() - began:.1f} s): {said}")
            # Each notice is heard once: said once after its key, and not again after the next
            # (no two keys in a row here bring the same news).
            notices = [one for one in said if one.startswith("notification ")]
            check(len(set(notices)) == len(notices), f"after {keys}, Orca said {notices}")
            check(not set(notices) & set(last_notices),
                  f"after {keys}, Orca said again {sorted(set(notices) & set(last_notices))}")
            last_notices = notices

        expected = bytearray(original)
        expected[BLOCK_STARTS[2] : BLOCK_STARTS[2] + 96] = block_bytes([(2, 3), (5, 2), (3, 3)])
        with open(path, "rb") as file:
            saved = file.read()
        check(saved == bytes(expected),
              "Ctrl+S did not write group 2 with the weapon that Space, Return and redo left "
              "checked, and nothing else")
    finally:
        if editor.poll() is None:
            os.killpg(editor.pid, signal.SIGTERM)
            try:
                editor.wait(END_SECONDS)
            except subprocess.TimeoutExpired:
                os.killpg(editor.pid, signal.SIGKILL)
                editor.wait()


def main():
    if len(sys.argv) != 2:
        print("usage: tst_orca.py PROGRAM", file=sys.stderr)
        return 2
    for needed, package in [(ORCA, "orca"), (SPEECH_DISPATCHER, "speech-dispatcher")]:
        if not os.access(needed, os.X_OK):
            print(f"SKIP: {package} is not installed (scripts/install-deps installs it)")
            return 77
    if shutil.which("xdotool") is None:
        print("SKIP: xdotool is not installed (scripts/install-deps installs it)")
        return 77
    program = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="orca-test.")
    path = os.path.join(folder, "quorix4.wld")
    full = [(weapon, 1) for weapon in range(4, 36)]
    original = load_file([full, [], [(2, 3), (5, 2)], [], [(9, 1)]])
    with open(path, "wb") as file:
        file.write(original)
    listener = Listener(folder)
    started = time.monotonic()
    try:
        run(listener, program, path, original)
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    except Exception:  # noqa: BLE001 - any other error is a failure with its trace
        print("FAIL: unexpected error")
        traceback.print_exc()
        return 1
    finally:
        listener.end()
        shutil.rmtree(folder, ignore_errors=True)
    print(f"PASS: the editor as Orca speaks it ({time.monotonic() - started:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
