#pragma once
// Keeps a push button's caption whole where the stand-in face runs a little
// wider than the face the layout names: the font is condensed, a few per cent at
// most, until the caption fits inside the button's frame. A caption that already
// fits keeps its font untouched; the height of the letters never changes.

class QPushButton;

void FitCaption(QPushButton* button);
