// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's handbook, one self-contained HTML page: the text of
// packaging/handbook.html.in with the figures filled in from the program itself:
// the catalogue's names, definitions and formulas, the pictures built into the
// program (as PNG data), and each formula in MathML named by the reading a
// screen reader hears in the program.
//
//   make_handbook TEMPLATE OUTPUT

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/FigureCatalogue.h"
#include "toolkit/CoreText.h"
#include "toolkit/FormulaMarks.h"
#include "toolkit/FormulaReading.h"

namespace {

// A letter of a formula as the handbook writes it (π for the program's "П"),
// with its subscript, if any, and what it stands for.
struct TLetter {
    const char* Letter;
    const char* Subscript;
    const char* Meaning;
};

// What the handbook says of a figure beyond the catalogue's texts.
struct TFigureNotes {
    const char* Name;  // in correct Russian; the list's own name is quoted beside it where it differs
    std::vector<TLetter> Letters;
    const char* Note;  // a paragraph after the letters, or none
};

constexpr const char* Pi = "число π, примерно 3,14 (в программе оно записано буквой «П»)";

const TFigureNotes& NotesOf(TFigureIndex figure) {
    static const std::vector<TFigureNotes> notes{
        {"Прямоугольник",
         {{"S", nullptr, "площадь прямоугольника"}, {"a", nullptr, "длина прямоугольника"},
          {"b", nullptr, "ширина прямоугольника"}},
         nullptr},
        {"Круг", {{"S", nullptr, "площадь круга"}, {"π", nullptr, Pi}, {"r", nullptr, "радиус круга"}}, nullptr},
        {"Параллелограмм",
         {{"S", nullptr, "площадь параллелограмма"},
          {"a", nullptr, "основание: сторона, к которой проведена высота"},
          {"h", nullptr, "высота: перпендикуляр, опущенный на основание из противоположной стороны"}},
         nullptr},
        {"Прямоугольный треугольник",
         {{"S", nullptr, "площадь прямоугольного треугольника"},
          {"a", nullptr, "один катет (сторона, прилежащая к прямому углу)"},
          {"b", nullptr, "другой катет"}},
         "Формула программы — для прямоугольного треугольника: его площадь равна половине произведения "
         "катетов, ведь два таких треугольника складываются в прямоугольник со сторонами a и b. Площадь "
         "любого треугольника равна половине произведения стороны на высоту, проведённую к ней."},
        {"Параллелепипед",
         {{"S", nullptr, "площадь полной поверхности параллелепипеда"}, {"a", nullptr, "длина основания"},
          {"b", nullptr, "ширина основания"}, {"h", nullptr, "высота параллелепипеда"}},
         "Формула верна для прямоугольного параллелепипеда, все шесть граней которого — прямоугольники: "
         "по две грани площадью a·b, a·h и b·h."},
        {"Сфера",
         {{"S", nullptr, "площадь сферы"}, {"π", nullptr, Pi},
          {"r", nullptr, "радиус сферы: расстояние от центра до любой точки сферы"}},
         nullptr},
        {"Тетраэдр",
         {{"S", nullptr, "площадь полной поверхности тетраэдра"},
          {"S", "осн", "площадь основания: треугольника, на котором стоит тетраэдр"},
          {"S", "бок.поверх.", "площадь боковой поверхности: сумма площадей трёх остальных треугольников"}},
         nullptr},
        {"Пирамида",
         {{"S", nullptr, "площадь полной поверхности пирамиды"},
          {"S", "осн", "площадь основания: многоугольника, на котором стоит пирамида"},
          {"S", "бок.поверх", "площадь боковой поверхности: сумма площадей всех боковых граней-треугольников"}},
         "Второй рисунок показывает, какие две площади складываются."},
        {"Конус",
         {{"S", nullptr, "площадь полной поверхности конуса"}, {"π", nullptr, Pi},
          {"r", nullptr, "радиус основания"},
          {"L", nullptr, "длина образующей: отрезка от вершины конуса до окружности основания"}},
         "Слагаемые формулы: πrL — площадь боковой поверхности, πr² — площадь круга в основании."},
        {"Цилиндр",
         {{"S", nullptr, "площадь полной поверхности цилиндра"}, {"π", nullptr, Pi},
          {"r", nullptr, "радиус основания"}, {"h", nullptr, "высота цилиндра"}},
         "Раскрыв скобки, получим 2πr² — площадь двух оснований — и 2πrh — площадь боковой поверхности."},
        {"Призма",
         {{"S", nullptr, "площадь полной поверхности призмы"}, {"P", nullptr, "периметр основания"},
          {"h", nullptr, "высота призмы"},
          {"S", "осн", "площадь основания; как её найти, зависит от того, какая фигура лежит в основании"}},
         "Ph — площадь боковой поверхности прямой призмы, 2Sосн — площадь двух её оснований."},
    };
    static_assert(FigureCount == 11, "a note for every figure");
    return notes.at(static_cast<std::size_t>(figure - 1));
}

// What each picture shows, for a reader who does not see it.
QString PictureDescription(std::string_view id) {
    static const std::pair<std::string_view, const char*> descriptions[] = {
        {"rectangle", "Прямоугольник; сторона a сверху, сторона b справа."},
        {"circle", "Круг; из центра к краю проведён радиус r."},
        {"parallelogram", "Параллелограмм с основанием a; высота h опущена на основание."},
        {"triangle", "Прямоугольный треугольник с прямым углом внизу слева; катет a вертикальный, катет b "
                     "горизонтальный."},
        {"parallelepiped", "Прямоугольный параллелепипед: длина основания a, ширина b, высота h; невидимые "
                           "рёбра показаны пунктиром."},
        {"sphere", "Сфера с центром o и радиусом r; задняя половина экватора показана пунктиром."},
        {"tetrahedron", "Тетраэдр из четырёх треугольников; невидимые рёбра показаны пунктиром."},
        {"pyramid", "Четырёхугольная пирамида; высота опущена из вершины в центр основания o; рёбра "
                    "основания a и b, боковое ребро c."},
        {"pyramid-areas", "Пятиугольная пирамида, на которой подписаны площадь основания Sосн и площадь "
                          "боковой поверхности Sбок.поверх."},
        {"cone", "Конус: радиус основания r, образующая L; высота проведена из вершины в центр основания o."},
        {"cylinder", "Цилиндр: радиус основания r, высота h — ось между центрами оснований o₁ и o, "
                     "образующая L."},
        {"prism", "Треугольная призма высотой h; стороны основания a, b и c."},
    };
    for (const auto& [picture, description] : descriptions) {
        if (picture == id) {
            return QString::fromUtf8(description);
        }
    }
    return {};
}

QString Escaped(std::string_view text) {
    return CoreText(text).simplified().toHtmlEscaped();
}

QString Token(const char* element, const QString& text) {
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1StringView(element), text.toHtmlEscaped());
}

