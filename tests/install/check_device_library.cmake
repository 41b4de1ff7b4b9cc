# SPDX-License-Identifier: Apache-2.0
# An integrator's own device library, with its own numbering and header, built and installed in
# a prefix of its own that the loader does not search; libveskmapper built against it with the
# tests on, its suite run, and installed in another prefix. A C program then links to the
# installed package with no extra flag, through find_package(veskmapper) and through pkg-config,
# and answers device ids by that library's numbering once it is on the loader's path. Built
# again with CMAKE_INSTALL_RPATH_USE_LINK_PATH, the installed library names the device library's
# folder, and the installed tool and both consumers start with no LD_LIBRARY_PATH.
#
# cmake <project_check.cmake's variables> -P check_device_library.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../project_check.cmake)

# Outside the project's folders, as an integrator's is: CMake adds to a run path only the
# folders of linked libraries that lie outside the project's source and build folders. Its path
# holds a space, which the package's files must keep within one path.
set(device "${TEMP_DIR}/device library")
set(prefix ${WORK_DIR}/prefix)
set(program ${SOURCE_DIR}/tests/install/device_library_consumer.c)

# The vesk-lookup installed in prefix answers device id 3 by the device library's numbering:
# bt_sco_rx, vesk ID 22.
function(answer_by_the_device_library what prefix)
  run("${what}" ${EMULATOR} ${prefix}/${BINDIR}/vesk-lookup --dev-id 3)
  if(NOT run_output STREQUAL "3 22\n")
    message(FATAL_ERROR "vesk-lookup --dev-id 3 answered '${run_output}'")
  endif()
endfunction()

# device_library(NAME PREFIX [OPTION...]): the device library built with OPTIONs, in PREFIX.
function(device_library name prefix)
  run("configure the device library${name}" ${CMAKE_COMMAND}
    -S ${SOURCE_DIR}/tests/install/integrators_dral -B ${WORK_DIR}/device-build${name} ${cross_args}
    ${ARGN})
  run("build it" ${CMAKE_COMMAND} --build ${WORK_DIR}/device-build${name})
  run("install it" ${CMAKE_COMMAND} --install ${WORK_DIR}/device-build${name} --prefix ${prefix})
endfunction()
device_library("" ${device})

# refused(WHAT BUILD_DIR MESSAGE CMAKE_ARG...): configuring with the arguments stops with MESSAGE.
function(refused what build_dir expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build_dir} ${cross_args} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \n]+" " " flat "${out}")  # CMake wraps its messages
  if(status EQUAL 0 OR NOT flat MATCHES "${expected}")
    message(FATAL_ERROR "${what} was not refused with '${expected}' (${status}):\n${out}")
  endif()
  message(STATUS "${what} is refused: ok")
endfunction()

# A device library that won't do stops configuring, each with its own reason.
device_library(" without a SONAME" ${TEMP_DIR}/no-soname -DDRAL_NO_SONAME=ON)
refused("a device library without a SONAME" ${WORK_DIR}/build-no-soname "has no SONAME"
  -DVESKMAPPER_DRAL_LIBRARY=${TEMP_DIR}/no-soname/lib/libdral.so)
# A versioned library, as many are built: libdral.so is a link to a file whose SONAME is
# libdral.so.1, a name that no device has.
device_library(" with a versioned SONAME" ${TEMP_DIR}/versioned -DDRAL_SOVERSION=ON)
refused("a device library whose SONAME is libdral.so.1" ${WORK_DIR}/build-versioned
  "has the SONAME 'libdral.so.1', not 'libdral.so'"
  -DVESKMAPPER_DRAL_LIBRARY=${TEMP_DIR}/versioned/lib/libdral.so)
file(WRITE ${TEMP_DIR}/not-elf/libdral.so "not a library\n")
refused("a file that is no shared library" ${WORK_DIR}/build-not-elf "is not a shared library"
  -DVESKMAPPER_DRAL_LIBRARY=${TEMP_DIR}/not-elf/libdral.so)
