#!/usr/bin/env bash
# Builds the browser bundle into build/web: the game compiled to WebAssembly
# (size-optimised), the page, its minified styles and one minified script
# (scripts/bundle-web.mjs), the files a page names carrying a hash of their
# contents, the service worker listing them, the icons and the screenshot
# library (loaded when the player shares); and gzip siblings for
# `aptiquiz serve`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build/web"
wasm_out="$root/build/wasm/bundle"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

emcmake cmake -S "$root" -B "$root/build/wasm" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DAPTIQUIZ_WEB_OUT="$wasm_out" >/dev/null
cmake --build "$root/build/wasm" -j "${APTIQUIZ_JOBS:-2}" --target aptiquiz_web aptiquiz_web_full aptiquiz_generator_module

# The screenshot library, the minifier and the compressor (a fresh machine
# has none of them).
if [[ ! -f "$root/web/node_modules/html-to-image/dist/html-to-image.js" ||
    ! -d "$root/web/node_modules/esbuild" || ! -d "$root/web/node_modules/@gfx/zopfli" ]]; then
    (cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error)
fi

node "$root/scripts/bundle-web.mjs" "$wasm_out" "$out"
