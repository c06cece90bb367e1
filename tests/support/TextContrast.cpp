#include "TextContrast.h"


#include <algorithm>
#include <cmath>
#include <vector>

namespace halvane::test {

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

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
    const auto strokes = pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 10);
    std::nth_element(pixels.begin(), strokes, pixels.end(),
                     [](const TPixel& a, const TPixel& b) { return a.ratio > b.ratio; });
    out.Ratio = strokes->ratio;
    out.Text = QColor(strokes->text);
    out.Background = QColor(strokes->background);
    return out;
}

} // namespace halvane::test
