# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the source tree from a checkout that stands inside a folder named build...
# (as a build folder itself is) and checks that the archive holds the tree and none
# of its build folders. Run by CTest:
# cmake -DSOURCE_DIR=... -DWORK=... -DCPACK=... -P CheckSourcePackage.cmake
cmake_minimum_required(VERSION 3.20)

function(fail)
  string(JOIN "" message ${ARGN})
  message(FATAL_ERROR "${message}")
endfunction()

file(REMOVE_RECURSE "${WORK}")
set(tree "${WORK}/build-checkout/area-tutor")
file(MAKE_DIRECTORY "${tree}")
file(GLOB children RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(child IN LISTS children)
  if(NOT child MATCHES "^(build[^/]*|out|\\.git)$")
    file(COPY "${SOURCE_DIR}/${child}" DESTINATION "${tree}")
  endif()
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" -S "${tree}" -B "${tree}/build-source" -DBUILD_TESTING=OFF
  RESULT_VARIABLE configured OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT configured EQUAL 0)
  fail("configuring the copy failed:\n" "${log}")
endif()
execute_process(COMMAND "${CPACK}" --config CPackSourceConfig.cmake -B "${WORK}/archive"
  WORKING_DIRECTORY "${tree}/build-source"
  RESULT_VARIABLE packed OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT packed EQUAL 0)
  fail("cpack --config CPackSourceConfig.cmake failed:\n" "${log}")
endif()
if(log MATCHES "Warning|Syntax error")
  fail("cpack warned:\n" "${log}")
endif()
file(GLOB archive "${WORK}/archive/*.tar.gz")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tzf "${archive}" OUTPUT_VARIABLE listed RESULT_VARIABLE read)
if(NOT read EQUAL 0)
  fail("cannot read ${archive}")
endif()
foreach(file IN ITEMS CMakeLists.txt core/HelpRequest.cpp packaging/CMakeLists.txt scripts/build)
  if(NOT listed MATCHES "-Source/${file}\n")
    fail("${file} is not in the source archive:\n" "${listed}")
  endif()
endforeach()
if(listed MATCHES "/build-source/")
  fail("the build folder is in the source archive")
endif()
