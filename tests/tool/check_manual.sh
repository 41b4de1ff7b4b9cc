#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Checks vesk-lookup's manual page: man and mandoc render it without a warning, it has the
# sections a manual page of a command has, its title names the version that --version gives, and
# its OPTIONS section names every option that --help names, and each of its examples prints what
# the page shows. Skips (status 77) without man and mandoc.
#
# usage: check_manual.sh PAGE [EMULATOR...] VESK_LOOKUP
set -uo pipefail

page=$1
shift
tool=("$@")
for need in man mandoc; do
  command -v "$need" >/dev/null ||
    { echo "SKIPPED: $need is not installed (apt-get install man-db mandoc)"; exit 77; }
done
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man cannot render $page"
[ -z "$warnings" ] || fail "man warns about $page:"$'\n'"$warnings"
lint=$(mandoc -Tlint "$page" 2>&1) || fail "mandoc -Tlint finds fault with $page:"$'\n'"$lint"

# The page as text, bold and underline undone.
text=$(mandoc -Tascii "$page" | sed 's/.\x08//g') || fail "mandoc cannot render $page"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES "SEE ALSO"; do
  grep -qx "$section" <<<"$text" || fail "$page has no $section section"
done
options=$(sed -n '/^OPTIONS$/,/^[A-Z]/p' <<<"$text")
version=$("${tool[@]}" --version | head -n 1) || fail "vesk-lookup --version failed"
grep -q "^\.TH .* \"libveskmapper ${version##* }\"" "$page" ||
  fail "the title line of $page does not name libveskmapper ${version##* }, as --version does"
help=$("${tool[@]}" --help) || fail "vesk-lookup --help failed"
named=$(grep -oE '^ +(-[A-Za-z], )?--[a-z][a-z-]*' <<<"$help" | grep -oE -- '-[A-Za-z]\b|--[a-z][a-z-]*')
[ -n "$named" ] || fail "vesk-lookup --help names no option"
for option in $named; do
  grep -qE -- "(^|[ ,])$option([ ,]|$)" <<<"$options" ||
    fail "--help names $option, which the OPTIONS section of $page does not"
done

# The examples, the page's one indented block: each "$ " line is run with the tool in place of
# vesk-lookup, and prints the lines below it, standard error too. They answer by the stand-in's
# numbering, which this build has.
vesk-lookup() { "${tool[@]}" "$@"; }
examples=$(sed -n '/^EXAMPLES$/,/^[A-Z]/p' <<<"$text" | sed -n 's/^              //p')
run_example() {
  [ -n "$command" ] || return 0
  local got
  got=$(eval "$command" 2>&1)
  [ "$got" = "$want" ] ||
    fail "the example '\$ $command' prints"$'\n'"$got"$'\n'"where $page shows"$'\n'"$want"
  shown=$((shown + 1))
}
command="" want="" shown=0
while IFS= read -r line; do
  if [[ $line == '$ '* ]]; then
    run_example
    command=${line#\$ } want=""
  else
    want+=${want:+$'\n'}$line
  fi
done <<<"$examples"
run_example
[ "$shown" -gt 0 ] || fail "$page shows no example to run"

[ "$failures" -eq 0 ] || exit 1
echo "ok: $page renders cleanly, names every option of --help (${named//$'\n'/ }), and its" \
  "$shown examples print what it shows"
