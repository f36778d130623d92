#!/usr/bin/env bash
# Builds Orrindel with AddressSanitizer, UndefinedBehaviorSanitizer and -Werror into
# build-test/ and runs every test: the unit tiers on the offscreen platform, the desktop tier
# (tests/desktop/) on virtual X servers of its own. First it builds the fuzz targets with clang
# into build-fuzz/ and runs each for a few seconds on its seed corpus.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

packages=(g++ cmake qt6-base-dev libsqlite3-dev libfontconfig-dev bible-kjv sqlite3 poppler-utils clang libclang-rt-dev)

# The desktop tier's virtual screen, window manager, real input, clipboard and window
# inspection (xprop, xwininfo).
packages+=(xvfb xdotool openbox xclip x11-utils)
# ImageMagick's import, which takes a window's pixels (the splash case of the desktop tier).
packages+=(imagemagick)

# The screen reader's view of the program: a D-Bus session, the AT-SPI bus and registry, and
# the AT-SPI client library for Python (the screen-reader test).
packages+=(dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi)

# Faces with the metrics of the Times New Roman and Arial that the program asks for.
packages+=(fonts-liberation2)
# The validators of the installed menu entry and metadata (the install test).
packages+=(desktop-file-utils appstream)
# The checker of the Debian package against Debian's policy, and what CPack needs to make it
# (the package test).
packages+=(lintian dpkg-dev file)
# lupdate, which collects the program's texts for translators (the translations test); Qt's
# LinguistTools for CMake, which compiles the translations; Qt's own translations.
packages+=(qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
source scripts/install-missing.sh

install_missing "${packages[@]}"


CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DORRINDEL_FUZZ=ON \
    -DORRINDEL_SANITIZE=ON -DORRINDEL_TESTS=OFF -DORRINDEL_BENCH=OFF
cmake --build build-fuzz -j"$(nproc)" --target fuzz_jetlike fuzz_jetsql
for target in jetlike jetsql; do
    # New inputs go to the build folder's corpus; the seeds in tests/fuzz/ stay as they are.
    mkdir -p "build-fuzz/corpus/$target"
    "build-fuzz/tests/fuzz/fuzz_$target" -max_total_time=5 -artifact_prefix=build-fuzz/ \
        -dict="tests/fuzz/$target.dict" \
        "build-fuzz/corpus/$target" "tests/fuzz/corpus/$target"
done

# The tests last, so that their summary closes the output.
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DORRINDEL_SANITIZE=ON -DORRINDEL_WERROR=ON
cmake --build build-test -j"$(nproc)"
(cd build-test && QT_QPA_PLATFORM=offscreen ctest -j"$(nproc)" --output-on-failure)
