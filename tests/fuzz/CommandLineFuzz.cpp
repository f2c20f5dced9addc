// SPDX-License-Identifier: GPL-3.0-or-later
// The reading of the command line (core/CommandLine) on any arguments (the input
// split at its zero bytes): the program starts in silence, or the run ends with
// status 0 and the version or the help on standard output alone, or with status
// 2 and one line on standard error alone that ends with the pointer to --help;
// with the options that pass through to Qt (toolkit/ToolkitOptions.cpp). Of the
// arguments the toolkit leaves in place, one line of warning.

#include <cstdint>
#include <sstream>
#include <vector>

#include "core/CommandLine.h"
#include "tests/fuzz/FuzzCheck.h"
#include "toolkit/ToolkitOptions.h"

namespace {

void OneLineOfRefusal(const std::string& said) {
    FUZZ_CHECK(said.starts_with("area-tutor: "));
    FUZZ_CHECK(said.ends_with("; area-tutor --help\n"));
    FUZZ_CHECK(said.find('\n') == said.size() - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = FuzzText(data, size);
    std::vector<std::string_view> arguments;
    for (std::size_t at = 0; at <= input.size() && arguments.size() < 32;) {
        const std::size_t end = std::min(input.find('\0', at), input.size());
        arguments.push_back(input.substr(at, end - at));
        at = end + 1;
    }
    if (input.empty()) {
        arguments.clear();
    }

    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = ReadCommandLine(arguments, ToolkitOptions(), out, err);
    if (!status) {
        FUZZ_CHECK(out.str().empty() && err.str().empty());
    } else if (*status == 0) {
        FUZZ_CHECK(err.str().empty());
        FUZZ_CHECK(out.str() == "area-tutor " TUTOR_VERSION "\n" ||
                   out.str().starts_with("Использование: area-tutor [-h | --help | -v | --version]"));
    } else {
        FUZZ_CHECK(*status == 2);
        FUZZ_CHECK(out.str().empty());
        OneLineOfRefusal(err.str());
    }

    std::ostringstream warning;
    WarnOfArgumentsLeft(arguments, ToolkitOptions(), warning);
    if (arguments.empty()) {
        FUZZ_CHECK(warning.str().empty());
    } else {
        const std::string said = warning.str();
        FUZZ_CHECK(said.starts_with("area-tutor: ") && said.ends_with(" no effect here\n"));
        FUZZ_CHECK(said.find('\n') == said.size() - 1);
    }
    return 0;
}
