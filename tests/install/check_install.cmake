# SPDX-License-Identifier: Apache-2.0
# Installs the built project (with the stand-in device library) into a fresh prefix, then uses it
# from outside the tree: a C program through find_package(veskmapper) and through pkg-config, and
# the installed vesk-lookup, which must be hardened. Then checks that veskmapper.pc names
# absolute install dirs as they are, and that a parent project can build the library with
# add_subdirectory.
#
# cmake -DBUILD_DIR=... <project_check.cmake's variables> -P check_install.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../project_check.cmake)

set(prefix ${WORK_DIR}/prefix)
set(program ${SOURCE_DIR}/tests/c_header_test.c)

run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
file(GLOB beside ${prefix}/${LIBDIR}/libdral.so*)
if(beside)
  message(FATAL_ERROR "the stand-in is installed beside the library: ${beside}")
endif()
run("only $ORIGIN-relative run paths in the installed tree" ${check_run_paths} --installed ${prefix})

# The library finds the stand-in through its own run path: no LD_LIBRARY_PATH.
build_with_find_package(${prefix} ${program} ${WORK_DIR}/consumer)
run("run it" ${EMULATOR} ${WORK_DIR}/consumer/consumer)
if(EXISTS ${prefix}/${BINDIR}/vesk-lookup)
  if(NOT EXISTS ${prefix}/${MANDIR}/man1/vesk-lookup.1)
    message(FATAL_ERROR "vesk-lookup's manual page is not in ${prefix}/${MANDIR}/man1")
  endif()
  run("the installed vesk-lookup is hardened" ${check_hardening} --executable
    ${prefix}/${BINDIR}/vesk-lookup)
  run("run the installed vesk-lookup" ${EMULATOR} ${prefix}/${BINDIR}/vesk-lookup bt_sco_rx)
  if(NOT run_output STREQUAL "bt_sco_rx 22\n")
    message(FATAL_ERROR "vesk-lookup answered '${run_output}'")
  endif()
endif()

# As the README builds one: the run path from pkg-config's libdir, and no LD_LIBRARY_PATH, for a
# prefix outside the loader's default folders.
set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
run("pkg-config's libdir" pkg-config --variable=libdir veskmapper)
# pkg-config writes a space in a path as "\ ", for a shell to read again, as this does.
separate_arguments(pkg_config_libdir UNIX_COMMAND "${run_output}")
build_with_pkg_config(${prefix} ${program} ${WORK_DIR}/pkg-config-consumer
  -Wl,-rpath,${pkg_config_libdir})
run("run it" ${EMULATOR} ${WORK_DIR}/pkg-config-consumer)

run("configure a parent project" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install/parent
  -B ${WORK_DIR}/parent ${cross_args}
  -DVESKMAPPER_SOURCE_DIR=${SOURCE_DIR})
run("build it" ${CMAKE_COMMAND} --build ${WORK_DIR}/parent)
run("run it" ${EMULATOR} ${WORK_DIR}/parent/parent)

run("configure with absolute install dirs" ${CMAKE_COMMAND} -S ${SOURCE_DIR}
  -B ${WORK_DIR}/absolute ${cross_args}
  -DVESKMAPPER_BUILD_TESTS=OFF -DVESKMAPPER_BUILD_TOOLS=OFF
  -DCMAKE_INSTALL_PREFIX=/opt/vendor -DCMAKE_INSTALL_LIBDIR=/vendor/lib64
  -DCMAKE_INSTALL_INCLUDEDIR=/vendor/include)
file(READ ${WORK_DIR}/absolute/veskmapper.pc pc)
foreach(line "libdir=/vendor/lib64" "includedir=/vendor/include")
  string(FIND "${pc}" "\n${line}\n" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "veskmapper.pc lacks '${line}':\n${pc}")
  endif()
endforeach()
message(STATUS "veskmapper.pc with absolute install dirs: ok")
