// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/TextLayouts.h"

#include <QCache>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QPainter>
#include <QString>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The flags laid out here. Mnemonic flags change nothing in a text without an
// ampersand, nor the line flags in one without line breaks or tabs.
constexpr int HandledFlags = Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignVCenter |
                             Qt::AlignBottom | Qt::AlignAbsolute | Qt::TextWordWrap |
                             Qt::TextForceLeftToRight | Qt::TextShowMnemonic | Qt::TextHideMnemonic |
                             Qt::TextDontClip | Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextDontPrint;

// Texts up to this many characters in all are kept; the least recently drawn go first.
constexpr int KeptCharacters = 256 * 1024;

// What keeping a text's layout costs, in characters.
qsizetype Cost(const QString& text) { return text.size() + 16; }

bool Handles(const QFont& font, int flags, const QString& text) {
    if ((flags & ~HandledFlags) != 0 || font.pixelSize() <= 0 || font.underline() || font.overline() ||
        font.strikeOut()) {
        return false;
    }
    // A text that could never be kept goes to the toolkit: the cache would drop
    // it as soon as it came in.
    if (Cost(text) > KeptCharacters) {
        return false;
    }
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'&' || u == u'\n' || u == u'\r' || u == u'\t' || u == 0x9c) {
            return false;
        }
    }
    return !text.isRightToLeft();
}

struct TKey {
    QString Text;
    QFont Font;
    qreal LineWidth;  // the room of a wrapping text; a text kept on its lines has no limit

    bool operator==(const TKey& other) const {
        return LineWidth == other.LineWidth && Text == other.Text && Font == other.Font;
    }
};

size_t qHash(const TKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.Text, key.Font, key.LineWidth);
}

// A text's lines as the toolkit lays them out: each placed a whole pixel below
// the one before, with the font's leading between them.
struct TLaidOut {
    QTextLayout Layout;
    std::vector<qreal> Bottoms;  // the height of the text down to the end of each line
    std::vector<qreal> Widths;   // the widest line so far, at each line
    qreal EmptyHeight = 0;       // the height an empty text takes
};

constexpr qreal Unlimited = 0x01000000;

// Never destroyed: the layouts hold font engines, and the toolkit takes its fonts
// down with the application, before the program's statics would go.
QCache<TKey, TLaidOut>& Kept() {
    static auto* kept = new QCache<TKey, TLaidOut>(KeptCharacters);
    return *kept;
}

const TLaidOut& LaidOut(const QFont& font, qreal lineWidth, const QString& text) {
    TKey key{text, font, lineWidth};
    if (const TLaidOut* kept = Kept().object(key)) {
        return *kept;
    }
    auto* laid = new TLaidOut;
    const QFontMetricsF metrics(font);
    if (text.isEmpty()) {
        laid->EmptyHeight = metrics.height();
    } else {
        QTextLayout& layout = laid->Layout;
        layout.setText(text);
        layout.setFont(font);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        const qreal leading = metrics.leading();
        qreal height = -leading;
        qreal width = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(lineWidth);
            height += leading;
            height = std::ceil(height);
            line.setPosition(QPointF(0, height));
            height += line.ascent() + line.descent();
            width = std::max(width, line.naturalTextWidth());
            laid->Bottoms.push_back(height);
            laid->Widths.push_back(width);
        }
        layout.endLayout();
    }
    const TLaidOut& result = *laid;
    // Only texts Handles() accepts come here, so the cache keeps this one.
    const bool kept = Kept().insert(std::move(key), laid, Cost(text));
    Q_ASSERT(kept);
    Q_UNUSED(kept);
    return result;
}

struct TPlaced {
    QRectF Bounds;
    int Lines = 0;  // how many of the lines are drawn
};

// Where the lines go in rect and how many of them are drawn: the toolkit stops
// laying out a drawn text at the first line that reaches the bottom of its rect,
// unless it is not to be cut there.
TPlaced Place(const TLaidOut& laid, const QRectF& rect, int flags, bool drawn) {
    qreal height = laid.EmptyHeight;
    qreal width = 0;
    int lines = static_cast<int>(laid.Bottoms.size());
    if (lines > 0) {
        if (drawn && (flags & Qt::TextDontClip) == 0) {
            const auto reaches = std::find_if(laid.Bottoms.begin(), laid.Bottoms.end(),
                                              [&](qreal bottom) { return bottom >= rect.height(); });
            if (reaches != laid.Bottoms.end()) {
                lines = static_cast<int>(reaches - laid.Bottoms.begin()) + 1;
            }
        }
        height = laid.Bottoms[static_cast<std::size_t>(lines - 1)];
        width = laid.Widths[static_cast<std::size_t>(lines - 1)];
    }
    qreal yOffset = 0;
    if (flags & Qt::AlignBottom) {
        yOffset = rect.height() - height;
    } else if (flags & Qt::AlignVCenter) {
        yOffset = (rect.height() - height) / 2;
    }
    const qreal xOffset = (flags & Qt::AlignHCenter) ? (rect.width() - width) / 2 : 0;
    return {QRectF(rect.x() + xOffset, rect.y() + yOffset, width, height), lines};
}

qreal LineWidthFor(int flags, const QRectF& rect) {
    return (flags & Qt::TextWordWrap) ? std::max<qreal>(0, rect.width()) : Unlimited;
}

int VisualFlags(int flags) {
    return static_cast<int>(QStyle::visualAlignment(Qt::LeftToRight, QFlag(flags)));
}

}  // namespace

namespace TextLayouts {

void Draw(QPainter* painter, const QRect& rect, int flags, const QString& text) {
    const QFont font = painter->font();
    // Automatic direction lays out a text that is not right to left as left to right.
    const bool leftToRight =
        (flags & Qt::TextForceLeftToRight) || painter->layoutDirection() != Qt::RightToLeft;
    if (!leftToRight || !Handles(font, flags, text)) {
        painter->drawText(rect, flags, text);
        return;
    }
    if (!painter->isActive() || text.isEmpty() || painter->pen().style() == Qt::NoPen ||
        (flags & Qt::TextDontPrint)) {
        return;
    }
    flags = VisualFlags(flags);
    const QRectF room(rect);
    const TLaidOut& laid = LaidOut(font, LineWidthFor(flags, room), text);
    const TPlaced placed = Place(laid, room, flags, true);
    const bool cut = (flags & Qt::TextDontClip) == 0 && !room.contains(placed.Bounds);
    if (cut) {
        painter->save();
        painter->setClipRect(room, Qt::IntersectClip);
    }
    for (int i = 0; i < placed.Lines; ++i) {
        const QTextLine line = laid.Layout.lineAt(i);
        const qreal xOffset = (flags & Qt::AlignHCenter) ? (room.width() - line.horizontalAdvance()) / 2 : 0;
        line.draw(painter, QPointF(room.x() + xOffset, placed.Bounds.y()));
    }
    if (cut) {
        painter->restore();
    }
}

QRect BoundingRect(const QFont& font, const QRect& rect, int flags, const QString& text) {
    if (!Handles(font, flags, text)) {
        return QFontMetrics(font).boundingRect(rect, flags, text);
    }
    flags = VisualFlags(flags);
    const QRectF room(rect);
    const TLaidOut& laid = LaidOut(font, LineWidthFor(flags, room), text);
    return Place(laid, room, flags, false).Bounds.toAlignedRect();
}

}  // namespace TextLayouts
