#!/usr/bin/env bash
# A short load run of `aptiquiz serve` on the web build: kept-alive clients
# asking for the page, the wasm module and a plain script.
# Usage: bench/serve_load.sh [BUILD_DIR=build/release] [CONNECTIONS=200] [SECONDS=5]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
connections=${2:-200}
seconds=${3:-5}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DAPTIQUIZ_BENCH=ON >/dev/null
cmake --build "$build" -j "${APTIQUIZ_JOBS:-6}" --target aptiquiz http_load >/dev/null
[[ -f "$root/build/web/index.html" ]] || "$root/scripts/build-web.sh"

port=$((20000 + RANDOM % 40000))
"$build/cli/aptiquiz" serve --port "$port" --root "$root/build/web" >/dev/null &
server=$!
trap 'kill $server' EXIT
sleep 0.5
for path in /index.html /aptiquiz.wasm /shell.js; do
    "$build/bench/http_load" 127.0.0.1 "$port" "$path" "$connections" "$seconds"
done
