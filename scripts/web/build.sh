#!/usr/bin/env bash
# Builds the web version: the libraries from Debian's sources (once; scripts/web/deps.sh caches
# them outside the checkout), then the game for the page (build/web/bin/tollip.*) and the headless
# runner for Node (build/web/bin/tollip_node.*). Quiet unless something fails.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/setup.sh >/dev/null
export NODE_PATH=/usr/share/nodejs
deps=$(bash scripts/web/deps.sh)
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then
  jobs=8
fi
log=build/web-build.log
mkdir -p build
if ! { cmake --preset web -DTOLLIP_WEB_DEPS="$deps" && cmake --build --preset web -j "$jobs"; } >"$log" 2>&1; then
  tail -60 "$log" >&2
  echo "web: the build failed; the whole log is $log" >&2
  cat >&2 <<'TRAPS'
web: the browser's toolchain (emscripten 3.1.6, clang 14 with an older C++ library) lacks a few
web: things GCC 12 takes; the usual ones, and what builds on both:
web:   Vec(1, 2) on a plain struct (parenthesised aggregate initialisation) -> Vec{1, 2}
web:   a structured binding captured by a lambda -> bind the pair (or copy the name) first
web:   std::from_chars / std::to_chars on float or double -> engine/core/NumberText.h
TRAPS
  exit 1
fi
echo "web: built build/web/bin (libraries from $deps)"
