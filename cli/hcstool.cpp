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
// may not be safe on disk yet (the reason is on stderr), 2 wrong usage.
// check: 0 every character is complete, 1 one lacks something or breaks a
// rule, 2 a file cannot be read (the store's message is on stderr) or wrong usage.

#include "cli/uCharacterJson.h"
#include "core/creation/uCreationRules.h"
#include "core/creation/uRandomCharacter.h"
#include "core/rules/uTranslation.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uPathForMessage.h"
#ifdef HALVANE_HCSTOOL_PDF
#include "cli/uSheetPdf.h"
#include "core/store/uPathForMessage.h"
#endif
#ifdef HALVANE_HCSTOOL_TRANSLATIONS
#include "app/uTranslations.h"
#endif

#include <algorithm>
#include <cctype>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <limits>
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
        const std::vector<halvane::TToDoItem> items = rules.StillToDo();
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

// In a folder, a new character never replaces a file: a second "Saliel"
// becomes "Saliel 2.hcs".
std::filesystem::path FreePath(const std::filesystem::path& folder, const std::string& stem,
                               std::set<std::filesystem::path>& taken) {
    for (std::uint64_t n = 1;; ++n) {
        const std::string suffix = n == 1 ? std::string() : " " + std::to_string(n);
        std::filesystem::path path = folder / (stem + suffix + ".hcs");
        // Only a name that surely holds nothing will do: not even a link that leads nowhere.
        std::error_code error;
        if (!taken.contains(path) &&
            std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found) {
            taken.insert(path);
            return path;
        }
    }
}

#ifdef HALVANE_HCSTOOL_PDF
std::string PdfPathFor(const std::string& characterFile) {
    const std::string_view ext = ".hcs";
    if (characterFile.size() > ext.size() && characterFile.ends_with(ext))
        return characterFile.substr(0, characterFile.size() - ext.size()) + ".pdf";
    return characterFile + ".pdf";
}
#endif

void SaveCharacter(const halvane::THalvaneCharacter& character, const std::string& fileName) {
    THalvaneXMLDAO out;
    out.FileName = fileName;
    try {
        out.Save(character);
    } catch (const halvane::ECharacterFileSavedUnsafely&) {
        for (const std::string& warning : out.SaveWarnings()) std::cerr << warning << '\n';
        throw;
    }
    for (const std::string& warning : out.SaveWarnings()) std::cerr << warning << '\n';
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
    // Character i of a run is the one --seed SEED+i makes alone. All are made
    // before anything is written, so a request the rules refuse writes nothing.
    std::vector<std::unique_ptr<halvane::THalvaneCharacter>> characters;
    for (std::uint64_t i = 0; i < count; ++i) {
        halvane::TRandomCharacterRequest request = options.Request;
        request.Seed = seed + i;
        try {
            characters.push_back(halvane::MakeRandomCharacter(request));
        } catch (const std::invalid_argument& e) {
            throw EUsage{e.what()};
        }
    }
    // With --count, OUT is a folder of characters named after themselves.
    const bool folder = options.Count.has_value();
    if (folder) {
        std::error_code error;
        std::filesystem::create_directories(options.Out, error);
        if (error || !std::filesystem::is_directory(options.Out))
            throw std::runtime_error(Arg(Tr("hcstool", "Cannot make the folder \"%1\": %2"),
                                         {halvane::PathForMessage(options.Out),
                                          error ? error.message() : Tr("hcstool", "a file of that name is in the way")}));
    }
    std::set<std::filesystem::path> taken;
    for (std::uint64_t i = 0; i < count; ++i) {
        const halvane::THalvaneCharacter& character = *characters[i];
        const std::string file =
            folder ? FreePath(options.Out, FileStem(character.Name), taken).string() : options.Out;
        SaveCharacter(character, file);
#ifdef HALVANE_HCSTOOL_PDF
        if (options.Pdf) halvane::WriteSheetPdf(character, PdfPathFor(file), file);
#endif
        std::cout << Arg(Tr("hcstool", "seed %1: %2 (%3, %4)", "a seed, the file written, the character's name and "
                                                                "concept"),
                         {std::to_string(seed + i), halvane::PathForMessage(file), character.Name,
                          halvane::Concepts[*character.Concept]})
                  << '\n';
    }
#ifdef HALVANE_HCSTOOL_PDF
    if (options.Roster) {
        std::vector<const halvane::THalvaneCharacter*> roster;
        for (const auto& character : characters) roster.push_back(character.get());
        halvane::WriteRosterPdf(roster, *options.Roster);
        std::cout << Arg(Tr("hcstool", "roster: %1"), {halvane::PathForMessage(*options.Roster)}) << '\n';
    }
#endif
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
