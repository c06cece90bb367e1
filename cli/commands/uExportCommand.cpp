// export --json IN [OUT]: the character of IN in its JSON form, to OUT or
// to standard output.

#include "cli/commands/uCommands.h"
#include "cli/uCharacterJsonForm.h"
#include "cli/uOptionParser.h"
#include "core/store/uHalvaneFiles.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uPathForMessage.h"
#include "core/text/uTranslation.h"

#include <ostream>
#include <stdexcept>

namespace halvane {

namespace {

class TExportCommand : public TCommand {
public:
    TExportCommand()
        : TCommand("export", "--json IN [OUT]",
                   TrNoop("hcstool", "write IN's character as a JSON document to OUT, or to stdout"), 1, 2) {}

    void DeclareOptions(TOptionParser& parser) override {
        json_ = false;
        parser.AddFlag("--json", nullptr, [this] { json_ = true; });
    }

    int Execute(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) override {
        THalvaneXMLDAO in;
        in.FileName = arguments[0];
        const std::string text = JsonFormText(CharacterToJsonForm(*in.Load()));
        // The form holds the character as loaded, as a save would write it:
        // what the load could not keep is said, not lost unseen.
        for (const std::string& skipped : in.Skipped())
            //: A warning of hcstool export, one line for each thing. %1: the file; %2: what the load left out of
            //: the character, such as skill "Jugling".
            err << Arg(Tr("hcstool", "\"%1\": not in the JSON document, as a load leaves it out: %2"),
                       {PathForMessage(arguments[0]), skipped})
                << '\n';
        if (arguments.size() == 1) {
            out << text;
            return ExitOk;
        }
        // Replaced as a save replaces a character file: the user named it.
        try {
            ReplaceFileSafely(arguments[1], text);
        } catch (const std::runtime_error& e) {
            //: An error of hcstool export. %1: the file named for the JSON document; %2: why.
            throw std::runtime_error(Arg(Tr("hcstool", "Cannot write \"%1\": %2."),
                                         {PathForMessage(arguments[1]), e.what()}));
        }
        return ExitOk;
    }

protected:
    void TakeWord(const TWord& word, std::vector<std::string>& arguments) override { TakeFileWord(word, arguments); }

    void CheckArguments(const std::vector<std::string>& arguments) const override {
        // The one form today; naming it keeps a bare export free for another.
        if (!json_) throw EUsage{Tr("hcstool", "export needs the form to write: --json")};
        TCommand::CheckArguments(arguments);
    }

private:
    bool json_ = false;
};

} // namespace

std::unique_ptr<TCommand> MakeExportCommand() { return std::make_unique<TExportCommand>(); }

} // namespace halvane
