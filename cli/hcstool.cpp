// hcstool: checks and converts character files without the window.
//   hcstool info FILE        prints the character as one JSON object, with
//                            "skipped": the entries the load left out
//   hcstool resave IN OUT    loads IN and saves it to OUT
//   hcstool pdf IN OUT.pdf   loads IN and paints its character sheet into OUT.pdf,
//                            which must not be a character file; what the
//                            file held that the character lost is listed on
//                            stderr, as info lists it in "skipped"
//   hcstool check FILE... [--json]
//                            loads each FILE and tells whether its character
//                            is complete, or what it still lacks
//   hcstool random [OPTIONS] OUT
//                            makes random characters (see RandomUsage below)
//   hcstool --help | --version
// Exit status: 0 done, 1 a file could not be loaded or saved, or a saved one
// may not be safe on disk yet (the reason is on stderr), 2 wrong usage,
// 128 + the signal's number (130, 143) for a random run SIGINT or SIGTERM stopped.
// check: 0 every character is complete, 1 one lacks something or breaks a
// rule, 2 a file cannot be read (the store's message is on stderr) or wrong usage.

#include "cli/uCharacterJson.h"
#include "core/creation/uCharacterNeeds.h"
#include "core/creation/uCreationRules.h"
#include "core/creation/uRandomCharacter.h"
#include "core/text/uTranslation.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uPathForMessage.h"
#ifdef HALVANE_HCSTOOL_PDF
#include "cli/uSheetPdf.h"
#endif
#ifdef HALVANE_HCSTOOL_TRANSLATIONS
#include "app/uLanguageFiles.h"
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <signal.h>

namespace {

using halvane::Arg;
using halvane::THalvaneXMLDAO;
using halvane::Tr;

constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

int Info(std::span<char*> args) {
    THalvaneXMLDAO store;
    store.FileName = args[0];
    const auto character = store.Load();
    auto json = halvane::CharacterToJson(*character);
    // What the file held that the character did not take, and a save would drop.
    json["skipped"] = store.Skipped();
    // Names may hold bytes that are not UTF-8; show them replaced rather than fail.
    std::cout << json.dump(
                     -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
              << '\n';
    return ExitOk;
}

int Resave(std::span<char*> args) {
    THalvaneXMLDAO in;
    in.FileName = args[0];
    const auto character = in.Load();
    THalvaneXMLDAO out;
    out.FileName = args[1];
    const auto warn = [&out] {
        for (const std::string& warning : out.SaveWarnings()) std::cerr << warning << '\n';
    };
    try {
        out.Save(*character);
    } catch (const halvane::ECharacterFileSavedUnsafely&) {
        // Saved, but not surely on disk: a failure to scripts, said in the message.
        warn();
        throw;
    }
    warn();
    return ExitOk;
}

#ifdef HALVANE_HCSTOOL_PDF
int Pdf(std::span<char*> args) {
    THalvaneXMLDAO in;
    in.FileName = args[0];
    const auto character = in.Load();
    // Never over IN itself, nor over any other character file.
    halvane::WriteSheetPdf(*character, args[1], args[0]);
    // The sheet shows the character as loaded: say what it does not show
    // that the file held. The sheet is written all the same, as the window
    // prints after a load that left things out, so the status stays 0.
    if (!in.Skipped().empty()) {
        std::cerr << Arg(Tr("hcstool", "hcstool: the sheet leaves out what %1 holds that is unknown to this program "
                                       "or could not be read:"),
                         {halvane::PathForMessage(args[0])})
                  << '\n';
        // The entries show the file's names escaped already.
        for (const std::string& entry : in.Skipped()) std::cerr << "    " << entry << '\n';
    }
    return ExitOk;
}
#endif

// The kind of a still-to-do item as --json names it.
const char* KindName(halvane::TToDoKind kind) {
    switch (kind) {
    case halvane::TToDoKind::Missing: return "missing";
    case halvane::TToDoKind::OverBudget: return "over budget";
    case halvane::TToDoKind::BreaksRule: return "breaks-rule";
    }
    return "missing";
}

// A file as --json names it: by its name where that is UTF-8, as JSON must
// be. Other names (a folder from an old system, a name of Latin-1 bytes) are
// shown as messages show them ("\xE9"), with their bytes exactly in
// "file_hex", two hexadecimal digits a byte.
nlohmann::ordered_json FileJson(const std::string& file) {
    try {
        // What the dump refuses is what is not UTF-8.
        (void)nlohmann::ordered_json(file).dump();
        return {{"file", file}};
    } catch (const nlohmann::ordered_json::type_error&) {
    }
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : file) {
        const auto byte = static_cast<unsigned char>(c);
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0xF];
    }
    return {{"file", halvane::PathForMessage(file)}, {"file_hex", hex}};
}

