// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture box: shows a figure picture unscaled from its top-left corner, cut at
// the box's edges. A transparent box leaves out the picture's transparent colour,
// so the window shows through there. Where the window has two device pixels to a
// pixel it shows the drawing made at twice the size, and in between that drawing
// scaled down smoothly (made at the first paint at that ratio). At one and at two
// the image lies over the picture's own rasters without a copy, so the picture
// must outlive the box (the catalogue's pictures last as long as the program).

#include <QImage>
#include <QWidget>

struct TFigurePicture;

class TPictureBox : public QWidget {
    Q_OBJECT
public:
    TPictureBox(QWidget* parent, const char* name, const QRect& box, bool transparent);

    void SetPicture(const TFigurePicture& picture);
    bool Transparent() const { return transparent_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage ImageFor(qreal ratio) const;

    bool transparent_;
    const TFigurePicture* picture_ = nullptr;
    // What the box draws, made for imageRatio_ (0 until the first paint).
    qreal imageRatio_ = 0;
    QImage image_;
};
