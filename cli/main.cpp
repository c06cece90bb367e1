// hcstool: checks, converts and makes character files without the window.
// The commands are in cli/commands/; this only runs them.

#include "cli/commands/uCommands.h"
#include "cli/uSheetPainter.h"
#ifdef HALVANE_HCSTOOL_PDF
#include "cli/uSheetPdf.h"
#endif
#ifdef HALVANE_HCSTOOL_TRANSLATIONS
#include "app/uLanguageFiles.h"
#endif

#include <csignal>
#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Past a file-size limit a write then fails with a message instead of
    // the signal ending the program with nothing said.
    std::signal(SIGXFSZ, SIG_IGN);
#ifdef HALVANE_HCSTOOL_TRANSLATIONS
    // The user's language, for every message; the toolkit-free build speaks English.
    halvane::LoadTranslationsForEnvironment();
#endif
#ifdef HALVANE_HCSTOOL_PDF
    const halvane::ISheetPainter* painter = &halvane::SheetPdfPainter();
#else
    const halvane::ISheetPainter* painter = nullptr;
#endif
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    halvane::TCommandSet commands = halvane::HcstoolCommands(painter);
    return commands.Run(arguments, std::cout, std::cerr);
}
