#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Checks the ELF interface of a built libveskmapper.so: what it exports, imports and needs, its
# soname, its machine and its hardening.
#
# usage: check_interface.sh LIBRARY MACHINE DEVICE_LIBRARY_SONAME
#   MACHINE is readelf's name for it: "X86-64", "AArch64" or "ARM".
set -uo pipefail

lib=$1 machine=$2 device_library=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# The words of a list split at blanks and newlines: on one line, or sorted one a line; and
# whether two lists hold the same words.
words() { local -a all; read -ra all -d '' <<<"$1"; echo "${all[*]}"; }
sorted() { local -a all; read -ra all -d '' <<<"$1"; printf '%s\n' "${all[@]}" | sort; }
same() { [ "$(sorted "$1")" = "$(sorted "$2")" ]; }

exports="vesk_mapper_get_vesk_id_from_dev_id vesk_mapper_get_vesk_id_from_dev_name"
# From libc, string functions only, and the stack protector's failure handler and (on AArch64)
# its guard value.
libc_allowed="bcmp memchr memcmp memcpy memmove memset strcmp strlen strncmp strnlen
  __stack_chk_fail __stack_chk_guard"
# The control-flow protection that the GNU property note must record.
case $machine in
  X86-64) property="x86 feature: IBT, SHSTK" ;;
  AArch64) property="AArch64 feature: BTI, PAC" ;;
  *) property="" ;;
esac

# A reading that fails fails the check: an empty one would pass the checks that look for what
# must not be there.
header=$(readelf -hW "$lib") || { echo "FAIL: $lib is not an ELF file"; exit 1; }
dynamic=$(readelf -dW "$lib") || { echo "FAIL: cannot read the dynamic section of $lib"; exit 1; }
dynamic_symbols=$(readelf --dyn-syms -W "$lib") || { echo "FAIL: cannot read the symbols of $lib"; exit 1; }
# Num: Value Size Type Bind Vis Ndx Name. Local entries (section symbols) bind nothing.
symbols=$(awk '$1 ~ /^[0-9]+:$/ && $5 != "LOCAL" && $8 != "" { print $4, $5, $7, $8 }' \
  <<<"$dynamic_symbols")

grep -Eq "Machine:[[:space:]]+.*$machine" <<<"$header" || fail "machine is not $machine"

soname=$(sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p' <<<"$dynamic")
[ "$soname" = libveskmapper.so ] || fail "soname is '$soname', not libveskmapper.so"

needed=$(sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' <<<"$dynamic")
same "$needed" "$device_library libc.so.6" || fail "DT_NEEDED is [$(words "$needed")], not [$device_library libc.so.6]"

defined=$(awk '$3 != "UND" { print $4 }' <<<"$symbols")
for name in $defined; do
  case " $exports " in *" $name "*) ;; *) fail "unexpected export: $name" ;; esac
done
for name in $exports; do
  awk -v n="$name" '$3 != "UND" && $4 == n && $1 == "FUNC" && $2 == "GLOBAL" { found = 1 }
                    END { exit !found }' <<<"$symbols" || fail "missing export: $name"
done

while read -r type bind ndx name; do
  base=${name%%@*}
  if [ "$name" = dral_get_device ]; then continue; fi
  if [ "$base" = dral_get_device ]; then fail "dral_get_device is imported with a version: $name"; continue; fi
  [[ " $(words "$libc_allowed") " == *" $base "* && "$name" == *@GLIBC_* ]] || fail "unexpected import: $name ($bind $type)"
done < <(awk '$3 == "UND"' <<<"$symbols")
awk '$3 == "UND" && $4 == "dral_get_device"' <<<"$symbols" | grep -q . ||
  fail "dral_get_device is not imported under its plain name"

if ! hardening=$("$(dirname "$0")/check_hardening.sh" "$lib"); then
  printf '%s\n' "$hardening"
  failures=$((failures + 1))
fi
if [ -n "$property" ]; then
  readelf -nW "$lib" | grep -q "Properties: $property\$" ||
    fail "no GNU property note with '$property'"
fi

# The table and its index: constant data without relocations, so in .rodata, shared by every
# process that maps the library. Data that needed relocating would sit in .data.rel.ro.
sections=$(readelf -SW "$lib") || { echo "FAIL: cannot read the sections of $lib"; exit 1; }
all_symbols=$(readelf -sW "$lib") || { echo "FAIL: cannot read the symbol table of $lib"; exit 1; }
# shellcheck disable=SC2001 # a capture group, which ${//} has not
sections=$(sed 's/^ *\[ *\([0-9]*\)\]/\1/' <<<"$sections")
rodata_index=$(awk '$2 == ".rodata" { print $1 }' <<<"$sections")
grep -q ' \.data\.rel\.ro ' <<<"$sections" && fail "has .data.rel.ro: constant data that needs relocating"
while read -r ndx name; do
  [ "$ndx" = "$rodata_index" ] || fail "$name is not in .rodata (section $ndx)"
done < <(awk '$4 == "OBJECT" && $8 ~ /^_ZN11vesk_mapper/ { print $7, $8 }' <<<"$all_symbols" | sort -u)
size_of() { echo $((16#$(awk -v s="$1" '$2 == s { print $6 }' <<<"$sections"))); }

if [ "$failures" -ne 0 ]; then
  echo "$lib: $failures interface check(s) failed"
  exit 1
fi
echo "ok: $lib exports exactly [$exports], needs [$(words "$needed")], soname $soname"
echo "footprint: .text $(size_of .text) bytes, .rodata $(size_of .rodata) bytes"
