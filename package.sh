#!/usr/bin/env bash
# Builds a release of Orrindel into build-release/ and makes the Debian package
# build-release/orrindel_VERSION_ARCH.deb from it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

# dpkg-dev and file let CPack find the libraries the package depends on.
packages=(g++ cmake qt6-base-dev libsqlite3-dev libfontconfig-dev dpkg-dev file)
# The source text of the sample book that the package ships; Qt's LinguistTools, which compile
# the translations it ships.
packages+=(bible-kjv qt6-l10n-tools qt6-tools-dev)

source scripts/install-missing.sh

install_missing "${packages[@]}"

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DORRINDEL_TESTS=OFF -DORRINDEL_BENCH=OFF
cmake --build build-release -j"$(nproc)"
cd build-release
cpack -G DEB
