#!/usr/bin/env bash
# `aptiquiz serve` over real sockets: clients that send slowly, nothing, or
# read slowly or not at all do not stop it answering others nor fill its
# memory, every file sent stays under the root, stored Brotli and gzip copies
# go out once, conditional, range, folder and malformed requests get the
# right answers, a full descriptor table leaves new clients waiting instead of
# dropping them, and a second server on a taken port exits 2.
# Usage: serve_contract.sh APTIQUIZ
set -uo pipefail
aptiquiz=$1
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

root=$scratch/root
mkdir -p "$root/sub"
printf '<!doctype html><p>the page</p>\n' >"$root/index.html"
gzip -9 -k -n "$root/index.html"
printf 'plain a\n' >"$root/sub/a.txt"
printf '<p>sub page</p>\n' >"$root/sub/index.html"
printf 'let script;\n' >"$root/sub/c.js"
gzip -9 -k -n "$root/sub/c.js"
printf 'BROTLI-COPY' >"$root/sub/c.js.br"
printf 'JPEG' >"$root/sub/shot.jpg"
# Sparse: large on paper, nothing on disk.
truncate -s 16M "$root/big.bin"
truncate -s 1G "$root/huge.bin"
# A picture, so no server would compress it on the fly and hide a leak.
printf 'picture\n' >"$root/sub/b.png"
printf 'SECRET-OUTSIDE\n' >"$scratch/secret"
ln -s "$scratch/secret" "$root/sub/b.png.gz"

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
port=$(free_port)
"$aptiquiz" serve --port "$port" --root "$root" >"$scratch/serve.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    grep -q 'served at' "$scratch/serve.log" && break
    sleep 0.05
done
grep -q 'served at' "$scratch/serve.log" || { fail "server did not start"; cat "$scratch/serve.log"; exit 1; }

# exchange BYTES: sends BYTES on a new connection and prints all that comes
# back, then "<<closed>>" when the server closed within one second.
exchange() {
    timeout 1 bash -c 'exec 3<>"/dev/tcp/127.0.0.1/$1" && printf "%b" "$2" >&3 && cat <&3 &&
        echo "<<closed>>"' _ "$port" "$1" | tr -d "\000"
}
get() { exchange "GET $1 HTTP/1.1\r\nHost: t\r\nConnection: close\r\n${2:-}\r\n"; }
# expect_in TEXT PATTERN DESCRIPTION: PATTERN (extended regex) must match.
expect_in() { grep -Eaq -- "$2" <<<"$1" || fail "$3"; }
expect_not_in() { ! grep -Eaq -- "$2" <<<"$1" || fail "$3"; }

# Every file sent passes the root and link check, the gzip copy included.
leak=$(get /sub/b.png 'Accept-Encoding: gzip\r\n')
expect_not_in "$leak" 'SECRET-OUTSIDE' "a .gz link out of the root was served"
expect_in "$leak" 'picture' "the plain file was not served when its .gz leads out"

# The stored gzip copy once, with one Content-Encoding and Vary; q=0 refuses it.
page=$(get / 'Accept-Encoding: gzip, deflate, br\r\n')
[[ $(grep -aci '^content-encoding:' <<<"$page") == 1 ]] || fail "not exactly one Content-Encoding"
expect_in "$page" '^Content-Encoding: gzip' "index.html not sent gzipped"
expect_in "$page" '^Vary: Accept-Encoding' "no Vary: Accept-Encoding"
plain=$(get / 'Accept-Encoding: gzip;q=0\r\n')
expect_in "$plain" 'the page' "gzip;q=0 still got gzip"
expect_not_in "$plain" '^Content-Encoding' "gzip;q=0 still got a Content-Encoding"

# Security fields.
for field in '^Content-Security-Policy: .*script-src .*wasm-unsafe-eval' '^X-Frame-Options: DENY' \
    '^Referrer-Policy: no-referrer' '^X-Content-Type-Options: nosniff'; do
    expect_in "$plain" "$field" "missing $field"
done

