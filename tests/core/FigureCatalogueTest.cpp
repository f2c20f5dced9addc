// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/FigureCatalogue.h"
#include "support/ExpectedFigures.h"

// The catalogue's texts and structure, as tables.

namespace {

// Checks the catalogue's entries against the tables of expected values and against literals in the
// tests themselves: texts, structure, marks, exact characters, order and neighbours, and how
// numbers and ids outside the catalogue end the program. FieldText and FieldName turn a table
// row's field into the text to compare and a label for the failure message. AllTexts gathers the
// texts for a scan letter by letter, for which Decode turns UTF-8 bytes into code points that the
// two letter tests can judge. Figures count from 1, while items within a field count from 0.
std::string_view FieldText(const TFigureEntry& entry, TTextField field, std::size_t item) {
    switch (field) {
        case tfListName:
            return entry.ListName;
        case tfPageCaption:
            return entry.PageCaption;
        case tfHeading:
            return entry.Heading;
        case tfDefinitions:
            // An item past the end gives a placeholder text, so a missing definition shows up as a
            // failed comparison instead of a read past the end of the list.
            return item < entry.Definitions.size() ? entry.Definitions[item] : "<no such definition>";
        case tfFormulaIntro:
            return entry.FormulaIntro;
        case tfFormula:
            return entry.Formula;
        case tfLegends:
            return item < entry.Legends.size() ? entry.Legends[item] : "<no such legend>";
    }
    // Reached only for a value that none of the cases names; without it control would run off the
    // end of a function that must return something.
    return {};
}

const char* FieldName(TTextField field) {
    // The field's value is the index, so the names must stand in the order of the enumerators,
    // counted from zero.
    static const char* names[] = {"ListName",     "PageCaption", "Heading", "Definitions",
                                  "FormulaIntro", "Formula",     "Legends"};
    return names[field];
}

// Every text of the catalogue, with where it comes from.
struct TPlacedText {
    // The label is built at run time and must be owned here. The text beside it is only a view, so
    // what it points into has to outlive the list.
    std::string Where;
    std::string_view Text;
};

// Walks the figures in order and labels each text with figure and field, such as "figure 4
// Definitions". The label holds no item number, so the triangle's three definitions share one.
// Picture ids are not among the texts.
std::vector<TPlacedText> AllTexts() {
    std::vector<TPlacedText> texts;
    for (int i = 1; i <= FigureCount; ++i) {
        const TFigureEntry& e = FigureCatalogue::Entry(i);
        const std::string at = "figure " + std::to_string(i) + " ";
        texts.push_back({at + "ListName", e.ListName});
        texts.push_back({at + "PageCaption", e.PageCaption});
        texts.push_back({at + "Heading", e.Heading});
        for (std::string_view d : e.Definitions) {
            texts.push_back({at + "Definitions", d});
        }
        texts.push_back({at + "FormulaIntro", e.FormulaIntro});
        texts.push_back({at + "Formula", e.Formula});
        for (const TFigureMark& m : e.FormulaMarks) {
            texts.push_back({at + "FormulaMarks", m.Text});
        }
        for (std::string_view l : e.Legends) {
            texts.push_back({at + "Legends", l});
        }
        for (const TFigureMark& m : e.LegendMarks) {
            texts.push_back({at + "LegendMarks", m.Text});
        }
    }
    return texts;
}

// Decodes UTF-8 (the catalogue's texts are valid UTF-8; a bad byte gives U+FFFD).
std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte tell how many bytes follow: 0xD0 >> 5 is 6, so one; 0xE2
        // >> 4 is 14, so two; 0xF0 >> 3 is 30, so three. A byte such as 0x80, which cannot begin a
        // character, gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // i + extra is the index of the character's last byte, so this also catches a character
        // cut off by the end of the text. Only one byte is passed over, and decoding goes on with
        // the next.
        if (extra < 0 || (extra > 0 && i + static_cast<std::size_t>(extra) >= text.size())) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the first byte: 0x1F when one byte follows, 0x0F for
        // two, 0x07 for three.
        char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        for (int k = 1; k <= extra; ++k) {
            // Each following byte adds six bits. For D0 9F the first byte leaves 0x10, shifted to
            // 0x400, and 0x9F adds 0x1F, which makes U+041F.
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out += c;
        i += extra + 1;
    }
    return out;
}

