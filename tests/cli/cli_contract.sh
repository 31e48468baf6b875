#!/usr/bin/env bash
# The command line's contract: exit statuses, one-line errors, the replay
# JSON and the stability of seeded output. Usage: cli_contract.sh APTIQUIZ
set -uo pipefail
aptiquiz=$1
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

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
expect 2 'not in range 1 to 10000000' -- questions --category Pattern --count 10000001
expect 2 'not in range 1 to 10000000' -- questions --category Pattern --count -5
expect 2 'not in range 1 to 10000000' -- questions --category Pattern --count 99999999999
expect 2 '.' -- questions --category Pattern --count ten
expect 2 '.' -- questions --category Pattern --format yaml
expect 2 '.' -- questions --generator 143
expect 2 '.' -- questions --generator seven
expect 2 'exactly one' -- questions
# An empty value (an unset variable) is refused, not read as "not given";
# an id too large for 64 bits is refused, not clamped.
expect 2 '^aptiquiz: --seed: the value is empty' -- questions --category Pattern --seed ''
expect 2 '^aptiquiz: --draws: the value is empty' -- questions --generator 1 --draws ''
expect 2 '^aptiquiz: --category: the value is empty' -- questions --category ''
expect 2 '^aptiquiz: --seed: the value is empty' -- sim --seed '' --soak 1
expect 2 '^aptiquiz: --data-dir: the value is empty' -- sim --data-dir '' --soak 1
expect 2 '^aptiquiz: --replay: "99999999999999999999" is not a record id' -- questions --replay 99999999999999999999
expect 2 '^aptiquiz: --replay: "0" is not a record id' -- questions --replay 0
expect 2 'not an integer' -- questions --generator 1 --draws 4,+-3,20
expect 2 '.' -- frobnicate
expect 0 'Usage' -- questions --help
expect 0 'Answer: ' -- questions --category "Pattern" --count 3 --seed 7
expect 0 '## Answers and solutions' -- questions --category Pattern --count 2 --seed 7 --format markdown
expect 0 '^\[' -- questions --category Pattern --count 2 --seed 7 --format json

# Bad arguments get one line, whatever the reason.
for count in 0 10000001 99999999999 ten; do
    lines=$("$aptiquiz" questions --category Pattern --count "$count" 2>&1 | wc -l)
    [[ $lines -eq 1 ]] || { echo "FAIL: --count $count gave $lines lines"; failures=$((failures + 1)); }
done

# Today's output, byte for byte: golden/NAME holds what ARGS printed.
golden=$(dirname "$0")/golden
while IFS='|' read -r name args; do
    eval "set -- $args"
    if ! "$aptiquiz" questions "$@" 2>&1 | cmp -s - "$golden/$name"; then
        echo "FAIL: aptiquiz questions $args differs from golden/$name"
        failures=$((failures + 1))
    fi
done <<'EOF'
age_seed7_count3.json|--category Age --count 3 --seed 7 --format json
boat_seed11_count3.md|--category "Boat and Stream" --count 3 --seed 11 --format markdown
work_seed5_count3.txt|--category "Work and Time" --count 3 --seed 5
generator29_seed3_count2.json|--generator 29 --count 2 --seed 3 --format json
generator22_draws.json|--generator 22 --draws 4,1,20,9,30,3,25,3,2,1,1,1,1,1
generator22_draws.md|--generator 22 --draws 4,1,20,9,30,3,25,3,2,1,1,1,1,1 --format markdown
EOF

# The age questions, texts, answers and log lines byte for byte over 300
# seeded questions per generator: golden/age_questions.sha256 holds, per
# generator, the SHA-256 of `questions --generator N --seed 1 --count 300
# --format json`. A digest that differs means an age question changed; to see
# how, diff that output against a build of the previous commit.
while read -r number digest; do
    got=$("$aptiquiz" questions --generator "$number" --seed 1 --count 300 --format json |
        sha256sum | cut -d' ' -f1)
    if [[ $got != "$digest" ]]; then
        echo "FAIL: generator $number's 300 seeded questions differ from golden/age_questions.sha256"
        failures=$((failures + 1))
    fi
done <"$golden/age_questions.sha256"

# JSON lines: one compact object a line, the array's objects in its order.
jsonl=$("$aptiquiz" questions --category Age --count 3 --seed 7 --format jsonl)
[[ $(wc -l <<<"$jsonl") -eq 3 ]] || { echo "FAIL: jsonl has not 3 lines"; failures=$((failures + 1)); }
if grep -Evq '^\{"answer":-?[0-9]+,"draws_used":0,"generator":(2[2-9]|3[0-5]),.*\}$' <<<"$jsonl"; then
    echo "FAIL: jsonl lines are not compact question objects:"
    head -c 300 <<<"$jsonl"
    failures=$((failures + 1))
