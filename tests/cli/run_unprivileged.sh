#!/usr/bin/env bash
# Runs a test program's cases as a user whom file permissions bind: as root
# (CI), a copy of the program runs as nobody (setpriv), since permissions do
# not bind root and its cases would only skip. A case that still skips fails.
# Usage: run_unprivileged.sh PROGRAM [gtest options...]
set -euo pipefail
program=$1
shift
run=("$program")
if [[ $(id -u) -eq 0 ]]; then
    command -v setpriv >/dev/null || { echo "setpriv is needed to drop root"; exit 1; }
    # The build folder may be closed to other users: nobody runs a copy.
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    cp "$program" "$scratch/"
    chmod 755 "$scratch" "$scratch/$(basename "$program")"
    run=(setpriv --reuid=65534 --regid=65534 --clear-groups --inh-caps=-all
        env TMPDIR=/tmp "$scratch/$(basename "$program")")
fi
output=$("${run[@]}" "$@" 2>&1) || { echo "$output"; exit 1; }
echo "$output"
if grep -q '^\[  SKIPPED \]' <<<"$output"; then
    echo "a case skipped: it checks nothing here"
    exit 1
fi
grep -q '^\[       OK \]' <<<"$output" || { echo "no case matched: $*"; exit 1; }
