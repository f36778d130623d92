#!/usr/bin/env bash
# check-command-line.sh PROGRAM
# Starts the program with command lines a reader types: Qt's own options start it (its first
# page is painted, on the offscreen platform), help and version are answered and a refused
# command line is told with exit 2, both without any display.
set -uo pipefail
program=$1
. "$(dirname "$0")/require-tools.sh"
require_tools sqlite3 sqlite3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
book="$work/book.mdb"
sqlite3 "$book" "CREATE TABLE tblMain(ID INTEGER NOT NULL UNIQUE, body TEXT, note TEXT,
    page INTEGER, roman TEXT); INSERT INTO tblMain VALUES (1, 'In the beginning.', '', 1, NULL);"
echo '* { font-size: 14pt; }' >"$work/big.qss"

# English, whatever the caller's language; a case may name another.
unset LANGUAGE LC_MESSAGES
export LC_ALL=C.UTF-8
failures=0
# expect EXIT PATTERN DISPLAY ARGUMENTS...: DISPLAY "none" runs with no display at all,
# "offscreen" on the offscreen platform with the first paint reported.
expect() {
    local want=$1 pattern=$2 where=$3
    shift 3
    local out code
    if [ "$where" = none ]; then
        out=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" \
            QT_QPA_PLATFORM=xcb "$program" "$@" 2>&1)
    else
        out=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" \
            QT_QPA_PLATFORM=offscreen ORRINDEL_REPORT_FIRST_PAINT=1 timeout 60 "$program" "$@" 2>&1)
    fi
    code=$?
    if [ "$code" != "$want" ] || ! grep -qE -- "$pattern" <<<"$out"; then
        echo "FAIL: orrindel $* ended with $code (expected $want) and printed:"
        echo "$out" | sed 's/^/    /'
        failures=$((failures + 1))
    fi
}

# Qt's options, in the forms Qt documents, start the program on the book.
expect 0 '^first-paint ' offscreen -stylesheet "$work/big.qss" "$book"
expect 0 '^first-paint ' offscreen -stylesheet="$work/big.qss" "$book"
expect 0 '^first-paint ' offscreen --stylesheet "$work/big.qss" "$book"
expect 0 '^first-paint ' offscreen -style fusion "$book"
expect 0 '^first-paint ' offscreen -style=fusion "$book"
expect 0 '^first-paint ' offscreen -reverse "$book"
expect 0 '^first-paint ' offscreen -platformtheme qt6ct "$book"
expect 0 '^first-paint ' offscreen -geometry 640x480+10+10 "$book"
expect 0 '^first-paint ' offscreen -qwindowgeometry 640x480+10+10 "$book"
expect 0 '^first-paint ' offscreen -qwindowtitle Reading "$book"
expect 0 '^first-paint ' offscreen -name reader -nograb "$book"
expect 0 '^first-paint ' offscreen "$book" -platform offscreen
expect 0 '^first-paint ' offscreen -- "$book"

# Help, version and refusals, without a display.
expect 0 '^Usage: .*orrindel \[options\] \[book\]' none --help
expect 0 '^Usage: ' none -h
expect 0 '^Orrindel [0-9.]+$' none --version
expect 0 '^Orrindel [0-9.]+$' none -v
expect 2 "^Unknown option 'bogus'\.$" none --bogus
expect 2 "^Unknown option 'bogus'\.$" none -bogus
expect 2 '^Only one book can be opened at a time\.$' none a.mdb b.mdb
expect 2 '^The name of the book is empty\.$' none ""
expect 2 "^Missing value after '-style'\.$" none -style
expect 2 "Try 'orrindel --help' for more\." none --bogus

# In the reader's language: the program's own texts and Qt's.
LC_ALL=de_DE.UTF-8 expect 0 '^  -h, --help, -\?  Zeigt diese Hilfe\.$' none --help
LC_ALL=de_DE.UTF-8 expect 0 '^Aufruf: ' none --help
LC_ALL=de_DE.UTF-8 expect 2 "^Unbekannte Option 'bogus'\.$" none --bogus
LC_ALL=de_DE.UTF-8 expect 2 "^Mehr mit „orrindel --help“\.$" none --bogus
LC_ALL=en_GB.UTF-8 expect 0 '^  -h, --help, -\?  Displays this help\.$' none --help

# A book that is not there is told on standard error too, as its box is shown (the box waits
# for its reader, so the program is ended here once the line is there).
(cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" QT_QPA_PLATFORM=offscreen \
    "$program" "$work/absent.mdb" 2>"$work/stderr") &
pid=$!
for _ in $(seq 100); do
    grep -q "Unable to find: $work/absent.mdb" "$work/stderr" && break
    sleep 0.2
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
if ! grep -qx "Orrindel: Unable to find: $work/absent.mdb" "$work/stderr"; then
    echo "FAIL: a missing book was not told on standard error:"
    sed 's/^/    /' "$work/stderr"
    failures=$((failures + 1))
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures command lines went wrong"
    exit 1
fi
echo "every command line did what it should"
