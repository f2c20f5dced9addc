// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook the build puts beside the program: a well-formed Russian HTML page
// of its own, no file or place named outside it; "СПРАВКА.HLP" beside it leads to
// it. Its sections, its table of formulas and each figure's section agree with
// the program: names, definitions and formulas with the catalogue, pictures with
// the program's own pixels, each formula's spoken name with what a screen reader
// hears on the figure's page.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include "core/FigureCatalogue.h"
#include "core/ScreenId.h"
#include "support/ScreenTesting.h"
#include "toolkit/CoreText.h"
#include "toolkit/Form.h"

namespace {

const QString Folder = QStringLiteral(TUTOR_BUILD_DIR);
const QString Document = Folder + QStringLiteral("/СПРАВКА.HLP");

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

// The letters of a formula in that form: each Latin letter or П, with its subscript.
QSet<QString> LettersOf(const QString& formula) {
    QSet<QString> letters;
    for (qsizetype at = 0; at < formula.size(); ++at) {
        const QChar c = formula[at];
        if (!c.isLetter()) {
            continue;
        }
        QString letter(c);
        if (formula.mid(at + 1, 2) == u"_{") {
            const qsizetype end = formula.indexOf(u'}', at);
            letter = formula.mid(at, end - at + 1);
            at = end;
        }
        letters << letter;
    }
    return letters;
}

struct TMath {
    QString Text;  // the program's form: π as П, the centre dot as *, marks as ^{..} and _{..}
    QString Label;
    QString AltText;
    bool Block = false;
};

struct TPicture {
    QString Source;
    QString Sources;
    QString Description;
    int Width = 0;
    int Height = 0;
};

struct TSection {
    QString Heading;
    QStringList Definitions;
    QList<TMath> Formulas;  // shown as blocks
    QStringList Letters;    // the explained letters, in the formula's form
    QList<TPicture> Pictures;
};

struct TDocument {
    QString Error;
    QString Language;
    bool Utf8 = false;
    QStringList Headings;  // the sections' (h2)
    QList<QStringList> Rows;  // the formula table's body, cell by cell
    QList<TMath> RowFormulas;
    QMap<QString, TSection> Sections;  // by id
    QStringList External;  // anything that names another file or place
    QStringList Wrappers;  // elements that show source text as it stands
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
    bool inBlockquote = false;
    bool inTerm = false;
    TSection* section = nullptr;
    QString* text = nullptr;
    QString heading;
    TMath math;
    bool inMath = false;
    struct TFrame {
        QString Name;
        int Children = 0;
        bool Closes = false;
    };
    QList<TFrame> frames;
    while (!reader.atEnd()) {
        reader.readNext();
        const QString name = reader.name().toString();
        if (reader.isStartElement()) {
            const QXmlStreamAttributes attributes = reader.attributes();
            const auto attribute = [&](const char* key) { return attributes.value(QLatin1StringView(key)).toString(); };
            if (inMath) {
                bool closes = false;
                if (!frames.isEmpty()) {
                    TFrame& parent = frames.last();
                    if ((parent.Name == u"msup" || parent.Name == u"msub") && parent.Children == 1) {
                        math.Text += parent.Name == u"msup" ? QStringLiteral("^{") : QStringLiteral("_{");
                        closes = true;
                    }
                    ++parent.Children;
                }
                frames.append({name, 0, closes});
            } else if (name == u"html") {
                document.Language = attribute("lang");
            } else if (name == u"meta" && attribute("charset").compare(u"utf-8", Qt::CaseInsensitive) == 0) {
                document.Utf8 = true;
            } else if (name == u"h2") {
                heading.clear();
                text = &heading;
            } else if (name == u"section") {
                section = &document.Sections[attribute("id")];
            } else if (section != nullptr && name == u"h3") {
                text = &section->Heading;
            } else if (section != nullptr && name == u"blockquote") {
                inBlockquote = true;
            } else if (section != nullptr && inBlockquote && name == u"p") {
                section->Definitions.append(QString());
                text = &section->Definitions.last();
            } else if (section != nullptr && name == u"dt") {
                inTerm = true;
            } else if (section != nullptr && name == u"img") {
                section->Pictures.append({attribute("src"), attribute("srcset"), attribute("alt"),
                                          attribute("width").toInt(), attribute("height").toInt()});
            } else if (name == u"tbody") {
                inBody = document.Rows.isEmpty() && !document.Headings.isEmpty() &&
                         document.Headings.last() == u"Все формулы";
            } else if (inBody && name == u"tr") {
                document.Rows.append(QStringList());
            } else if (inBody && name == u"td") {
                document.Rows.last().append(QString());
                text = &document.Rows.last().last();
            }
            if (name == u"math") {
                inMath = true;
                math = {QString(), attribute("aria-label"), attribute("alttext"), attribute("display") == u"block"};
                frames.clear();
            }
            if (name == u"pre" || name == u"xmp" || name == u"plaintext") {
                document.Wrappers << name;
            }
            for (const char* link : {"src", "href", "data", "srcset"}) {
                const QString target = attribute(link);
                if (!target.isEmpty() && !target.startsWith(u"data:image/png;base64,") && !target.startsWith(u'#')) {
                    document.External << name + QLatin1Char(' ') + target.left(40);
                }
            }
            if (name == u"link" || name == u"script" || name == u"iframe" || name == u"object" ||
                name == u"embed") {
                document.External << name;
            }
        } else if (reader.isEndElement()) {
            if (inMath && name == u"math") {
                inMath = false;
                if (inBody) {
                    document.RowFormulas.append(math);
                    if (text != nullptr) {
                        *text += math.Text;
                    }
                } else if (section != nullptr && inTerm) {
                    section->Letters.append(math.Text);
                } else if (section != nullptr && math.Block) {
                    section->Formulas.append(math);
                }
            } else if (inMath) {
                if (frames.last().Closes) {
                    math.Text += QLatin1Char('}');
                }
                frames.removeLast();
            } else if (name == u"h2") {
                document.Headings << heading.simplified();
                text = nullptr;
            } else if (name == u"td" || name == u"h3" || name == u"p") {
                text = nullptr;
            } else if (name == u"blockquote") {
                inBlockquote = false;
            } else if (name == u"dt") {
                inTerm = false;
            } else if (name == u"section") {
                section = nullptr;
            } else if (name == u"tbody") {
                inBody = false;
            }
        } else if (reader.isCharacters()) {
            if (inMath) {
                QString characters = reader.text().toString().trimmed();
                characters.replace(u'π', u'П').replace(u'·', u'*');
                math.Text += characters;
            } else if (text != nullptr) {
                *text += reader.text();
            }
        }
    }
    if (reader.hasError()) {
        document.Error = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    }
    for (TSection& each : document.Sections) {
        for (QString& definition : each.Definitions) {
            definition = definition.simplified();
        }
    }
    return document;
}

const TDocument& Handbook() {
    static const TDocument document = Read(Document);
    return document;
}

QString SectionOf(const TFigureEntry& entry) {
    return QStringLiteral("figure-") + CoreText(entry.Pictures.front());
}

TEST(HelpDocument, BesideTheProgramLeadsToOneWellFormedRussianHtmlPageOfItsOwn) {
    // The name the program asks for is a link to a page whose name says HTML,
    // which is how a browser types a local file.
    const QFileInfo help(Document);
    ASSERT_TRUE(help.isSymLink()) << Document.toStdString();
    EXPECT_EQ(help.symLinkTarget(), Folder + QStringLiteral("/справка.html"));
    EXPECT_TRUE(QFileInfo(help.symLinkTarget()).isFile());

    QFile file(Document);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // What content sniffing reads first: an HTML document type.
    EXPECT_TRUE(file.readLine().trimmed().startsWith("<!DOCTYPE html>"));
    const TDocument& document = Handbook();
    ASSERT_EQ(document.Error.toStdString(), "");
    EXPECT_EQ(document.Language, QStringLiteral("ru"));
    EXPECT_TRUE(document.Utf8);
    EXPECT_EQ(document.External.join(QStringLiteral(", ")).toStdString(), "");
    EXPECT_EQ(document.Wrappers.join(QStringLiteral(", ")).toStdString(), "");
    EXPECT_EQ(document.Headings.join(QStringLiteral(" | ")).toStdString(),
              "Содержание | Для чего эта программа | Начальное окно | Выбор фигуры | Страница фигуры | Тест | "
              "Клавиши | С программой экранного доступа | Крупный масштаб экрана | Справка | Все формулы | "
              "Фигуры");
}

TEST(HelpDocument, TablesEveryFigureOfTheCatalogueWithItsFormula) {
    const TDocument& document = Handbook();
    ASSERT_EQ(document.Error.toStdString(), "");
    ASSERT_EQ(document.Rows.size(), FigureCount);
    ASSERT_EQ(document.RowFormulas.size(), FigureCount);
    for (TFigureIndex index = 1; index <= FigureCount; ++index) {
        const TFigureEntry& entry = FigureCatalogue::Entry(index);
        const QStringList& row = document.Rows[index - 1];
        SCOPED_TRACE(entry.ListName);
        ASSERT_EQ(row.size(), 4);
        EXPECT_EQ(row[0].toStdString(), std::to_string(index));
        // The list's own name, quoted as the program spells it.
        EXPECT_EQ(row[1].toStdString(), "«" + std::string(entry.ListName) + "»");
        EXPECT_EQ(row[2].toStdString(),
                  entry.Kind == TFigureKind::fkPlane ? "площадь" : "площадь полной поверхности");
        EXPECT_EQ(row[3].toStdString(), FormulaText(entry).toStdString());
    }
    EXPECT_EQ(document.Rows[2][1], QStringLiteral("«Параллелограм»"));
}

TEST(HelpDocument, EachFigureHasItsSectionWithTheCataloguesDefinitionAndFormulaAndEveryLetterExplained) {
    const TDocument& document = Handbook();
    ASSERT_EQ(document.Error.toStdString(), "");
    ASSERT_EQ(document.Sections.size(), FigureCount);
    for (TFigureIndex index = 1; index <= FigureCount; ++index) {
        const TFigureEntry& entry = FigureCatalogue::Entry(index);
        SCOPED_TRACE(entry.ListName);
        ASSERT_TRUE(document.Sections.contains(SectionOf(entry)));
        const TSection& section = document.Sections[SectionOf(entry)];
        EXPECT_TRUE(section.Heading.startsWith(QString::number(index) + QStringLiteral(". ")))
            << section.Heading.toStdString();
        QStringList definitions;
        for (std::string_view definition : entry.Definitions) {
            definitions << CoreText(definition).simplified();
        }
        EXPECT_EQ(section.Definitions, definitions);
        ASSERT_EQ(section.Formulas.size(), 1);
        EXPECT_EQ(section.Formulas[0].Text.toStdString(), FormulaText(entry).toStdString());
        QStringList explained = section.Letters;
        explained.sort();
        QStringList used = LettersOf(FormulaText(entry)).values();
        used.sort();
        EXPECT_EQ(explained.join(u' ').toStdString(), used.join(u' ').toStdString());
    }
    // The handbook names the figures in correct Russian and quotes the list's spelling.
    EXPECT_EQ(document.Sections[QStringLiteral("figure-parallelogram")].Heading, QStringLiteral("3. Параллелограмм"));
    EXPECT_EQ(document.Sections[QStringLiteral("figure-triangle")].Heading,
              QStringLiteral("4. Прямоугольный треугольник"));
}

QImage DataImage(const QString& uri) {
    const QString prefix = QStringLiteral("data:image/png;base64,");
    if (!uri.startsWith(prefix)) {
        return {};
    }
    return QImage::fromData(QByteArray::fromBase64(uri.mid(prefix.size()).toLatin1()), "PNG");
}

// Pixels that differ from the picture's, at most a few named.
QString Differences(const QImage& image, const TFigurePicture& picture, bool twice) {
    const int scale = twice ? 2 : 1;
    if (image.width() != scale * picture.Width || image.height() != scale * picture.Height) {
        return QStringLiteral("size %1 x %2").arg(image.width()).arg(image.height());
    }
    int differ = 0;
    QString first;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * image.width() + x;
            const TRgb want = picture.Palette[twice ? picture.DoubleIndices[at] : picture.Indices[at]];
            const QRgb got = image.pixel(x, y);
            if (qRed(got) != want.R || qGreen(got) != want.G || qBlue(got) != want.B) {
                if (differ++ == 0) {
                    first = QStringLiteral("(%1, %2)").arg(x).arg(y);
                }
            }
        }
    }
    return differ == 0 ? QString() : QStringLiteral("%1 pixels, first at %2").arg(differ).arg(first);
}

