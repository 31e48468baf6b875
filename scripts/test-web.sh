#!/usr/bin/env bash
# Builds the browser bundle and plays it in Chromium (tests/e2e), served by
# the native `aptiquiz serve` (APTIQUIZ_BIN, else the first one built).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build-web.sh"
if [[ -z "${APTIQUIZ_BIN:-}" ]]; then
    for candidate in build/asan build/release build/web-native; do
        if [[ -x "$root/$candidate/cli/aptiquiz" ]]; then
            APTIQUIZ_BIN="$root/$candidate/cli/aptiquiz"
            break
        fi
    done
fi
: "${APTIQUIZ_BIN:?build the native aptiquiz first (scripts/test.sh does)}"
export APTIQUIZ_BIN
cd "$root/tests/e2e"
[[ -d node_modules ]] || npm ci --no-audit --no-fund --loglevel=error
# `npm test` gives each file 3 minutes (--test-timeout), so a hang fails with
# the file's name. The files run one at a time: two at a time took some 100 s
# instead of 198 s on 2 cores, but 2 of 5 such runs failed, on checks that
# read a stored value the moment after the step that saves it (quiz.test.mjs
# "four choices cost 50 stars", store.test.mjs "a save cut short"). Those
# checks must wait for the save before files can share the cores.
npm test
# The same bundle behind nginx with deploy/nginx.conf: its headers against
# serve's, one stage and the offline start.
"$root/deploy/check-nginx.sh" "$APTIQUIZ_BIN"
