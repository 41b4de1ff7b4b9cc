#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Checks how an ELF file is laid out and linked: no segment both writable and executable,
# read-only data outside the executable segments, RELRO, BIND_NOW, no text relocations and a
# non-executable stack; with --executable, also that it is position-independent; with
# --stack-protector, that it calls the stack protector's failure handler; with --fortified, that
# it calls a fortified libc function (__*_chk), as code built with _FORTIFY_SOURCE does. An empty
# argument stands for an option that a build type leaves out.
#
# usage: check_hardening.sh [--executable] [--stack-protector] [--fortified] FILE
set -uo pipefail

executable=false stack_protector=false fortified=false
while [ $# -gt 1 ]; do
  case $1 in
    --executable) executable=true ;;
    --stack-protector) stack_protector=true ;;
    --fortified) fortified=true ;;
    "") ;;
    *) echo "FAIL: unknown option '$1'"; exit 1 ;;
  esac
  shift
done
file=$1
failures=0
fail() { echo "FAIL: $file: $*"; failures=$((failures + 1)); }

# A reading that fails fails the check: an empty one would pass the checks that look for what
# must not be there.
header=$(readelf -hW "$file") || { echo "FAIL: $file is not an ELF file"; exit 1; }
dynamic=$(readelf -dW "$file") || { echo "FAIL: cannot read the dynamic section of $file"; exit 1; }
segments=$(readelf -lW "$file") || { echo "FAIL: cannot read the segments of $file"; exit 1; }

# Program headers are numbered in the order listed; the section mapping uses those numbers.
# Prints "NUMBER TYPE FLAGS" for each, FLAGS without blanks (e.g. RWE).
headers=$(awk '/^Program Headers:/ { on = 1; next }
               on && /^ *$/ { exit }
               on && $1 ~ /^[A-Z_]+$/ && $1 != "Type" {
                 flags = ""; for (i = 7; i < NF; i++) flags = flags $i
                 print n++, $1, flags }' <<<"$segments")
while read -r number type flags; do
  if [ "$type" = LOAD ] && [[ $flags == *W* && $flags == *E* ]]; then
    fail "LOAD segment $number is writable and executable ($flags)"
  fi
done <<<"$headers"
while read -r number sections; do
  flags=$(awk -v n="$((10#$number))" '$1 == n && $2 == "LOAD" { print $3 }' <<<"$headers")
  if [[ " $sections " == *" .rodata "* && $flags == *E* ]]; then
    fail "read-only data (.rodata) is in the executable segment $number ($flags)"
  fi
done < <(sed -n '/Section to Segment mapping/,$p' <<<"$segments" | awk '$1 ~ /^[0-9]+$/')

grep -q GNU_RELRO <<<"$segments" || fail "no RELRO segment"
grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" || fail "not linked with BIND_NOW"
grep -q TEXTREL <<<"$dynamic" && fail "has text relocations"
stack=$(awk '$1 == "GNU_STACK" { print $(NF-1) }' <<<"$segments")
[ "$stack" = RW ] || fail "stack flags are '$stack', not RW (no GNU_STACK, or executable)"
# The functions it imports, without their versions.
imports=$(readelf --dyn-syms -W "$file" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }') ||
  { echo "FAIL: cannot read the symbols of $file"; exit 1; }
if $stack_protector && ! grep -qx __stack_chk_fail <<<"$imports"; then
  fail "no stack protector (it does not import __stack_chk_fail)"
fi
if $fortified && ! grep -v '^__stack_chk_' <<<"$imports" | grep -qE '^__[a-z0-9_]+_chk$'; then
  fail "no fortified libc call (it imports no __*_chk function)"
fi
if $executable; then
  if ! { grep -Eq 'Type:[[:space:]]+DYN' <<<"$header" && grep -Eq '\(FLAGS_1\).*PIE' <<<"$dynamic"; }; then
    fail "not a position-independent executable"
  fi
fi

[ "$failures" -eq 0 ] || exit 1
echo "ok: $file: no writable code, read-only data apart from code, RELRO, BIND_NOW$(
  $executable && echo ", PIE")$($stack_protector && echo ", a stack protector")$(
  $fortified && echo ", fortified libc calls")"
