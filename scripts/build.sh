#!/usr/bin/env bash
# Configures and builds into build/ (or $GB_BUILD_DIR) with warnings as errors. Extra arguments
# go to CMake. CC and CXX choose the compiler (CC=clang CXX=clang++) for a new build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${GB_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DGB_WERROR=ON "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