// Each file on its own: one that cannot be read does not stop the others,
// so a whole folder is told in one run.
int Check(std::span<char*> args) {
    bool json = false;
    std::vector<std::string> files;
    for (const std::string_view arg : args) {
        if (arg == "--json")
            json = true;
        else
            files.emplace_back(arg);
    }
    constexpr int ExitIncomplete = 1;
    constexpr int ExitUnreadable = 2;
    int status = ExitOk;
    auto report = nlohmann::ordered_json::array();
    for (const std::string& file : files) {
        halvane::TCreationRules rules;
        try {
            THalvaneXMLDAO store;
            store.FileName = file;
            rules.ReplaceCharacter(store.Load());
        } catch (const std::exception& e) {
            std::cerr << e.what() << '\n';
            status = ExitUnreadable;
            if (json) {
                nlohmann::ordered_json entry = FileJson(file);
                entry["error"] = e.what();
                report.push_back(std::move(entry));
            }
            continue;
        }
        const std::vector<halvane::TToDoItem> items = halvane::TCharacterNeeds(rules.Character()).StillToDo();
        if (!items.empty()) status = std::max(status, ExitIncomplete);
        if (json) {
            auto list = nlohmann::ordered_json::array();
            for (const halvane::TToDoItem& item : items)
                list.push_back({{"step", halvane::Steps[static_cast<std::size_t>(item.Step)].Caption},
                                {"text", item.Text},
                                {"kind", KindName(item.Kind)}});
            nlohmann::ordered_json entry = FileJson(file);
            entry["complete"] = items.empty();
            entry["still_to_do"] = std::move(list);
            report.push_back(std::move(entry));
            continue;
        }
        std::cout << halvane::PathForMessage(file) << ": ";
        if (items.empty()) {
            std::cout << Tr("hcstool", "complete") << '\n';
            continue;
        }
        const auto breaks = std::count_if(items.begin(), items.end(), [](const halvane::TToDoItem& item) {
            return item.Kind == halvane::TToDoKind::BreaksRule;
        });
        std::cout << (breaks > 0 ? Arg(Tr("hcstool", "breaks a rule (%1), still to do (%2)"),
                                       {std::to_string(breaks), std::to_string(items.size())})
                                 : Arg(Tr("hcstool", "still to do (%1)"), {std::to_string(items.size())}))
                  << '\n';
        for (const halvane::TToDoItem& item : items)
            std::cout << "  "
                      << Arg(item.Kind == halvane::TToDoKind::BreaksRule
                                 ? Tr("hcstool", "%1, breaks a rule: %2", "a step and the rule broken there")
                                 : Tr("hcstool", "%1: %2", "a step and what it still lacks"),
                             {halvane::StepCaption(static_cast<std::size_t>(item.Step)),
                              halvane::PathForMessage(item.Text)})
                      << '\n';
    }
    if (json)
        std::cout << report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    return status;
}

// ------------------------------------------------------------------ random

// Wrong usage of a command: main says what was wrong and shows the usage.
struct EUsage {
    std::string Problem;
};

constexpr std::uint64_t MaxRandomCount = 10000;

struct TRandomOptions {
    halvane::TRandomCharacterRequest Request;
    std::optional<std::uint64_t> Seed;
    std::optional<std::uint64_t> Count;
    bool Pdf = false;
    std::optional<std::string> Roster;
    std::string Out;
};

