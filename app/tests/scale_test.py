#!/usr/bin/python3
"""Starting the program at a scale its window cannot be shown at: one line on
standard error naming the scale and where it was set, and exit code 1; never
a crash (QT_SCALE_FACTOR=90 crashed Qt's painting) nor a program that waits
with no window (0, nan, inf).

    scale_test.py PROGRAM
"""
import os
import re
import subprocess
import sys
import tempfile

program = os.path.abspath(sys.argv[1])
START = "vellmar-heroes: cannot show the window at a scale of "
NOT_A_SCALE = "the scale must be a finite number above 0"
# Qt's raster engine addresses a window's pixels with a 32-bit offset.
MOST_BYTES = 2**31 - 1

# The environment beyond the test's, and the line wanted after START (a
# pattern where the window's height depends on the menu bar's font).
CASES = [
    ("huge", {"QT_SCALE_FACTOR": "90"}, r"90 \(QT_SCALE_FACTOR='90'\): 45000x(\d+) pixels are more than "
                                        r"Qt can draw; the largest scale here is (\d+)"),
    ("huger", {"QT_SCALE_FACTOR": "100"}, r"100 \(QT_SCALE_FACTOR='100'\): 50000x(\d+) pixels are more than "
                                          r"Qt can draw; the largest scale here is (\d+)"),
    ("huge, per screen", {"QT_SCREEN_SCALE_FACTORS": "90"},
     r"90 \(QT_SCREEN_SCALE_FACTORS='90'\): 45000x(\d+) pixels are more than Qt can draw; "
     r"the largest scale here is (\d+)"),
    ("zero", {"QT_SCALE_FACTOR": "0"}, re.escape("0 (QT_SCALE_FACTOR='0'): " + NOT_A_SCALE)),
    ("not a number", {"QT_SCALE_FACTOR": "nan"}, re.escape("nan (QT_SCALE_FACTOR='nan'): " + NOT_A_SCALE)),
    ("infinite", {"QT_SCALE_FACTOR": "inf"}, re.escape("inf (QT_SCALE_FACTOR='inf'): " + NOT_A_SCALE)),
    ("below zero", {"QT_SCALE_FACTOR": "-1"}, re.escape("-1 (QT_SCALE_FACTOR='-1'): " + NOT_A_SCALE)),
    # A window 1.5 pixels wide, 0.8 high; and one whose screen Qt cannot measure.
    ("small", {"QT_SCALE_FACTOR": "0.003"},
     re.escape("0.003 (QT_SCALE_FACTOR='0.003'): the window would be smaller than a pixel")),
    ("tiny", {"QT_SCALE_FACTOR": "1e-300"},
     re.escape("1e-300 (QT_SCALE_FACTOR='1e-300'): the window would be smaller than a pixel")),
]

failures = []
with tempfile.TemporaryDirectory() as scratch:
    base = {k: v for k, v in os.environ.items() if k not in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS")}
    base.update(QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=scratch)
    for name, extra, wanted in CASES:
        # A program that waits with no window would wait for ever.
        try:
            done = subprocess.run([program], env=dict(base, **extra), stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, cwd=scratch, timeout=60)
        except subprocess.TimeoutExpired:
            failures.append(f"{name}: still running after 60 s")
            continue
        err = done.stderr.decode("utf-8", "replace")
        line = re.fullmatch(re.escape(START) + wanted + "\n", err)
        if done.returncode != 1 or not line:
            failures.append(f"{name}: exit {done.returncode}, stderr {err[:300]!r}; wanted exit 1 and "
                            f"{START + wanted!r}")
            continue
        if line.groups():
            # The window's height at that scale, and the largest scale whose
            # window's pixels (4 bytes each) fit into Qt's offsets.
            scale = float(extra.get("QT_SCALE_FACTOR") or extra["QT_SCREEN_SCALE_FACTORS"])
            height, largest = int(line[1]) / scale, int(line[2])
            fits = lambda n: (500 * n) * (height * n) * 4 <= MOST_BYTES
            if not (height.is_integer() and 236 < height < 300 and fits(largest) and not fits(largest + 1)):
                failures.append(f"{name}: {err!r} names the wrong height or largest scale")

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
print(f"{len(CASES)} cases, {len(failures)} failure(s)")
sys.exit(1 if failures else 0)
