#pragma once
// The sheet's painter for hcstool: the window's sheet, painted into PDF
// files with no display needed.

#include "cli/uSheetPainter.h"

namespace halvane {

// The painter; it lasts as long as the program.
const ISheetPainter& SheetPdfPainter();

} // namespace halvane
