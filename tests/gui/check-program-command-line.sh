#!/bin/sh
# The program's command line: help and version answer without a display,
# wrong usage is refused with exit 2 and a usage on stderr; the window looks
# for the recovery copies of killed windows unless told not to (seen on a
# display of the test's own, Xvfb).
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

# The window's own checks run on a display of ours, numbered by Xvfb once it
# accepts connections, so that what the program shows is seen. Every wait
# below is for something to happen, with a deadline only a hung program
# misses: a loaded machine is slow, never wrong.
Xvfb -displayfd 3 -screen 0 1280x960x24 -nolisten tcp -noreset 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
}
trap cleanup EXIT
for _ in $(seq 600); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$scratch/display")"
unset DBUS_SESSION_BUS_ADDRESS
# A session bus of our own, ended with the display: without one, each Qt
# program on it starts a bus through X11 that outlives the check, and the
# buses left over use up the user's inotify instances.
if command -v dbus-launch >/dev/null 2>&1; then eval "$(dbus-launch --sh-syntax)"; fi
window() { timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }

# Starts the program with the arguments and sets how its start ended:
# "question" once it asks about a recovery copy (it still runs, as pid),
# "quit" once Ctrl+Q, sent to its window, has ended it with 0, or what else
# happened. A window a question blocks never takes the key, and one that
# asks nothing takes it only once its start is over, so each answer comes
# when it is certain. (The server gives the window the keyboard before it
# makes the key, as both go in one connection.)
start() {
  QT_QPA_PLATFORM=xcb "$program" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null &
  pid=$!
  ended="no window"
  main="$(window 'Halvane Character Generator')"
  [ -n "$main" ] || return
  xdotool windowfocus "$main" key --clearmodifiers ctrl+q
  ended="neither quit nor asked"
  for _ in $(seq 600); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      rc=$?
      pid=
      if [ "$rc" = 0 ]; then ended=quit; else ended="exited $rc"; fi
      return
    fi
    if [ -n "$(xdotool search --onlyvisible --name '^Unsaved Character$' 2>/dev/null)" ]; then
      ended=question
      return
    fi
    sleep 0.1
  done
}
stop() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  pid=
}

# With the toolkit's options alone the window opens and runs: they went to
# the toolkit, not to our parser.
start -reverse -style fusion --stylesheet "$scratch/none.qss"
stop
[ "$ended" = quit ] || fail "toolkit options: $ended: $(cat "$scratch/err")"
[ ! -s "$scratch/out" ] || fail "toolkit options wrote to stdout: $(cat "$scratch/out")"

# A copy left by a window that no longer runs: the program takes its lock to
# ask about it; with --no-recovery, or the setting off, it leaves it alone.
recovery="$XDG_STATE_HOME/halvane-character-sheet/recovery"
mkdir -p "$recovery"
cp "$character" "$recovery/left.hcs"
# Sets answer: "yes" when the program asked, holding the copy's lock; "no"
# when it ran without a question and never took the lock.
ask() {
  rm -f "$recovery/left.lock"
  start "$@"
  if [ "$ended" = question ]; then
    if [ "$(head -n 1 "$recovery/left.lock" 2>/dev/null)" = "$pid" ]; then answer=yes; else answer="asked without the lock"; fi
  elif [ "$ended" = quit ]; then
    if [ -e "$recovery/left.lock" ]; then answer="no question, yet the lock was taken"; else answer=no; fi
  else
    answer="$ended"
  fi
  stop
}
ask
[ "$answer" = yes ] || fail "no question about the recovery copy ($answer): $(cat "$scratch/err")"
ask "$character"
[ "$answer" = yes ] || fail "a file named: no question about the recovery copy ($answer)"
ask --no-recovery
[ "$answer" = no ] || fail "--no-recovery: the recovery copy was looked at ($answer)"
mkdir -p "$XDG_CONFIG_HOME/example.org"
printf '[Recovery]\nEnabled=false\n' >"$XDG_CONFIG_HOME/example.org/HalvaneCharacterSheet.conf"
ask
[ "$answer" = no ] || fail "recovery off in the settings: the recovery copy was looked at ($answer)"
[ -f "$recovery/left.hcs" ] || fail "the recovery copy was removed"

echo "command line ok"
