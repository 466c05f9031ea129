#!/usr/bin/env python3
"""Checks the resources of a Windows executable:
    check-resources.py <exe> <version> <product> [--icon]
a version resource naming the product and the version, and with --icon the
program icon (an icon group).

The resource section's root directory lists the resource types; the version
strings are UTF-16 key/value pairs, so a key followed by its value is enough.
"""
import struct
import sys

RT_GROUP_ICON, RT_VERSION = 14, 16


def resource_types(data):
    """The type ids in the resource directory, with the section's bytes."""
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    sections, optional_size = struct.unpack_from("<H", data, pe + 6)[0], struct.unpack_from("<H", data, pe + 20)[0]
    table = pe + 24 + optional_size
    for i in range(sections):
        name, _, _, raw_size, raw_at = struct.unpack_from("<8sIIII", data, table + 40 * i)
        if name.rstrip(b"\0") == b".rsrc":
            section = data[raw_at:raw_at + raw_size]
            named, ids = struct.unpack_from("<HH", section, 12)
            entries = [struct.unpack_from("<II", section, 16 + 8 * j) for j in range(named + ids)]
            return {e[0] for e in entries if not e[0] & 0x80000000}, section
    return set(), b""


def has_pair(data, key, value):
    k, v = key.encode("utf-16-le") + b"\0\0", value.encode("utf-16-le") + b"\0\0"
    at = data.find(k)
    while at != -1:
        # The value follows the key, after padding to a 4-byte boundary.
        if v in data[at + len(k):at + len(k) + 2 + len(v)]:
            return True
        at = data.find(k, at + 1)
    return False


def main():
    path, version, product = sys.argv[1:4]
    types, section = resource_types(open(path, "rb").read())
    problems = []
    if RT_VERSION not in types:
        problems.append("no version resource")
    for key, value in (("ProductName", product), ("ProductVersion", version),
                       ("FileVersion", version)):
        if not has_pair(section, key, value):
            problems.append(f"no {key} {value!r}")
    if "--icon" in sys.argv and RT_GROUP_ICON not in types:
        problems.append("no icon")
    for p in problems:
        print(f"FAIL: {path}: {p}", file=sys.stderr)
    if not problems:
        print(f"ok: {path.rsplit('/', 1)[-1]}: version {version}" + (", icon" if "--icon" in sys.argv else ""))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
