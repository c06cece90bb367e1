// check FILE... [--json]: loads each FILE and tells whether its character is
// complete, or what it still lacks. Each file on its own: one that cannot be
// read does not stop the others, so a whole folder is told in one run.
// Status: 0 every character is complete, 1 one lacks something or breaks a
// rule, 2 a file cannot be read (the store's message is on stderr).

#include "cli/commands/uCommands.h"
#include "cli/uCharacterJson.h"
#include "cli/uOptionParser.h"
#include "core/creation/uCharacterNeeds.h"
#include "core/creation/uCreationRules.h"
#include "core/text/uTranslation.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uPathForMessage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <ostream>

namespace halvane {

namespace {

using json = nlohmann::ordered_json;

// The kind of a still-to-do item as --json names it.
const char* KindName(TToDoKind kind) {
    switch (kind) {
    case TToDoKind::Missing: return "missing";
    case TToDoKind::OverBudget: return "over budget";
    case TToDoKind::BreaksRule: return "breaks-rule";
    case TToDoKind::Experience: return "experience";
    }
    return "missing";
}

json ItemsJson(const std::vector<TToDoItem>& items) {
    auto list = json::array();
    for (const TToDoItem& item : items)
        list.push_back({{"step", Steps[static_cast<std::size_t>(item.Step)].Caption},
                        {"text", item.Text},
                        {"kind", KindName(item.Kind)}});
    return list;
}

// A file's lines in the user's words: "complete", or what it lacks.
void WriteItems(std::ostream& out, const std::string& file, const std::vector<TToDoItem>& items) {
    out << PathForMessage(file) << ": ";
    if (std::none_of(items.begin(), items.end(), LeavesIncomplete)) {
        out << Tr("hcstool", "complete") << '\n';
        // Granted points a complete character keeps for later.
        for (const TToDoItem& item : items)
            out << "  "
                << Arg(Tr("hcstool", "%1: %2", "a step and what it still lacks"),
                       {StepCaption(static_cast<std::size_t>(item.Step)), PathForMessage(item.Text)})
                << '\n';
        return;
    }
    const auto breaks = std::count_if(items.begin(), items.end(),
                                      [](const TToDoItem& item) { return item.Kind == TToDoKind::BreaksRule; });
    //: In check's output after a file name. %1 and %2: numbers of items.
    out << (breaks > 0 ? Arg(Tr("hcstool", "breaks a rule (%1), still to do (%2)"),
                             {std::to_string(breaks), std::to_string(items.size())})
                       : //: In check's output after a file name. %1: the number of items.
                         Arg(Tr("hcstool", "still to do (%1)"), {std::to_string(items.size())}))
        << '\n';
    for (const TToDoItem& item : items)
        out << "  "
            << Arg(item.Kind == TToDoKind::BreaksRule
                       ? Tr("hcstool", "%1, breaks a rule: %2", "a step and the rule broken there")
                       : Tr("hcstool", "%1: %2", "a step and what it still lacks"),
                   {StepCaption(static_cast<std::size_t>(item.Step)), PathForMessage(item.Text)})
            << '\n';
}

class TCheckCommand : public TCommand {
public:
    TCheckCommand()
        : TCommand("check", "FILE... [--json]",
                   TrNoop("hcstool", "tell whether each FILE is complete, or what it lacks"), 1, Unlimited) {}

    void DeclareOptions(TOptionParser& parser) override {
        json_ = false;
        // The help shows it in the command's line, "FILE... [--json]".
        parser.AddFlag("--json", nullptr, [this] { json_ = true; });
    }

    int Execute(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) override {
        constexpr int ExitIncomplete = 1;
        constexpr int ExitUnreadable = 2;
        int status = ExitOk;
        auto report = json::array();
        for (const std::string& file : files) {
            TCreationRules rules;
            try {
                THalvaneXMLDAO store;
                store.FileName = file;
                rules.ReplaceCharacter(store.Load());
            } catch (const std::exception& e) {
                err << e.what() << '\n';
                status = ExitUnreadable;
                if (json_) {
                    json entry = FileJson(file);
                    entry["error"] = e.what();
                    report.push_back(std::move(entry));
                }
                continue;
            }
            const std::vector<TToDoItem> items = TCharacterNeeds(rules.Character()).StillToDo();
            const bool complete = std::none_of(items.begin(), items.end(), LeavesIncomplete);
            if (!complete) status = std::max(status, ExitIncomplete);
            if (!json_) {
                WriteItems(out, file, items);
                continue;
            }
            json entry = FileJson(file);
            entry["complete"] = complete;
            entry["still_to_do"] = ItemsJson(items);
            report.push_back(std::move(entry));
        }
        if (json_) out << report.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
        return status;
    }

protected:
    void TakeWord(const TWord& word, std::vector<std::string>& files) override { TakeFileWord(word, files); }

    void CheckArguments(const std::vector<std::string>& files) const override {
        if (files.empty()) throw EUsage{Tr("hcstool", "check takes FILE... [--json]")};
    }

private:
    bool json_ = false;
};

} // namespace

std::unique_ptr<TCommand> MakeCheckCommand() { return std::make_unique<TCheckCommand>(); }

} // namespace halvane
