#!/usr/bin/env bash
# Builds Orrindel with AddressSanitizer, UndefinedBehaviorSanitizer and -Werror into
# build-test/ and runs every test on the offscreen platform.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

packages=(g++ cmake qt6-base-dev libsqlite3-dev bible-kjv sqlite3 poppler-utils)

# Faces with the metrics of the Times New Roman and Arial that the program asks for.
packages+=(fonts-liberation2)
source scripts/install-missing.sh

install_missing "${packages[@]}"

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DORRINDEL_SANITIZE=ON -DORRINDEL_WERROR=ON
cmake --build build-test -j"$(nproc)"
cd build-test
QT_QPA_PLATFORM=offscreen ctest -j"$(nproc)" --output-on-failure
