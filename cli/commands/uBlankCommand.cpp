// blank [--language LANG] OUT.pdf: paints a sheet with its pictures and
// captions and no values into OUT.pdf, for play with a pencil.

#include "cli/commands/uCommands.h"
#include "cli/uOptionParser.h"
#include "core/text/uTranslation.h"

#include <ostream>

namespace halvane {

namespace {

// Paints a blank sheet: one argument, the output file, and an optional caption language, both
// handed to the painter.
class TBlankCommand : public TCommand {
public:
    explicit TBlankCommand(const ISheetPainter& painter)
        : TCommand("blank", "[--language LANG] OUT.pdf", TrNoop("hcstool", "paint a blank character sheet into OUT.pdf"), 1, 1),
          painter_(painter) {}

    const char* OptionsHeading() const override { return TrNoop("hcstool", "Options of blank:"); }

    // language_ is cleared at each declaration, so a value from an earlier parse does not carry
    // over.
    void DeclareOptions(TOptionParser& parser) override {
        language_.clear();
        parser.AddValue("--language", "LANG",
                        TrNoop("hcstool", "the language of the sheet's captions (en, de, fr); by default the user's"),
                        [this](const std::string& value) {
                            // An empty value is wrong usage rather than a request for the default
                            // language.
                            if (value.empty()) throw EUsage{Tr("hcstool", "--language takes a language, as de or fr")};
                            language_ = value;
                        });
    }

    int Execute(const std::vector<std::string>& arguments, std::ostream&, std::ostream&) override {
        // The counts given to TCommand (1, 1) make arguments[0] the only argument; an empty
        // language_ leaves the choice to the painter.
        painter_.WriteBlankSheetPdf(arguments[0], language_, {});
        return ExitOk;
    }

private:
    // Held by reference, so the painter must outlive the command.
    const ISheetPainter& painter_;
    std::string language_;
};

} // namespace

std::unique_ptr<TCommand> MakeBlankCommand(const ISheetPainter& painter) {
    return std::make_unique<TBlankCommand>(painter);
}

} // namespace halvane
