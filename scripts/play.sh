#!/usr/bin/env bash
# Sets everything up, builds the game and plays it: in a window where a display exists,
# otherwise a headless run of the built-in demo that prints its progress.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tollip
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/bin/tollip "$@"
else
  echo "play: no display found, running the built-in demo headless"
  exec build/release/bin/tollip --headless --demo "$@"
fi
