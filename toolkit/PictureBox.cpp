// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PictureBox.h"

#include <QAccessibleWidget>
#include <QPainter>

#include "core/PictureRule.h"

namespace {

// Screen readers meet a picture box as an image, named by its figure.
QAccessibleInterface* PictureBoxAccessible(const QString& className, QObject* object) {
    if (className == QLatin1StringView(TPictureBox::staticMetaObject.className()) && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

TPictureBox::TPictureBox(QWidget* parent, const char* name, const QRect& box, bool transparent)
    : QWidget(parent), transparent_(transparent) {
    static const bool accessible = (QAccessible::installFactory(PictureBoxAccessible), true);
    (void)accessible;
    setObjectName(QString::fromLatin1(name));
    setGeometry(box);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TPictureBox::SetPicture(const TFigurePicture& picture) {
    // The kept part of one of the picture's own rasters, without a copy, the
    // picture's width as the stride. An opaque box takes the 32-bit words, which
    // the painter copies as they are.
    const TKeptPart kept = KeptPart(picture, this->width(), this->height());
    if (kept.Width <= 0 || kept.Height <= 0 || picture.Palette.empty()) {
        image_ = QImage();
        update();
        return;
    }
    if (!transparent_ && !picture.Words.empty()) {
        image_ = QImage(reinterpret_cast<const uchar*>(picture.Words.data()), kept.Width, kept.Height,
                        static_cast<qsizetype>(picture.Width) * 4, QImage::Format_RGB32);
        update();
        return;
    }
    // One index a pixel; a transparent box gives the left-out colour's entries no
    // alpha, and the painter draws them as nothing.
    const TRgb leftOut = TransparentColourOf(picture);
    QList<QRgb> colours;
    colours.reserve(static_cast<qsizetype>(picture.Palette.size()));
    for (const TRgb& colour : picture.Palette) {
        colours.push_back(transparent_ && colour == leftOut ? qRgba(0, 0, 0, 0)
                                                            : qRgb(colour.R, colour.G, colour.B));
    }
    image_ = QImage(picture.Indices.data(), kept.Width, kept.Height, picture.Width, QImage::Format_Indexed8);
    image_.setColorTable(colours);
    update();
}

void TPictureBox::paintEvent(QPaintEvent*) {
    if (image_.isNull()) {
        return;
    }
    QPainter painter(this);
    // Hard pixel edges at every scale: no smoothing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(0, 0), image_);
}
