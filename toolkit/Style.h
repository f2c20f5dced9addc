// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's style: Fusion, with hints after 500 ms of rest, captions only
// on the boxes' buttons, the tool bar's extension icons drawn in code
// (ExtensionIcon.h), texts drawn from kept layouts (TextLayouts.h), disabled texts
// engraved (DisabledText.h). Everything else is Fusion's.

#include <QProxyStyle>

class TStyle : public QProxyStyle {
public:
    TStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override;
};
