#pragma once
// Fonts by the names the layouts use, sized by character height in pixels. The
// named faces are Windows faces; where they are missing the nearest free faces
// that the set-up installs stand in for them.

#include <QFont>

inline constexpr const char* MsSansSerif = "MS Sans Serif";
inline constexpr const char* ArialBlack = "Arial Black";
inline constexpr const char* TimesNewRoman = "Times New Roman";

// Registers the stand-in faces and shows fontconfig only the families the program
// draws in; called once by the application before any font is made.
void InstallFontSubstitutes();

QFont MakeFont(const char* face, int pixelHeight, bool bold = false, bool italic = false);

// "MS Sans Serif", 11 px, regular: every window's own font.
QFont WindowFont();