device_library(" as an archive" ${TEMP_DIR}/archive -DDRAL_STATIC=ON)
refused("a device library archive" ${WORK_DIR}/build-archive "is a static archive"
  -DVESKMAPPER_DRAL_LIBRARY=${TEMP_DIR}/archive/lib/libdral.a)
device_library(" without dral_get_device" ${TEMP_DIR}/no-get-device -DDRAL_WITHOUT_GET_DEVICE=ON)
refused("a device library without dral_get_device" ${WORK_DIR}/build-no-get-device
  "does not define dral_get_device"
  -DVESKMAPPER_DRAL_LIBRARY=${TEMP_DIR}/no-get-device/lib/libdral.so)
# A build folder of the stand-in is not switched to a real device library.
run("configure a build folder with the stand-in" ${CMAKE_COMMAND} -S ${SOURCE_DIR}
  -B ${WORK_DIR}/build-switched ${cross_args} -DVESKMAPPER_BUILD_TESTS=OFF)
refused("a stand-in build folder switched to a real device library" ${WORK_DIR}/build-switched
  "a new build folder .* the stand-in, configure this one with -DVESKMAPPER_DRAL_LIBRARY=( |$)"
  -DVESKMAPPER_DRAL_LIBRARY=${device}/lib/libdral.so)
run("go back to the stand-in, as the refusal says" ${CMAKE_COMMAND} -S ${SOURCE_DIR}
  -B ${WORK_DIR}/build-switched -DVESKMAPPER_DRAL_LIBRARY=)

# As the README and docs/packaging.md build it: the default build type, warnings as errors, the
# tests on. The suite runs with no LD_LIBRARY_PATH.
run("configure libveskmapper against it" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build
  ${cross_args} -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESKMAPPER_WERROR=ON
  -DVESKMAPPER_DRAL_LIBRARY=${device}/lib/libdral.so
  -DVESKMAPPER_DRAL_INCLUDE_DIR=${device}/include)