# Validators and 304, ranges and 416.
tag=$(grep -ai '^ETag:' <<<"$plain" | cut -d' ' -f2 | tr -d '\r')
modified=$(grep -ai '^Last-Modified:' <<<"$plain" | cut -d' ' -f2- | tr -d '\r')
[[ -n $tag && -n $modified ]] || fail "no ETag or Last-Modified"
expect_in "$(get / "If-None-Match: $tag\r\n")" '^HTTP/1.1 304' "If-None-Match did not give 304"
expect_in "$(get / "If-Modified-Since: $modified\r\n")" '^HTTP/1.1 304' "If-Modified-Since did not give 304"
length=$(wc -c <"$root/index.html")
expect_in "$(get / 'Range: bytes=99999-\r\n')" "^Content-Range: bytes \*/$length" "wrong 416 Content-Range"
expect_in "$(get / 'Range: bytes=0-3\r\n')" "^Content-Range: bytes 0-3/$length" "wrong 206 Content-Range"

# Pipelined requests all answered; a malformed request answered and closed at once.
pipelined=$(exchange "GET /sub/a.txt HTTP/1.1\r\nHost: t\r\n\r\nGET /sub/a.txt HTTP/1.1\r\nHost: t\r\n\r\nGET /sub/a.txt HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n")
[[ $(grep -ac '^HTTP/1.1 200' <<<"$pipelined") == 3 ]] || fail "pipelined requests not all answered"
broken=$(exchange 'GET / HTTP/1.1\r\n\r\n')
expect_in "$broken" '^HTTP/1.1 400' "a request without Host was not answered 400"
expect_in "$broken" '<<closed>>' "a 400 did not close the connection within a second"
# No request line at all: the library closes without an answer.
broken=$(exchange 'BROKEN\r\n\r\n')
expect_not_in "$broken" '^HTTP/1.1 200' "a line that is no request was answered 200"
expect_in "$broken" '<<closed>>' "a line that is no request did not close the connection within a second"

# Brotli where the client takes it, gzip for one that does not.
expect_in "$(get /sub/c.js 'Accept-Encoding: gzip, deflate, br\r\n')" '^Content-Encoding: br' "c.js not sent as Brotli"
expect_in "$(get /sub/c.js 'Accept-Encoding: gzip\r\n')" '^Content-Encoding: gzip' "c.js not sent gzipped to a client without br"

# Folders, trailing slashes, picture types.
folder=$(get /sub)
expect_in "$folder" '^HTTP/1.1 301' "/sub was not redirected"
expect_in "$folder" '^Location: /sub/' "/sub was not sent to /sub/"
expect_in "$(get /sub/)" 'sub page' "/sub/ did not serve its page"
expect_in "$(get /index.html/)" '^HTTP/1.1 404' "/index.html/ was served"
expect_in "$(get /sub/shot.jpg)" '^Content-Type: image/jpeg' ".jpg not sent as image/jpeg"

# A spaced range is a range; a malformed one is no suffix range.
expect_in "$(get /sub/a.txt 'Range: bytes= 0-3\r\n')" '^Content-Range: bytes 0-3/8' "bytes= 0-3 not answered 0-3"
malformed=$(get /sub/a.txt 'Range: bytes=abc-3\r\n')
expect_in "$malformed" '^HTTP/1.1 200' "bytes=abc-3 not answered with the whole file"
expect_in "$malformed" 'plain a' "bytes=abc-3 not answered with the whole file"

# A date to come is no proof the client's copy is current.
expect_in "$(get / "If-Modified-Since: $(date -u -d '+1 day' '+%a, %d %b %Y %H:%M:%S GMT')\r\n")" '^HTTP/1.1 200' "If-Modified-Since in the future gave 304"

# HEAD of a missing file: no body, so the next answer on the connection is framed right.
heads=$(exchange "HEAD /missing HTTP/1.1\r\nHost: t\r\n\r\nGET /sub/a.txt HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n")
expect_not_in "$heads" 'Not found' "HEAD of a missing file had a body"
expect_in "$heads" '^HTTP/1.1 404' "HEAD of a missing file was not 404"
expect_in "$heads" 'plain a' "the answer after a HEAD was lost"

