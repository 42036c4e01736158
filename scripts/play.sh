#!/usr/bin/env bash
# Sets everything up, builds the release build and plays it: in a window where a display exists,
# otherwise the factory's first stretch played headless from a fresh install, printing each step
# the player takes. The build says nothing unless it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build_log="build/release-build.log"
mkdir -p build
if ! { cmake --preset release && cmake --build --preset release --target tollip; } >"$build_log" 2>&1; then
  cat "$build_log"
  echo "play: the build failed (its output is above and in $build_log)" >&2
  exit 1
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/bin/tollip "$@"
fi

echo "play: no display found, so the first stretch of the factory plays headless"
rm -f build/release/play.log
data="$(mktemp -d "${TMPDIR:-/tmp}/tollip_play.XXXXXX")"
trap 'rm -rf "$data"' EXIT
status=0
build/release/bin/tollip --headless --data-dir "$data" --log build/release/play.log \
  --script content/scripts/stretch.txt --clock "2024-03-10 09:00:00" --tz 0 --lang English --seed 1 "$@" ||
  status=$?
if [ "$status" -ne 0 ]; then
  echo "play: the stretch stopped (exit $status); the game's log is in build/release/play.log" >&2
fi
exit "$status"
