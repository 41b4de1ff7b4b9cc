# SPDX-License-Identifier: Apache-2.0
# shellcheck shell=bash disable=SC2154 # work and source_dir are the sourcing script's
# Sourced by the Android.bp checks: builds soong/main.go as $work/soong_check, or exits 77 (a
# skip) with the packages to install when Go or Soong's sources are absent; and defines mutant.
export GO111MODULE=off GOPATH=/usr/share/gocode GOFLAGS=
for need in android/soong/android github.com/google/blueprint github.com/golang/protobuf/proto; do
  if ! command -v go >/dev/null || [ ! -d "$GOPATH/src/$need" ]; then
    echo "SKIPPED: Soong's analysis needs go and Soong's Go sources in $GOPATH: apt-get install" \
      "golang-go golang-android-soong-dev golang-github-google-blueprint-dev" \
      "golang-github-golang-protobuf-1-3-dev"
    exit 77
  fi
done
[ -n "${HOME:-}${XDG_CACHE_HOME:-}${GOCACHE:-}" ] || export GOCACHE=$work/go-cache
mkdir -p "$work"
(cd "$(dirname "${BASH_SOURCE[0]}")/soong" && go build -o "$work/soong_check" .) || exit 1

# mutant CHECK NAME EXPECTED SED_SCRIPT: CHECK (a command, given the copy's path) must reject a
# copy of Android.bp changed by SED_SCRIPT, saying EXPECTED; counts failures in $failures.
failures=0
mutant() {
  local check=$1 name=$2 want=$3 copy=$work/$2.bp out
  sed "$4" "$source_dir/Android.bp" >"$copy" || { echo "FAIL: cannot write $copy"; exit 1; }
  if cmp -s "$source_dir/Android.bp" "$copy"; then
    echo "FAIL: the change for '$name' does not apply to Android.bp"
    failures=$((failures + 1))
  elif out=$("$check" "$copy" 2>&1) || ! grep -qF -- "$want" <<<"$out"; then
    echo "FAIL: $name was not rejected with '$want':"
    echo "$out"
    failures=$((failures + 1))
  else
    echo "ok: rejected $name: $(grep -F -- "$want" <<<"$out" | head -n 1)"
  fi
}
