# SPDX-License-Identifier: GPL-3.0-or-later
# The programs that some tests need beyond GoogleTest. A test whose tool is missing
# is left out, and configure says which tool and which tests; with
# TUTOR_REQUIRE_ALL_TESTS on, a missing tool stops configure instead. A tool can
# be turned off by hand with -D<VARIABLE>= (empty).
#
#   tutor_find_test_tool(<VARIABLE> <program> [find_program options...])
#   tutor_check_test_tool(<VARIABLE> <name> <command>...)
#   tutor_name_test_tool(<VARIABLE> <name>)   (after a find_file of one's own)
#   tutor_tests_need(<result> "<the tests>" <VARIABLE>...)
#
# tutor_tests_need sets <result> to TRUE when every tool is there, FALSE otherwise.

option(TUTOR_REQUIRE_ALL_TESTS "With BUILD_TESTING, stop when a tool of some test is missing" OFF)

# Every tool's variable, for whoever needs the whole list (the packaging tests).
set(TUTOR_TEST_TOOLS "" CACHE INTERNAL "The variables of the tests' tools")

function(tutor_name_test_tool variable name)
  set_property(GLOBAL PROPERTY TUTOR_TEST_TOOL_${variable} "${name}")
  set(tools ${TUTOR_TEST_TOOLS})
  if(NOT variable IN_LIST tools)
    list(APPEND tools ${variable})
    set(TUTOR_TEST_TOOLS "${tools}" CACHE INTERNAL "The variables of the tests' tools")
  endif()
endfunction()

function(tutor_find_test_tool variable program)
  find_program(${variable} NAMES ${program} ${ARGN} DOC "${program}, for some tests")
  tutor_name_test_tool(${variable} ${program})
endfunction()

# A tool that is no program of its own (a module of an interpreter): there when
# the command succeeds. Checked again while it is not found, as find_program does.
function(tutor_check_test_tool variable name)
  tutor_name_test_tool(${variable} ${name})
  if(DEFINED CACHE{${variable}} AND NOT "${${variable}}" MATCHES "-NOTFOUND$")
    return()
  endif()
  set(value ${variable}-NOTFOUND)
  if(ARGV2)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(failed EQUAL 0)
      set(value "${name}")
    endif()
  endif()
  set(${variable} "${value}" CACHE STRING "${name}, for some tests" FORCE)
endfunction()

function(tutor_tests_need result tests)
  set(missing "")
  foreach(variable IN LISTS ARGN)
    set(value "${${variable}}")
    if(NOT value)
      get_property(program GLOBAL PROPERTY TUTOR_TEST_TOOL_${variable})
      if(NOT program)
        set(program ${variable})
      endif()
      list(APPEND missing "${program}")
    endif()
  endforeach()
  if(NOT missing)
    set(${result} TRUE PARENT_SCOPE)
    return()
  endif()
  list(JOIN missing ", " missing)
  if(TUTOR_REQUIRE_ALL_TESTS)
    message(FATAL_ERROR "Not found: ${missing}, which ${tests} need (TUTOR_REQUIRE_ALL_TESTS is on)")
  endif()
  message(STATUS "Left out for want of ${missing}: ${tests}")
  set(${result} FALSE PARENT_SCOPE)
endfunction()
