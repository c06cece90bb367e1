#pragma once
// One command of hcstool: its name, what it takes and does, the options it
// declares, and what it does with them. TCommandSet runs them.

#include <cstddef>
#include <iosfwd>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace halvane {

class TOptionParser;
struct TWord;

constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

// Wrong usage of hcstool: the set says what was wrong and shows the usage.
struct EUsage {
    std::string Problem;
};

class TCommand {
public:
    static constexpr std::size_t Unlimited = std::numeric_limits<std::size_t>::max();

    // name ("info"), arguments as the usage shows them ("FILE"), summary in
    // English marked with TrNoop, and how many arguments it takes.
    TCommand(std::string name, std::string arguments, const char* summary, std::size_t leastArguments,
             std::size_t mostArguments);
    virtual ~TCommand() = default;
    TCommand(const TCommand&) = delete;
    TCommand& operator=(const TCommand&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Arguments() const { return arguments_; }
    const char* Summary() const { return summary_; }

    // The heading of its options in the help, in English marked with
    // TrNoop; null for a command whose options the help does not show.
    virtual const char* OptionsHeading() const { return nullptr; }

    // Declares the options on parser, each with what it does with its
    // value. Called before each run, and for the help; a command with
    // options starts each run from their defaults here.
    virtual void DeclareOptions(TOptionParser& parser);

    // Reads the arguments given after the command's name into its options
    // and returns the command's own arguments. Throws EUsage.
    std::vector<std::string> ReadArguments(std::span<const std::string> given);

    // Does the command with its arguments; returns the exit status. Throws
    // EUsage for wrong usage, any std::exception for a failure (status 1).
    virtual int Execute(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) = 0;

protected:
    // A word that is none of the options: by default an argument, whatever
    // it starts with (a file may be called "-x").
    virtual void TakeWord(const TWord& word, std::vector<std::string>& arguments);
    // For commands that take files: any other word of a dash and more is an
    // option the command does not know; a file so named is reached as ./-x.
    static void TakeFileWord(const TWord& word, std::vector<std::string>& files);

    // Checks the arguments once all are read; by default their number.
    virtual void CheckArguments(const std::vector<std::string>& arguments) const;

private:
    std::string name_;
    std::string arguments_;
    const char* summary_;
    std::size_t least_;
    std::size_t most_;
};

} // namespace halvane
