#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# The pages that show the table hold what vesk-lookup --list prints: the stand-in's numbering in
# docs/packaging.md, each "| device id | endpoint | vesk ID |" cell of its table, and the count
# of endpoints in the opening of README.md. An edit of the table that leaves either behind
# (docs/editing-the-table.md, step 3) fails here, naming the page.
#
# usage: check_documented_numbering.sh README PACKAGING [EMULATOR...] VESK_LOOKUP
set -uo pipefail

readme=$1 packaging=$2
shift 2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# "DEVICE_ID NAME VESK_ID", one a line, sorted by device id.
listed=$("$@" --list) || { echo "FAIL: vesk-lookup --list failed"; exit 1; }
listed=$(awk '{ print $3, $1, $2 }' <<<"$listed" | sort -n)
# The stand-in's table: the rows that begin with a device id, each holding one cell or two.
shown=$(grep -E '^\| [0-9]+ \| [a-z0-9_]+ \| [0-9]+ \|' "$packaging" |
  grep -oE '\| [0-9]+ \| [a-z0-9_]+ \| [0-9]+ \|' | tr -d '|' | awk '{ print $1, $2, $3 }' |
  sort -n)
if [ "$shown" != "$listed" ]; then
  fail "the stand-in's table in $packaging is not what vesk-lookup --list prints:"
  diff <(echo "$shown") <(echo "$listed") | sed -n 's/^\([<>]\)/  \1/p' |
    sed 's/^  </  the page shows:/; s/^  >/  the tool lists:/'
fi

count=$(wc -l <<<"$listed")
said=$(grep -oE 'The library knows [0-9]+ endpoints' "$readme" | grep -oE '[0-9]+')
[ "$said" = "$count" ] ||
  fail "$readme says 'The library knows ${said:-?} endpoints'," \
    "where vesk-lookup --list lists $count"

[ "$failures" -eq 0 ] || exit 1
echo "ok: $packaging shows the stand-in's $count device ids, and $readme counts $count endpoints"
