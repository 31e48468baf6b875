#!/usr/bin/env bash
# Installs what aptiquiz needs to build, test and play on a Debian machine,
# skipping what is already there. Safe to run again.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config clang-format curl
    libgtest-dev libgmock-dev libbenchmark-dev
    libcli11-dev nlohmann-json3-dev rapidjson-dev libmicrohttpd-dev libsqlite3-dev sqlite3
    clang-14 libclang-rt-14-dev
    tzdata
)
if [[ "${APTIQUIZ_NATIVE_ONLY:-0}" != 1 ]]; then
    # poppler-utils: the printed paper's PDF turned into PNG pages (tests/e2e/print.test.mjs).
    packages+=(emscripten chromium nginx libnginx-mod-http-brotli-static poppler-utils)
    # Node.js may come from elsewhere than Debian (with its own npm, which
    # conflicts with Debian's npm package): only install it when absent.
    if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
        packages+=(nodejs npm)
    fi
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=""
    if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

root=$(cd "$(dirname "$0")/.." && pwd)
# Browser-side packages (the screenshot library and the browser test driver).
# Installed again whenever the lock file changed since the last install.
for folder in "$root/web" "$root/tests/e2e"; do
    if [[ -f "$folder/package.json" && "${APTIQUIZ_NATIVE_ONLY:-0}" != 1 ]] &&
        ! cmp -s "$folder/package-lock.json" "$folder/node_modules/.aptiquiz-installed-lock"; then
        (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error &&
            cp package-lock.json node_modules/.aptiquiz-installed-lock)
    fi
done
