#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Checks Android.bp as Soong reads it (soong/main.go -facts): that it uses only module types,
# properties and compiler flags that Android 8.0 knows (known_to_android_8_0.txt), and that each
# module, with its defaults applied, builds what its CMake target builds, as the facts that
# CMakeLists.txt here writes to CMAKE_FACTS_DIR say: type, sources, the flags each language is
# compiled with, version script, stl, nocrt, vendor and libraries. With --mutants it shows instead that the check
# rejects each change to a copy of Android.bp listed at the end. Skips (status 77) when Soong's
# Go sources are not installed.
#
# usage: check_android_bp.sh [--mutants] SOURCE_DIR WORK_DIR CMAKE_FACTS_DIR
set -uo pipefail

mutants=false
if [ "$1" = --mutants ]; then
  mutants=true
  shift
fi
source_dir=$1 work=$2
cmake_facts=("$3"/*.txt)
known=$(dirname "$0")/known_to_android_8_0.txt
source "$(dirname "$0")/soong_check.sh"

# Facts as "MODULE KEY VALUE" lines; cflags, cppflags and conlyflags become the flags each
# language present in the module's srcs is compiled with (flags.C, flags.CXX). CMake's facts
# give a language's flags and definitions (defines.C, defines.CXX) as ';'-separated lists, and
# name the flags that are no module's own (not_own).
normalise() {
  # A value is the rest of the line after MODULE and KEY: a flag may hold blanks (a path).
  awk '{ value = $0; sub(/^[^ ]+ [^ ]+ /, "", value) }
       $2 ~ /^(flags|defines)\./ {
         n = split(value, values, ";")
         for (i = 1; i <= n; i++) print $1, $2, values[i]
         next
       }
       { print }' |
  awk 'function add_to(list, item) { return list == "" ? item : list SUBSEP item }
       { value = $0; sub(/^[^ ]+ [^ ]+ ?/, "", value) }
       $1 == "not_own" { not_own[substr($0, 9)] = 1; next }
       value == "" { next }
       $2 ~ /^defines\./ { flags[$1, substr($2, 9)] = add_to(flags[$1, substr($2, 9)], "-D" value); next }
       $2 == "srcs" { if (value ~ /\.c$/) lang[$1, "C"] = 1; else lang[$1, "CXX"] = 1 }
       $2 == "cflags" { both[$1] = add_to(both[$1], value); next }
       $2 == "cppflags" { add[$1, "CXX"] = add_to(add[$1, "CXX"], value); next }
       $2 == "cpp_std" { add[$1, "CXX"] = add_to(add[$1, "CXX"], "-std=" value); next }
       $2 == "conlyflags" { add[$1, "C"] = add_to(add[$1, "C"], value); next }
       $2 ~ /^flags\./ { split($2, k, "."); flags[$1, k[2]] = add_to(flags[$1, k[2]], value); next }
       { print; modules[$1] = 1 }
       END {
         for (m in modules) for (l = 1; l <= 2; l++) {
           language = l == 1 ? "C" : "CXX"
           if (!((m, language) in lang)) continue
           all = add_to(add_to(flags[m, language], both[m]), add[m, language])
           n = split(all, values, SUBSEP)
           for (i = 1; i <= n; i++)
             if (values[i] != "" && !(values[i] in not_own)) print m, "flags." language, values[i]
         }
       }' | sort -u
}

# Prints what is wrong with the Android.bp at $1; fails if anything is.
check() {
  local bp=$1 soong
  if ! soong=$("$work/soong_check" -facts "$source_dir" "$bp" 2>&1); then
    echo "Soong's analysis rejects it:"
    grep -v '^\(module\|property\|fact\) ' <<<"$soong"
    return 1
  fi
  local problems
  problems=$(awk -v known="$known" '
    BEGIN {
      while ((getline line < known) > 0) {
        if (line ~ /^#/ || line == "") continue
        n = split(line, f, " ")
        if (f[1] == "type") type_known[f[2]] = 1
        if (f[1] == "flag") flag_known[f[2]] = 1
        if (f[1] == "value") { has_values[f[2]] = 1; value_known[f[2], f[3]] = 1 }
        if (f[1] == "property") { property_known[f[2]] = n == 2 ? "*" : ""
          for (i = 3; i <= n; i++) property_known[f[2]] = property_known[f[2]] " " f[i] " " }
      }
      confirm = ": confirm it in Android 8.0'\''s Soong, then add it to known_to_android_8_0.txt"
    }
    $1 == "module" { type[$2] = $3
      if (!($3 in type_known)) print "module " $2 ": type " $3 " is unknown to Android 8.0" confirm }
    $1 == "property" && !($3 in property_known) {
      print "module " $2 ": property " $3 " is unknown to Android 8.0" confirm }
    $1 == "property" && ($3 in property_known) && property_known[$3] != "*" &&
      index(property_known[$3], " " type[$2] " ") == 0 {
      print "module " $2 ": property " $3 " is unknown to Android 8.0 on " type[$2] confirm }
    $1 == "fact" && ($3 in has_values) && !(($3, $4) in value_known) {
      print "module " $2 ": " $3 " " $4 " is unknown to Android 8.0" confirm }
    $1 == "fact" && $3 ~ /flags$/ {
      ok = $4 in flag_known
      for (known_flag in flag_known)
        if (known_flag ~ /\*$/ && index($4, substr(known_flag, 1, length(known_flag) - 1)) == 1) ok = 1
      if (!ok) print "module " $2 ": flag " $4 " (" $3 ") is not known to both of Android 8.0'\''s clangs (4.0 and 5.0): confirm that both have it, then add it to known_to_android_8_0.txt"
    }' <<<"$soong")

  # In step with CMake: the modules CMake expects, and the facts of those it builds.
  local expected modules android cmake
  expected=$(awk '$1 == "expect" { print $2 }' "${cmake_facts[@]}" | sort -u)
  modules=$(awk '$1 == "module" && $3 != "cc_defaults" { print $2 }' <<<"$soong" | sort -u)
  problems+=$(comm -23 <(echo "$modules") <(echo "$expected") |
    sed 's/^/\nmodule /; s/$/: no CMake target builds it/')
  problems+=$(comm -13 <(echo "$modules") <(echo "$expected") |
    sed 's/^/\nno module /; s/$/ in Android.bp/')
  local present
  present=$(awk '$1 == "present" { print $2 }' "${cmake_facts[@]}" | sort -u | tr '\n' ' ')
  android=$( { awk '$1 == "module" { print $2, "type", $3 }' <<<"$soong"
               awk '$1 == "fact" { print $2, $3, $4 }' <<<"$soong"; } |
             awk -v present=" $present" 'index(present, " " $1 " ")' | normalise)
  cmake=$(awk '$1 != "expect" && $1 != "present"' "${cmake_facts[@]}" | normalise)
  problems+=$(comm -23 <(echo "$android") <(echo "$cmake") |
    awk '{ printf "\nmodule %s: %s %s in Android.bp, not in CMake", $1, $2, $3 }')
  problems+=$(comm -13 <(echo "$android") <(echo "$cmake") |
    awk '{ printf "\nmodule %s: %s %s in CMake, not in Android.bp", $1, $2, $3 }')
  problems=$(sed '/^$/d' <<<"$problems")
  [ -z "$problems" ] && return 0
  echo "$problems"
  return 1
}

if ! $mutants; then
  check "$source_dir/Android.bp" || { echo "FAIL: Android.bp is out of step"; exit 1; }
  echo "ok: Android.bp keeps to Android 8.0 and builds what the CMake build builds"
  exit 0
fi

# Changes to libveskmapper's own module, between its name and the end of its block.
in_library() { echo "/^    name: \"libveskmapper\",\$/,/^}\$/ $1"; }
mutant check no_version_script "version_script src/libveskmapper.map in CMake" \
  "$(in_library '{/^    version_script: /d}')"
mutant check other_defaults "stl none in CMake" \
  "$(in_library 's|defaults: \["veskmapper_runtime_free"\]|defaults: ["veskmapper_warnings"]|')"
mutant check other_stl "stl libc++ in Android.bp" \
  "$(in_library 's|^    srcs: \[$|    stl: "libc++",\n&|')"
mutant check crt "nocrt false in Android.bp" "$(in_library 's|^    srcs: \[$|    nocrt: false,\n&|')"
mutant check rtti "flags.CXX -frtti in Android.bp" \
  "$(in_library 's|^    srcs: \[$|    cppflags: ["-frtti"],\n&|')"
mutant check source_removed "srcs src/get_vesk_id_from_dev_id.cpp in CMake" \
  "$(in_library '{/"src\/get_vesk_id_from_dev_id.cpp",/d}')"
mutant check min_sdk_version "property min_sdk_version is unknown to Android 8.0" \
  "$(in_library 's|^    srcs: \[$|    min_sdk_version: "26",\n&|')"
mutant check soc_specific "property soc_specific is unknown to Android 8.0" \
  "$(in_library 's|^    srcs: \[$|    soc_specific: true,\n&|')"
mutant check apex_available "property apex_available is unknown to Android 8.0" \
  "$(in_library 's|^    srcs: \[$|    apex_available: ["//apex_available:platform"],\n&|')"
mutant check branch_protection "flag -mbranch-protection=standard (cflags) is not known" \
  "$(in_library 's|^    srcs: \[$|    cflags: ["-mbranch-protection=standard"],\n&|')"
mutant check first_architecture_only "vesk-lookup: compile_multilib both in CMake" \
  '/^    compile_multilib: "both",$/d'
mutant check other_suffix "vesk-lookup: suffix 64 in CMake" 's|^            suffix: "64",$|            suffix: "_64",|'
mutant check cpp_std_17 "cpp_std c++17 is unknown to Android 8.0" 's|cpp_std: "c++1z"|cpp_std: "c++17"|'
mutant check std_flag "flag -std=c++17 (cppflags) is not known to both of Android 8.0's clangs" \
  "$(in_library 's|^    srcs: \[$|    cppflags: ["-std=c++17"],\n&|')"
mutant check tool_with_stl "stl none in CMake, not in Android.bp" \
  '/^    name: "vesk-lookup",$/,/^}$/ s|"veskmapper_no_cxx_runtime",|"veskmapper_warnings",|'
# shellcheck disable=SC2016 # a sed script: $ is its last line
mutant check newer_module_type "type cc_library_headers is unknown to Android 8.0" \
  '$a cc_library_headers {\n    name: "libveskmapper_headers",\n    vendor: true,\n    export_include_dirs: ["include"],\n}'
[ "$failures" -eq 0 ] || exit 1
echo "ok: the check rejects each changed copy of Android.bp"
