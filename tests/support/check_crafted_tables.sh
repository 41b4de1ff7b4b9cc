#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# The rows and the token that craft_against_seeds prints, in order, are those that
# crafted_tables.h holds: the program that chose them still chooses them, so that the tables beat
# the seeds that their comments say, and the program can be run again where the hash changes.
#
# usage: check_crafted_tables.sh CRAFT_PROGRAM CRAFTED_TABLES_H
set -uo pipefail

craft=$1 header=$2
# The rows ({"name", id}) and the token, one a line, as either writes them.
rows_and_token() { grep -o -E '\{"[a-z0-9_]+", [0-9]+\}|kFallbackToken = [0-9]+'; }

if ! printed=$("$craft"); then
  echo "FAIL: $craft failed"
  exit 1
fi
if ! diff <(rows_and_token <<<"$printed") <(rows_and_token <"$header") >/dev/null; then
  echo "FAIL: $craft prints rows or a token that $header does not hold:"
  diff <(rows_and_token <<<"$printed") <(rows_and_token <"$header") | head -20
  exit 1
fi
echo "ok: $(rows_and_token <<<"$printed" | wc -l) rows and the token, as $header holds them"