fi
# Against the golden array with every space dropped on both sides (its layout
# cannot be told from the texts' own spaces).
array=$(tr -d ' \n' <"$golden/age_seed7_count3.json")
[[ "[$(paste -sd, <<<"$jsonl" | tr -d ' ')]" == "$array" ]] ||
    { echo "FAIL: jsonl objects differ from the array's"; failures=$((failures + 1)); }

# The largest count starts at once and streams (head closes the pipe early);
# a pipe gets no progress bar; a full disk is an error, not success.
[[ $("$aptiquiz" questions --category Ratio --count 10000000 --seed 1 --format jsonl 2>/dev/null |
    head -n 2 | wc -l) -eq 2 ]] || { echo "FAIL: --count 10000000 did not stream"; failures=$((failures + 1)); }
bar=$("$aptiquiz" questions --category Pattern --count 20000 --seed 1 --format jsonl 2>&1 >/dev/null)
[[ -z $bar ]] || { echo "FAIL: a pipe got a progress bar: ${bar:0:80}"; failures=$((failures + 1)); }
# A write that fails exits 74 (not 2, bad arguments) with its reason and
# what it left behind.
if [[ -w /dev/full ]]; then
    full=$("$aptiquiz" questions --category Pattern --count 2000 --seed 1 --format json 2>&1 >/dev/full)
    status=$?
    [[ $status -eq 74 && $full == "aptiquiz: writing the questions failed: disk full; nothing was written" ]] ||
        { echo "FAIL: a full disk gave status $status: $full"; failures=$((failures + 1)); }
fi
# With SIGPIPE ignored (as some callers leave it), a closed pipe is an error.
status=$( (trap '' PIPE
    "$aptiquiz" questions --category Pattern --count 100000 --seed 1 --format jsonl 2>"$scratch/pipe.err" |
        head -c 1 >/dev/null
    echo "${PIPESTATUS[0]}"))
[[ $status -eq 74 && $(<"$scratch/pipe.err") == *"failed: broken pipe"*"; the output is partial ("*" bytes written)" ]] ||
    { echo "FAIL: a closed pipe gave status $status: $(<"$scratch/pipe.err")"; failures=$((failures + 1)); }
# A file cut short (here by a size limit, as a full disk would) is reported as partial.
status=$( (ulimit -f 64
    trap '' XFSZ
    "$aptiquiz" questions --category Pattern --count 20000 --seed 1 --format jsonl >"$scratch/cut.jsonl" 2>"$scratch/cut.err"
    echo $?))
[[ $status -eq 74 && $(<"$scratch/cut.err") == *"; the output is partial ($((64 * 1024)) bytes written)" &&
    $(stat -c %s "$scratch/cut.jsonl") -eq $((64 * 1024)) ]] ||
    { echo "FAIL: a cut file gave status $status: $(<"$scratch/cut.err")"; failures=$((failures + 1)); }

first=$("$aptiquiz" questions --category Pattern --count 10 --seed 11 --format json)
second=$("$aptiquiz" questions --category Pattern --count 10 --seed 11 --format json)
[[ "$first" == "$second" ]] || { echo "FAIL: the same seed gave different questions"; failures=$((failures + 1)); }

# Scenario sessions: exit codes, and a store carried between runs by --data-dir.
printf 'store points 7\n' >"$scratch/set.scn"
printf 'expect stored points 7\n' >"$scratch/check.scn"
printf 'wait soon\n' >"$scratch/bad.scn"
expect 1 'check.scn:1: expected stored points = "7" got nothing stored' -- sim "$scratch/check.scn"
expect 0 '' -- sim --data-dir "$scratch/data" "$scratch/set.scn"
expect 0 '' -- sim --data-dir "$scratch/data" "$scratch/check.scn"
expect 2 'bad.scn:1: ' -- sim "$scratch/bad.scn"
expect 2 'cannot read' -- sim "$scratch/missing.scn"
# A malformed argument in any file stops the run before the first file plays:
# nothing is saved.
while IFS='|' read -r line reason; do
    printf '%b\n' "$line" >"$scratch/late.scn"
    rm -rf "$scratch/late-data"
    expect 2 "late.scn:[0-9]+: $reason" -- sim --data-dir "$scratch/late-data" "$scratch/set.scn" "$scratch/late.scn"
    if [[ -e $scratch/late-data ]]; then
        echo "FAIL: sim wrote $scratch/late-data before refusing: $line"
        failures=$((failures + 1))
    fi
done <<'EOF'
draws 1,2,x|a draw is a 32-bit integer, not "x"
draws 99999999999|a draw is a 32-bit integer
clock 9999-99-99T99:99:99|expected a time like
expect history 99999999999999999999|expect history: "99999999999999999999" is no count
open Nowhere|no screen "Nowhere"
wait 864000\nwait 864000\nwait 864000\nwait 1|the waits come to more than 30 days
EOF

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
printf 'jump\xe2\x80\xae\n' >"$scratch/bidi.scn"
expect 2 'unknown command "jump\\u202e"' -- sim "$scratch/bidi.scn"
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
