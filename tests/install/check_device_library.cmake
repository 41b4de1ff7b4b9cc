# SPDX-License-Identifier: Apache-2.0
# An integrator's own device library, with its own numbering and header, built and installed in
# a prefix of its own that the loader does not search; libveskmapper built against it with the
# tests on, its suite run, and installed in another prefix. A C program then links to the
# installed package with no extra flag, through find_package(veskmapper) and through pkg-config,
# and answers device ids by that library's numbering once it is on the loader's path.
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

# As the README builds it: the default build type, warnings as errors, the tests on. Building
# lists the tests, which runs them; the suite then runs with no LD_LIBRARY_PATH.
run("configure libveskmapper against it" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build
  ${cross_args} -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESKMAPPER_WERROR=ON
  -DVESKMAPPER_DRAL_LIBRARY=${device}/lib/libdral.so
  -DVESKMAPPER_DRAL_INCLUDE_DIR=${device}/include)
run("build it, tests included" ${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run("run its test suite" ${CTEST_COMMAND} --test-dir ${WORK_DIR}/build --output-on-failure)
run("install it" ${CMAKE_COMMAND} --install ${WORK_DIR}/build --prefix ${prefix})
if(EXISTS ${prefix}/${LIBDIR}/veskmapper)
  message(FATAL_ERROR "the stand-in was installed although a real device library was given")
endif()
run("only $ORIGIN-relative run paths in the installed tree" ${check_run_paths} --installed ${prefix})
# On a device the loader finds the device library on the system's path: the library names no
# folder of its own, and nothing of the folders it was built in.
set(library ${prefix}/${LIBDIR}/libveskmapper.so)
run("read the library's dynamic section" readelf -dW ${library})
if(run_output MATCHES "RPATH|RUNPATH")
  message(FATAL_ERROR "${library} has a run path:\n${run_output}")
endif()
foreach(folder ${SOURCE_DIR} ${WORK_DIR} ${device})
  file(STRINGS ${library} found REGEX "${folder}")
  if(found)
    message(FATAL_ERROR "${library} names the folder ${folder}: ${found}")
  endif()
endforeach()
message(STATUS "no run path and no build folder in the installed library: ok")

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
