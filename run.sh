#!/usr/bin/env bash
# Builds a release of Orrindel into build/ and starts it; makes the sample book first when
# no book is found where the program looks for one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

packages=(g++ cmake qt6-base-dev libsqlite3-dev libfontconfig-dev bible-kjv)
# The translations: compiled with Qt's LinguistTools; Qt's own for its dialogs.
packages+=(qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)

# Faces with the metrics of the Times New Roman and Arial that the program asks for.
packages+=(fonts-liberation2)
source scripts/install-missing.sh

install_missing "${packages[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORRINDEL_TESTS=OFF -DORRINDEL_BENCH=OFF
cmake --build build -j"$(nproc)"

# The places the program looks for mirval.mdb, in its order (src/book/DatabaseLocation.cpp):
# the user's data folder, then each of the system's.
data_home="${XDG_DATA_HOME:-$HOME/.local/share}"
IFS=: read -r -a data_dirs <<<"${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
in_each_data_dir() {
    local dir
    for dir in "${data_dirs[@]}"; do
        [ -n "$dir" ] && [ "${dir%/}" != "${data_home%/}" ] && candidates+=("${dir%/}/$1")
    done
}
candidates=("$data_home/mirval/mirval.mdb")
in_each_data_dir mirval/mirval.mdb
candidates+=("$PWD/mirval.mdb" "$PWD/build/mirval.mdb")
for companion in kestrin varnolt ombrel; do
    candidates+=("$data_home/$companion/mirval/mirval.mdb")
    in_each_data_dir "$companion/mirval/mirval.mdb"
done
found=""
for c in "${candidates[@]}"; do
    if [ -e "$c" ] && [ ! -d "$c" ]; then
        found="$c"
        break
    fi
done
if [ -z "$found" ]; then
    build/tools/make-sample-book/make-sample-book "${candidates[0]}"
fi

exec build/orrindel
