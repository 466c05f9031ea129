#!/usr/bin/env python3
"""Prints the working folder a Windows shortcut (.lnk) starts its program in.

The shell link format: a 76-byte header whose flags say which parts follow;
the target's ID list and the link info come first, then counted strings
(name, relative path, working folder, ...), UTF-16 when the flags say so.
"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR = 0x1, 0x2, 0x4, 0x8, 0x10
IS_UNICODE = 0x80


def working_dir(data):
    if struct.unpack_from("<I", data, 0)[0] != 0x4C:
        raise ValueError("not a shell link")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    pos = 0x4C
    if flags & HAS_ID_LIST:
        pos += 2 + struct.unpack_from("<H", data, pos)[0]
    if flags & HAS_LINK_INFO:
        pos += struct.unpack_from("<I", data, pos)[0]
    width = 2 if flags & IS_UNICODE else 1
    for bit in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR):
        if not flags & bit:
            if bit == HAS_WORKING_DIR:
                return ""
            continue
        count = struct.unpack_from("<H", data, pos)[0]
        raw = data[pos + 2:pos + 2 + count * width]
        pos += 2 + count * width
        if bit == HAS_WORKING_DIR:
            return raw.decode("utf-16-le" if width == 2 else "mbcs" if sys.platform == "win32" else "latin-1").rstrip("\0")
    return ""


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as f:
        print(working_dir(f.read()))
