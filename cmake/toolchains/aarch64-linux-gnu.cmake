# SPDX-License-Identifier: Apache-2.0
# Cross build for 64-bit Arm Linux with Debian's g++-aarch64-linux-gnu; test programs run under
# qemu-aarch64 (Debian's qemu-user) with the cross toolchain's sysroot.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(VESKMAPPER_TRIPLET aarch64-linux-gnu)
set(VESKMAPPER_QEMU_NAME qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
