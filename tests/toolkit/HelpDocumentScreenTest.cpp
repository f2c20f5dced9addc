// SPDX-License-Identifier: GPL-3.0-or-later
// The help document the program hands to the desktop: a well-formed HTML page in
// Russian, with no file of its own beside it, its sections, and a table of the
// eleven figures whose names and formulas are the catalogue's.

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include "core/FigureCatalogue.h"
#include "toolkit/CoreText.h"

namespace {

// A formula as text with its marks in place: an exponent as ^{..}, a subscript
// as _{..}; the blanks a mark stands in on the page are left out.
QString FormulaText(const TFigureEntry& entry) {
    QString formula = CoreText(entry.Formula);
    qsizetype from = 0;
    for (const TFigureMark& mark : entry.FormulaMarks) {
        qsizetype at = -1;
        for (int seen = 0; seen < mark.Occurrence; ++seen) {
            at = formula.indexOf(QChar(mark.After), at + 1);
        }
        EXPECT_GE(at, from) << entry.Formula;
        const QString placed =
            (mark.Role == TMarkRole::mkExponent ? QStringLiteral("^{") : QStringLiteral("_{")) +
            CoreText(mark.Text) + QLatin1Char('}');
        qsizetype blanks = 0;
        while (at + 1 + blanks < formula.size() && formula[at + 1 + blanks] == QLatin1Char(' ')) {
            ++blanks;
        }
        formula.replace(at + 1, blanks, placed);
        from = at + 1 + placed.size();
    }
    return formula;
}

struct TDocument {
    QString Error;
    QString Language;
    bool Utf8 = false;
    QStringList Headings;     // the sections'
    QList<QStringList> Rows;  // the figure table's body, cell by cell
    QStringList External;     // anything that names another file or place
};

// Reads the document as XML: HTML written so, that an XML reader takes it whole.
TDocument Read(const QString& path) {
    TDocument document;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        document.Error = QStringLiteral("cannot read ") + path;
        return document;
    }
    QXmlStreamReader reader(&file);
    bool inBody = false;
    bool inCell = false;
    QString* text = nullptr;
    QString heading;
    while (!reader.atEnd()) {
        reader.readNext();
        const QStringView name = reader.name();
        if (reader.isStartElement()) {
            const QXmlStreamAttributes attributes = reader.attributes();
            if (name == u"html") {
                document.Language = attributes.value(QLatin1StringView("lang")).toString();
            } else if (name == u"meta" && attributes.value(QLatin1StringView("charset"))
                                                  .compare(u"utf-8", Qt::CaseInsensitive) == 0) {
                document.Utf8 = true;
            } else if (name == u"h2") {
                heading.clear();
                text = &heading;
            } else if (name == u"tbody") {
                inBody = true;
            } else if (inBody && name == u"tr") {
                document.Rows.append(QStringList());
            } else if (inBody && name == u"td") {
                document.Rows.last().append(QString());
                text = &document.Rows.last().last();
                inCell = true;
            } else if (inCell && (name == u"sup" || name == u"sub")) {
                *text += name == u"sup" ? QStringLiteral("^{") : QStringLiteral("_{");
            }
            for (const char* link : {"src", "href", "data"}) {
                if (attributes.hasAttribute(QLatin1StringView(link))) {
                    document.External << name.toString() + QLatin1Char(' ') +
                                             attributes.value(QLatin1StringView(link)).toString();
                }
            }
            if (name == u"link" || name == u"script" || name == u"img" || name == u"iframe" ||
                name == u"object") {
                document.External << name.toString();
            }
        } else if (reader.isEndElement()) {
            if (name == u"h2") {
                document.Headings << heading.simplified();
                text = nullptr;
            } else if (name == u"td") {
                text = nullptr;
                inCell = false;
            } else if (inCell && (name == u"sup" || name == u"sub")) {
                *text += QLatin1Char('}');
            } else if (name == u"tbody") {
                inBody = false;
            }
        } else if (reader.isCharacters() && text != nullptr) {
            *text += reader.text();
        }
    }
    if (reader.hasError()) {
        document.Error = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    }
    return document;
}

const QString Path = QStringLiteral(TUTOR_PACKAGING_DIR "/СПРАВКА.HLP");

TEST(HelpDocument, IsWellFormedRussianHtmlOfItsOwn) {
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // What content sniffing reads first: an HTML document type.
    EXPECT_TRUE(file.readLine().trimmed().startsWith("<!DOCTYPE html>"));
    const TDocument document = Read(Path);
    ASSERT_EQ(document.Error.toStdString(), "");
    EXPECT_EQ(document.Language, QStringLiteral("ru"));
    EXPECT_TRUE(document.Utf8);
    EXPECT_EQ(document.External.join(QStringLiteral(", ")).toStdString(), "");
    for (const QString& section : {QStringLiteral("Начало"), QStringLiteral("Теория"), QStringLiteral("Тест"),
                                   QStringLiteral("Справка")}) {
        EXPECT_TRUE(document.Headings.contains(section)) << section.toStdString();
    }
}

TEST(HelpDocument, TablesEveryFigureOfTheCatalogueWithItsFormula) {
    const TDocument document = Read(Path);
    ASSERT_EQ(document.Error.toStdString(), "");
    ASSERT_EQ(document.Rows.size(), FigureCount);
    for (TFigureIndex index = 1; index <= FigureCount; ++index) {
        const TFigureEntry& entry = FigureCatalogue::Entry(index);
        const QStringList& row = document.Rows[index - 1];
        SCOPED_TRACE(entry.ListName);
        ASSERT_EQ(row.size(), 4);
        EXPECT_EQ(row[0].toStdString(), std::to_string(index));
        EXPECT_EQ(row[1].toStdString(), entry.ListName);
        EXPECT_EQ(row[2].toStdString(),
                  entry.Kind == TFigureKind::fkPlane ? "площадь" : "площадь полной поверхности");
        EXPECT_EQ(row[3].toStdString(), FormulaText(entry).toStdString());
    }
}

}  // namespace