std::uint64_t WholeNumber(std::string_view option, std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw EUsage{Arg(Tr("hcstool", "%1 takes a whole number, not \"%2\""), {option, text})};
    return value;
}

std::uint8_t RowOf(std::string_view option, std::string_view name,
                   std::optional<std::uint8_t> (*find)(std::string_view), const auto& names) {
    if (const auto row = find(name)) return *row;
    std::string known;
    for (const std::string_view each : names) known += (known.empty() ? "" : ", ") + std::string(each);
    throw EUsage{Arg(Tr("hcstool", "unknown %1 \"%2\" (one of: %3)", "an option's name without its dashes, "
                                   "the value given, the values known"),
                     {option.substr(2), name, known})};
}

TRandomOptions ReadRandomOptions(std::span<char*> args) {
    TRandomOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (!arg.starts_with("--")) {
            if (!options.Out.empty()) throw EUsage{Arg(Tr("hcstool", "random takes one OUT, not \"%1\" too"), {arg})};
            options.Out = arg;
            continue;
        }
        if (arg == "--pdf") {
#ifdef HALVANE_HCSTOOL_PDF
            options.Pdf = true;
            continue;
#else
            throw EUsage{Tr("hcstool", "this hcstool was built without the sheet's painter: no --pdf")};
#endif
        }
        // Every other option takes a value, as the next argument or after "=".
        std::string_view value;
        if (const auto equals = arg.find('='); equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            throw EUsage{Arg(Tr("hcstool", "%1 takes a value"), {arg})};
        }
        if (arg == "--seed") {
            options.Seed = WholeNumber(arg, value);
        } else if (arg == "--count") {
            options.Count = WholeNumber(arg, value);
            if (*options.Count < 1 || *options.Count > MaxRandomCount)
                throw EUsage{Arg(Tr("hcstool", "--count takes 1 to %1"), {std::to_string(MaxRandomCount)})};
        } else if (arg == "--concept") {
            options.Request.Concept = RowOf(arg, value, halvane::ConceptRowByName, halvane::Concepts);
        } else if (arg == "--kind") {
            options.Request.Kind = RowOf(arg, value, halvane::KindRowByName, halvane::CelestialKinds);
        } else if (arg == "--superior") {
            options.Request.Superior = RowOf(arg, value, halvane::SuperiorRowByName, halvane::SuperiorNames);
        } else if (arg == "--name") {
            options.Request.Name = std::string(value);
        } else if (arg == "--roster") {
#ifdef HALVANE_HCSTOOL_PDF
            if (value.empty()) throw EUsage{Tr("hcstool", "--roster takes a file name")};
            options.Roster = std::string(value);
#else
            throw EUsage{Tr("hcstool", "this hcstool was built without the sheet's painter: no --roster")};
#endif
        } else {
            throw EUsage{Arg(Tr("hcstool", "unknown option %1 for random"), {arg})};
        }
    }
    if (options.Out.empty())
        throw EUsage{Tr("hcstool", "random takes OUT, the file (or with --count the folder) to write")};
    return options;
}

// A file name from a character's name: letters, digits and a few marks kept
// (bytes of other scripts too), anything that would make a path or a hidden
// file replaced.
std::string FileStem(const std::string& name) {
    std::string stem;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const bool keep = byte >= 0x80 || std::isalnum(byte) || c == ' ' || c == '-' || c == '\'' || c == '_';
        stem += keep ? c : '_';
    }
    if (stem.empty() || stem.front() == ' ') stem.insert(0, "character");
    return stem.substr(0, 200);
}

#ifdef HALVANE_HCSTOOL_PDF
std::string PdfPathFor(const std::string& characterFile) {
    const std::string_view ext = ".hcs";
    if (characterFile.size() > ext.size() && characterFile.ends_with(ext))
        return characterFile.substr(0, characterFile.size() - ext.size()) + ".pdf";
    return characterFile + ".pdf";
}
#endif

