#!/usr/bin/env bash
# Builds the game for the browser into build-web/game/site: the dependencies first (once; they are
# cached under build-web/), then the game with Debian's emscripten.
#   tools/web/build.sh
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
GAME="$ROOT/build-web/game"
# As many jobs as cores, unless BINWHIRL_JOBS (or ./dev -j N) says otherwise.
JOBS=${BINWHIRL_JOBS:-$(nproc 2>/dev/null || echo 2)}

"$ROOT/tools/web/build_deps.sh"

# emcc's JS optimiser needs Debian's acorn, which this node finds only through NODE_PATH.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
if [ ! -f "$GAME/CMakeCache.txt" ]; then
    emcmake cmake -S "$ROOT" -B "$GAME" -DCMAKE_BUILD_TYPE=Release \
        -DBINWHIRL_TESTS=OFF -DBINWHIRL_BENCH=OFF > "$ROOT/build-web/game-configure.log" 2>&1 \
        || { cat "$ROOT/build-web/game-configure.log" >&2; exit 1; }
fi
cmake --build "$GAME" -j "$JOBS"
echo "[web] site: ${GAME#"$ROOT"/}/site"
