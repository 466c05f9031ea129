#!/usr/bin/python3
"""Starting the program where no display can be opened: one line on standard
error naming what was tried, exit code 1, no abort (so no core file).

    no_display_test.py PROGRAM
"""
import os
import subprocess
import sys
import tempfile

program = os.path.abspath(sys.argv[1])
PREFIX = "vellmar-heroes: no display could be opened: "
# A display number no X server answers on here.
NO_SERVER = ":987"
assert not os.path.exists(f"/tmp/.X11-unix/X{NO_SERVER[1:]}")
WAYLAND = {"WAYLAND_DISPLAY": "wayland-0", "XDG_SESSION_TYPE": "wayland"}

# The environment beyond a clean one, and the line wanted (any of several
# where it depends on whether Qt's Wayland plugin is installed).
CASES = [
    ("no DISPLAY", {}, ["DISPLAY is not set"]),
    ("empty DISPLAY", {"DISPLAY": ""}, ["DISPLAY is not set"]),
    ("unreachable display", {"DISPLAY": NO_SERVER}, [f"tried the X display '{NO_SERVER}'"]),
    ("garbled display", {"DISPLAY": "\x1b]0;owned\a"}, ["tried the X display $'\\033'']0;owned'$'\\a'"]),
    ("missing platform", {"QT_QPA_PLATFORM": "bogus"}, ["no Qt platform plugin 'bogus' (QT_QPA_PLATFORM)"]),
    ("X11 chosen under Wayland", {"DISPLAY": NO_SERVER, **WAYLAND}, [f"tried the X display '{NO_SERVER}'"]),
    ("Wayland only", WAYLAND, ["no Qt platform plugin 'wayland'; DISPLAY is not set",
                               "tried the Wayland display 'wayland-0'; DISPLAY is not set"]),
]

failures = []
with tempfile.TemporaryDirectory() as scratch:
    base = {k: v for k, v in os.environ.items()
            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM")}
    # Its own runtime folder, so that no Wayland compositor of the machine answers.
    base["XDG_RUNTIME_DIR"] = scratch
    for name, extra, wanted in CASES:
        env = dict(base, **extra)
        done = subprocess.run([program], env={k: v.encode() for k, v in env.items()},
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=scratch)
        err = done.stderr.decode("utf-8", "replace")
        lines = [PREFIX + w + "\n" for w in wanted]
        if done.returncode != 1 or err not in lines:
            failures.append(f"{name}: exit {done.returncode}, stderr {err!r}; wanted exit 1 and {lines[0]!r}")

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
print(f"{len(CASES)} cases, {len(failures)} failure(s)")
sys.exit(1 if failures else 0)
