// random [OPTIONS] OUT: makes random characters into the file OUT, or with
// --count into the folder OUT, each with its seed printed. SIGINT or SIGTERM
// stops a run after the character in hand, with status 128 + the signal's
// number (130, 143).

#include "cli/commands/uCommands.h"
#include "cli/random/uRandomOptions.h"
#include "cli/random/uRandomRun.h"
#include "cli/random/uStopOnSignals.h"
#include "cli/uOptionParser.h"
#include "core/text/uTranslation.h"
#include "core/store/uPathForMessage.h"

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <random>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace halvane {

namespace {

constexpr std::uint64_t LastSeed = std::numeric_limits<std::uint64_t>::max();

// The run was stopped by a signal: what it wrote, and the status a shell
// gives a program the signal ended (130 for SIGINT, 143 for SIGTERM).
int Stopped(std::ostream& err, const EStopped& stop, std::uint64_t count, const TRandomOptions& options) {
    //: %1 and %2: numbers of characters.
    err << Arg(Tr("hcstool", "hcstool: stopped by a signal; characters written: %1 of %2, each on its line of "
                             "the output"),
               {std::to_string(stop.Written), std::to_string(count)})
        << '\n';
    if (options.Roster)
        //: %1: the roster PDF's path.
        err << Arg(Tr("hcstool", "hcstool: the roster %1 was not written"), {PathForMessage(*options.Roster)})
            << '\n';
    return 128 + stop.Signal;
}

class TRandomCommand : public TCommand {
public:
    explicit TRandomCommand(const ISheetPainter* painter)
        : TCommand("random", "[OPTIONS] OUT",
                   TrNoop("hcstool", "make a random character into the file OUT (with --count, K of them into the "
                                     "folder OUT)"),
                   1, 1),
          painter_(painter) {}

    const char* OptionsHeading() const override {
        return TrNoop("hcstool", "Options of random (it prints the seed of each character it makes):");
    }

    void DeclareOptions(TOptionParser& parser) override;
    int Execute(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) override;

protected:
    void TakeWord(const TWord& word, std::vector<std::string>& arguments) override;
    void CheckArguments(const std::vector<std::string>& arguments) const override;

private:
    std::uint64_t FirstSeed(std::uint64_t count) const;
    void WriteRoster(TRandomRun& run, const std::vector<std::filesystem::path>& made,
                     const std::function<void(const TAddRosterPage&)>& writeAll, std::uint64_t count) const;

    const ISheetPainter* painter_;
    TRandomOptions options_;
};

void TRandomCommand::DeclareOptions(TOptionParser& parser) {
    options_ = {};
    DeclareRandomOptions(parser, options_, painter_ != nullptr);
}

// Every option of random but --pdf takes a value, so one it does not know
// lacks its value first when nothing follows it.
void TRandomCommand::TakeWord(const TWord& word, std::vector<std::string>& arguments) {
    if (word.Text.starts_with("--")) {
        const std::size_t equals = word.Text.find('=');
        if (word.Last && equals == std::string::npos)
            //: A refused option. %1: the option, e.g. --seed.
            throw EUsage{Arg(Tr("hcstool", "%1 takes a value"), {word.Text})};
        //: A refused option. %1: the option given.
        throw EUsage{Arg(Tr("hcstool", "unknown option %1 for random"), {word.Text.substr(0, equals)})};
    }
    // An empty OUT is none, and the next word takes its place.
    if (!arguments.empty() && !arguments.front().empty())
        //: A refused command line; OUT is the argument's name in the help. %1: the extra argument.
        throw EUsage{Arg(Tr("hcstool", "random takes one OUT, not \"%1\" too"), {word.Text})};
    arguments = {word.Text};
}

void TRandomCommand::CheckArguments(const std::vector<std::string>& arguments) const {
    if (arguments.empty() || arguments.front().empty())
        throw EUsage{Tr("hcstool", "random takes OUT, the file (or with --count the folder) to write")};
}

// Without --seed the first seed comes from the system's entropy, and is
// printed like any other.
std::uint64_t TRandomCommand::FirstSeed(std::uint64_t count) const {
    if (!options_.Seed) {
        std::random_device entropy;
        // Drawn where the run's seeds fit below the last one.
        return ((std::uint64_t{entropy()} << 32) | entropy()) % (LastSeed - (count - 1));
    }
    // Seeds past the last would start again at 0: the run would not be the
    // seeds it prints.
    if (*options_.Seed > LastSeed - (count - 1))
        //: A refused option. %1: the first seed; %2: the count; %3: the largest seed.
        throw EUsage{Arg(Tr("hcstool", "--seed %1 with --count %2 passes the last seed, %3"),
                         {std::to_string(*options_.Seed), std::to_string(count), std::to_string(LastSeed)})};
    return *options_.Seed;
}

void TRandomCommand::WriteRoster(TRandomRun& run, const std::vector<std::filesystem::path>& made,
                                 const std::function<void(const TAddRosterPage&)>& writeAll,
                                 std::uint64_t count) const {
    bool started = false;
    try {
        CheckRosterAgainstRun(options_, run);
        painter_->WriteRosterPdf(*options_.Roster, [&](const TAddRosterPage& addPage) {
            started = true;
            writeAll(addPage);
            // The last page is added; a signal now stops the roster.
            if (StopSignal != 0) throw EStopped{StopSignal, count};
        });
    } catch (const std::exception&) {
        // Refused before the first character: the run leaves nothing
        // behind, not even the folders it made for them.
        if (!started)
            for (const std::filesystem::path& folder : made) {
                std::error_code ignored;
                std::filesystem::remove(folder, ignored);
            }
        throw;
    }
}

int TRandomCommand::Execute(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    options_.Out = arguments.front();
    const std::uint64_t count = options_.Count.value_or(1);
    const std::uint64_t seed = FirstSeed(count);
    // A request no character can meet is refused before anything is made.
    if (const std::string problem = RandomRequestProblem(options_.Request); !problem.empty()) throw EUsage{problem};
    const TStopOnSignals stopOnSignals;
    try {
        // Character i of a run is the one --seed SEED+i makes alone. All are
        // made before anything is written, so a request the rules refuse
        // writes nothing.
        std::vector<std::unique_ptr<THalvaneCharacter>> characters;
        for (std::uint64_t i = 0; i < count; ++i) {
            if (StopSignal != 0) throw EStopped{StopSignal, 0};
            TRandomCharacterRequest request = options_.Request;
            request.Seed = seed + i;
            try {
                characters.push_back(MakeRandomCharacter(request));
            } catch (const std::invalid_argument& e) {
                throw EUsage{e.what()};
            }
        }
        TRandomRun run(options_, seed, painter_, out, err);
        const std::vector<std::filesystem::path> made = run.Prepare();
        // Each character is finished, its line printed, before a signal stops the run.
        const auto writeAll = [&](const TAddRosterPage& addPage) {
            for (std::uint64_t i = 0; i < count; ++i) {
                run.Write(*characters[i], i);
                if (addPage) addPage(*characters[i]);
                if (StopSignal != 0 && i + 1 < count) throw EStopped{StopSignal, i + 1};
            }
        };
        if (!options_.Roster) {
            writeAll({});
            return ExitOk;
        }
        WriteRoster(run, made, writeAll, count);
        //: Prefix of an error about the roster PDF. %1: the message.
        out << Arg(Tr("hcstool", "roster: %1"), {PathForMessage(*options_.Roster)}) << '\n';
    } catch (const EStopped& stop) {
        return Stopped(err, stop, count, options_);
    }
    return ExitOk;
}

} // namespace

std::unique_ptr<TCommand> MakeRandomCommand(const ISheetPainter* painter) {
    return std::make_unique<TRandomCommand>(painter);
}

} // namespace halvane
