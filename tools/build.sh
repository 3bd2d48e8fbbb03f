#!/usr/bin/env bash
# Configures and builds one variant: "release" (default), "sanitize", or "fuzz"
# (the libFuzzer harnesses of tests/fuzz, with clang; see tools/fuzz.sh).
# Usage: tools/build.sh [release|sanitize|fuzz] [extra cmake --build args]
# Parallel jobs: at most one per core and one per 1.5 GiB of available memory
# (the compiler needs about that much for our heaviest files); TUNEFALL_JOBS
# sets the number.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
variant=${1:-release}
shift || true

case "$variant" in
  release)  dir="$root/build/release";  flags=() ;;
  sanitize) dir="$root/build/sanitize"; flags=(-DTUNEFALL_SANITIZE=ON -DTUNEFALL_BENCH=OFF) ;;
  # Fuzzing wants speed and stack traces, and keeps assertions on.
  fuzz)     dir="$root/build/fuzz";     flags=(-DTUNEFALL_FUZZ=ON -DTUNEFALL_BENCH=OFF -DCMAKE_BUILD_TYPE=Fuzz
                                               "-DCMAKE_CXX_FLAGS_FUZZ=-O1 -gline-tables-only"
                                               "-DCMAKE_C_FLAGS_FUZZ=-O1 -gline-tables-only"
                                               -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "build: unknown variant '$variant' (release, sanitize or fuzz)" >&2; exit 2 ;;
esac

jobs_for_memory() {
  local available_kib per_job_kib=$((1536 * 1024)) by_memory cores
  available_kib=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
  cores=$(nproc)
  by_memory=$((available_kib / per_job_kib))
  [ "$by_memory" -lt 1 ] && by_memory=1
  [ "$by_memory" -lt "$cores" ] && echo "$by_memory" || echo "$cores"
}
jobs=${TUNEFALL_JOBS:-$(jobs_for_memory)}

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
[ -f "$dir/CMakeCache.txt" ] && generator=()  # the generator is fixed at the first configure
launcher=()
if command -v ccache >/dev/null; then
  # Paths relative to the checkout, so several checkouts share one cache.
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$dir" "${generator[@]}" "${launcher[@]}" "${flags[@]}" >/dev/null
if ! cmake --build "$dir" --parallel "$jobs" "$@"; then
  echo "build: failed with $jobs parallel jobs; if the compiler was killed, memory ran out: try TUNEFALL_JOBS=2" >&2
  exit 1
fi
