// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture box: shows a figure picture unscaled from its top-left corner, cut at
// the box's edges. A transparent box leaves out the picture's transparent colour,
// so the window shows through there. The image is made once, when it is set, over
// the picture's own rasters without a copy, so the picture must outlive the box
// (the catalogue's pictures last as long as the program).

#include <QImage>
#include <QWidget>

struct TFigurePicture;

class TPictureBox : public QWidget {
    Q_OBJECT
public:
    TPictureBox(QWidget* parent, const char* name, const QRect& box, bool transparent);

    void SetPicture(const TFigurePicture& picture);
    bool Transparent() const { return transparent_; }
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool transparent_;
    QImage image_;
};
