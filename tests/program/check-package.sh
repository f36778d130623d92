#!/usr/bin/env bash
# check-package.sh BUILD_DIR
# Makes the Debian package of the build with CPack, as package.sh does, and has lintian check
# it against Debian's policy: no error and no warning. Ends with 77 (skipped) when lintian or
# the tools CPack needs to find the package's dependencies are not installed.
set -euo pipefail
build=$1
. "$(dirname "$0")/require-tools.sh"
require_tools "lintian, dpkg-dev" lintian dpkg-shlibdeps cpack
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack could not make the package"
    exit 1
fi
package=$(ls "$work"/*.deb)
echo "package: $(basename "$package")"
dpkg-deb --info "$package" | sed -n '/Package:/,$p'
dpkg-deb --contents "$package" | awk '{print $1, $6}'
# Information and pedantic tags are shown, not failed on.
if ! lintian --fail-on error,warning --display-info "$package"; then
    echo "FAIL: lintian found errors or warnings"
    exit 1
fi
echo "lintian found no error or warning"
