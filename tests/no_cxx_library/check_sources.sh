#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Compiles the library's, the stand-in's and the tool's sources as an Android module built with
# stl "none" compiles them: no C++ standard headers on the path (-nostdinc++), no exceptions or
# RTTI, at the language level Android 8.0's clangs know (c++1z). Fails on the first source that
# needs a C++ standard header, or warns.
#
# usage: check_sources.sh SOURCE_DIR COMPILER...
set -uo pipefail

source_dir=$1
shift
failures=0
for compiler in "$@"; do
  for source in "$source_dir"/src/*.cpp "$source_dir"/dral/*.cpp "$source_dir"/tools/*.cpp; do
    if "$compiler" -std=c++1z -nostdinc++ -fno-exceptions -fno-rtti -Wall -Wextra -Werror \
      -I"$source_dir/include" -I"$source_dir/dral/include" -I"$source_dir/src" \
      -DVESK_LOOKUP_VERSION='"0"' -c -o /dev/null "$source"; then
      echo "ok: $(basename "$compiler") ${source#"$source_dir"/}"
    else
      echo "FAIL: $(basename "$compiler") cannot compile ${source#"$source_dir"/} without the C++ library"
      failures=$((failures + 1))
    fi
  done
done
[ "$failures" -eq 0 ] || exit 1
