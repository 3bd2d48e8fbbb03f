#!/usr/bin/env bash
# Sets up the machine, builds the tests twice (optimised, then with address and
# undefined-behaviour sanitizers) and runs them all, then runs every fuzz
# harness briefly (tools/fuzz.sh; with clang only). Ends on the fuzz summary.
# Usage: tools/test.sh [--fast]   (--fast skips the sanitizer build and fuzzing)
# TUNEFALL_JOBS bounds the compile jobs (tools/build.sh), TUNEFALL_TEST_JOBS the
# tests run at once, TUNEFALL_FUZZ_SECONDS the time per harness (default 5).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs=${TUNEFALL_TEST_JOBS:-$(nproc)}  # parallel test processes

"$root/tools/build.sh" release
if [ "${1:-}" != "--fast" ]; then
  log="$root/build/release/ctest.log"
  if ! (cd "$root/build/release" && ctest --output-on-failure -j "$jobs" >"$log" 2>&1); then
    cat "$log"; exit 8
  fi
  tail -n 3 "$log"
  "$root/tools/build.sh" sanitize
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
  cd "$root/build/sanitize"
else
  cd "$root/build/release"
fi
ctest --output-on-failure -j "$jobs"
if [ "${1:-}" != "--fast" ]; then
  "$root/tools/fuzz.sh" --seconds "${TUNEFALL_FUZZ_SECONDS:-5}" --jobs 3
fi
