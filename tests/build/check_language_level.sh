#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Compiles each C++ source that Android.bp builds with clang, warning about every C++17 feature
# used (-Wpre-c++17-compat), and allows only the features that clang 3.9 shipped, which the 2016
# clang snapshot of most Android 8.0 trees has: if constexpr, inline variables, nested namespace
# definitions, fold expressions and static_assert without a message. Anything later, such as an
# auto template parameter, a structured binding or class template argument deduction, fails.
#
# usage: check_language_level.sh SOURCE_DIR GTEST_INCLUDE_DIR [CLANGXX]
# Without clang++ it skips (exit 77).
set -uo pipefail

source_dir=$1 gtest_include=$2 compiler=${3:-}
[ -n "$compiler" ] || { echo "SKIPPED: no clang++ to compile with"; exit 77; }
allowed='(constexpr if|inline variables|nested namespace definition|pack fold expression|'"'"'static_assert'"'"' with no message) (is|are) incompatible with C\+\+ standards before C\+\+17'

mapfile -t sources < <(grep -o '"[^"]*\.cpp"' "$source_dir/Android.bp" | tr -d '"' | sort -u)
[ "${#sources[@]}" -gt 0 ] || { echo "FAIL: Android.bp names no C++ source"; exit 1; }
failures=0
for source in "${sources[@]}"; do
  out=$("$compiler" -std=c++17 -Wpre-c++17-compat -fsyntax-only -I"$source_dir/include" \
    -I"$source_dir/src" -I"$source_dir/dral/include" -I"$source_dir/tests/support" \
    -idirafter "$gtest_include" -DVESK_LOOKUP_VERSION='"0"' "$source_dir/$source" 2>&1)
  status=$?
  later=$(grep -E 'warning: .*\[-Wpre-c\+\+17-compat\]' <<<"$out" | grep -vE "$allowed")
  if [ "$status" -ne 0 ] || [ -n "$later" ]; then
    echo "FAIL: $source uses C++17 beyond what clang 3.9 shipped, or does not compile:"
    printf '%s\n' "${later:-$out}" | head -n 20
    failures=$((failures + 1))
  else
    echo "ok: $source"
  fi
done
[ "$failures" -eq 0 ] || exit 1
