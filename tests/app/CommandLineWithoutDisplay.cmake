# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's --version, --help, wrong arguments and a toolkit that cannot
# start, with no display to open: cmake -DPROGRAM=... -DVERSION=... -P CommandLineWithoutDisplay.cmake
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
expect("--размер" 2 "^$" "^area-tutor: [^\n]*«--размер»[^\n]*unknown option '--размер'[^\n]*\n$")
expect("-h" 0 "^Использование: area-tutor \\[-h \\| --help \\| -v \\| --version\\].*\n  -stylesheet " "^$")
# Forms the toolkit would leave unused: the run ends before any window.
expect("-platform=offscreen" 2 "^$" "^area-tutor: [^\n]*unknown option '-platform=offscreen'[^\n]*\n$")
# An argument echoed stays on its one line, escapes and all.
string(ASCII 27 escape)
expect("two\nlines${escape}[2J" 2 "^$" "^area-tutor: [^\n]*unexpected argument 'two\\\\x0alines\\\\x1b\\[2J'[^\n]*\n$")
# A file to read is a regular file of at most 1 MB, else one line before the toolkit reads it.
set(fifo "${CMAKE_CURRENT_BINARY_DIR}/command-line-fifo.qss")
file(REMOVE "${fifo}")
execute_process(COMMAND mkfifo "${fifo}" RESULT_VARIABLE made)
if(made EQUAL 0)
  expect("-platform;offscreen;-stylesheet;${fifo}" 2 "^$" "^area-tutor: [^\n]*is not a regular file[^\n]*\n$")
  file(REMOVE "${fifo}")
endif()
expect("-platform;offscreen;-stylesheet=/dev/zero" 2 "^$" "^area-tutor: [^\n]*'/dev/zero' for '-stylesheet' is not a regular file[^\n]*\n$")
set(large "${CMAKE_CURRENT_BINARY_DIR}/command-line-large.qss")
string(REPEAT "/* a style sheet past its bound */\n" 32000 text)
file(WRITE "${large}" "${text}")
expect("-platform;offscreen;--stylesheet;${large}" 2 "^$" "^area-tutor: [^\n]*is larger than 1 MB[^\n]*\n$")
file(REMOVE "${large}")
# A style the toolkit has not.
expect("-platform;offscreen;-style;Nonesuch" 2 "^$" "^area-tutor: [^\n]*unknown style 'Nonesuch' \\(there are: [^\n]*Fusion[^\n]*\n$")
# A platform that starts without a screen, and one that is not there: one line, status 1.
if(NOT EXISTS /dev/fb0)
  expect("-platform;linuxfb" 1 "^$" "^area-tutor: no display to show the windows on: [^\n]*\n$")
endif()
expect("-platform;nonesuch" 1 "^$" "^area-tutor: no display to show the windows on: [^\n]*nonesuch[^\n]*\n$")
