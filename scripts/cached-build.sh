# Helpers for the scripts that build a Qt of their own (windows.sh, web.sh),
# sourced by them. They expect $qt_version and say() from the script.

# The settings both share: parallel jobs, the cache outside the checkout, and
# sudo where not root.
jobs=${VELLMAR_JOBS:-$(nproc 2>/dev/null || echo 2)}
cache=${VELLMAR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vellmar-heroes}
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# apt-get source needs a deb-src entry; add one mirroring the machine's own
# Debian entries if it has none.
ensure_qt_source() {
  have_deb_src() { apt-get source --print-uris -qq "qt6-base=$qt_version" >/dev/null 2>&1; }
  have_deb_src && return 0
  local src_list src_entries
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    # Debian 12's images keep their entries in deb822 form.
    src_list=/etc/apt/sources.list.d/vellmar-heroes-deb-src.sources
    src_entries=$(sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources)
  else
    # Installed systems often have one-line entries in sources.list.
    src_list=/etc/apt/sources.list.d/vellmar-heroes-deb-src.list
    src_entries=$(sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list)
  fi
  [ -n "$src_entries" ] || { echo "No Debian entry in the apt sources to add deb-src for" >&2; exit 1; }
  say "Adding $src_list (Debian source packages)"
  printf '%s\n' "$src_entries" | "${as_root[@]}" tee "$src_list" >/dev/null
  "${as_root[@]}" apt-get update -qq
  have_deb_src || { echo "Qt's source $qt_version is not in the archive" >&2; exit 1; }
}

# Builds into a temporary folder inside the cache and renames the finished
# install into place, so an interrupted build leaves nothing that looks done.
# A lock makes concurrent runs wait for one build instead of doing it twice.
#   cached_build <final folder> <function that installs into $DESTDIR$final>
cached_build() {
  local final=$1 builder=$2
  [ -e "$final/.complete" ] && return 0
  exec {lock}>"$final.lock"
  flock "$lock"
  if [ ! -e "$final/.complete" ]; then
    # Holding the lock, any work folder of this key is a killed run's.
    rm -rf "$final".tmp.*
    local work
    work=$(mktemp -d "$final.tmp.XXXXXX")
    ( trap 'rm -rf "$work"' EXIT
      cd "$work"
      "$builder" "$final" "$work"
      touch "$work/dest$final/.complete"
      rm -rf "$final"
      mv -T "$work/dest$final" "$final" )
  fi
  flock -u "$lock"
  exec {lock}>&-
}

# Qt's own warnings are many: the full log stays quiet, every hundredth step
# shows progress, and a failure shows the end of the log.
#   quiet_build <build folder> <log>
quiet_build() {
  if ! cmake --build "$1" -j "$jobs" 2>&1 | tee "$2" | grep --line-buffered -E '^\[[0-9]*00/'; then
    tail -n 60 "$2" >&2
    return 1
  fi
}

# Builds a folder and fails on any warning in its log, kept there as
# build.log: the compiler's warnings are errors already, the linker's and the
# other tools' are not, and the Linux build has none of either.
#   build_warning_free <build folder> <what, for the message> [cmake --build option...]
build_warning_free() {
  local folder=$1 what=$2 log="$1/build.log"
  shift 2
  cmake --build "$folder" -j "$jobs" "$@" 2>&1 | tee "$log"
  if grep -q 'warning:' "$log"; then
    echo "$what has warnings (see $log)" >&2
    exit 1
  fi
}
