#!/usr/bin/env python3
"""Checks the macOS bundle's sources where no Mac is at hand:
    check-bundle.py <Info.plist.in> <program.icns> <version> <bundle id> <name> <author>
The template, filled in as CMake fills it (CFBundleExecutable from the
target's name, the rest from the MACOSX_BUNDLE_* properties of
bundle.cmake), must be a property list with the program's names, version,
identifier and icon; the icon must be an icns file.
"""
import plistlib
import re
import struct
import sys


def main():
    template, icns, version, bundle_id, name, author = sys.argv[1:7]
    values = {
        "MACOSX_BUNDLE_EXECUTABLE_NAME": "vellmar-heroes",
        "MACOSX_BUNDLE_BUNDLE_NAME": name,
        "MACOSX_BUNDLE_GUI_IDENTIFIER": bundle_id,
        "MACOSX_BUNDLE_ICON_FILE": icns.rsplit("/", 1)[-1],
        "MACOSX_BUNDLE_SHORT_VERSION_STRING": version,
        "MACOSX_BUNDLE_BUNDLE_VERSION": version,
        "MACOSX_BUNDLE_COPYRIGHT": author,
    }
    text = open(template, encoding="utf-8").read()
    unknown = set(re.findall(r"\$\{(\w+)\}", text)) - set(values)
    problems = [f"placeholder ${{{n}}} is not one the bundle sets" for n in sorted(unknown)]
    plist = plistlib.loads(re.sub(r"\$\{(\w+)\}", lambda m: values.get(m.group(1), ""), text).encode())
    want = {
        "CFBundleExecutable": "vellmar-heroes",
        "CFBundleName": name,
        "CFBundleDisplayName": name,
        "CFBundleIdentifier": bundle_id,
        "CFBundleIconFile": "program.icns",
        "CFBundleShortVersionString": version,
        "CFBundleVersion": version,
        "CFBundlePackageType": "APPL",
    }
    for key, value in want.items():
        if plist.get(key) != value:
            problems.append(f"{key} is {plist.get(key)!r}, want {value!r}")
    if not re.fullmatch(r"[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+", bundle_id):
        problems.append(f"bundle identifier {bundle_id!r} has characters macOS does not allow")
    data = open(icns, "rb").read()
    if data[:4] != b"icns" or struct.unpack(">I", data[4:8])[0] != len(data):
        problems.append(f"{icns} is not an icns file")
    for p in problems:
        print("FAIL:", p, file=sys.stderr)
    if not problems:
        print("ok: Info.plist and icon of the macOS bundle")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
