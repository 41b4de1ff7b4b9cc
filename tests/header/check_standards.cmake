# SPDX-License-Identifier: Apache-2.0
# The public header compiles cleanly in every C and C++ standard a caller may use, under each
# compiler given, each told TARGET_FLAG where it is given (--target=... for a cross clang).
#
# cmake -DHEADER_DIR=... -DSOURCE=uses_header.c "-DC_COMPILERS=gcc;clang"
#       "-DCXX_COMPILERS=g++;clang++" [-DTARGET_FLAG=--target=...] -P check_standards.cmake
set(flags ${TARGET_FLAG} -Wall -Wextra -pedantic -Werror -fsyntax-only -I${HEADER_DIR})
set(failures "")
set(told "")
if(TARGET_FLAG)
  set(told " ${TARGET_FLAG}")
endif()
foreach(kind C CXX)
  if(kind STREQUAL C)
    set(standards c89 c99 c11)
    set(language c)
  else()
    set(standards c++98 c++03 c++11 c++17)
    set(language c++)
  endif()
  foreach(compiler ${${kind}_COMPILERS})
    foreach(standard ${standards})
      execute_process(COMMAND ${compiler} -x ${language} -std=${standard} ${flags} ${SOURCE}
        RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
      if(status EQUAL 0)
        message(STATUS "${compiler}${told} -std=${standard}: ok")
      else()
        string(APPEND failures "${compiler}${told} -std=${standard}:\n${errors}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "the header does not compile cleanly:\n${failures}")
endif()
