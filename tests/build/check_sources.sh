#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Compiles sources as an Android module built with stl "none" compiles them: no C++ standard
# headers on the path (-nostdinc++), no exceptions or RTTI, at the language level Android 8.0's
# clangs know (c++1z), warnings as errors. --sources compiles the library's, the stand-in's and
# the tool's sources; --headers compiles each header of src/ on its own, as the only include of a
# file, so that none leans on what another includes first, and the lookup by name from the
# run-time header alone, also in its Arm forms where the compiler is clang and finds the Arm
# C headers.
#
# usage: check_sources.sh --sources|--headers SOURCE_DIR COMPILER...
set -uo pipefail

mode=$1 source_dir=$2
shift 2
[ "$#" -gt 0 ] || { echo "FAIL: no compiler to check the sources with"; exit 1; }
failures=0
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

compile() {
  local compiler=$1 source=$2 shown=$3
  shift 3
  if "$compiler" "$@" -std=c++1z -nostdinc++ -fno-exceptions -fno-rtti -Wall -Wextra -Werror \
    -I"$source_dir/include" -I"$source_dir/dral/include" -I"$source_dir/src" \
    -DVESK_LOOKUP_VERSION='"0"' -c -o /dev/null "$source"; then
    echo "ok: $(basename "$compiler") $shown"
  else
    echo "FAIL: $(basename "$compiler") cannot compile $shown"
    failures=$((failures + 1))
  fi
}

for compiler in "$@"; do
  case $mode in
    --sources)
      for source in "$source_dir"/src/*.cpp "$source_dir"/dral/*.cpp "$source_dir"/tools/*.cpp; do
        compile "$compiler" "$source" "${source#"$source_dir"/} without the C++ library"
      done ;;
    --headers)
      for header in "$source_dir"/src/*.h; do
        printf '#include "%s"\n' "$(basename "$header")" >"$work/alone.cpp"
        compile "$compiler" "$work/alone.cpp" "${header#"$source_dir"/} on its own"
      done
      lookup=$(dirname "$0")/lookup_from_the_runtime_header.cpp
      compile "$compiler" "$lookup" "the lookup by name from src/name_index.h alone"
      # Only clang cross-compiles with --target.
      targets=""
      case $("$compiler" --version) in *clang*) targets="aarch64-linux-gnu arm-linux-gnueabihf" ;; esac
      for target in $targets; do
        if [ -f "/usr/$target/include/string.h" ]; then
          compile "$compiler" "$lookup" "the lookup by name for $target" --target="$target"
        else
          echo "skipped: the lookup by name for $target (no /usr/$target/include)"
        fi
      done ;;
    *) echo "usage: check_sources.sh --sources|--headers SOURCE_DIR COMPILER..."; exit 2 ;;
  esac
done
[ "$failures" -eq 0 ] || exit 1
