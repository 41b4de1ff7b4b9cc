# SPDX-License-Identifier: Apache-2.0
# Checks that Android.bp builds each module from the same sources as the CMake build, and passes
# the compiler flags that the CMake build passes.
#
# cmake -DANDROID_BP=... -DMODULES="m1;m2" -DSOURCES_m1="a.cpp|b.cpp" ... -DFLAGS="..."
#       -P check_android_bp.cmake

file(READ ${ANDROID_BP} bp)
set(failures "")

foreach(module ${MODULES})
  string(FIND "${bp}" "    name: \"${module}\",\n" start)
  if(start EQUAL -1)
    string(APPEND failures "no module named ${module}\n")
    continue()
  endif()
  string(SUBSTRING "${bp}" ${start} -1 block)
  string(FIND "${block}" "\n}" end)
  string(SUBSTRING "${block}" 0 ${end} block)

  string(REGEX MATCH "srcs: \\[[^]]*\\]" srcs "${block}")
  string(REGEX MATCHALL "\"[^\"]+\"" srcs "${srcs}")
  string(REPLACE "\"" "" srcs "${srcs}")
  list(SORT srcs)
  string(REPLACE "|" ";" want "${SOURCES_${module}}")
  list(SORT want)
  if(NOT srcs STREQUAL want)
    string(APPEND failures "${module}: Android.bp builds [${srcs}], CMake builds [${want}]\n")
  endif()
endforeach()

foreach(flag ${FLAGS})
  string(FIND "${bp}" "\"${flag}\"" found)
  if(found EQUAL -1)
    string(APPEND failures "Android.bp does not pass ${flag}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "Android.bp is out of step with the CMake build:\n${failures}")
endif()
message(STATUS "Android.bp builds ${MODULES} as the CMake build does")
