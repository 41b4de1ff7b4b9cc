#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Fails when an ELF file below the given directories has a run path (DT_RUNPATH or DT_RPATH)
# with an empty or relative entry: the loader reads those against the current directory, so a
# stray library there would be loaded. In a build tree, entries must be absolute or start with
# $ORIGIN. With --installed, for an installed tree, every entry must start with $ORIGIN: an
# absolute one names a folder of the machine it was built on, unless --allow names it (the
# device library's folder, asked for at configure time).
#
# usage: check_run_paths.sh [--installed [--allow FOLDER]] DIR...
set -uo pipefail

installed=false allowed=""
if [ "${1:-}" = --installed ]; then
  installed=true
  shift
  if [ "${1:-}" = --allow ]; then
    allowed=$2
    shift 2
  fi
fi
failures=0 checked=0
while IFS= read -r -d '' file; do
  [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = "177ELF" ] || continue
  checked=$((checked + 1))
  dynamic=$(readelf -dW "$file") || { echo "FAIL: cannot read the dynamic section of $file"; exit 1; }
  while IFS= read -r path; do
    IFS=: read -r -a entries <<<"$path:"  # read drops one trailing empty field: this one
    for entry in "${entries[@]}"; do
      # shellcheck disable=SC2016 # the loader's own $ORIGIN, as written in the entry
      case $entry in
        '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
        /*) if $installed && [ "$entry" != "$allowed" ]; then
              echo "FAIL: $file: run path [$path] has the absolute entry '$entry'"
              failures=$((failures + 1))
            fi ;;
        *) echo "FAIL: $file: run path [$path] has the entry '$entry'"; failures=$((failures + 1)) ;;
      esac
    done
  done < <(sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p' <<<"$dynamic")
done < <(find "$@" -type f -print0)

[ "$checked" -gt 0 ] || { echo "FAIL: no ELF file below $*"; exit 1; }
[ "$failures" -eq 0 ] || exit 1
if $installed; then
  echo "ok: $checked ELF files, every run-path entry relative to \$ORIGIN"
else
  echo "ok: $checked ELF files, no empty or relative run-path entry"
fi
