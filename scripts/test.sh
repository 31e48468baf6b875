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

web=0
if [[ -x "$root/scripts/test-web.sh" && "${APTIQUIZ_NATIVE_ONLY:-0}" != 1 ]]; then web=1; fi
# No test takes two minutes on two cores: one that does has hung, and fails
# with its name. serve_csp needs the web build, so with the web tests it runs
# after them (below), where a skip is a failure.
skip_now=()
if ((web)); then skip_now=(-E '^serve_csp$'); fi
ctest --test-dir build/asan -j "$jobs" --output-on-failure --timeout 120 "${skip_now[@]}"

if ((web)); then
    "$root/scripts/test-web.sh"
    csp=$(ctest --test-dir build/asan -R '^serve_csp$' --no-tests=error --output-on-failure 2>&1) ||
        { echo "$csp"; exit 1; }
    echo "$csp" | tail -n 3
    if grep -q 'Skipped' <<<"$csp"; then
        echo "serve_csp skipped after the web build: the page under the server's policy went unchecked"
        exit 1
    fi
fi
echo "All tests passed."
