#!/bin/sh
# The real program under Xvfb, driven with real input: a character is
# changed, the program is killed with SIGKILL once its recovery copy is
# written, and the next start asks about it; Restore and Save give back the
# character exactly as the killed window held it (the same saved bytes, and
# the journal entry of the change). A start with a file that cannot be
# loaded asks only once its error is answered.
# Usage: check-program-recovery.sh PROGRAM CHARACTER_FILE SCRATCH_DIR [SHOTS_DIR]
# SHOTS_DIR, if given, receives pictures of the question and the File menu.
set -u
program="$1" character="$2" scratch="$3" shots="${4:-}"
rm -rf "$scratch"
mkdir -p "$scratch"
fail() { echo "FAIL: $*" >&2; [ -f "$scratch/err" ] && cat "$scratch/err" >&2; exit 1; }
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_STATE_HOME="$scratch/state"
mkdir -p "$HOME"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# The programs speak the language the locale asks for; what is read here is
# their English, whatever the locale of whoever runs the test.
export LC_ALL=C.UTF-8 LANGUAGE=
recovery="$XDG_STATE_HOME/halvane-character-sheet/recovery"
file="$scratch/nathaniel.hcs"
cp "$character" "$file"

# A display of our own, numbered by Xvfb once it accepts connections; it
# does not start over when its last client leaves (the killed program), which
# would refuse the next one arriving at that moment.
Xvfb -displayfd 3 -screen 0 1280x960x24 -nolisten tcp -noreset 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
app=
cleanup() {
  [ -n "$app" ] && kill -9 "$app" 2>/dev/null
  [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
}
trap cleanup EXIT
# Every wait below is for something to happen, with a deadline only a hung
# program misses: a loaded machine is slow, never wrong.
for _ in $(seq 600); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$scratch/display")"
unset DBUS_SESSION_BUS_ADDRESS
# A session bus of our own, ended with the display: without one, each Qt
# program on it starts a bus through X11 that outlives the check, and the
# buses left over use up the user's inotify instances.
if command -v dbus-launch >/dev/null 2>&1; then eval "$(dbus-launch --sh-syntax)"; fi

# Waits for a window whose name matches; the display is ours, so every
# window on it is the program's. (Given a process too, xdotool answers with
# the process's first window, whatever its name.)
window() { timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
# A key to a window: the server gives it the keyboard before it makes the
# key, as both go in one connection.
press() { xdotool windowfocus "$1" key --clearmodifiers "$2"; }
# Pictures wait a moment for the window to be painted; the test never does.
shot() { [ -n "$shots" ] && mkdir -p "$shots" && sleep 0.5 && import -window "$1" "$shots/$2.png"; }
# Waits for a file of the recovery folder that holds text; prints its name.
copy_holding() {
  for _ in $(seq 600); do
    for c in "$recovery"/*."$1"; do
      [ -f "$c" ] && grep -qF "$2" "$c" && { echo "$c"; return; }
    done
    sleep 0.1
  done
}

"$program" "$file" >"$scratch/out" 2>"$scratch/err" </dev/null &
app=$!
main="$(window 'Halvane Character Generator')"
[ -n "$main" ] || fail "the window did not open"
# The name field of the Concept page, as a player clicks it. The program
# takes the input in order, after the file is loaded.
xdotool mousemove --window "$main" 139 230 click 1 key --clearmodifiers End type --delay 20 " the Killed"
copy="$(copy_holding hcs 'Nathaniel the Killed')"
[ -n "$copy" ] || fail "no recovery copy was written"
# The file it came from is written beside it, after it: Save proposes it.
[ -n "$(copy_holding info "source=$file")" ] || fail "the recovery copy names no file it came from"
cp "$copy" "$scratch/expected.hcs"
kill -9 "$app"
wait "$app" 2>/dev/null
app=
ls "$recovery"/*.lock >/dev/null 2>&1 || fail "the killed window left no lock (it should: it was killed)"
cmp -s "$file" "$character" || fail "the character file changed before it was saved"

# A start with a file that cannot be loaded: its error comes first, and the
# question about the copy only once the error is answered, as the window is
# shown (and so looks for copies) while the error's box is open. Killed at
# the question, the program leaves the copy for the next start.
printf 'not a character\n' >"$scratch/broken.hcs"
"$program" "$scratch/broken.hcs" >"$scratch/out" 2>"$scratch/err" </dev/null &
app=$!
error="$(window '^Error$')"
[ -n "$error" ] || fail "no error about the file that cannot be loaded"
[ -z "$(xdotool search --onlyvisible --name '^Unsaved Character$' 2>/dev/null)" ] ||
  fail "the question about the copy came while the error was open"
press "$error" Return
[ -n "$(window '^Unsaved Character$')" ] || fail "no question about the recovery copy after the error"
kill -9 "$app"
wait "$app" 2>/dev/null
app=

"$program" >"$scratch/out" 2>"$scratch/err" </dev/null &
app=$!
question="$(window '^Unsaved Character$')"
[ -n "$question" ] || fail "no question about the recovery copy"
shot "$question" restore-question
# Return presses the default button, Restore; the window then holds the
# character, unsaved.
press "$question" Return
main="$(window '\* — Halvane Character Generator$')"
[ -n "$main" ] || fail "the character was not restored"
shot "$main" restored
press "$main" ctrl+s
dialog="$(window 'Save you character sheet')"
[ -n "$dialog" ] || fail "no save dialog"
# The dialog proposes the file the copy came from; Return takes it.
press "$dialog" Return
info="$(window '^Information$')"
[ -n "$info" ] || fail "no word that the character was saved"
press "$info" Return
# The save also tells in the file's journal what changed since the file.
sed "s|</Character>\$|<Journal><Entry date=\"$(date +%F)\"><Change text=\"Name: Nathaniel → Nathaniel the Killed\"/></Entry></Journal></Character>|" \
  "$scratch/expected.hcs" >"$scratch/expected-saved.hcs"
cmp -s "$file" "$scratch/expected-saved.hcs" || fail "the saved character differs from the one the killed window held"
for _ in $(seq 600); do ls "$recovery"/*.hcs >/dev/null 2>&1 || break; sleep 0.1; done
ls "$recovery"/*.hcs >/dev/null 2>&1 && fail "a copy is left after the save: $(ls "$recovery")"

if [ -n "$shots" ]; then
  # File, Open Recent, with the character just saved.
  press "$main" alt+f
  sleep 0.3
  xdotool key --clearmodifiers r
  sleep 0.8
  eval "$(xdotool getwindowgeometry --shell "$main")"
  import -window root -crop "900x400+${X}+${Y}" "$shots/open-recent.png"
fi
echo "recovery ok"
