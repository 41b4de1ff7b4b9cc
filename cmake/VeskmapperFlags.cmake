# Compiler and linker flags shared by the project's targets.

# Warnings for everything the project builds.
function(veskmapper_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${VESKMAPPER_WERROR}>:-Werror>)
endfunction()

# A runtime-free shared object: nothing but the exports named in version_script, no C++ runtime,
# no exceptions or RTTI, no global constructors, hardened linking.
function(veskmapper_runtime_free_library target version_script)
  veskmapper_warnings(${target})
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti -fvisibility-inlines-hidden>
    $<$<CXX_COMPILER_ID:Clang>:-Wglobal-constructors>)
  set_target_properties(${target} PROPERTIES
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden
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
