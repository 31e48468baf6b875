#!/usr/bin/env bash
# The stats command's contract: sessions played with `sim --data-dir` on two
# days give the progress table, the last stages and the day streak, as text
# and as JSON. Usage: stats_contract.sh APTIQUIZ
set -uo pipefail
aptiquiz=$1
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The sessions' clock and the command's local days agree in UTC.
export TZ=UTC

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A session on DAY (a date-time) of SCENARIO: one_stage.scn plays a stage to
# its end (one question answered right after 2 seconds, nine wrong);
# right_then_wrong.scn answers one right and one wrong, and the session ends
# there, the stage unfinished.
play() {
    { echo "clock $1"; cat "$(dirname "$0")/$2"; } >"$scratch/play.scn"
    "$aptiquiz" sim --data-dir "$scratch/data" "$scratch/play.scn" || fail "the session on $1 failed"
}

# Nothing recorded yet, and no database is made by reading.
[[ $("$aptiquiz" stats --data-dir "$scratch/data") == "No questions recorded yet." ]] ||
    fail "stats before any play"
json=$("$aptiquiz" stats --data-dir "$scratch/data" --format json)
grep -q '"streak": 0' <<<"$json" || fail "empty json: $json"
[[ $(grep -c '"answered": 0' <<<"$json") -eq 15 ]] || fail "empty json lists fifteen categories"
[[ ! -e "$scratch/data/settings.db" ]] || fail "reading the stats created a database"

play "$(date -u -d '1 day ago' +%Y-%m-%dT%H:%M:%S)" one_stage.scn
play "$(date -u +%Y-%m-%dT%H:%M:%S)" one_stage.scn
# A stage left unfinished: its answers count, the stage does not.
play "$(date -u +%Y-%m-%dT%H:%M:%S)" right_then_wrong.scn

text=$("$aptiquiz" stats --data-dir "$scratch/data")
head -1 <<<"$text" | grep -Eq '^Category +Answered +Accuracy +Median seconds \(right\) +Best stage$' ||
    fail "headings: $text"
grep -Eq '^Pattern +22 +14% +2\.0 +10$' <<<"$text" || fail "Pattern row: $text"
grep -Eq '^Age +0 +— +— +—$' <<<"$text" || fail "Age row: $text"
grep -q '^Last 30 stages: All$' <<<"$text" || fail "chart title: $text"
grep -Eq '^2 +Pattern +10 +1$' <<<"$text" || fail "stage 2: $text"
grep -Eq '^3 ' <<<"$text" && fail "the stage left unfinished: $text"
grep -q '^Day streak: 2$' <<<"$text" || fail "streak: $text"

json=$("$aptiquiz" stats --data-dir "$scratch/data" --format json)
compact=$(tr -d ' \n' <<<"$json")
for key in '"accuracy":0.13636363636363635,"answered":22,"bestStage":10,"category":"Pattern","medianRightSeconds":2.0,"right":3' \
    '"stages":[{"category":"Pattern","right":1,"score":10,"stage":1},{"category":"Pattern","right":1,"score":10,"stage":2}]' \
    '"streak":2' '"recorded":22' '"accuracy":null,"answered":0,"bestStage":null,"category":"Age"'; do
    grep -qF -- "$key" <<<"$compact" || fail "stats json lacks $key: $json"
done

# History keeps the points each question scored.
grep -q '"points": 10' <<<"$("$aptiquiz" history --data-dir "$scratch/data" --format json)" ||
    fail "history json lacks points"

"$aptiquiz" stats --format xml >/dev/null 2>&1 && fail "--format xml was accepted"
output=$("$aptiquiz" stats --data-dir "$scratch/data" --bogus 2>&1)
[[ $? -eq 2 ]] || fail "an unknown option: $output"
mkdir -p "$scratch/broken" && echo "not a database" >"$scratch/broken/settings.db"
output=$("$aptiquiz" stats --data-dir "$scratch/broken" 2>&1)
[[ $? -ne 0 ]] && grep -q '^aptiquiz: ' <<<"$output" || fail "a broken database: $output"

if ((failures)); then
    echo "$failures failure(s)"
    exit 1
fi
echo "stats contract holds"
