// SPDX-License-Identifier: GPL-3.0-or-later
// The one reading of every formula, legend and text a screen reader gets: signs
// as words, "П" as "пи", Latin letters by their Russian names, indices in full;
// and over the whole question bank, at every load point, options of one question
// that never read alike and readings that keep every sign and letter.

#include <gtest/gtest.h>
#include <QStringList>
#include <map>
#include <string>

#include "core/QuestionBank.h"
#include "toolkit/FormulaReading.h"

namespace {

std::string Read(const char* formula, std::vector<TReadMark> marks = {}) {
    return FormulaReading(QString::fromUtf8(formula), std::move(marks)).toStdString();
}

TEST(FormulaReading, ReadsAsATeacherReadsAloud) {
    struct TCase {
        const char* Formula;
        const char* Reading;
    };
    const TCase cases[] = {
        {"S=a*b", "эс равно а умножить на бэ"},
        {"S=a*b/2", "эс равно а умножить на бэ разделить на 2"},
        {"S=П(r*r)", "эс равно пи (эр умножить на эр)"},
        {"S=П*(r*r)", "эс равно пи умножить на (эр умножить на эр)"},
        {"S=4П(r*r)", "эс равно 4 пи (эр умножить на эр)"},
        // The Cyrillic П is pi, the Latin P the perimeter: they never sound alike.
        {"S=П*r(L+r)", "эс равно пи умножить на эр (эль плюс эр)"},
        {"S=P*r(l+r)", "эс равно пэ умножить на эр (эль плюс эр)"},
        {"S=P*l(r+l)", "эс равно пэ умножить на эль (эр плюс эль)"},
        {"S=2Пr(r+h)", "эс равно 2 пи эр (эр плюс аш)"},
        {"S=Ph+2Sосн", "эс равно пэ аш плюс 2 эс основания"},
        // Indices written on the line, in full; the abbreviation's full stop goes with it.
        {"S=Sосн+Sбок.поверх.", "эс равно эс основания плюс эс боковой поверхности"},
        {"S=Sосн*Sбок.поверх", "эс равно эс основания умножить на эс боковой поверхности"},
        {"S=2*(a*b)+2*(a*h)+2*(b*h)",
         "эс равно 2 умножить на (а умножить на бэ) плюс 2 умножить на (а умножить на аш) плюс 2 умножить на "
         "(бэ умножить на аш)"},
        {"V=a-b", "вэ равно а минус бэ"},
        {"o", "о"},
        {"  ", ""},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Read(c.Formula), c.Reading) << c.Formula;
    }
}

TEST(FormulaReading, MarksGoWhereTheyStandWhateverTheOrderTheyCameIn) {
    EXPECT_EQ(Read("S=S +S", {{6, QStringLiteral("бок.поверх"), TMarkRole::mkSubscript},
                              {3, QStringLiteral("осн"), TMarkRole::mkSubscript}}),
              "эс равно эс основания плюс эс боковой поверхности");
    EXPECT_EQ(Read("S=Пr", {{4, QStringLiteral("2"), TMarkRole::mkExponent}}), "эс равно пи эр в квадрате");
    EXPECT_EQ(Read("V=a-b", {{3, QStringLiteral("3"), TMarkRole::mkExponent}}), "вэ равно а в кубе минус бэ");
    EXPECT_EQ(Read("S=(r)", {{4, QStringLiteral("4"), TMarkRole::mkExponent}}), "эс равно (эр в степени 4)");
}

