# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, script and build file of the tree opens with its licence line
# (after a #! line, or an XML declaration, where there is one). The files are
# those of the source archive, so that no build folder counts, whatever its name
# and wherever it is. The Debian changelog's format has no room for one; the
# package's copyright file states it. Run by CTest:
# cmake -DSOURCE_DIR=... -P CheckLicenceLines.cmake
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/SourceTree.cmake)

tutor_source_files(files "${SOURCE_DIR}")
set(checked 0)
set(missing "")
foreach(file IN LISTS files)
  if(NOT file MATCHES "\\.(cpp|h|py|cmake|in|desktop|xml|svg)$|(^|/)CMakeLists\\.txt$|^scripts/|^bench/run$|^\\.ci/"
     OR file STREQUAL "packaging/changelog.in")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(STRINGS "${SOURCE_DIR}/${file}" head LIMIT_COUNT 3)
  if(NOT head MATCHES "SPDX-License-Identifier: GPL-3\\.0-or-later")
    list(APPEND missing "${file}")
  endif()
endforeach()
if(checked LESS 100)
  message(FATAL_ERROR "found only ${checked} files under ${SOURCE_DIR}")
endif()
if(missing)
  list(JOIN missing "\n  " listed)
  message(FATAL_ERROR "without the licence line:\n  ${listed}")
endif()
