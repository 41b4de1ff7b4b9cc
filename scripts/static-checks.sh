#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# clang-format, clang-tidy and cppcheck over the project's own sources, and shellcheck over its
# shell scripts; fails on any finding.
#
# usage: scripts/static-checks.sh [BUILD_DIR]
#   BUILD_DIR is a configured build with compile_commands.json (default: build/clang, from
#   `cmake --preset clang`).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/clang}
own_sources="$(pwd)/(src|dral|tools|tests|fuzz|bench)/"

mapfile -t files < <(git ls-files '*.c' '*.cpp' '*.h')
echo "clang-format: ${#files[@]} files"
clang-format --dry-run -Werror "${files[@]}"

echo "clang-tidy (.clang-tidy)"
run-clang-tidy -quiet -p "$build" "$own_sources" > "$build/clang-tidy.log" 2>&1 || {
  cat "$build/clang-tidy.log"
  exit 1
}

# useStlAlgorithm: the table's checks are constexpr (no constexpr algorithms before C++20), and
# the lookups stay plain loops in a library that links no C++ runtime.
# constParameterCallback: Google Benchmark hands its functions a benchmark::State&, which the
# range-for over it needs non-const.
# unusedStructMember: the members of parameterised tests' cases are read through GetParam(),
# which cppcheck does not follow.
echo "cppcheck"
cppcheck --project="$build/compile_commands.json" --library=googletest --std=c++17 \
  --enable=warning,style,performance,portability --inline-suppr --error-exitcode=1 \
  --suppress=missingIncludeSystem --suppress=useStlAlgorithm \
  --suppress=constParameterCallback --suppress=unusedStructMember -q
# Each script's sourced files are followed from the script's own folder.
mapfile -t scripts < <(git ls-files '*.sh' .ci/run)
echo "shellcheck: ${#scripts[@]} scripts"
shellcheck --source-path=SCRIPTDIR --external-sources "${scripts[@]}"
echo "static checks: clean"