TEST(FormulaReading, LegendsAndTextsReadTheirLettersAndSignsAloud) {
    struct TCase {
        const char* Legend;
        std::vector<TGapLetter> Letters;
        const char* Reading;
    };
    const TCase cases[] = {
        {"где a-это длинна, b-это ширина", {}, "где а - это длинна, бэ - это ширина"},
        {"где П-это 3,14, r- радиус круга", {}, "где пи - это 3,14, эр - радиус круга"},
        {"где П=3,14, r-радиус основания, L-длинна образующей",
         {},
         "где пи равно 3,14, эр - радиус основания, эль - длинна образующей"},
        // A Latin letter inside a Russian word is the Cyrillic one it looks like.
        {"где П=3,14, r-радиуc, h-высота цилиндра.",
         {},
         "где пи равно 3,14, эр - радиус, аш - высота цилиндра."},
        {"где P-это периметр, Sосн-площадь основания",
         {},
         "где пэ - это периметр, эс основания - площадь основания"},
        {"где a и b катеты.", {}, "где а и бэ катеты."},
        // Words of capitals keep their П; a blank legend stays blank.
        {"Пирамида ПП", {}, "Пирамида ПП"},
        {"", {}, ""},
        // Gap letters fill their gaps, whatever order they came in.
        {"где     - это высота,     - это основание",
         {{21, 5, QStringLiteral("\u0430")}, {3, 5, QStringLiteral("h")}},
         "где аш - это высота, а - это основание"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(LegendReading(QString::fromUtf8(c.Legend), c.Letters).toStdString(), c.Reading) << c.Legend;
    }
    EXPECT_EQ(TextReading(QStringLiteral("Вопрос №")), QStringLiteral("Вопрос номер"));
    EXPECT_EQ(TextReading(QStringLiteral("Вариант ответа №1")), QStringLiteral("Вариант ответа номер 1"));
    EXPECT_EQ(TextReading(QStringLiteral("№ 2")), QStringLiteral("номер 2"));
}

// The words a written symbol must be heard as, in order; how a synthesiser then says
// a bracket is its own business, so brackets are left out on both sides.
QStringList HeardWords(const QString& formula) {
    const std::map<char16_t, QStringList> words = {
        {u'S', {"эс"}},
        {u'a', {"а"}},
        {u'b', {"бэ"}},
        {u'h', {"аш"}},
        {u'r', {"эр"}},
        {u'l', {"эль"}},
        {u'L', {"эль"}},
        {u'P', {"пэ"}},
        {u'П', {"пи"}},
        {u'=', {"равно"}},
        {u'+', {"плюс"}},
        {u'*', {"умножить", "на"}},
        {u'/', {"разделить", "на"}},
    };
    const std::map<QString, QStringList> indices = {
        {QStringLiteral("осн"), {"основания"}},
        {QStringLiteral("бок.поверх"), {"боковой", "поверхности"}},
        {QStringLiteral("бок.поверх."), {"боковой", "поверхности"}},
    };
    QStringList heard;
    for (qsizetype at = 0; at < formula.size(); ++at) {
        const QChar c = formula[at];
        if (c == u'(' || c == u')') {
            continue;
        }
        if (c.isDigit()) {
            heard << QString(c);
            continue;
        }
        if (c.unicode() >= 0x0430 && c.unicode() <= 0x044F) {
            // The index runs to the next sign or the end.
            qsizetype end = at;
            while (end < formula.size() && !QStringLiteral("=+*/()").contains(formula[end])) {
                ++end;
            }
            const auto index = indices.find(formula.mid(at, end - at));
            heard << (index != indices.end() ? index->second : QStringList{formula.mid(at, end - at)});
            at = end - 1;
            continue;
        }
        const auto word = words.find(c.unicode());
        heard << (word != words.end() ? word->second : QStringList{QString(c)});
    }
    return heard;
}

QStringList WordsOf(QString reading) {
    reading.remove(u'(').remove(u')');
    return reading.split(u' ', Qt::SkipEmptyParts);
}

TEST(FormulaReading, EveryQuestionsOptionsReadApartAndWhole) {
    for (TFigureIndex figure = 1; figure <= FigureCount; ++figure) {
        for (TLoadPoint point : {TLoadPoint::lpCreate, TLoadPoint::lpNext, TLoadPoint::lpRestart}) {
            SCOPED_TRACE("figure " + std::to_string(figure) + ", load point " +
                         std::to_string(static_cast<int>(point)));
            const TQuestion question = QuestionBank::GetQuestion(figure, point);
            QStringList readings;
            for (std::string_view option : question.Options) {
                const QString text = QString::fromUtf8(option.data(), static_cast<qsizetype>(option.size()));
                const QString reading = FormulaReading(text, {});
                EXPECT_EQ(WordsOf(reading), HeardWords(text))
                    << text.toStdString() << " reads " << reading.toStdString();
                for (const QString& other : readings) {
                    EXPECT_NE(reading, other) << text.toStdString();
                }
                readings << reading;
            }
        }
    }
}

}  // namespace