// Whether nothing at all stands at the name, not even a link that leads nowhere.
bool NothingAt(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found;
}

// The names of a run into a folder: a new character never takes a name
// where anything stands, nor does its sheet, so a second "Saliel" becomes
// "Saliel 2.hcs" (with "Saliel 2.pdf"). The number to try next is kept per
// name, so a run of many alike names tries each number once, and the disk
// is asked about each name tried.
class TFreeNames {
public:
    TFreeNames(std::filesystem::path folder, bool withPdf) : folder_(std::move(folder)), withPdf_(withPdf) {}

    // A name in the folder that nothing of the run may take (the roster's).
    void Reserve(const std::filesystem::path& name) { reserved_.insert(name); }

    // The next free name for characters called stem, without its ending.
    std::filesystem::path Next(const std::string& stem) {
        for (std::uint64_t& n = next_.try_emplace(stem, 1).first->second;; ++n) {
            const std::string name = n == 1 ? stem : stem + " " + std::to_string(n);
            if (Free(name + ".hcs") && (!withPdf_ || Free(name + ".pdf"))) {
                ++n;
                return folder_ / name;
            }
        }
    }

private:
    bool Free(const std::string& name) const { return !reserved_.contains(name) && NothingAt(folder_ / name); }

    std::filesystem::path folder_;
    bool withPdf_;
    std::set<std::filesystem::path> reserved_;
    std::map<std::string, std::uint64_t> next_;
};

// The number of the signal (SIGINT or SIGTERM) that asked random to stop, or 0.
volatile std::sig_atomic_t StopSignal = 0;

extern "C" void AskToStop(int signal) { StopSignal = signal; }

// While it lives, SIGINT and SIGTERM ask the run to stop after the character
// in hand instead of ending the program in the middle of a file, which would
// leave a temporary file that no later save of a new name removes, and a
// file whose line was never printed. A signal the program was started
// ignoring (as nohup does) stays ignored.
class TStopOnSignals {
public:
    TStopOnSignals() {
        StopSignal = 0;
        struct sigaction ask {};
        ask.sa_handler = AskToStop;
        sigemptyset(&ask.sa_mask);
        // Interrupted calls go on: the file in hand is finished.
        ask.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < Signals.size(); ++i) {
            ::sigaction(Signals[i], nullptr, &previous_[i]);
            if (previous_[i].sa_handler != SIG_IGN) ::sigaction(Signals[i], &ask, nullptr);
        }
    }
    TStopOnSignals(const TStopOnSignals&) = delete;
    TStopOnSignals& operator=(const TStopOnSignals&) = delete;
    ~TStopOnSignals() {
        for (std::size_t i = 0; i < Signals.size(); ++i) ::sigaction(Signals[i], &previous_[i], nullptr);
    }

private:
    static constexpr std::array<int, 2> Signals = {SIGINT, SIGTERM};
    std::array<struct sigaction, Signals.size()> previous_{};
};

// A signal stopped the run; not a std::exception, so no handler of failures
// takes it for one.
struct EStopped {
    int Signal;
    std::uint64_t Written;  // characters written, each with its line
};

// Writes the characters of a run, each with its line on stdout, printed and
// flushed as soon as its file is written, so that every file written has
// its line even when the run is stopped or fails.
class TRandomRun {
public:
    TRandomRun(const TRandomOptions& options, std::uint64_t firstSeed) : options_(options), seed_(firstSeed) {}

