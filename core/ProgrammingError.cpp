// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProgrammingError.h"

#include <cstdio>
#include <cstdlib>

void ProgrammingError(std::string_view what) {
    std::fprintf(stderr, "programming error: %.*s\n", static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}
