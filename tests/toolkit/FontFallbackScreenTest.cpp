// SPDX-License-Identifier: GPL-3.0-or-later
// Text typed or pasted into the figure list in a script the program's own families
// lack shows as a plain Qt field shows it with the same font: through the
// system's fallback fonts, not as missing-glyph boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include "screens/SelectionScreen.h"
#include "support/ScreenTesting.h"
#include "toolkit/GlyphRuns.h"

namespace {

// What the plain program draws for the text in that font.
QString PlainFieldGlyphs(const QFont& font, const QString& text) {
    QProcess plain;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    plain.setProcessEnvironment(environment);
    plain.start(QStringLiteral(PLAIN_FIELD_GLYPHS), {font.toString(), font.families().join(u';'), text});
    if (!plain.waitForFinished(30000) || plain.exitStatus() != QProcess::NormalExit ||
        plain.exitCode() != 0) {
        ADD_FAILURE() << "plain_field_glyphs failed: " << plain.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(plain.readAllStandardOutput());
}

struct TEntry {
    const char* How;
    bool Paste;
};

// The case's name in test listings, in place of its bytes.
void PrintTo(const TEntry& entry, std::ostream* out) {
    *out << entry.How;
}

class FontFallback : public ::testing::TestWithParam<TEntry> {};

// Chinese: none of the program's families has it; the test set-up installs a font that does.
const QString Chinese = QStringLiteral("中文字体");

TEST_P(FontFallback, ListTextInAnotherScriptShowsAsInAPlainField) {
    TScreenFixture set;
    auto& form2 = set.Form<TSelectionScreen>("Form2");
    auto* combo = Child<QComboBox>(&form2, "ComboBox1");
    form2.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form2));
    QApplication::processEvents();
    combo->setFocus();
    combo->clearEditText();
    if (GetParam().Paste) {
        QApplication::clipboard()->setText(Chinese);
        TypeKey(combo, Qt::Key_V, {}, Qt::ControlModifier);
    } else {
        TypeText(combo, Chinese);
    }
    QLineEdit* field = combo->lineEdit();
    ASSERT_EQ(field->text(), Chinese);

    const QString shown = GlyphRuns(field->font(), field->text());
    const QString plain = PlainFieldGlyphs(field->font(), field->text());
    EXPECT_EQ(shown.toStdString(), plain.toStdString());
    // The plain field itself draws real glyphs, not its font's missing-glyph boxes.
    EXPECT_FALSE(plain.contains(QStringLiteral(" 0 ")) || plain.contains(QStringLiteral(" 0\n")))
        << plain.toStdString();
}

INSTANTIATE_TEST_SUITE_P(TypedAndPasted, FontFallback,
                         ::testing::Values(TEntry{"Typed", false}, TEntry{"Pasted", true}),
                         ::testing::PrintToStringParamName());

}  // namespace
