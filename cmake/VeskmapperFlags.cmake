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
  add_compile_options(--coverage)
  add_link_options(--coverage)
endif()
# An instrumented library leans on a runtime in the executable and imports what that runtime
# provides, so it is neither linked with --no-undefined nor held to the shipped interface.
if(VESKMAPPER_SANITIZERS OR VESKMAPPER_FUZZ OR VESKMAPPER_COVERAGE)
  set(VESKMAPPER_INSTRUMENTED ON)
else()
  set(VESKMAPPER_INSTRUMENTED OFF)
endif()

set(VESKMAPPER_WARNING_FLAGS -Wall -Wextra)
if(VESKMAPPER_WERROR)
  list(APPEND VESKMAPPER_WARNING_FLAGS -Werror)
endif()
set(VESKMAPPER_RUNTIME_FREE_C_FLAGS -fvisibility=hidden)
set(VESKMAPPER_RUNTIME_FREE_CXX_FLAGS -fno-exceptions -fno-rtti -fvisibility-inlines-hidden)

# Hardening, as the platform compiles its code: a stack protector, fortified libc calls (glibc
# warns about _FORTIFY_SOURCE without optimisation, and -Werror makes that an error) and
# control-flow protection, recorded in the object's GNU property note (IBT and SHSTK on x86-64,
# BTI and PAC on AArch64).
set(VESKMAPPER_HARDENING_FLAGS -fstack-protector-strong
  $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
  list(APPEND VESKMAPPER_HARDENING_FLAGS -fcf-protection=full)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  list(APPEND VESKMAPPER_HARDENING_FLAGS -mbranch-protection=standard)
endif()

function(veskmapper_warnings target)
  target_compile_options(${target} PRIVATE ${VESKMAPPER_WARNING_FLAGS})
endfunction()

# A runtime-free shared object: nothing but the exports named in version_script, no C++ runtime,
# no exceptions or RTTI, no global constructors, hardened compiling and linking.
function(veskmapper_runtime_free_library target version_script)
  veskmapper_warnings(${target})
  target_compile_options(${target} PRIVATE
    ${VESKMAPPER_RUNTIME_FREE_C_FLAGS}
    $<$<COMPILE_LANGUAGE:CXX>:${VESKMAPPER_RUNTIME_FREE_CXX_FLAGS}>
    $<$<CXX_COMPILER_ID:Clang>:-Wglobal-constructors>
    ${VESKMAPPER_HARDENING_FLAGS})
  set_target_properties(${target} PROPERTIES
    # The C driver does not add libstdc++ and libm to the link line; --as-needed below keeps
    # libgcc_s from being needed.
    LINKER_LANGUAGE C
    LINK_DEPENDS ${version_script}
    VESKMAPPER_VERSION_SCRIPT ${version_script})
  target_link_options(${target} PRIVATE
    -Wl,--version-script=${version_script}
    -Wl,--as-needed
    -Wl,-z,relro,-z,now
    -Wl,-z,noexecstack)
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
