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

function(veskmapper_warnings target)
  target_compile_options(${target} PRIVATE ${VESKMAPPER_WARNING_FLAGS})
endfunction()

# A runtime-free shared object: nothing but the exports named in version_script, no C++ runtime,
# no exceptions or RTTI, no global constructors, hardened linking.
function(veskmapper_runtime_free_library target version_script)
  veskmapper_warnings(${target})
  target_compile_options(${target} PRIVATE
    ${VESKMAPPER_RUNTIME_FREE_C_FLAGS}
    $<$<COMPILE_LANGUAGE:CXX>:${VESKMAPPER_RUNTIME_FREE_CXX_FLAGS}>
    $<$<CXX_COMPILER_ID:Clang>:-Wglobal-constructors>)
  set_target_properties(${target} PROPERTIES
    # Linking with the C driver keeps libstdc++ and libm off the link line altogether.
    LINKER_LANGUAGE C
    LINK_DEPENDS ${version_script})
  target_link_options(${target} PRIVATE
    -Wl,--version-script=${version_script}
    $<$<NOT:$<BOOL:${VESKMAPPER_INSTRUMENTED}>>:-Wl,--no-undefined>
    -Wl,--as-needed
    -Wl,-z,relro,-z,now
    -Wl,-z,noexecstack)
endfunction()
