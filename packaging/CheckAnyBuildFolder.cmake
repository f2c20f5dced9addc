# SPDX-License-Identifier: GPL-3.0-or-later
# The checks that read the source tree, run from a build folder whose name is no
# build...: one inside the checkout and one beside it. Run by CTest:
# cmake -DSOURCE_DIR=... -DWORK=... -P CheckAnyBuildFolder.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/SourceTree.cmake)

file(REMOVE_RECURSE "${WORK}")
set(checkout "${WORK}/checkout")
tutor_copy_source_tree("${SOURCE_DIR}" "${checkout}")
foreach(build IN ITEMS "${checkout}/obj" "${WORK}/obj")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${checkout}" -B "${build}" -DBUILD_TESTING=ON
    RESULT_VARIABLE configured OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "configuring in ${build} failed:\n${log}")
  endif()
  execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --output-on-failure
                          -R "^packaging\\.(EveryFileHasItsLicenceLine|SourceArchiveFromACheckoutInABuildFolder)$"
    WORKING_DIRECTORY "${build}" RESULT_VARIABLE passed OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT passed EQUAL 0 OR NOT log MATCHES "100% tests passed, 0 tests failed out of 2\n")
    message(FATAL_ERROR "from ${build}:\n${log}")
  endif()
endforeach()
