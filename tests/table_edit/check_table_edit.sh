#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Edits a copy of the library's table as docs/editing-the-table.md says:
# rows appended, the row-count check changed, nothing else. Then builds the name lookup from the
# copy with each compiler given, with warnings as errors and no other flag, and checks that it
# answers every row. The rows added are picked to break the index: names of one length that
# differ only in the top bits of words, names shorter than a word, names that defeated a fixed
# list of seeds, names that no one word besides the last tells apart, variant pairs as
# integrators add them, and enough rows for a table of 256 and of 512, the most a table holds,
# none of which can clash with the table's own rows, whatever they are. Long names sharing a long
# prefix are checked within half of clang's default constexpr step limit. Last, tables that break
# a rule (a name twice, a name the start of another, a name out of shape, a row with no vesk ID or
# a negative one), an empty one, one of 513 rows, an index that is wrong and a search with no seed
# left, must each fail the build with their own message alone.
#
# usage: check_table_edit.sh SOURCE_DIR WORK_DIR CXX_COMPILER...
set -uo pipefail

source_dir=$1 work=$2
shift 2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
source "$(dirname "$0")/table_rows.sh"
shipped_rows=$(table_rows "$source_dir/src/endpoint_table.h") || { echo "FAIL: no table rows"; exit 1; }
mapfile -t shipped_names < <(table_names "$source_dir/src/endpoint_table.h")

# Keeps the rows ("name id") whose name is no name of the table, no prefix of one, and has none
# as a prefix: rows that can be appended to the table as it is.
clear_of_the_table() {
  awk -v names="${shipped_names[*]}" '
    BEGIN { n = split(names, name, " ") }
    { for (i = 1; i <= n; i++)
        if (index($1, name[i]) == 1 || index(name[i], $1) == 1) next
      print }'
}

