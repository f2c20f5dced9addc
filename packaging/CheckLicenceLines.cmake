# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, script and build file of the tree opens with its licence line
# (after a #! line, or an XML declaration, where there is one). The Debian
# changelog's format has no room for one; the package's copyright file states it.
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.py" "${SOURCE_DIR}/*.cmake"
  "${SOURCE_DIR}/*CMakeLists.txt" "${SOURCE_DIR}/*.in" "${SOURCE_DIR}/*.desktop"
  "${SOURCE_DIR}/*.xml" "${SOURCE_DIR}/*.svg" "${SOURCE_DIR}/scripts/*" "${SOURCE_DIR}/bench/run"
  "${SOURCE_DIR}/.ci/*")
set(missing "")
foreach(file IN LISTS files)
  if(file MATCHES "^(build[^/]*|out|\\.git)/" OR file STREQUAL "packaging/changelog.in")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${file}" head LIMIT_COUNT 3)
  if(NOT head MATCHES "SPDX-License-Identifier: GPL-3\\.0-or-later")
    list(APPEND missing "${file}")
  endif()
endforeach()
list(LENGTH files count)
if(count LESS 100)
  message(FATAL_ERROR "found only ${count} files under ${SOURCE_DIR}")
endif()
if(missing)
  list(JOIN missing "\n  " listed)
  message(FATAL_ERROR "without the licence line:\n  ${listed}")
endif()
