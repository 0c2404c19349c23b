#!/usr/bin/env bash
# Installs what the build needs (Debian packages) when it is missing, then configures build/ and builds the
# targets named as arguments (every target without one). Used by run.sh and test.sh; safe to run again.
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make mold qt6-base-dev libgtest-dev libbenchmark-dev fonts-liberation2 xvfb xauth libgl-dev
          poppler-utils locales)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

build_dir=${ZOLM_BUILD_DIR:-build}
# In CI warnings are errors, and the build is optimised as usual (-O2) but without debug information, which
# made the test programs some 400 MB to write and link; a developer's build keeps it. CI also compiles the
# test files in batches of twelve (tests/CMakeLists.txt), where a developer changing one test wants that file
# alone recompiled.
config=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLM_WERROR=OFF)
[ "${CI:-}" = "true" ] && config=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DZOLM_WERROR=ON
                                 -DZOLM_TEST_BATCH_SIZE=12)
# The program and its tests are configured whatever an earlier configuration of the folder chose: a folder
# configured once without them keeps that choice, and test.sh would find no tests to run.
config+=(-DZOLM_BUILD_UI=ON -DZOLM_BUILD_TESTS=ON)
cmake -S . -B "$build_dir" "${config[@]}" >/dev/null
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build "$build_dir" -j "$(nproc)" "${targets[@]}"