// The formula in MathML: its letters, numbers and signs, "П" as π, "*" as a centre
// dot, each mark on the letter it follows; the blanks that make room for a mark
// on the program's page are left out.
QString FormulaMathMl(const TFigureEntry& entry) {
    const QString formula = CoreText(entry.Formula);
    const std::vector<TReadMark> marks = FormulaReadMarks(formula, entry.FormulaMarks);
    QStringList tokens;
    QString number;
    const auto endNumber = [&] {
        if (!number.isEmpty()) {
            tokens << Token("mn", number);
            number.clear();
        }
    };
    for (qsizetype at = 0; at < formula.size(); ++at) {
        const QChar c = formula[at];
        if (c.isDigit() || (c == u',' && !number.isEmpty())) {
            number += c;
        } else {
            endNumber();
            if (c == u'П') {
                tokens << Token("mi", QStringLiteral("π"));
            } else if (c.isLetter()) {
                tokens << Token("mi", QString(c));
            } else if (!c.isSpace()) {
                tokens << Token("mo", c == u'*' ? QStringLiteral("·") : QString(c));
            }
        }
        for (const TReadMark& mark : marks) {
            if (mark.After == at + 1) {
                endNumber();
                const bool exponent = mark.Role == TMarkRole::mkExponent;
                tokens.last() = QStringLiteral("<%1>%2%3</%1>")
                                    .arg(QLatin1StringView(exponent ? "msup" : "msub"), tokens.last(),
                                         Token(exponent ? "mn" : "mtext", mark.Text));
            }
        }
    }
    endNumber();
    return QStringLiteral("<mrow>") + tokens.join(QString()) + QStringLiteral("</mrow>");
}

// The reading the program's formula label is named by.
QString Reading(const TFigureEntry& entry) {
    const QString formula = CoreText(entry.Formula);
    return FormulaReading(formula, FormulaReadMarks(formula, entry.FormulaMarks));
}

QString Math(const TFigureEntry& entry, bool block) {
    const QString reading = Reading(entry).toHtmlEscaped();
    return QStringLiteral("<math%1 aria-label=\"%2\" alttext=\"%2\">%3</math>")
        .arg(block ? QStringLiteral(" display=\"block\"") : QString(), reading, FormulaMathMl(entry));
}

QString LetterMath(const TLetter& letter) {
    const QString mi = Token("mi", QString::fromUtf8(letter.Letter));
    if (letter.Subscript == nullptr) {
        return QStringLiteral("<math>") + mi + QStringLiteral("</math>");
    }
    return QStringLiteral("<math><msub>") + mi + Token("mtext", QString::fromUtf8(letter.Subscript)) +
           QStringLiteral("</msub></math>");
}

QString SectionId(const TFigureEntry& entry) {
    return QStringLiteral("figure-") + CoreText(entry.Pictures.front());
}

