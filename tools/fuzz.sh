#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz with clang (build/fuzz) and runs
# each for a while, with address and undefined-behaviour sanitizers. Each one
# starts from its committed seeds (tests/fuzz/corpus/<Harness>) and from what
# earlier runs found (build/fuzz/corpus/<Harness>, kept between runs); any
# crash, leak, timeout or sanitizer report is written to
# build/fuzz/findings/<Harness>/ and fails the run.
#
# Usage: tools/fuzz.sh [--seconds N] [--jobs N] [Harness ...]
#   --seconds  time per harness (default 10)
#   --jobs     harnesses run at once (default 1)
#   Harness    names like ChartFuzz (default: all)
# Without clang it says so and exits 0 (nothing to run).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=10
parallel=1
harnesses=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --jobs) parallel=$2; shift 2 ;;
    -*) echo "fuzz: unknown option $1" >&2; exit 2 ;;
    *) harnesses+=("$1"); shift ;;
  esac
done

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed; the fuzz harnesses are not built"
  exit 0
fi
"$root/tools/build.sh" fuzz >/dev/null

out="$root/build/fuzz"
if [ ${#harnesses[@]} -eq 0 ]; then
  for source in "$root"/tests/fuzz/*Fuzz.cpp; do harnesses+=("$(basename "$source" .cpp)"); done
fi

run_one() {
  local name=$1 seeds="$root/tests/fuzz/corpus/${1%Fuzz}"
  local corpus="$out/corpus/$name" findings="$out/findings/$name" log="$out/logs/$name.log"
  mkdir -p "$corpus" "$findings" "$out/logs" "$seeds"
  # The harnesses keep their own engine quiet; a leak check at exit covers what one input leaked.
  if ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
     SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
     "$out/tests/fuzz/$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -max_len=262144 \
       -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$seeds" >"$log" 2>&1; then
    local runs
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz: $name: $runs runs in ${seconds}s, no findings"
  else
    echo "fuzz: $name FAILED, see $log and $findings" >&2
    grep -E 'ERROR|SUMMARY|runtime error|deadly signal' "$log" | head -5 >&2
    return 1
  fi
}
export -f run_one
export root out seconds

printf '%s\n' "${harnesses[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one {}'
