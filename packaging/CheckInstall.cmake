# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks what landed there.
# Run by CTest as a script: cmake -DBUILD_DIR=... -DPREFIX=... -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/Fail.cmake)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE installed OUTPUT_VARIABLE install_log ERROR_VARIABLE install_log)
if(NOT installed EQUAL 0)
  fail("cmake --install failed:\n" "${install_log}")
endif()

set(share "${PREFIX}/${DATADIR}")
foreach(file IN ITEMS
    "${PREFIX}/${BINDIR}/area-tutor"
    "${share}/applications/${APP_ID}.desktop"
    "${share}/metainfo/${APP_ID}.metainfo.xml"
    "${share}/icons/hicolor/scalable/apps/${APP_ID}.svg"
    "${share}/icons/hicolor/16x16/apps/${APP_ID}.png"
    "${share}/icons/hicolor/22x22/apps/${APP_ID}.png"
    "${share}/icons/hicolor/24x24/apps/${APP_ID}.png"
    "${share}/icons/hicolor/32x32/apps/${APP_ID}.png"
    "${share}/icons/hicolor/48x48/apps/${APP_ID}.png"
    "${share}/mime/packages/${APP_ID}-help.xml"
    "${share}/area-tutor/СПРАВКА.HLP"
    "${share}/area-tutor/справка.html")
  if(NOT EXISTS "${file}")
    fail("not installed: ${file}")
  endif()
endforeach()
# The document is a link to the page beside it, whose name tells a browser that
# it is HTML.
if(NOT IS_SYMLINK "${share}/area-tutor/СПРАВКА.HLP")
  fail("the help document is no link to its page")
endif()
file(READ_SYMLINK "${share}/area-tutor/СПРАВКА.HLP" help_target)
if(NOT help_target STREQUAL "справка.html")
  fail("the help document leads to '${help_target}', not to справка.html beside it")
endif()
if(EXISTS "${PREFIX}/${BINDIR}/СПРАВКА.HLP")
  fail("the help document does not belong in ${BINDIR}/")
endif()
# Debian's own documents are the Debian package's, never a plain installation's.
file(GLOB_RECURSE debian_documents "${share}/doc/*")
if(debian_documents)
  fail("installed Debian documents: ${debian_documents}")
endif()

# The program finds the document through the folder the build compiled in,
# relative to the program: it must lead to the installed copy.
if(NOT EXISTS "${PREFIX}/${BINDIR}/${DATA_FROM_PROGRAM}/СПРАВКА.HLP")
  fail("the program looks for its help in ${BINDIR}/${DATA_FROM_PROGRAM}, where it is not installed")
endif()

# Metainfo, desktop entry and icon checked together, as a software centre reads them.
execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net "${PREFIX}"
  RESULT_VARIABLE valid OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT valid EQUAL 0)
  fail("appstreamcli validate-tree:\n" "${report}")
endif()

# What the metainfo launches, and the icon the desktop entry names, are installed.
file(READ "${share}/metainfo/${APP_ID}.metainfo.xml" metainfo)
string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]+)</launchable>" launchable "${metainfo}")
if(NOT EXISTS "${share}/applications/${CMAKE_MATCH_1}")
  fail("the metainfo launches '${CMAKE_MATCH_1}', which is not installed")
endif()
file(STRINGS "${share}/applications/${APP_ID}.desktop" icon_line REGEX "^Icon=")
string(REGEX REPLACE "^Icon=" "" icon "${icon_line}")
if(NOT EXISTS "${share}/icons/hicolor/scalable/apps/${icon}.svg")
  fail("the desktop entry names the icon '${icon}', which is not installed")
endif()

# The help document's name maps to HTML, so a desktop that is handed that name
# opens it in its browser rather than as a WinHelp file.
execute_process(COMMAND "${UPDATE_MIME_DATABASE}" "${share}/mime"
  RESULT_VARIABLE updated OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT updated EQUAL 0)
  fail("update-mime-database:\n" "${report}")
endif()
file(STRINGS "${share}/mime/globs2" globs ENCODING UTF-8)
if(NOT "80:text/html:СПРАВКА.HLP:cs" IN_LIST globs)
  fail("СПРАВКА.HLP is not mapped to text/html:\n" "${globs}")
endif()
# Read by its content, without its name, it is HTML as well.
execute_process(COMMAND "${FILE_COMMAND}" --brief --dereference --mime-type "${share}/area-tutor/СПРАВКА.HLP"
  OUTPUT_VARIABLE sniffed OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT sniffed STREQUAL "text/html")
  fail("the help document reads as ${sniffed}, not text/html")
endif()
# The desktop entry asks for startup notification, which Qt gives on X11.
file(STRINGS "${share}/applications/${APP_ID}.desktop" notify REGEX "^StartupNotify=true$")
if(NOT notify)
  fail("the desktop entry does not ask for startup notification")
endif()
