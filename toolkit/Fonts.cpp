// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Fonts.h"

#if defined(TUTOR_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QStringList>
#include <array>
#include <string>

namespace {

// A face the screens ask for and the free faces that stand in for it, nearest first. Liberation
// shares Arial's and Times New Roman's metrics. Arial Black has no free twin;
// DejaVu Sans, broad like it, stands in at the weight asked for.
struct TFaceStandIns {
    const char* Face;
    std::array<const char*, 2> StandIns;
};
constexpr std::array<TFaceStandIns, 3> LayoutFaces = {{
    {MsSansSerif, {"Liberation Sans", "DejaVu Sans"}},
    {ArialBlack, {"DejaVu Sans", "Liberation Sans"}},
    {TimesNewRoman, {"Liberation Serif", "DejaVu Serif"}},
}};

// What each such face's fonts are made from, in LayoutFaces' order: the face
// itself where it is installed, else the first installed stand-in followed by the
// face (so that a font still tells which face was asked for). Empty where
// neither is installed: the toolkit's fallback faces stand in.
std::array<QStringList, LayoutFaces.size()> familiesOfFace;

// Making a font asks fontconfig for its rendering settings, and fontconfig weighs
// every installed font to answer; the program makes some twenty fonts while it
// builds its screens. The toolkit first lists every installed font; fontconfig
// is then shown only the families the screens' faces resolve to, until the user's
// first key, click or drop, from which on it sees the system's whole configuration
// again: text typed or pasted in a script those families lack falls back to the
// system's fonts as anywhere else. Any fonts made after that point cost their
// full weight; the screens make theirs while they are built.
#if defined(TUTOR_FONTCONFIG)
class TWholeConfigOnFirstInput : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::DragEnter:
        case QEvent::Drop:
            if (FcConfig* whole = FcInitLoadConfigAndFonts()) {
                FcConfigSetCurrent(whole);  // takes its own reference
                FcConfigDestroy(whole);
            }
            deleteLater();
            qApp->removeEventFilter(this);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};
#endif

void SeeOnlyTheFamiliesUntilFirstInput([[maybe_unused]] const QStringList& families) {
#if defined(TUTOR_FONTCONFIG)
    static bool restricted = false;
    if (families.isEmpty() || restricted) {
        return;
    }
    FcConfig* config = FcConfigGetCurrent();  // what the toolkit has listed the fonts from
    std::string rules = "<?xml version=\"1.0\"?><fontconfig><selectfont><acceptfont>";
    for (const QString& family : families) {
        rules += "<pattern><patelt name=\"family\"><string>" + family.toHtmlEscaped().toStdString() +
                 "</string></patelt></pattern>";
    }
    // An empty pattern matches every font: all but the accepted are left out.
    rules += "</acceptfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
    if (config == nullptr ||
        !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.c_str()), FcTrue) ||
        !FcConfigBuildFonts(config)) {
        return;
    }
    restricted = true;
    qApp->installEventFilter(new TWholeConfigOnFirstInput(qApp));
#endif
}

}  // namespace

void InstallFontSubstitutes() {
    const QStringList installed = QFontDatabase::families();  // lists the fonts with the system's configuration
    QStringList inUse;
    for (std::size_t face = 0; face < LayoutFaces.size(); ++face) {
        const QString name = QString::fromLatin1(LayoutFaces[face].Face);
        familiesOfFace[face].clear();
        if (installed.contains(name, Qt::CaseInsensitive)) {
            familiesOfFace[face] = QStringList{name};
        } else {
            for (const char* standIn : LayoutFaces[face].StandIns) {
                const QString family = QString::fromLatin1(standIn);
                if (installed.contains(family, Qt::CaseInsensitive)) {
                    familiesOfFace[face] = QStringList{family, name};
                    break;
                }
            }
        }
        if (!familiesOfFace[face].isEmpty() && !inUse.contains(familiesOfFace[face].first())) {
            inUse.append(familiesOfFace[face].first());
        }
    }
    SeeOnlyTheFamiliesUntilFirstInput(inUse);
}

QString LayoutFace(const QFont& font) {
    const QStringList families = font.families();
    return families.size() > 1 ? families.at(1) : font.family();
}

QFont MakeFont(const char* face, int pixelHeight, bool bold, bool italic) {
    QFont font;
    font.setFamilies({QString::fromLatin1(face)});
    for (std::size_t index = 0; index < LayoutFaces.size(); ++index) {
        if (QLatin1StringView(face) == QLatin1StringView(LayoutFaces[index].Face) &&
            !familiesOfFace[index].isEmpty()) {
            font.setFamilies(familiesOfFace[index]);
            break;
        }
    }
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleHint(QLatin1StringView(face) == QLatin1StringView(TimesNewRoman) ? QFont::Serif
                                                                                   : QFont::SansSerif);
    return font;
}

QFont WindowFont() {
    return MakeFont(MsSansSerif, 11);
}
