#!/bin/sh
# The program's and hcstool's help in the language the environment asks for:
# LANGUAGE's list before the locale, a country's language from its own
# ("de_AT" reads German), and English for a C locale or an English entry,
# exactly as it always read. No display is needed.
# Usage: check-program-languages.sh PROGRAM HCSTOOL SCRATCH_DIR
set -u
program="$1" tool="$2" scratch="$3"
rm -rf "$scratch"
mkdir -p "$scratch/home"
fail() { echo "FAIL: $*" >&2; exit 1; }
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_STATE_HOME="$scratch/state"
# Each run below names the language it checks; nothing else may depend on
# the locale of whoever runs the test.
export LC_ALL=C.UTF-8 LANGUAGE=

program_en='Creates player characters for the Halvane role-playing game, saves them as character files (*.hcs) and prints their character sheets.'
program_de='Erstellt Spielercharaktere für das Rollenspiel Halvane, speichert sie als Charakterdateien (*.hcs) und druckt ihre Charakterbögen.'
program_fr='Crée des personnages joueurs pour le jeu de rôle Halvane, les enregistre comme fichiers de personnage (*.hcs) et imprime leurs feuilles de personnage.'
tool_en='Check and convert Halvane character files (*.hcs) without the window.'
tool_de='Halvane-Charakterdateien (*.hcs) ohne das Fenster prüfen und umwandeln.'
tool_fr='Vérifie et convertit les fichiers de personnage Halvane (*.hcs) sans la fenêtre.'

# check EXPECTED_LANGUAGE VARIABLE=VALUE...
check() {
  language="$1"; shift
  eval "want_program=\$program_$language want_tool=\$tool_$language"
  out="$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
         "$@" "$program" --help)" || fail "$* program --help exited $?"
  echo "$out" | grep -qxF "$want_program" || fail "$* program --help is not in $language: $out"
  out="$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
         "$@" "$tool" --help)" || fail "$* hcstool --help exited $?"
  echo "$out" | grep -qxF "$want_tool" || fail "$* hcstool --help is not in $language: $out"
}

check de LANG=de_DE.UTF-8
check fr LANG=fr_FR.UTF-8
check de LC_MESSAGES=de_AT.UTF-8 LANG=fr_FR.UTF-8
check fr LANGUAGE=fr:de LANG=de_DE.UTF-8
check de LANGUAGE=it:de LANG=fr_FR.UTF-8
check en LANGUAGE=en:de LANG=de_DE.UTF-8
check en LANGUAGE=de LC_ALL=C LANG=fr_FR.UTF-8
check en LANG=C.UTF-8
check en LANG=it_IT.UTF-8
check en

# English stays as it always read: the first lines of both helps.
out="$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$program" --help | head -n 1)"
[ "$out" = "Usage: HalvaneCharacterSheet [options] [FILE]" ] || fail "English program help starts: $out"
out="$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$tool" --help | head -n 1)"
[ "$out" = "Usage: hcstool COMMAND ARGUMENTS..." ] || fail "English hcstool help starts: $out"

# Qt's own words of the program's help come in the same language.
out="$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$program" --help)"
echo "$out" | grep -q '^Options:$' && fail "German help keeps Qt's English \"Options:\": $out"
# A usage error is said in the language too, and still exits 2.
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$tool" >"$scratch/out" 2>"$scratch/err"
rc=$?
[ "$rc" = 2 ] || fail "hcstool without a command exited $rc"
grep -qx 'hcstool: kein Befehl angegeben' "$scratch/err" || fail "German usage error: $(cat "$scratch/err")"
echo "languages ok"
