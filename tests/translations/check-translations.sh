#!/usr/bin/env bash
# Usage: check-translations.sh LUPDATE SOURCE_DIR TRANSLATIONS...
# Collects the texts of SOURCE_DIR with lupdate into a temporary template and checks that
# known texts of the windows, menus and messages are in it, and that each translation (.ts)
# holds every one of them (translated or not yet); then looks through the sources for
# user-visible text that does not go through tr().
set -euo pipefail
lupdate=$1
src=$2
shift 2
translations=("$@")
here=$(dirname "${BASH_SOURCE[0]}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$lupdate" -silent -extensions cpp,h -locations none -no-obsolete -source-language en \
    "$src" -ts "$work/orrindel.ts"

# Texts as lupdate writes them (XML: & is &amp;, ' is &apos;).
known=(
    "There were no more paragraphs found containing your search text."
    "Options"
    "&amp;Headers"
    "E&amp;xit"
    "&amp;Really too large"
    "Query to view only certain paragraphs"
    "Find &amp;First"
    "Please enter or choose a number between %1 and %2"
)
missing=0
for text in "${known[@]}"; do
    if ! grep -qF "<source>$text</source>" "$work/orrindel.ts"; then
        echo "not in the template: $text"
        missing=1
    fi
done

# The translations are in step with the sources (the target translations_template writes them).
sources_of() { grep -o '<source>[^<]*' "$1" | sort -u; }
for ts in "${translations[@]}"; do
    lacking=$(comm -23 <(sources_of "$work/orrindel.ts") <(sources_of "$ts"))
    if [ -n "$lacking" ]; then
        echo "$(basename "$ts") lacks texts of the program (build the target translations_template):"
        echo "$lacking" | sed 's/^<source>/    /'
        missing=1
    fi
done

# The folders whose texts a reader sees (messages, captions, the help of the command line).
folders=(app platform book settings reading mainwindow search notes bookmarks output feast options about)
files=()
for folder in "${folders[@]}"; do
    while IFS= read -r -d '' file; do files+=("$file"); done \
        < <(find "$src/$folder" \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
done
untranslated=$(perl "$here/untranslated-texts.pl" "${files[@]}")
if [ -n "$untranslated" ]; then
    echo "user-visible text outside tr():"
    echo "$untranslated"
    missing=1
fi
exit $missing
