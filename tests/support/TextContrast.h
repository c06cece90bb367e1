#pragma once
// Reads how well text stands out on a picture of a window, as a reader sees
// it: the contrast ratio of two colours as the accessibility guidelines
// define it (1 for equal colours, 21 for black on white), and the colours of
// the text and of its background found in a picture of the text's place.

#include <QColor>
#include <QImage>

namespace halvane::test {

// The relative luminance of a colour (0 for black, 1 for white).
double RelativeLuminance(const QColor& colour);
// (lighter + 0.05) / (darker + 0.05), from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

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
