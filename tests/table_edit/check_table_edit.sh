#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Edits a copy of the library's table as the README's "Adding or changing an endpoint" says:
# rows appended, the row-count check moved, nothing else. Then builds the name lookup from the
# copy with each compiler given, with warnings as errors and no other flag, and checks that it
# answers every row. The rows added are the hard cases: names of one length that differ only
# inside, names shorter than a word, and enough rows for a table of 256. Last, a search that may
# try no seed must fail the build with its message.
#
# usage: check_table_edit.sh SOURCE_DIR WORK_DIR CXX_COMPILER...
set -uo pipefail

source_dir=$1 work=$2
shift 2
failures=0

# edit NAME ROWS...: a copy of src/ whose table has ROWS ("name id") appended.
edit() {
  local name=$1 copy=$work/$1
  shift
  rm -rf "$copy" && mkdir -p "$copy" && cp "$source_dir"/src/*.h "$source_dir"/src/*.cpp "$copy"/
  local table=$copy/endpoint_table.h rows="" count last
  count=$(grep -c '^    /\* *[0-9]* \*/ {"' "$table")
  last=$((count - 1))
  for row in "$@"; do
    rows+=$(printf '    /* %d */ {"%s", %s},\\n' "$count" "${row% *}" "${row#* }")
    count=$((count + 1))
  done
  # After the last row of vesk_mapper_table, and the row count where the check states it.
  local moved="== $count, \"the table holds exactly $count endpoints\""
  sed -i -e "/^    \/\* *$last \*\/ {\"/a\\
${rows%\\n}" -e "s/== [0-9]*, \"the table holds exactly [0-9]* endpoints\"/$moved/" "$table"
  grep -qF "$moved" "$table" ||
    { echo "FAIL: the row-count check of $table was not moved to $count"; exit 1; }
  echo "$name: $count rows"
}

# build NAME COMPILER: the lookup and answers_every_row.cpp from the copy NAME, run.
build() {
  local copy=$work/$1 compiler=$2 program=$work/$1/answers-$(basename "$2") start end
  start=$(date +%s%N)
  if ! "$compiler" -std=c++17 -O2 -Wall -Wextra -Werror -I"$copy" -I"$source_dir/include" \
       -I"$source_dir/dral/include" "$copy/get_vesk_id_from_dev_name.cpp" \
       "$source_dir/tests/table_edit/answers_every_row.cpp" -o "$program"; then
    echo "FAIL: $1 does not build with $compiler"
    failures=$((failures + 1))
    return
  fi
  end=$(date +%s%N)
  if ! "$program"; then
    echo "FAIL: $1 built with $compiler does not answer every row"
    failures=$((failures + 1))
    return
  fi
  echo "ok: $1 builds with $(basename "$compiler") in $(((end - start) / 1000000)) ms and answers every row"
}

hard=("speaker_left_protected_feedback_mono_rx 40" "speaker_rght_protected_feedback_mono_rx 41"
  "usb_rx 42" "fm_tx 43" "aux_rx 44")
many=("${hard[@]}")
for n in $(seq 1 $((256 - 21 - ${#hard[@]}))); do many+=("added_$n""_stereo_tx $((n % 256))"); done
edit shipped
edit hard_cases "${hard[@]}"
edit to_100_rows "${many[@]:0:79}"
edit to_256_rows "${many[@]}"
for compiler in "$@"; do
  for table in shipped hard_cases to_100_rows to_256_rows; do build "$table" "$compiler"; done
done

# A search that may try no seed fails the build, saying what to raise.
edit tight_search "${many[@]}"
sed -i 's/kSeedsPerShape = [0-9]*/kSeedsPerShape = 0/' \
  "$work/tight_search/index_search.h"
want="raise kSeedsPerShape in index_search.h"
for compiler in "$@"; do
  out=$("$compiler" -std=c++17 -fsyntax-only -I"$work/tight_search" -I"$source_dir/include" \
    -I"$source_dir/dral/include" "$work/tight_search/get_vesk_id_from_dev_name.cpp" 2>&1)
  if [ $? -eq 0 ] || ! grep -qF "$want" <<<"$out"; then
    echo "FAIL: a search that tries no seed did not fail with '$want' under $compiler"
    failures=$((failures + 1))
  else
    echo "ok: a search that tries no seed fails under $(basename "$compiler"), saying '$want'"
  fi
done
[ "$failures" -eq 0 ] || exit 1
