# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice from copies of the tree in the same place,
# Release, without SOURCE_DATE_EPOCH, the second copy's files dated otherwise
# (as another checkout's are), and compares what the two packages install and
# their control files byte by byte. Neither build gives a compiler warning, and
# neither builds the picture drawer; asked for, it builds without one too.
# Run by CTest:
# cmake -DSOURCE_DIR=... -DWORK=... -DGENERATOR=... -DCXX=... -DDPKG_DEB=... -DJOBS=...
#       -P CheckRepeatedBuild.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/SourceTree.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Fail.cmake)

function(build_quietly folder)
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${folder}" --parallel ${JOBS} ${ARGN}
    RESULT_VARIABLE built OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT built EQUAL 0)
    fail("the Release build failed:\n" "${log}")
  endif()
  if(log MATCHES "warning:|CMake Warning")
    fail("the Release build warns:\n" "${log}")
  endif()
endfunction()

unset(ENV{SOURCE_DATE_EPOCH})
file(REMOVE_RECURSE "${WORK}")
set(tree "${WORK}/tree")
set(build "${WORK}/build")
foreach(round 1 2)
  file(REMOVE_RECURSE "${tree}" "${build}")
  tutor_copy_source_tree("${SOURCE_DIR}" "${tree}")
  if(round EQUAL 2)
    tutor_source_files(files "${tree}")
    execute_process(COMMAND touch -d @1000000000 ${files} WORKING_DIRECTORY "${tree}" RESULT_VARIABLE touched)
    if(NOT touched EQUAL 0)
      fail("cannot date the second copy's files")
    endif()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${tree}" -B "${build}" -G "${GENERATOR}"
                          -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    RESULT_VARIABLE configured OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT configured EQUAL 0)
    fail("configuring the copy failed:\n" "${log}")
  endif()
  build_quietly("${build}")
  file(GLOB_RECURSE drawer "${build}/tools/draw_pictures*")
  if(drawer)
    list(JOIN drawer "\n  " drawer)
    fail("the build made the picture drawer:\n  ${drawer}")
  endif()

  execute_process(COMMAND "${CMAKE_CPACK_COMMAND}" -G DEB -B "${WORK}/package-${round}"
    WORKING_DIRECTORY "${build}" RESULT_VARIABLE packed OUTPUT_VARIABLE log ERROR_VARIABLE log)
  file(GLOB deb "${WORK}/package-${round}/*.deb")
  if(NOT packed EQUAL 0 OR NOT deb)
    fail("cpack -G DEB failed:\n" "${log}")
  endif()
  file(MAKE_DIRECTORY "${WORK}/round-${round}")
  foreach(part IN ITEMS x e)
    execute_process(COMMAND "${DPKG_DEB}" -${part} "${deb}" "${WORK}/round-${round}/${part}"
      RESULT_VARIABLE unpacked)
    if(NOT unpacked EQUAL 0)
      fail("dpkg-deb -${part} ${deb} failed")
    endif()
  endforeach()
  if(round EQUAL 1)
    build_quietly("${build}" --target draw_pictures)
  endif()
endforeach()

file(GLOB_RECURSE first RELATIVE "${WORK}/round-1" "${WORK}/round-1/*")
file(GLOB_RECURSE second RELATIVE "${WORK}/round-2" "${WORK}/round-2/*")
if(NOT first STREQUAL second)
  fail("the two packages hold other files:\n" "${first}\n" "${second}")
endif()
set(differing "")
foreach(file IN LISTS first)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/round-1/${file}" "${WORK}/round-2/${file}"
    RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    list(APPEND differing "${file}")
  endif()
endforeach()
if(differing)
  list(JOIN differing "\n  " differing)
  fail("the two builds differ in:\n  ${differing}")
endif()
