// The pixel comparison lets through what rounding gives (a level or two in a
// few pixels) and catches what a changed drawing gives: larger differences,
// or small ones in many pixels.
#include "CaseNames.h"
#include "PixelComparison.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>
#include <string>

using namespace halvane;
using halvane::test::ComparePixels;
using halvane::test::TPixelComparison;
using halvane::test::TPixelTolerance;

namespace {

// A picture like an icon: a transparent rim, a half-covered ring inside it
// and an opaque middle, with colours that vary from pixel to pixel and stay
// 60 levels away from either end.
QImage Picture(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int rim = std::min({x, y, size - 1 - x, size - 1 - y});
            const int alpha = rim == 0 ? 0 : rim == 1 ? 128 : 255;
            image.setPixel(x, y, qRgba(60 + (x * 7) % 130, 60 + (y * 11) % 130, 60 + ((x + y) * 5) % 130, alpha));
        }
    return image;
}

// The opaque pixel number i, row by row inside the ring.
QPoint Opaque(const QImage& image, int i) {
    const int inner = image.width() - 4;
    return {2 + i % inner, 2 + i / inner};
}

// Adds delta to one channel (0 red, 1 green, 2 blue, 3 alpha) of the first
// count opaque pixels.
QImage Shift(QImage image, int count, int channel, int delta) {
    for (int i = 0; i < count; ++i) {
        const QPoint at = Opaque(image, i);
        const QRgb p = image.pixel(at);
        int c[4] = {qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
        c[channel] += delta;
        image.setPixel(at, qRgba(c[0], c[1], c[2], c[3]));
    }
    return image;
}

// Moves the colour of a block of pixels by delta levels.
QImage MoveBlock(QImage image, const QRect& block, int delta) {
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            image.setPixel(x, y, qRgba(qRed(p) + delta, qGreen(p) + delta, qBlue(p) + delta, qAlpha(p)));
        }
    return image;
}

// The tolerance of the committed pictures that are stored without loss.
const TPixelTolerance Tolerance{2, 0.01, 16};

struct TComparisonCase {
    const char* What;
    int Size;
    std::function<QImage(QImage)> Change;
    bool Matches;
    qsizetype DifferingPixels;
    int LargestDifference;
};

class PixelComparison : public testing::TestWithParam<TComparisonCase> {};

TEST_P(PixelComparison, AllowsRoundingAndCatchesChanges) {
    const TComparisonCase& c = GetParam();
    const QImage expected = Picture(c.Size);
    const TPixelComparison result = ComparePixels(expected, c.Change(expected), Tolerance);
    EXPECT_EQ(result.Matches(), c.Matches) << result.Describe();
    EXPECT_EQ(result.DifferingPixels, c.DifferingPixels);
    EXPECT_EQ(result.LargestDifference, c.LargestDifference);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PixelComparison,
    testing::Values(
        TComparisonCase{"Identical", 16, [](QImage image) { return image; }, true, 0, 0},
        TComparisonCase{"SameDrawingInAnotherFormat", 16,
                        [](QImage image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); },
                        true, 0, 0},
        TComparisonCase{"OneLevelInAFewPixels", 16, [](QImage image) { return Shift(image, 3, 0, 1); }, true, 3, 1},
        TComparisonCase{"TwoLevelsDown", 16, [](QImage image) { return Shift(image, 1, 1, -2); }, true, 1, 2},
        TComparisonCase{"ThreeLevels", 16, [](QImage image) { return Shift(image, 1, 2, 3); }, false, 1, 3},
        // Less coverage darkens the pixel's colour as well.
        TComparisonCase{"CoverageCounts", 16, [](QImage image) { return Shift(image, 1, 3, -3); }, false, 1, 3},
        TComparisonCase{"ColourOfATransparentPixelIsNotSeen", 16,
                        [](QImage image) {
                            image.setPixel(0, 0, qRgba(255, 0, 255, 0));
                            return image;
                        },
                        true, 0, 0},
        // A 16x16 icon may differ in 16 of its 256 pixels, not in 1 % (2).
        TComparisonCase{"SmallPictureUpToItsFloor", 16, [](QImage image) { return Shift(image, 16, 0, 1); }, true,
                        16, 1},
        TComparisonCase{"SmallPictureBeyondItsFloor", 16, [](QImage image) { return Shift(image, 17, 0, 1); },
                        false, 17, 1},
        // 1 % of 256x256 pixels is 655.
        TComparisonCase{"LargePictureUpToItsShare", 256, [](QImage image) { return Shift(image, 655, 1, -1); },
                        true, 655, 1},
        TComparisonCase{"LargePictureBeyondItsShare", 256, [](QImage image) { return Shift(image, 656, 1, -1); },
                        false, 656, 1},
        TComparisonCase{"BlockMovedBy60Levels", 16,
                        [](QImage image) { return MoveBlock(image, QRect(5, 5, 6, 6), 60); }, false, 36, 60},
        TComparisonCase{"BlockMovedBy60LevelsInALargePicture", 256,
                        [](QImage image) { return MoveBlock(image, QRect(100, 100, 6, 6), -60); }, false, 36, 60},
        TComparisonCase{"AnotherSize", 16, [](QImage image) { return image.copy(0, 0, 16, 17); }, false, 0, 0}),
    test::NameCasesBy(&TComparisonCase::What));

TEST(PixelComparisonText, SaysHowManyPixelsDifferByHowMuchAndWhatIsAllowed) {
    const QImage expected = Picture(16);
    EXPECT_EQ(ComparePixels(expected, MoveBlock(expected, QRect(5, 5, 6, 6), 60), Tolerance).Describe(),
              "36 of 256 pixels differ, by up to 60 levels (allowed: at most 16 pixels, by up to 2 levels)");
    EXPECT_EQ(ComparePixels(expected, Shift(expected, 1, 0, 1), Tolerance).Describe(),
              "1 of 256 pixels differs, by up to 1 level (allowed: at most 16 pixels, by up to 2 levels)");
    EXPECT_EQ(ComparePixels(expected, expected.copy(0, 0, 16, 17), Tolerance).Describe(),
              "the sizes differ: 16x17 pixels where 16x16 were expected");
}

} // namespace
