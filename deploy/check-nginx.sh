#!/usr/bin/env bash
# Serves the web build with Debian's nginx and deploy/nginx.conf on a free
# loopback port, checks that its answers carry the same security headers,
# caching and encodings as `aptiquiz serve` on the same files, then plays one
# stage, the offline start and the Content-Security-Policy check against it.
# Usage: deploy/check-nginx.sh APTIQUIZ [WEB_ROOT=build/web]
# (APTIQUIZ_HEADERS_ONLY=1 stops after the header checks.)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
aptiquiz=$1
web=$(cd "${2:-$root/build/web}" && pwd)
nginx=$(command -v nginx || echo /usr/sbin/nginx)
[[ -x $nginx ]] || { echo "nginx is missing (scripts/setup.sh installs it)"; exit 1; }
[[ -f $web/index.html ]] || { echo "no web build in $web (run scripts/build-web.sh)"; exit 1; }

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

free_port() {
    local port
    for _ in $(seq 50); do
        port=$((20000 + RANDOM % 40000))
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
            echo "$port"
            return
        fi
    done
    echo 0
}
wait_for_port() {
    for _ in $(seq 100); do
        (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
        sleep 0.05
    done
    return 1
}

# The shipped config with this run's port, root and log files; as root, the
# workers stay root so they can read a build anywhere.
nginx_port=$(free_port)
sed -e "s|^\(\s*\)listen 80;|\1listen 127.0.0.1:$nginx_port;|" -e '/listen \[::\]:80;/d' \
    -e "s|root /srv/aptiquiz/web;|root $web;|" -e "s|^pid .*|pid $scratch/nginx.pid;|" \
    -e "s|/var/log/nginx/|$scratch/|" "$root/deploy/nginx.conf" >"$scratch/nginx.conf"
if [[ $(id -u) == 0 ]]; then sed -i '1i user root;' "$scratch/nginx.conf"; fi
"$nginx" -t -q -p "$scratch" -c "$scratch/nginx.conf" || { echo "FAIL: nginx refuses deploy/nginx.conf"; exit 1; }
"$nginx" -p "$scratch" -c "$scratch/nginx.conf" -g 'daemon off;' &
pids+=($!)
serve_port=$(free_port)
"$aptiquiz" serve --port "$serve_port" --root "$web" >"$scratch/serve.log" 2>&1 &
pids+=($!)
wait_for_port "$nginx_port" || { echo "FAIL: nginx did not start"; cat "$scratch/error.log"; exit 1; }
wait_for_port "$serve_port" || { echo "FAIL: aptiquiz serve did not start"; exit 1; }

# The fields both must agree on, lower-cased names, sorted.
fields() {
    curl -s -o /dev/null -D - ${3:+-H "Accept-Encoding: $3"} "http://127.0.0.1:$1$2" | tr -d '\r' |
        grep -iE '^(content-type|content-encoding|cache-control|content-security-policy|x-frame-options|referrer-policy|x-content-type-options|location):' |
        sed -E 's/^([^:]+):/\L\1:/' | sort
}
status() { curl -s -o /dev/null -w '%{http_code}' "http://127.0.0.1:$1$2"; }

wasm=/$(cd "$web" && ls aptiquiz.*.wasm | head -1)
shell=/$(cd "$web" && ls shell.*.js | head -1)
checked=0
for path in / /index.html /sw.js /manifest.webmanifest "$wasm" "$shell"; do
    for accept in "" "gzip" "gzip, deflate, br"; do
        expected=$(fields "$serve_port" "$path" "$accept")
        got=$(fields "$nginx_port" "$path" "$accept")
        [[ -n $expected && $got == "$expected" ]] ||
            fail "$path (Accept-Encoding: '$accept') differs from serve:"$'\n'"nginx:"$'\n'"$got"$'\n'"serve:"$'\n'"$expected"
        checked=$((checked + 1))
    done
done
# Brotli is really on: the wasm goes out as br to a client that takes it.
fields "$nginx_port" "$wasm" "gzip, br" | grep -q '^content-encoding: br' || fail "nginx did not send the wasm as Brotli"
for path in /missing.js /index.html/; do
    [[ $(status "$nginx_port" "$path") == 404 ]] || fail "nginx did not answer $path with 404"
    fields "$nginx_port" "$path" | grep -q "^x-frame-options: DENY" || fail "nginx's 404 for $path has no security fields"
done
[[ $(status "$nginx_port" /icons) == 301 ]] || fail "nginx did not redirect /icons"
fields "$nginx_port" /icons | grep -q '^location: /icons/$' || fail "nginx's redirect for /icons is not /icons/"
[[ $(curl -s -o /dev/null -w '%{http_code}' -X POST "http://127.0.0.1:$nginx_port/") == 403 ]] ||
    fail "nginx took a POST"
echo "nginx headers: $checked answers agree with serve"

# The game against nginx: a stage, the offline start, the policy.
export APTIQUIZ_BASE_URL="http://127.0.0.1:$nginx_port/"
[[ -n ${APTIQUIZ_HEADERS_ONLY:-} ]] || (cd "$root/tests/e2e" && node --test --test-concurrency=1 stage.test.mjs offline.test.mjs) ||
    fail "the e2e stage or the offline check failed against nginx"
[[ -n ${APTIQUIZ_HEADERS_ONLY:-} ]] || node "$root/tests/cli/csp_check.mjs" "$aptiquiz" || fail "the Content-Security-Policy check failed against nginx"

if ((failures)); then
    echo "$failures failure(s) against nginx"
    exit 1
fi
echo "nginx with deploy/nginx.conf serves the game as aptiquiz serve does"
