#!/usr/bin/env bash
# A longer soak on request: scripts/soak.sh [SECONDS] [SEED] [MISSION|menu] plays the dev
# build headless for SECONDS of game time (default 3600) and says how fast it went. A failure
# prints the seed, the frame and the command that replays it.
#   scripts/soak.sh 7200 42          two hours of game time from the menu, seed 42
#   scripts/soak.sh 900 5 22         fifteen minutes from an attempt restored at mission 22
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3600} seed=${2:-$RANDOM} start=${3:-menu}
tollip=build/dev/bin/tollip
if [[ ! -x $tollip ]]; then
    cmake --preset dev >/dev/null && cmake --build --preset dev --target tollip -j8 >/dev/null
fi
exec bash tests/soak/run_soak.sh "$tollip" "$seed" "$seconds" "$start"
