#!/usr/bin/env bash
# Links the core tests, as test.sh built them, with the core library built once more with AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs them; any report of either ends the run with a failure. Run
# ./setup.sh (or ./test.sh) first: this uses its build folder.
set -euo pipefail
cd "$(dirname "$0")"
build_dir=${ZOLM_BUILD_DIR:-build}
# The library unoptimised with line tables and its assertions (src/CMakeLists.txt): the sanitizers find the
# same faults, and it builds in a sixth of the time of an optimised one (CI has two cores and fifteen
# minutes for everything).
cmake --build "$build_dir" -j "$(nproc)" --target zolm_core_tests_sanitized
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# A few processes, each with its share of the tests (see tests/CMakeLists.txt), side by side; no GTEST_
# variable of the shell reaches them, and a folder without the sanitized tests fails (as in test.sh).
unset $(compgen -v GTEST_ || true)
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "$(nproc)" -L '^zolm_core_tests_sanitized$'
