// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader reads a text field by characters, words, sentences and lines,
// at any offset it likes, the end of the text (its length, -1) and the caret (-2)
// included: every question is answered, at once, with a piece of the text that
// holds together. Moving by words to the end of the field used to hang the program.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace {

struct TTextCase {
    QString Text;
    int Caret;
};

struct TAnswer {
    QString Text;
    int Start;
    int End;
};

bool operator==(const TAnswer& a, const TAnswer& b) {
    return a.Text == b.Text && a.Start == b.Start && a.End == b.End;
}

void PrintTo(const TAnswer& a, std::ostream* out) {
    *out << '"' << a.Text.toStdString() << "\" [" << a.Start << ", " << a.End << ")";
}

enum class TAsk { taAt, taBefore, taAfter };

const char* Named(TAsk ask) {
    return ask == TAsk::taAt ? "at" : ask == TAsk::taBefore ? "before" : "after";
}

class FieldText : public ::testing::Test {
protected:
    void SetUp() override {
        window_.resize(300, 60);
        field_ = new QLineEdit(&window_);
        field_->setGeometry(10, 10, 280, 24);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    QAccessibleTextInterface* Text() {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(field_);
        return field != nullptr ? field->textInterface() : nullptr;
    }

    TAnswer Ask(TAsk ask, int offset, QAccessible::TextBoundaryType kind) {
        QAccessibleTextInterface* text = Text();
        int start = -100;
        int end = -100;
        QString piece;
        if (ask == TAsk::taAt) {
            piece = text->textAtOffset(offset, kind, &start, &end);
        } else if (ask == TAsk::taBefore) {
            piece = text->textBeforeOffset(offset, kind, &start, &end);
        } else {
            piece = text->textAfterOffset(offset, kind, &start, &end);
        }
        return {piece, start, end};
    }

    void Put(const TTextCase& text) {
        field_->setText(text.Text);
        field_->setCursorPosition(text.Caret);
    }

    QWidget window_;
    QLineEdit* field_ = nullptr;
};

const QAccessible::TextBoundaryType Kinds[] = {QAccessible::CharBoundary,     QAccessible::WordBoundary,
                                               QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                               QAccessible::LineBoundary,     QAccessible::NoBoundary};

// Every kind, every way of asking, at every offset from -2 to one past the end:
// an answer, and one that is the text between its own offsets.
TEST_F(FieldText, EveryOffsetAndBoundaryIsAnsweredWithAPieceOfTheText) {
    const TTextCase texts[] = {{QString(), 0},
                               {QStringLiteral("Круг"), 4},
                               {QStringLiteral("abc def"), 7},
                               {QStringLiteral("Прямоугольник, круг. Конус  "), 10}};
    for (const TTextCase& text : texts) {
        Put(text);
        ASSERT_NE(Text(), nullptr);
        const int length = static_cast<int>(text.Text.size());
        for (QAccessible::TextBoundaryType kind : Kinds) {
            for (TAsk ask : {TAsk::taAt, TAsk::taBefore, TAsk::taAfter}) {
                for (int offset = -2; offset <= length + 1; ++offset) {
                    SCOPED_TRACE(text.Text.toStdString() + " kind " + std::to_string(kind) + " " +
                                 Named(ask) + " " + std::to_string(offset));
                    const TAnswer answer = Ask(ask, offset, kind);
                    if (offset > length) {
                        EXPECT_EQ(answer, (TAnswer{QString(), -1, -1}));
                        continue;
                    }
                    ASSERT_LE(0, answer.Start);
                    ASSERT_LE(answer.Start, answer.End);
                    ASSERT_LE(answer.End, length);
                    EXPECT_EQ(answer.Text, text.Text.mid(answer.Start, answer.End - answer.Start));
                    const int at = offset == -1 ? length : offset == -2 ? text.Caret : offset;
                    if (ask == TAsk::taAt && at < length) {
                        EXPECT_TRUE(answer.Start <= at && at < answer.End);  // the piece holds the offset
                    }
                    if (ask == TAsk::taBefore) {
                        EXPECT_LE(answer.End, std::max(at, 0));
                    }
                }
            }
        }
    }
}

// What a screen reader says as the caret moves by words: the word the caret is
// on with the spaces after it, at the end the last one, and the pieces around it.
TEST_F(FieldText, WordsAndCharactersAroundTheCaret) {
    struct TCase {
        TTextCase Text;
        TAsk Ask;
        int Offset;
        QAccessible::TextBoundaryType Kind;
        TAnswer Expected;
    };
    const TTextCase two{QStringLiteral("abc def"), 4};
    const TTextCase cyrillic{QStringLiteral("Конус, круг."), 12};
    const TCase cases[] = {
        {two, TAsk::taAt, 0, QAccessible::WordBoundary, {QStringLiteral("abc "), 0, 4}},
        {two, TAsk::taAt, 2, QAccessible::WordBoundary, {QStringLiteral("abc "), 0, 4}},
        {two, TAsk::taAt, 3, QAccessible::WordBoundary, {QStringLiteral("abc "), 0, 4}},
        {two, TAsk::taAt, 7, QAccessible::WordBoundary, {QStringLiteral("def"), 4, 7}},
        {two, TAsk::taAt, -1, QAccessible::WordBoundary, {QStringLiteral("def"), 4, 7}},
        {two, TAsk::taAt, -2, QAccessible::WordBoundary, {QStringLiteral("def"), 4, 7}},
        {two, TAsk::taBefore, 7, QAccessible::WordBoundary, {QStringLiteral("abc "), 0, 4}},
        {two, TAsk::taBefore, 4, QAccessible::WordBoundary, {QStringLiteral("abc "), 0, 4}},
        {two, TAsk::taAfter, 0, QAccessible::WordBoundary, {QStringLiteral("def"), 4, 7}},
        {two, TAsk::taAfter, 7, QAccessible::WordBoundary, {QString(), 7, 7}},
        {two, TAsk::taAt, 7, QAccessible::CharBoundary, {QString(), 7, 7}},
        {two, TAsk::taBefore, 7, QAccessible::CharBoundary, {QStringLiteral("f"), 6, 7}},
        {two, TAsk::taAt, -2, QAccessible::CharBoundary, {QStringLiteral("d"), 4, 5}},
        {two, TAsk::taAt, 7, QAccessible::SentenceBoundary, {QStringLiteral("abc def"), 0, 7}},
        {two, TAsk::taAt, 5, QAccessible::LineBoundary, {QStringLiteral("abc def"), 0, 7}},
        {two, TAsk::taAt, 7, QAccessible::NoBoundary, {QStringLiteral("abc def"), 0, 7}},
        {two, TAsk::taAt, 8, QAccessible::WordBoundary, {QString(), -1, -1}},
        {two, TAsk::taAt, -3, QAccessible::WordBoundary, {QString(), -1, -1}},
        {cyrillic, TAsk::taAt, 6, QAccessible::WordBoundary, {QStringLiteral("Конус, "), 0, 7}},
        {cyrillic, TAsk::taAt, -2, QAccessible::WordBoundary, {QStringLiteral("круг."), 7, 12}},
        {cyrillic, TAsk::taBefore, 11, QAccessible::WordBoundary, {QStringLiteral("Конус, "), 0, 7}},
        {{QStringLiteral("  Шар"), 0},
         TAsk::taAt,
         1,
         QAccessible::WordBoundary,
         {QStringLiteral("  "), 0, 2}},
        {{QString(), 0}, TAsk::taAt, 0, QAccessible::WordBoundary, {QString(), 0, 0}},
        {{QString(), 0}, TAsk::taAt, -1, QAccessible::SentenceBoundary, {QString(), 0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.Text.toStdString() + " " + Named(c.Ask) + " " + std::to_string(c.Offset) +
                     " kind " + std::to_string(c.Kind));
        Put(c.Text);
        EXPECT_EQ(Ask(c.Ask, c.Offset, c.Kind), c.Expected);
    }
}

}  // namespace
