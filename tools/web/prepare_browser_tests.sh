#!/usr/bin/env bash
# Gets what the browser tests and the web measurements need: Debian's chromium, playwright-core
# (from npm, into build-web/node, as pinned by tests/web/package-lock.json) and the web build.
# Never downloads a browser: Playwright only drives the chromium on PATH.
#   tools/web/prepare_browser_tests.sh
# Exit status 3: chromium (or npm) is missing and cannot be installed here (no root, no sudo);
# the browser tests then skip themselves.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
NODE_DIR="$ROOT/build-web/node"

say() { printf '[web-tests] %s\n' "$*"; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"
    elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then sudo "$@"
    else return 127
    fi
}

installed() { dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null | grep -qx installed; }

need=()
installed chromium || need+=(chromium)
command -v npm >/dev/null 2>&1 || need+=(npm)
if [ "${#need[@]}" -gt 0 ]; then
    if ! as_root true 2>/dev/null; then
        say "browser tests need ${need[*]} (Debian packages) and there is no root or sudo to install them"
        exit 3
    fi
    say "installing ${need[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

# playwright-core as the lock file pins it; reinstalled only when the lock changes.
lock_sum=$(sha256sum "$ROOT/tests/web/package-lock.json" | cut -d' ' -f1)
if [ "$(cat "$NODE_DIR/.lock-sum" 2>/dev/null || true)" != "$lock_sum" ] \
   || [ ! -f "$NODE_DIR/node_modules/playwright-core/package.json" ]; then
    say "installing playwright-core into build-web/node"
    mkdir -p "$NODE_DIR"
    cp "$ROOT/tests/web/package.json" "$ROOT/tests/web/package-lock.json" "$NODE_DIR/"
    (cd "$NODE_DIR" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
    printf '%s' "$lock_sum" > "$NODE_DIR/.lock-sum"
fi

"$ROOT/tools/web/build.sh"
