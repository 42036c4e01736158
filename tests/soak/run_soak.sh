#!/usr/bin/env bash
# One soak run as a test: TOLLIP SEED SECONDS [MISSION|menu] [twice]. Each run gets a fresh data
# folder. With "twice" the same seed is played again and every digest line must match.
set -euo pipefail
tollip=$1 seed=$2 seconds=$3 start=${4:-menu} twice=${5:-}
mission=()
if [[ $start != menu ]]; then
    mission=(--soak-mission "$start")
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {
    mkdir -p "$work/$1"
    "$tollip" --headless --screen 1280x720 --soak "$seed" --soak-time "$seconds" "${mission[@]}" \
        --data-dir "$work/$1" | tee "$work/$1.out"
}

play first
if [[ $twice == twice ]]; then
    play second
    if ! diff <(grep digest "$work/first.out") <(grep digest "$work/second.out"); then
        echo "soak: seed $seed played twice gave different states (the digest lines above differ)" >&2
        exit 1
    fi
    echo "soak: seed $seed played twice, the same state at every digest"
fi
