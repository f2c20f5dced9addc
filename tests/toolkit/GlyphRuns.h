// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The glyphs a text field draws for a text in a font: one line per run of one font
// file, "family: glyph glyph ...". Glyph 0 is a font's missing-glyph box.

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QTextLayout>

inline QString GlyphRuns(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QString runs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        runs += run.rawFont().familyName() + u':';
        for (const quint32 glyph : run.glyphIndexes()) {
            runs += u' ' + QString::number(glyph);
        }
        runs += u'\n';
    }
    return runs;
}
