#!/usr/bin/env bash
# Plays the browser build (scripts/web-build.sh) by touch in headless Chromium: serves build-web/
# on 127.0.0.1, runs tests/web/smoke.mjs against it and leaves its screenshots in
# build-web/test-shots/. Installs Chromium (Debian) and playwright-core (npm) when missing.
#   --bench           also run the stress battle in the page and print its frame times
#   GB_WEB_BUILD_DIR  the build to test (default build-web)
#   GB_CHROMIUM       the browser to drive (default: chromium on PATH)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web/env.sh
out=${GB_WEB_BUILD_DIR:-build-web}
[ "${1:-}" = "--bench" ] && export GB_WEB_BENCH=1

say() { echo "web-test: $*"; }
for f in index.html gatebreak.js gatebreak.wasm gatebreak.data; do
  [ -f "$out/$f" ] || {
    say "FAIL: $out/$f is missing: run scripts/web-build.sh first"
    exit 1
  }
done

if [ -z "${GB_CHROMIUM:-}" ] && ! command -v chromium >/dev/null; then
  say "installing chromium"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends chromium >/dev/null
fi
if [ ! -d tests/web/node_modules/playwright-core ]; then
  say "installing playwright-core"
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi

# A free port on the loopback address, and a server that ends with this script.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$out" "$port" >"$out/http.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 1 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html', timeout=1)" \
    2>/dev/null && break
  sleep 0.2
done

mkdir -p "$out/test-shots"
say "playing http://127.0.0.1:$port/ in $(command -v "${GB_CHROMIUM:-chromium}")"
# The script stops itself after 6 minutes (12 with --bench); this is the last resort.
timeout --kill-after=10 "$([ "${GB_WEB_BENCH:-}" = 1 ] && echo 780 || echo 420)" node tests/web/smoke.mjs "http://127.0.0.1:$port/index.html" "$out/test-shots"
