#pragma once
// Opens the module that finishes PDFs (uPdfFinish.h) on first use.

#include "gui/sheet/uPdfFinish.h"

namespace halvane {

// The module's functions, opened the first time they are asked for and kept
// for the rest of the process. Throws std::runtime_error, with a message for
// the user, where the module is missing or cannot be loaded: a program
// without it still starts and does all but make PDFs.
const TPdfFinisher& PdfFinisher();

}  // namespace halvane