run("build it, tests included" ${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run("run its test suite" ${CTEST_COMMAND} --test-dir ${WORK_DIR}/build --output-on-failure)
# Over a prefix where an earlier install left the stand-in, which goes.
file(WRITE ${prefix}/${LIBDIR}/veskmapper/libdral.so "")
run("install it" ${CMAKE_COMMAND} --install ${WORK_DIR}/build --prefix ${prefix})
if(EXISTS ${prefix}/${LIBDIR}/veskmapper)
  message(FATAL_ERROR "a stand-in is in the prefix although a real device library was given")
endif()
run("only $ORIGIN-relative run paths in the installed tree" ${check_run_paths} --installed ${prefix})
# On a device the loader finds the device library on the system's path: the library names no
# folder of its own, and nothing of the folders it was built in.
set(library ${prefix}/${LIBDIR}/libveskmapper.so)
run("read the library's dynamic section" readelf -dW ${library})
if(run_output MATCHES "RPATH|RUNPATH")
  message(FATAL_ERROR "${library} has a run path:\n${run_output}")
endif()
foreach(folder ${SOURCE_DIR} ${WORK_DIR})
  file(STRINGS ${library} found REGEX "${folder}")
  if(found)
    message(FATAL_ERROR "${library} names the folder ${folder}: ${found}")
  endif()
endforeach()
message(STATUS "no run path and no build folder in the installed library: ok")
# So, with the device library outside the loader's path and no LD_LIBRARY_PATH, the installed
# tool does not start, as docs/packaging.md tells: the loader's status 127, libdral.so named.
execute_process(COMMAND ${EMULATOR} ${prefix}/${BINDIR}/vesk-lookup bt_sco_rx
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 127 OR NOT out MATCHES "libdral\\.so")
  message(FATAL_ERROR "with the device library off the loader's path, the installed vesk-lookup "
    "ended with status ${status}, not 127 for libdral.so:\n${out}")
endif()
message(STATUS "off the loader's path, the installed vesk-lookup does not start (127): ok")

build_with_find_package(${prefix} ${program} ${WORK_DIR}/consumer)
build_with_pkg_config(${prefix} ${program} ${WORK_DIR}/pkg-config-consumer)

set(ENV{LD_LIBRARY_PATH} ${device}/lib)
run("run the find_package consumer" ${EMULATOR} ${WORK_DIR}/consumer/consumer)
answer_by_the_device_library("run the installed vesk-lookup" ${prefix})
set(answers ${SOURCE_DIR}/tests/device_library/check_answers.sh
  ${WORK_DIR}/build/${BINDIR}/device_library_answers ${prefix}/${BINDIR}/vesk-lookup ${EMULATOR})
run("the installed library and vesk-lookup answer by the first row" ${answers})
# A device library that numbers the endpoints anew at every call is caught.
device_library(" that renumbers" ${TEMP_DIR}/renumbers -DDRAL_RENUMBERS=ON)
set(ENV{LD_LIBRARY_PATH} ${TEMP_DIR}/renumbers/lib)
execute_process(COMMAND ${answers} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(status EQUAL 0)
  message(FATAL_ERROR "the answers check passed a device library that renumbers:\n${out}")
endif()
message(STATUS "a device library that renumbers fails the answers check: ok")
set(ENV{LD_LIBRARY_PATH} ${device}/lib)
set(ENV{LD_LIBRARY_PATH} ${device}/lib:${prefix}/${LIBDIR})
run("run the pkg-config consumer" ${EMULATOR} ${WORK_DIR}/pkg-config-consumer)

# The loader's path need not change: the installed library can name the device library's folder.
unset(ENV{LD_LIBRARY_PATH})
set(linked ${WORK_DIR}/prefix-with-run-path)
run("configure with CMAKE_INSTALL_RPATH_USE_LINK_PATH" ${CMAKE_COMMAND} -S ${SOURCE_DIR}
  -B ${WORK_DIR}/build-with-run-path ${cross_args} -DCMAKE_BUILD_TYPE=RelWithDebInfo
  -DVESKMAPPER_WERROR=ON -DVESKMAPPER_BUILD_TESTS=OFF -DCMAKE_INSTALL_RPATH_USE_LINK_PATH=ON
  -DVESKMAPPER_DRAL_LIBRARY=${device}/lib/libdral.so -DVESKMAPPER_DRAL_INCLUDE_DIR=${device}/include)
run("build it" ${CMAKE_COMMAND} --build ${WORK_DIR}/build-with-run-path)
run("install it" ${CMAKE_COMMAND} --install ${WORK_DIR}/build-with-run-path --prefix ${linked})
run("read the library's dynamic section" readelf -dW ${linked}/${LIBDIR}/libveskmapper.so)
string(REGEX MATCH "\\(RUNPATH\\)[^\n]*\\[([^]]*)\\]" found "${run_output}")
if(NOT CMAKE_MATCH_1 STREQUAL "${device}/lib")
  message(FATAL_ERROR "the library's run path is '${CMAKE_MATCH_1}', not '${device}/lib'")
endif()
run("no other absolute run path in the installed tree" ${check_run_paths} --installed
  --allow ${device}/lib ${linked})
build_with_find_package(${linked} ${program} ${WORK_DIR}/consumer-with-run-path)
build_with_pkg_config(${linked} ${program} ${WORK_DIR}/pkg-config-consumer-with-run-path
  -Wl,-rpath,${linked}/${LIBDIR})
answer_by_the_device_library("run the installed vesk-lookup, no LD_LIBRARY_PATH" ${linked})
run("run the find_package consumer, no LD_LIBRARY_PATH" ${EMULATOR}
  ${WORK_DIR}/consumer-with-run-path/consumer)
run("run the pkg-config consumer, no LD_LIBRARY_PATH" ${EMULATOR}
  ${WORK_DIR}/pkg-config-consumer-with-run-path)

# Nor is a build folder of a real device library switched to the stand-in.
refused("a real device library's build folder switched to the stand-in"
  ${WORK_DIR}/build-with-run-path
  "a new build folder .* To go back to ${device}/lib/libdral.so, configure this one"
  -DVESKMAPPER_DRAL_LIBRARY=)
