# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks the source archive and builds the core's tests from it, as a
# distribution does that has GoogleTest and none of the other tests' tools: each
# test that needs a missing tool is left out with a configure message naming it,
# the rest configure, build and pass. With TUTOR_REQUIRE_ALL_TESTS on, a missing
# tool stops configure. Run by CTest:
# cmake -DARCHIVE=... -DWORK=... -DBUILD_DIR=... -DJOBS=... -P CheckSourceBuild.cmake
cmake_minimum_required(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/Fail.cmake)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/unpacked")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xzf "${ARCHIVE}" WORKING_DIRECTORY "${WORK}/unpacked"
  RESULT_VARIABLE unpacked)
if(NOT unpacked EQUAL 0)
  fail("cannot unpack ${ARCHIVE}")
endif()
get_filename_component(top "${ARCHIVE}" NAME)
string(REGEX REPLACE "\\.tar\\.gz$" "" top "${top}")
file(GLOB tops RELATIVE "${WORK}/unpacked" "${WORK}/unpacked/*")
if(NOT tops STREQUAL top OR NOT IS_DIRECTORY "${WORK}/unpacked/${top}")
  fail("${ARCHIVE} does not unpack to ${top}/ alone: ${tops}")
endif()
set(tree "${WORK}/unpacked/${top}")

# Every tool of the tests, as the build that runs this test found them, turned off.
file(STRINGS "${BUILD_DIR}/CMakeCache.txt" tools REGEX "^TUTOR_TEST_TOOLS:INTERNAL=")
string(REGEX REPLACE "^[^=]*=" "" tools "${tools}")
string(REPLACE "\\;" ";" tools "${tools}")
if(NOT tools)
  fail("no tools of the tests in ${BUILD_DIR}/CMakeCache.txt")
endif()
set(without_tools "")
foreach(tool IN LISTS tools)
  list(APPEND without_tools "-D${tool}=")
endforeach()

set(build "${WORK}/googletest-alone")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${tree}" -B "${build}" -DBUILD_TESTING=ON ${without_tools}
  RESULT_VARIABLE configured OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT configured EQUAL 0)
  fail("configuring without the tests' tools failed:\n" "${log}")
endif()
# A tool, and one of the tests left out for want of it.
foreach(left_out IN ITEMS
    "desktop-file-validate|packaging.DesktopEntryIsValid"
    "appstreamcli|packaging.MetainfoIsValid"
    "update-mime-database|packaging.InstalledTree"
    "lintian|packaging.DebianPackage"
    "dpkg-deb|packaging.RepeatedBuildsAreByteIdentical"
    "valgrind|memcheck.WalkThroughEveryScreen"
    "Xvfb|e2e"
    "Qt's GTK platform theme|toolkit.gtk-theme.BoxesKeepTheirCaptions")
  string(REPLACE "|" ";" left_out "${left_out}")
  list(GET left_out 0 tool)
  list(GET left_out 1 test)
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" test_pattern "${test}")
  if(NOT log MATCHES "-- Left out for want of [^\n]*${tool}[^\n]*: [^\n]*${test_pattern}")
    fail("configure does not say that ${test} is left out for want of ${tool}:\n" "${log}")
  endif()
endforeach()

execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" -N WORKING_DIRECTORY "${build}" OUTPUT_VARIABLE listed)
if(listed MATCHES "(packaging\\.(DesktopEntryIsValid|MetainfoIsValid|InstalledTree|DebianPackage|RepeatedBuilds[A-Za-z]*)|memcheck\\.[A-Za-z]*|e2e\\.[A-Za-z_.]*|gtk-theme\\.[A-Za-z]*)")
  fail("${CMAKE_MATCH_1} is there without its tools:\n" "${listed}")
endif()
if(NOT listed MATCHES "packaging\\.EveryFileHasItsLicenceLine")
  fail("a test that needs no tool is left out too:\n" "${listed}")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" --target core_tests --parallel ${JOBS}
  RESULT_VARIABLE built OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT built EQUAL 0)
  fail("building the core's tests from the archive failed:\n" "${log}")
endif()
execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" -R "^core\\." --output-on-failure --parallel ${JOBS}
  WORKING_DIRECTORY "${build}" RESULT_VARIABLE passed OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT passed EQUAL 0 OR NOT log MATCHES "100% tests passed, 0 tests failed out of ([0-9]+)" OR CMAKE_MATCH_1 LESS 20)
  fail("the core's tests built from the archive do not pass:\n" "${log}")
endif()

# The strict switch: the first missing tool stops configure, named.
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${tree}" -B "${WORK}/strict" -DBUILD_TESTING=ON
                        -DTUTOR_REQUIRE_ALL_TESTS=ON -DDESKTOP_FILE_VALIDATE=
  RESULT_VARIABLE configured OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(configured EQUAL 0 OR NOT log MATCHES "Not found: desktop-file-validate, which packaging\\.DesktopEntryIsValid need")
  fail("TUTOR_REQUIRE_ALL_TESTS does not stop at a missing tool:\n" "${log}")
endif()
