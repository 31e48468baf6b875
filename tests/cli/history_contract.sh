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

# A mock paper's answers name their attempt and section, in every format,
# and the attempt is kept under that id; a paper left half way keeps its id
# (its answers name no later attempt), and a reload keeps the paper's.
# Answers outside a paper read as they always have.
{
    for n in 1 2 3 4 5 6 7 8; do echo "store unlock$n 1"; done
    cat <<'SCN'
mock aptitude-mock 55
answer right
submit-section
back
do ConfirmLeave
expect screen Main
mock speed-20 5
answer right
submit-section
expect screen MockReport
mock aptitude-mock 55
answer wrong
submit-section
reload
submit-section
submit-section
expect screen MockReport
SCN
} >"$scratch/papers.scn"
"$aptiquiz" sim --data-dir "$scratch/mock" "$scratch/play.scn" "$scratch/papers.scn" || fail "the papers failed"
"$aptiquiz" history --data-dir "$scratch/mock" --format json >"$scratch/mock.json"
python3 - "$scratch/mock.json" <<'PY' || fail "mock history json"
import collections, json, sys
records = json.load(open(sys.argv[1]))
papers = collections.Counter((r["attempt"], r["section"]) for r in records if "attempt" in r)
assert papers == {(1, "Arithmetic"): 12, (2, "Speed"): 20, (3, "Arithmetic"): 12,
                  (3, "Motion"): 10, (3, "Reasoning"): 10}, papers
quiz = [r for r in records if "attempt" not in r]
assert len(quiz) == 2 and "section" not in quiz[0], quiz
# The paper's fields come after every field a record has always had.
assert list(records[0])[-2:] == ["attempt", "section"], list(records[0])
assert list(quiz[0]) == list(records[0])[:-2], list(quiz[0])
PY
csv=$("$aptiquiz" history --data-dir "$scratch/mock" --format csv)
head -1 <<<"$csv" | grep -q '^id,time,category,generator,draws,question,answer,given,verdict,seconds,hint,solution,stage,points,attempt,section' ||
    fail "csv header: $(head -1 <<<"$csv")"
[[ $(grep -c ',"3","Reasoning"'$'\r''$' <<<"$csv") -eq 10 ]] || fail "csv paper rows"
[[ $(grep -c ',"",""'$'\r''$' <<<"$csv") -eq 2 ]] || fail "csv rows outside a paper"
text=$("$aptiquiz" history --data-dir "$scratch/mock")
[[ $(grep -c '  mock attempt 2, Speed$' <<<"$text") -eq 20 ]] || fail "text paper rows: $text"
grep -Eq 'given 1, answer 100$' <<<"$text" || fail "text rows outside a paper: $text"
if command -v sqlite3 >/dev/null; then
    kept=$(sqlite3 "$scratch/mock/settings.db" 'SELECT id, blueprint FROM mock_attempts ORDER BY id' | tr '\n' ' ')
    [[ "$kept" == "2|speed-20 3|aptitude-mock " ]] || fail "attempts kept: $kept"
fi

# The sqlite3 shell plays the other program below (scripts/setup.sh installs it).
if ! command -v sqlite3 >/dev/null; then
    fail "sqlite3 is not installed"
