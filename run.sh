#!/usr/bin/env bash
# Installs what is missing, builds the program alone (with the data it reads, not the tests) and starts it
# (under Xvfb when there is no display).
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh zolm-ec3
build_dir=${ZOLM_BUILD_DIR:-build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build_dir/src/zolm-ec3"
fi
exec "$build_dir/src/zolm-ec3"
