// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ExtensionIcon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPolygonF>

namespace {

// Two chevrons pointing to where the hidden items are, in the text colour.
class TExtensionIconEngine : public QIconEngine {
public:
    explicit TExtensionIconEngine(Qt::Orientation orientation) : orientation_(orientation) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QPalette palette = QGuiApplication::palette();
        const QColor colour = palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                                            QPalette::WindowText);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(colour, 1));
        const qreal side = std::min(rect.width(), rect.height());
        const QPointF centre = QRectF(rect).center();
        const qreal arm = side / 4;
        for (const qreal offset : {-arm / 2, arm / 2}) {
            QPolygonF chevron;
            if (orientation_ == Qt::Horizontal) {  // >>
                chevron << QPointF(centre.x() + offset - arm / 2, centre.y() - arm)
                        << QPointF(centre.x() + offset + arm / 2, centre.y())
                        << QPointF(centre.x() + offset - arm / 2, centre.y() + arm);
            } else {  // two chevrons pointing down
                chevron << QPointF(centre.x() - arm, centre.y() + offset - arm / 2)
                        << QPointF(centre.x(), centre.y() + offset + arm / 2)
                        << QPointF(centre.x() + arm, centre.y() + offset - arm / 2);
            }
            painter->drawPolyline(chevron);
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new TExtensionIconEngine(orientation_); }

private:
    Qt::Orientation orientation_;
};

}  // namespace

QIcon ExtensionIcon(Qt::Orientation orientation) { return QIcon(new TExtensionIconEngine(orientation)); }
