// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/FormulaReading.h"

#include <QStringList>
#include <algorithm>
#include <utility>

namespace {

bool IsLatinLetter(QChar c) {
    return c.unicode() < 0x80 && c.isLetter();
}

bool IsCyrillicSmall(QChar c) {
    return (c.unicode() >= 0x0430 && c.unicode() <= 0x044F) || c.unicode() == 0x0451;
}

// The Latin letters by the names a Russian school gives them; "П" written for pi.
QString LetterName(QChar letter) {
    static const char* const names[26] = {
        "а",  "бэ", "цэ", "дэ", "е",  "эф", "гэ", "аш", "и",  "йот",      "ка",  "эль",   "эм",
        "эн", "о",  "пэ", "ку", "эр", "эс", "тэ", "у",  "вэ", "дубль-вэ", "икс", "игрек", "зэт",
    };
    if (letter == u'П') {
        return QStringLiteral("пи");
    }
    if (IsLatinLetter(letter)) {
        return QString::fromUtf8(names[letter.toLower().unicode() - u'a']);
    }
    return QString(letter);
}

// An index in full: "осн" is "основания", "бок.поверх." "боковой поверхности".
QString IndexReading(const QString& index) {
    static const std::pair<const char16_t*, const char*> words[] = {
        {u"осн", "основания"},
        {u"бок", "боковой"},
        {u"поверх", "поверхности"},
    };
    QStringList read;
    for (const QString& part : index.split(u'.', Qt::SkipEmptyParts)) {
        QString word = part;
        for (const auto& [written, full] : words) {
            if (part == QStringView(written)) {
                word = QString::fromUtf8(full);
            }
        }
        read << word;
    }
    return read.join(u' ');
}

QString ExponentReading(const QString& exponent) {
    if (exponent == u"2") {
        return QStringLiteral("в квадрате");
    }
    if (exponent == u"3") {
        return QStringLiteral("в кубе");
    }
    return QStringLiteral("в степени ") + exponent;
}

QString SignWord(QChar sign) {
    switch (sign.unicode()) {
        case u'=':
            return QStringLiteral("равно");
        case u'+':
            return QStringLiteral("плюс");
        case u'-':
            return QStringLiteral("минус");
        case u'*':
            return QStringLiteral("умножить на");
        case u'/':
            return QStringLiteral("разделить на");
        default:
            return {};
    }
}

// The end of the run that starts at `at` and whose characters pass `inRun`.
template <typename TInRun>
qsizetype RunEnd(const QString& text, qsizetype at, TInRun inRun) {
    qsizetype end = at;
    while (end < text.size() && inRun(text, end)) {
        ++end;
    }
    return end;
}

bool InNumber(const QString& text, qsizetype at) {
    const QChar c = text[at];
    return c.isDigit() ||
           (c == u',' && at > 0 && text[at - 1].isDigit() && at + 1 < text.size() && text[at + 1].isDigit());
}

bool InIndex(const QString& text, qsizetype at) {
    return IsCyrillicSmall(text[at]) || text[at] == u'.';
}

bool InWord(const QString& text, qsizetype at) {
    return text[at].isLetter();
}

// A Latin letter written inside a Russian word for the Cyrillic one it looks like.
QString AsCyrillic(const QString& word) {
    static const std::pair<char16_t, char16_t> alike[] = {
        {u'a', u'а'}, {u'c', u'с'}, {u'e', u'е'}, {u'o', u'о'}, {u'p', u'р'}, {u'x', u'х'}, {u'y', u'у'},
        {u'k', u'к'}, {u'A', u'А'}, {u'B', u'В'}, {u'C', u'С'}, {u'E', u'Е'}, {u'H', u'Н'}, {u'K', u'К'},
        {u'M', u'М'}, {u'O', u'О'}, {u'P', u'Р'}, {u'T', u'Т'}, {u'X', u'Х'},
    };
    QString read = word;
    for (QChar& c : read) {
        for (const auto& [latin, cyrillic] : alike) {
            if (c == QChar(latin)) {
                c = QChar(cyrillic);
            }
        }
    }
    return read;
}

}  // namespace