TEST(HelpDocument, ShowsEachFiguresOwnPicturesAsTheProgramHoldsThem) {
    const TDocument& document = Handbook();
    ASSERT_EQ(document.Error.toStdString(), "");
    for (TFigureIndex index = 1; index <= FigureCount; ++index) {
        const TFigureEntry& entry = FigureCatalogue::Entry(index);
        const TSection& section = document.Sections[SectionOf(entry)];
        ASSERT_EQ(section.Pictures.size(), static_cast<qsizetype>(entry.Pictures.size())) << entry.ListName;
        for (std::size_t n = 0; n < entry.Pictures.size(); ++n) {
            const TFigurePicture& picture = FigureCatalogue::PictureById(entry.Pictures[n]);
            const TPicture& shown = section.Pictures[static_cast<qsizetype>(n)];
            SCOPED_TRACE(picture.Id);
            EXPECT_EQ(shown.Width, picture.Width);
            EXPECT_EQ(shown.Height, picture.Height);
            EXPECT_FALSE(shown.Description.isEmpty());
            EXPECT_EQ(Differences(DataImage(shown.Source), picture, false).toStdString(), "");
            ASSERT_TRUE(shown.Sources.endsWith(QStringLiteral(" 2x"))) << shown.Sources.left(40).toStdString();
            EXPECT_EQ(Differences(DataImage(shown.Sources.chopped(3)), picture, true).toStdString(), "");
        }
    }
}

