# SPDX-License-Identifier: Apache-2.0
# Sourced by the Android.bp checks: builds soong/main.go as $work/soong_check, or exits 77 (a
# skip) with the packages to install when Go or Soong's sources are absent.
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
go build -o "$work/soong_check" "$(dirname "${BASH_SOURCE[0]}")/soong/main.go" || exit 1
