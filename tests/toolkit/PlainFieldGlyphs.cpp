// SPDX-License-Identifier: GPL-3.0-or-later
// A plain Qt program, without the tutor's toolkit set-up: prints the glyphs a text
// field draws for a text in a font, one line per run of one font file,
// "family: glyph glyph ...". Arguments: the font as QFont::toString gives it, its
// families joined by ';', the text.

#include <QApplication>
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <cstdio>

#include "toolkit/GlyphRuns.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: plain_field_glyphs FONT FAMILIES TEXT\n");
        return 2;
    }
    QFont font;
    font.fromString(args.at(1));
    font.setFamilies(args.at(2).split(u';'));
    std::fputs(GlyphRuns(font, args.at(3)).toUtf8().constData(), stdout);
    return 0;
}
