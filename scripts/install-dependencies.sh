#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Installs, from Debian 12's packages, everything that any build, test or check of this project
# uses: the compilers and CMake, GoogleTest and Google Benchmark, the AArch64 and 32-bit Arm cross
# compilers and qemu-user, the sanitizer and fuzzer runtimes, Valgrind, the static analysers,
# gcovr, man and mandoc for the manual page, gperf for the benchmark, the ABI tools, bpfmt, and
# Soong's Go sources for the Android.bp analysis. Run as root.
set -euo pipefail

export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends \
  cmake ninja-build g++ clang pkg-config git \
  libgtest-dev googletest libbenchmark-dev \
  g++-aarch64-linux-gnu g++-arm-linux-gnueabihf qemu-user \
  libclang-rt-14-dev valgrind clang-format clang-tidy cppcheck shellcheck gcovr man-db mandoc gperf \
  abigail-tools blueprint-tools \
  golang-go golang-android-soong-dev golang-github-google-blueprint-dev \
  golang-github-golang-protobuf-1-3-dev
