#!/bin/sh
# What a screen reader hears, read from outside the program through the real
# accessibility bus (AT-SPI): on a display, session bus and accessibility bus
# of its own, the program opens a character, and the Concept step's Name and
# Word fields must be announced by their labels, its Kind and Superior lists
# labelled by theirs (the bridge reports a drop-down's choice as its name and
# its label through the labelled-by relation, which Orca reads), and none of
# them by their group's caption.
# Usage: check-program-a11y.sh PROGRAM CHARACTER_FILE SCRATCH_DIR
# Exits 77 (skipped) with the reason when a program it needs is missing.
set -u
program="$1" character="$2" scratch="$3"
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
for need in Xvfb dbus-launch "$launcher" "$python"; do
  command -v "$need" >/dev/null 2>&1 || { echo "SKIP: $need is missing (Debian: xvfb, dbus-x11, at-spi2-core)"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: the Python module pyatspi is missing (Debian: python3-pyatspi)"; exit 77; }

rm -rf "$scratch"
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
fail() { echo "FAIL: $*" >&2; [ -f "$scratch/err" ] && cat "$scratch/err" >&2; exit 1; }
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_STATE_HOME="$scratch/state" \
  XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# The programs speak the language the locale asks for; the labels read here
# are their English, whatever the locale of whoever runs the test.
export LC_ALL=C.UTF-8 LANGUAGE=

# A display of our own: the first free number from a start of our own (a
# server that is still ending keeps its lock), written by Xvfb once it
# accepts connections; it does not start over when its last client (dbus-launch)
# leaves, which would refuse the program arriving at that moment.
number=$((100 + $$ % 500))
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
Xvfb ":$number" -displayfd 3 -screen 0 1280x960x24 -nolisten tcp -noreset 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
app= bus= DBUS_SESSION_BUS_PID=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$bus" ] && kill "$bus" 2>/dev/null
  [ -n "$DBUS_SESSION_BUS_PID" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  # Until the server is gone, a client of the next one could still reach it.
  wait "$xvfb" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
trap 'exit 1' INT TERM
# Each wait is for something to happen, with a deadline only a hung program
# misses: a loaded machine is slow, never wrong.
for _ in $(seq 600); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$scratch/display")"

# A session bus, and the accessibility bus the bridge finds through it.
eval "$(dbus-launch --sh-syntax)" || fail "dbus-launch did not start a session bus"
"$launcher" --launch-immediately >"$scratch/bus.log" 2>&1 &
bus=$!

# Without a desktop that turns accessibility on, Qt must be told to.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" --no-recovery "$character" >"$scratch/out" 2>"$scratch/err" </dev/null &
app=$!

timeout 60 "$python" - "$app" <<'PY' || fail "the Concept step is not announced as it should be"
import sys, time
import pyatspi

pid = int(sys.argv[1])

def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        node = desktop.getChildAtIndex(i)
        try:
            if node is not None and node.get_process_id() == pid and node.childCount > 0:
                return node
        except Exception:
            pass
    return None

def walk(node, out):
    try:
        out.append(node)
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                walk(child, out)
    except Exception:
        pass
    return out

def labels(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names

def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)

# The program registers on the bus once its window is up (waited for within
# the minute the script gives this reader, so that its word is seen).
found = None
deadline = time.monotonic() + 50
while time.monotonic() < deadline:
    found = program()
    if found is not None and any(n.getRoleName() == 'text' and showing(n) for n in walk(found, [])):
        break
    time.sleep(0.1)
if found is None:
    sys.exit('the program never appeared on the accessibility bus')
nodes = [n for n in walk(found, []) if showing(n)]
fields = [n.name for n in nodes if n.getRoleName() == 'text' and n.getState().contains(pyatspi.STATE_FOCUSABLE)]
lists = [labels(n) for n in nodes if n.getRoleName() == 'combo box']
print('fields:', fields)
print('drop-downs labelled by:', lists)
faults = []
for name in ('Name', 'Word'):
    if fields.count(name) != 1:
        faults.append('no one field named %r' % name)
for label in ('Kind', 'Superior'):
    if sum(1 for l in lists if l and l[0] == label) != 1:
        faults.append('no one drop-down labelled %r' % label)
if 'Basic Details' in fields:
    faults.append('a field is still named after its group')
if faults:
    sys.exit('; '.join(faults))
PY
echo "PASS: the Concept step's fields are announced by their labels"
