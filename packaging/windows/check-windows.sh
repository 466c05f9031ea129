#!/usr/bin/env bash
# Tries the Windows zip and installer under Wine, as a user would get them:
#  - the zip holds the program, the table tool, their DLLs and plugins and
#    armor.html, stripped; its table tool prints the Linux tool's CSV;
#  - the installer installs silently, with a Start-menu shortcut that starts
#    the program in its folder and an entry in the installed programs;
#  - the installed program opens its window and closes with code 0;
#  - the uninstaller leaves nothing behind.
# Called by scripts/windows.sh, which makes the prefix (Wine's X11 driver),
# gives it an X server (scripts/with-xvfb.sh) and passes the build's
# check-windows.conf: the version, the shown version, the product's name and
# the vendor and registry key the installer writes under.
set -euo pipefail

for arg in "$@"; do
  case $arg in
    --zip=*) zip=${arg#*=} ;;
    --installer=*) installer=${arg#*=} ;;
    --prefix=*) export WINEPREFIX=${arg#*=} ;;
    --linux-table=*) linux_table=${arg#*=} ;;
    --work=*) work=${arg#*=} ;;
    --facts=*) facts=${arg#*=} ;;
    *) echo "unknown argument: $arg" >&2; exit 2 ;;
  esac
done
version= shown_version= product= vendor= registry_key=
while IFS='=' read -r key value; do
  case $key in
    version|shown_version|product|vendor|registry_key) printf -v "$key" '%s' "$value" ;;
  esac
done <"$facts"
for key in version shown_version product vendor registry_key; do
  [ -n "${!key}" ] || { echo "$facts gives no $key" >&2; exit 2; }
done
[ -n "${DISPLAY:-}" ] || { echo "no X display: run under scripts/with-xvfb.sh" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../cmake/wine-environment.sh"
objdump=x86_64-w64-mingw32-objdump
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

rm -rf "$work"
mkdir -p "$work"

# --- The zip ---------------------------------------------------------------
unzip -q "$zip" -d "$work/zip"
dir=$(find "$work/zip" -mindepth 1 -maxdepth 1 -type d | head -n1)
expected=(
  vellmar-heroes.exe vellmar-heroes-table.exe armor.html
  Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll
  libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll
  platforms/qwindows.dll styles/qwindowsvistastyle.dll
)
for f in "${expected[@]}"; do
  [ -f "$dir/$f" ] || fail "the zip has no $f"
done
while IFS= read -r -d '' f; do
  if "$objdump" -h "$f" | grep -q '\.debug_'; then fail "${f#"$dir"/} is not stripped"; fi
done < <(find "$dir" \( -name '*.exe' -o -name '*.dll' \) -print0)
pass "zip contents, stripped"

subsystem() { "$objdump" -p "$1" | sed -n 's/^Subsystem[[:space:]]*\([0-9a-f]*\).*/\1/p'; }
[ "$(subsystem "$dir/vellmar-heroes.exe")" = 00000002 ] || fail "the program is not a GUI program"
[ "$(subsystem "$dir/vellmar-heroes-table.exe")" = 00000003 ] || fail "the table tool is not a console program"
pass "program without console, table tool a console program"

python3 "$here/check-resources.py" "$dir/vellmar-heroes.exe" "$version" "$product" --icon || fail "the program's resources"
python3 "$here/check-resources.py" "$dir/vellmar-heroes-table.exe" "$version" "$product" || fail "the table tool's resources"

# Started from the zip's folder with no DLL path of ours: what is in the zip
# must be enough.
(cd "$dir" && wine vellmar-heroes-table.exe --format csv </dev/null) | tr -d '\r' >"$work/windows.csv"
"$linux_table" --format csv >"$work/linux.csv"
if cmp -s "$work/windows.csv" "$work/linux.csv"; then
  pass "the zip's table tool prints the Linux CSV ($(wc -l <"$work/linux.csv") lines)"
else
  fail "the zip's table tool prints other CSV than the Linux one"
  diff "$work/linux.csv" "$work/windows.csv" | head -n 20 >&2 || true
fi

# --- The installer -----------------------------------------------------------
drive_c="$WINEPREFIX/drive_c"
snapshot() {
  (cd "$drive_c" && find "Program Files" ProgramData users -path '*/Temp' -prune -o -print 2>/dev/null | sort)
}
snapshot >"$work/before-install.txt"

start=$(date +%s)
wine "$installer" /S </dev/null >/dev/null 2>&1
wineserver -w
echo "installed in $(( $(date +%s) - start )) s"

target="$drive_c/Program Files/$product"
for f in "${expected[@]}"; do
  [ -f "$target/$f" ] || fail "the installer put no $f in $target"
done
pass "installed files"

link=$(find "$drive_c/ProgramData" "$drive_c/users" -name "$product.lnk" 2>/dev/null | head -n1)
if [ -z "$link" ]; then
  fail "no Start-menu shortcut"
else
  got=$(python3 "$here/lnk-working-dir.py" "$link")
  if [ "$got" = "C:\\Program Files\\$product" ]; then
    pass "Start-menu shortcut starts the program in $got"
  else
    fail "the shortcut's working folder is '$got'"
  fi
fi

uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$registry_key"
if wine reg query "$uninstall_key" /v DisplayName </dev/null 2>/dev/null | tr -d '\r' | grep -qF "$product"; then
  pass "listed in the installed programs"
else
  fail "no entry in the installed programs ($uninstall_key)"
fi

# The installed program on the X server: its window appears with the shown
# version in its caption, and it ends with code 0 when asked to close
# (taskkill without /F sends WM_CLOSE).
(cd "$target" && exec wine ./vellmar-heroes.exe </dev/null >/dev/null 2>&1) &
program=$!
caption="^Vellmar Heroes v\\.$(printf '%s' "$shown_version" | sed 's/[][\.*^$+?(){}|]/\\&/g')\$"
if timeout 60 xdotool search --sync --onlyvisible --name "$caption" >/dev/null; then
  pass "the installed program opened its window"
  wine taskkill /IM vellmar-heroes.exe </dev/null >/dev/null 2>&1 || true
  if timeout 30 tail --pid="$program" -f /dev/null && wait "$program"; then
    pass "the program closed with code 0"
  else
    fail "the program did not close with code 0"
  fi
else
  fail "the installed program opened no window"
fi
kill "$program" 2>/dev/null || true

# The uninstaller copies itself away and runs from there: wait for the prefix.
wine "$target/Uninstall.exe" /S </dev/null >/dev/null 2>&1
wineserver -w
snapshot >"$work/after-uninstall.txt"
if diff "$work/before-install.txt" "$work/after-uninstall.txt" >"$work/left.txt"; then
  pass "the uninstaller left no file"
else
  fail "the uninstaller left files behind:"
  head -n 20 "$work/left.txt" >&2
fi
for key in "$uninstall_key" "HKLM\\Software\\$vendor\\$registry_key"; do
  if wine reg query "$key" </dev/null >/dev/null 2>&1; then fail "the uninstaller left $key"; fi
done
pass "the uninstaller left no registry entry"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "All Windows package checks passed"
