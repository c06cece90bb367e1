/*
 * Finds the pixels where the picture with text differs from the one without and pairs each with
 * its background colour. It then takes the contrast ratio at the tenth-strongest position as the
 * text's contrast. Both pictures are read as opaque RGB32, and only the area they share is
 * scanned.
 */
#include "TextContrast.h"

#include <algorithm>
#include <vector>

namespace halvane::test {

TTextContrast MeasureTextContrast(const QImage& withText, const QImage& withoutText) {
    TTextContrast out;
    const QImage text = withText.convertToFormat(QImage::Format_RGB32);
    const QImage background = withoutText.convertToFormat(QImage::Format_RGB32);
    struct TPixel {
        double ratio;
        QRgb text, background;
    };
    std::vector<TPixel> pixels;
    for (int y = 0; y < std::min(text.height(), background.height()); ++y)
        for (int x = 0; x < std::min(text.width(), background.width()); ++x) {
            const QRgb t = text.pixel(x, y), b = background.pixel(x, y);
            if (t != b) pixels.push_back({ContrastRatio(QColor(t), QColor(b)), t, b});
        }
    out.TextPixels = static_cast<qsizetype>(pixels.size());
    if (pixels.empty()) return out;
    // With 25 differing pixels this points at index 2. The descending nth_element puts the
    // third-highest ratio there; with fewer than 10 pixels it is the highest.
    const auto strokes = pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 10);
    std::nth_element(pixels.begin(), strokes, pixels.end(),
                     [](const TPixel& a, const TPixel& b) { return a.ratio > b.ratio; });
    out.Ratio = strokes->ratio;
    out.Text = QColor(strokes->text);
    out.Background = QColor(strokes->background);
    return out;
}

} // namespace halvane::test
