/*
 * Run matches the first argument against the commands' names. A match reads the rest through that
 * command and executes it; anything else is tried as one of hcstool's own flags. Failures end as
 * exit statuses: EUsage prints the problem and the short usage and gives 2, any other
 * std::exception prints its message and gives 1, and a stdout that cannot take the output turns
 * the status into 1. The help and the short usage are both built from what the commands and the
 * own flags declare.
 */
#include "cli/uCommandSet.h"

#include "cli/uOptionParser.h"
#include "core/text/uTranslation.h"

#include <algorithm>
#include <exception>
#include <ostream>
#include <utility>

namespace halvane {

namespace {

// hcstool's own options; each says which was given.
void DeclareOwnOptions(TOptionParser& parser, bool& help, bool& version) {
    parser.AddFlag("-h,--help", TrNoop("hcstool", "show this help and exit"), [&help] { help = true; });
    parser.AddFlag("-v,--version", TrNoop("hcstool", "show the version and exit"), [&version] { version = true; });
}

// A throwaway parser used only for its help lines; the flags it would set are dropped.
std::vector<TOptionHelp> OwnOptions() {
    TOptionParser parser;
    bool help = false;
    bool version = false;
    DeclareOwnOptions(parser, help, version);
    return parser.HelpLines();
}

// The help's column of descriptions: a command or option that reaches it
// is followed by two spaces (commands) or one (options).
constexpr std::size_t DescriptionColumn = 20;

void WriteOptionLine(std::ostream& out, const TOptionHelp& option) {
    std::string line = "  " + option.Names;
    // "  -h, --help" is 12 long and pads to 20; a 25-long entry gets one space instead, ending at
    // 26.
    line.resize(std::max(line.size() + 1, DescriptionColumn), ' ');
    // The further lines of a description stand under its first.
    for (const char c : Tr("hcstool", option.Description.c_str())) {
        line += c;
        // Each newline is followed by 20 spaces, so the next line of the description starts in the
        // description column.
        if (c == '\n') line.append(DescriptionColumn, ' ');
    }
    out << line << '\n';
}

// The status once stdout has taken everything; a failure to write it is one.
int Written(std::ostream& out, std::ostream& err, int status) {
    // Flushing first makes a failed buffered write show in the stream's state before it is tested.
    out.flush();
    if (!out) {
        err << Tr("hcstool", "hcstool: cannot write the output") << '\n';
        return ExitFailure;
    }
    return status;
}

} // namespace

void TCommandSet::Add(std::unique_ptr<TCommand> command) { commands_.push_back(std::move(command)); }

int TCommandSet::Run(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
    // No arguments at all is wrong usage, status 2.
    if (arguments.empty()) return Usage(err, Tr("hcstool", "no command given"));
    // With duplicate names, the command added first wins.
    const auto command = std::find_if(commands_.begin(), commands_.end(),
                                      [&](const auto& each) { return each->Name() == arguments[0]; });
    // No command has that name, so the word may still be --help or --version; anything else is
    // refused there.
    if (command == commands_.end()) return RunOwnOption(arguments, out, err);
    try {
        // subspan(1) drops the command's name, and Execute runs only if reading and checking threw
        // nothing.
        const std::vector<std::string> own = (*command)->ReadArguments(arguments.subspan(1));
        // Any status from Execute becomes 1 if stdout could not take the output; an EUsage from
        // Execute ends in the usage below.
        return Written(out, err, (*command)->Execute(own, out, err));
    } catch (const EUsage& usage) {
        return Usage(err, usage.Problem);
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return ExitFailure;
    }
}

int TCommandSet::RunOwnOption(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
    TOptionParser parser;
    bool help = false;
    bool version = false;
    DeclareOwnOptions(parser, help, version);
    // "--help" or "-v" sets its flag. Any other word, including "-hv" or "--help=x", reaches the
    // function and throws, as an unknown option if it starts with a dash and as an unknown command
    // otherwise.
    try {
        // The first argument alone: an option of hcstool takes no more.
        parser.Read(arguments.first(1), [](const TWord& word) {
            //: A refused option. %1: what was given.
            throw EUsage{Arg(word.Text.starts_with('-') ? Tr("hcstool", "unknown option %1")
                                                        : //: A refused command. %1: what was given.
                                                          Tr("hcstool", "unknown command %1"),
                             {word.Text})};
        });
    } catch (const EUsage& usage) {
        return Usage(err, usage.Problem);
    }
    //: A refused command line. %1: a command or option.
    if (arguments.size() != 1) return Usage(err, Arg(Tr("hcstool", "%1 takes no arguments"), {arguments[0]}));
    // Reaching here, the single argument was one of the two flags, so one of help and version is
    // set.
    if (help)
        WriteHelp(out);
    else if (version)
        //: The answer to --version. %1: the version number.
        out << Arg(Tr("hcstool", "hcstool (Halvane Character Sheet) %1"), {HALVANE_VERSION}) << '\n';
    // Even the help and the version end with status 1 if stdout fails.
    return Written(out, err, ExitOk);
}

void TCommandSet::WriteHelp(std::ostream& out) {
    out << Tr("hcstool", "Usage: hcstool COMMAND ARGUMENTS...\n"
                         "Check and convert Halvane character files (*.hcs) without the window.\n\n"
                         "Commands:\n");
    for (const auto& command : commands_) {
        std::string line = "  " + command->Name() + ' ' + command->Arguments();
        // "  info FILE" is 11 long and pads to 20; a longer usage line keeps two spaces before its
        // summary.
        line.resize(std::max(line.size() + 2, DescriptionColumn), ' ');
        out << line << Tr("hcstool", command->Summary()) << '\n';
    }
    for (const auto& command : commands_) {
        // Only commands with a heading list their options, each declared on a throwaway parser
        // just to read its help lines.
        if (!command->OptionsHeading()) continue;
        TOptionParser parser;
        command->DeclareOptions(parser);
        out << '\n' << Tr("hcstool", command->OptionsHeading()) << '\n';
        for (const TOptionHelp& option : parser.HelpLines()) WriteOptionLine(out, option);
    }
    out << '\n' << Tr("hcstool", "Options:") << '\n';
    for (const TOptionHelp& option : OwnOptions()) WriteOptionLine(out, option);
    out << '\n'
        << Tr("hcstool", "Exit status: 0 done, 1 a file could not be loaded or saved, or a saved one\n"
                         "may not be safe on disk yet (the reason is on stderr), 2 wrong usage.\n"
                         "check, roster: 0 every character is complete, 1 one lacks something or\n"
                         "breaks a rule, 2 a file cannot be read (the reason is on stderr) or wrong\n"
                         "usage.")
        << '\n'
        << Tr("hcstool", "grant: 0 every character got the grant, 1 one did not, 2 a file cannot be\n"
                         "read or wrong usage. diff: 0 the same, 1 they differ, 2 a file cannot be read.")
        << '\n';
}

int TCommandSet::Usage(std::ostream& err, const std::string& problem) const {
    //: Prefix of every error of the command-line tool; hcstool is its name. %1: the message.
    err << Arg(Tr("hcstool", "hcstool: %1"), {problem}) << '\n' << Tr("hcstool", "usage:") << '\n';
    // One line per command, in the order added.
    for (const auto& command : commands_) err << "  hcstool " << command->Name() << ' ' << command->Arguments() << '\n';
    std::string own;
    // Joins the own flags' long names, giving "--help | --version".
    for (const TOptionHelp& option : OwnOptions()) own += (own.empty() ? "" : " | ") + option.LongName;
    err << "  hcstool " << own << '\n';
    return ExitUsage;
}

} // namespace halvane
