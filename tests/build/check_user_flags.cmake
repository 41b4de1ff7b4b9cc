# SPDX-License-Identifier: Apache-2.0
# A distribution's own flags stay in force: built with -D_FORTIFY_SOURCE=3 in CMAKE_C_FLAGS and
# CMAKE_CXX_FLAGS and warnings as errors, the project builds, and defines no other level.
#
# cmake <project_check.cmake's variables> -P check_user_flags.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../project_check.cmake)

set(build ${WORK_DIR}/build)
run("configure with -D_FORTIFY_SOURCE=3" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build}
  ${cross_args} -DCMAKE_BUILD_TYPE=Release -DVESKMAPPER_WERROR=ON -DVESKMAPPER_BUILD_TESTS=OFF
  -DCMAKE_C_FLAGS=-D_FORTIFY_SOURCE=3 -DCMAKE_CXX_FLAGS=-D_FORTIFY_SOURCE=3)
run("build it" ${CMAKE_COMMAND} --build ${build})
run("list its compile commands" ${CMAKE_COMMAND} --build ${build} -- -t commands)
string(REGEX MATCHALL "_FORTIFY_SOURCE=[0-9]*" levels "${run_output}")
list(REMOVE_DUPLICATES levels)
if(NOT levels STREQUAL "_FORTIFY_SOURCE=3")
  message(FATAL_ERROR "the build defines [${levels}], not only the user's _FORTIFY_SOURCE=3")
endif()
message(STATUS "only the user's _FORTIFY_SOURCE=3 is defined: ok")
