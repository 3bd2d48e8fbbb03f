#!/usr/bin/env bash
# Sets up the machine, builds the game and starts it. Arguments go to the game;
# see `build/release/tunefall --help`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh" release --target tunefall
exec "$root/build/release/tunefall" "$@"
