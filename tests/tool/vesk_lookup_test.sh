#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Runs vesk-lookup (through an emulator when one is given) and checks its output, its messages
# and its exit status. Device ids are the stand-in device library's: row k is 100 + k. --list is
# held to the documented endpoints (DOCUMENTED, a header of the tests) and, with --forgetful, to
# a library that lacks one of the tool's endpoints (FORGETFUL, preloaded).
#
# usage: vesk_lookup_test.sh --documented DOCUMENTED [--forgetful FORGETFUL] [EMULATOR...]
#                            VESK_LOOKUP VERSION
set -uo pipefail

documented=$2 forgetful=""
shift 2
if [ "$1" = --forgetful ]; then
  forgetful=$2
  shift 2
fi
version=${*: -1}
tool=("${@:1:$#-1}")
failures=0
out=$(mktemp) err=$(mktemp) closed=$(mktemp -u)
trap 'rm -f "$out" "$err" "$closed"' EXIT

# expect STATUS STDOUT STDERR -- ARGS...
expect() {
  local status=$1 stdout=$2 stderr=$3
  shift 4
  "${tool[@]}" "$@" >"$out" 2>"$err" </dev/null
  local got=$?
  if [ "$got" != "$status" ] || [ "$(cat "$out")" != "$stdout" ] || [ "$(cat "$err")" != "$stderr" ]; then
    echo "FAIL: vesk-lookup $*"
    echo "  status $got, want $status"
    echo "  stdout: $(paste -sd '|' "$out")"
    echo "  want:   $(printf '%s' "$stdout" | paste -sd '|')"
    echo "  stderr: $(paste -sd '|' "$err")"
    echo "  want:   $(printf '%s' "$stderr" | paste -sd '|')"
    failures=$((failures + 1))
  fi
}
# A usage error: a line saying what is wrong, then a line saying where to read more; nothing
# answered.
usage() { expect 2 "" "vesk-lookup: $1"$'\n'"Try 'vesk-lookup --help'." -- "${@:2}"; }

nl=$'\n'
long=$(printf 'x%.0s' {1..5000})
expect 0 "bt_sco_rx 22" "" -- bt_sco_rx
expect 0 "handset_rx 7${nl}fmradio_stereo_tx 255${nl}anc_headset_stereo_rx 26" "" -- \
  handset_rx fmradio_stereo_tx anc_headset_stereo_rx
expect 1 "bt_sco_rx 22${nl}handset_tx 4" "vesk-lookup: unknown endpoint name: 'BT_SCO_RX'" -- \
  bt_sco_rx BT_SCO_RX handset_tx
expect 1 "" "vesk-lookup: unknown endpoint name: ''" -- ""
expect 1 "" "vesk-lookup: unknown endpoint name: 'bt_sco_rx\x0a'" -- "bt_sco_rx$nl"
expect 1 "" "vesk-lookup: unknown endpoint name: '${long:0:80}'... (5000 bytes)" -- "$long"
expect 1 "" "vesk-lookup: unknown endpoint name: '--dev-id'" -- -- --dev-id
expect 1 "" "vesk-lookup: unknown endpoint name: '-'" -- -
# Options come anywhere among the keys, but with POSIXLY_CORRECT only before the first.
POSIXLY_CORRECT=1 expect 1 "bt_sco_rx 22" "vesk-lookup: unknown endpoint name: '--dev-id'" -- \
  bt_sco_rx --dev-id
expect 0 "115 22${nl}100 7${nl}120 26" "" -- --dev-id 115 100 120
expect 0 "115 22" "" -- 115 --dev-id
expect 0 "0115 22" "" -- --dev-id 0115
expect 1 "100 7" "vesk-lookup: unknown device id: '-1'" -- --dev-id -- 100 -1
expect 1 "" "vesk-lookup: unknown device id: '-5'" -- --dev-id -- -5
expect 1 "" "vesk-lookup: unknown device id: '-2147483648'" -- --dev-id -- -2147483648
expect 1 "" "vesk-lookup: unknown device id: '2147483647'" -- --dev-id 2147483647

