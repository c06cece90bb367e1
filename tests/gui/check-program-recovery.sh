#!/bin/sh
# The real program under Xvfb, driven with real input: a character is
# changed, the program is killed with SIGKILL once its recovery copy is
# written, and the next start asks about it; Restore and Save give back the
# character exactly as the killed window held it (the same saved bytes).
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

# A display of our own: the first free number from a start of our own.
number=$((100 + $$ % 500))
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
Xvfb ":$number" -screen 0 1280x960x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
cleanup() { [ -n "$app" ] && kill -9 "$app" 2>/dev/null; kill "$xvfb" 2>/dev/null; }
trap cleanup EXIT
export DISPLAY=":$number"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# Waits (up to 30 s) for a window whose name matches; the display is ours,
# so every window on it is the program's. (Given a process too, xdotool
# answers with the process's first window, whatever its name.)
window() { timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
press() { xdotool windowfocus "$1" 2>/dev/null; sleep 0.3; xdotool key --clearmodifiers "$2"; sleep 0.5; }
shot() { [ -n "$shots" ] && mkdir -p "$shots" && import -window "$1" "$shots/$2.png"; }

"$program" "$file" >"$scratch/out" 2>"$scratch/err" </dev/null &
app=$!
main="$(window '^Halvane Character Generator')"
[ -n "$main" ] || fail "the window did not open"
sleep 1
# The name field of the Concept page, as a player clicks it.
xdotool mousemove --window "$main" 139 230 click 1
sleep 0.3
xdotool key --clearmodifiers End
xdotool type --delay 20 " the Killed"
copy=
for _ in $(seq 100); do
  for c in "$recovery"/*.hcs; do
    [ -f "$c" ] && grep -q 'Nathaniel the Killed' "$c" && copy="$c"
  done
  [ -n "$copy" ] && break
  sleep 0.1
done
[ -n "$copy" ] || fail "no recovery copy was written"
sleep 0.5
cp "$copy" "$scratch/expected.hcs"
kill -9 "$app"
wait "$app" 2>/dev/null
app=
ls "$recovery"/*.lock >/dev/null 2>&1 || fail "the killed window left no lock (it should: it was killed)"
cmp -s "$file" "$character" || fail "the character file changed before it was saved"

"$program" >"$scratch/out" 2>"$scratch/err" </dev/null &
app=$!
question="$(window '^Unsaved Character$')"
[ -n "$question" ] || fail "no question about the recovery copy"
sleep 0.5
shot "$question" restore-question
# Return presses the default button, Restore.
press "$question" Return
main="$(window '^Halvane Character Generator')"
shot "$main" restored
press "$main" ctrl+s
dialog="$(window 'Save you character sheet')"
[ -n "$dialog" ] || fail "no save dialog"
sleep 0.5
# The dialog proposes the file the copy came from; Return takes it.
press "$dialog" Return
info="$(window '^Information$')"
[ -n "$info" ] || fail "no word that the character was saved"
press "$info" Return
cmp -s "$file" "$scratch/expected.hcs" || fail "the saved character differs from the one the killed window held"
for _ in $(seq 20); do ls "$recovery"/*.hcs >/dev/null 2>&1 || break; sleep 0.1; done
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
