#!/usr/bin/env bash
# Builds the core library and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/ and runs them; any report of either ends the run with a failure. Run ./setup.sh first.
set -euo pipefail
cd "$(dirname "$0")"
build_dir=${ZOLM_SANITIZE_BUILD_DIR:-build-sanitize}
# Unoptimised with line tables only: the sanitizers find the same faults, and the build takes a sixth of
# the time of an optimised one (CI has two cores and fifteen minutes for everything).
# The test files are compiled in batches, as in CI's first stage.
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DZOLM_SANITIZE=ON \
  -DZOLM_WERROR=ON -DZOLM_BUILD_UI=OFF -DZOLM_BUILD_BENCH=OFF -DZOLM_BUILD_TESTS=ON -DZOLM_TEST_BATCH_SIZE=12 \
  >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target zolm_core_tests
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# A few processes, each with its share of the tests (see tests/CMakeLists.txt), side by side; no GTEST_
# variable of the shell reaches them, and a folder without tests fails (as in test.sh).
unset $(compgen -v GTEST_ || true)
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "$(nproc)"
