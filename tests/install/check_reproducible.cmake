# SPDX-License-Identifier: Apache-2.0
# Two clean Release builds of the same sources in folders of different names must install
# byte-identical libraries: nothing of the folder a library was built in may end up in it.
#
# cmake <common.cmake's variables> -P check_reproducible.cmake
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

foreach(tree a longer-folder-name)
  run("configure in ${tree}/" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/${tree}/build
    ${cross_args} -DCMAKE_BUILD_TYPE=Release -DVESKMAPPER_BUILD_TESTS=OFF)
  run("build it" ${CMAKE_COMMAND} --build ${WORK_DIR}/${tree}/build)
  run("install it" ${CMAKE_COMMAND} --install ${WORK_DIR}/${tree}/build
    --prefix ${WORK_DIR}/${tree}/prefix)
endforeach()
foreach(file ${LIBDIR}/libveskmapper.so ${LIBDIR}/veskmapper/libdral.so)
  run("compare ${file}" ${CMAKE_COMMAND} -E compare_files
    ${WORK_DIR}/a/prefix/${file} ${WORK_DIR}/longer-folder-name/prefix/${file})
endforeach()
