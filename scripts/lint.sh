#!/usr/bin/env bash
# Checks the C++ sources: every one must be formatted as .clang-format says, and the lines that
# changed must be clean under .clang-tidy. A full clang-tidy of the tree takes a quarter of an
# hour, so only changed lines are checked: those since the branch left main, or on main itself
# those of the last commit, plus whatever is not committed yet.
# Usage: scripts/lint.sh [build dir with compile_commands.json]   (build/dev by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/dev}"

for tool in clang-format clang-tidy; do
  if ! command -v "$tool" >/dev/null; then
    echo "lint: $tool is not installed (scripts/setup.sh installs it)" >&2
    exit 1
  fi
done

# --- formatting: every source -------------------------------------------------------------------
mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
unformatted=$(git ls-files -z -- '*.cpp' '*.h' |
  xargs -0 -P "$(nproc)" -n 1 sh -c 'clang-format --dry-run --Werror "$0" >/dev/null 2>&1 || echo "$0"')
if [ -n "$unformatted" ]; then
  echo "lint: not formatted (clang-format -i them):" $unformatted >&2
  exit 1
fi
echo "lint: ${#sources[@]} sources formatted"

# --- the configuration names only checks this clang-tidy has ----------------------------------
available=$(clang-tidy --list-checks --checks='*' | sed -n 's/^ \{4\}//p')
missing=()
for check in $(sed -n '/^Checks:/,/^[A-Za-z]*:/p' .clang-tidy | tr ',' '\n' | sed 's/[[:space:]>]//g' |
               grep -v '^Checks:\|^[A-Za-z]*:\|^$\|\*' | sed 's/^-//'); do
  grep -qx "$check" <<<"$available" || missing+=("$check")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "lint: .clang-tidy names checks that $(clang-tidy --version | grep -o 'version [0-9.]*') lacks: ${missing[*]}" >&2
  exit 1
fi

# --- clang-tidy: the changed lines --------------------------------------------------------------
if [ "$(git rev-parse --abbrev-ref HEAD)" != main ] && git rev-parse -q --verify main >/dev/null &&
   [ "$(git merge-base HEAD main)" != "$(git rev-parse HEAD)" ]; then
  base=$(git merge-base HEAD main)
elif git rev-parse -q --verify HEAD~1 >/dev/null; then
  base=HEAD~1
else
  echo "lint: no earlier commit to compare with; clang-tidy skipped"
  exit 0
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "lint: $build/compile_commands.json is missing; configure the build first" >&2
  exit 1
fi

# Changed lines per file, as clang-tidy's line filter takes them: [{"name":..,"lines":[[a,b],..]},..]
changes=$(git diff -U0 --no-color --diff-filter=AM "$base" -- '*.cpp' '*.h' | awk '
  /^\+\+\+ b\// { file = substr($0, 7); next }
  /^@@/ {
    split($3, range, ",")
    first = substr(range[1], 2) + 0
    count = (range[2] == "") ? 1 : range[2] + 0
    if (count > 0) { print file, first, first + count - 1 }
  }')
if [ -z "$changes" ]; then
  echo "lint: no changed C++ lines since $(git rev-parse --short "$base")"
  exit 0
fi
filter=$(awk '
  { ranges[$1] = ranges[$1] (ranges[$1] == "" ? "" : ",") "[" $2 "," $3 "]" }
  END {
    printf "["
    n = 0
    for (file in ranges) { printf "%s{\"name\":\"%s\",\"lines\":[%s]}", (n++ ? "," : ""), file, ranges[file] }
    printf "]"
  }' <<<"$changes")

# Translation units to run: changed .cpp files, and for a changed header the .cpp beside it.
units=()
for file in $(cut -d' ' -f1 <<<"$changes" | sort -u); do
  case "$file" in
    *.cpp) units+=("$file") ;;
    *.h) [ -f "${file%.h}.cpp" ] && units+=("${file%.h}.cpp") ;;
  esac
done
compiled_by() {
  grep -q "\"file\": \".*/$2\"" "$1/compile_commands.json" 2>/dev/null
}
# The browser's side of the engine (engine/platform/web/) is compiled by the web build only
# (scripts/web/build.sh): its units are checked with that build's commands, for emcc's target.
web_build=build/web
web_units=()
for unit in $(printf '%s\n' "${units[@]}" | sort -u); do
  if ! compiled_by "$build" "$unit" && [[ "$unit" == */web/* ]]; then
    if [ ! -f "$web_build/compile_commands.json" ]; then
      echo "lint: $unit is compiled by the web build only, and $web_build has none (scripts/web/build.sh)" >&2
      exit 1
    fi
    compiled_by "$web_build" "$unit" && web_units+=("$unit")
  fi
done
mapfile -t units < <(printf '%s\n' "${units[@]}" | sort -u | while read -r unit; do
  compiled_by "$build" "$unit" && echo "$unit"; done)
if [ ${#units[@]} -eq 0 ] && [ ${#web_units[@]} -eq 0 ]; then
  echo "lint: no changed file is compiled by $build; clang-tidy skipped"
  exit 0
fi

report=$(mktemp)
trap 'rm -f "$report"' EXIT
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
printf '%s\n' "${units[@]}" | grep . |
  xargs -r -P "$jobs" -I{} \
    clang-tidy -p "$build" --quiet --line-filter="$filter" {} 2>/dev/null >>"$report" || true
if [ ${#web_units[@]} -gt 0 ]; then
  # em++ adds its target, sysroot and defines itself; clang-tidy needs them said.
  web_flags=()
  for flag in $(NODE_PATH=/usr/share/nodejs em++ --cflags); do
    case "$flag" in
      -target | wasm32-* | --sysroot=* | -D* | -iwithsysroot*) web_flags+=("--extra-arg-before=$flag") ;;
    esac
  done
  printf '%s\n' "${web_units[@]}" |
    xargs -r -P "$jobs" -I{} \
      clang-tidy -p "$web_build" "${web_flags[@]}" --quiet --line-filter="$filter" {} 2>/dev/null >>"$report" || true
  units+=("${web_units[@]}")
fi
# The build is GCC's: where clang cannot parse what GCC accepts (aggregates made with
# parentheses, say) it reports an error on any line, which says nothing of the change.
unparsed=$(grep -c '\[clang-diagnostic-error\]' "$report" || true)
if grep ': \(warning\|error\):' "$report" | grep -qv '\[clang-diagnostic-error\]'; then
  grep ': \(warning\|error\):' "$report" | grep -v '\[clang-diagnostic-error\]' >&2
  echo "lint: clang-tidy found the above on lines changed since $(git rev-parse --short "$base")" >&2
  exit 1
fi
echo "lint: clang-tidy clean on the lines changed in ${#units[@]} files since $(git rev-parse --short "$base")" \
     "($unparsed places clang could not parse skipped)"