QString FormulaReading(const QString& formula, std::vector<TReadMark> marks) {
    std::stable_sort(marks.begin(), marks.end(),
                     [](const TReadMark& a, const TReadMark& b) { return a.After < b.After; });
    QStringList words;
    QString open;  // opening brackets that go with the next word
    const auto add = [&](const QString& word) {
        words << open + word;
        open.clear();
    };
    auto mark = marks.cbegin();
    const auto readMarksUpTo = [&](qsizetype at) {
        for (; mark != marks.cend() && mark->After <= at; ++mark) {
            add(mark->Role == TMarkRole::mkExponent ? ExponentReading(mark->Text) : IndexReading(mark->Text));
        }
    };
    for (qsizetype at = 0; at < formula.size();) {
        const QChar c = formula[at];
        qsizetype next = at + 1;
        if (c.isSpace()) {
            // Blanks only make room for the marks.
        } else if (c == u'(') {
            open += c;
        } else if (c == u')') {
            if (!words.isEmpty() && open.isEmpty()) {
                words.back() += c;
            } else {
                add(QString(c));
            }
        } else if (c.isDigit()) {
            next = RunEnd(formula, at, InNumber);
            add(formula.mid(at, next - at));
        } else if (IsCyrillicSmall(c)) {
            // An index written on the line, right after its letter.
            next = RunEnd(formula, at, InIndex);
            add(IndexReading(formula.mid(at, next - at)));
        } else if (c.isLetter()) {
            add(LetterName(c));
        } else if (const QString sign = SignWord(c); !sign.isEmpty()) {
            add(sign);
        } else {
            add(QString(c));
        }
        readMarksUpTo(next);
        at = next;
    }
    readMarksUpTo(formula.size());
    if (!open.isEmpty()) {
        words << open;
    }
    return words.join(u' ');
}

QString LegendReading(const QString& legend, std::vector<TGapLetter> letters) {
    // From the last gap back, so that the earlier gaps keep their places.
    std::sort(letters.begin(), letters.end(),
              [](const TGapLetter& a, const TGapLetter& b) { return a.Start > b.Start; });
    QString filled = legend;
    for (const TGapLetter& letter : letters) {
        filled.replace(letter.Start, letter.Length, u' ' + letter.Letter + u' ');
    }

    QString read;
    const auto spaceBefore = [&] {
        if (!read.isEmpty() && !read.back().isSpace()) {
            read += u' ';
        }
    };
    for (qsizetype at = 0; at < filled.size();) {
        const QChar c = filled[at];
        if (c == u'=') {
            spaceBefore();
            read += QStringLiteral("равно");
            if (at + 1 < filled.size() && !filled[at + 1].isSpace()) {
                read += u' ';
            }
            ++at;
            continue;
        }
        if (!c.isLetter()) {
            read += c;
            ++at;
            continue;
        }
        const qsizetype end = RunEnd(filled, at, InWord);
        const QString word = filled.mid(at, end - at);
        at = end;
        const bool letterAlone = word.size() == 1 && (IsLatinLetter(word[0]) || word[0] == u'П');
        const bool letterWithIndex = word.size() > 1 && IsLatinLetter(word[0]) &&
                                     std::all_of(word.begin() + 1, word.end(), IsCyrillicSmall);
        if (!letterAlone && !letterWithIndex) {
            read += std::any_of(word.begin(), word.end(), IsCyrillicSmall) ? AsCyrillic(word) : word;
            continue;
        }
        spaceBefore();
        read += LetterName(word[0]);
        if (letterWithIndex) {
            read += u' ' + IndexReading(word.mid(1));
        }
        // "r-радиус": the dash after a letter stands apart, as it is said.
        if (at < filled.size() && filled[at] == u'-') {
            read += QStringLiteral(" -");
            ++at;
            if (at < filled.size() && !filled[at].isSpace()) {
                read += u' ';
            }
        }
    }
    return TextReading(read);
}

QString TextReading(const QString& text) {
    QString read;
    read.reserve(text.size() + 8);
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != u'№') {
            read += text[at];
            continue;
        }
        if (!read.isEmpty() && !read.back().isSpace()) {
            read += u' ';
        }
        read += QStringLiteral("номер");
        if (at + 1 < text.size() && !text[at + 1].isSpace()) {
            read += u' ';
        }
    }
    return read;
}
