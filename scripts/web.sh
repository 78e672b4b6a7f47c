#!/usr/bin/env bash
# Builds the browser version into build-web/ (or the folder given): tidewright.js, .wasm and
# .data beside the page's own index.html, manifest, service worker and icons. Serve that folder
# over http (python3 -m http.server -d build-web -b 127.0.0.1 8080) and open it.
# Usage: scripts/web.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir="${1:-build-web}"
jobs="${TW_WEB_JOBS:-2}"
# Debian's emscripten runs its JavaScript optimiser on the system's node modules.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# SQLite's amalgamation and the smoke test's browser driver, as the lock file pins them; no
# package's install script runs (nothing is built or downloaded beyond the packages), and npm's
# download cache stays in the clone.
if [ ! -f web/node_modules/.package-lock.json ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
  (cd web && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error --cache "$PWD/.npm-cache")
fi

if [ ! -f "$dir/build.ninja" ]; then
  emcmake cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS_RELEASE="-O2"
fi
ninja -C "$dir" -j "$jobs"
