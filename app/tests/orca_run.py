#!/usr/bin/python3
"""Runs Debian's Orca with its debug log written through line by line, so
that orca_test.sh can follow what it speaks as it speaks it (Orca buffers the
log and would write most of it only at exit). Arguments are Orca's own.

The test's Orca has a display and buses of its own, so it neither looks for
nor passes as another Orca of the same user: Orca would refuse to start
beside the user's own screen reader (or a second test run), and would make
one started later refuse in turn, since each looks for processes named
"orca"."""

import runpy
import sys

from orca import debug

_println = debug.println


def println(level, text="", timestamp=False):
    _println(level, text, timestamp)
    if debug.debugFile:
        debug.debugFile.flush()


debug.println = println
sys.argv = ["/usr/bin/orca"] + sys.argv[1:]
# The script's functions, defined without running it, then run with those
# two checks changed.
orca = runpy.run_path("/usr/bin/orca", run_name="orca_script")["main"].__globals__
orca["otherOrcas"] = lambda: []
orca["setProcessName"] = lambda name: False
sys.exit(orca["main"]())
