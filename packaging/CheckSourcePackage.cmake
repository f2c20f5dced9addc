# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the source tree from a checkout that stands inside a folder named build...
# (as a build folder itself is), configured in a build folder of another name
# inside it, and checks the archive: area-tutor-<version>.tar.gz, holding
# area-tutor-<version>/ with every file of the tree and nothing of its build
# folders. The archive stays in <WORK>/archive for the test that builds from it.
# Run by CTest:
# cmake -DSOURCE_DIR=... -DWORK=... -DCPACK=... -DVERSION=... -P CheckSourcePackage.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/SourceTree.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Fail.cmake)

file(REMOVE_RECURSE "${WORK}")
set(tree "${WORK}/build-checkout/area-tutor")
tutor_copy_source_tree("${SOURCE_DIR}" "${tree}")
tutor_source_files(expected "${tree}")
# An old build folder by the name alone, beside the one the archive is made in.
file(WRITE "${tree}/build-old/CMakeFiles/stale.txt" "left from an earlier build\n")

set(build "${tree}/pack")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${tree}" -B "${build}" -DBUILD_TESTING=OFF
  RESULT_VARIABLE configured OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT configured EQUAL 0)
  fail("configuring the copy failed:\n" "${log}")
endif()
execute_process(COMMAND "${CPACK}" --config CPackSourceConfig.cmake -B "${WORK}/archive"
  WORKING_DIRECTORY "${build}"
  RESULT_VARIABLE packed OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT packed EQUAL 0)
  fail("cpack --config CPackSourceConfig.cmake failed:\n" "${log}")
endif()
if(log MATCHES "Warning|Syntax error")
  fail("cpack warned:\n" "${log}")
endif()

set(top "area-tutor-${VERSION}")
file(GLOB made RELATIVE "${WORK}/archive" "${WORK}/archive/*.tar.gz")
if(NOT made STREQUAL "${top}.tar.gz")
  fail("the source archive is not ${top}.tar.gz: ${made}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tzf "${WORK}/archive/${top}.tar.gz"
  OUTPUT_VARIABLE listed RESULT_VARIABLE read)
if(NOT read EQUAL 0)
  fail("cannot read ${top}.tar.gz")
endif()
string(REPLACE "\n" ";" listed "${listed}")
set(packed_files "")
foreach(entry IN LISTS listed)
  if(entry STREQUAL "" OR entry MATCHES "/$")
    continue()
  endif()
  if(NOT entry MATCHES "^${top}/(.+)$")
    fail("${entry} in the source archive is not under ${top}/")
  endif()
  list(APPEND packed_files "${CMAKE_MATCH_1}")
endforeach()
list(SORT packed_files)
if(NOT "CMakeLists.txt" IN_LIST expected OR NOT packed_files STREQUAL expected)
  set(extra ${packed_files})
  list(REMOVE_ITEM extra ${expected})
  set(absent ${expected})
  list(REMOVE_ITEM absent ${packed_files})
  list(JOIN extra "\n  " extra)
  list(JOIN absent "\n  " absent)
  fail("the source archive is not the tree.\nIn the archive only:\n  ${extra}\nIn the tree only:\n  ${absent}")
endif()
