#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# The answers that the device library this build links leads to: device_library_answers checks
# the library against it, and vesk-lookup must then give the same answer for each of its ids.
#
# usage: check_answers.sh ANSWERS_PROGRAM VESK_LOOKUP [EMULATOR...]
set -uo pipefail

answers=$1 tool=$2
shift 2
expected=$("$@" "$answers") || { echo "FAIL: the library's answers (above) are not the first rows'"; exit 1; }
mapfile -t ids < <(cut -d' ' -f1 <<<"$expected")
got=$("$@" "$tool" --dev-id -- "${ids[@]}")
if [ "$got" != "$expected" ]; then
  printf 'FAIL: vesk-lookup --dev-id answered\n%s\nwhere the library answers\n%s\n' "$got" "$expected"
  exit 1
fi
echo "ok: the library and vesk-lookup answer the device library's ${#ids[@]} ids by the first row"
