# The environment every Wine run of the project starts from: quiet, no Mono
# or Gecko prompt, no menu entries written into the home folder. Sourced by
# scripts/windows.sh, packaging/windows/check-windows.sh and the build's Wine
# runner (cmake/wine-run.sh.in); a value already set is kept.
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=d}"
