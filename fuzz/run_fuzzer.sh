#!/usr/bin/env bash
# Runs a fuzz target over its checked-in corpus without writing into it or
# keeping what it finds on the way: the inputs it makes go to a fresh folder
# that is removed afterwards, so every run starts from the same corpus.
# Crashes are kept, next to ARTIFACTS.
#
# Usage: run_fuzzer.sh TARGET CORPUS ARTIFACTS [libFuzzer options...]
#
# CTest passes a fixed -seed and -runs, so a run that gates a change does the
# same work every time. A long hunt for new crashes is unseeded and timed:
#   fuzz/run_fuzzer.sh build/asan/fuzz/clang/fuzz_draws fuzz/corpus/draws /tmp/found \
#       -seed=0 -max_total_time=600
# (set FUZZ_KEEP_INPUTS=DIR to keep the inputs such a run makes).
set -euo pipefail
target=$1 corpus=$2 artifacts=$3
shift 3
mkdir -p "$artifacts"
if [[ -n ${FUZZ_KEEP_INPUTS:-} ]]; then
    inputs=$FUZZ_KEEP_INPUTS
    mkdir -p "$inputs"
else
    inputs=$(mktemp -d "${TMPDIR:-/tmp}/aptiquiz-fuzz-inputs.XXXXXX")
    trap 'rm -rf "$inputs"' EXIT
fi
# Where memory lands changes what a run covers (measured: the same seed gave
# a different coverage each run with address randomisation on), so a seeded
# run gets a fixed layout where the system allows it.
fixed_layout=()
if [[ " $* " == *" -seed="[1-9]* ]] && setarch "$(uname -m)" -R true 2>/dev/null; then
    fixed_layout=(setarch "$(uname -m)" -R)
fi
# New inputs go to the first folder; the corpus is only read.
"${fixed_layout[@]}" "$target" -artifact_prefix="$artifacts/" "$@" "$inputs" "$corpus"
