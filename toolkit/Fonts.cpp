#include "toolkit/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <qpa/qplatformfontdatabase.h>
#include <QFontDatabase>
#include <QStringList>
#include <array>
#include <string>

namespace {

// The families the program draws in: the layouts' faces and their stand-ins.
constexpr std::array<const char*, 7> FamiliesInUse = {MsSansSerif,       ArialBlack,         TimesNewRoman,
                                                      "Liberation Sans", "Liberation Serif", "DejaVu Sans",
                                                      "DejaVu Serif"};

// Fontconfig weighs every installed font each time a font is made, and the program
// makes some twenty at start-up; it only ever draws in FamiliesInUse, so fontconfig
// is shown only those. The system's settings (hinting, smoothing, second names)
// stay as they are. Where none of the families is installed, nothing changes.
void SeeOnlyTheFamiliesInUse() {
    FcConfig* config = FcInitLoadConfig();  // the system's configuration, before any font is listed
    if (config == nullptr) {
        return;
    }
    std::string rules = "<?xml version=\"1.0\"?><fontconfig><selectfont><acceptfont>";
    for (const char* family : FamiliesInUse) {
        rules += std::string("<pattern><patelt name=\"family\"><string>") + family +
                 "</string></patelt></pattern>";
    }
    // An empty pattern matches every font: all but the accepted are left out.
    rules += "</acceptfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
    bool usable =
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.c_str()), FcTrue) &&
        FcConfigBuildFonts(config);
    if (usable) {
        FcPattern* any = FcPatternCreate();
        FcObjectSet* family = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* found = FcFontList(config, any, family);
        usable = found != nullptr && found->nfont > 0;
        if (found != nullptr) {
            FcFontSetDestroy(found);
        }
        FcObjectSetDestroy(family);
        FcPatternDestroy(any);
    }
    if (usable) {
        FcConfigSetCurrent(config);  // takes its own reference
    }
    FcConfigDestroy(config);
}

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
    SeeOnlyTheFamiliesInUse();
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

QFont WindowFont() {
    return MakeFont(MsSansSerif, 11);
}
