#!/usr/bin/env bash
# Plays one automation script headless twice, natively and in the web build under Node, the way
# the scenario tests do, and fails unless both print the same lines and end with the same code.
#
#   same_as_native.sh NATIVE_TOLLIP CONTENT SCRIPT WIDTHxHEIGHT
#
# Exits 77 (a skipped test) when the web build has not been made, unless TOLLIP_REQUIRE_WEB=1,
# as on CI, where scripts/test.sh makes it first.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
native="$1"
content="$2"
script="$3"
screen="$4"
program=${TOLLIP_NODE_PROGRAM:-$here/../../build/web/bin/tollip_node.js}
if [ ! -f "$program" ]; then
  if [ "${TOLLIP_REQUIRE_WEB:-0}" = 1 ]; then
    echo "same_as_native: $program is missing: scripts/web/build.sh makes it" >&2
    exit 1
  fi
  echo "same_as_native: no web build ($program); scripts/web/build.sh makes it"
  exit 77
fi

out=$(mktemp -d "${TMPDIR:-/tmp}/tollip_web_compare.XXXXXX")
trap 'rm -rf "$out"' EXIT
runner="$here/../../tests/scenario/run_scenario.sh"
bash "$runner" "$native" "$content" "$script" "$screen" headless >"$out/native.out" 2>"$out/native.err"
native_code=$?
TOLLIP_NODE_PROGRAM="$program" bash "$runner" "$here/tollip-node" "$content" "$script" "$screen" headless \
  >"$out/web.out" 2>"$out/web.err"
web_code=$?
# The end-of-run figures (wall time, the process's peak memory) are the machine's, not the game's.
for stream in out err; do
  sed -i '/run figures: /d' "$out/native.$stream" "$out/web.$stream"
done

same=1
if [ "$native_code" != "$web_code" ]; then
  echo "same_as_native: $script at $screen ended with $native_code natively and $web_code on the web"
  same=0
fi
for stream in out err; do
  if ! diff -u --label native --label web "$out/native.$stream" "$out/web.$stream" >"$out/diff.$stream"; then
    echo "same_as_native: $script at $screen: the std$stream lines differ:"
    head -40 "$out/diff.$stream"
    same=0
  fi
done
if [ "$same" = 1 ]; then
  echo "same_as_native: $script at $screen: $(wc -l <"$out/native.out") lines and exit code $native_code on both"
  exit 0
fi
exit 1
