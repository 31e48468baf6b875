#!/usr/bin/env bash
# Runs a fuzz target over its checked-in corpus without writing into it.
# Usage: run_fuzzer.sh TARGET CORPUS SCRATCH [libFuzzer options...]
set -euo pipefail
target=$1 corpus=$2 scratch=$3
shift 3
mkdir -p "$scratch"
# New inputs go to the scratch folder (first), crashes next to it.
exec "$target" -artifact_prefix="$scratch/" "$@" "$scratch" "$corpus"
