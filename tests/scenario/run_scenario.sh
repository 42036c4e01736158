#!/usr/bin/env bash
# Plays one automation script in the real game, the way the scenario tests do: a fresh data
# folder, a pinned clock, time zone, language and seed (a script's "# options:" line replaces the
# ones it names), headless, or in a window of its own Xvfb server.
#
#   run_scenario.sh TOLLIP CONTENT SCRIPT WIDTHxHEIGHT [headless|windowed]
set -euo pipefail
tollip="$1"
content="$2"
script="$3"
screen="$4"
mode="${5:-headless}"

data="$(mktemp -d "${TMPDIR:-/tmp}/tollip_scenario.XXXXXX")"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$data"
}
trap cleanup EXIT

arguments=(--content "$content" --data-dir "$data" --script "$script" --screen "$screen"
           --clock "2024-03-10 09:00:00" --tz 0 --lang English --seed 1)

if [ "$mode" = headless ]; then
  "$tollip" --headless "${arguments[@]}"
  exit $?
fi

# The server picks a free display itself and writes its number, so tests can run side by side.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$data/display" >"$data/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq 100); do
  display="$(head -n 1 "$data/display" 2>/dev/null || true)"
  [ -n "$display" ] && break
  sleep 0.1
done
if [ -z "$display" ]; then
  echo "run_scenario: Xvfb did not start" >&2
  cat "$data/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$tollip" --quit-after-script "${arguments[@]}"
