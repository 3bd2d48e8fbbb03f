#!/usr/bin/env bash
# Configures and builds one variant: "release" (default) or "sanitize".
# Usage: tools/build.sh [release|sanitize] [extra cmake --build args]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
variant=${1:-release}
shift || true

case "$variant" in
  release)  dir="$root/build/release";  flags=() ;;
  sanitize) dir="$root/build/sanitize"; flags=(-DTUNEFALL_SANITIZE=ON -DTUNEFALL_BENCH=OFF) ;;
  *) echo "build: unknown variant '$variant' (release or sanitize)" >&2; exit 2 ;;
esac

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
[ -f "$dir/CMakeCache.txt" ] && generator=()  # the generator is fixed at the first configure
cmake -S "$root" -B "$dir" "${generator[@]}" "${flags[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" "$@"
