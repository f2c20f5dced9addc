// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ButtonFaces.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionButton>

QString ButtonFaceKey(const QStyleOption& option) {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const bool isDefault = button != nullptr && (button->features & QStyleOptionButton::DefaultButton);
    const bool isFlat = button != nullptr && (button->features & QStyleOptionButton::Flat);
    size_t colours = qHash(static_cast<int>(option.palette.currentColorGroup()));
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        colours = qHashMulti(colours, option.palette.color(static_cast<QPalette::ColorRole>(role)).rgba());
    }
    return QStringLiteral("tutor-button-%1-%2-%3%4-%5x%6-%7")
        .arg(static_cast<uint>(option.state))
        .arg(static_cast<int>(option.direction))
        .arg(isDefault ? 1 : 0)
        .arg(isFlat ? 1 : 0)
        .arg(option.rect.width())
        .arg(option.rect.height())
        .arg(static_cast<qulonglong>(colours), 0, 16);
}

void DrawButtonFace(const QStyleOption& option, QPainter* painter, const std::function<void(QPainter*)>& draw) {
    const int transform = painter->deviceTransform().type() | painter->worldTransform().type();
    if (option.rect.isEmpty() || transform > QTransform::TxTranslate) {
        draw(painter);
        return;
    }
    const QString key = ButtonFaceKey(option);
    QPixmap face;
    if (!QPixmapCache::find(key, &face)) {
        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter onImage(&image);
        onImage.translate(-option.rect.topLeft());
        draw(&onImage);
        onImage.end();
        face = QPixmap::fromImage(std::move(image));
        QPixmapCache::insert(key, face);
    }
    painter->drawPixmap(option.rect.topLeft(), face);
}
