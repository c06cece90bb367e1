#pragma once
// Holds the committed artwork against what the generator draws now: the
// same pictures, none missing and none left over, each the same drawing.
// Pictures are compared decoded, within the tolerance that rounding needs
// (see the artwork in docs/developer-guide.md), as antialiased painting does
// not give the same bytes on every machine.

#include "PixelComparison.h"

#include <filesystem>
#include <string>
#include <vector>

namespace halvane::test {

// PNG and BMP pictures: rounding moves a few pixels by a level.
inline constexpr TPixelTolerance LosslessArtworkTolerance{2, 0.01, 16};
// JPEG pictures: the encoder spreads a one-level difference of the drawing
// over a block of 8x8 pixels, 16x16 for the colours, and a coefficient that
// rounds the other way moves the block by several levels.
inline constexpr TPixelTolerance JpegArtworkTolerance{16, 0.05, 512};

struct TArtworkComparison {
    // Each names the picture (its path under the folders) and what is wrong.
    std::vector<std::string> Problems;
    // Pictures that differ within the tolerance, with how much.
    std::vector<std::string> WithinTolerance;
    // Pictures drawn and committed, compared.
    int Compared = 0;
};

// Compares every picture in drawn (what the generator wrote; any file there
// counts) with the one of the same path in committed (its .jpg, .png, .bmp
// and .svg files). Pictures are compared by their pixels, other files (the
// SVG icons) by their bytes.
TArtworkComparison CompareArtwork(const std::filesystem::path& committed, const std::filesystem::path& drawn);

} // namespace halvane::test
