#include "toolkit/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <QFontDatabase>
#include <QStringList>
#include <QTimer>
#include <array>
#include <string>

namespace {

// A layout face and the free faces that stand in for it, nearest first. Liberation
// shares Arial's and Times New Roman's metrics. Arial Black has no free twin;
// DejaVu Sans, broad like it, stands in at the weight the layout asks.
struct TFaceStandIns {
    const char* Face;
    std::array<const char*, 2> StandIns;
};
constexpr std::array<TFaceStandIns, 3> LayoutFaces = {{
    {MsSansSerif, {"Liberation Sans", "DejaVu Sans"}},
    {ArialBlack, {"DejaVu Sans", "Liberation Sans"}},
    {TimesNewRoman, {"Liberation Serif", "DejaVu Serif"}},
}};

// What each layout face's fonts are made from, in LayoutFaces' order: the face
// itself where it is installed, else the first installed stand-in followed by the
// face (so that a font still tells which face the layout named). Empty where
// neither is installed: the toolkit's fallback faces stand in.
std::array<QStringList, LayoutFaces.size()> familiesOfFace;

// Making a font asks fontconfig for its rendering settings, and fontconfig weighs
// every installed font to answer; the program makes some twenty fonts while it
// builds its screens. During that time fontconfig is shown only the families the
// layouts' faces resolve to; the toolkit has by then listed every installed font,
// and once start-up is over the system's whole configuration is back, so that text
// typed in a script those families lack falls back as anywhere else.
FcConfig* systemConfig = nullptr;

FcConfig* OnlyTheseFamilies(const QStringList& families) {
    FcConfig* config = FcInitLoadConfig();  // the system's settings (hinting, smoothing, second names)
    if (config == nullptr) {
        return nullptr;
    }
    std::string rules = "<?xml version=\"1.0\"?><fontconfig><selectfont><acceptfont>";
    for (const QString& family : families) {
        rules += "<pattern><patelt name=\"family\"><string>" + family.toHtmlEscaped().toStdString() +
                 "</string></patelt></pattern>";
    }
    // An empty pattern matches every font: all but the accepted are left out.
    rules += "</acceptfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
    const bool built =
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.c_str()), FcTrue) &&
        FcConfigBuildFonts(config);
    if (!built) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

void SeeOnlyTheFamiliesInUseDuringStartUp(const QStringList& families) {
    if (families.isEmpty() || systemConfig != nullptr) {
        return;
    }
    FcConfig* restricted = OnlyTheseFamilies(families);
    if (restricted == nullptr) {
        return;
    }
    systemConfig = FcConfigReference(nullptr);  // the current one, which the toolkit listed
    FcConfigSetCurrent(restricted);             // takes its own reference
    FcConfigDestroy(restricted);
    // Runs once the event loop starts, that is, after every screen is built.
    QTimer::singleShot(0, [] {
        FcConfigSetCurrent(systemConfig);
        FcConfigDestroy(systemConfig);
    });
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
    SeeOnlyTheFamiliesInUseDuringStartUp(inUse);
}

QString LayoutFace(const QFont& font) {
    const QStringList families = font.families();
    return families.size() > 1 ? families.at(1) : font.family();
}

QFont MakeFont(const char* face, int pixelHeight, bool bold, bool italic) {
    QFont font;
    for (std::size_t index = 0; index < LayoutFaces.size(); ++index) {
        if (QLatin1StringView(face) == QLatin1StringView(LayoutFaces[index].Face)) {
            font.setFamilies(familiesOfFace[index].isEmpty() ? QStringList{QString::fromLatin1(face)}
                                                             : familiesOfFace[index]);
        }
    }
    if (font.families().isEmpty()) {
        font.setFamily(QString::fromLatin1(face));
    }
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleHint(QFont::SansSerif);
    if (QLatin1StringView(face) == QLatin1StringView(TimesNewRoman)) {
        font.setStyleHint(QFont::Serif);
    }
    return font;
}

QFont WindowFont() {
    return MakeFont(MsSansSerif, 11);
}