// The picture as PNG data: the program's own pixels, at their size, or the
// drawing at twice the size.
QString PngData(const TFigurePicture& picture, bool twice) {
    const int width = twice ? 2 * picture.Width : picture.Width;
    const int height = twice ? 2 * picture.Height : picture.Height;
    const std::span<const std::uint8_t> indices = twice ? picture.DoubleIndices : picture.Indices;
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (const TRgb& colour : picture.Palette) {
        colours << qRgb(colour.R, colour.G, colour.B);
    }
    image.setColorTable(colours);
    for (int y = 0; y < height; ++y) {
        std::memcpy(image.scanLine(y), indices.data() + static_cast<std::size_t>(y) * width,
                    static_cast<std::size_t>(width));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

QString PictureElement(std::string_view id) {
    const TFigurePicture& picture = FigureCatalogue::PictureById(id);
    QString srcset;
    if (!picture.DoubleIndices.empty()) {
        srcset = QStringLiteral(" srcset=\"%1 2x\"").arg(PngData(picture, true));
    }
    return QStringLiteral("<figure><img src=\"%1\"%2 width=\"%3\" height=\"%4\" alt=\"%5\"/></figure>\n")
        .arg(PngData(picture, false), srcset)
        .arg(picture.Width)
        .arg(picture.Height)
        .arg(PictureDescription(id).toHtmlEscaped());
}

QString FigureSection(const TFigureEntry& entry) {
    const TFigureNotes& notes = NotesOf(entry.Index);
    const QString name = QString::fromUtf8(notes.Name);
    const QString id = SectionId(entry);
    QString html = QStringLiteral("<section id=\"%1\" aria-labelledby=\"%1-name\">\n<h3 id=\"%1-name\">%2. %3</h3>\n")
                       .arg(id)
                       .arg(entry.Index)
                       .arg(name.toHtmlEscaped());
    if (CoreText(entry.ListName) != name) {
        html += QStringLiteral("<p>В списке программы: «%1».</p>\n").arg(Escaped(entry.ListName));
    }
    for (std::string_view picture : entry.Pictures) {
        html += PictureElement(picture);
    }
    html += QStringLiteral("<p>Определение на странице фигуры:</p>\n<blockquote class=\"definition\">\n");
    for (std::string_view definition : entry.Definitions) {
        html += QStringLiteral("<p>%1</p>\n").arg(Escaped(definition));
    }
    html += QStringLiteral("</blockquote>\n");
    html += entry.Kind == TFigureKind::fkPlane ? QStringLiteral("<p>Формула площади:</p>\n")
                                               : QStringLiteral("<p>Формула площади полной поверхности:</p>\n");
    html += Math(entry, true) + QLatin1Char('\n');
    html += QStringLiteral("<p>Что означают буквы:</p>\n<dl class=\"letters\">\n");
    for (const TLetter& letter : notes.Letters) {
        html += QStringLiteral("<dt>%1</dt><dd>%2</dd>\n")
                    .arg(LetterMath(letter), QString::fromUtf8(letter.Meaning).toHtmlEscaped());
    }
    html += QStringLiteral("</dl>\n");
    if (notes.Note != nullptr) {
        html += QStringLiteral("<p>%1</p>\n").arg(QString::fromUtf8(notes.Note).toHtmlEscaped());
    }
    return html + QStringLiteral("</section>\n");
}

QString FormulaRow(const TFigureEntry& entry) {
    return QStringLiteral("<tr><td>%1</td><td><a href=\"#%2\">«%3»</a></td><td>%4</td><td>%5</td></tr>\n")
        .arg(entry.Index)
        .arg(SectionId(entry), Escaped(entry.ListName),
             entry.Kind == TFigureKind::fkPlane ? QStringLiteral("площадь")
                                                : QStringLiteral("площадь полной поверхности"),
             Math(entry, false));
}

QString ContentsItem(const TFigureEntry& entry) {
    return QStringLiteral("<li><a href=\"#%1\">%2</a></li>\n")
        .arg(SectionId(entry), QString::fromUtf8(NotesOf(entry.Index).Name).toHtmlEscaped());
}

bool Fill(QString& page, const QString& placeholder, const QString& text) {
    if (page.count(placeholder) != 1) {
        std::fprintf(stderr, "make_handbook: the template must hold %s once\n", placeholder.toUtf8().constData());
        return false;
    }
    page.replace(placeholder, text.endsWith(u'\n') ? text.chopped(1) : text);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_handbook TEMPLATE OUTPUT\n");
        return 2;
    }
    QFile source(QFile::decodeName(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_handbook: cannot read %s\n", argv[1]);
        return 1;
    }
    QString page = QString::fromUtf8(source.readAll());
    QString contents;
    QString table;
    QString sections;
    for (TFigureIndex figure = 1; figure <= FigureCount; ++figure) {
        const TFigureEntry& entry = FigureCatalogue::Entry(figure);
        contents += ContentsItem(entry);
        table += FormulaRow(entry);
        sections += FigureSection(entry);
    }
    if (!Fill(page, QStringLiteral("@FIGURE_CONTENTS@"), contents) ||
        !Fill(page, QStringLiteral("@FORMULA_TABLE@"), table) ||
        !Fill(page, QStringLiteral("@FIGURE_SECTIONS@"), sections) ||
        !Fill(page, QStringLiteral("@SAMPLE_READING@"), Reading(FigureCatalogue::Entry(2)).toHtmlEscaped())) {
        return 1;
    }
    QSaveFile output(QFile::decodeName(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(page.toUtf8()) < 0 || !output.commit()) {
        std::fprintf(stderr, "make_handbook: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
