#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR under /usr and checks the tree the
# way a desktop would use it: the launcher, the file type of character files,
# every icon, the AppStream metadata, the manual pages, the translations and
# the installed hcstool reading a character file and painting its sheet. Then builds the Debian package and fails
# on any lintian error or warning.
#   check-install.sh CMAKE CPACK BUILD_DIR PROGRAM_DIR CHARACTER_FILE
# PROGRAM_DIR is where the programs go under the prefix (games). Needs no
# display and never touches the real /usr.
set -euo pipefail

cmake_command="$1"
cpack_command="$2"
build_dir="$3"
program_dir="$4"
character_file="$5"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
dest="$scratch/root"
share="$dest/usr/share"
failures=0
# The programs speak the language the locale asks for; the helps and manual
# pages read here are their English, whatever the locale of whoever runs the
# test (the German check below names its own).
export LC_ALL=C.UTF-8 LANGUAGE=

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

DESTDIR="$dest" "$cmake_command" --install "$build_dir" --prefix /usr >"$scratch/install.log" ||
  { cat "$scratch/install.log" >&2; echo "FAIL: cmake --install" >&2; exit 1; }

# A rule with an absolute destination would escape DESTDIR and write into the
# real system.
stray="$(find "$dest" -mindepth 1 -maxdepth 1 ! -name usr)"
[[ -z "$stray" ]] || fail "installed outside the prefix: $stray"

programs="$dest/usr/$program_dir"
for program in HalvaneCharacterSheet hcstool; do
  binary="$programs/$program"
  if [[ ! -x "$binary" ]]; then
    fail "$program is not installed in $program_dir/"
    continue
  fi
  # An installed program must not load libraries from the build tree.
  if readelf -d "$binary" | grep -E 'R(UN)?PATH' | grep -qF "$build_dir"; then
    fail "$program keeps a search path into the build tree"
  fi
done

