#include "toolkit/PictureBox.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "theory/PictureRule.h"

TPictureBox::TPictureBox(QWidget* parent, const char* name, const QRect& box, bool transparent)
    : QWidget(parent), transparent_(transparent) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(box);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TPictureBox::SetPicture(const TFigurePicture& picture) {
    // The picture rule straight into the image, without ViewInBox's per-pixel
    // vectors: start-up sets some twenty pictures, and the vectors took most of that time.
    const TKeptPart kept = KeptPart(picture, this->width(), this->height());
    const int width = kept.Width;
    const int height = kept.Height;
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
    // The pictures are drawn in a few pure colours: one byte a pixel, an index into
    // them, with the left-out colour as the one transparent entry. A picture of
    // more colours than that takes four bytes a pixel, premultiplied, which is what
    // the painter draws without converting; its alpha is only ever 0 or 255.
    QImage indexed(width, height, QImage::Format_Indexed8);
    QList<QRgb> colours{qRgba(0, 0, 0, 0)};
    const auto packed = [](const std::uint8_t* rgb) {
        return std::uint32_t{rgb[0]} | std::uint32_t{rgb[1]} << 8 | std::uint32_t{rgb[2]} << 16;
    };
    const std::uint32_t transparent = packed(reinterpret_cast<const std::uint8_t*>(&leftOut));
    std::uint32_t last = transparent;
    uchar lastIndex = 0;
    bool fits = true;
    for (int y = 0; y < height && fits; ++y) {
        const auto* rgb = reinterpret_cast<const std::uint8_t*>(&picture.At(0, y));
        uchar* line = indexed.scanLine(y);
        for (int x = 0; x < width; ++x, rgb += 3) {
            const std::uint32_t pixel = packed(rgb);
            if (pixel != last) {
                const QRgb colour = pixel == transparent ? qRgba(0, 0, 0, 0) : qRgb(rgb[0], rgb[1], rgb[2]);
                const auto at = std::find(colours.begin(), colours.end(), colour);
                if (at == colours.end() && colours.size() == 256) {
                    fits = false;
                    break;
                }
                lastIndex = static_cast<uchar>(at - colours.begin());
                if (at == colours.end()) {
                    colours.push_back(colour);
                }
                last = pixel;
            }
            line[x] = lastIndex;
        }
    }
    if (fits) {
        indexed.setColorTable(colours);
        image_ = std::move(indexed);
        update();
        return;
    }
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
