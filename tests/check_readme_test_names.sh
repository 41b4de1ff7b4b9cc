#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Fails when the README names a test (`family.name`) that the build does not have, so that the
# README cannot drift from the suite it describes.
#
# usage: check_readme_test_names.sh README CTEST BUILD_DIR
set -uo pipefail

readme=$1 ctest=$2 build=$3
listed=$("$ctest" --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: //p')
named=$(grep -o '`\(abi\|android_bp\|build\|header\|install\|interface\|table_edit\|vesk_lookup\)\.[a-z_]*`' "$readme" |
  tr -d '`' | sort -u)
[ -n "$named" ] || { echo "FAIL: the README names no test"; exit 1; }
missing=$(comm -23 <(echo "$named") <(echo "$listed" | sort -u))
if [ -n "$missing" ]; then
  echo "FAIL: the README names tests that the build does not have:"
  echo "$missing"
  exit 1
fi
echo "ok: the $(echo "$named" | wc -l) tests the README names exist"
