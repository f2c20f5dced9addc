// SPDX-License-Identifier: GPL-3.0-or-later
// A caption's text as a screen reader says it: without its mnemonic marks.
#include "toolkit/AccessibleNames.h"

QString WithoutMnemonic(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                plain += u'&';
                ++i;
            }
            continue;
        }
        plain += text[i];
    }
    return plain;
}
