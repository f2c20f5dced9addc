# SPDX-License-Identifier: GPL-3.0-or-later
# fail(<part>...): ends the check with its parts joined as the one message.
function(fail)
  string(JOIN "" message ${ARGN})
  message(FATAL_ERROR "${message}")
endfunction()
