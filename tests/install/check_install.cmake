# Installs the built project into a fresh prefix and builds and runs a C program outside the tree
# against it, once through find_package(veskmapper) and once through pkg-config. Then checks that
# veskmapper.pc names absolute install dirs as they are, and that a parent project can build the
# library with add_subdirectory.
#
# cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DLIBDIR=... -DC_COMPILER=...
#       -DCXX_COMPILER=... [-DTOOLCHAIN_FILE=...] [-DEMULATOR=...] -P check_install.cmake

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}")
  endif()
  message(STATUS "${what}: ok")
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK_DIR}/prefix)
set(consumer ${SOURCE_DIR}/tests/install/consumer)
set(program ${SOURCE_DIR}/tests/c_header_test.c)
set(cross_args -G Ninja -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
if(TOOLCHAIN_FILE)
  list(APPEND cross_args -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()
file(REMOVE_RECURSE ${WORK_DIR})

run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
# The device library is installed beside libveskmapper.so, which carries no run path.
set(ENV{LD_LIBRARY_PATH} ${prefix}/${LIBDIR})

run("configure a find_package consumer" ${CMAKE_COMMAND} -S ${consumer} -B ${WORK_DIR}/consumer
  ${cross_args} -Dveskmapper_DIR=${prefix}/${LIBDIR}/cmake/veskmapper)
run("build it" ${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
run("run it" ${EMULATOR} ${WORK_DIR}/consumer/consumer)

set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
set(ENV{PKG_CONFIG_LIBDIR} ${prefix}/${LIBDIR}/pkgconfig)
run("pkg-config" pkg-config --cflags --libs veskmapper)
string(STRIP "${run_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run("build a pkg-config consumer" ${C_COMPILER} -std=c99 -Wall -Wextra -Werror ${program}
  -o ${WORK_DIR}/pkg-config-consumer ${flags})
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
