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
    picture_ = &picture;
    imageRatio_ = 0;
    image_ = QImage();
    update();
}

QImage TPictureBox::ImageFor(qreal ratio) const {
    const TFigurePicture& picture = *picture_;
    const TKeptPart kept = KeptPart(picture, this->width(), this->height());
    if (kept.Width <= 0 || kept.Height <= 0 || picture.Palette.empty()) {
        return {};
    }
    const bool twice = ratio > 1 && !picture.DoubleIndices.empty();
    const int scale = twice ? 2 : 1;
    const int stride = scale * picture.Width;
    const int width = scale * kept.Width;
    const int height = scale * kept.Height;
    // The kept part of one of the picture's own rasters, without a copy. An opaque
    // box takes the 32-bit words where there are any, which the painter copies as they are.
    QImage image;
    if (!transparent_ && !twice && !picture.Words.empty()) {
        image = QImage(reinterpret_cast<const uchar*>(picture.Words.data()), width, height,
                       static_cast<qsizetype>(stride) * 4, QImage::Format_RGB32);
    } else {
        // One index a pixel; a transparent box gives the left-out colour's entries
        // no alpha, and the painter draws them as nothing.
        const TRgb leftOut = TransparentColourOf(picture);
        QList<QRgb> colours;
        colours.reserve(static_cast<qsizetype>(picture.Palette.size()));
        for (const TRgb& colour : picture.Palette) {
            colours.push_back(transparent_ && colour == leftOut ? qRgba(0, 0, 0, 0)
                                                                : qRgb(colour.R, colour.G, colour.B));
        }
        image = QImage((twice ? picture.DoubleIndices : picture.Indices).data(), width, height, stride,
                       QImage::Format_Indexed8);
        image.setColorTable(colours);
    }
    if (!twice || ratio >= 2) {
        image.setDevicePixelRatio(scale);
        return image;
    }
    // In between, the device pixels the kept part covers, each the average of the
    // drawing's pixels under it; the left-out colour stays left out, in part at the edges.
    QImage between =
        image.convertToFormat(transparent_ ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32)
            .scaled(qRound(kept.Width * ratio), qRound(kept.Height * ratio), Qt::IgnoreAspectRatio,
                    Qt::SmoothTransformation);
    between.setDevicePixelRatio(ratio);
    return between;
}

void TPictureBox::paintEvent(QPaintEvent*) {
    // The window may have moved to a screen of another ratio since the last paint.
    const qreal ratio = devicePixelRatioF();
    if (picture_ != nullptr && ratio != imageRatio_) {
        image_ = ImageFor(ratio);
        imageRatio_ = ratio;
    }
    if (image_.isNull()) {
        return;
    }
    QPainter painter(this);
    // Hard pixel edges where the painter itself must scale (above two): no smoothing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(0, 0), image_);
}
