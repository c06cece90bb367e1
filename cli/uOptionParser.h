#pragma once
// The options of one hcstool command, declared with what each does with its
// value, and the reading of a command's arguments in the order given.
//
// The recognising is CLI11's; what it would read otherwise than hcstool
// always has is read as hcstool reads it: "--NAME=" gives NAME an empty
// value (CLI11 would take the next argument), an option without a value
// written with more ("--pdf=1", "-hv") is a word like any other, and
// every word the options do not take ("-x", "--", an unknown "--frob") is
// handed to the command, in its place among the options.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace halvane {

// An argument that is none of the options: an argument of the command, or
// an option it does not know, for the command to tell.
struct TWord {
    std::string Text;
    bool Last = false;  // the last argument given, with nothing after it
};

// An option as the help shows it: its names and value ("--seed N",
// "-h, --help"), its description in English, and its long name alone
// ("--help"), as the short usage shows it.
struct TOptionHelp {
    std::string Names;
    std::string Description;
    std::string LongName;
};

class TOptionParser {
public:
    TOptionParser();
    ~TOptionParser();
    TOptionParser(const TOptionParser&) = delete;
    TOptionParser& operator=(const TOptionParser&) = delete;

    // An option with a value, "--NAME VALUE" or "--NAME=VALUE" (names as
    // "--seed"; long names only). description is English, marked with
    // TrNoop; null keeps the option out of the help.
    void AddValue(const std::string& names, const std::string& valueName, const char* description,
                  std::function<void(const std::string& value)> take);

    // An option without a value; names as "-h,--help".
    void AddFlag(const std::string& names, const char* description, std::function<void()> take);

    // Reads arguments: each option given calls its function, every other
    // word goes to takeWord, all in the order given, so the first problem
    // found is the first in the arguments. An option given without its
    // value throws EUsage ("--seed takes a value") in its place.
    void Read(std::span<const std::string> arguments, const std::function<void(const TWord&)>& takeWord);

    // The options the help shows, in the order declared.
    std::vector<TOptionHelp> HelpLines() const;

private:
    struct TState;
    std::unique_ptr<TState> state_;
};

} // namespace halvane
