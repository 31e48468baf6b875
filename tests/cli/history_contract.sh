#!/usr/bin/env bash
# The history command's contract: a session played with `sim --data-dir`
# leaves its settled questions in the data folder, and `history` prints them
# newest first in each format. Usage: history_contract.sh APTIQUIZ
set -uo pipefail
aptiquiz=$1
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# One Fibonacci question answered right (95), the next one answered wrong
# (1 where 100 is right).
cp "$(dirname "$0")/right_then_wrong.scn" "$scratch/play.scn"

# Nothing recorded yet, and no database is made by reading.
empty=$("$aptiquiz" history --data-dir "$scratch/data" --format json)
[[ "$empty" == "[]" ]] || fail "history before any play: $empty"
[[ ! -e "$scratch/data/settings.db" ]] || fail "reading the history created a database"

"$aptiquiz" sim --data-dir "$scratch/data" "$scratch/play.scn" || fail "the scenario failed"

json=$("$aptiquiz" history --data-dir "$scratch/data" --format json)
# Newest first: the wrong answer, then the right one.
verdicts=$(grep -Eo '"verdict": "[a-z]+"' <<<"$json" | tr '\n' ' ')
[[ "$verdicts" == '"verdict": "wrong" "verdict": "right" ' ]] || fail "verdicts: $verdicts"
ids=$(grep -Eo '"id": [0-9]+' <<<"$json" | tr '\n' ' ')
[[ "$ids" == '"id": 2 "id": 1 ' ]] || fail "ids: $ids"
for key in '"category": "Pattern"' '"generator": 1,' '"given": "1"' '"given": "95"' \
    '"answer": "95"' '"question": "3,10,13,23,36,59\\nWhats the next\?"' \
    '"time": "20[0-9]{2}-[0-9]{2}-[0-9]{2}T[0-9:]{8}Z"' '"seconds": [0-9.]+' '"stage": 1' \
    '"draws": \['; do
    grep -Eq -- "$key" <<<"$json" || fail "history json lacks $key"
done

# The recorded draws replay the question through its generator.
csv=$("$aptiquiz" history --data-dir "$scratch/data" --format csv)
head -1 <<<"$csv" | grep -q '^id,time,category,generator,draws,question' || fail "csv header"
draws=$(sed -n 2p <<<"$csv" | cut -d'"' -f10)
[[ "$draws" == "4,4,20,10,30,5,20" ]] || fail "csv draws: $draws"
replay=$("$aptiquiz" questions --generator 1 --draws "$draws")
grep -q '"question": "4,10,14,24,38,62"' <<<"$replay" || fail "replay: $replay"

# questions --replay ID prints what the generator and draws give.
recorded=$("$aptiquiz" questions --replay 2 --data-dir "$scratch/data")
[[ "$recorded" == "$replay" ]] || fail "questions --replay 2: $recorded"
expect_error() {
    local pattern=$1
    shift
    local output status
    output=$("$aptiquiz" "$@" 2>&1)
    status=$?
    [[ $status -eq 2 ]] && grep -Eq -- "$pattern" <<<"$output" || fail "aptiquiz $* -> $status: $output"
}
expect_error 'no question 99 in the history' questions --replay 99 --data-dir "$scratch/data"
expect_error 'no question 1 in the history' questions --replay 1 --data-dir "$scratch/none"
expect_error '--replay takes no' questions --replay 1 --generator 1 --data-dir "$scratch/data"
expect_error '--data-dir needs --replay' questions --generator 1 --data-dir "$scratch/data"

text=$("$aptiquiz" history --data-dir "$scratch/data")
[[ $(wc -l <<<"$text") -eq 2 ]] || fail "text: $text"
grep -q '^2  .*  wrong  Pattern #1  stage 1' <<<"$text" || fail "text: $text"

# A second session is a second stage.
"$aptiquiz" sim --data-dir "$scratch/data" "$scratch/play.scn" || fail "the second session failed"
json=$("$aptiquiz" history --data-dir "$scratch/data" --format json)
[[ $(grep -c '"stage": 2' <<<"$json") -eq 2 ]] || fail "second stage: $json"

"$aptiquiz" history --format xml >/dev/null 2>&1 && fail "--format xml was accepted"

if ((failures)); then
    echo "$failures failure(s)"
    exit 1
fi
echo "history contract holds"
