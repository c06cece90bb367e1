// hcstool: checks, converts and makes character files without the window.
// The commands are in cli/commands/; this only runs them.
//
// Built with the toolkit, hcstool comes as two programs. hcstool itself
// links no painting library, so that info, resave, check, roster and random
// start without loading them; the commands that paint sheets (pdf, blank,
// random with --pdf or --roster) it hands, arguments and all, to its painting helper
// (hcstool-paint), which is the whole tool with the painter.

#include "cli/commands/uCommands.h"
#include "cli/uSheetPainter.h"
#ifdef HALVANE_HCSTOOL_PDF
#include "cli/uSheetPdf.h"
#endif
#ifdef HALVANE_HCSTOOL_TRANSLATIONS
#include "app/uLanguageFiles.h"
#endif
#ifdef HALVANE_HCSTOOL_PAINT_HELPER
#include "core/store/uPathForMessage.h"
#include "core/text/uTranslation.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#endif

#include <csignal>
#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

namespace {

#ifdef HALVANE_HCSTOOL_PAINT_HELPER

// Whether the command line may paint a sheet. It errs on the side of yes
// (a misspelt command line goes to the helper too), which costs only time:
// the helper runs every command as hcstool would.
bool MayPaint(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    if (arguments[0] == "pdf" || arguments[0] == "blank") return true;
    if (arguments[0] != "random") return false;
    for (std::size_t i = 1; i < arguments.size(); ++i)
        if (arguments[i].starts_with("--pdf") || arguments[i].starts_with("--roster")) return true;
    return false;
}

// The helper: next to hcstool in the build tree, in the package's own
// folder once installed.
std::filesystem::path PaintHelper() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path beside = folder / HALVANE_HCSTOOL_PAINT_HELPER;
    if (std::filesystem::exists(beside, error)) return beside;
    return (folder / HALVANE_INSTALLED_PAINT_HELPER).lexically_normal();
}

// Runs the helper in this process's place; returns only if it could not.
int RunPaintHelper(char** argv) {
    const std::filesystem::path helper = PaintHelper();
    ::execv(helper.c_str(), argv);
    const std::string why = std::strerror(errno);
#ifdef HALVANE_HCSTOOL_TRANSLATIONS
    halvane::LoadTranslationsForEnvironment();
#endif
    std::cerr << halvane::Arg(halvane::Tr("hcstool", "hcstool: the sheet's painter %1 could not be started: %2",
                                          "the painting helper program, why not"),
                              {halvane::PathForMessage(helper.string()), why})
              << '\n';
    return 1;
}

// What hcstool without the painter hands its commands for the painter. The
// command lines that paint never reach them (they go to the helper first),
// so this only stands for the painter in the help and in the options that
// random accepts.
class TPainterInHelper : public halvane::ISheetPainter {
public:
    void WriteSheetPdf(const halvane::THalvaneCharacter&, const std::string&, const std::string&,
                       const halvane::TReplaceOptions&, bool, bool) const override {
        throw std::logic_error("hcstool: the sheet is painted by hcstool-paint, which was not run");
    }
    void WriteBlankSheetPdf(const std::string&, const std::string&, const halvane::TReplaceOptions&) const override {
        throw std::logic_error("hcstool: the blank sheet is painted by hcstool-paint, which was not run");
    }
    void WriteRosterPdf(const std::string&,
                        const std::function<void(const halvane::TAddRosterPage&)>&) const override {
        throw std::logic_error("hcstool: the roster is painted by hcstool-paint, which was not run");
    }
};

#endif

} // namespace

int main(int argc, char** argv) {
    // Past a file-size limit a write then fails with a message instead of
    // the signal ending the program with nothing said.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
#ifdef HALVANE_HCSTOOL_PAINT_HELPER
    if (argc > 0 && MayPaint(arguments)) return RunPaintHelper(argv);
#endif
#ifdef HALVANE_HCSTOOL_TRANSLATIONS
    // The user's language, for every message; the toolkit-free build speaks English.
    halvane::LoadTranslationsForEnvironment();
#endif
#if defined(HALVANE_HCSTOOL_PDF)
    const halvane::ISheetPainter* painter = &halvane::SheetPdfPainter();
#elif defined(HALVANE_HCSTOOL_PAINT_HELPER)
    const TPainterInHelper inHelper;
    const halvane::ISheetPainter* painter = &inHelper;
#else
    const halvane::ISheetPainter* painter = nullptr;
#endif
    halvane::TCommandSet commands = halvane::HcstoolCommands(painter);
    return commands.Run(arguments, std::cout, std::cerr);
}