    // Checks and makes what the run needs before its first file: the folder
    // (with --count), or (alone, with --pdf) a free place for the sheet.
    // Returns the folders it made.
    std::vector<std::filesystem::path> Prepare() {
        std::vector<std::filesystem::path> made;
        if (options_.Count) {
            const std::filesystem::path folder = options_.Out;
            for (std::filesystem::path missing = folder; !missing.empty() && NothingAt(missing);
                 missing = missing.parent_path()) {
                made.push_back(missing);
                if (missing == missing.parent_path()) break;
            }
            std::error_code error;
            std::filesystem::create_directories(folder, error);
            if (error || !std::filesystem::is_directory(folder))
                throw std::runtime_error(Arg(Tr("hcstool", "Cannot make the folder \"%1\": %2"),
                                             {halvane::PathForMessage(options_.Out),
                                              error ? error.message() : Tr("hcstool", "a file of that name is in the way")}));
            names_.emplace(folder, options_.Pdf);
        }
#ifdef HALVANE_HCSTOOL_PDF
        // OUT is the user's to replace, but its sheet's name was not given:
        // a file there may be anything, and is never replaced.
        if (!options_.Count && options_.Pdf && !NothingAt(PdfPathFor(options_.Out)))
            throw std::runtime_error(
                Arg(Tr("hcstool", "Cannot write PDF file \"%1\": a file of that name is already there, and the sheet "
                                  "of a random character never replaces one; nothing was written."),
                    {halvane::PathForMessage(PdfPathFor(options_.Out))}));
#endif
        return made;
    }

    // The name the roster will take, in the folder of the run, that no
    // character may take.
    void Reserve(const std::filesystem::path& name) {
        if (names_) names_->Reserve(name);
    }

    // Character i of the run: its file, its line, its sheet.
    void Write(const halvane::THalvaneCharacter& character, std::uint64_t i) {
        std::string file;
        std::exception_ptr savedUnsafely;
        try {
            file = Save(character);
        } catch (const halvane::ECharacterFileSavedUnsafely&) {
            // Saved, but perhaps not on disk yet: the file has its line
            // before the run fails.
            file = saving_;
            savedUnsafely = std::current_exception();
        }
        std::cout << Arg(Tr("hcstool", "seed %1: %2 (%3, %4)", "a seed, the file written, the character's name and "
                                                                "concept"),
                         {std::to_string(seed_ + i), halvane::PathForMessage(file),
                          halvane::PathForMessage(character.Name), halvane::Concepts[*character.Concept]})
                  << '\n'
                  << std::flush;
        if (!std::cout) throw std::runtime_error(Tr("hcstool", "hcstool: cannot write the output"));
        if (savedUnsafely) std::rethrow_exception(savedUnsafely);
#ifdef HALVANE_HCSTOOL_PDF
        // Nothing stood at the sheet's name when it was chosen (or, alone,
        // when the run began); whatever came there since stays.
        halvane::TReplaceOptions neverReplace;
        neverReplace.NeverReplace = true;
        if (options_.Pdf) halvane::WriteSheetPdf(character, PdfPathFor(file), file, neverReplace);
#endif
    }

private:
    // Saves the character to OUT, or in the folder under the next free
    // name; when a file takes that name between the choice and the save, it
    // is left alone and the next name is taken.
    std::string Save(const halvane::THalvaneCharacter& character) {
        for (;;) {
            THalvaneXMLDAO out;
            out.FileName = options_.Out;
            if (names_) {
                out.FileName = names_->Next(FileStem(character.Name)).string() + ".hcs";
                out.FileOptions.NeverReplace = true;
            }
            saving_ = out.FileName;
            try {
                out.Save(character);
            } catch (const halvane::ECharacterFileSavedUnsafely&) {
                for (const std::string& warning : out.SaveWarnings()) std::cerr << warning << '\n';
                throw;
            } catch (const halvane::EFileError& e) {
                if (names_ && e.Info().Problem == halvane::TFileProblem::AlreadyExists) continue;
                throw;
            }
            for (const std::string& warning : out.SaveWarnings()) std::cerr << warning << '\n';
            return out.FileName;
        }
    }

    const TRandomOptions& options_;
    std::uint64_t seed_;
    std::optional<TFreeNames> names_;
    std::string saving_;  // the file being saved
};

#ifdef HALVANE_HCSTOOL_PDF
// Both names lead to one place, or would once made: the same spelling after
// links and "..", or the same file.
bool SamePlace(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    const std::filesystem::path first = std::filesystem::weakly_canonical(std::filesystem::absolute(a), error);
    const std::filesystem::path second = std::filesystem::weakly_canonical(std::filesystem::absolute(b), error);
    if (!error && first == second) return true;
    return std::filesystem::equivalent(a, b, error) && !error;
}

