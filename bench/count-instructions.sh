#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Counts the instructions one lookup by name executes on 32-bit Arm or AArch64, under qemu-user:
# the library, gperf's lookup and the bound (bench/candidates.h), over the shipped table's names
# in fresh random orders and random misses shaped like them (bench/count_lookups.cpp), built with
# g++ or clang. Each count is that of 3N lookups less that of N, over 2N, so start-up does not
# count; only instructions inside the library, the candidates and libc (glibc's string
# functions, not bionic's) are counted. N is a multiple of the 21 rows, so every name counts
# alike.
#
# usage: bench/count-instructions.sh arm|aarch64 [g++|clang]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:?usage: count-instructions.sh arm|aarch64 [g++|clang]} compiler=${2:-g++}
case $preset in
  arm) qemu=qemu-arm sysroot=/usr/arm-linux-gnueabihf ;;
  aarch64) qemu=qemu-aarch64 sysroot=/usr/aarch64-linux-gnu ;;
  *) echo "usage: count-instructions.sh arm|aarch64 [g++|clang]" >&2; exit 2 ;;
esac
clang=OFF
[ "$compiler" = clang ] && clang=ON
build=build/count-$preset-$compiler
cmake --preset "$preset" -B "$build" -DVESKMAPPER_BUILD_BENCHMARKS=ON -DVESKMAPPER_BUILD_TESTS=OFF \
  -DVESKMAPPER_BUILD_TOOLS=OFF -DVESKMAPPER_CROSS_CLANG=$clang >/dev/null
cmake --build "$build" --target count_lookups >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# count CANDIDATE WORKLOAD N: the instructions executed inside the ranges the program prints.
count() {
  "$qemu" -L "$sysroot" -singlestep -d nochain,exec -D "$work/log" \
    "$build/bin/count_lookups" "$1" "$2" "$3" 2>"$work/ranges" >/dev/null
  awk 'function hex(s,  v, i) { v = 0; s = tolower(s)
                                for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
                                return v }
       NR == FNR { split($1, r, "-"); low[NR] = hex(r[1]); high[NR] = hex(r[2]); n = NR; next }
       /^Trace/ { split($4, f, "/"); pc = hex(f[2])
                  for (i = 1; i <= n; i++) if (pc >= low[i] && pc < high[i]) { c++; break } }
       END { print c + 0 }' "$work/ranges" "$work/log"
}

n=420
printf '%s, %s: instructions per lookup (qemu, glibc string functions)\n' "$preset" "$compiler"
printf '%-8s %10s %10s\n' candidate hits misses
for candidate in library gperf bound; do
  line=$(printf '%-8s' "$candidate")
  for load in hits misses; do
    once=$(count "$candidate" "$load" "$n")
    thrice=$(count "$candidate" "$load" $((3 * n)))
    line+=$(awk -v a="$once" -v b="$thrice" -v n="$n" 'BEGIN { printf " %10.1f", (b - a) / (2 * n) }')
  done
  echo "$line"
done
