#!/usr/bin/env bash
# Builds the browser bundle and plays it in Chromium (tests/e2e).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build-web.sh"
cd "$root/tests/e2e"
[[ -d node_modules ]] || npm ci --no-audit --no-fund --loglevel=error
APTIQUIZ_BIN="${APTIQUIZ_BIN:-$root/build/asan/cli/aptiquiz}" npm test