// The roster must not land on what the run itself writes; refused before
// anything is written. Where it lies in the run's folder, its name is kept
// from the characters.
void CheckRosterAgainstRun(const TRandomOptions& options, TRandomRun& run) {
    const std::filesystem::path roster = *options.Roster;
    const auto refuse = [&roster](const std::string& why) {
        throw std::runtime_error(Arg(Tr("PdfFiles", "Cannot write PDF file \"%1\": %2; nothing was written."),
                                     {halvane::PathForMessage(roster.string()), why}));
    };
    const std::filesystem::path out = options.Out;
    if (options.Count) {
        if (SamePlace(roster, out)) refuse(Tr("hcstool", "it is the folder the characters are written to"));
        if (roster.has_filename() && SamePlace(roster.parent_path().empty() ? "." : roster.parent_path(), out))
            run.Reserve(roster.filename());
        return;
    }
    if (SamePlace(roster, out)) refuse(Tr("hcstool", "it is the file the character is written to"));
    if (options.Pdf && SamePlace(roster, PdfPathFor(options.Out)))
        refuse(Tr("hcstool", "it is the file the character's sheet is written to"));
}
#endif

// The run was stopped by a signal: what it wrote, and the status a shell
// gives a program the signal ended (130 for SIGINT, 143 for SIGTERM).
int Stopped(const EStopped& stop, std::uint64_t count, const TRandomOptions& options) {
    std::cerr << Arg(Tr("hcstool", "hcstool: stopped by a signal; characters written: %1 of %2, each on its line of "
                                   "the output"),
                     {std::to_string(stop.Written), std::to_string(count)})
              << '\n';
    if (options.Roster)
        std::cerr << Arg(Tr("hcstool", "hcstool: the roster %1 was not written"),
                         {halvane::PathForMessage(*options.Roster)})
                  << '\n';
    return 128 + stop.Signal;
}

int Random(std::span<char*> args) {
    const TRandomOptions options = ReadRandomOptions(args);
    // Without --seed the first seed comes from the system's entropy, and is
    // printed like any other.
    const std::uint64_t count = options.Count.value_or(1);
    constexpr std::uint64_t LastSeed = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t seed = options.Seed.value_or(0);
    if (!options.Seed) {
        std::random_device entropy;
        // Drawn where the run's seeds fit below the last one.
        seed = ((std::uint64_t{entropy()} << 32) | entropy()) % (LastSeed - (count - 1));
    } else if (seed > LastSeed - (count - 1)) {
        // Seeds past the last would start again at 0: the run would not be
        // the seeds it prints.
        throw EUsage{Arg(Tr("hcstool", "--seed %1 with --count %2 passes the last seed, %3"),
                         {std::to_string(seed), std::to_string(count), std::to_string(LastSeed)})};
    }
    // A request no character can meet is refused before anything is made.
    if (const std::string problem = halvane::RandomRequestProblem(options.Request); !problem.empty())
        throw EUsage{problem};
    const TStopOnSignals stopOnSignals;
    try {
        // Character i of a run is the one --seed SEED+i makes alone. All are
        // made before anything is written, so a request the rules refuse
        // writes nothing.
        std::vector<std::unique_ptr<halvane::THalvaneCharacter>> characters;
        for (std::uint64_t i = 0; i < count; ++i) {
            if (StopSignal != 0) throw EStopped{StopSignal, 0};
            halvane::TRandomCharacterRequest request = options.Request;
            request.Seed = seed + i;
            try {
                characters.push_back(halvane::MakeRandomCharacter(request));
            } catch (const std::invalid_argument& e) {
                throw EUsage{e.what()};
            }
        }
        TRandomRun run(options, seed);
        const std::vector<std::filesystem::path> made = run.Prepare();
        // Each character is finished, its line printed, before a signal stops the run.
        const auto writeAll = [&](const std::function<void(const halvane::THalvaneCharacter&)>& addPage) {
            for (std::uint64_t i = 0; i < count; ++i) {
                run.Write(*characters[i], i);
                if (addPage) addPage(*characters[i]);
                if (StopSignal != 0 && i + 1 < count) throw EStopped{StopSignal, i + 1};
            }
        };
#ifdef HALVANE_HCSTOOL_PDF
        if (options.Roster) {
            bool started = false;
            try {
                CheckRosterAgainstRun(options, run);
                halvane::WriteRosterPdf(*options.Roster, [&](const halvane::TAddRosterPage& addPage) {
                    started = true;
                    writeAll(addPage);
                    // The last page is added; a signal now stops the roster.
                    if (StopSignal != 0) throw EStopped{StopSignal, count};
                });
            } catch (const std::exception&) {
                // Refused before the first character: the run leaves
                // nothing behind, not even the folders it made for them.
                if (!started)
                    for (const std::filesystem::path& folder : made) {
                        std::error_code ignored;
                        std::filesystem::remove(folder, ignored);
                    }
                throw;
            }
            std::cout << Arg(Tr("hcstool", "roster: %1"), {halvane::PathForMessage(*options.Roster)}) << '\n';
            return ExitOk;
        }
#endif
        writeAll({});
    } catch (const EStopped& stop) {
        return Stopped(stop, count, options);
    }
    return ExitOk;
}

