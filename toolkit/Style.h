// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's style: Fusion, or the style -style names, with hints after 500 ms
// of rest, captions only on the boxes' buttons, the tool bar's extension icons
// drawn in code (ExtensionIcon.h), texts drawn from kept layouts (TextLayouts.h),
// disabled texts engraved (DisabledText.h), one palette of each content and one
// icon of each kind for what the base style keeps in the pixmap cache. Everything
// else is the base style's.

#include <QIcon>
#include <QPalette>
#include <QProxyStyle>
#include <array>
#include <vector>

class TStyle : public QProxyStyle {
public:
    // Over the toolkit's style of that name (-style), Fusion when there is none.
    explicit TStyle(const QString& base = {});

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

private:
    QPalette KeptPalette(const QPalette& palette) const;

    mutable std::vector<QPalette> palettes_;
    mutable std::array<QIcon, 4> boxIcons_;  // information, warning, critical, question
};
