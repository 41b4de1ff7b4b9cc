#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Checks Android.bp as Soong reads it (soong/main.go -check): that it uses only module types,
# properties and compiler flags that Android 8.0 knows (known_to_android_8_0.txt), and that each
# module, with its defaults applied, builds what its CMake target builds, as the facts that
# CMakeLists.txt here writes to CMAKE_FACTS_DIR say: type, sources, the flags each language is
# compiled with, version script, stl, nocrt, vendor, architectures and libraries. With --mutants
# it shows instead that the check rejects each change to a copy of Android.bp listed at the end.
# Skips (status 77) when Soong's Go sources are not installed.
#
# usage: check_android_bp.sh [--mutants] SOURCE_DIR WORK_DIR CMAKE_FACTS_DIR
set -uo pipefail

mutants=false
if [ "$1" = --mutants ]; then
  mutants=true
  shift
fi
source_dir=$1 work=$2 cmake_facts=$3
known=$(dirname "$0")/known_to_android_8_0.txt
source "$(dirname "$0")/soong_check.sh"

# Prints what is wrong with the Android.bp at $1; fails if anything is. Soong's analysis, the
# list of what Android 8.0 knows and the comparison with CMake's facts are soong_check's.
check() {
  local out
  out=$("$work/soong_check" -check "$known" "$cmake_facts" "$source_dir" "$1" 2>&1) && return 0
  grep -v "Soong's analysis found no error" <<<"$out"
  return 1
}

if ! $mutants; then
  check "$source_dir/Android.bp" || { echo "FAIL: Android.bp is out of step"; exit 1; }
  echo "ok: Android.bp keeps to Android 8.0 and builds what the CMake build builds"
  exit 0
fi

# Changes to libveskmapper's own module, between its name and the end of its block. One line
# above each says what it stands for: a drift from the CMake build, or a fact of Android 8.0.
in_library() { echo "/^    name: \"libveskmapper\",\$/,/^}\$/ $1"; }
# Drift: the library exports what its version script does not limit.
mutant check no_version_script "version_script src/libveskmapper.map in CMake" \
  "$(in_library '{/^    version_script: /d}')"
# Drift: the library loses its runtime-free defaults, and with them stl "none".
mutant check other_defaults "stl none in CMake" \
  "$(in_library 's|defaults: \["veskmapper_runtime_free"\]|defaults: ["veskmapper_warnings"]|')"
# Drift: the library links the C runtime's start files.
mutant check crt "nocrt false in Android.bp" "$(in_library 's|^    srcs: \[$|    nocrt: false,\n&|')"
# Drift: a flag that CMake does not give (RTTI, which the library has none of).
mutant check rtti "flags.CXX -frtti in Android.bp" \
  "$(in_library 's|^    srcs: \[$|    cppflags: ["-frtti"],\n&|')"
# Drift: a source added to CMake only.
mutant check source_removed "srcs src/get_vesk_id_from_dev_id.cpp in CMake" \
  "$(in_library '{/"src\/get_vesk_id_from_dev_id.cpp",/d}')"
# Drift: the tool's file names, which the docs give, changed on one side.
mutant check other_suffix "vesk-lookup: suffix 64 in CMake" 's|^            suffix: "64",$|            suffix: "_64",|'
# 8.0: a property of later Soongs (min_sdk_version, soc_specific), copied from a newer tree.
mutant check min_sdk_version "property min_sdk_version is unknown to Android 8.0" \
  "$(in_library 's|^    srcs: \[$|    min_sdk_version: "26",\n&|')"
mutant check soc_specific "property soc_specific is unknown to Android 8.0" \
  "$(in_library 's|^    srcs: \[$|    soc_specific: true,\n&|')"
# 8.0: a module type of later Soongs (cc_fuzz came with Android 11).
# shellcheck disable=SC2016 # a sed script: $ is its last line
mutant check newer_module_type "type cc_fuzz is unknown to Android 8.0" \
  '$a cc_fuzz {\n    name: "libveskmapper_fuzzer",\n    vendor: true,\n    srcs: ["fuzz/dev_name_fuzzer.cpp"],\n    shared_libs: ["libveskmapper"],\n}'
# 8.0: a library's property on a binary, which later Soongs accept, set on the tool itself and
# through defaults that the tool uses.
mutant check version_script_on_binary \
  "module vesk-lookup: property version_script is unknown to Android 8.0 on cc_binary" \
  's|^    srcs: \["tools/vesk_lookup.cpp"\],$|    version_script: "src/libveskmapper.map",\n&|'
mutant check version_script_in_defaults \
  "module vesk-lookup: property version_script (from its defaults veskmapper_vendor_module) is unknown to Android 8.0 on cc_binary" \
  '/^    name: "veskmapper_vendor_module",$/a\    version_script: "src/libveskmapper.map",'
# 8.0: its clangs predate branch protection, which the CMake AArch64 build has.
mutant check branch_protection "flag -mbranch-protection=standard (cflags) is not known" \
  "$(in_library 's|^    srcs: \[$|    cflags: ["-mbranch-protection=standard"],\n&|')"
# 8.0: a device that turns clang off builds with GCC and gnu++11 the modules that do not ask
# for clang.
mutant check gcc_where_the_device_says "clang true in CMake" '/^    clang: true,$/d'
# 8.0: a cc_binary builds for the first architecture alone unless told otherwise.
mutant check first_architecture_only "vesk-lookup: compile_multilib both in CMake" \
  '/^    compile_multilib: "both",$/d'
# 8.0: its clangs know C++17 only as c++1z, as cpp_std and as a flag.
mutant check cpp_std_17 "cpp_std c++17 is unknown to Android 8.0" 's|cpp_std: "c++1z"|cpp_std: "c++17"|'
mutant check std_flag "flag -std=c++17 (cppflags) is not known to both of Android 8.0's clangs" \
  "$(in_library 's|^    srcs: \[$|    cppflags: ["-std=c++17"],\n&|')"
[ "$failures" -eq 0 ] || exit 1
echo "ok: the check rejects each changed copy of Android.bp"
