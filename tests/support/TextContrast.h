#pragma once
// Reads how well text stands out on a picture of a window, as a reader sees
// it: the contrast ratio of two colours as the accessibility guidelines
// define it (1 for equal colours, 21 for black on white), and the colours of
// the text and of its background found in a picture of the text's place.

#include "gui/wizard/uWizardStyle.h"

#include <QColor>
#include <QImage>

namespace halvane::test {

// The ratio of two colours is the program's own (ContrastRatio), which
// its style uses to choose the colours it measures here.
using halvane::ContrastRatio;

struct TTextContrast {
    QColor Background;
    QColor Text;
    // The pixels the text covers; none means no text was drawn in the
    // palette's text colours.
    qsizetype TextPixels = 0;
    double Ratio = 1.0;
};

// Compares a picture of a text's place with one of the same place drawn
// with every text colour of the palette transparent: the pixels that differ
// are the text's, and the second picture holds the background behind each.
// The ratio is the one the strokes of the letters reach (the strongest tenth
// of the text's pixels; the others are their edges, blends of the two).
TTextContrast MeasureTextContrast(const QImage& withText, const QImage& withoutText);

} // namespace halvane::test
