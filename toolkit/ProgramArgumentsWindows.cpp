// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include "core/Utf8.h"
#include "toolkit/ProgramArguments.h"

std::vector<std::string> ProgramArguments(int, char**) {
    // The system splits the command line as main's argv was split.
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    if (wide == nullptr) {
        return arguments;
    }
    for (int i = 1; i < count; ++i) {
        std::u16string units;
        for (const wchar_t* unit = wide[i]; *unit != L'\0'; ++unit) {
            units.push_back(static_cast<char16_t>(*unit));
        }
        arguments.push_back(Utf8FromUtf16(units));
    }
    LocalFree(wide);
    return arguments;
}
