#!/usr/bin/env bash
# Builds the browser bundle into build/web: the game compiled to WebAssembly
# (size-optimised), the page, its styles and shell, the service worker with a
# version stamped from the bundle's contents, the icons and the vendored
# screenshot library; and gzip siblings for `aptiquiz serve`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build/web"
wasm_out="$root/build/wasm/bundle"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

emcmake cmake -S "$root" -B "$root/build/wasm" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DAPTIQUIZ_WEB_OUT="$wasm_out" >/dev/null
cmake --build "$root/build/wasm" -j "${APTIQUIZ_JOBS:-2}" --target aptiquiz_web

if [[ ! -f "$root/web/node_modules/html-to-image/dist/html-to-image.js" ]]; then
    (cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error)
fi

# A fresh bundle every time, so no file of an older build lingers in it.
rm -rf "$out"
mkdir -p "$out/vendor"
cp "$wasm_out/aptiquiz.js" "$wasm_out/aptiquiz.wasm" "$out/"
cp -r "$root/web/static/." "$out/"
cp "$root/web/node_modules/html-to-image/dist/html-to-image.js" "$out/vendor/html-to-image.js"

# The service worker caches exactly this bundle; its name changes with it.
version=$(cd "$out" && find . -type f ! -name 'sw.js' -print0 | sort -z |
    xargs -0 sha256sum | sha256sum | cut -c1-12)
files=$(cd "$out" && find . -type f ! -name 'sw.js' | sort | sed 's/.*/  "&",/' | tr -d '\n')
sed -e "s|__APTIQUIZ_VERSION__|$version|" -e "s|\"__APTIQUIZ_FILES__\",|$files|" \
    "$root/web/static/sw.js" >"$out/sw.js"

find "$out" -type f \( -name '*.wasm' -o -name '*.js' -o -name '*.css' -o -name '*.html' \
    -o -name '*.svg' -o -name '*.webmanifest' \) -exec gzip -9 -k -f -n {} \;
echo "Web bundle in $out (version $version)"
