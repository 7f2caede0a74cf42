#!/usr/bin/env bash
# Installs what is needed, builds everything and runs all tests.
#   --sanitize   build and test with AddressSanitizer and UndefinedBehaviorSanitizer
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_dependencies
if [ "${1:-}" = "--sanitize" ]; then
    dir="$ROOT/build-asan"
    build "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_SANITIZE=ON -DTARNWICK_BENCH=OFF
    export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
    export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
else
    dir="$ROOT/build"
    build "$dir" -DCMAKE_BUILD_TYPE=Release
fi
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$(nproc)"