usage "no endpoint name or device id given"
usage "no endpoint name or device id given" --
usage "--dev-id needs at least one device id" --dev-id
usage "--dev-id needs at least one device id" --dev-id --
usage "unknown option '--bogus'" --bogus bt_sco_rx
usage "unknown option '--bogus'" bt_sco_rx --bogus
usage "unknown option '--bogus=1'" --bogus=1
usage "unknown option '--=3'" --=3
usage "unknown option '-x'" -x
usage "unknown option '-x' in '-xy'" -xy
usage "unknown option '-x' in '-x5'" --dev-id -x5
usage "option takes no value: '--help=yes'" --help=yes
usage "option takes no value: '--dev-id=3'" --dev-id=3
usage "option takes no value: '--help=yes'" --help=yes bt_sco_rx
usage "unknown option '-x' in '-xy'" bt_sco_rx -xy handset_rx
usage "invalid device id: 'bt_sco_rx'" bt_sco_rx --dev --
# A negative device id is named whole, whatever its digits, and -- is pointed to.
for negative in -1 -55 -2147483648 -5x; do
  usage "unknown option '$negative' (put -- before a negative device id)" --dev-id "$negative"
done
for bad in 12x x12 +115 " 115" "115 " "" - 0x73 1.0; do
  usage "invalid device id: '$bad'" --dev-id 115 "$bad"
done
for big in 2147483648 -2147483649 99999999999; do
  usage "device id out of range (32 bits): '$big'" --dev-id -- 115 "$big"
done

# --list: every endpoint in table order, with its vesk ID and the stand-in's device id for it.
listed=$(sed -n '/kEndpoints\[\] = {/,/^};/s/^ *{"\([^"]*\)", \(-\{0,1\}[0-9]*\)},.*/\1 \2/p' \
  "$documented" | awk '{ print $0, 100 + NR - 1 }')
[ -n "$listed" ] || { echo "FAIL: no documented endpoint in $documented"; exit 1; }
expect 0 "$listed" "" -- --list
expect 0 "$listed" "" -- --li --
usage "--list takes no endpoint name or device id" --list bt_sco_rx
usage "--list takes no endpoint name or device id" bt_sco_rx --list
usage "--list and --dev-id exclude each other" --dev-id --list
# A library of another build, which lacks hdmi_stereo_rx: the other endpoints are listed, that
# one is reported, and the status says so. The loader splits LD_PRELOAD at blanks and colons,
# and qemu its settings at commas, so the library is preloaded from a copy in a folder of its
# own; an emulator is given the preload for its guest.
if [ -n "$forgetful" ]; then
  copy=$(mktemp -d) && cp "$forgetful" "$copy/forgets_a_name.so" || exit 1
  trap 'rm -f "$out" "$err" "$closed"; rm -rf "$copy"' EXIT
  forgetful=$copy/forgets_a_name.so preload=LD_PRELOAD
  case $forgetful in *[[:space:]:,]*) echo "FAIL: no folder for '$forgetful' without blanks, colons or commas"; exit 1 ;; esac
  [ "${#tool[@]}" -gt 1 ] && preload=QEMU_SET_ENV forgetful=LD_PRELOAD=$forgetful
  declare -x "$preload=$forgetful"
  expect 1 "$(grep -v '^hdmi_stereo_rx ' <<<"$listed")" \
    "vesk-lookup: libveskmapper does not know 'hdmi_stereo_rx', an endpoint of the tool's table: are the library and the tool of one build?" \
    -- --list
  unset "$preload"
else
  echo "note: no library of another build given: --list's status 1 is not checked"
fi

