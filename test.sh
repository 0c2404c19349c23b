#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors in CI, and runs every test (windows offscreen).
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
build_dir=${ZOLM_BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
# GoogleTest takes its flags from GTEST_ variables as well: one left in the shell (a filter, a repeat) would
# narrow or change every share. Each share's own variables come from tests/CMakeLists.txt.
unset $(compgen -v GTEST_ || true)
# A folder without tests fails rather than passing with nothing run. The core tests' sanitized build is
# sanitize.sh's to build and run.
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "$(nproc)" -LE '^zolm_core_tests_sanitized$'
