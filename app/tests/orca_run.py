#!/usr/bin/python3
"""Runs Debian's Orca with its debug log written through line by line, so
that orca_test.sh can follow what it speaks as it speaks it (Orca buffers the
log and would write most of it only at exit). Arguments are Orca's own."""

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
runpy.run_path("/usr/bin/orca", run_name="__main__")
