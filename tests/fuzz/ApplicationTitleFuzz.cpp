// SPDX-License-Identifier: GPL-3.0-or-later
// The application's title (core/ApplicationTitle) on any program path: the file
// name after the last '/' or '\', up to its first dot; its first character kept
// whole, and exactly the rest passed to the lower-casing.

#include <cstdint>

#include "core/ApplicationTitle.h"
#include "core/Utf8.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

int lowered = 0;

std::string Unchanged(std::string_view text) {
    ++lowered;
    return std::string(text);
}

std::string Marked(std::string_view text) {
    ++lowered;
    return "<" + std::string(text) + ">";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view path = FuzzText(data, size);
    std::size_t start = 0;
    for (std::size_t at = 0; at < path.size(); ++at) {
        if (path[at] == '/' || path[at] == '\\') {
            start = at + 1;
        }
    }
    std::size_t end = start;
    while (end < path.size() && path[end] != '.') {
        ++end;
    }
    const std::string_view name = path.substr(start, end - start);

    lowered = 0;
    FUZZ_CHECK(ApplicationTitle(path, Unchanged) == name);
    const std::string title = ApplicationTitle(path, Marked);
    if (name.empty()) {
        FUZZ_CHECK(title.empty() && lowered == 0);
        return 0;
    }
    FUZZ_CHECK(lowered == 2);
    const std::size_t first = ReadUtf8(name, 0).Length;
    FUZZ_CHECK(title == std::string(name.substr(0, first)) + "<" + std::string(name.substr(first)) + ">");
    return 0;
}
