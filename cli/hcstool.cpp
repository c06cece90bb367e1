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
//   hcstool --help | --version
// Exit status: 0 done, 1 a file could not be loaded or saved, or a saved one
// may not be safe on disk yet (the reason is on stderr), 2 wrong usage.
// check: 0 every character is complete, 1 one lacks something, 2 a file
// cannot be read (the store's message is on stderr) or wrong usage.

#include "cli/uCharacterJson.h"
#include "core/creation/uCreationRules.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uPathForMessage.h"
#ifdef HALVANE_HCSTOOL_PDF
#include "cli/uSheetPdf.h"
#include "core/store/uPathForMessage.h"
#endif

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using halvane::THalvaneXMLDAO;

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
        std::cerr << "hcstool: the sheet leaves out what " << halvane::PathForMessage(args[0])
                  << " holds that is unknown to this program or could not be read:\n";
        for (const std::string& entry : in.Skipped()) std::cerr << "    " << halvane::PathForMessage(entry) << '\n';
    }
    return ExitOk;
}
#endif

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
            if (json) report.push_back({{"file", file}, {"error", e.what()}});
            continue;
        }
        const std::vector<halvane::TToDoItem> items = rules.StillToDo();
        if (!items.empty()) status = std::max(status, ExitIncomplete);
        if (json) {
            auto list = nlohmann::ordered_json::array();
            for (const halvane::TToDoItem& item : items)
                list.push_back({{"step", halvane::Steps[static_cast<std::size_t>(item.Step)].Caption},
                                {"text", item.Text},
                                {"kind", item.Kind == halvane::TToDoKind::OverBudget ? "over budget" : "missing"}});
            report.push_back({{"file", file}, {"complete", items.empty()}, {"still_to_do", list}});
            continue;
        }
        std::cout << halvane::PathForMessage(file) << ": ";
        if (items.empty()) {
            std::cout << "complete\n";
            continue;
        }
        std::cout << "still to do (" << items.size() << ")\n";
        for (const halvane::TToDoItem& item : items)
            std::cout << "  " << halvane::Steps[static_cast<std::size_t>(item.Step)].Caption << ": " << item.Text
                      << '\n';
    }
    if (json)
        std::cout << report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    return status;
}

struct TCommand {
    std::string_view Name;
    std::string_view Arguments;
    std::size_t ArgumentCount;  // the least, and the most unless MoreAllowed
    bool MoreAllowed;
    std::string_view Summary;
    int (*Run)(std::span<char*> args);
};

// One row per command; a new command is a new row and its function.
constexpr TCommand Commands[] = {
    {"info", "FILE", 1, false, "print the character in FILE as one JSON object", Info},
    {"resave", "IN OUT", 2, false, "load IN and save it to OUT", Resave},
#ifdef HALVANE_HCSTOOL_PDF
    {"pdf", "IN OUT.pdf", 2, false, "paint IN's character sheet into OUT.pdf", Pdf},
#endif
    {"check", "FILE... [--json]", 1, true, "tell whether each FILE is complete, or what it lacks",
     Check},
};

void PrintCommandLines(std::ostream& out) {
    for (const TCommand& command : Commands)
        out << "  hcstool " << command.Name << ' ' << command.Arguments << '\n';
    out << "  hcstool --help | --version\n";
}

// Wrong usage: what was wrong, then the short usage.
int Usage(const std::string& problem) {
    std::cerr << "hcstool: " << problem << "\nusage:\n";
    PrintCommandLines(std::cerr);
    return ExitUsage;
}

int Help() {
    std::cout << "Usage: hcstool COMMAND ARGUMENTS...\n"
                 "Check and convert Halvane character files (*.hcs) without the window.\n\n"
                 "Commands:\n";
    for (const TCommand& command : Commands) {
        std::string line = "  " + std::string(command.Name) + ' ' + std::string(command.Arguments);
        line.resize(std::max<std::size_t>(line.size() + 2, 20), ' ');
        std::cout << line << command.Summary << '\n';
    }
    std::cout << "\nOptions:\n"
                 "  -h, --help        show this help and exit\n"
                 "  -v, --version     show the version and exit\n\n"
                 "Exit status: 0 done, 1 a file could not be loaded or saved, or a saved one\n"
                 "may not be safe on disk yet (the reason is on stderr), 2 wrong usage.\n"
                 "check: 0 every character is complete, 1 one lacks something, 2 a file\n"
                 "cannot be read (the reason is on stderr) or wrong usage.\n";
    return ExitOk;
}

int Version() {
    std::cout << "hcstool (Halvane Character Sheet) " HALVANE_VERSION "\n";
    return ExitOk;
}

} // namespace

int main(int argc, char** argv) {
    // Past a file-size limit a write then fails with a message instead of
    // the signal ending the program with nothing said.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::span<char*> args(argv, static_cast<std::size_t>(argc));
    if (args.size() < 2) return Usage("no command given");
    const std::string_view first = args[1];
    if (first == "-h" || first == "--help" || first == "-v" || first == "--version") {
        if (args.size() != 2) return Usage(std::string(first) + " takes no arguments");
        const int status = first == "-h" || first == "--help" ? Help() : Version();
        std::cout.flush();
        if (!std::cout) {
            std::cerr << "hcstool: cannot write the output\n";
            return ExitFailure;
        }
        return status;
    }
    for (const TCommand& command : Commands) {
        if (command.Name != first) continue;
        const std::size_t given = args.size() - 2;
        if (command.MoreAllowed ? given < command.ArgumentCount : given != command.ArgumentCount)
            return Usage(std::string(command.Name) + " takes " + std::string(command.Arguments));
        if (command.Run == Check) {
            std::size_t files = 0;
            for (const std::string_view arg : args.subspan(2)) {
                if (arg != "--json" && arg.size() > 1 && arg.starts_with('-'))
                    return Usage("unknown option " + std::string(arg) + " (a file of that name: ./" +
                                 std::string(arg) + ")");
                if (arg != "--json") ++files;
            }
            if (files == 0) return Usage("check takes FILE... [--json]");
        }
        try {
            const int status = command.Run(args.subspan(2));
            std::cout.flush();
            if (!std::cout) {
                std::cerr << "hcstool: cannot write the output\n";
                return ExitFailure;
            }
            return status;
        } catch (const std::exception& e) {
            std::cerr << e.what() << '\n';
            return ExitFailure;
        }
    }
    return Usage((first.starts_with('-') ? "unknown option " : "unknown command ") + std::string(first));
}
