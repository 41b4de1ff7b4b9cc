# SPDX-License-Identifier: Apache-2.0
# What the checks that build the project anew share (tests/install, tests/build). They run as
# cmake -P scripts, given by project_check() in tests/CMakeLists.txt:
#   -DSOURCE_DIR=... -DWORK_DIR=... -DLIBDIR=... -DBINDIR=... -DMANDIR=... -DC_COMPILER=...
#   -DCXX_COMPILER=... -DCTEST_COMMAND=... [-DTOOLCHAIN_FILE=...] [-DEMULATOR=...]
#   [-DVESKMAPPER_CROSS_CLANG=ON -DC_COMPILER_TARGET=...]

# Runs a command and stops the check with its output if it fails; its output is in run_output.
function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}")
  endif()
  message(STATUS "${what}: ok")
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

# Builds a C program in a project of its own through find_package(veskmapper), from prefix.
function(build_with_find_package prefix program build_dir)
  run("configure a find_package consumer" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install/consumer
    -B ${build_dir} ${cross_args} -DPROGRAM=${program}
    -Dveskmapper_DIR=${prefix}/${LIBDIR}/cmake/veskmapper)
  run("build it" ${CMAKE_COMMAND} --build ${build_dir})
endfunction()

# Builds a C program with the flags pkg-config gives for the package installed in prefix, and
# any further linker flags given.
function(build_with_pkg_config prefix program output)
  set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
  set(ENV{PKG_CONFIG_LIBDIR} ${prefix}/${LIBDIR}/pkgconfig)
  run("pkg-config" pkg-config --cflags --libs veskmapper)
  string(STRIP "${run_output}" flags)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  run("build a pkg-config consumer" ${C_COMPILER} ${target_flag} -std=c99 -Wall -Wextra -Werror ${program}
    -o ${output} ${flags} ${ARGN})
endfunction()

separate_arguments(EMULATOR UNIX_COMMAND "${EMULATOR}")
set(cross_args -G Ninja -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
if(TOOLCHAIN_FILE)
  list(APPEND cross_args -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()
set(target_flag)
if(VESKMAPPER_CROSS_CLANG)
  list(APPEND cross_args -DVESKMAPPER_CROSS_CLANG=ON)
  set(target_flag --target=${C_COMPILER_TARGET})
endif()
set(check_run_paths ${SOURCE_DIR}/tests/interface/check_run_paths.sh)
set(check_hardening ${SOURCE_DIR}/tests/interface/check_hardening.sh)
file(REMOVE_RECURSE ${WORK_DIR})
unset(ENV{LD_LIBRARY_PATH})
