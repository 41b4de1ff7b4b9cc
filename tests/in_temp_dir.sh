#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Runs CMAKE ARGUMENT... with -DTEMP_DIR= a new folder outside the project's folders, which is
# removed however the command ends.
#
# usage: in_temp_dir.sh CMAKE ARGUMENT...
set -u
temp=$(mktemp -d) || exit 1
trap 'rm -rf "$temp"' EXIT
"$1" -DTEMP_DIR="$temp" "${@:2}"
