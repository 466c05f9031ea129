#!/usr/bin/env bash
# Checks of the installed tree and of the Debian package, run by CTest
# (packaging/CMakeLists.txt). Each check works in a folder of its own under the
# build tree, so they can run beside the other tests.
#
#   check-packaging.sh install-tree --cmake=C --build=B --config=K --work=W
#       --prefix=P --bindir=D --datadir=D --docdir=D --data-from-program=D
#       --mandir=D --pkgdocdir=D --metainfo=NAME --program=FILE --table=FILE
#   check-packaging.sh validate-desktop --file=F
#   check-packaging.sh validate-metainfo --root=R --file=F --licences=DIR
#   check-packaging.sh deb --cpack=C --build=B --config=K --work=W
#       --version=V --tree=T
#   check-packaging.sh manual --page=ROFF [--help-of=PROGRAM]
#
# Exit status 0: passed, 77: skipped (a tool is missing), other: failed.
set -euo pipefail

skip_code=77
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
die() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIPPED: $*"; exit "$skip_code"; }
ok() { echo "ok: $*"; }
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}

# Named options, so that an empty value (e.g. no build configuration) cannot
# shift the others.
declare -A opt=()
parse_options() {
  local arg
  for arg in "$@"; do
    case $arg in
      --*=*) arg=${arg#--}; opt[${arg%%=*}]=${arg#*=} ;;
      *) die "unexpected argument: $arg" ;;
    esac
  done
}
need() {
  local name
  for name in "$@"; do
    [ -n "${opt[$name]+set}" ] || die "missing option --$name"
  done
}

