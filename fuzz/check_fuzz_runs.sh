#!/usr/bin/env bash
# A fuzz run that gates a change must be repeatable and leave nothing behind:
# runs TARGET twice as CTest does and checks that both covered the same
# ground, that the corpus is as checked in, and that no input is kept.
# Usage: check_fuzz_runs.sh RUN_FUZZER TARGET CORPUS
set -uo pipefail
runner=$1 target=$2 corpus=$3
if ! setarch "$(uname -m)" -R true 2>/dev/null; then
    echo "skipped: no fixed memory layout here (setarch -R), so runs cannot repeat exactly"
    exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tmp"
before=$(cd "$corpus" && find . -type f -exec sha256sum {} + | sort)
summary() {
    TMPDIR="$scratch/tmp" "$runner" "$target" "$corpus" "$scratch/crashes" -seed=1 -runs=2000 \
        -reload=0 2>&1 | grep -Eo 'DONE +cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9]+b'
}
first=$(summary)
second=$(summary)
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
[[ -n $first ]] || fail "no summary line from $target"
[[ $first == "$second" ]] || fail "two seeded runs differ: '$first' and '$second'"
[[ $(cd "$corpus" && find . -type f -exec sha256sum {} + | sort) == "$before" ]] ||
    fail "the checked-in corpus changed"
[[ -z $(ls -A "$scratch/tmp") ]] || fail "inputs left behind: $(ls -A "$scratch/tmp" | head -3)"
[[ -z $(ls -A "$scratch/crashes" 2>/dev/null) ]] || fail "crashes: $(ls -A "$scratch/crashes")"
((failures == 0)) && echo "seeded runs repeat: $first"
exit $((failures > 0))
