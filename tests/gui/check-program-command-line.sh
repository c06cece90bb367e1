#!/bin/sh
# The program's command line: help and version answer without a display,
# wrong usage is refused with exit 2 and a usage on stderr.
# Usage: check-program-command-line.sh PROGRAM VERSION SCRATCH_DIR
set -u
program="$1" version="$2" scratch="$3"
mkdir -p "$scratch"
fail() { echo "FAIL: $*" >&2; exit 1; }

for option in --help -h; do
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$option")" || fail "$option exited $?"
  echo "$out" | grep -q '^Usage: HalvaneCharacterSheet \[options\] \[FILE\]$' || fail "$option printed: $out"
done
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version)" || fail "--version exited $?"
[ "$out" = "HalvaneCharacterSheet $version" ] || fail "--version printed: $out"

for args in "--bogus" "one.hcs two.hcs"; do
  # shellcheck disable=SC2086
  QT_QPA_PLATFORM=offscreen "$program" $args >"$scratch/out" 2>"$scratch/err" </dev/null
  rc=$?
  [ "$rc" = 2 ] || fail "'$args' exited $rc"
  grep -q '^Usage: HalvaneCharacterSheet' "$scratch/err" || fail "'$args' gave no usage on stderr: $(cat "$scratch/err")"
  [ ! -s "$scratch/out" ] || fail "'$args' wrote to stdout"
done
echo "command line ok"
