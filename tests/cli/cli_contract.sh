#!/usr/bin/env bash
# The command line's contract: exit statuses, one-line errors, the replay
# JSON and the stability of seeded output. Usage: cli_contract.sh APTIQUIZ
set -uo pipefail
aptiquiz=$1
failures=0

# expect STATUS PATTERN -- ARGS...: runs aptiquiz ARGS, checks the exit status
# and that stdout+stderr match the extended regular expression PATTERN.
expect() {
    local status=$1 pattern=$2
    shift 3
    local output
    output=$("$aptiquiz" "$@" 2>&1)
    local got=$?
    if [[ $got -ne $status ]] || ! grep -Eq -- "$pattern" <<<"$output"; then
        echo "FAIL: aptiquiz $* -> status $got (want $status), output:"
        echo "$output" | head -20
        failures=$((failures + 1))
    fi
}

# The replay of the first Fibonacci row, key by key.
replay=$("$aptiquiz" questions --generator 1 --draws 4,3,20,10,30,5,20)
for key in '"generator": 1' '"name": "Pattern_Fibonacci"' '"replaced": false' '"answer": 95' \
    '"mode": "sequence"' '"textIf": ""' '"question": "3,10,13,23,36,59"' \
    '"textThen": "Whats the next\?"' '"solveText": ' '"solveText1": ' '"number": \[' '"log": \[\]' \
    '"draws_used": 7'; do
    grep -Eq -- "$key" <<<"$replay" || { echo "FAIL: replay lacks $key"; failures=$((failures + 1)); }
done

expect 2 'draw 8 in \[0, 20\): no value left' -- questions --generator 2 --draws 4,3,20,10,30,5,20
expect 2 'draw 1 in \[4, 6\): value 9 out of range' -- questions --generator 1 --draws 9,3,20,10,30,5,20
expect 2 'not an integer' -- questions --generator 1 --draws 4,x,20
expect 2 'unknown category' -- questions --category Chess
expect 2 '.' -- questions --category Pattern --count 0
expect 2 '.' -- questions --category Pattern --count 10001
expect 2 '.' -- questions --generator 95
expect 2 '.' -- questions --generator seven
expect 2 'exactly one' -- questions
expect 2 '.' -- frobnicate
expect 0 'Usage' -- questions --help
expect 0 'Answer: ' -- questions --category "Pattern" --count 3 --seed 7
expect 0 '## Answers and solutions' -- questions --category Pattern --count 2 --seed 7 --format markdown
expect 0 '^\[' -- questions --category Pattern --count 2 --seed 7 --format json

first=$("$aptiquiz" questions --category Pattern --count 10 --seed 11 --format json)
second=$("$aptiquiz" questions --category Pattern --count 10 --seed 11 --format json)
[[ "$first" == "$second" ]] || { echo "FAIL: the same seed gave different questions"; failures=$((failures + 1)); }

# Scenario sessions: exit codes, and a store carried between runs by --data-dir.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'store points 7\n' >"$scratch/set.scn"
printf 'expect stored points 7\n' >"$scratch/check.scn"
printf 'wait soon\n' >"$scratch/bad.scn"
expect 1 'check.scn:1: expected stored points = "7" got nothing stored' -- sim "$scratch/check.scn"
expect 0 '' -- sim --data-dir "$scratch/data" "$scratch/set.scn"
expect 0 '' -- sim --data-dir "$scratch/data" "$scratch/check.scn"
expect 2 'bad.scn:1: ' -- sim "$scratch/bad.scn"
expect 2 'cannot read' -- sim "$scratch/missing.scn"

# sim: bounded input, text that is not UTF-8, trailing comments, the soak.
printf 'open \xff\n' >"$scratch/bytes.scn"
printf 'expect stored points \xff\n' >"$scratch/stored.scn"
printf 'store-text points \xff\ndump\n' >"$scratch/dump.scn"
printf 'jump\033[2J\n' >"$scratch/control.scn"
printf 'expect screen Main # x\n' >"$scratch/comment.scn"
expect 2 'bytes.scn:1: the line is not valid UTF-8' -- sim "$scratch/bytes.scn"
expect 2 'stored.scn:1: the line is not valid UTF-8' -- sim "$scratch/stored.scn"
expect 2 'dump.scn:1: the line is not valid UTF-8' -- sim "$scratch/dump.scn"
expect 2 'unknown command "jump\\u001b\[2J"' -- sim "$scratch/control.scn"
if "$aptiquiz" sim "$scratch/control.scn" 2>&1 | grep -q $'\033'; then
    echo "FAIL: a control byte reached the terminal"
    failures=$((failures + 1))
fi
expect 1 'comment.scn:1: expected screen Main got $' -- sim "$scratch/comment.scn"
for wait in 1e18 1e39 1e400 -1e30 nan inf; do
    printf 'wait %s\n' "$wait" >"$scratch/wait.scn"
    expect 2 'wait.scn:1: ' -- sim "$scratch/wait.scn"
done
mkdir -p "$scratch/folder.scn"
expect 2 'is a folder' -- sim "$scratch/folder.scn"
expect 2 'not a regular file' -- sim /dev/zero
head -c 1048577 /dev/zero | tr '\0' '#' >"$scratch/large.scn"
expect 2 'larger than 1 MiB' -- sim "$scratch/large.scn"
expect 2 'files or --soak' -- sim --soak 1 "$scratch/set.scn"
expect 0 'soak: 2 stages' -- sim --soak 2 --seed 3

if ((failures)); then
    echo "$failures failure(s)"
    exit 1
fi
echo "command line contract holds"
