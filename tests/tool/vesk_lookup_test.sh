#!/usr/bin/env bash
# Runs vesk-lookup (through an emulator when one is given) and checks its output, its first line
# on stderr and its exit status. Device ids are the stand-in device library's: row k is 100 + k.
#
# usage: vesk_lookup_test.sh [EMULATOR...] VESK_LOOKUP
set -uo pipefail

tool=("$@")
failures=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# expect STATUS STDOUT STDERR_FIRST_LINE -- ARGS...
expect() {
  local status=$1 stdout=$2 stderr=$3
  shift 4
  "${tool[@]}" "$@" >"$out" 2>"$err" </dev/null
  local got=$?
  local got_err
  got_err=$(head -n 1 "$err")
  if [ "$got" != "$status" ] || [ "$(cat "$out")" != "$stdout" ] || [ "$got_err" != "$stderr" ]; then
    echo "FAIL: vesk-lookup $*"
    echo "  status $got, want $status"
    echo "  stdout: $(cat "$out" | paste -sd '|')"
    echo "  want:   $(printf '%s' "$stdout" | paste -sd '|')"
    echo "  stderr: $got_err"
    echo "  want:   $stderr"
    failures=$((failures + 1))
  fi
}

nl=$'\n'
expect 0 "bt_sco_rx 22" "" -- bt_sco_rx
expect 0 "handset_rx 7${nl}fmradio_stereo_tx 255${nl}anc_headset_stereo_rx 26" "" -- \
  handset_rx fmradio_stereo_tx anc_headset_stereo_rx
expect 1 "bt_sco_rx 22${nl}handset_tx 4" "vesk-lookup: unknown endpoint name: BT_SCO_RX" -- \
  bt_sco_rx BT_SCO_RX handset_tx
expect 1 "" "vesk-lookup: unknown endpoint name: " -- ""
expect 1 "" "vesk-lookup: unknown endpoint name: --dev-id" -- -- --dev-id
expect 0 "115 22${nl}100 7${nl}120 26" "" -- --dev-id 115 100 120
expect 1 "100 7" "vesk-lookup: unknown device id: -1" -- --dev-id 100 -1
expect 1 "" "vesk-lookup: unknown device id: -2147483648" -- --dev-id -2147483648
expect 1 "" "vesk-lookup: unknown device id: 2147483647" -- --dev-id 2147483647

expect 2 "" "vesk-lookup: no endpoint name or device id given" --
expect 2 "" "vesk-lookup: --dev-id needs at least one device id" -- --dev-id
expect 2 "" "vesk-lookup: unknown option: --bogus" -- --bogus bt_sco_rx
for bad in 12x x12 +115 " 115" "115 " "" - 0x73 1.0 2147483648 -2147483649 99999999999; do
  expect 2 "" "vesk-lookup: invalid device id: $bad" -- --dev-id 115 "$bad"
done

"${tool[@]}" --help >"$out" 2>"$err"
if [ $? -ne 0 ] || ! grep -q '^usage: vesk-lookup NAME' "$out" || [ -s "$err" ]; then
  echo "FAIL: vesk-lookup --help prints no usage on stdout, or fails"
  failures=$((failures + 1))
fi

# Answers that cannot be written are a failure, not a success.
"${tool[@]}" bt_sco_rx >/dev/full 2>"$err"
status=$?
if [ "$status" -ne 3 ] || ! grep -q '^vesk-lookup: cannot write the answers$' "$err"; then
  echo "FAIL: vesk-lookup bt_sco_rx >/dev/full: status $status, stderr: $(cat "$err")"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
echo "ok: every vesk-lookup case passed"
