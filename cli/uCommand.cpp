/*
 * Gives each command one shared way to read the words after its name. A fresh TOptionParser gets
 * the command's options from DeclareOptions. Each word the options leave goes through TakeWord
 * into the argument list. CheckArguments then judges the list before it is returned. Subclasses
 * change any step by overriding those three methods.
 */
#include "cli/uCommand.h"

#include "cli/uOptionParser.h"
#include "core/text/uTranslation.h"

#include <utility>

namespace halvane {

TCommand::TCommand(std::string name, std::string arguments, const char* summary, std::size_t leastArguments,
                   std::size_t mostArguments)
    : name_(std::move(name)), arguments_(std::move(arguments)), summary_(summary), least_(leastArguments),
      most_(mostArguments) {}

void TCommand::DeclareOptions(TOptionParser&) {}

std::vector<std::string> TCommand::ReadArguments(std::span<const std::string> given) {
    // A new parser on every call, so nothing declared for one run carries into the next.
    TOptionParser parser;
    DeclareOptions(parser);
    std::vector<std::string> arguments;
    parser.Read(given, [&](const TWord& word) { TakeWord(word, arguments); });
    // The count is checked only after every word is taken, so a refused option among the words
    // throws before a wrong count does.
    CheckArguments(arguments);
    return arguments;
}

void TCommand::TakeWord(const TWord& word, std::vector<std::string>& arguments) { arguments.push_back(word.Text); }

void TCommand::TakeFileWord(const TWord& word, std::vector<std::string>& files) {
    // Size above one lets a lone "-" through as a file name, while "-x" throws.
    if (word.Text.size() > 1 && word.Text.starts_with('-'))
        //: A refused option that is also a file's name; ./%1 is how to name the file. %1: what was given.
        throw EUsage{Arg(Tr("hcstool", "unknown option %1 (a file of that name: ./%1)"), {word.Text})};
    files.push_back(word.Text);
}

void TCommand::CheckArguments(const std::vector<std::string>& arguments) const {
    // With least 1 and most Unlimited, only an empty list throws, since no size exceeds size_t's
    // maximum.
    if (arguments.size() < least_ || arguments.size() > most_)
        throw EUsage{Arg(Tr("hcstool", "%1 takes %2", "a command and its arguments"), {name_, arguments_})};
}

} // namespace halvane
