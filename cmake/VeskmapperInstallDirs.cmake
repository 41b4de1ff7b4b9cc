# SPDX-License-Identifier: Apache-2.0
# veskmapper_install_dir(OUT DIR RELATIVE ABSOLUTE): how the install dir CMAKE_INSTALL_<DIR> is
# written where it matters whether it is relative to the prefix: RELATIVE when it is, ABSOLUTE
# when it names a place of its own, each with @dir@ standing for the dir as given.
function(veskmapper_install_dir out dir relative absolute)
  set(value "${CMAKE_INSTALL_${dir}}")
  if(IS_ABSOLUTE "${value}")
    set(form "${absolute}")
  else()
    set(form "${relative}")
  endif()
  string(REPLACE "@dir@" "${value}" form "${form}")
  set(${out} "${form}" PARENT_SCOPE)
endfunction()