# edit NAME ROWS...: a copy of src/ whose table has ROWS ("name id") appended.
edit() {
  local name=$1 copy=$work/$1
  shift
  if ! { rm -rf "$copy" && mkdir -p "$copy" && cp "$source_dir"/src/*.h "$source_dir"/src/*.cpp "$copy"/; }; then
    echo "FAIL: cannot copy the sources to $copy"
    exit 1
  fi
  append_table_rows "$copy/endpoint_table.h" "$@"
  echo "$name: $(table_rows "$copy/endpoint_table.h") rows"
}

# build NAME COMPILER [FLAG...]: the lookup and answers_every_row.cpp from the copy NAME, run. The
# time printed is the compiler's user time for the lookup's own file, at -O2 -c, where the
# compiler's search runs.
build() {
  local copy=$work/$1 compiler=$2 program seconds
  program=$work/$1/answers-$(basename "$2")
  shift 2
  local flags=(-std=c++17 -O2 -Wall -Wextra -Werror "$@" -I"$copy" -I"$source_dir/include"
    -I"$source_dir/dral/include")
  if ! seconds=$( { TIMEFORMAT=%U; time "$compiler" "${flags[@]}" -c \
        "$copy/get_vesk_id_from_dev_name.cpp" -o "$program.o" 2>&3; } 3>&2 2>&1 ) ||
     ! "$compiler" "${flags[@]}" "$program.o" "$source_dir/tests/table_edit/answers_every_row.cpp" \
        -o "$program"; then
    fail "$(basename "$copy") does not build with $compiler $*"
    return
  fi
  if ! "$program"; then
    fail "$(basename "$copy") built with $compiler does not answer every row"
    return
  fi
  echo "ok: $(basename "$copy") builds with $(basename "$compiler") $* in $seconds s (user, -O2 -c of the lookup) and answers every row"
}

# refused NAME ERRORS WANT...: the copy NAME fails to compile with every compiler, with ERRORS
# errors, whose messages and notes match each WANT (an extended regular expression).
refused() {
  local copy=$work/$1 count=$2 compiler out
  shift 2
  for compiler in "${compilers[@]}"; do
    if out=$("$compiler" -std=c++17 -fsyntax-only -I"$copy" -I"$source_dir/include" \
      -I"$source_dir/dral/include" "$copy/get_vesk_id_from_dev_name.cpp" 2>&1); then
      fail "$(basename "$copy") builds with $compiler"
      continue
    fi
    local errors want missing=""
    errors=$(grep -c 'error:' <<<"$out")
    for want in "$@"; do grep -qE -- "$want" <<<"$out" || missing+=" '$want'"; done
    if [ "$errors" -ne "$count" ] || [ -n "$missing" ]; then
      fail "$(basename "$copy") under $compiler: $errors errors, missing:$missing"
      printf '%s\n' "$out" | head -n 40
    else
      echo "ok: $(basename "$copy") refused by $(basename "$compiler"): $(grep 'error:' <<<"$out" | sed 's/.*error: //')"
    fi
  done
}

compilers=("$@")
w76=$(printf 'w%.0s' {1..76})
top_byte() { local name=${w76}_rx; echo "${name:0:39}$1${name:40:7}$2${name:48}"; }
mapfile -t hard < <(clear_of_the_table <<EOF
speaker3_stereo3_left_rx 40
speakers_stereos_left_rx 41
speaker3_stereos_left_rx 42
speakers_stereo3_left_rx 43
$(top_byte a a) 44
$(top_byte b a) 45
speaker_left_protected_feedback_mono_rx 46
speaker_rght_protected_feedback_mono_rx 47
usb_rx 48
fm_tx 49
aux_rx 50
EOF
)
room=$((256 - shipped_rows - ${#hard[@]}))
[ "$room" -ge 79 ] || { echo "FAIL: the table holds $shipped_rows rows, too many to add 100"; exit 1; }
# Names of the shape the table has, clear of it, to fill the table up to 256 rows.
mapfile -t fill < <(for n in $(seq 1 $((256 + shipped_rows))); do
  echo "added_$n""_stereo_tx $((n % 256))"
done | clear_of_the_table | head -n "$room")
mapfile -t top_bytes < <(for n in $(seq 0 $((256 - shipped_rows - 1))); do
  letters=abcdefghijklmnop
  echo "$(top_byte "${letters:n / 16:1}" "${letters:n % 16:1}") $n"
done | clear_of_the_table)

# Names that kept a fixed list of seeds from indexing the shipped table with a hash of whole
# names.
mapfile -t eleven < <(clear_of_the_table <<EOF
ble_pro_32bit_mono_ext_rx 60
headset_fluence_32bit_16bit_4_tx 61
voip_broadside_nb_nb_broadside_tx 62
tv_aux2_wb_agc_tx 63
hdmi_cancel_pro_96k_sense_pro_rx 64
anc_quiet_nb_record_pro_near_rx 65
bt_quiet_main_2_tx 66
bus_camcorder_hifi_latency_feedback_cancel_rx 67
hac_vr_right_fluence_tx 68
fmradio_protected_48k_buffer_broadside_loop_rx 69
telephony_loud_mic_2_hifi_compress_rx 70
EOF
)
# 79-character names sharing their first 74, numbered in their last letters.
p74=$(printf 'p%.0s' {1..74})
mapfile -t long_prefix < <(for n in $(seq 0 $((256 - shipped_rows - 1))); do
  letters=abcdefghijklmnop
  echo "${p74:0:73}_${letters:n / 16:1}${letters:n % 16:1}_rx $n"
done | clear_of_the_table)
# More of them, each differing from the others first at one of offsets 8 to 71, to fill the table
# to the most it holds, and one past that.
letters=abcdefghijklmnopqrstuvwxyz
mapfile -t long_512 < <(for n in $(seq 0 300); do
  name=${p74}pp_rx at=$((8 + n % 64))
  echo "${name:0:at}${letters:n / 64:1}${name:at + 1} $n"
done | clear_of_the_table)
# Variant pairs as integrators add them: one token of a name changed, in its middle.
mapfile -t variants < <(clear_of_the_table <<EOF
speaker_mic1_protected_rx 80
speaker_mic2_protected_rx 81
handset_dual_48k_endfire_tx 82
handset_dual_96k_endfire_tx 83
headset_16bit_stereo_rx 84
headset_24bit_stereo_rx 85
fmradio_left_headset_mono_rx 86
fmradio_rght_headset_mono_rx 87
bt_sco_mic1_wb_tx 88
bt_sco_mic2_wb_tx 89
anc_handset_stereo_48k_rx 90
anc_handset_stereo_96k_rx 91
tty_16bit_headset_tx 92
tty_24bit_headset_tx 93
hdmi_stereo_speaker_left_rx 94
hdmi_stereo_speaker_rght_rx 95
EOF
)

edit shipped
edit hard_cases "${hard[@]}"
edit eleven_against_fixed_seeds "${eleven[@]}"
edit to_100_rows "${hard[@]}" "${fill[@]:0:$((100 - shipped_rows - ${#hard[@]}))}"
edit to_256_rows "${hard[@]}" "${fill[@]}"
edit top_byte_differences "${top_bytes[@]}"
edit long_shared_prefix "${long_prefix[@]}"
edit variant_pairs "${variants[@]}"
edit to_512_rows "${long_prefix[@]}" "${long_512[@]:0:$((512 - shipped_rows - ${#long_prefix[@]}))}"
# 79-character names that share their last word and differ from one another in three bytes
# spread over the rest: every pair of neighbours is told apart at many offsets, the costliest
# table for the search's choice of words, at 128 rows (the most an index without buckets is
# tried for, in 4096 slots), at 256 and at 512.
mapfile -t spread < <(awk -v letters=abcdefghijklmnopqrstuvwxyz0123456789 'BEGIN {
    base = sprintf("%76s", ""); gsub(/ /, "q", base); base = base "_rx"
    for (n = 0; count < 600; n++) {
      name = base
      for (k = 0; k < 3; k++) {
        at = (n * (7 + 6 * k) + 11 * k) % 71 + 1
        name = substr(name, 1, at - 1) substr(letters, (int(n / (k + 1)) * (k + 5)) % 36 + 1, 1) substr(name, at + 1)
      }
      if (!(name in seen)) { seen[name] = 1; print name " " n % 256; count++ }
    }
  }' | clear_of_the_table)
# 79-character names that share their first 74 bytes, in bit-reversed name order: the costliest
# table found for the rules' check, which sorts the names.
mapfile -t bit_reversed < <(awk -v count=$((512 - shipped_rows)) 'BEGIN {
    base = sprintf("%74s", ""); gsub(/ /, "p", base)
    letters = "0123456789abcdefghijklmnopqrstuvwxyz"
    for (a = 1; a <= 8; a++) for (b = 1; b <= 36; b++) for (d = 0; d < 2; d++)
      name[n++] = base substr("abcdefgh", a, 1) substr(letters, b, 1) (d == 0 ? "_rx" : "_tx")
    for (i = 0; i < 512; i++) {
      r = 0; for (k = 0; k < 9; k++) if (int(i / 2 ^ k) % 2) r += 2 ^ (8 - k)
      if (r < count) print name[r] " " i % 256
    }
  }' | clear_of_the_table)
edit bit_reversed_512 "${bit_reversed[@]}"
edit spread_128 "${spread[@]:0:$((128 - shipped_rows))}"
edit spread_256 "${spread[@]:0:$((256 - shipped_rows))}"
edit spread_512 "${spread[@]:0:$((512 - shipped_rows))}"
for compiler in "${compilers[@]}"; do
  for table in shipped hard_cases eleven_against_fixed_seeds to_100_rows to_256_rows \
      top_byte_differences long_shared_prefix variant_pairs to_512_rows spread_128 spread_256 \
      spread_512 bit_reversed_512; do
    build "$table" "$compiler"
  done
  # Half of the constexpr step limit that clang has by default, as Android 8.0's clangs do.
  case $(basename "$compiler") in
    clang*)
      build long_shared_prefix "$compiler" -fconstexpr-steps=524288
      # The costliest 512-row table found needs 575,000 steps: it builds within three quarters.
      build bit_reversed_512 "$compiler" -fconstexpr-steps=786432
      ;;
  esac
done

# A broken rule: that rule's message alone, naming the row, or the two rows.
edit duplicate_name "${shipped_names[0]} 1"
refused duplicate_name 1 "the two rows have the same name" "kRowsBreakingTheRule<0(UL)?, $shipped_rows(UL)?>"
edit prefix_of_a_name "${shipped_names[0]}_2_tx 1"
refused prefix_of_a_name 1 "the first row's name is a prefix of the second row's name" \
  "kRowsBreakingTheRule<0(UL)?, $shipped_rows(UL)?>"
edit upper_case_name "${hard[@]:0:2}" "Handset_rx 1"
refused upper_case_name 1 "this row's name is not lower-case" "kRowsBreakingTheRule<$((shipped_rows + 2))(UL)?>"

# No row, or more than a table holds: one message.
edit too_many_rows "${long_prefix[@]}" "${long_512[@]:0:$((513 - shipped_rows - ${#long_prefix[@]}))}"
refused too_many_rows 1 "a table holds from 1 to 512 rows"
edit empty
sed -i -e '/^    \/\* *[0-9]* \*\/ {"/d' \
  -e 's/== [0-9]*, "the table holds exactly [0-9]* endpoints"/== 0, "no endpoints"/' \
  "$work/empty/endpoint_table.h"
refused empty 1 "a table holds from 1 to 512 rows"
# A row without its vesk ID, or with a negative one: the rule names it.
edit no_vesk_id "added_rx 0"
sed -i 's/{"added_rx", 0}/{"added_rx"}/' "$work/no_vesk_id/endpoint_table.h"
refused no_vesk_id 1 "this row has no vesk ID" "kRowsBreakingTheRule<$shipped_rows(UL)?>"
edit negative_vesk_id "added_rx -7"
refused negative_vesk_id 1 "this row's vesk ID is negative" "kRowsBreakingTheRule<$shipped_rows(UL)?>"

# 80 characters leave no room for the terminator: the language says so, then the rule names the
# row.
edit name_of_80_characters "${w76}x_rx 1"
refused name_of_80_characters 2 "initializer-string for .*char" "kRowsBreakingTheRule<$shipped_rows(UL)?>|this row's name is not lower-case"
# A wrong index stops the build with the proof's message: a row put in the slot of another, or
# a bucket's multiplier left unstored.
edit wrong_index "${eleven[@]}"
sed -i 's/static_cast<uint16_t>(row \* sizeof(vesk_mapper_entry))/static_cast<uint16_t>(row \/ 2 * sizeof(vesk_mapper_entry))/' \
  "$work/wrong_index/index_search.h"
refused wrong_index 1 "every name is found in the slot it hashes to"
edit unstored_multiplier "${hard[@]}" "${fill[@]}"
sed -i "s/index.multipliers\[b\] = candidate_multiplier(digest, seed, candidate);/(void)0;/" \
  "$work/unstored_multiplier/index_search.h"
refused unstored_multiplier 1 "every name is found in the slot it hashes to"
# A search that runs out of seeds stops the build with its own message alone.
edit no_seed_left "${hard[@]}" "${fill[@]}"
sed -i "s/kSeedsWithBuckets = 64;/kSeedsWithBuckets = 0;/" "$work/no_seed_left/index_search.h"
refused no_seed_left 1 "no seed tried gives every name a slot of its own"
[ "$failures" -eq 0 ] || exit 1
