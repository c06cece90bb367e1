// info FILE: the character as one JSON object, with "skipped": the entries
// the load left out.

#include "cli/commands/uCommands.h"
#include "cli/uCharacterJson.h"
#include "core/text/uTranslation.h"
#include "core/store/uHalvaneXMLDAO.h"

#include <ostream>

namespace halvane {

namespace {

class TInfoCommand : public TCommand {
public:
    TInfoCommand() : TCommand("info", "FILE", TrNoop("hcstool", "print the character in FILE as one JSON object"), 1, 1) {}

    int Execute(const std::vector<std::string>& arguments, std::ostream& out, std::ostream&) override {
        THalvaneXMLDAO store;
        store.FileName = arguments[0];
        const auto character = store.Load();
        auto json = CharacterToJson(*character);
        // What the file held that the character did not take, and a save would drop.
        json["skipped"] = store.Skipped();
        // Names may hold bytes that are not UTF-8; show them replaced rather than fail.
        out << json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        return ExitOk;
    }
};

} // namespace

std::unique_ptr<TCommand> MakeInfoCommand() { return std::make_unique<TInfoCommand>(); }

} // namespace halvane
