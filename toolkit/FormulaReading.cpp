// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/FormulaReading.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace {

QString ExponentReading(const QString& exponent) {
    if (exponent == u"2") {
        return QStringLiteral("в квадрате");
    }
    if (exponent == u"3") {
        return QStringLiteral("в кубе");
    }
    return QStringLiteral("в степени ") + exponent;
}

bool IsSign(QChar c) {
    return c == u'=' || c == u'+' || c == u'-' || c == u'*' || c == u'/';
}

// A synthesiser reads a lone sign as nothing or as its name, and "П" as the letter.
QString Spoken(const QString& word) {
    static const std::pair<const char16_t*, const char*> words[] = {
        {u"=", "равно"},       {u"+", "плюс"},         {u"-", "минус"},
        {u"*", "умножить на"}, {u"/", "разделить на"}, {u"П", "пи"},
    };
    for (const auto& [written, read] : words) {
        if (word == QStringView(written)) {
            return QString::fromUtf8(read);
        }
    }
    return word;
}

}  // namespace

QString FormulaReading(const QString& formula, std::vector<TReadMark> marks) {
    std::stable_sort(marks.begin(), marks.end(),
                     [](const TReadMark& a, const TReadMark& b) { return a.After < b.After; });
    QStringList words;
    QString word;
    const auto endWord = [&] {
        if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    };
    auto mark = marks.cbegin();
    const auto readMarks = [&](qsizetype at) {
        for (; mark != marks.cend() && mark->After == at; ++mark) {
            endWord();
            words << (mark->Role == TMarkRole::mkExponent ? ExponentReading(mark->Text) : mark->Text);
        }
    };
    for (qsizetype at = 0; at < formula.size(); ++at) {
        const QChar c = formula[at];
        if (c.isSpace()) {
            endWord();
        } else if (c.isDigit() || (c == u',' && !word.isEmpty() && word.back().isDigit())) {
            if (!word.isEmpty() && !word.back().isDigit() && word.back() != u',' && word.back() != u'(') {
                endWord();
            }
            word += c;
        } else if (c == u'(') {
            endWord();
            word += c;
        } else if (c == u')') {
            if (word.isEmpty() && !words.isEmpty()) {
                word = words.takeLast();
            }
            word += c;
            endWord();
        } else {
            // A sign or a quantity's letter is a word of its own; an opening bracket stays with it.
            if (word != u"(") {
                endWord();
            }
            word += c;
            if (IsSign(c) || c.isLetter()) {
                endWord();
            }
        }
        readMarks(at + 1);
    }
    endWord();
    for (QString& each : words) {
        each = Spoken(each);
    }
    return words.join(u' ');
}

QString LegendReading(const QString& legend, std::vector<TGapLetter> letters) {
    // From the last gap back, so that the earlier gaps keep their places.
    std::sort(letters.begin(), letters.end(),
              [](const TGapLetter& a, const TGapLetter& b) { return a.Start > b.Start; });
    QString reading = legend;
    for (const TGapLetter& letter : letters) {
        reading.replace(letter.Start, letter.Length, u' ' + letter.Letter + u' ');
    }
    return reading;
}
