// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts by the face names the screens ask for, sized by character height in
// pixels. The named faces are Windows faces; where they are missing the nearest free faces
// that the set-up installs stand in for them.

#include <QFont>

inline constexpr const char* MsSansSerif = "MS Sans Serif";
inline constexpr const char* ArialBlack = "Arial Black";
inline constexpr const char* TimesNewRoman = "Times New Roman";

// Finds what stands in for each face and, until the first input (the screens are
// built by then), shows fontconfig only those families; called once by the
// application, before any font is made.
// Buys: with a desktop's 439 fonts, start-up 1.28 instead of 1.51 times the bare window (bench/run).
// Checked against Qt: FontFallbackScreenTest, text in other scripts gets a plain Qt field's glyphs.
void InstallFontSubstitutes();

// A font of the face, or of its stand-in where the face is missing.
QFont MakeFont(const char* face, int pixelHeight, bool bold = false, bool italic = false);

// The face a screen asked for when it made the font with MakeFont.
QString LayoutFace(const QFont& font);

// "MS Sans Serif", 11 px, regular: every window's own font.
QFont WindowFont();
