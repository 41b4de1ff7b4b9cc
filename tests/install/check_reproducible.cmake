# SPDX-License-Identifier: Apache-2.0
# Two clean builds of the same sources, checked out at different paths (the second's holds
# spaces) and each built in its own build/ folder, must install byte-identical libraries and
# tool, debug information included: nothing of the folders they were built in may end up in
# them. Checked for every optimised build type that an install is made from.
#
# cmake <project_check.cmake's variables> -P check_reproducible.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../project_check.cmake)

# What a build with the tests off reads: the project's own files, not its build trees.
set(sources CMakeLists.txt cmake dral include src tools)
foreach(checkout a "a longer checkout name")
  foreach(entry ${sources})
    file(COPY ${SOURCE_DIR}/${entry} DESTINATION ${WORK_DIR}/${checkout})
  endforeach()
endforeach()

foreach(type Release RelWithDebInfo)
  foreach(checkout a "a longer checkout name")
    set(tree ${WORK_DIR}/${checkout})
    run("configure a ${type} build in ${checkout}/" ${CMAKE_COMMAND} -S ${tree}
      -B ${tree}/build/${type} ${cross_args} -DCMAKE_BUILD_TYPE=${type}
      -DVESKMAPPER_BUILD_TESTS=OFF)
    run("build it" ${CMAKE_COMMAND} --build ${tree}/build/${type})
    run("install it" ${CMAKE_COMMAND} --install ${tree}/build/${type}
      --prefix ${tree}/prefix/${type})
  endforeach()
  foreach(file ${LIBDIR}/libveskmapper.so ${LIBDIR}/veskmapper/libdral.so ${BINDIR}/vesk-lookup)
    run("compare ${type} ${file}" ${CMAKE_COMMAND} -E compare_files
      ${WORK_DIR}/a/prefix/${type}/${file} "${WORK_DIR}/a longer checkout name/prefix/${type}/${file}")
  endforeach()
endforeach()
