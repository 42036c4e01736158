#!/usr/bin/env bash
# Fuzzes every reader of outside input with libFuzzer (the `fuzz` preset: clang, with address,
# undefined-behaviour and float-cast-overflow checks; the targets are listed in fuzz/CMakeLists.txt).
#
#   scripts/fuzz.sh SECONDS
#       each target for SECONDS, growing its own corpus under build/fuzz/corpus/ from the committed
#       seeds; what fails is written to build/fuzz/findings/<target>/. Keep a finding, once mended,
#       as a small file in fuzz/regressions/<target>/: every build replays it.
#   scripts/fuzz.sh --repeatable SECONDS
#       what the test command runs: the committed seeds and regressions only, a fixed random seed
#       and a fixed number of inputs per target, SECONDS being a ceiling per target. A slower
#       machine tries a prefix of the same inputs, so the run cannot fail on a finding of its own.
#
# Prints the inputs tried, crashes and sanitizer reports per target; exits 1 when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

repeatable=0
if [ "${1:-}" = "--repeatable" ]; then
  repeatable=1
  shift
fi
seconds="${1:?usage: scripts/fuzz.sh [--repeatable] SECONDS}"
inputs_per_target=4000

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

read -r -a targets <<<"$(sed -n 's/^set(FUZZ_TARGETS \(.*\))$/\1/p' fuzz/CMakeLists.txt)"
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

total_inputs=0
total_crashes=0
total_reports=0
printf '%-16s %10s %8s %8s\n' target inputs crashes reports
for target in "${targets[@]}"; do
  run="build/fuzz/run/$target"
  findings="build/fuzz/findings/$target"
  rm -rf "$run"
  mkdir -p "$run/new" "$findings"
  corpora=()
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$findings/")
  if [ "$repeatable" -eq 1 ]; then
    corpora=("$run/new")
    options+=(-seed=1 -runs="$inputs_per_target")
  else
    mkdir -p "build/fuzz/corpus/$target"
    corpora=("build/fuzz/corpus/$target")
  fi
  corpora+=("fuzz/corpus/$target")
  if [ -d "fuzz/regressions/$target" ]; then
    corpora+=("fuzz/regressions/$target")
  fi
  status=0
  "build/fuzz/bin/fuzz_$target" "${options[@]}" "${corpora[@]}" >"$run/log" 2>&1 || status=$?
  inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log" | tail -1)
  reports=$(grep -c -E 'ERROR: (Address|Leak|Undefined)Sanitizer|runtime error:' "$run/log" || true)
  crashes=$([ "$status" -eq 0 ] && echo 0 || echo 1)
  printf '%-16s %10s %8s %8s\n' "$target" "${inputs:-0}" "$crashes" "$reports"
  if [ "$status" -ne 0 ] || [ "$reports" -ne 0 ]; then
    grep -E -A12 'ERROR:|runtime error:|deadly signal|Test unit written' "$run/log" | head -40 >&2 || true
  fi
  total_inputs=$((total_inputs + ${inputs:-0}))
  total_crashes=$((total_crashes + crashes))
  total_reports=$((total_reports + reports))
done
printf '%-16s %10s %8s %8s\n' all "$total_inputs" "$total_crashes" "$total_reports"
[ "$total_crashes" -eq 0 ] && [ "$total_reports" -eq 0 ]
