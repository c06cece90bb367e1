// diff A B [--json]: what differs between the characters of two files, in
// the player's words, one line each in a stable order.
// Status: 0 the characters are the same, 1 they differ, 2 a file cannot be
// read (the store's message is on stderr).

#include "cli/commands/uCommands.h"
#include "cli/uOptionParser.h"
#include "core/creation/uCharacterDiff.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/text/uTranslation.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <ostream>

namespace halvane {

namespace {

using json = nlohmann::ordered_json;

// Loads exactly two files and reports their differences as plain lines or a JSON document, with
// the status telling same, different or unreadable.
class TDiffCommand : public TCommand {
public:
    TDiffCommand()
        : TCommand("diff", "A B [--json]", TrNoop("hcstool", "tell what differs between the characters of A and B"), 2,
                   2) {}

    void DeclareOptions(TOptionParser& parser) override {
        // Reset at each declaration, so --json from an earlier parse does not carry over.
        json_ = false;
        parser.AddFlag("--json", nullptr, [this] { json_ = true; });
    }

    int Execute(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) override {
        constexpr int ExitDiffer = 1;
        constexpr int ExitUnreadable = 2;
        // Both files are tried before giving up, so the message of each unreadable one reaches
        // stderr.
        std::unique_ptr<THalvaneCharacter> characters[2];
        bool unreadable = false;
        for (int i = 0; i < 2; ++i) {
            try {
                THalvaneXMLDAO store;
                store.FileName = files[static_cast<std::size_t>(i)];
                characters[i] = store.Load();
            } catch (const std::exception& e) {
                err << e.what() << '\n';
                unreadable = true;
            }
        }
        // Status 2 wins over any comparison: nothing is compared when either load failed.
        if (unreadable) return ExitUnreadable;
        // Both pointers are set here, since a failed load returned above.
        const std::vector<TDifference> differences = CompareCharacters(*characters[0], *characters[1]);
        if (json_) {
            auto list = json::array();
            for (const TDifference& d : differences)
                list.push_back({{"area", d.Area},
                                {"change", ChangeName(d.Change)},
                                {"subject", d.Subject},
                                {"field", d.Field},
                                {"before", d.Before},
                                {"after", d.After},
                                {"text", d.Text}});
            // "same" is true only for an empty list, the same test that picks the status below.
            const json report = {{"same", differences.empty()}, {"differences", std::move(list)}};
            out << report.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
        } else {
            // Plain output is only each difference's Text, one per line, so two same characters
            // print nothing.
            for (const TDifference& d : differences) out << d.Text << '\n';
        }
        return differences.empty() ? ExitOk : ExitDiffer;
    }

protected:
    void TakeWord(const TWord& word, std::vector<std::string>& files) override { TakeFileWord(word, files); }

    void CheckArguments(const std::vector<std::string>& files) const override {
        // Together with the counts 2, 2 given to TCommand, this holds the command to exactly two
        // files.
        if (files.size() != 2) throw EUsage{Tr("hcstool", "diff takes A B [--json]")};
    }

private:
    bool json_ = false;
};

} // namespace

std::unique_ptr<TCommand> MakeDiffCommand() { return std::make_unique<TDiffCommand>(); }

} // namespace halvane
