#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Passes when a check fails and reports each of the given failures: it shows that the check
# catches a binary made to break it.
#
# usage: expect_failures.sh MESSAGE... -- CHECK [ARG...]
set -uo pipefail

messages=()
while [ "$1" != -- ]; do
  messages+=("$1")
  shift
done
shift
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
if [ "$status" -eq 0 ]; then
  echo "FAIL: the check passed"
  exit 1
fi
for message in "${messages[@]}"; do
  grep -qF -- "$message" <<<"$output" || { echo "FAIL: the check did not report '$message'"; exit 1; }
done
echo "ok: the check failed, reporting each expected failure"