// Takes a code point, not a byte, so a text has to go through Decode first.
bool IsCyrillic(char32_t c) {
    return c >= 0x0400 && c <= 0x04FF;
}
bool IsLatin(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Gives the lengths of the runs of blanks from left to right: "a  b " gives {2, 1}. It can work on
// bytes, because in UTF-8 the byte of a blank never occurs inside a longer character.
std::vector<std::size_t> BlankRuns(std::string_view text) {
    std::vector<std::size_t> runs;
    std::size_t run = 0;
    for (char c : text) {
        if (c == ' ') {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    // A run that reaches the end of the text has no later character to close it and would
    // otherwise be lost.
    if (run > 0) {
        runs.push_back(run);
    }
    return runs;
}

// Goes from the table to the catalogue only. A definition or legend that the table lacks is
// noticed by the row counts in StructureOfEachEntry.
TEST(FigureCatalogue, EveryTextIsExactlyAsWrittenOut) {
    for (const TExpectedText& row : ExpectedFigureTexts()) {
        const TFigureEntry& entry = FigureCatalogue::Entry(row.Figure);
        EXPECT_EQ(FieldText(entry, row.Field, row.Item), row.Expected)
            << "figure " << row.Figure << " " << FieldName(row.Field) << " " << row.Item + 1;
    }
}

TEST(FigureCatalogue, StructureOfEachEntry) {
    using enum TFigureKind;
    struct TRow {
        TFigureIndex Figure;
        TFigureKind Kind;
        std::size_t Definitions;
        std::size_t Legends;
        std::vector<std::string_view> Pictures;
    };
    const std::vector<TRow> rows = {
        {1, fkPlane, 1, 1, {"rectangle"}},      {2, fkPlane, 1, 1, {"circle"}},
        {3, fkPlane, 1, 1, {"parallelogram"}},  {4, fkPlane, 3, 1, {"triangle"}},
        {5, fkSolid, 1, 1, {"parallelepiped"}}, {6, fkSolid, 1, 1, {"sphere"}},
        {7, fkSolid, 1, 1, {"tetrahedron"}},    {8, fkSolid, 1, 2, {"pyramid", "pyramid-areas"}},
        {9, fkSolid, 1, 1, {"cone"}},           {10, fkSolid, 1, 1, {"cylinder"}},
        {11, fkSolid, 1, 1, {"prism"}},
    };
    // The rows above are fixed at eleven figures, so a change of FigureCount stops the test here
    // until the table follows.
    ASSERT_EQ(FigureCount, 11);
    for (const TRow& row : rows) {
        const TFigureEntry& e = FigureCatalogue::Entry(row.Figure);
        SCOPED_TRACE("figure " + std::to_string(row.Figure));
        EXPECT_EQ(e.Index, row.Figure);
        EXPECT_EQ(e.Kind, row.Kind);
        EXPECT_EQ(e.Definitions.size(), row.Definitions);
        EXPECT_EQ(e.Legends.size(), row.Legends);
        EXPECT_EQ(e.Pictures, row.Pictures);
        // Every row of the text table is there, and nothing more.
        std::size_t definitionRows = 0;
        std::size_t legendRows = 0;
        for (const TExpectedText& text : ExpectedFigureTexts()) {
            // The comparison adds 0 or 1, which counts the table's rows for this figure: the
            // triangle must come to 3 definitions and 1 legend.
            definitionRows += text.Figure == row.Figure && text.Field == tfDefinitions;
            legendRows += text.Figure == row.Figure && text.Field == tfLegends;
        }
        EXPECT_EQ(definitionRows, e.Definitions.size());
        EXPECT_EQ(legendRows, e.Legends.size());
    }
}

TEST(FigureCatalogue, MarksOfTheFormulasAndLegends) {
    for (const TExpectedMarks& row : ExpectedMarks()) {
        const TFigureEntry& e = FigureCatalogue::Entry(row.Figure);
        SCOPED_TRACE("figure " + std::to_string(row.Figure));
        // Marks are compared by position. The sizes have to be asserted first, because the loop
        // indexes both lists and a shorter one would be read past its end.
        ASSERT_EQ(e.FormulaMarks.size(), row.FormulaMarks.size());
        for (std::size_t i = 0; i < row.FormulaMarks.size(); ++i) {
            EXPECT_EQ(e.FormulaMarks[i].Text, row.FormulaMarks[i].first);
            EXPECT_EQ(e.FormulaMarks[i].Role, row.FormulaMarks[i].second);
        }
        ASSERT_EQ(e.LegendMarks.size(), row.LegendMarks.size());
        for (std::size_t i = 0; i < row.LegendMarks.size(); ++i) {
            EXPECT_EQ(e.LegendMarks[i].Text, row.LegendMarks[i].first);
            EXPECT_EQ(e.LegendMarks[i].Role, row.LegendMarks[i].second);
        }
    }
}

// What is pinned here looks the same on the screen when it is wrong: the number of blanks, a blank
// at the end, or a Latin letter in place of its Cyrillic twin.
TEST(FigureCatalogue, ExactCharactersWhereTheyAreEasyToLose) {
    const TFigureEntry& circle = FigureCatalogue::Entry(2);
    const TFigureEntry& parallelogram = FigureCatalogue::Entry(3);
    const TFigureEntry& triangle = FigureCatalogue::Entry(4);
    const TFigureEntry& sphere = FigureCatalogue::Entry(6);
    const TFigureEntry& pyramid = FigureCatalogue::Entry(8);
    const TFigureEntry& cylinder = FigureCatalogue::Entry(10);

    // The run of 55 blanks in the sphere's legend, the only run longer than one.
    EXPECT_EQ(BlankRuns(sphere.Legends[0]), (std::vector<std::size_t>{1, 1, 55, 1, 1, 1, 1, 1}));
    // The run lengths alone don't say where the long run stands; this places it between a comma
    // and "r-".
    EXPECT_NE(sphere.Legends[0].find("," + std::string(55, ' ') + "r-"), std::string_view::npos);
    // The two runs of five in the parallelogram's legend.
    EXPECT_EQ(BlankRuns(parallelogram.Legends[0]), (std::vector<std::size_t>{5, 1, 1, 5, 1, 1}));
    // The letter mark а is Cyrillic (U+0430), the other one Latin h.
    EXPECT_EQ(Decode(parallelogram.LegendMarks[1].Text), std::u32string(1, U'\u0430'));
    EXPECT_EQ(parallelogram.LegendMarks[0].Text, "h");
    // "радиуc": the last letter is the Latin c (0x63), not the Cyrillic с (U+0441).
    EXPECT_NE(cylinder.Legends[0].find("\xD1\x80\xD0\xB0\xD0\xB4\xD0\xB8\xD1\x83"
                                       "c,"),
              std::string_view::npos);
    EXPECT_EQ(cylinder.Legends[0].find("\xD1\x80\xD0\xB0\xD0\xB4\xD0\xB8\xD1\x83\xD1\x81"),
              std::string_view::npos);
    // П is the Cyrillic capital Pe (U+041F), in the formulas and legends alike.
    EXPECT_EQ(Decode(circle.Formula), U"S=\u041Fr");
    EXPECT_EQ(FigureCatalogue::Entry(9).Formula, "S=\xD0\x9Fr(L+r)");
    // Trailing blanks.
    for (std::string_view text : {circle.Definitions[0], parallelogram.Definitions[0],
                                  triangle.Definitions[0], sphere.Definitions[0], pyramid.Legends[0]}) {
        // The two checks together ask for exactly one blank at the end.
        EXPECT_TRUE(text.ends_with(" ")) << text;
        EXPECT_FALSE(text.ends_with("  ")) << text;
    }
    EXPECT_TRUE(pyramid.Legends[0].ends_with(", "));
    EXPECT_FALSE(triangle.Definitions[1].ends_with(" "));
    EXPECT_FALSE(triangle.Definitions[2].ends_with(" "));
    EXPECT_FALSE(pyramid.Legends[1].ends_with(" "));
    // The blanks inside the formulas that leave room for the subscripts.
    EXPECT_EQ(FigureCatalogue::Entry(7).Formula, "S=S  +S");
    EXPECT_EQ(FigureCatalogue::Entry(8).Formula, "S=S +S");
    // The intro of the rectangle is the only one without a final colon.
    for (int i = 1; i <= 11; ++i) {
        // Compares two truth values, so it fails both when a colon is missing and when the
        // rectangle's intro gains one.
        EXPECT_EQ(FigureCatalogue::Entry(i).FormulaIntro.ends_with(":"), i != 1) << "figure " << i;
    }
}

TEST(FigureCatalogue, LatinLettersOnlyNameQuantities) {
    // Letters that name quantities are Latin; every other letter is Cyrillic. A
    // Latin letter is never written against a Cyrillic one, except in "Sосн" and
    // in "радиуc", whose last letter is Latin. П (pi) is Cyrillic.
    const std::u32string quantities = U"abhrLPSn";
    int latinC = 0;
    for (const TPlacedText& placed : AllTexts()) {
        const std::u32string text = Decode(placed.Text);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char32_t c = text[i];
            EXPECT_NE(c, U'\uFFFD') << placed.Where;
            if (!IsLatin(c)) {
                continue;
            }
            // П stands for pi and is written against the letters of a formula (Пr).
            const bool afterCyrillic = i > 0 && IsCyrillic(text[i - 1]) && text[i - 1] != U'\u041F';
            // Only the letter before is excused when it is П: in "Пr" the r passes, but a Latin
            // letter written before П would still count as touching Cyrillic.
            const bool beforeCyrillic = i + 1 < text.size() && IsCyrillic(text[i + 1]);
            // c is not among the quantities, so it is counted and handled before that check. It
            // must follow a Cyrillic letter, as in "радиуc".
            if (c == U'c') {
                ++latinC;
                EXPECT_TRUE(afterCyrillic) << placed.Where;
                continue;
            }
            EXPECT_NE(quantities.find(c), std::u32string::npos) << placed.Where << ": Latin " << char(c);
            // i is below the size, so i + 1 is at most the size, where substr gives an empty text;
            // it throws only beyond that.
            const bool sOsn = c == U'S' && text.substr(i + 1, 3) == U"осн";
            EXPECT_TRUE(sOsn || (!afterCyrillic && !beforeCyrillic))
                << placed.Where << ": Latin " << char(c) << " inside a Cyrillic word";
        }
    }
    // Exactly one Latin c across all texts: a second one fails, and so does replacing the known
    // one with its Cyrillic twin.
    EXPECT_EQ(latinC, 1);
}

TEST(FigureCatalogue, ListNamesInFigureOrder) {
    const std::vector<std::string_view> expected(ExpectedListNames().begin(), ExpectedListNames().end());
    EXPECT_EQ(FigureCatalogue::ListNames(), expected);
    // A set drops duplicates, so eleven elements mean that no two figures share a list name.
    EXPECT_EQ(std::set<std::string_view>(expected.begin(), expected.end()).size(), 11u);
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(FigureCatalogue::ListNames()[static_cast<std::size_t>(i - 1)],
                  FigureCatalogue::Entry(i).ListName);
    }
    // These two captions are not copies of the list names: the first has и where the list has е,
    // the second begins with a small letter. Making them match the list fails here.
    EXPECT_EQ(FigureCatalogue::Entry(5).PageCaption, "Параллелипипед");
    EXPECT_EQ(FigureCatalogue::Entry(4).PageCaption, "треугольник");
}

TEST(FigureCatalogue, PreviousAndNextFormAChainWithoutWrapAround) {
    EXPECT_FALSE(FigureCatalogue::Previous(1).has_value());
    EXPECT_FALSE(FigureCatalogue::Next(11).has_value());
    TFigureIndex at = 1;
    for (int step = 0; step < 10; ++step) {
        const auto next = FigureCatalogue::Next(at);
        // Has to be an assertion, because the lines below dereference the value, which is
        // undefined when it is empty.
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(*next, at + 1);
        EXPECT_EQ(FigureCatalogue::Previous(*next), at);
        at = *next;
    }
    EXPECT_EQ(at, 11);
}

// Nothing else is a figure or a picture: asking for one is a programming error,
// which ends the program naming what was asked for.
TEST(FigureCatalogueDeathTest, NumbersAndIdsOutsideTheCatalogueEndTheProgram) {
    // 0 and 12 lie just outside the range at either end.
    for (int bad : {0, -1, 12}) {
        const std::string message = "programming error: no figure has the number " + std::to_string(bad);
        // The call runs in a child process, so the test program itself survives. The message is
        // matched as a pattern against what the child writes to its error output.
        EXPECT_DEATH(FigureCatalogue::Entry(bad), message);
        EXPECT_DEATH(FigureCatalogue::TestPicture(bad), message);
        EXPECT_DEATH(FigureCatalogue::Previous(bad), message);
        EXPECT_DEATH(FigureCatalogue::Next(bad), message);
    }
    EXPECT_DEATH(FigureCatalogue::PictureById("square"),
                 "programming error: no picture has the id \"square\"");
    EXPECT_DEATH(FigureCatalogue::PictureById(""), "programming error: no picture has the id \"\"");
}

TEST(FigureCatalogue, TestPicturesAndTheTwelvePictures) {
    EXPECT_EQ(FigureCatalogue::TestPicture(8).Id, "pyramid");
    // The multiset keeps duplicates and the set made from it below drops them. Were "pyramid"
    // listed by two figures, the multiset would hold 13 ids and the set still 12.
    std::multiset<std::string_view> owners;
    for (int i = 1; i <= 11; ++i) {
        const TFigureEntry& e = FigureCatalogue::Entry(i);
        EXPECT_EQ(FigureCatalogue::TestPicture(i).Id, e.Pictures.front()) << "figure " << i;
        EXPECT_NE(FigureCatalogue::TestPicture(i).Id, "pyramid-areas") << "figure " << i;
        for (std::string_view id : e.Pictures) {
            owners.insert(id);
            const TFigurePicture& picture = FigureCatalogue::PictureById(id);
            EXPECT_EQ(picture.Id, id);
            // Compares addresses, not contents: a lookup that built an equal picture anew for each
            // call would fail.
            EXPECT_EQ(&FigureCatalogue::PictureById(id), &picture) << "the same picture every time";
        }
    }
    // Twelve pictures, each belonging to exactly one figure.
    EXPECT_EQ(owners.size(), 12u);
    EXPECT_EQ(std::set<std::string_view>(owners.begin(), owners.end()).size(), 12u);
}

}  // namespace
