// resave IN OUT: loads IN and saves it to OUT, as the window's Save would.

#include "cli/commands/uCommands.h"
#include "core/text/uTranslation.h"
#include "core/store/uHalvaneXMLDAO.h"

#include <ostream>

namespace halvane {

namespace {

class TResaveCommand : public TCommand {
public:
    TResaveCommand() : TCommand("resave", "IN OUT", TrNoop("hcstool", "load IN and save it to OUT"), 2, 2) {}

    int Execute(const std::vector<std::string>& arguments, std::ostream&, std::ostream& err) override {
        THalvaneXMLDAO in;
        in.FileName = arguments[0];
        const auto character = in.Load();
        SaveCharacterFile(*character, arguments[1], err);
        return ExitOk;
    }
};

} // namespace

void SaveCharacterFile(const THalvaneCharacter& character, const std::string& file, std::ostream& err) {
    THalvaneXMLDAO out;
    out.FileName = file;
    const auto warn = [&out, &err] {
        for (const std::string& warning : out.SaveWarnings()) err << warning << '\n';
    };
    try {
        out.Save(character);
    } catch (const ECharacterFileSavedUnsafely&) {
        // Saved, but not surely on disk: a failure to scripts, said in the message.
        warn();
        throw;
    }
    warn();
}

std::unique_ptr<TCommand> MakeResaveCommand() { return std::make_unique<TResaveCommand>(); }

} // namespace halvane
