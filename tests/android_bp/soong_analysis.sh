#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Runs Soong's own analysis over Android.bp (soong/main.go), with the audio device library as a
# Soong module and as a wrapped prebuilt, then shows that it rejects copies
# with a misspelled property, a value of the wrong type, a dependency on an undefined module, a
# missing source file and a missing version script. Skips (status 77) when Soong's Go sources
# are not installed.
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

analyse() { "$work/soong_check" "$source_dir" "$1"; }
mutant analyse misspelled_property 'unrecognized property "version_scrypt"' \
  's|    version_script: "src/libveskmapper.map",|    version_scrypt: "src/libveskmapper.map",|'
mutant analyse wrong_type "can't assign list value to string property \"stl\"" \
  's|    stl: "none",|    stl: ["none"],|'
mutant analyse undefined_module 'depends on undefined module "libdral_missing"' \
  's|    shared_libs: \["libdral"\],|    shared_libs: ["libdral_missing"],|'
mutant analyse missing_source 'src/missing.cpp" does not exist' \
  's|"src/get_vesk_id_from_dev_id.cpp"|"src/missing.cpp"|'
mutant analyse missing_version_script 'src/missing.map" does not exist' \
  's|version_script: "src/libveskmapper.map"|version_script: "src/missing.map"|'
[ "$failures" -eq 0 ] || exit 1
echo "ok: Soong accepts Android.bp and rejects each broken copy"
