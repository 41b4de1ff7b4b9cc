#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Runs the README's commands as it gives them, read from README.md itself, in a copy of the
# project: the quick start, the install, both consumers (the CMake lines and the pkg-config
# line) and the build against a real device library. Its prefixes, /opt/veskmapper and /opt/dral,
# become folders of the work directory, outside the loader's default path, and nothing sets
# LD_LIBRARY_PATH. The test commands (cmake --workflow) are what CI runs; they are left out here.
#
# usage: check_readme_commands.sh SOURCE_DIR WORK_DIR
set -uo pipefail

source_dir=$1 work=$2
copy=$work/project opt=$work/opt
unset LD_LIBRARY_PATH
fail() { echo "FAIL: $*"; exit 1; }
rm -rf "$work" && mkdir -p "$copy" "$work/consumer" || exit 1
tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy" -xf - ||
  fail "cannot copy the project"

# block LANGUAGE TEXT: the README's fenced LANGUAGE block that holds TEXT.
block() {
  awk -v lang="$1" -v text="$2" '
    /^```/ { if (inside) { if (index(body, text)) { printf "%s", body; found = 1; exit } inside = 0 }
             else if ($0 == "```" lang) { inside = 1; body = "" }
             next }
    inside { body = body $0 "\n" }
    END { exit !found }' "$source_dir/README.md"
}
# moved [quoted]: what it reads, with the README's prefixes moved into the work folder; quoted,
# as words of the shell however that folder's path is spelt (a checkout's path may hold a space).
moved() {
  local text to=$opt/
  text=$(cat)
  [ $# -eq 0 ] || to=$(printf '%q/' "$opt")
  printf '%s\n' "${text//\/opt\//"$to"}"
}
# run TEXT WANT: runs the sh block that holds TEXT in the copy; its output must hold WANT.
run() {
  local commands out
  commands=$(block sh "$1" | moved quoted) || fail "the README has no sh block with '$1'"
  echo "-- $commands"
  out=$(cd "$copy" && bash -e -c "$commands" 2>&1) || fail "the README's commands failed:"$'\n'"$out"
  [[ $out == *"$2"* ]] || fail "the README's commands did not print '$2':"$'\n'"$out"
  echo "ok: printed '$2'"
}

run "--target vesk-lookup" $'bt_sco_rx 22\nhdmi_stereo_rx 18\n115 22'
run "cmake --install build/default" "Installing: $opt/veskmapper/"

# The consumers build a program that looks bt_sco_rx up, and run it.
cat >"$work/consumer/my.c" <<'PROGRAM'
#include <stdio.h>
#include "vesk_mapper.h"
int main(void) {
  int32_t vesk_id = 0;
  if (vesk_mapper_get_vesk_id_from_dev_name("bt_sco_rx", &vesk_id) != 0) return 1;
  printf("bt_sco_rx %d\n", (int)vesk_id);
  return vesk_id == 22 ? 0 : 1;
}
PROGRAM
cmake_lines=$(block cmake "find_package(veskmapper") || fail "the README has no find_package lines"
prefix_path=$(grep -o -- '-DCMAKE_PREFIX_PATH=[^ ]*' <<<"$cmake_lines" | moved) ||
  fail "the README's find_package lines name no CMAKE_PREFIX_PATH"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(consumer C)\nadd_executable(my_target my.c)\n%s' \
  "$cmake_lines" >"$work/consumer/CMakeLists.txt"
if ! { cmake -S "$work/consumer" -B "$work/consumer/build" -G Ninja "$prefix_path" >/dev/null &&
  cmake --build "$work/consumer/build" >/dev/null; }; then
  fail "the find_package consumer does not build"
fi
"$work/consumer/build/my_target" || fail "the find_package consumer does not run"
echo "ok: the find_package consumer runs"

pkg_config_path=$(grep -o 'PKG_CONFIG_PATH=[^`]*' "$source_dir/README.md" | head -n 1 | moved)
[ -n "$pkg_config_path" ] || fail "the README names no PKG_CONFIG_PATH"
commands=$(block sh "pkg-config --cflags --libs veskmapper") || fail "the README has no pkg-config line"
(cd "$work/consumer" && export "${pkg_config_path?}" && bash -e -c "$commands") ||
  fail "the README's pkg-config line does not build"
"$work/consumer/a.out" || fail "the program that the pkg-config line built does not run"
echo "ok: the pkg-config line builds a program that runs"

# A device library of one's own in /opt/dral, installed over the same prefix.
if ! { cmake -S "$source_dir/tests/install/integrators_dral" -B "$work/dral-build" -G Ninja &&
  cmake --build "$work/dral-build" && cmake --install "$work/dral-build" --prefix "$opt/dral"; } \
  >/dev/null; then
  fail "no device library of one's own"
fi
run "VESKMAPPER_DRAL_LIBRARY=/opt/dral/lib/libdral.so" "bt_sco_rx 22"
[ ! -e "$opt/veskmapper/lib/veskmapper" ] || fail "the stand-in is left in $opt/veskmapper"
echo "ok: the README's commands work as written"
