#!/usr/bin/env bash
# Sets everything up, builds the development build and runs every test.
# Usage: scripts/test.sh [preset]   (dev by default; asan for the sanitizer build)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
# Content is checked like code: every scene and prefab must load cleanly.
if [ -x "build/$preset/bin/check_content" ]; then
  "build/$preset/bin/check_content" content
fi
# The web version is built too (its libraries once, cached outside the checkout), so that its
# tests, which play every script under Node against the native build, run rather than skip.
bash scripts/web/build.sh
TOLLIP_REQUIRE_WEB=1 ctest --preset "$preset" -j "$(nproc)"
# Formatting of every source, clang-tidy on the lines this branch (or the last commit) changed.
bash scripts/lint.sh "build/$preset"
# Every reader of outside input meets the same fixed set of fuzzed inputs (about a minute).
bash scripts/fuzz.sh --repeatable 10
