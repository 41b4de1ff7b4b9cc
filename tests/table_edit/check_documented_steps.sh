#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Follows the steps for adding endpoints (docs/editing-the-table.md) on a copy of the project:
# three rows appended, one longer than the longest name, one shorter than a word, to the
# library's table (and its row-count check), then to the documented table the tests check
# against and to the pages that show the table; between the first two, the README's test command must fail on the documented table alone, in
# a test step of 300 lines at most that names the file and the row to edit. Then builds the copy
# as the README's test command does and runs its whole suite, less the checks that build the
# project anew. First, an edit that breaks a rule (a name twice) must stop
# that build with the rule's message alone. The stand-in numbers the table by itself. The copy's path
# holds a space, as a checkout's may.
#
# usage: check_documented_steps.sh SOURCE_DIR WORK_DIR [CMAKE_ARGUMENT...]
set -uo pipefail

source_dir=$1 work=$2
shift 2
copy="$work/project copy"
step() { echo "-- $1"; shift; "$@" || { echo "FAIL: $*"; exit 1; }; }
source "$(dirname "$0")/table_rows.sh"

rm -rf "$work" && mkdir -p "$copy" || exit 1
step "copy the sources" tar -C "$source_dir" --exclude=./build --exclude=./.git -cf "$work/sources.tar" .
step "unpack them" tar -C "$copy" -xf "$work/sources.tar"

table=$copy/src/endpoint_table.h documented=$copy/tests/support/documented_endpoints.h
rows=$(table_rows "$table")
longest=$(table_names "$table" | awk '{ print length }' | sort -n | tail -n 1)
long_name=steps$(printf '9%.0s' $(seq 1 $((longest - 7))))_rx  # one character longer
[ "${#long_name}" -eq $((longest + 1)) ] || { echo "FAIL: no name one longer than $longest"; exit 1; }
added=("$long_name 201" "rm9_tx 202" "steps9_check_tx 203")

count=$rows documented_rows=""
for row in "${added[@]}"; do
  name=${row% *} id=${row#* }
  documented_rows+=$(printf '    {"%s", %s},  // %d\\n' "$name" "$id" "$count")
  count=$((count + 1))
done
# 1. The library's table: the rows after its last one, and the row-count check changed.
echo "-- append to the table and move its row-count check"
step "configure the copy" cmake --preset default -S "$copy" -DVESKMAPPER_PROJECT_CHECKS=OFF "$@"
# A broken edit: the build stops at the library, with the rule's message and rows, and with no
# error from any other file.
cp "$table" "$work/table.h"
append_table_rows "$table" "$(table_names "$table" | head -n 1) 9"
if out=$(cmake --build "$copy/build/default" 2>&1); then
  echo "FAIL: a table that names a row twice builds"
  exit 1
fi
errors=$(grep -E 'error|warning' <<<"$out" | grep -vE '^FAILED:|^ninja: |^/usr/bin/|^[^ ]*(c\+\+|g\+\+|clang\+\+) ')
if ! grep -q "table_rules.h:[0-9:]*.*the two rows have the same name: names are unique" <<<"$errors" ||
   grep -v "table_rules.h:" <<<"$errors" | grep -q . || [ "$(wc -l <<<"$out")" -gt 40 ]; then
  echo "FAIL: a broken table's build says more than its rule ($(wc -l <<<"$out") lines):"
  echo "$out"
  exit 1
fi
echo "-- a broken table stops the build with its rule's message alone ($(wc -l <<<"$out") lines): ok"
cp "$work/table.h" "$table"
append_table_rows "$table" "${added[@]}"
# The documented table left behind: the README's test command fails once, on the documented
# table, whose test names the file and the first row to add, in a test step short enough to read.
if out=$(cd "$copy" && cmake --workflow --preset default 2>&1); then
  echo "FAIL: the suite passes with the documented table left behind"
  exit 1
fi
test_step=$(sed -n '/^Executing workflow step 3 of 3/,$p' <<<"$out")
want="tests/support/documented_endpoints.h, kEndpoints row $rows: add {\"$long_name\", 201}"
lines=$(wc -l <<<"$test_step")
# The tests that ran and failed (failed, crashed, timed out), not those left out for the fixture.
failed=$(grep -E '^[[:space:]]+[0-9]+ - [^ ]+ \([^)]*\)$' <<<"$test_step" | grep -v '(Not Run)$' |
  awk '{ print $3 }')
if [[ $test_step != *"$want"* ]] || [ "$lines" -gt 300 ] || [ "$failed" != documented_table ]; then
  echo "FAIL: with the documented table left behind, the test step (${lines} lines) did not fail"
  echo "on it alone, in 300 lines at most, saying '$want':"
  echo "$out" | head -n 400
  exit 1
fi
echo "-- the suite fails on the documented table alone, which names its file and row, in $lines lines: ok"
# 2. The documented table, after its last row.
step "append to the documented table" sed -i "/^inline constexpr Endpoint kEndpoints\[\] = {/,/^};/ s|^};|${documented_rows%\\n}\n};|" "$documented"
for file in "$table" "$documented"; do
  step "find the rows in $(basename "$file")" grep -qF "\"$long_name\"" "$file"
done
# 3. The documentation: the README's count, and the stand-in's numbering (100 + row) after the
# last line of its table in docs/packaging.md.
readme=$copy/README.md packaging=$copy/docs/packaging.md numbering="" row=$rows
for added_row in "${added[@]}"; do
  numbering+=$(printf '| %d | %s | %s | | | | |\\n' $((100 + row)) "${added_row% *}" \
    "${added_row#* }")
  row=$((row + 1))
done
step "count the rows in README.md" sed -i \
  "s/The library knows [0-9]* endpoints/The library knows $count endpoints/" "$readme"
last=$(grep -nE '^\| [0-9]+ \| ' "$packaging" | tail -n 1 | cut -d: -f1)
step "find the stand-in's table in packaging.md" test -n "$last"
step "append to the stand-in's table" sed -i "${last}a\\
${numbering%\\n}" "$packaging"
step "find the rows in packaging.md" grep -qF "| $long_name |" "$packaging"

step "build it" cmake --build "$copy/build/default"
step "run its whole suite" ctest --test-dir "$copy/build/default" --output-on-failure -j "$(nproc)"
echo "ok: the documented steps add $count - $rows rows, and the suite passes"
