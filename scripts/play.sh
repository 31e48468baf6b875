#!/usr/bin/env bash
# Sets up a fresh machine, builds aptiquiz and lets you play.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

"$root/scripts/setup.sh"

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DAPTIQUIZ_TESTS=OFF -DAPTIQUIZ_BENCH=OFF
cmake --build build/release -j "$jobs" --target aptiquiz

if [[ -x "$root/scripts/build-web.sh" ]]; then
    "$root/scripts/build-web.sh"
    exec build/release/cli/aptiquiz serve --root "$root/build/web" "$@"
fi
# Until the browser build lands: a Pattern worksheet with worked solutions.
exec build/release/cli/aptiquiz questions --category Pattern --count 5 --format text "$@"
