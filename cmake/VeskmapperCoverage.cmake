# SPDX-License-Identifier: Apache-2.0
# Line and branch coverage of the library's own sources, after the test suite has run:
#   cmake --build --preset coverage --target coverage-report
find_program(VESKMAPPER_GCOVR gcovr REQUIRED)
set(gcovr ${VESKMAPPER_GCOVR} --root ${PROJECT_SOURCE_DIR} --filter ${PROJECT_SOURCE_DIR}/src/
  --print-summary ${PROJECT_BINARY_DIR})
add_custom_target(coverage-report
  COMMAND ${gcovr}
  COMMAND ${gcovr} --branches
  COMMENT "Coverage of src/ by the tests that have run"
  VERBATIM)
