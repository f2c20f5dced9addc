#include "toolkit/Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <qpa/qplatformfontdatabase.h>

namespace {

// Makes face a second name of the first installed family of the stand-ins. The
// toolkit's own lookup then finds the face at once; a face it does not know sends
// every font made from it through fontconfig's matching and fallback lists, at
// a cost of milliseconds at start-up.
void StandIn(const char* face, const QStringList& standIns) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : standIns) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            QPlatformFontDatabase::registerAliasToFontFamily(family, QString::fromLatin1(face));
            return;
        }
    }
    // None installed: the toolkit's fallback faces stand in.
}

}  // namespace

void InstallFontSubstitutes() {
    // Liberation shares Arial's and Times New Roman's metrics. Arial Black has no
    // free twin; DejaVu Sans, broad like it, stands in at the weight the layout asks.
    StandIn(MsSansSerif, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    StandIn(ArialBlack, {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    StandIn(TimesNewRoman, {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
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
