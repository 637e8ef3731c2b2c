#!/usr/bin/env bash
# Configures and builds into build/ (or $GB_BUILD_DIR) with warnings as errors. Extra arguments
# go to CMake. CC and CXX choose the compiler (CC=clang CXX=clang++) for a new build folder;
# GB_DEBUG_LINES=1 keeps only line tables as debug information (a fifth of the disk).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${GB_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DGB_WERROR=ON "-DGB_DEBUG_LINES=$([ "${GB_DEBUG_LINES:-0}" = 1 ] && echo ON || echo OFF)" "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
