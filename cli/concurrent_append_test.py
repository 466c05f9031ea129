#!/usr/bin/python3
"""Runs of the table tool appending to one file at once, on a file system
that fills up: each run may grow the file only so far (RLIMIT_FSIZE, the
same for all, so the file is full for every one of them at the same size).
Whatever the order, the file holds whole sheets, one for each run that exited
0, and every other run says in one line that it could not write. A failed run
that took back more than its own bytes would remove the sheets of runs that
succeeded, or leave part of a sheet.

    concurrent_append_test.py TOOL
"""
import os
import resource
import signal
import subprocess
import sys
import tempfile

tool = sys.argv[1]
WRITERS = 12
TRIALS = 30
FULL = "vellmar-heroes-table: cannot write the table: File too large\n"
failures = []

sheet = subprocess.run([tool], stdout=subprocess.PIPE, check=True).stdout
# Room for five and a half sheets: five runs can succeed, the sixth fills the
# file part of the way and fails, and so do the others.
LIMIT = len(sheet) * 11 // 2


def trial(path, shared):
    """Starts the writers together, each with its own descriptor opened for
    appending as the shell's >> opens it, or all sharing one as a group of
    commands under one >> does; returns their exit codes and lines."""
    go_read, go_write = os.pipe()

    def prepare():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (LIMIT, LIMIT))

    shared_fd = os.open(path, os.O_WRONLY | os.O_APPEND) if shared else None
    runs = []
    try:
        for _ in range(WRITERS):
            fd = shared_fd if shared else os.open(path, os.O_WRONLY | os.O_APPEND)
            try:
                # Every writer waits until all have been started: the shell's
                # read ends when the last copy of the pipe's other end goes.
                runs.append(subprocess.Popen(["/bin/sh", "-c", f'read go <&{go_read}; exec "$0"', tool],
                                             stdout=fd, stderr=subprocess.PIPE, preexec_fn=prepare,
                                             pass_fds=(go_read,), env=dict(os.environ, LC_ALL="C")))
            finally:
                if not shared:
                    os.close(fd)
    finally:
        if shared_fd is not None:
            os.close(shared_fd)
        os.close(go_read)
        os.close(go_write)  # the writers go
    return [(run.wait(), run.stderr.read().decode("utf-8", "replace")) for run in runs]


with tempfile.TemporaryDirectory() as scratch:
    for number in range(TRIALS):
        shared = number % 2 == 1
        what = f"trial {number + 1} ({'one shared descriptor' if shared else 'a descriptor each'})"
        path = os.path.join(scratch, f"sheet{number}")
        open(path, "wb").close()
        results = trial(path, shared)
        with open(path, "rb") as f:
            content = f.read()
        succeeded = sum(1 for code, _ in results if code == 0)
        for code, err in results:
            if not (code == 0 and err == "") and not (code == 1 and err == FULL):
                failures.append(f"{what}: a run exited {code} with {err!r}")
        whole, rest = divmod(len(content), len(sheet))
        if rest or content != sheet * whole:
            failures.append(f"{what}: the file of {len(content)} bytes is not whole sheets of {len(sheet)}")
        elif whole != succeeded:
            failures.append(f"{what}: {succeeded} runs succeeded, the file holds {whole} sheets")

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
print(f"{TRIALS} trials of {WRITERS} writers, {len(failures)} failure(s)")
sys.exit(1 if failures else 0)