# A directory given to install() as relative lies under the prefix.
under_prefix() {
  case $2 in
    /*) printf '%s\n' "$2" ;;
    *) printf '%s\n' "${1%/}/$2" ;;
  esac
}

desktop_key() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}

# Width and height from a PNG's IHDR chunk.
png_size() {
  local w h
  w=$(od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  h=$(od -An -tu1 -j20 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  printf '%sx%s\n' "$w" "$h"
}

is_elf() {
  [ "$(head -c 4 "$1" | od -An -c | tr -d ' ')" = '177ELF' ]
}

# A gzip file as Debian wants it: sound, with no name and no time stamp
# (gzip -9n), so that builds are reproducible.
is_gzip_n() {
  gzip -t "$1" 2>/dev/null && [ "$(od -An -tx1 -j3 -N5 "$1" | tr -d ' \n')" = 0000000000 ]
}

# The program's data folder seen from the folder it is installed in, as the
# program itself finds it.
beside_program() {
  printf '%s\n' "$1/${opt[data-from-program]}/armor.html"
}

# The files every install must hold, under DESTDIR root and prefix.
check_tree() {
  local root=$1 prefix=$2 bin data doc desktop size icon page file
  bin=$root$(under_prefix "$prefix" "${opt[bindir]}")
  data=$root$(under_prefix "$prefix" "${opt[datadir]}")
  doc=$(under_prefix "$prefix" "${opt[docdir]}")
  desktop=$data/applications/vellmar-heroes.desktop
  echo "--- tree for prefix $prefix in $root"

  for exe in vellmar-heroes vellmar-heroes-table; do
    if [ -x "$bin/$exe" ] && is_elf "$bin/$exe"; then ok "$bin/$exe"; else fail "no executable $bin/$exe"; fi
  done
  for size in 48 256; do
    icon=$data/icons/hicolor/${size}x${size}/apps/vellmar-heroes.png
    if [ ! -f "$icon" ]; then
      fail "no icon $icon"
    elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
      fail "$icon is $(png_size "$icon"), not ${size}x${size}"
    else
      ok "$icon"
    fi
  done
  if [ -f "$data/metainfo/${opt[metainfo]}" ]; then ok "metainfo"; else fail "no $data/metainfo/${opt[metainfo]}"; fi
  if cmp -s "$root$doc/armor.html" "$(dirname "${opt[program]}")/armor.html"; then
    ok "$root$doc/armor.html"
  else
    fail "$root$doc/armor.html missing or not the build's copy"
  fi
  if [ -f "$(beside_program "$bin")" ]; then
    ok "armor.html found from $bin as ${opt[data-from-program]}"
  else
    fail "no armor.html at ${opt[data-from-program]} from $bin"
  fi
  for page in vellmar-heroes vellmar-heroes-table; do
    file=$root$(under_prefix "$prefix" "${opt[mandir]}")/man6/$page.6.gz
    if is_gzip_n "$file"; then ok "$file"; else fail "no manual page $file compressed with gzip -9n"; fi
  done
  file=$root$(under_prefix "$prefix" "${opt[pkgdocdir]}")
  if head -n 1 "$file/copyright" 2>/dev/null |
       grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' &&
     is_gzip_n "$file/changelog.gz"; then
    ok "$file/copyright (machine-readable), $file/changelog.gz"
  else
    fail "no machine-readable copyright or no changelog.gz (gzip -9n) in $file"
  fi

  if [ ! -f "$desktop" ]; then
    fail "no desktop entry $desktop"
    return
  fi
  # The program finds armor.html itself, wherever it is started.
  if grep -q '^Path=' "$desktop"; then fail "desktop entry sets Path="; fi
  [ "$(desktop_key "$desktop" Exec)" = vellmar-heroes ] || fail "Exec= is not vellmar-heroes"
  [ "$(desktop_key "$desktop" Icon)" = vellmar-heroes ] || fail "Icon= is not vellmar-heroes"
  [ "$(desktop_key "$desktop" StartupWMClass)" = vellmar-heroes ] || fail "StartupWMClass= is not vellmar-heroes, the window's WM_CLASS"
  # Nothing installed may name the staging folder.
  if grep -rIl -- "$root" "$root" >/dev/null 2>&1; then
    fail "installed files name the staging folder: $(grep -rIl -- "$root" "$root" | tr '\n' ' ')"
  fi
}

cmd_install_tree() {
  need cmake build config work prefix bindir datadir docdir data-from-program mandir pkgdocdir metainfo program table
  local f config=() default=${opt[work]}/install-default usr=${opt[work]}/install-usr status
  for f in "${opt[program]}" "${opt[table]}"; do
    [ -x "$f" ] || die "$f is not built: run cmake --build ${opt[build]} before ctest"
  done
  [ -z "${opt[config]}" ] || config=(--config "${opt[config]}")
  rm -rf -- "$default" "$usr"
  mkdir -p -- "${opt[work]}"

  # As configured, and with the prefix changed at install time as cpack does.
  DESTDIR=$default "${opt[cmake]}" --install "${opt[build]}" "${config[@]}" >"${opt[work]}/install-default.log" 2>&1 ||
    { cat "${opt[work]}/install-default.log" >&2; die "cmake --install failed"; }
  check_tree "$default" "${opt[prefix]}"
  DESTDIR=$usr "${opt[cmake]}" --install "${opt[build]}" "${config[@]}" --prefix /usr >"${opt[work]}/install-usr.log" 2>&1 ||
    { cat "${opt[work]}/install-usr.log" >&2; die "cmake --install --prefix /usr failed"; }
  check_tree "$usr" /usr

  # The installed programs run: no path into the build tree is needed.
  local bin=$usr$(under_prefix /usr "${opt[bindir]}")
  if "$bin/vellmar-heroes-table" --hero 1 --level 1 >/dev/null; then ok "installed vellmar-heroes-table runs"; else fail "installed vellmar-heroes-table fails"; fi
  if command -v timeout >/dev/null; then
    status=0
    # From a folder without armor.html, as from a terminal anywhere.
    (cd "${opt[work]}" && QT_QPA_PLATFORM=offscreen timeout 3 "$bin/vellmar-heroes") >/dev/null 2>&1 || status=$?
    if [ "$status" -eq 124 ]; then ok "installed vellmar-heroes runs until stopped"; else fail "installed vellmar-heroes exited with $status"; fi
  fi
  finish
}

cmd_validate_desktop() {
  need file
  command -v desktop-file-validate >/dev/null ||
    skip "desktop-file-validate not found (Debian package desktop-file-utils)"
  [ -f "${opt[file]}" ] || die "${opt[file]} not installed (packaging_install_tree makes it)"
  local out status=0
  out=$(desktop-file-validate "${opt[file]}" 2>&1) || status=$?
  # Hints and warnings count too: the entry is meant to be clean.
  if [ "$status" -ne 0 ] || [ -n "$out" ]; then
    printf '%s\n' "$out" >&2
    die "desktop-file-validate ${opt[file]} (exit $status)"
  fi
  ok "desktop-file-validate ${opt[file]}"
  finish
}

cmd_validate_metainfo() {
  need root file licences
  command -v appstreamcli >/dev/null || skip "appstreamcli not found (Debian package appstream)"
  [ -f "${opt[file]}" ] || die "${opt[file]} not installed (packaging_install_tree makes it)"
  # The file alone, then with the desktop entry and icon it points to.
  appstreamcli validate --no-net --strict "${opt[file]}" || fail "appstreamcli validate ${opt[file]}"
  appstreamcli validate-tree --no-net --strict "${opt[root]}" || fail "appstreamcli validate-tree ${opt[root]}"

  # The licences the metadata names are those of the tree's LICENSES/, but
  # for what only the web build holds: the fonts it embeds
  # (web/embedded-fonts.txt) and its patches to Qt's browser platform
  # (web/qt-patches/). The desktop program has none of them.
  local named tree web_only=(-e LicenseRef-Liberation-Fonts -e GPL-3.0-only)
  named=$(sed -n 's:.*<\(metadata\|project\)_license>\(.*\)</.*:\2:p' "${opt[file]}" |
          tr ' ()' '\n\n\n' | grep -vxE 'AND|OR|WITH|' | sort -u | tr '\n' ' ')
  tree=$(find "${opt[licences]}" -name '*.txt' -printf '%f\n' | sed 's/[.]txt$//' |
         grep -vxF "${web_only[@]}" | sort -u | tr '\n' ' ')
  if [ "$named" = "$tree" ]; then ok "licences named: $named"; else fail "metadata names '$named', LICENSES/ holds '$tree'"; fi
  finish
}

cmd_deb() {
  need cpack build config work version tree
  local tool deb depends root=${opt[work]}/root config=()
  for tool in dpkg-deb dpkg-shlibdeps dpkg-parsechangelog; do
    command -v "$tool" >/dev/null || skip "$tool not found (Debian packages dpkg, dpkg-dev)"
  done
  command -v lintian >/dev/null || die "lintian not found (Debian package lintian, in the test packages)"
  [ -f "${opt[build]}/CPackConfig.cmake" ] || die "no ${opt[build]}/CPackConfig.cmake: configure first"
  [ -d "${opt[tree]}" ] || die "no install tree ${opt[tree]} (packaging_install_tree makes it)"
  [ -z "${opt[config]}" ] || config=(-C "${opt[config]}")
  rm -rf -- "${opt[work]}"
  mkdir -p -- "${opt[work]}"

  # -B keeps cpack's staging and the package out of the build folder's top.
  if ! "${opt[cpack]}" -G DEB --config "${opt[build]}/CPackConfig.cmake" "${config[@]}" \
       -B "${opt[work]}" >"${opt[work]}/cpack.log" 2>&1; then
    cat "${opt[work]}/cpack.log" >&2
    die "cpack -G DEB failed"
  fi
  shopt -s nullglob
  local debs=("${opt[work]}"/*.deb)
  shopt -u nullglob
  [ ${#debs[@]} -eq 1 ] || die "expected one .deb in ${opt[work]}, found ${#debs[@]}"
  deb=${debs[0]}
  echo "--- $deb"
  dpkg-deb -f "$deb"

  [ "$(dpkg-deb -f "$deb" Package)" = vellmar-heroes ] || fail "Package is not vellmar-heroes"
  [ "$(dpkg-deb -f "$deb" Version)" = "${opt[version]}" ] || fail "Version is not ${opt[version]}"
  [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "Section is not games"
  [[ "$(dpkg-deb -f "$deb" Maintainer)" == *@* ]] || fail "Maintainer has no address"
  # One name per line, without version constraints or alternatives' bars.
  depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//')
  for pkg in xdg-utils fonts-liberation; do
    if grep -qx -- "$pkg" <<<"$depends"; then ok "Depends: $pkg"; else fail "Depends lacks $pkg"; fi
  done
  if grep -qE '^libqt6[a-z0-9]*6(t64)?$' <<<"$depends"; then ok "Depends: a libqt6 package"; else fail "Depends has no libqt6 package (dpkg-shlibdeps)"; fi

  # The package holds what cmake --install --prefix /usr puts in place, which
  # the install-tree check goes through: the same files, the same contents
  # but for the stripped programs.
  dpkg-deb -x "$deb" "$root"
  local listing=${opt[work]}/listing.diff file
  files_of() { (cd "$1" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort); }
  if diff <(files_of "${opt[tree]}") <(files_of "$root") >"$listing"; then
    ok "the package's $(files_of "$root" | wc -l) files are the install tree's"
  else
    fail "the package's files differ from the install tree's (< tree, > package):"
    cat "$listing" >&2
  fi
  while IFS= read -r file; do
    [ -f "${opt[tree]}/$file" ] || continue
    if is_elf "$root/$file"; then
      [ -x "$root/$file" ] || fail "$file is not executable in the package"
    elif ! cmp -s "${opt[tree]}/$file" "$root/$file"; then
      fail "$file differs from the install tree's"
    fi
  done < <(files_of "$root")
  local doc=$root/usr/share/doc/vellmar-heroes
  if [ -f "$doc/changelog.gz" ]; then
    gzip -dc "$doc/changelog.gz" >"${opt[work]}/changelog"
    if [ "$(dpkg-parsechangelog -l "${opt[work]}/changelog" -S Version)" = "${opt[version]}" ]; then
      ok "changelog.gz: latest entry ${opt[version]}"
    else
      fail "changelog.gz's latest entry is not ${opt[version]}"
    fi
  fi

  # The rest of Debian's rules (copyright, changelog, manual pages,
  # permissions, compression): no error or warning; the informational tags
  # are shown, not counted.
  local status=0 tags
  tags=$(lintian --display-info --fail-on error,warning "$deb" 2>&1) || status=$?
  grep -v 'running with root privileges' <<<"$tags" || true
  if [ "$status" -eq 0 ]; then ok "lintian: no error or warning"; else fail "lintian reports errors or warnings (exit $status)"; fi
  finish
}

cmd_manual() {
  need page
  command -v man >/dev/null || skip "man not found (Debian package man-db)"
  [ -f "${opt[page]}" ] || die "${opt[page]} is not built: run cmake --build before ctest"
  local warnings status=0
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "${opt[page]}" 2>&1 >/dev/null) || status=$?
  if [ "$status" -eq 0 ] && [ -z "$warnings" ]; then
    ok "man --warnings -l ${opt[page]}"
  else
    printf '%s\n' "$warnings" >&2
    fail "man --warnings -l ${opt[page]} (exit $status)"
  fi

  [ -n "${opt[help-of]:-}" ] || { finish; return; }
  # Every option the program's --help names, as the page prints it.
  local help page option
  help=$("${opt[help-of]}" --help) || die "${opt[help-of]} --help failed"
  page=$(LC_ALL=C MANWIDTH=200 man -l "${opt[page]}" 2>/dev/null | col -b)
  for option in $(grep -oE -- '(^|[][ |])--?[[:alpha:]][[:alnum:]-]*' <<<"$help" | sed 's/^[^-]*//' | sort -u); do
    if grep -qE -- "(^|[^[:alnum:]-])$option([^[:alnum:]-]|\$)" <<<"$page"; then
      ok "page names $option"
    else
      fail "page does not name $option, which --help lists"
    fi
  done
  finish
}

[ $# -ge 1 ] || die "usage: $0 install-tree|validate-desktop|validate-metainfo|deb|manual --option=value..."
command=$1
shift
parse_options "$@"
case $command in
  install-tree) cmd_install_tree ;;
  validate-desktop) cmd_validate_desktop ;;
  validate-metainfo) cmd_validate_metainfo ;;
  deb) cmd_deb ;;
  manual) cmd_manual ;;
  *) die "unknown check: $command" ;;
esac
