# SPDX-License-Identifier: GPL-3.0-or-later
# The program's arguments as the core gets them, from the system's command line,
# through tests/portable/ArgumentsStandIn.cpp (under Wine in the Windows build):
#   cmake -DEMULATOR=a|b -DPROGRAM=... -DVERSION=... -P ArgumentsInUtf8.cmake
string(REPLACE "|" ";" emulator "${EMULATOR}")
function(expect arguments status err_regex out_regex)
  execute_process(COMMAND ${emulator} "${PROGRAM}" ${arguments}
    RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  # Windows' text streams end lines with CR LF.
  string(REPLACE "\r\n" "\n" out "${out}")
  string(REPLACE "\r\n" "\n" err "${err}")
  if(NOT got STREQUAL "${status}" OR NOT err MATCHES "${err_regex}" OR NOT out MATCHES "${out_regex}")
    message(FATAL_ERROR "${arguments}: status ${got} (wanted ${status})\nstdout:\n${out}\nstderr:\n${err}")
  endif()
endfunction()

set(refused "^area-tutor: неизвестный параметр")
expect("--размер" 2 "${refused} «--размер» / unknown option '--размер'; area-tutor --help\n$" "^$")
# Beyond the first 65536 code points (a pair of surrogates in UTF-16).
expect("--😀" 2 "${refused} «--😀» / unknown option '--😀'" "^$")
# One argument with a blank inside, quoted on the command line.
expect("Круг и квадрат" 2 "^area-tutor: лишний аргумент «Круг и квадрат» / unexpected argument" "^$")
expect("-platform;Круг;--version" 0 "^$" "^area-tutor ${VERSION}\n$")
expect("-style;Ёлка" 0 "^$" "^starts\n$")
