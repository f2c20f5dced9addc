// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: a property that does not hold stops the run with
// the property, where the fuzzer saves the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#define FUZZ_CHECK(condition)                                                                     \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (false)

// The fuzzer's bytes as a text of exactly their length, so that ASan sees any
// read past its end.
inline std::string_view FuzzText(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