# --- the launcher
launchers=("$share"/applications/*.desktop)
if [[ ${#launchers[@]} -ne 1 || ! -f "${launchers[0]}" ]]; then
  fail "expected one launcher in share/applications, found: ${launchers[*]}"
  app_icon=""
else
  launcher="${launchers[0]}"
  # Hints count too: a clean launcher prints nothing.
  if ! report="$(desktop-file-validate "$launcher" 2>&1)" || [[ -n "$report" ]]; then
    fail "desktop-file-validate: $report"
  fi
  key() { sed -n "s/^$1=//p" "$launcher"; }
  [[ "$(key Name)" == "Halvane Character Generator" ]] || fail "launcher Name is '$(key Name)'"
  [[ "$(key Type)" == "Application" ]] || fail "launcher Type is '$(key Type)'"
  [[ ";$(key Categories)" == *";Game;"* ]] || fail "launcher is not in the Game category"
  # A file opened from a file manager reaches the program as its one argument.
  exec_line="$(key Exec)"
  [[ "$exec_line" == "HalvaneCharacterSheet %f" ]] || fail "launcher Exec is '$exec_line'"
  [[ -x "$programs/${exec_line%% *}" ]] || fail "launcher Exec '$exec_line' is not an installed program"
  launcher_types="$(key MimeType)"
  app_icon="$(key Icon)"
  [[ "$(basename "$launcher" .desktop)" == "$app_icon" ]] ||
    fail "launcher file and icon should both carry the application id, got $launcher and '$app_icon'"
fi

# --- the file type
packages=("$share"/mime/packages/*.xml)
file_icon=""
if [[ ${#packages[@]} -ne 1 || ! -f "${packages[0]}" ]]; then
  fail "expected one MIME package in share/mime/packages, found: ${packages[*]}"
else
  package="${packages[0]}"
  if ! xmllint --noout "$package"; then
    fail "MIME package is not well-formed XML"
  else
    xpath() { xmllint --xpath "string($1)" "$package"; }
    type='//*[local-name()="mime-type"]'
    [[ "$(xpath "$type/*[local-name()='glob']/@pattern")" == '*.hcs' ]] || fail "MIME type has no glob *.hcs"
    [[ "$(xpath "$type/*[local-name()='comment']")" == 'Halvane character' ]] || fail "MIME comment is wrong"
    [[ "$(xpath "$type/*[local-name()='sub-class-of']/@type")" == 'application/xml' ]] ||
      fail "MIME type is not a sub-class of application/xml"
    [[ "$(xpath "$type/*[local-name()='root-XML']/@localName")" == 'Character' ]] ||
      fail "MIME type does not match the root element Character"
    mime_type="$(xpath "$type/@type")"
    file_icon="$(xpath "$type/*[local-name()='icon']/@name")"
    [[ -n "$file_icon" ]] || fail "MIME type names no icon"

    # Build the MIME database from the installed package as the system's
    # trigger would, then ask GLib what a character file is.
    if ! report="$(XDG_DATA_DIRS="$share" update-mime-database "$share/mime" 2>&1)" || [[ -n "$report" ]]; then
      fail "update-mime-database: $report"
    fi
    cp "$character_file" "$scratch/nathaniel.hcs"
    detected="$(XDG_DATA_HOME="$scratch/none" XDG_DATA_DIRS="$share:/usr/share" \
      gio info -a standard::content-type "$scratch/nathaniel.hcs" | sed -n 's/^ *standard::content-type: //p')"
    [[ "$detected" == "$mime_type" ]] || fail "a *.hcs file is detected as '$detected', not '$mime_type'"
    [[ "${launcher_types:-}" == "$mime_type;" ]] ||
      fail "the launcher opens '${launcher_types:-}', not the character file type '$mime_type;'"
  fi
fi

# --- the icons: every size of both, and the scalable ones
for name_context in "$app_icon:apps" "$file_icon:mimetypes"; do
  name="${name_context%:*}"
  context="${name_context#*:}"
  [[ -n "$name" ]] || continue
  for size in 16 22 24 32 48 64 128 256; do
    icon="$share/icons/hicolor/${size}x${size}/$context/$name.png"
    if [[ ! -f "$icon" ]]; then
      fail "missing icon $icon"
    elif [[ "$(file -b "$icon")" != "PNG image data, $size x $size,"* ]]; then
      fail "$icon is not a $size x $size PNG: $(file -b "$icon")"
    fi
  done
  svg="$share/icons/hicolor/scalable/$context/$name.svg"
  if [[ ! -f "$svg" ]]; then
    fail "missing icon $svg"
  elif ! xmllint --noout "$svg" || [[ "$(xmllint --xpath 'local-name(/*)' "$svg")" != svg ]]; then
    fail "$svg is not an SVG document"
  fi
done

# --- the AppStream metadata: valid, and naming the launcher and file type
metainfos=("$share"/metainfo/*.metainfo.xml)
if [[ ${#metainfos[@]} -ne 1 || ! -f "${metainfos[0]}" ]]; then
  fail "expected one metainfo file in share/metainfo, found: ${metainfos[*]}"
else
  metainfo="${metainfos[0]}"
  if ! report="$(appstreamcli validate --no-net "$metainfo" 2>&1)"; then
    fail "appstreamcli validate: $report"
  fi
  meta() { xmllint --xpath "string($1)" "$metainfo"; }
  component_id="$(meta /component/id)"
  [[ "$(basename "$metainfo")" == "$component_id.metainfo.xml" ]] ||
    fail "metainfo file $(basename "$metainfo") does not carry its id '$component_id'"
  [[ "$(meta "/component/launchable[@type='desktop-id']")" == "$(basename "${launcher:-none}")" ]] ||
    fail "metainfo launches '$(meta "/component/launchable")', not the installed launcher"
  [[ "$(meta /component/provides/mediatype)" == "${mime_type:-none}" ]] ||
    fail "metainfo provides '$(meta /component/provides/mediatype)', not '${mime_type:-none}'"
  [[ -n "$(meta /component/project_license)" ]] || fail "metainfo names no project licence"
  [[ "$(meta "/component/content_rating/@type")" == oars-* ]] || fail "metainfo has no OARS content rating"
fi

# --- the manual pages: one per program, clean for man, and describing every
# option its --help lists (and, for hcstool, every command)
hcstool="$programs/hcstool"
for program in HalvaneCharacterSheet hcstool; do
  page="$share/man/man6/$program.6.gz"
  if [[ ! -f "$page" ]]; then
    fail "missing manual page $page"
    continue
  fi
  if ! report="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)" ||
    [[ -n "$report" ]]; then
    fail "man reports on $page: $report"
  fi
  [[ -x "$programs/$program" ]] || continue
  page_text="$(MANWIDTH=80 man -l "$page" 2>/dev/null)"
  # Help needs no display, so none is offered.
  help="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programs/$program" --help)" ||
    fail "$program --help failed"
  options="$(sed -n '/^Options:/,/^$/p' <<<"$help" | grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,')"
  [[ -n "$options" ]] || fail "$program --help lists no options"
  while IFS= read -r option; do
    grep -qE -- "(^|[ ,])$option(,|\$)" <<<"$page_text" || fail "$program's manual page does not describe $option"
  done <<<"$options"
  if [[ "$program" == hcstool ]]; then
    commands="$(sed -n '/^Commands:/,/^$/p' <<<"$help" | sed -En 's/^  ([^ ].*[^ ])  +.*/\1/p')"
    [[ -n "$commands" ]] || fail "hcstool --help lists no commands"
    while IFS= read -r command; do
      grep -qxF "       $command" <<<"$page_text" || fail "hcstool's manual page does not describe '$command'"
    done <<<"$commands"
  fi
done

# --- the installed hcstool reads a character file
if json="$("$hcstool" info "$character_file")"; then
  [[ "$json" == '{"name":"Nathaniel",'* ]] || fail "hcstool info printed: $json"
else
  fail "the installed hcstool could not read $character_file"
fi

# --- the installed hcstool paints a sheet through its painting helper, which
# lies off the user's PATH in the package's own folder; hcstool itself loads
# no painting library
helper="$dest/usr/libexec/halvane-character-sheet/hcstool-paint"
[[ -x "$helper" ]] || fail "hcstool's painting helper is not installed as libexec/halvane-character-sheet/hcstool-paint"
[[ ! -e "$programs/hcstool-paint" ]] || fail "hcstool's painting helper is installed on the user's PATH"
if readelf -d "$programs/hcstool" | grep NEEDED | grep -qE 'Qt6(Gui|Widgets|PrintSupport)|qpdf'; then
  fail "the installed hcstool links a painting library: $(readelf -d "$programs/hcstool" | grep NEEDED | tr -s ' ')"
fi
if "$hcstool" pdf "$character_file" "$scratch/sheet.pdf" && [[ "$(head -c 5 "$scratch/sheet.pdf")" == "%PDF-" ]]; then
  :
else
  fail "the installed hcstool could not paint the sheet of $character_file"
fi
# The PDFs are finished by a module in the package's own library folder,
# which the programs open when they first make a PDF: neither links qpdf.
modules=("$dest"/usr/lib/*/halvane-character-sheet/modules/halvane-pdf-finish.so
  "$dest"/usr/lib/halvane-character-sheet/modules/halvane-pdf-finish.so)
module=""
for candidate in "${modules[@]}"; do [[ -f "$candidate" ]] && module="$candidate"; done
[[ -n "$module" ]] || fail "the module that finishes PDFs is not installed in lib/.../halvane-character-sheet/modules/"
for binary in "$programs/HalvaneCharacterSheet" "$helper"; do
  if readelf -d "$binary" | grep NEEDED | grep -q qpdf; then
    fail "$(basename "$binary") links qpdf itself: $(readelf -d "$binary" | grep NEEDED | grep qpdf | tr -s ' ')"
  fi
done
# Without the module a PDF fails with a message that names it, and nothing
# is left in the PDF's place.
if [[ -n "$module" ]]; then
  mv "$module" "$module.away"
  status=0
  missing="$("$hcstool" pdf "$character_file" "$scratch/no-module.pdf" 2>&1)" || status=$?
  mv "$module.away" "$module"
  if [[ $status -eq 0 || $status -ge 128 || "$missing" != *"halvane-pdf-finish.so"* || -e "$scratch/no-module.pdf" ]]; then
    fail "hcstool pdf without the module that finishes PDFs: status $status, said: $missing"
  fi
fi
# In German, the helper finds the translations from its own folder too.
painted_de="$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$hcstool" pdf "$character_file" 2>&1)" || true
[[ "$painted_de" == *"pdf erwartet [--pencil] [--fillable] IN OUT.pdf"* ]] ||
  fail "the installed hcstool's painting helper does not speak German: $painted_de"

# --- the JSON Schema of the character's JSON form is in the data folder, and
# the installed hcstool's export is the form it names
schema="$share/halvane-character-sheet/halvane-character.schema.json"
[[ -f "$schema" ]] || fail "no halvane-character.schema.json in share/halvane-character-sheet"
exported="$("$hcstool" export --json "$character_file" 2>&1)" || fail "the installed hcstool could not export: $exported"
[[ "$exported" == *'"format": "halvane-character"'* ]] || fail "the installed hcstool's export is not the JSON form: $exported"

# --- the installed programs find their translations in the data folder
for lang in de fr; do
  [[ -f "$share/halvane-character-sheet/translations/halvane_$lang.qm" ]] ||
    fail "no translation halvane_$lang.qm in share/halvane-character-sheet/translations"
done
help_de="$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$hcstool" --help)" || true
[[ "$help_de" == *"Halvane-Charakterdateien (*.hcs) ohne das Fenster prüfen"* ]] ||
  fail "the installed hcstool does not speak German: $help_de"

# --- the Debian package: no lintian error or warning (informational tags are
# shown, not counted)
if "$cpack_command" -G DEB -B "$scratch/package" --config "$build_dir/CPackConfig.cmake" >"$scratch/cpack.log" 2>&1; then
  debs=("$scratch"/package/*.deb)
  if [[ ${#debs[@]} -ne 1 || ! -f "${debs[0]}" ]]; then
    fail "cpack made no single package: ${debs[*]}"
  elif ! lintian --fail-on error,warning --display-info "${debs[0]}"; then
    fail "lintian reports errors or warnings on $(basename "${debs[0]}")"
  fi
else
  cat "$scratch/cpack.log" >&2
  fail "cpack -G DEB"
fi

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "install tree and package OK"