QString NameOf(QObject* object) {
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(object);
    return readable != nullptr ? readable->text(QAccessible::Name) : QStringLiteral("<none>");
}

// Every formula of the page is named by what a screen reader says for that
// formula on the figure's page in the program.
TEST(HelpDocument, EachFormulaIsNamedAsTheProgramReadsIt) {
    const TDocument& document = Handbook();
    ASSERT_EQ(document.Error.toStdString(), "");
    ASSERT_EQ(document.RowFormulas.size(), FigureCount);
    TScreenFixture fixture;
    for (TFigureIndex figure = 1; figure <= FigureCount; ++figure) {
        const TFigureEntry& entry = FigureCatalogue::Entry(figure);
        auto& page = fixture.Form<TForm>(ScreenName(PageOfFigure(figure)));
        SCOPED_TRACE(page.objectName().toStdString());
        QLabel* formula = nullptr;
        for (QLabel* label : page.Client()->findChildren<QLabel*>()) {
            if (label->text() == CoreText(entry.Formula)) {
                formula = label;
            }
        }
        ASSERT_NE(formula, nullptr);
        const QString heard = NameOf(formula);
        ASSERT_FALSE(heard.isEmpty());
        const TSection& section = document.Sections[SectionOf(entry)];
        ASSERT_EQ(section.Formulas.size(), 1);
        for (const TMath& math : {document.RowFormulas[figure - 1], section.Formulas[0]}) {
            EXPECT_EQ(math.Label.toStdString(), heard.toStdString());
            EXPECT_EQ(math.AltText.toStdString(), heard.toStdString());
        }
    }
}

}  // namespace
