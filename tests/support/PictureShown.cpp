// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PictureShown.h"

#include <algorithm>
#include <cmath>

#include "core/PictureRule.h"

namespace {

QColor Expected(const TFigurePicture& picture, bool twice, bool transparent, const QColor& window, int x,
                int y) {
    const std::size_t at = twice ? static_cast<std::size_t>(y) * 2 * picture.Width + x
                                 : static_cast<std::size_t>(y) * picture.Width + x;
    const TRgb& colour = picture.Palette[(twice ? picture.DoubleIndices : picture.Indices)[at]];
    if (transparent && colour == TransparentColourOf(picture)) {
        return window;
    }
    return QColor(colour.R, colour.G, colour.B);
}

QString Describe(int x, int y, const QColor& shown) {
    return QStringLiteral("device pixel (%1,%2) is (%3,%4,%5)")
        .arg(x)
        .arg(y)
        .arg(shown.red())
        .arg(shown.green())
        .arg(shown.blue());
}

}  // namespace

TShownPicture CompareShown(const QImage& shown, QSize box, const TFigurePicture& picture, bool transparent,
                           const QColor& window) {
    TShownPicture result;
    const qreal ratio = shown.devicePixelRatio();
    const bool twice = ratio > 1;
    const int scale = twice ? 2 : 1;
    const TKeptPart kept = KeptPart(picture, box.width(), box.height());
    const int width = std::min(shown.width(), static_cast<int>(std::floor(kept.Width * ratio)));
    const int height = std::min(shown.height(), static_cast<int>(std::floor(kept.Height * ratio)));
    // Drawing pixels to a device pixel; the footprint of a device pixel is widened
    // by one drawing pixel each way, for the smoothing's reach.
    const qreal step = scale / ratio;
    const int reach = step == 1 ? 0 : 1;
    const int lastX = scale * kept.Width - 1;
    const int lastY = scale * kept.Height - 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            int low[3] = {255, 255, 255};
            int high[3] = {0, 0, 0};
            bool asStored = false;
            const int x0 = std::max(0, static_cast<int>(std::floor(x * step)) - reach);
            const int x1 = std::min(lastX, static_cast<int>(std::ceil((x + 1) * step)) - 1 + reach);
            const int y0 = std::max(0, static_cast<int>(std::floor(y * step)) - reach);
            const int y1 = std::min(lastY, static_cast<int>(std::ceil((y + 1) * step)) - 1 + reach);
            for (int v = y0; v <= y1; ++v) {
                for (int u = x0; u <= x1; ++u) {
                    const QColor c = Expected(picture, twice, transparent, window, u, v);
                    const int channels[3] = {c.red(), c.green(), c.blue()};
                    for (int k = 0; k < 3; ++k) {
                        low[k] = std::min(low[k], channels[k]);
                        high[k] = std::max(high[k], channels[k]);
                    }
                    asStored = asStored || c == pixel;
                }
            }
            const int channels[3] = {pixel.red(), pixel.green(), pixel.blue()};
            bool within = true;
            for (int k = 0; k < 3; ++k) {
                within = within && channels[k] >= low[k] && channels[k] <= high[k];
            }
            ++result.Checked;
            // One colour under the pixel: exactly that; an edge: between its colours.
            const bool uniform = low[0] == high[0] && low[1] == high[1] && low[2] == high[2];
            if (!within || (uniform && !asStored)) {
                if (result.Wrong++ == 0) {
                    result.FirstWrong = Describe(x, y, pixel);
                }
            } else if (!asStored) {
                ++result.Between;
            }
        }
    }
    return result;
}
