#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Runs Soong's own analysis over Android.bp (soong/main.go), with the audio device library as a
# Soong module and as a wrapped prebuilt, checks where the modules install, then shows that it
# rejects copies that break an 8.0 fact or drift from the tree. Skips (status 77) when Soong's
# Go sources are not installed.
#
# usage: soong_analysis.sh SOURCE_DIR WORK_DIR
set -uo pipefail

source_dir=$1 work=$2
source "$(dirname "$0")/soong_check.sh"

"$work/soong_check" "$source_dir" || { echo "FAIL: Soong's analysis rejects Android.bp"; exit 1; }
# A device library that an Android.mk defines is no Soong module; wrapped as docs/android.md
# says, it is.
"$work/soong_check" -prebuilt-dral "$source_dir" ||
  { echo "FAIL: Soong's analysis rejects Android.bp over a cc_prebuilt_library_shared libdral"; exit 1; }

# A device library for 32-bit arm alone: the modules are built for 32-bit arm alone, as
# docs/android.md says, and Soong accepts them; left for both architectures, it does not.
sed 's|    compile_multilib: "both",|    compile_multilib: "32",|' "$source_dir/Android.bp" >"$work/32.bp"
if cmp -s "$source_dir/Android.bp" "$work/32.bp"; then
  echo "FAIL: Android.bp sets no compile_multilib \"both\" to change"
  exit 1
fi
"$work/soong_check" -prebuilt-dral-arm-only "$source_dir" "$work/32.bp" ||
  { echo "FAIL: Soong's analysis rejects Android.bp built for 32-bit arm over such a libdral"; exit 1; }
if out=$("$work/soong_check" -prebuilt-dral-arm-only "$source_dir" 2>&1); then
  echo "FAIL: Soong accepts Android.bp for both architectures over a 32-bit-only libdral"
  failures=$((failures + 1))
else
  echo "ok: rejected both architectures over a 32-bit-only libdral: $(grep -m1 error <<<"$out")"
fi

# Where the modules install, as docs/android.md states it, with BOARD_VNDK_VERSION current: both
# architectures, and the tool's link to the preferred one, also in a build for 32-bit arm alone.
# Debian's Soong is later than 8.0's: the ".vendor" Make names and /data/nativetest*/vendor/
# that 8.0 gives in that build are sourced to FACTS.md in the docs, not checked here.
# installs WHAT FACTS PATH...: each PATH is among the install facts; a PATH after ! is not.
installs() {
  local what=$1 facts=$2 path wanted=installed found
  shift 2
  for path in "$@"; do
    if [ "$path" = "!" ]; then wanted=absent; continue; fi
    found=absent
    grep -qx "fact [^ ]* install $path" <<<"$facts" && found=installed
    if [ "$found" != "$wanted" ]; then
      echo "FAIL: $what: $path is $found, not $wanted, among Soong's installs:"
      grep " install " <<<"$facts"
      failures=$((failures + 1))
    fi
  done
}
installs "both architectures" "$("$work/soong_check" -facts "$source_dir")" \
  /vendor/lib/libveskmapper.so /vendor/lib64/libveskmapper.so /vendor/bin/vesk-lookup32 \
  /vendor/bin/vesk-lookup64 /vendor/bin/vesk-lookup
installs "32-bit arm alone" \
  "$("$work/soong_check" -facts -prebuilt-dral-arm-only "$source_dir" "$work/32.bp")" \
  /vendor/lib/libveskmapper.so /vendor/bin/vesk-lookup32 /vendor/bin/vesk-lookup \
  ! /vendor/lib64/libveskmapper.so /vendor/bin/vesk-lookup64
[ "$failures" -eq 0 ] && echo "ok: Soong installs the library, the tools and the link where the docs say"

analyse() { "$work/soong_check" "$source_dir" "$1"; }
# 8.0: symlink_preferred_arch needs a stem or suffix for each architecture.
mutant analyse symlink_without_suffix 'symlink_preferred_arch' \
  '/^    multilib: {$/,/^    },$/d'
# 8.0: a device library that only an Android.mk defines is no module Soong can link.
mutant analyse undefined_module 'depends on undefined module "libdral_missing"' \
  's|    shared_libs: \["libdral"\],|    shared_libs: ["libdral_missing"],|'
# Drift: a source or the version script moved in the tree, and Android.bp left behind.
mutant analyse missing_source 'src/missing.cpp" does not exist' \
  's|"src/get_vesk_id_from_dev_id.cpp"|"src/missing.cpp"|'
mutant analyse missing_version_script 'src/missing.map" does not exist' \
  's|version_script: "src/libveskmapper.map"|version_script: "src/missing.map"|'
[ "$failures" -eq 0 ] || exit 1
echo "ok: Soong accepts Android.bp and rejects each broken copy"
