#!/usr/bin/env bash
# `aptiquiz paper`: every format of a built-in and a file blueprint, the same
# bytes for the same seed, and a malformed blueprint refused with the field
# named. Usage: paper_contract.sh APTIQUIZ
set -uo pipefail
aptiquiz=$1
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect STATUS PATTERN -- ARGS...: the exit status, and stdout+stderr
# matching the extended regular expression PATTERN.
expect() {
    local status=$1 pattern=$2
    shift 3
    local output got
    output=$("$aptiquiz" "$@" 2>&1)
    got=$?
    if [[ $got -ne $status ]] || ! grep -Eq -- "$pattern" <<<"$output"; then
        fail "aptiquiz $* -> status $got (want $status), output:"
        echo "$output" | head -10
    fi
}

# Markdown: sections with their numbered questions, then the answer key.
md=$("$aptiquiz" paper --blueprint aptitude-mock --seed 123)
for line in '^# Aptitude mock$' '^## Arithmetic \(12 questions, 12 minutes; right 1, wrong -0.25, skipped 0, cut-off 4\)$' \
    '^## Motion \(10 questions, 10 minutes' '^## Reasoning \(10 questions, 8 minutes' '^1\. ' '^32\. ' \
    '^## Data interpretation \(10 questions, 12 minutes; right 1, wrong -0.25, skipped 0, cut-off 3\)$' \
    '^42\. ' '^# Answer key$' '^42\. \*\*-?[0-9]+\*\*'; do
    grep -Eq -- "$line" <<<"$md" || fail "markdown lacks $line"
done
# A data interpretation question is printed with its chart, as a table, once
# for the questions that share it (five to a chart); the other questions
# with none.
di=$(sed -n '/^## Data interpretation/,/^# Answer key/p' <<<"$md")
[[ $(grep -c '^   | --- | ---: |$' <<<"$di") -eq 2 ]] || fail "data interpretation charts: $di"
[[ $(grep -c '^   | --- | ---: |$' <<<"$md") -eq 2 ]] || fail "charts outside data interpretation"
[[ $(grep -c '^   (The chart of question 33\.)$' <<<"$di") -eq 4 ]] || fail "shared chart: $di"
"$aptiquiz" paper --blueprint aptitude-mock --seed 123 --format json >"$scratch/mock.json" || fail "json status"
python3 - "$scratch/mock.json" <<'PY' || fail "json charts"
import json, sys
paper = json.load(open(sys.argv[1]))
assert [s["name"] for s in paper["sections"]] == ["Arithmetic", "Motion", "Reasoning", "Data interpretation"]
for section in paper["sections"]:
    for q in section["questions"]:
        assert ("chart" in q) == (section["name"] == "Data interpretation"), q
chart = paper["sections"][3]["questions"][0]["chart"]
assert chart["kind"] in ("table", "bar", "pie") and chart["title"] and chart["rows"], chart
assert all(set(row) == {"label", "value"} for row in chart["rows"]), chart
PY
html=$("$aptiquiz" paper --blueprint aptitude-mock --seed 123 --format html)
[[ $(grep -c '<table class="chart"><caption>' <<<"$html") -eq 2 ]] || fail "html charts"
[[ $(grep -c '<p class="q">(The chart of question 38.)</p>' <<<"$html") -eq 4 ]] || fail "html shared chart"

[[ $(grep -c '^# Answer key$' <<<"$md") -eq 1 ]] || fail "markdown has not one answer key"

# The same paper, byte for byte; another seed, another paper.
[[ "$md" == "$("$aptiquiz" paper --blueprint aptitude-mock --seed 123 --format markdown)" ]] ||
    fail "two runs of seed 123 differ"
[[ "$md" != "$("$aptiquiz" paper --blueprint aptitude-mock --seed 124)" ]] || fail "seeds 123 and 124 agree"