// ---------------------------------------------------------------- commands

// A command with this many arguments reads its own options.
constexpr std::size_t OwnOptions = static_cast<std::size_t>(-1);

struct TCommand {
    std::string_view Name;
    std::string_view Arguments;
    std::size_t ArgumentCount;  // the least, and the most unless MoreAllowed
    bool MoreAllowed;
    std::string_view Summary;  // shown translated
    int (*Run)(std::span<char*> args);
};

// One row per command; a new command is a new row and its function.
constexpr TCommand Commands[] = {
    {"info", "FILE", 1, false, halvane::TrNoop("hcstool", "print the character in FILE as one JSON object"), Info},
    {"resave", "IN OUT", 2, false, halvane::TrNoop("hcstool", "load IN and save it to OUT"), Resave},
#ifdef HALVANE_HCSTOOL_PDF
    {"pdf", "IN OUT.pdf", 2, false, halvane::TrNoop("hcstool", "paint IN's character sheet into OUT.pdf"), Pdf},
#endif
    {"check", "FILE... [--json]", 1, true,
     halvane::TrNoop("hcstool", "tell whether each FILE is complete, or what it lacks"), Check},
    {"random", "[OPTIONS] OUT", OwnOptions, false,
     halvane::TrNoop("hcstool", "make a random character into the file OUT (with --count, K of them into the folder OUT)"),
     Random},
};

void PrintCommandLines(std::ostream& out) {
    for (const TCommand& command : Commands)
        out << "  hcstool " << command.Name << ' ' << command.Arguments << '\n';
    out << "  hcstool --help | --version\n";
}

// Wrong usage: what was wrong, then the short usage.
int Usage(const std::string& problem) {
    std::cerr << Arg(Tr("hcstool", "hcstool: %1"), {problem}) << '\n' << Tr("hcstool", "usage:") << '\n';
    PrintCommandLines(std::cerr);
    return ExitUsage;
}

