#!/usr/bin/python3
"""armor.html looked for in folders as the file system names them: a program
or a start-up folder named in Latin-1 on a UTF-8 system, one whose name reads
as a list ("a or b"), and a start-up folder deleted. A folder that cannot be
known is not searched, and the line says so; so does a page that cannot be
read, or a folder that cannot be searched. Each folder the line names is
quoted, so a reader sees where its name ends.

    folders_test.py PROBE DATA_FROM_PROGRAM
"""
import os
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

probe, data_from_program = os.fsencode(os.path.abspath(sys.argv[1])), os.fsencode(sys.argv[2])
failures = []


def document(folder):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, b"armor.html"), "wb") as f:
        f.write(b"<html/>")


def install(root):
    """The probe where an install puts the program; returns it and its data folder."""
    games = os.path.join(root, b"games")
    os.makedirs(games)
    program = os.path.join(games, b"document_probe")
    shutil.copy2(probe, program)
    return program, os.path.normpath(os.path.join(games, data_from_program))


# Permissions hold the probe back only where it is not root, who reads and
# searches everything; as root it drops to the unprivileged "nobody" for
# those cases, so that they test what a user meets.
NOBODY = 65534


def run(program, cwd, delete_cwd=False, unprivileged=False):
    def prepare():
        if unprivileged and os.geteuid() == 0:
            os.setgroups([])
            os.setgid(NOBODY)
            os.setuid(NOBODY)
        os.chdir(cwd)
        if delete_cwd:
            os.rmdir(cwd)
    done = subprocess.run([program], stdout=subprocess.PIPE, stderr=subprocess.PIPE, preexec_fn=prepare,
                          env=dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen"))
    return done.stdout, done.stderr


def url(path):
    return b"file://" + urllib.parse.quote_from_bytes(path, safe="/").encode() + b"\n"


def check(what, got, wanted):
    if got != wanted:
        failures.append(f"{what}: got {got!r}, wanted {wanted!r}")


with tempfile.TemporaryDirectory() as scratch:
    top = os.fsencode(scratch)
    # Open to "nobody", for the cases that run as that user.
    os.chmod(top, 0o755)
    latin1_program, latin1_data = install(os.path.join(top, b"caf\xe9"))
    plain_program, plain_data = install(os.path.join(top, b"plain"))
    # An unrelated start-up folder with a document where a search relative to
    # it, instead of to the program's folder, would find one.
    elsewhere = os.path.join(top, b"elsewhere", b"work")
    os.makedirs(elsewhere)
    document(os.path.normpath(os.path.join(elsewhere, data_from_program)))
    latin1_start = os.path.join(top, b"d\xe9part")
    os.makedirs(latin1_start)

    document(latin1_data)
    out, err = run(latin1_program, elsewhere)
    check("program in a Latin-1 folder", (out, err), (url(os.path.join(latin1_data, b"armor.html")), b""))
    os.remove(os.path.join(latin1_data, b"armor.html"))

    document(latin1_start)
    out, err = run(plain_program, latin1_start)
    check("started in a Latin-1 folder", (out, err), (url(os.path.join(latin1_start, b"armor.html")), b""))
    os.remove(os.path.join(latin1_start, b"armor.html"))

    # Named exactly, quoted as the shell reads them back.
    out, err = run(latin1_program, latin1_start)
    check("nowhere, Latin-1 folders", (out, err),
          (b"", b"vellmar-heroes: armor.html not found in '" + top + b"/d'$'\\351''part' or '" + top +
           b"/caf'$'\\351''/share/games/vellmar-heroes'\n"))

    # Two names that read as one list, had they no quotes.
    listed = os.path.join(top, b"a or b")
    os.makedirs(listed)
    out, err = run(plain_program, listed)
    check("started in a folder named like a list", (out, err),
          (b"", b"vellmar-heroes: armor.html not found in '" + listed + b"' or '" + plain_data + b"'\n"))

    # Found but unreadable: said, and nothing opens, not even the data
    # folder's copy.
    document(plain_data)
    document(listed)
    os.chmod(os.path.join(listed, b"armor.html"), 0)
    out, err = run(plain_program, listed, unprivileged=True)
    check("an unreadable page", (out, err),
          (b"", b"vellmar-heroes: armor.html in '" + listed + b"' cannot be read: Permission denied\n"))
    # Whether it can be read is what opening it says, not its mode: root
    # reads it, and so would the handler root starts.
    if os.geteuid() == 0:
        out, err = run(plain_program, listed)
        check("a page only root can read, as root", (out, err), (url(os.path.join(listed, b"armor.html")), b""))
    os.remove(os.path.join(listed, b"armor.html"))

    # A data folder that cannot be searched is not "not found" there.
    os.chmod(plain_data, 0)
    out, err = run(plain_program, listed, unprivileged=True)
    check("a data folder that cannot be searched", (out, err),
          (b"", b"vellmar-heroes: armor.html not found in '" + listed + b"'; '" + plain_data +
           b"' cannot be searched: Permission denied\n"))
    os.chmod(plain_data, 0o755)
    os.remove(os.path.join(plain_data, b"armor.html"))

    gone = os.path.join(top, b"gone")
    os.makedirs(gone)
    out, err = run(plain_program, gone, delete_cwd=True)
    check("started in a deleted folder", (out, err),
          (b"", b"vellmar-heroes: armor.html not found in '" + plain_data +
           b"'; the current folder cannot be known, so it was not searched\n"))

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
print(f"{len(failures)} failure(s)")
sys.exit(1 if failures else 0)
