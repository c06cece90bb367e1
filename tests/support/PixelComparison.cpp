/*
 * Compares two images pixel by pixel after converting both to premultiplied ARGB32, counting the
 * pixels whose values differ and keeping the largest gap in any one channel. ComparePixels fills a
 * TPixelComparison with both sizes and with the tolerance scaled to the expected picture's area;
 * Matches and Describe then read only those fields. When the sizes differ, ComparePixels returns
 * before scanning, so the counts stay zero and Describe reports only the sizes.
 */
#include "PixelComparison.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace halvane::test {
namespace {

std::string SizeText(const QSize& size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

std::string Levels(int levels) { return std::to_string(levels) + (levels == 1 ? " level" : " levels"); }

std::string Pixels(qsizetype pixels) { return std::to_string(pixels) + (pixels == 1 ? " pixel" : " pixels"); }

// Takes the largest of the four channel gaps. Because the callers pass premultiplied values, a
// loss of coverage also lowers the colour channels.
int ChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

} // namespace

// With Share 0.01 and AtLeast 16, a 16x16 picture gives floor(2.56) = 2, so the floor of 16 wins;
// a 256x256 picture gives floor(655.36) = 655.
qsizetype TPixelTolerance::AllowedPixels(qsizetype pixels) const {
    return std::max(AtLeast, static_cast<qsizetype>(std::floor(Share * static_cast<double>(pixels))));
}

bool TPixelComparison::Matches() const {
    return SameSize() && LargestDifference <= AllowedLevels && DifferingPixels <= AllowedPixels;
}

std::string TPixelComparison::Describe() const {
    if (!SameSize())
        return "the sizes differ: " + SizeText(ActualSize) + " pixels where " + SizeText(ExpectedSize) +
               " were expected";
    // Taken from the expected size, which equals the actual one once the size check above has
    // passed.
    const qsizetype total = static_cast<qsizetype>(ExpectedSize.width()) * ExpectedSize.height();
    std::string text =
        std::to_string(DifferingPixels) + " of " + Pixels(total) + (DifferingPixels == 1 ? " differs" : " differ");
    // When nothing differs, the "by up to" part is left out, which gives "0 of 256 pixels differ
    // (allowed: ...)".
    if (DifferingPixels > 0) text += ", by up to " + Levels(LargestDifference);
    return text + " (allowed: at most " + Pixels(AllowedPixels) + ", by up to " + Levels(AllowedLevels) + ")";
}

TPixelComparison ComparePixels(const QImage& expected, const QImage& actual, const TPixelTolerance& tolerance) {
    TPixelComparison result;
    result.ExpectedSize = expected.size();
    result.ActualSize = actual.size();
    result.AllowedLevels = tolerance.Levels;
    // Computed before the size check, so that a size mismatch still carries the allowed count.
    result.AllowedPixels = tolerance.AllowedPixels(static_cast<qsizetype>(expected.width()) * expected.height());
    if (!result.SameSize()) return result;
    // After premultiplication a fully transparent pixel is zero in every channel, whatever colour
    // it was given, so it never counts as a difference.
    const QImage a = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = actual.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (rowA[x] == rowB[x]) continue;
            ++result.DifferingPixels;
            result.LargestDifference = std::max(result.LargestDifference, ChannelDifference(rowA[x], rowB[x]));
        }
    }
    return result;
}

} // namespace halvane::test
