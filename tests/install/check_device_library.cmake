# SPDX-License-Identifier: Apache-2.0
# An integrator's own device library, with its own numbering and header, built and installed in
# a prefix of its own; libveskmapper built against it and installed in another. A C program then
# links to the installed package with no extra flag, through find_package(veskmapper) and through
# pkg-config, and answers device ids by that library's numbering once it is on the loader's path.
#
# cmake <common.cmake's variables> -P check_device_library.cmake
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

set(device ${WORK_DIR}/device)
set(prefix ${WORK_DIR}/prefix)
set(program ${SOURCE_DIR}/tests/install/device_library_consumer.c)

run("configure the device library" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install/device_library
  -B ${WORK_DIR}/device-build ${cross_args})
run("build it" ${CMAKE_COMMAND} --build ${WORK_DIR}/device-build)
run("install it" ${CMAKE_COMMAND} --install ${WORK_DIR}/device-build --prefix ${device})

run("configure libveskmapper against it" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build
  ${cross_args} -DCMAKE_BUILD_TYPE=Release -DVESKMAPPER_BUILD_TESTS=OFF
  -DVESKMAPPER_DRAL_LIBRARY=${device}/lib/libdral.so
  -DVESKMAPPER_DRAL_INCLUDE_DIR=${device}/include)
run("build it" ${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run("install it" ${CMAKE_COMMAND} --install ${WORK_DIR}/build --prefix ${prefix})
if(EXISTS ${prefix}/${LIBDIR}/veskmapper)
  message(FATAL_ERROR "the stand-in was installed although a real device library was given")
endif()
run("no empty or relative run path in the installed tree" ${check_run_paths} ${prefix})

build_with_find_package(${prefix} ${program} ${WORK_DIR}/consumer)
build_with_pkg_config(${prefix} ${program} ${WORK_DIR}/pkg-config-consumer)

set(ENV{LD_LIBRARY_PATH} ${device}/lib)
run("run the find_package consumer" ${EMULATOR} ${WORK_DIR}/consumer/consumer)
run("run the installed vesk-lookup" ${EMULATOR} ${prefix}/${BINDIR}/vesk-lookup --dev-id 3)
if(NOT run_output STREQUAL "3 22\n")
  message(FATAL_ERROR "vesk-lookup --dev-id 3 answered '${run_output}'")
endif()
set(ENV{LD_LIBRARY_PATH} ${device}/lib:${prefix}/${LIBDIR})
run("run the pkg-config consumer" ${EMULATOR} ${WORK_DIR}/pkg-config-consumer)
