// pdf [--pencil] [--fillable] IN OUT.pdf: loads IN and paints its character sheet into OUT.pdf,
// which must not be a character file. What the file held that the
// character lost is listed on stderr, as info lists it in "skipped".

#include "cli/commands/uCommands.h"
#include "cli/uOptionParser.h"
#include "cli/uSheetPainter.h"
#include "core/text/uTranslation.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uPathForMessage.h"

#include <ostream>

namespace halvane {

namespace {

class TPdfCommand : public TCommand {
public:
    explicit TPdfCommand(const ISheetPainter& painter)
        : TCommand("pdf", "[--pencil] [--fillable] IN OUT.pdf", TrNoop("hcstool", "paint IN's character sheet into OUT.pdf"), 2, 2),
          painter_(painter) {}

    const char* OptionsHeading() const override { return TrNoop("hcstool", "Options of pdf:"); }

    void DeclareOptions(TOptionParser& parser) override {
        pencil_ = false;
        parser.AddFlag("--pencil",
                       TrNoop("hcstool", "leave essence and hits as empty boxes beside their maximum, for a pencil"),
                       [this] { pencil_ = true; });
        fillable_ = false;
        parser.AddFlag("--fillable",
                       TrNoop("hcstool", "make each value of the sheet a form field that a PDF reader can change"),
                       [this] { fillable_ = true; });
    }

    int Execute(const std::vector<std::string>& arguments, std::ostream&, std::ostream& err) override {
        THalvaneXMLDAO in;
        in.FileName = arguments[0];
        const auto character = in.Load();
        // Never over IN itself, nor over any other character file.
        painter_.WriteSheetPdf(*character, arguments[1], arguments[0], {}, pencil_, fillable_);
        // The sheet shows the character as loaded: say what it does not show
        // that the file held. The sheet is written all the same, as the window
        // prints after a load that left things out, so the status stays 0.
        if (!in.Skipped().empty()) {
            //: Followed by a list, one entry per line. %1: the character file's path.
            err << Arg(Tr("hcstool", "hcstool: the sheet leaves out what %1 holds that is unknown to this program "
                                     "or could not be read:"),
                       {PathForMessage(arguments[0])})
                << '\n';
            // The entries show the file's names escaped already.
            for (const std::string& entry : in.Skipped()) err << "    " << entry << '\n';
        }
        return ExitOk;
    }

private:
    const ISheetPainter& painter_;
    bool pencil_ = false;
    bool fillable_ = false;
};

} // namespace

std::unique_ptr<TCommand> MakePdfCommand(const ISheetPainter& painter) { return std::make_unique<TPdfCommand>(painter); }

} // namespace halvane
