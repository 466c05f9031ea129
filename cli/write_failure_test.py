#!/usr/bin/python3
"""The table tool's failed writes, as a shell sees them: one line naming the
failure and exit code 1 for every kind of output; a regular file keeps no
half sheet, also where it may grow no further (ulimit -f); a closed pipe
under the default SIGPIPE ends quietly.

    write_failure_test.py TOOL
"""
import os
import resource
import signal
import subprocess
import sys
import tempfile

tool = sys.argv[1]
COMMAND_LINES = [[], ["--format", "csv"], ["--format", "json"], ["--hero", "3", "--level", "2"], ["--help"]]
failures = []


def check(what, ok, detail=""):
    if not ok:
        failures.append(f"{what}: {detail}")


def run(args, stdout, preexec=None):
    done = subprocess.run([tool, *args], stdout=stdout, stderr=subprocess.PIPE,
                          preexec_fn=preexec, env=dict(os.environ, LC_ALL="C"))
    return done.returncode, done.stderr.decode("utf-8", "replace")


def expect_line(what, code, err, reason):
    want = f"vellmar-heroes-table: cannot write the table: {reason}\n"
    check(what, code == 1 and err == want, f"exit {code}, stderr {err!r}, wanted exit 1 and {want!r}")


def closed_pipe(args, sigpipe):
    read_end, write_end = os.pipe()
    os.close(read_end)

    def prepare():
        signal.signal(signal.SIGPIPE, sigpipe)
    try:
        return run(args, write_end, prepare)
    finally:
        os.close(write_end)


def limited_file(args, before, sigxfsz):
    """Standard output a regular file the process may not grow past 100 bytes
    (a full disk, as far as the tool can tell), with SIGXFSZ as given; returns
    the file's content."""
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "sheet")
        with open(path, "wb") as f:
            f.write(before)
        mode = os.O_WRONLY | (os.O_APPEND if before else os.O_TRUNC)
        fd = os.open(path, mode)

        def prepare():
            signal.signal(signal.SIGXFSZ, sigxfsz)
            resource.setrlimit(resource.RLIMIT_FSIZE, (100, 100))
        try:
            code, err = run(args, fd, prepare)
        finally:
            os.close(fd)
        with open(path, "rb") as f:
            return code, err, f.read()


for args in COMMAND_LINES:
    name = " ".join(args) or "(all)"
    with open("/dev/full", "wb") as full:
        code, err = run(args, full)
    expect_line(f"{name} > /dev/full", code, err, "No space left on device")

    code, err = run(args, None, lambda: os.close(1))
    expect_line(f"{name} >&-", code, err, "Bad file descriptor")

    code, err = closed_pipe(args, signal.SIG_IGN)
    expect_line(f"{name} | (closed), SIGPIPE ignored", code, err, "Broken pipe")

    code, err = closed_pipe(args, signal.SIG_DFL)
    check(f"{name} | (closed)", code == -signal.SIGPIPE and err == "",
          f"exit {code}, stderr {err!r}: wanted the quiet end by SIGPIPE")

    # At its default SIGXFSZ would end the tool over half a sheet.
    for before in (b"", b"kept\n"):
        for sigxfsz in (signal.SIG_IGN, signal.SIG_DFL):
            code, err, after = limited_file(args, before, sigxfsz)
            where = (f"{name} {'>>' if before else '>'} a file that cannot grow, SIGXFSZ "
                     f"{'ignored' if sigxfsz == signal.SIG_IGN else 'at its default'}")
            expect_line(where, code, err, "File too large")
            check(where, after == before, f"the file holds {after[:80]!r}..., wanted {before!r}")

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
print(f"{len(COMMAND_LINES)} command lines, {len(failures)} failure(s)")
sys.exit(1 if failures else 0)
