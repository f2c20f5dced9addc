#include "toolkit/Fonts.h"

#include <QStringList>

void InstallFontSubstitutes() {
    // Liberation shares Arial's and Times New Roman's metrics. Arial Black has no
    // free twin; DejaVu Sans, broad like it, stands in at the weight the layout asks.
    QFont::insertSubstitutions(QString::fromLatin1(MsSansSerif),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QString::fromLatin1(ArialBlack),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QString::fromLatin1(TimesNewRoman),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

QFont MakeFont(const char* face, int pixelHeight, bool bold, bool italic) {
    QFont font(QString::fromLatin1(face));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleHint(QFont::SansSerif);
    if (QLatin1StringView(face) == QLatin1StringView(TimesNewRoman)) {
        font.setStyleHint(QFont::Serif);
    }
    return font;
}

QFont WindowFont() { return MakeFont(MsSansSerif, 11); }
