# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's --version, --help and a wrong argument, with no display to
# open: cmake -DPROGRAM=... -DVERSION=... -P CommandLineWithoutDisplay.cmake
function(expect arguments status out_regex err_regex)
  execute_process(
    COMMAND env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "${PROGRAM}" ${arguments}
    RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT got STREQUAL "${status}" OR NOT out MATCHES "${out_regex}" OR NOT err MATCHES "${err_regex}")
    message(FATAL_ERROR "area-tutor ${arguments}: status ${got} (wanted ${status})\n"
                        "stdout:\n${out}\nstderr:\n${err}")
  endif()
endfunction()

expect("--version" 0 "^area-tutor ${VERSION}\n$" "^$")
expect("--help" 0 "^Использование: area-tutor.*Usage: area-tutor" "^$")
expect("--no-such-option" 2 "^$" "^area-tutor: .*unknown option '--no-such-option'")
expect("-platform;xcb;extra" 2 "^$" "unexpected argument 'extra'")
# Arguments are read as UTF-8 and quoted back as they were given.
expect("--размер" 2 "^$" "^area-tutor: неизвестный параметр «--размер» / unknown option '--размер'; area-tutor --help\n$")
# Forms and options the toolkit would leave unused: the run ends before any window.
expect("-platform=offscreen" 2 "^$" "^area-tutor: [^\n]*unknown option '-platform=offscreen'[^\n]*\n$")
expect("-platform;offscreen;-display;:1" 2 "^$" "area-tutor: [^\n]*option '-display' has no effect here[^\n]*\n$")
