#!/usr/bin/env bash
# Builds Orrindel with AddressSanitizer, UndefinedBehaviorSanitizer and -Werror into
# build-test/ and runs every test on the offscreen platform.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

packages=(g++ cmake qt6-base-dev libsqlite3-dev bible-kjv sqlite3 poppler-utils xvfb xauth)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Please install as root: ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

install_missing "${packages[@]}"

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DORRINDEL_SANITIZE=ON -DORRINDEL_WERROR=ON
cmake --build build-test -j"$(nproc)"
cd build-test
QT_QPA_PLATFORM=offscreen ctest -j"$(nproc)" --output-on-failure