# A second server on the same port is refused with a clear message.
second=$(timeout 5 "$aptiquiz" serve --port "$port" --root "$root" 2>&1)
status=$?
[[ $status == 2 ]] || fail "second server on port $port: exit $status (want 2)"
expect_in "$second" 'already in use' "second server's message: $second"
expect_in "$(get /sub/a.txt)" 'plain a' "the first server stopped answering"

# Slow and silent clients, then a probe that must be answered within a second.
for _ in $(seq 50); do
    exec {fd}<>"/dev/tcp/127.0.0.1/$port" && silent+=("$fd")
done
for _ in $(seq 14); do
    (
        exec 3<>"/dev/tcp/127.0.0.1/$port" || exit
        printf 'GET / HTTP/1.1\r\n' >&3
        while sleep 0.5; do printf 'X-Slow: 1\r\n' >&3 2>/dev/null || exit; done
    ) &
    pids+=($!)
done
sleep 0.5
for round in 1 2 3; do
    expect_in "$(get /)" '^HTTP/1.1 200' "probe $round not answered within a second beside slow clients"
    sleep 0.3
done
for fd in "${silent[@]}"; do exec {fd}>&-; done

server_pid=${pids[0]}
rss_mb() { echo $(($(awk '/^VmRSS/ {print $2}' "/proc/$server_pid/status") / 1024)); }

# Clients that ask for a large file and never read: the file is sent from the
# kernel, so they cost no copy of it each. Memory is judged by what the
# server gains over its own size before them (a sanitizer build starts near
# 100 MB).
base_rss=$(rss_mb)
readers=()
for _ in $(seq 100); do
    exec {fd}<>"/dev/tcp/127.0.0.1/$port" && printf 'GET /big.bin HTTP/1.1\r\nHost: t\r\n\r\n' >&"$fd" && readers+=("$fd")
done
sleep 1
expect_in "$(get /)" '^HTTP/1.1 200' "probe not answered beside 100 clients that do not read"
rss=$(($(rss_mb) - base_rss))
((rss < 64)) || fail "100 clients that do not read hold $rss MB of the server"
for fd in "${readers[@]}"; do exec {fd}>&-; done

# Four slow downloads of a 1 GiB file do not stall a probe.
for _ in 1 2 3 4; do
    curl -s --limit-rate 2M -o /dev/null "http://127.0.0.1:$port/huge.bin" &
    pids+=($!)
done
sleep 1
for round in 1 2 3; do
    expect_in "$(get /)" '^HTTP/1.1 200' "probe $round not answered within a second beside 1 GiB downloads"
done
rss=$(($(rss_mb) - base_rss))
((rss < 64)) || fail "four 1 GiB downloads hold $rss MB of the server"

# Near the descriptor limit: a new client is served at once, the
# longest-waiting idle connection making room; never accepted and reset.
limited_port=$(free_port)
(ulimit -n 64 && exec "$aptiquiz" serve --port "$limited_port" --root "$root") >"$scratch/limited.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    grep -q 'served at' "$scratch/limited.log" && break
    sleep 0.05
done
crowd=()
for _ in $(seq 90); do
    exec {fd}<>"/dev/tcp/127.0.0.1/$limited_port" && crowd+=("$fd")
done
waiting=$(timeout 1 curl -s -o /dev/null -w '%{http_code}' "http://127.0.0.1:$limited_port/sub/a.txt")
for fd in "${crowd[@]}"; do exec {fd}>&-; done
[[ $waiting == 200 ]] || fail "a client arriving at the descriptor limit got '$waiting', not 200"
expect_in "$(cat "$scratch/limited.log")" 'served at' "the server under a descriptor limit did not start"

# An IPv6 address is printed as a URL takes it.
v6_port=$(free_port)
"$aptiquiz" serve --host ::1 --port "$v6_port" --root "$root" >"$scratch/v6.log" 2>&1 &
pids+=($!)
sleep 0.5
# Skipped where the machine has no IPv6 loopback.
if ! grep -q 'cannot listen' "$scratch/v6.log"; then
    expect_in "$(cat "$scratch/v6.log")" "http://\[::1\]:$v6_port/" "IPv6 host not bracketed: $(cat "$scratch/v6.log")"
fi

if ((failures)); then
    echo "$failures failure(s)"
    exit 1
fi
echo "serve contract holds"
