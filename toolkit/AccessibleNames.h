// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name a screen reader says for a caption with a mnemonic (a button's, a menu
// item's): the caption's text without the marks that underline a letter, so "&"
// is not read aloud.

#include <QString>

// The text without its mnemonic marks: a lone "&" goes, "&&" stands for one "&".
QString WithoutMnemonic(const QString& text);
