#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
# GB_SANITIZE=1 builds into build-asan/ with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [ "${GB_SANITIZE:-0}" = 1 ]; then
  export GB_BUILD_DIR=${GB_BUILD_DIR:-build-asan}
  # -O1: the sanitizers' usual level; half the disk and time of -O0, traces as good.
  scripts/build.sh -DGB_SANITIZE=ON -DGB_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  export GB_BUILD_DIR=${GB_BUILD_DIR:-build}
  scripts/build.sh
fi
ctest --test-dir "$GB_BUILD_DIR" --output-on-failure --parallel "$(nproc)" --timeout 600
