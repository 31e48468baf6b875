#!/usr/bin/env bash
# The learner commands' contract: `stats --mastery` and `practice --plan` on
# sessions played with `sim --data-dir` on two days, as text and as JSON;
# a first day's plan from nothing recorded; bad arguments.
# Usage: learner_contract.sh APTIQUIZ
set -uo pipefail
aptiquiz=$1
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TZ=UTC

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A stage on DAY: generator 1 answered right after 2 seconds, then wrong.
play() {
    { echo "clock $1"; echo "store unlock1 1"; cat "$(dirname "$0")/right_then_wrong.scn"; } >"$scratch/play.scn"
    "$aptiquiz" sim --data-dir "$scratch/data" "$scratch/play.scn" || fail "the session on $1 failed"
}

# Nothing recorded: the first day's plan from the priors, and no database made.
plan=$("$aptiquiz" practice --plan --data-dir "$scratch/data")
[[ $(grep -c 'Next step in Number patterns$' <<<"$plan") -eq 10 ]] || fail "first-day plan: $plan"
[[ ! -e "$scratch/data/settings.db" ]] || fail "reading the plan created a database"
mastery=$("$aptiquiz" stats --mastery --data-dir "$scratch/data")
grep -Eq '^Mastered: 0 of 142$' <<<"$mastery" || fail "empty mastery: $mastery"

play "$(date -u -d '3 days ago' +%Y-%m-%dT10:00:00)"
play "$(date -u -d '2 days ago' +%Y-%m-%dT10:00:00)"

mastery=$("$aptiquiz" stats --mastery --data-dir "$scratch/data")
head -1 <<<"$mastery" |
    grep -Eq '^# +Generator +Attempts +Accuracy +Rating +Difficulty +Predicted +Mastery +Last seen$' ||
    fail "mastery headings: $mastery"
[[ $(grep -cE '^[0-9]+ ' <<<"$mastery") -eq 142 ]] || fail "mastery lists 142 generators: $mastery"
grep -Eq '^1 +Number patterns 1 +4 +50% +-?[0-9]+\.[0-9]{2} +-?[0-9]+\.[0-9]{2} +[0-9]+% +(learning|nearly|mastered) +2 days ago$' \
    <<<"$mastery" || fail "generator 1: $mastery"
grep -Eq '^22 +Ages 1 +0 +— +.* +not seen +—$' <<<"$mastery" || fail "generator 22: $mastery"

compact=$("$aptiquiz" stats --mastery --data-dir "$scratch/data" --format json | tr -d ' \n')
for key in '"accuracy":0.5,"attempts":4,' '"catalogueName":"Pattern_Fibonacci","category":"Pattern"' \
    '"lastSeenDaysAgo":2,"name":"Numberpatterns1"' '"generatorCount":142' '"recorded":4' \
    '"accuracy":null,"attempts":0,"band":"notseen"'; do
    grep -qF -- "$key" <<<"$compact" || fail "mastery json lacks $key: $compact"
done

# The newest mistake is due first, one review for the generator.
plan=$("$aptiquiz" practice --plan --data-dir "$scratch/data")
head -1 <<<"$plan" | grep -Eq '^Question +# +Generator +Predicted +Why$' || fail "plan headings: $plan"
[[ $(grep -cE '^[0-9]+ ' <<<"$plan") -eq 10 ]] || fail "ten questions: $plan"
sed -n 2p <<<"$plan" | grep -Eq '^1 +1 +Number patterns 1 +[0-9]+% +Review: missed 2 days ago$' ||
    fail "the review first: $plan"
[[ $(grep -c 'Review: ' <<<"$plan") -eq 1 ]] || fail "one review per generator: $plan"
compact=$("$aptiquiz" practice --plan --data-dir "$scratch/data" --format json | tr -d ' \n')
grep -qF '"generator":1,"name":"Numberpatterns1","predicted":' <<<"$compact" || fail "plan json: $compact"
grep -qF '"reason":"Review:missed2daysago"' <<<"$compact" || fail "plan json reason: $compact"

output=$("$aptiquiz" practice --data-dir "$scratch/data" 2>&1)
[[ $? -eq 2 ]] || fail "practice without --plan: $output"
"$aptiquiz" practice --plan --format xml >/dev/null 2>&1 && fail "--format xml was accepted"
"$aptiquiz" stats --mastery --format xml >/dev/null 2>&1 && fail "stats --format xml was accepted"
mkdir -p "$scratch/broken" && echo "not a database" >"$scratch/broken/settings.db"
output=$("$aptiquiz" practice --plan --data-dir "$scratch/broken" 2>&1)
[[ $? -eq 2 ]] && grep -q '^aptiquiz: ' <<<"$output" || fail "a broken database: $output"
output=$("$aptiquiz" stats --mastery --data-dir "$scratch/broken" 2>&1)
[[ $? -eq 2 ]] && grep -q '^aptiquiz: ' <<<"$output" || fail "mastery of a broken database: $output"

if ((failures)); then
    echo "$failures failure(s)"
    exit 1
fi
echo "learner contract holds"
