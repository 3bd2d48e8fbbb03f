#!/usr/bin/env bash
# Redraws the screens in docs/screenshots offscreen: the front door (boot,
# the hub, its quit question, two toasts) and the play screens (dialog,
# countdown, judgement, pause, revival offer) by playing into a story song.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh" release --target tunefall_tests
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
TUNEFALL_SCREENSHOT_DIR="$root/docs/screenshots" \
  "$root/build/release/tests/tunefall_tests" --gtest_filter='*PlayScreens*:FrontDoorScreens.*'