int Help() {
    std::cout << Tr("hcstool", "Usage: hcstool COMMAND ARGUMENTS...\n"
                               "Check and convert Halvane character files (*.hcs) without the window.\n\n"
                               "Commands:\n");
    for (const TCommand& command : Commands) {
        std::string line = "  " + std::string(command.Name) + ' ' + std::string(command.Arguments);
        line.resize(std::max<std::size_t>(line.size() + 2, 20), ' ');
        std::cout << line << Tr("hcstool", command.Summary.data()) << '\n';
    }
    std::cout << Tr("hcstool",
                    "\nOptions of random (it prints the seed of each character it makes):\n"
                 "  --concept NAME    one of the nine concepts (\"Soldier of God\"...); else any\n"
                 "  --kind NAME       the celestial kind, where the concept has one\n"
                 "  --superior NAME   the superior, where the concept serves one\n"
                 "  --name NAME       the character's name; else one made up for its side\n"
                 "  --seed N          the first seed (0 to 18446744073709551615); else drawn\n"
                 "  --count K         K characters (1 to 10000), seeds N to N+K-1, into the\n"
                 "                    folder OUT, each file named after its character\n");
#ifdef HALVANE_HCSTOOL_PDF
    std::cout << Tr("hcstool",
                    "  --pdf             also paint each character's sheet, next to its file\n"
                    "  --roster FILE.pdf every character's sheet in one PDF, one to a page\n");
#endif
    std::cout << Tr("hcstool",
                 "\nOptions:\n"
                 "  -h, --help        show this help and exit\n"
                 "  -v, --version     show the version and exit\n\n"
                 "Exit status: 0 done, 1 a file could not be loaded or saved, or a saved one\n"
                 "may not be safe on disk yet (the reason is on stderr), 2 wrong usage.\n"
                 "check: 0 every character is complete, 1 one lacks something or breaks a\n"
                 "rule, 2 a file cannot be read (the reason is on stderr) or wrong usage.\n");
    return ExitOk;
}

int Version() {
    std::cout << Arg(Tr("hcstool", "hcstool (Halvane Character Sheet) %1"), {HALVANE_VERSION}) << '\n';
    return ExitOk;
}

} // namespace

int main(int argc, char** argv) {
    // Past a file-size limit a write then fails with a message instead of
    // the signal ending the program with nothing said.
    std::signal(SIGXFSZ, SIG_IGN);
#ifdef HALVANE_HCSTOOL_TRANSLATIONS
    // The user's language, for every message; the toolkit-free build speaks English.
    halvane::LoadTranslationsForEnvironment();
#endif
    const std::span<char*> args(argv, static_cast<std::size_t>(argc));
    if (args.size() < 2) return Usage(Tr("hcstool", "no command given"));
    const std::string_view first = args[1];
    if (first == "-h" || first == "--help" || first == "-v" || first == "--version") {
        if (args.size() != 2) return Usage(Arg(Tr("hcstool", "%1 takes no arguments"), {first}));
        const int status = first == "-h" || first == "--help" ? Help() : Version();
        std::cout.flush();
        if (!std::cout) {
            std::cerr << Tr("hcstool", "hcstool: cannot write the output") << '\n';
            return ExitFailure;
        }
        return status;
    }
    for (const TCommand& command : Commands) {
        if (command.Name != first) continue;
        const std::size_t given = args.size() - 2;
        if (command.ArgumentCount != OwnOptions &&
            (command.MoreAllowed ? given < command.ArgumentCount : given != command.ArgumentCount))
            return Usage(Arg(Tr("hcstool", "%1 takes %2", "a command and its arguments"),
                             {command.Name, command.Arguments}));
        if (command.Run == Check) {
            std::size_t files = 0;
            for (const std::string_view arg : args.subspan(2)) {
                if (arg != "--json" && arg.size() > 1 && arg.starts_with('-'))
                    return Usage(Arg(Tr("hcstool", "unknown option %1 (a file of that name: ./%1)"), {arg}));
                if (arg != "--json") ++files;
            }
            if (files == 0) return Usage(Tr("hcstool", "check takes FILE... [--json]"));
        }
        try {
            const int status = command.Run(args.subspan(2));
            std::cout.flush();
            if (!std::cout) {
                std::cerr << Tr("hcstool", "hcstool: cannot write the output") << '\n';
                return ExitFailure;
            }
            return status;
        } catch (const EUsage& usage) {
            return Usage(usage.Problem);
        } catch (const std::exception& e) {
            std::cerr << e.what() << '\n';
            return ExitFailure;
        }
    }
    return Usage(Arg(first.starts_with('-') ? Tr("hcstool", "unknown option %1") : Tr("hcstool", "unknown command %1"),
                     {first}));
}
