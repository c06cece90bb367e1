#pragma once
// hcstool's commands and its own options (--help, --version): finds the
// command an argument list names and runs it, and writes the help and the
// short usage from what the commands declare.

#include "cli/uCommand.h"

#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace halvane {

class TCommandSet {
public:
    // Adds a command; the help and the usage list them in the order added.
    void Add(std::unique_ptr<TCommand> command);

    // Runs hcstool with arguments (without the program's name), writing to
    // out and err as the program writes to stdout and stderr; returns the
    // exit status.
    int Run(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

    // The help that --help shows.
    void WriteHelp(std::ostream& out);

private:
    // Wrong usage: what was wrong, then the short usage.
    int Usage(std::ostream& err, const std::string& problem) const;
    int RunOwnOption(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

    std::vector<std::unique_ptr<TCommand>> commands_;
};

} // namespace halvane
