#include "toolkit/PictureBox.h"

#include <QPainter>

#include "theory/PictureRule.h"

TPictureBox::TPictureBox(QWidget* parent, const char* name, const QRect& box, bool transparent)
    : QWidget(parent), transparent_(transparent) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(box);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TPictureBox::SetPicture(const TFigurePicture& picture) {
    const TBoxView view = ViewInBox(picture, width(), height(), transparent_);
    QImage image(view.Width, view.Height, QImage::Format_ARGB32);
    std::size_t at = 0;
    for (int y = 0; y < view.Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < view.Width; ++x, ++at) {
            const TRgb& pixel = view.Pixels[at];
            line[x] = view.Drawn[at] ? qRgba(pixel.R, pixel.G, pixel.B, 255) : qRgba(0, 0, 0, 0);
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