# JSON: every question with its answer and solution, counted per section.
"$aptiquiz" paper --blueprint quant-sprint --seed 7 --format json >"$scratch/paper.json" || fail "json status"
python3 - "$scratch/paper.json" <<'PY' || fail "json paper"
import json, sys
paper = json.load(open(sys.argv[1]))
assert paper["blueprint"] == "quant-sprint" and paper["seed"] == 7, paper
assert paper["questions"] == 35 and paper["seconds"] == 1200
[section] = paper["sections"]
assert section["marks"] == {"right": 1.0, "wrong": -0.25, "skipped": 0.0}, section["marks"]
numbers = [q["number"] for q in section["questions"]]
assert numbers == list(range(1, 36)), numbers
for q in section["questions"]:
    assert q["question"] and q["answer"] and q["solution"] and q["draws"], q
    assert q["answer"] != "0", q
PY

# HTML: one page with its print CSS, nothing fetched, the key on its own page.
html=$("$aptiquiz" paper --blueprint speed-20 --seed 5 --format html)
for piece in '^<!doctype html>' '@media print' 'break-before:page' '<section class="key">' \
    '<li value="20">' '</html>$'; do
    grep -Eq -- "$piece" <<<"$html" || fail "html lacks $piece"
done
grep -Eqi -- '<script|<link|src=|https?:' <<<"$html" && fail "html is not self-contained"

# A blueprint file plays like a built-in one; its texts are escaped in HTML.
cat >"$scratch/mine.json" <<'JSON'
{"id": "mine", "name": "Mine <b>&</b>", "sections": [
  {"name": "Ratios", "minutes": 2.5, "mix": [{"generators": [91, 92], "count": 3}],
   "marks": {"right": 2, "wrong": -0.5}, "cutoff": 1.5}]}
JSON
expect 0 '^## Ratios \(3 questions, 2:30 minutes; right 2, wrong -0.5, skipped 0, cut-off 1.5\)$' -- \
    paper --blueprint "$scratch/mine.json" --seed 1
expect 0 '<h1>Mine &lt;b&gt;&amp;&lt;/b&gt;</h1>' -- paper --blueprint "$scratch/mine.json" --seed 1 --format html

# Malformed blueprints: one line naming the file and the field, status 2,
# nothing printed on stdout.
sed 's/"count": 3/"count": 0/' "$scratch/mine.json" >"$scratch/zero.json"
sed 's/"minutes": 2.5/"minutes": "soon"/' "$scratch/mine.json" >"$scratch/soon.json"
sed 's/"marks"/"mark"/' "$scratch/mine.json" >"$scratch/mark.json"
printf '{"id": "x", ' >"$scratch/cut.json"
expect 2 'zero.json: blueprint: sections\[0\]\.mix\[0\]\.count: must be a whole number from 1 to 500' -- \
    paper --blueprint "$scratch/zero.json" --seed 1
expect 2 'soon.json: blueprint: sections\[0\]\.minutes: must be a number' -- paper --blueprint "$scratch/soon.json" --seed 1
expect 2 'mark.json: blueprint: sections\[0\]\.mark: unknown field' -- paper --blueprint "$scratch/mark.json" --seed 1
expect 2 'cut.json: blueprint: not JSON' -- paper --blueprint "$scratch/cut.json" --seed 1
expect 2 'neither a built-in blueprint nor a readable file' -- paper --blueprint no-such-mock --seed 1
expect 2 '.' -- paper --blueprint speed-20 --seed 1 --format pdf
expect 2 '.' -- paper --blueprint speed-20
expect 2 '.' -- paper --blueprint speed-20 --seed -4
for file in zero soon mark cut; do
    out=$("$aptiquiz" paper --blueprint "$scratch/$file.json" --seed 1 2>/dev/null)
    [[ -z "$out" ]] || fail "$file.json printed half a paper"
    lines=$("$aptiquiz" paper --blueprint "$scratch/$file.json" --seed 1 2>&1 | wc -l)
    [[ $lines -eq 1 ]] || fail "$file.json gave $lines lines"
done

if [[ $failures -ne 0 ]]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "paper contract: ok"
