# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build folder and checks it. Run by CTest:
# cmake -DBUILD_DIR=... -DVERSION=... -DAPP_ID=... -DDPKG_DEB=... -DLINTIAN=... -P CheckPackage.cmake
cmake_minimum_required(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/Fail.cmake)

set(out "${BUILD_DIR}/package-check")
file(REMOVE_RECURSE "${out}")
execute_process(COMMAND "${CMAKE_CPACK_COMMAND}" -G DEB -B "${out}"
  WORKING_DIRECTORY "${BUILD_DIR}"
  RESULT_VARIABLE built OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT built EQUAL 0)
  fail("cpack -G DEB failed:\n" "${log}")
endif()
if(log MATCHES "Warning|Syntax error")
  fail("cpack warned:\n" "${log}")
endif()
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(deb "${out}/area-tutor_${VERSION}_${arch}.deb")
if(NOT EXISTS "${deb}")
  file(GLOB made "${out}/*.deb")
  fail("no ${deb}; cpack made: ${made}")
endif()

# The dependencies: the libraries the binary uses, found from it, and the named ones.
execute_process(COMMAND "${DPKG_DEB}" --field "${deb}" Depends
  OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE " \\([^)]*\\)" "" names "${depends}")
string(REPLACE ", " ";" names "${names}")
foreach(needed IN ITEMS libqt6widgets6 libqt6gui6 libqt6core6 libfontconfig1 libc6 libstdc++6
                        qt6-qpa-plugins xdg-utils fonts-liberation2 fonts-dejavu-core)
  if(NOT needed IN_LIST names)
    fail("the package does not depend on ${needed}:\n" "${depends}")
  endif()
endforeach()
if(depends MATCHES "qt6-base-private|qt6-base-abi")
  fail("the package is pinned to one Qt build:\n" "${depends}")
endif()
# What the program does without: recommended, not required.
execute_process(COMMAND "${DPKG_DEB}" --field "${deb}" Recommends
  OUTPUT_VARIABLE recommends OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(optional IN ITEMS qt6-translations-l10n libqt6svg6 qt6-wayland)
  if(NOT recommends MATCHES "(^|, )${optional}(,|$)" OR depends MATCHES "(^|, )${optional}[ ,]|${optional}$")
    fail("${optional} is to be recommended only:\nDepends: ${depends}\nRecommends: ${recommends}")
  endif()
endforeach()

# The files in their places.
execute_process(COMMAND "${DPKG_DEB}" --contents "${deb}" OUTPUT_VARIABLE contents)
foreach(file IN ITEMS
    ./usr/bin/area-tutor
    ./usr/share/applications/${APP_ID}.desktop
    ./usr/share/metainfo/${APP_ID}.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    ./usr/share/icons/hicolor/48x48/apps/${APP_ID}.png
    ./usr/share/mime/packages/${APP_ID}-help.xml
    ./usr/share/area-tutor/справка.html
    ./usr/share/man/man1/area-tutor.1.gz
    ./usr/share/doc/area-tutor/copyright
    ./usr/share/doc/area-tutor/changelog.gz)
  string(REPLACE "." "\\." pattern "${file}")
  if(NOT contents MATCHES " ${pattern}\n")
    fail("not in the package: ${file}\n" "${contents}")
  endif()
endforeach()

# The help document, a link to the page beside it.
if(NOT contents MATCHES " \\./usr/share/area-tutor/СПРАВКА\\.HLP -> справка\\.html\n")
  fail("the help document is no link to справка.html in the package:\n" "${contents}")
endif()

# No errors from lintian; its warnings are shown in the test's log.
execute_process(COMMAND "${LINTIAN}" --no-cfg --display-info "${deb}"
  RESULT_VARIABLE linted OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("lintian:\n${report}")
if(report MATCHES "(^|\n)E: ")
  fail("lintian reports errors:\n" "${report}")
endif()
