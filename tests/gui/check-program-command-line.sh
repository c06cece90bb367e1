#!/bin/sh
# The program's command line: help and version answer without a display,
# wrong usage is refused with exit 2 and a usage on stderr; the window looks
# for the recovery copies of killed windows unless told not to.
# Usage: check-program-command-line.sh PROGRAM VERSION SCRATCH_DIR CHARACTER_FILE
set -u
program="$1" version="$2" scratch="$3" character="$4"
rm -rf "$scratch"
mkdir -p "$scratch"
fail() { echo "FAIL: $*" >&2; exit 1; }
# The programs speak the language the locale asks for; what is read here is
# their English, whatever the locale of whoever runs the test.
export LC_ALL=C.UTF-8 LANGUAGE=
# The program reads settings and keeps recovery copies in the user's
# folders: here, folders of the test's own.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_STATE_HOME="$scratch/state"
mkdir -p "$HOME"

for option in --help -h; do
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$option")" || fail "$option exited $?"
  echo "$out" | grep -q '^Usage: HalvaneCharacterSheet \[options\] \[FILE\]$' || fail "$option printed: $out"
done
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version)" || fail "--version exited $?"
[ "$out" = "HalvaneCharacterSheet $version" ] || fail "--version printed: $out"

out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -version)" || fail "-version exited $?"
[ "$out" = "HalvaneCharacterSheet $version" ] || fail "-version printed: $out"

# Usage errors are found before any display is opened, so they are the same
# with a display and without one; the toolkit's own options are no error and
# no bundle of letters ("-reverse" is not -r -e -v...).
for display in none offscreen; do
  for args in "--bogus" "one.hcs two.hcs" "-reverse --bogus" "-style fusion one.hcs two.hcs" \
              "--platform offscreen -stylesheet=x.qss --bogus" "-bogus"; do
    if [ "$display" = none ]; then
      # shellcheck disable=SC2086
      env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" $args >"$scratch/out" 2>"$scratch/err" </dev/null
    else
      # shellcheck disable=SC2086
      QT_QPA_PLATFORM=offscreen "$program" $args >"$scratch/out" 2>"$scratch/err" </dev/null
    fi
    rc=$?
    [ "$rc" = 2 ] || fail "'$args' ($display) exited $rc: $(cat "$scratch/err")"
    grep -q '^Usage: HalvaneCharacterSheet' "$scratch/err" || fail "'$args' ($display) gave no usage on stderr: $(cat "$scratch/err")"
    [ ! -s "$scratch/out" ] || fail "'$args' ($display) wrote to stdout: $(cat "$scratch/out")"
  done
done

# With the toolkit's options alone the window opens (and is still open when
# it is stopped): they went to the toolkit, not to our parser.
QT_QPA_PLATFORM=offscreen timeout 5 "$program" -reverse -style fusion --stylesheet "$scratch/none.qss" \
  >"$scratch/out" 2>"$scratch/err" </dev/null
rc=$?
[ "$rc" = 124 ] || fail "toolkit options: exited $rc: $(cat "$scratch/err")"
[ ! -s "$scratch/out" ] || fail "toolkit options wrote to stdout: $(cat "$scratch/out")"

# A copy left by a window that no longer runs: the program takes its lock to
# ask about it (the question waits for an answer until the program is
# stopped); with --no-recovery, or the setting off, it leaves it alone.
recovery="$XDG_STATE_HOME/halvane-character-sheet/recovery"
mkdir -p "$recovery"
cp "$character" "$recovery/left.hcs"
asked() {
  rm -f "$recovery/left.lock"
  QT_QPA_PLATFORM=offscreen "$program" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null &
  pid=$!
  locked=no
  for _ in $(seq 50); do
    if [ -f "$recovery/left.lock" ] && [ "$(head -n 1 "$recovery/left.lock")" = "$pid" ]; then locked=yes; break; fi
    sleep 0.1
  done
  kill "$pid"; wait "$pid" 2>/dev/null
  echo "$locked"
}
[ "$(asked)" = yes ] || fail "no question about the recovery copy: $(cat "$scratch/err")"
[ "$(asked "$character")" = yes ] || fail "a file named: no question about the recovery copy"
[ "$(asked --no-recovery)" = no ] || fail "--no-recovery: the recovery copy was looked at"
mkdir -p "$XDG_CONFIG_HOME/example.org"
printf '[Recovery]\nEnabled=false\n' >"$XDG_CONFIG_HOME/example.org/HalvaneCharacterSheet.conf"
[ "$(asked)" = no ] || fail "recovery off in the settings: the recovery copy was looked at"
[ -f "$recovery/left.hcs" ] || fail "the recovery copy was removed"

echo "command line ok"
