# SPDX-License-Identifier: Apache-2.0
# Install rules: the library, its header, vesk-lookup and its manual page, the stand-in device
# library when it was built, a CMake config package (find_package(veskmapper) gives
# veskmapper::veskmapper) and veskmapper.pc.
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/veskmapper)
set(stand_in_dir ${CMAKE_INSTALL_LIBDIR}/${VESKMAPPER_STAND_IN_DIR})

install(TARGETS veskmapper EXPORT veskmapperTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
if(VESKMAPPER_DRAL_LIBRARY)
  # The package config names it (veskmapperConfig.cmake.in).
  get_filename_component(dral_link_dir ${VESKMAPPER_DRAL_LIBRARY} DIRECTORY)
  # A stand-in that an earlier install left in the prefix goes: nothing would load it, but it
  # would read as part of this install.
  if(IS_ABSOLUTE ${stand_in_dir})
    set(stale "\$ENV{DESTDIR}${stand_in_dir}")
  else()
    set(stale "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${stand_in_dir}")
  endif()
  install(CODE "if(EXISTS \"${stale}/libdral.so\")
    message(STATUS \"Removing the stand-in device library: ${stale}/libdral.so\")
    file(REMOVE \"${stale}/libdral.so\")
    file(GLOB left \"${stale}/*\")
    if(NOT left)
      file(REMOVE_RECURSE \"${stale}\")
    endif()
  endif()")
else()
  # Never beside libveskmapper.so: in its private directory, found through the library's run
  # path, where it cannot shadow a real device library.
  install(TARGETS veskmapper_dral EXPORT veskmapperTargets
    LIBRARY DESTINATION ${stand_in_dir})
  set(dral_link_dir "\${libdir}/${VESKMAPPER_STAND_IN_DIR}")
endif()
if(VESKMAPPER_BUILD_TOOLS)
  install(TARGETS vesk-lookup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/tools/vesk-lookup.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/include/vesk_mapper.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT veskmapperTargets NAMESPACE veskmapper:: DESTINATION ${package_dir})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/veskmapperConfig.cmake.in
  ${PROJECT_BINARY_DIR}/veskmapperConfig.cmake INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/veskmapperConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/veskmapperConfig.cmake
  ${PROJECT_BINARY_DIR}/veskmapperConfigVersion.cmake
  DESTINATION ${package_dir})

# Relative install dirs are written relative to the .pc file's own place, so that the file stays
# right wherever the tree is installed (cmake --install --prefix); absolute ones as they are.
set(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE ${CMAKE_INSTALL_LIBDIR})
  set(pc_prefix ${CMAKE_INSTALL_PREFIX})
else()
  file(RELATIVE_PATH pc_up /${pc_dir} /)
  string(REGEX REPLACE "/$" "" pc_up "${pc_up}")
  set(pc_prefix "\${pcfiledir}/${pc_up}")
endif()
foreach(dir LIBDIR INCLUDEDIR)
  veskmapper_install_dir(pc_${dir} ${dir} "\${prefix}/@dir@" "@dir@")
endforeach()
# The linker resolves libveskmapper.so's reference to dral_get_device when it links a consumer,
# so it must find the device library; a cross linker does not read the library's run path.
set(pc_dral_dir "${dral_link_dir}")
# pkg-config splits Libs and Cflags at spaces, as a shell does: a space in a path written here
# is escaped, as pkg-config escapes one in ${pcfiledir} itself.
foreach(value pc_prefix pc_LIBDIR pc_INCLUDEDIR pc_dral_dir)
  string(REPLACE " " "\\ " ${value} "${${value}}")
endforeach()
set(pc_rpath_link " -Wl,-rpath-link,${pc_dral_dir}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/veskmapper.pc.in ${PROJECT_BINARY_DIR}/veskmapper.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/veskmapper.pc DESTINATION ${pc_dir})
