# SPDX-License-Identifier: Apache-2.0
# Compiler and linker flags shared by the project's targets. Android.bp repeats the compiler
# flags; a test keeps the two in step.

# Instrumented builds, for checking rather than shipping: each applies to every target.
if(VESKMAPPER_SANITIZERS)
  add_compile_options(-fsanitize=${VESKMAPPER_SANITIZERS} -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VESKMAPPER_SANITIZERS})
endif()
if(VESKMAPPER_FUZZ)
  # Coverage feedback from the library's code too, not only from the fuzz targets'.
  add_compile_options(-fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()
if(VESKMAPPER_COVERAGE)
  # Atomic counters: the tests call the lookups from many threads at once, and racing updates
  # leave counts that gcov cannot read.
  add_compile_options(--coverage -fprofile-update=atomic)
  add_link_options(--coverage)
endif()
# An instrumented library leans on a runtime in the executable and imports what that runtime
# provides, so it is neither linked with --no-undefined nor held to the shipped interface.
if(VESKMAPPER_SANITIZERS OR VESKMAPPER_FUZZ OR VESKMAPPER_COVERAGE)
  set(VESKMAPPER_INSTRUMENTED ON)
else()
  set(VESKMAPPER_INSTRUMENTED OFF)
endif()

# Nothing of the folders a build runs in ends up in what it builds (debug information included),
# so builds of the same sources in different places install byte-identical files. Sources are
# named relative to the source folder. The build folder's mapping comes last, so that it wins
# where the build folder lies inside the source folder. Coverage keeps the real paths, which gcov
# reads back.
if(NOT VESKMAPPER_COVERAGE)
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()

set(VESKMAPPER_WARNING_FLAGS -Wall -Wextra)
if(VESKMAPPER_WERROR)
  list(APPEND VESKMAPPER_WARNING_FLAGS -Werror)
endif()
set(VESKMAPPER_RUNTIME_FREE_C_FLAGS -fvisibility=hidden)
set(VESKMAPPER_RUNTIME_FREE_CXX_FLAGS -fvisibility-inlines-hidden)

# Hardening, as the platform compiles its code: a stack protector, fortified libc calls and
# control-flow protection, recorded in the object's GNU property note (IBT and SHSTK on x86-64,
# BTI and PAC on AArch64). Fortify only where the optimiser runs (glibc warns about it
# otherwise, and -Werror makes that an error), and only where the user's flags leave it
# undefined: a distribution's -D_FORTIFY_SOURCE=3 stays in force and is not redefined.
set(VESKMAPPER_HARDENING_FLAGS -fstack-protector-strong)
set(user_flags "${CMAKE_C_FLAGS} ${CMAKE_CXX_FLAGS}")
foreach(config RELEASE RELWITHDEBINFO MINSIZEREL)
  string(APPEND user_flags " ${CMAKE_C_FLAGS_${config}} ${CMAKE_CXX_FLAGS_${config}}")
endforeach()
if(NOT user_flags MATCHES "_FORTIFY_SOURCE")
  list(APPEND VESKMAPPER_HARDENING_FLAGS
    $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
endif()
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
  list(APPEND VESKMAPPER_HARDENING_FLAGS -fcf-protection=full)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  list(APPEND VESKMAPPER_HARDENING_FLAGS -mbranch-protection=standard)
endif()
# Read-only data (the table) in a segment of its own rather than the code's, where the linker
# can: GNU ld does so by default on x86-64, not on AArch64.
include(CheckLinkerFlag)
check_linker_flag(CXX -Wl,-z,separate-code VESKMAPPER_LINKER_SEPARATES_CODE)
set(VESKMAPPER_HARDENING_LINK_FLAGS -Wl,-z,relro,-z,now -Wl,-z,noexecstack
  $<$<BOOL:${VESKMAPPER_LINKER_SEPARATES_CODE}>:-Wl,-z,separate-code>)

function(veskmapper_warnings target)
  target_compile_options(${target} PRIVATE ${VESKMAPPER_WARNING_FLAGS})
endfunction()

# C++ that needs no C++ library, exceptions or RTTI: what Android builds with stl "none", which
# puts no C++ standard header on the path (tests/build checks the sources for that).
function(veskmapper_no_cxx_runtime target)
  target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti>)
  set_target_properties(${target} PROPERTIES VESKMAPPER_STL none)
endfunction()

# A runtime-free shared object: nothing but the exports named in version_script, no C++ runtime,
# no exceptions or RTTI, no global constructors, hardened compiling and linking.
function(veskmapper_runtime_free_library target version_script)
  veskmapper_warnings(${target})
  veskmapper_no_cxx_runtime(${target})
  target_compile_options(${target} PRIVATE
    ${VESKMAPPER_RUNTIME_FREE_C_FLAGS}
    $<$<COMPILE_LANGUAGE:CXX>:${VESKMAPPER_RUNTIME_FREE_CXX_FLAGS}>
    $<$<CXX_COMPILER_ID:Clang>:-Wglobal-constructors>
    ${VESKMAPPER_HARDENING_FLAGS})
  # --as-needed keeps the C++ runtime the driver adds (libstdc++, libm, libgcc_s) out of
  # DT_NEEDED: nothing of it is used.
  set_target_properties(${target} PROPERTIES
    LINK_DEPENDS ${version_script}
    VESKMAPPER_VERSION_SCRIPT ${version_script})
  target_link_options(${target} PRIVATE
    -Wl,--version-script=${version_script}
    -Wl,--as-needed
    ${VESKMAPPER_HARDENING_LINK_FLAGS})
  # The linker keeps a GNU property note only when every object it links has it, and Debian's
  # start files (crti.o, crtbeginS.o, ...) have none. They are not needed here: the object has
  # no constructors or destructors and registers nothing at exit, so there is nothing for them
  # to run or tear down (-Wglobal-constructors and the interface check hold it to that).
  # bionic's own libraries link the same way (nocrt). An instrumented build keeps them: its
  # runtime registers constructors and exit handlers.
  if(NOT VESKMAPPER_INSTRUMENTED)
    target_link_options(${target} PRIVATE -Wl,--no-undefined -nostartfiles)
  endif()
endfunction()

# A program that ships beside the library, hardened as it is, and position-independent.
function(veskmapper_hardened_executable target)
  veskmapper_warnings(${target})
  target_compile_options(${target} PRIVATE ${VESKMAPPER_HARDENING_FLAGS})
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_link_options(${target} PRIVATE ${VESKMAPPER_HARDENING_LINK_FLAGS})
endfunction()
