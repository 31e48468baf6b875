#!/usr/bin/env bash
# `aptiquiz serve` against one nginx worker (deploy/nginx.conf) on the same
# web build: requests/s and p99 latency from wrk for index.html and the wasm
# module at 100 and 1,000 kept-alive connections, and each server's resident
# memory during the run. Needs nginx and wrk (apt-get install nginx wrk).
# Usage: bench/serve_vs_nginx.sh APTIQUIZ [OTHER_APTIQUIZ] [WEB_ROOT=build/web]
# (OTHER_APTIQUIZ: a second build to compare, e.g. an older one.)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
servers=("$1")
[[ -n ${2:-} ]] && servers+=("$2")
web=$(cd "${3:-$root/build/web}" && pwd)
wasm=/$(cd "$web" && ls aptiquiz.*.wasm | head -1)
scratch=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$scratch"' EXIT

port=$((20000 + RANDOM % 30000))
sed -e "s|^\(\s*\)listen 80;|\1listen 127.0.0.1:$port;|" -e '/listen \[::\]:80;/d' \
    -e "s|root /srv/aptiquiz/web;|root $web;|" -e "s|^pid .*|pid $scratch/nginx.pid;|" \
    -e "s|/var/log/nginx/aptiquiz-access.log|off|" -e "s|/var/log/nginx/|$scratch/|" \
    -e 's/^worker_processes auto;/worker_processes 1;/' "$root/deploy/nginx.conf" >"$scratch/nginx.conf"
if [[ $(id -u) == 0 ]]; then sed -i '1i user root;' "$scratch/nginx.conf"; fi
nginx -p "$scratch" -c "$scratch/nginx.conf" -g 'daemon off;' &
nginx_pid=$!
pids+=("$nginx_pid")
names=(nginx) ports=("$port") watched=("$nginx_pid")
for i in "${!servers[@]}"; do
    "${servers[$i]}" serve --port $((port + 1 + i)) --root "$web" >/dev/null 2>&1 &
    pids+=($!)
    names+=("serve$((i + 1))") ports+=($((port + 1 + i))) watched+=($!)
done
sleep 1
rss_mb() { # the process and its children
    local total=0
    for pid in "$1" $(pgrep -P "$1" || true); do
        total=$((total + $(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")))
    done
    echo $((total / 1024))
}
echo "serve1: $1${2:+, serve2: $2}"
for connections in 100 1000; do
    for path in /index.html "$wasm"; do
        for i in "${!names[@]}"; do
            wrk -t2 -c"$connections" -d5s --latency -H 'Accept-Encoding: gzip' \
                "http://127.0.0.1:${ports[$i]}$path" >"$scratch/wrk.txt" 2>&1 &
            client=$!
            sleep 3
            memory=$(rss_mb "${watched[$i]}")
            wait "$client"
            printf '%-7s %-28s c=%-5s %10s req/s  p99 %-9s rss %s MB\n' "${names[$i]}" "$path" \
                "$connections" "$(awk '/^Requests\/sec/ {print $2}' "$scratch/wrk.txt")" \
                "$(awk '$1 == "99%" {print $2}' "$scratch/wrk.txt")" "$memory"
        done
    done
done
