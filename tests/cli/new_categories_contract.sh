#!/usr/bin/env bash
# The six newer categories on the command line: each is asked by its button
# string and by its shown name, chart questions print their chart in every
# form, and every generator from 95 to 142 replays a question the quiz asked
# exactly, from its recorded draws. Usage: new_categories_contract.sh APTIQUIZ
set -uo pipefail
aptiquiz=$1
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# name|shown name|first generator|last generator
categories=(
    "Interest|Interest|95|102"
    "Profit and Loss|Profit and loss|103|110"
    "Averages|Averages|111|118"
    "Mixtures|Mixtures|119|126"
    "Simplification|Simplification|127|134"
    "Data Interpretation|Data interpretation|135|142"
)
for row in "${categories[@]}"; do
    IFS='|' read -r name shown first last <<<"$row"
    by_name=$("$aptiquiz" questions --category "$name" --count 12 --seed 5 --format jsonl) ||
        fail "questions --category \"$name\""
    [[ $(wc -l <<<"$by_name") -eq 12 ]] || fail "$name: not 12 questions"
    for generator in $(grep -Eo '"generator":[0-9]+' <<<"$by_name" | cut -d: -f2); do
        ((generator >= first && generator <= last)) || fail "$name asked generator $generator"
    done
    by_shown=$("$aptiquiz" questions --category "$shown" --count 12 --seed 5 --format jsonl)
    [[ "$by_shown" == "$by_name" ]] || fail "\"$shown\" asks other questions than \"$name\""
    sheet=$("$aptiquiz" questions --category "$name" --count 2 --seed 5 --format markdown)
    head -1 <<<"$sheet" | grep -qx "# aptiquiz worksheet: $shown" || fail "$name worksheet title"
done

# A chart question states its chart: as lines in text, a table on the
# worksheet, an object in JSON. Other questions have no chart member.
text=$("$aptiquiz" questions --generator 135 --seed 3)
grep -Eq '^(Year|Class|Month|Product|Region|Subject)[a-zA-Z ]*: ' <<<"$text" ||
    fail "the text lacks the chart's headings: $text"
[[ $(grep -Ec '^[^:]+: [0-9]+$' <<<"$text") -ge 4 ]] || fail "the text lacks the chart's rows: $text"
sheet=$("$aptiquiz" questions --generator 135 --seed 3 --format markdown)
grep -Eq '^   \| --- \| ---: \|$' <<<"$sheet" || fail "the worksheet lacks the chart table: $sheet"
json=$("$aptiquiz" questions --generator 136 --seed 3 --format json)
for key in '"chart": \{' '"kind": "(table|bar|pie)"' '"rows": \[' '"label": ' '"value": [0-9]+' \
    '"title": ' '"unit": ' '"facts": \['; do
    grep -Eq -- "$key" <<<"$json" || fail "chart json lacks $key"
done
"$aptiquiz" questions --generator 95 --seed 3 --format json | grep -q '"chart"' &&
    fail "a question with no chart has a chart member"

# Past the last generator there is none.
"$aptiquiz" questions --generator 143 >/dev/null 2>&1
[[ $? -eq 2 ]] || fail "--generator 143 is not refused"

# Every generator: the quiz asks one question and records it; its draws give
# the same question through --generator N --draws and through --replay.
for generator in $(seq 95 142); do
    data="$scratch/$generator"
    printf 'seed %s\nstore min %s\nstore max %s\nopen Pattern\nkey 1\ndo CheckSubmit\n' \
        "$generator" "$generator" "$((generator + 1))" >"$scratch/play.scn"
    "$aptiquiz" sim --data-dir "$data" "$scratch/play.scn" >/dev/null || fail "sim $generator"
    csv=$("$aptiquiz" history --data-dir "$data" --format csv)
    draws=$(sed -n 2p <<<"$csv" | cut -d'"' -f10)
    recorded=$("$aptiquiz" history --data-dir "$data" --format json)
    replay=$("$aptiquiz" questions --generator "$generator" --draws "$draws") ||
        fail "generator $generator: its draws $draws do not replay"
    [[ "$("$aptiquiz" questions --replay 1 --data-dir "$data")" == "$replay" ]] ||
        fail "generator $generator: --replay differs from --draws"
    asked=$(grep -o '"question": ".*"' <<<"$recorded" | head -1)
    grep -qF -- "$asked" <<<"$replay" || fail "generator $generator: replay is not $asked"
    answer=$(grep -Eo '"answer": "-?[0-9]+"' <<<"$recorded" | head -1 | tr -d '"' | cut -d' ' -f2)
    grep -q "\"answer\": $answer," <<<"$replay" || fail "generator $generator: answer $answer"
done

echo "$failures failure(s)"
[[ $failures -eq 0 ]]