# GNU help: a usage line first, then a line for each option, on stdout, wherever it is asked.
for help in --help -h; do
  for place in first last; do
    if [ $place = first ]; then args=("$help" bt_sco_rx); else args=(bt_sco_rx "$help"); fi
    "${tool[@]}" "${args[@]}" >"$out" 2>"$err"
    status=$?
    missing=""
    for option in "--dev-id" "--list" "-h, --help" "--version"; do
      grep -Eq "^ +$option  " "$out" || missing+=" $option"
    done
    wide=$(awk 'length($0) > 80' "$out")
    if [ $status -ne 0 ] || [ "$(head -n 1 "$out")" != "Usage: vesk-lookup [--] NAME..." ] ||
      [ -n "$missing" ] || [ -s "$err" ] || [ -n "$wide" ]; then
      echo "FAIL: vesk-lookup ${args[*]}: status $status, no GNU usage on stdout, a line over 80 columns ($wide), or no line for:$missing"
      failures=$((failures + 1))
    fi
  done
done
version="vesk-lookup (libveskmapper) $version
Copyright (C) 2026 The libveskmapper authors.
License Apache-2.0: Apache License, Version 2.0 <https://www.apache.org/licenses/LICENSE-2.0>.
There is NO WARRANTY, to the extent permitted by law."
expect 0 "$version" "" -- --version
expect 0 "$version" "" -- bt_sco_rx --version
# A long option by any prefix that names it alone.
expect 0 "$version" "" -- --vers

# With stdout and stderr on one pipe, answers and errors come in the order of the keys.
in_order() {
  local want=$1 got
  shift
  got=$("${tool[@]}" "$@" 2>&1 </dev/null | cat)
  if [ "$got" != "$want" ]; then
    echo "FAIL: vesk-lookup $* | cat (stdout and stderr together):"
    echo "  got:  $(paste -sd '|' <<<"$got")"
    echo "  want: $(paste -sd '|' <<<"$want")"
    failures=$((failures + 1))
  fi
}
in_order "bt_sco_rx 22${nl}vesk-lookup: unknown endpoint name: 'nope_rx'${nl}hdmi_stereo_rx 18" \
  bt_sco_rx nope_rx hdmi_stereo_rx
in_order "vesk-lookup: unknown device id: '7'${nl}100 7${nl}vesk-lookup: unknown device id: '8'${nl}120 26" \
  --dev-id 7 100 8 120

# Output that cannot be written is a failure, not a success, and the message says what and why.
for case in "bt_sco_rx:the answers" "--help:the help text" "--version:the version"; do
  "${tool[@]}" "${case%%:*}" >/dev/full 2>"$err"
  status=$?
  if [ "$status" -ne 3 ] ||
    [ "$(cat "$err")" != "vesk-lookup: cannot write ${case#*:}: No space left on device" ]; then
    echo "FAIL: vesk-lookup ${case%%:*} >/dev/full: status $status, stderr: $(cat "$err")"
    failures=$((failures + 1))
  fi
done
# A message that cannot be written is an output error too.
for case in "no_such_rx" "--bogus"; do
  "${tool[@]}" "$case" >/dev/null 2>/dev/full
  status=$?
  if [ "$status" -ne 3 ]; then
    echo "FAIL: vesk-lookup $case 2>/dev/full: status $status, want 3"
    failures=$((failures + 1))
  fi
done
# A reader that has gone away ends the tool through SIGPIPE, as it ends other filters. The reader
# closes the pipe, then lets the tool start: no timing decides it.
mkfifo "$closed"
{ read -r _ <"$closed"; "${tool[@]}" bt_sco_rx 2>"$err"; } | { exec 0<&-; echo >"$closed"; }
status=${PIPESTATUS[0]}
rm -f "$closed"
if [ "$status" -ne 141 ] || [ -s "$err" ]; then
  echo "FAIL: vesk-lookup bt_sco_rx | (closed): status $status, want 141 (SIGPIPE)"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
echo "ok: every vesk-lookup case passed"
