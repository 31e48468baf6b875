#!/usr/bin/env bash
# Sets up a fresh machine, builds with AddressSanitizer and UBSan, and runs
# every test: the C++ suites, the scenario files, and (when the web build is
# present) the browser tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

"$root/scripts/setup.sh"

# One checked-in style (.clang-format) for every C++ file.
{ git ls-files '*.cpp' '*.h' 2>/dev/null || find src cli tests bench web -name '*.cpp' -o -name '*.h'; } |
    xargs clang-format --dry-run --Werror

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DAPTIQUIZ_SANITIZE=ON -DAPTIQUIZ_BENCH=OFF
cmake --build build/asan -j "$jobs"
ctest --test-dir build/asan -j "$jobs" --output-on-failure --timeout 900

if [[ -x "$root/scripts/test-web.sh" && "${APTIQUIZ_NATIVE_ONLY:-0}" != 1 ]]; then
    "$root/scripts/test-web.sh"
fi
echo "All tests passed."
