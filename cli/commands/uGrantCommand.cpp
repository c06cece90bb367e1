// grant --points N [--note TEXT] [--date YYYY-MM-DD] FILE...: gives every
// character the same grant of experience, as a game master does after a
// session, each file through the safe save with its journal entry.
// Every file is read and tried for writing before any is written, so a
// file that cannot be read or replaced stops the whole run with nothing
// written; a save that still fails leaves that file
// as it was and the others granted, each file whole either way.
// Status: 0 every character got the grant, 1 one did not (said on stderr),
// 2 wrong usage or a file that cannot be read.

#include "cli/commands/uCommands.h"
#include "cli/uOptionParser.h"
#include "core/creation/uCharacterDiff.h"
#include "core/creation/uCharacterHistory.h"
#include "core/creation/uCharacterQueries.h"
#include "core/creation/uCreationRules.h"
#include "core/creation/uExperience.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uPathForMessage.h"
#include "core/text/uTranslation.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <unistd.h>

namespace halvane {

namespace {

// Whether the safe save could replace fileName: the file itself writable
// (the save leaves a write-protected file alone) and a new file possible
// beside it, as the save makes its temporary one; the system's reason when not.
std::optional<std::string> WhyNotWritable(const std::string& fileName) {
    if (::access(fileName.c_str(), W_OK) != 0) return std::strerror(errno);
    std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
    if (folder.empty()) folder = ".";
    std::string probe = (folder / ".hcstool-grant-XXXXXX").string();
    const int fd = mkstemp(probe.data());
    if (fd < 0) return std::strerror(errno);
    close(fd);
    unlink(probe.c_str());
    return std::nullopt;
}

class TGrantCommand : public TCommand {
public:
    TGrantCommand()
        : TCommand("grant", "--points N [--note TEXT] [--date YYYY-MM-DD] FILE...",
                   TrNoop("hcstool", "grant N experience points to the character of each FILE"), 1, Unlimited) {}

    void DeclareOptions(TOptionParser& parser) override {
        points_.reset();
        note_.clear();
        date_.clear();
        parser.AddValue("--points", "N", nullptr, [this](const std::string& value) {
            std::int32_t points = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), points);
            if (error != std::errc() || end != value.data() + value.size())
                throw EUsage{Arg(/*: A refused option. %1: what was given. */
                                 Tr("hcstool", "--points takes a whole number, not \"%1\""), {value})};
            points_ = points;
        });
        parser.AddValue("--note", "TEXT", nullptr, [this](const std::string& value) { note_ = value; });
        parser.AddValue("--date", "YYYY-MM-DD", nullptr, [this](const std::string& value) { date_ = value; });
    }

    int Execute(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) override {
        constexpr int ExitUnreadable = 2;
        const std::string date = date_.empty() ? TodayIso() : date_;
        if (const std::string refusal = ExperienceGrantRefusal(*points_, date, note_); !refusal.empty())
            throw EUsage{refusal};

        // Read and grant every character in memory first.
        struct TTarget {
            std::string File;
            std::unique_ptr<THalvaneCharacter> Character;
        };
        std::vector<TTarget> targets;
        bool unreadable = false;
        for (const std::string& file : files) {
            try {
                THalvaneXMLDAO store;
                store.FileName = file;
                TCreationRules rules;
                rules.ReplaceCharacter(store.Load());
                const std::unique_ptr<THalvaneCharacter> before = CopyCharacter(rules.Character());
                if (std::string refusal = rules.GrantExperience(*points_, note_, date); !refusal.empty())
                    throw EUsage{refusal};
                std::vector<std::string> changes;
                for (TDifference& d : CompareCharacters(*before, rules.Character())) changes.push_back(std::move(d.Text));
                rules.Character().Journal.push_back({date, std::move(changes)});
                targets.push_back({file, CopyCharacter(rules.Character())});
            } catch (const std::exception& e) {
                err << e.what() << '\n';
                unreadable = true;
            }
        }
        if (unreadable) {
            err << Tr("hcstool", "No character was granted anything: every file must be read first.") << '\n';
            return ExitUnreadable;
        }
        for (const TTarget& target : targets)
            if (const std::optional<std::string> why = WhyNotWritable(target.File)) {
                //: %1: a file; %2: the system's reason.
                err << Arg(Tr("hcstool", "%1: cannot be replaced (%2); no character was granted anything."),
                           {PathForMessage(target.File), *why})
                    << '\n';
                return ExitFailure;
            }

        int status = ExitOk;
        for (const TTarget& target : targets) {
            THalvaneXMLDAO store;
            store.FileName = target.File;
            try {
                store.Save(*target.Character);
            } catch (const std::exception& e) {
                // The safe save leaves the file as it was.
                err << e.what() << '\n';
                //: %1: a file.
                err << Arg(Tr("hcstool", "%1: not granted"), {PathForMessage(target.File)}) << '\n';
                status = ExitFailure;
                continue;
            }
            for (const std::string& warning : store.SaveWarnings()) err << warning << '\n';
            const std::int64_t left = TCharacterQueries(*target.Character).RemainingResourcePoints();
            //: In grant's output. %1: a file; %2: the points granted; %3: the resource points now left to spend.
            out << Arg(Tr("hcstool", "%1: granted %2 points, %3 left to spend"),
                       {PathForMessage(target.File), std::to_string(*points_), std::to_string(left)})
                << '\n';
        }
        return status;
    }

protected:
    void TakeWord(const TWord& word, std::vector<std::string>& files) override { TakeFileWord(word, files); }

    void CheckArguments(const std::vector<std::string>& files) const override {
        if (!points_ || files.empty())
            throw EUsage{Tr("hcstool", "grant takes --points N [--note TEXT] [--date YYYY-MM-DD] FILE...")};
    }

private:
    std::optional<std::int32_t> points_;
    std::string note_;
    std::string date_;
};

} // namespace

std::unique_ptr<TCommand> MakeGrantCommand() { return std::make_unique<TGrantCommand>(); }

} // namespace halvane
