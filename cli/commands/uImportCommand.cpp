// import IN.json OUT: the character of a JSON form (as export writes it),
// checked as Load checks a file, saved to OUT as the window's Save would.

#include "cli/commands/uCommands.h"
#include "cli/uCharacterJsonForm.h"
#include "core/store/uHalvaneFiles.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uPathForMessage.h"
#include "core/text/uTranslation.h"

#include <ostream>
#include <stdexcept>

namespace halvane {

namespace {

// Larger documents are refused before they are parsed. The form of the
// largest file Load takes is not much larger than the file (a portrait is
// base64 in both), but JSON may write every character as \uXXXX.
constexpr std::size_t MaxFormSize = 8 * THalvaneXMLDAO::MaxFileSize;

class TImportCommand : public TCommand {
public:
    TImportCommand()
        : TCommand("import", "IN.json OUT",
                   TrNoop("hcstool", "save the character of the JSON document IN.json to OUT, checked as a load checks"),
                   2, 2) {}

    int Execute(const std::vector<std::string>& arguments, std::ostream&, std::ostream& err) override {
        const std::string file = PathForMessage(arguments[0]);
        std::string text;
        try {
            text = ReadFileLimited(arguments[0], MaxFormSize);
        } catch (const std::runtime_error& e) {
            //: An error of hcstool import. %1: the JSON file; %2: why.
            throw std::runtime_error(Arg(Tr("hcstool", "Cannot read \"%1\": %2."), {file, e.what()}));
        }
        std::unique_ptr<THalvaneCharacter> character;
        try {
            character = CharacterFromJsonForm(text);
        } catch (const EJsonFormError& e) {
            // The message ends the sentence; some reasons (a grant's) are sentences of their own.
            std::string reason = e.Reason();
            if (reason.ends_with('.') && !reason.ends_with("..")) reason.pop_back();
            //: An error of hcstool import. %1: the JSON file; %2: where in it, a JSON path such as
            //: $.resources.skills[2].level; %3: what is wrong there.
            throw std::runtime_error(
                Arg(Tr("hcstool", "Cannot import \"%1\", at %2: %3."), {file, e.Path(), reason}));
        }
        SaveCharacterFile(*character, arguments[1], err);
        return ExitOk;
    }

protected:
    void TakeWord(const TWord& word, std::vector<std::string>& arguments) override { TakeFileWord(word, arguments); }
};

} // namespace

std::unique_ptr<TCommand> MakeImportCommand() { return std::make_unique<TImportCommand>(); }

} // namespace halvane
