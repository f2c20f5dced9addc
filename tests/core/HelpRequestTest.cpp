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
        EXPECT_EQ(request.Owner, nullptr);
        EXPECT_EQ(request.Verb, "open");
        // Seven Cyrillic capitals, then the Latin ".HLP".
        EXPECT_EQ(request.Document, "\u0421\u041f\u0420\u0410\u0412\u041a\u0410.HLP");
        EXPECT_EQ(request.Parameters, ",");
        EXPECT_EQ(request.Directory, ",");
        EXPECT_EQ(request.ShowCommand, 5);
    }
}

TEST(ApplicationTitle, IsTheFileNameUpToTheFirstDotWithTheRestInLowerCase) {
    struct TCase {
        const char* Path;
        const char* Title;
    } cases[] = {
        {"/usr/bin/area-tutor", "area-tutor"},
        {"build/area-tutor", "area-tutor"},
        {"C:\\Programs\\AREA.TUTOR.EXE", "Area"},
        {"Project1.exe", "Project1"},
        {"noext", "noext"},
        {"/dir.with.dots/Tool", "Tool"},
        {"", ""},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ApplicationTitle(c.Path), c.Title) << c.Path;
    }
}

}  // namespace
