// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "core/ApplicationTitle.h"
#include "core/HelpRequest.h"

namespace {

class TRecorder : public TShell {
public:
    void Execute(const THelpRequest& request) override { Requests.push_back(request); }
    std::vector<THelpRequest> Requests;
};

TEST(HelpRequest, IsTheFixedRecordAndEveryChoiceMakesOneRequest) {
    TRecorder shell;
    OpenHelp(shell);
    OpenHelp(shell);
    ASSERT_EQ(shell.Requests.size(), 2u);
    for (const THelpRequest& request : shell.Requests) {
        // Seven Cyrillic capitals, then the Latin ".HLP".
        EXPECT_EQ(request.Document, "\u0421\u041f\u0420\u0410\u0412\u041a\u0410.HLP");
    }
}

// Lowers ASCII letters and stands out every lowered part with brackets.
std::string Lowered(std::string_view utf8) {
    std::string lowered = "[";
    for (const char c : utf8) {
        lowered += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return lowered + "]";
}

TEST(ApplicationTitle, IsTheFileNameUpToTheFirstDotWithTheRestInLowerCase) {
    struct TCase {
        const char* Path;
        const char* Title;
    } cases[] = {
        {"/usr/bin/area-tutor", "a[rea-tutor]"},
        {"build/area-tutor", "a[rea-tutor]"},
        {"C:\\Programs\\AREA.TUTOR.EXE", "A[rea]"},
        {"Project1.exe", "P[roject1]"},
        {"noext", "n[oext]"},
        {"/dir.with.dots/Tool", "T[ool]"},
        {"/opt/\u041f\u041b\u041e", "\u041f[\u041b\u041e]"},  // the first letter, two bytes, kept whole
        {"/opt/\U0001D400BC", "\U0001D400[bc]"},
        {".hidden", ""},
        {"", ""},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ApplicationTitle(c.Path, Lowered), c.Title) << c.Path;
    }
}

}  // namespace
