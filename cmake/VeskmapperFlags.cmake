# Compiler and linker flags shared by the project's targets. Android.bp repeats the compiler
# flags; a test keeps the two in step.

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
    -Wl,--no-undefined
    -Wl,--as-needed
    -Wl,-z,relro,-z,now
    -Wl,-z,noexecstack)
endfunction()
