#include "toolkit/PictureBox.h"

#include <QPainter>
#include <algorithm>

#include "theory/PictureRule.h"

TPictureBox::TPictureBox(QWidget* parent, const char* name, const QRect& box, bool transparent)
    : QWidget(parent), transparent_(transparent) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(box);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TPictureBox::SetPicture(const TFigurePicture& picture) {
    // ViewInBox's rule, applied without its per-pixel vectors: start-up sets some
    // twenty pictures, and the vectors took most of that time.
    const int width = std::clamp(this->width(), 0, picture.Width);
    const int height = std::clamp(this->height(), 0, picture.Height);
    if (!transparent_) {
        // The kept part of the picture as it is, without a copy: its rows are 3-byte
        // RGB, top first, and the picture's own width is the stride.
        static_assert(sizeof(TRgb) == 3);
        image_ = width > 0 && height > 0
                     ? QImage(reinterpret_cast<const uchar*>(picture.Pixels.data()), width, height,
                              static_cast<qsizetype>(picture.Width) * 3, QImage::Format_RGB888)
                     : QImage();
        update();
        return;
    }
    const TRgb leftOut = TransparentColourOf(picture);
    // Premultiplied is what the painter draws without converting; the alpha is
    // only ever 0 or 255, so the colours are the picture's own.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const TRgb* from = &picture.At(0, y);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const TRgb& pixel = from[x];
            line[x] = pixel == leftOut ? qRgba(0, 0, 0, 0) : qRgb(pixel.R, pixel.G, pixel.B);
        }
    }
    image_ = std::move(image);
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
