#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors in CI, and runs every test (windows offscreen).
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
build_dir=${ZOLM_BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
