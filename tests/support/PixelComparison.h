#pragma once
// Compares two pictures by their decoded pixels within a tolerance, for the
// checks that hold a drawing against a reference. Antialiased painting does
// not give the same bytes on every processor and Qt build: a few pixels come
// out one level apart. A check that compares bytes fails on such a machine;
// one that compares pixels with a tolerance still sees a real change.

#include <QImage>
#include <QSize>

#include <string>

namespace halvane::test {

// How far two pictures may differ and still count as the same drawing.
struct TPixelTolerance {
    // The largest difference allowed in any channel of a pixel, in levels
    // (0 to 255).
    int Levels = 0;
    // The share of the pixels that may differ at all (0.01 for 1 %), but
    // never fewer than AtLeast pixels: on a 16x16 icon a share alone would
    // allow almost nothing.
    double Share = 0.0;
    qsizetype AtLeast = 0;

    qsizetype AllowedPixels(qsizetype pixels) const;
};

// What a comparison found.
struct TPixelComparison {
    QSize ExpectedSize;
    QSize ActualSize;
    // Pixels that differ in any channel, by any amount.
    qsizetype DifferingPixels = 0;
    // The largest difference in any channel of any pixel, in levels.
    int LargestDifference = 0;
    // The tolerance, for the picture's size.
    qsizetype AllowedPixels = 0;
    int AllowedLevels = 0;

    bool SameSize() const { return ExpectedSize == ActualSize; }
    bool Matches() const;
    // "36 of 256 pixels differ, by up to 60 levels (allowed: at most 16
    // pixels, by up to 2 levels)", or what the sizes are.
    std::string Describe() const;
};

// Compares the pixels of two pictures of any format, channel by channel with
// premultiplied alpha: what shows of a pixel is its colour weighted by its
// coverage, so the colour of an almost transparent pixel, which rounding
// changes most and nothing shows, counts only as far as it shows.
TPixelComparison ComparePixels(const QImage& expected, const QImage& actual, const TPixelTolerance& tolerance);

} // namespace halvane::test
