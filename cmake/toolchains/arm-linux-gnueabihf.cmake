# SPDX-License-Identifier: Apache-2.0
# Cross build for 32-bit Arm Linux (ARMv7-A, hard float, Thumb-2), the architecture Android
# 8.0's audio processes load the library for, with Debian's g++-arm-linux-gnueabihf; test
# programs run under qemu-arm (Debian's qemu-user) with the cross toolchain's sysroot.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(VESKMAPPER_TRIPLET arm-linux-gnueabihf)
set(VESKMAPPER_QEMU_NAME qemu-arm)
set(CMAKE_C_FLAGS_INIT "-march=armv7-a+fp -mthumb")
set(CMAKE_CXX_FLAGS_INIT "-march=armv7-a+fp -mthumb")
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
