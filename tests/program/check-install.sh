#!/usr/bin/env bash
# check-install.sh BUILD_DIR APP_ID VERSION ICON_SIZES...
# Installs the build into a temporary prefix and checks what a desktop needs of the installed
# files: the program runs, the menu entry and the software-centre metadata pass their
# validators and name each other, and the icon is there at every size. Ends with 77 (skipped)
# when a validator is not installed.
set -euo pipefail
build=$1 id=$2 version=$3
shift 3
sizes=("$@")
. "$(dirname "$0")/require-tools.sh"
require_tools "desktop-file-utils, appstream" desktop-file-validate appstreamcli

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
expect_file() {
    [ -f "$prefix/$1" ] || fail "not installed: $1"
}

expect_file bin/orrindel
[ -x "$prefix/bin/orrindel" ] || fail "bin/orrindel is not executable"
# Without a display, so this also shows that the version needs none.
got=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/orrindel" --version)
[ "$got" = "Orrindel $version" ] || fail "orrindel --version printed '$got'"

# The sample book a new reader starts on.
if [ -e "$build/sample/mirval.mdb" ]; then
    expect_file share/orrindel/sample/mirval.mdb
fi
expect_file share/man/man1/orrindel.1.gz
expect_file share/doc/orrindel/copyright
expect_file share/doc/orrindel/changelog.gz
if [ -e "$build/translations/orrindel_de.qm" ]; then
    expect_file share/orrindel/translations/orrindel_de.qm
fi

desktop=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml
expect_file "$desktop"
expect_file "$metainfo"
expect_file "share/icons/hicolor/scalable/apps/$id.svg"
for size in "${sizes[@]}"; do
    expect_file "share/icons/hicolor/${size}x${size}/apps/$id.png"
done

desktop-file-validate "$prefix/$desktop" || fail "desktop-file-validate found faults in $desktop"
grep -qx "Exec=orrindel %f" "$prefix/$desktop" || fail "$desktop does not start bin/orrindel"
grep -qx "Icon=$id" "$prefix/$desktop" || fail "$desktop does not name the icon $id"

appstreamcli validate --no-net "$prefix/$metainfo" || fail "appstreamcli found faults in $metainfo"
# The tree check finds the menu entry that the metadata names as its launchable.
appstreamcli validate-tree --no-net "$prefix" || fail "the metadata and the menu entry disagree"
grep -q "<release version=\"$version\"" "$prefix/$metainfo" ||
    fail "$metainfo has no release $version"
echo "installed files are complete and valid"