else
    # Another process holds the write lock (the shell's BEGIN EXCLUSIVE): sim
    # plays nothing and exits 2; the readers read at once.
    mkfifo "$scratch/lock.in"
    sqlite3 "$scratch/data/settings.db" <"$scratch/lock.in" >"$scratch/lock.out" 2>&1 &
    holder=$!
    exec 3>"$scratch/lock.in"
    echo "BEGIN EXCLUSIVE; INSERT INTO settings VALUES ('holder', '1'); SELECT 'locked';" >&3
    for _ in $(seq 100); do grep -q locked "$scratch/lock.out" && break; sleep 0.05; done
    grep -q locked "$scratch/lock.out" || fail "the sqlite3 shell did not take the lock"
    output=$("$aptiquiz" sim --data-dir "$scratch/data" "$scratch/play.scn" 2>&1)
    status=$?
    [[ $status -eq 2 ]] && grep -q "cannot open a store in $scratch/data" <<<"$output" &&
        grep -q 'is locked by another process' <<<"$output" ||
        fail "sim beside a held write lock -> $status: $output"
    [[ $("$aptiquiz" history --data-dir "$scratch/data" | wc -l) -eq 4 ]] ||
        fail "history beside a held write lock"
    "$aptiquiz" stats --data-dir "$scratch/data" >/dev/null || fail "stats beside a held write lock"
    exec 3>&-
    wait "$holder"

    # Rows that another program left out of range are left out and counted.
    sqlite3 "$scratch/data/settings.db" "INSERT INTO history (time, category, generator, draws,
        question, answer, given, verdict, seconds, hint_used, solution_used, stage, points)
        VALUES (-9223372036854775808, 'Age', 22, '', 'q', '1', '1', 'right', 2.0, 0, 0, 1, 10),
        (134116992000000000, 'Age', 22, '', 'q', '1', '1', 'right', 1e300, 0, 0, 1, 10),
        (134116992000000000, 'Age', 22, '', 'q', '1', '1', 'right', 9e999, 0, 0, 1, 10),
        (134116992000000000, 'Age', 22, '', 'q', '1', '1', 'right', 2.0, 0, 0, 7, 2147483647),
        (134116992000000000, 'Age', 22, '', 'q', '1', '1', 'right', 2.0, 0, 0, 7, 2147483647)"
    for format in text json csv; do
        output=$("$aptiquiz" history --data-dir "$scratch/data" --format "$format" 2>"$scratch/err")
        status=$?
        [[ $status -eq 0 ]] && grep -q '3 recorded questions hold a value out of range' "$scratch/err" ||
            fail "history --format $format with rows out of range -> $status: $(cat "$scratch/err")"
        grep -Eq 'null|30828|1e\+?300' <<<"$output" && fail "history --format $format: $output"
    done
    output=$("$aptiquiz" stats --data-dir "$scratch/data" 2>"$scratch/err")
    [[ $? -eq 0 ]] && grep -q '3 recorded questions hold a value out of range' "$scratch/err" ||
        fail "stats with rows out of range: $(cat "$scratch/err")"
    # Two stage scores of 2^31-1 added stop at the largest score, not below 0.
    grep -Eq '^Age +2 +100% +2\.0 +2147483647$' <<<"$output" &&
        grep -Eq '^7 +Age +2147483647 +2$' <<<"$output" || fail "stats of extreme points: $output"

    # Another program's settings.db is never written: exit 2, the file named
    # with what was found, nothing moved aside.
    mkdir "$scratch/other"
    sqlite3 "$scratch/other/settings.db" \
        "CREATE TABLE settings (name TEXT, data TEXT); INSERT INTO settings VALUES ('a', 'b')"
    before=$(md5sum <"$scratch/other/settings.db")
    output=$("$aptiquiz" sim --data-dir "$scratch/other" "$scratch/play.scn" 2>&1)
    status=$?
    [[ $status -eq 2 ]] &&
        grep -q "$scratch/other/settings.db is not this program's database: table settings has columns name, data, without key" <<<"$output" &&
        grep -q "cannot open a store in $scratch/other" <<<"$output" ||
        fail "sim on another program's database -> $status: $output"
    grep -q 'no such column' <<<"$output" && fail "sim on another program's database: $output"
    output=$("$aptiquiz" history --data-dir "$scratch/other" 2>&1)
    [[ $? -eq 2 ]] && grep -q "is not this program's database" <<<"$output" ||
        fail "history of another program's database: $output"
    [[ $(md5sum <"$scratch/other/settings.db") == "$before" ]] || fail "another program's database was changed"
    [[ $(ls "$scratch/other") == settings.db ]] || fail "beside another program's database: $(ls "$scratch/other")"
fi

if ((failures)); then
    echo "$failures failure(s)"
    exit 1
fi
echo "history contract holds"
