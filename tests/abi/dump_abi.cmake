# SPDX-License-Identifier: Apache-2.0
# Writes the ABI of a built libveskmapper.so to a baseline file, in a form that does not depend
# on the machine or folder it was built in.
#
# cmake -DABIDW=... -DLIBRARY=... -DHEADERS=... -DSOURCE_DIR=... -DOUTPUT=... -P dump_abi.cmake
execute_process(
  COMMAND ${ABIDW} --no-corpus-path --no-comp-dir-path --no-show-locs --drop-private-types
    --type-id-style hash --headers-dir ${HEADERS} --out-file ${OUTPUT} ${LIBRARY}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "abidw failed (${status})")
endif()
# abidw keeps each translation unit's path; the source folder is the builder's own.
file(READ ${OUTPUT} abi)
string(REPLACE "${SOURCE_DIR}/" "" abi "${abi}")
file(WRITE ${OUTPUT} "${abi}")
message(STATUS "wrote ${OUTPUT}")
