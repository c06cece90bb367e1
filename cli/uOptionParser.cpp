#include "cli/uOptionParser.h"

#include "cli/uCommand.h"
#include "core/text/uTranslation.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace halvane {

namespace {

// One option or word met while reading, kept until the reading is done.
struct TUse {
    std::size_t Option = 0;
    bool IsWord = false;
    TWord Word;
    std::optional<std::string> Value;  // none: given without its value
};

} // namespace

struct TOptionParser::TState {
    struct TDeclared {
        CLI::Option* Option;
        bool HasValue;
        std::function<void(const std::string&)> TakeValue;
        std::function<void()> TakeFlag;
    };

    CLI::App App;
    std::vector<TDeclared> Options;

    // While reading: the arguments, those CLI11 has still to read (last
    // first, as it takes them), the words it has put aside so far, and
    // which arguments a flag has used.
    std::span<const std::string> Arguments;
    std::vector<std::string>* Pending = nullptr;
    std::size_t WordsSeen = 0;
    std::set<std::size_t> Used;
    std::vector<TUse> Uses;

    bool IsSpelling(const CLI::Option& option, const std::string& text) const {
        if (text.starts_with("--")) return option.check_lname(text.substr(2));
        return text.size() == 2 && text[0] == '-' && option.check_sname(text.substr(1));
    }

    // The words CLI11 put aside since the last option: they came before it.
    void TakeWords(bool atEnd) {
        const std::vector<std::string> words = App.remaining();
        for (std::size_t i = WordsSeen; i < words.size(); ++i) {
            TUse use;
            use.IsWord = true;
            use.Word = {words[i], atEnd && i + 1 == words.size()};
            Uses.push_back(std::move(use));
        }
        WordsSeen = words.size();
    }

    void Given(std::size_t index, const CLI::results_t& results) {
        TakeWords(false);
        const TDeclared& declared = Options[index];
        const std::size_t read = Arguments.size() - Pending->size();
        TUse use;
        use.Option = index;
        if (!declared.HasValue) {
            // A group of short flags comes back in pieces; the argument was
            // used by its first.
            if (!Used.insert(read - 1).second) return;
            const std::string& token = Arguments[read - 1];
            if (!IsSpelling(*declared.Option, token)) {
                use.IsWord = true;
                use.Word = {token, read == Arguments.size()};
            }
            Uses.push_back(std::move(use));
            return;
        }
        const std::string value = results.empty() ? std::string() : results.back();
        const std::string& last = Arguments[read - 1];
        const std::size_t equals = last.find('=');
        if (equals != std::string::npos && IsSpelling(*declared.Option, last.substr(0, equals)) &&
            last.compare(equals + 1, std::string::npos, value) == 0) {
            use.Value = value;  // "--NAME=VALUE"
        } else if (Arguments[read - 2].find('=') != std::string::npos) {
            // "--NAME=" and nothing after the "=": the value is empty, and
            // the argument CLI11 took for it is read again as what it is.
            Pending->push_back(last);
            use.Value = std::string();
        } else {
            use.Value = value;  // "--NAME VALUE"
        }
        Uses.push_back(std::move(use));
    }

    // The last argument is an option that wants a value and has none after
    // it; false when it is not.
    bool GivenLastWithoutValue() {
        TakeWords(false);
        const std::string& token = Arguments.back();
        const std::size_t equals = token.find('=');
        const std::string name = token.substr(0, equals);
        for (std::size_t i = 0; i < Options.size(); ++i) {
            if (!Options[i].HasValue || !IsSpelling(*Options[i].Option, name)) continue;
            TUse use;
            use.Option = i;
            if (equals != std::string::npos) use.Value = std::string();
            Uses.push_back(std::move(use));
            return true;
        }
        return false;
    }
};

TOptionParser::TOptionParser() : state_(std::make_unique<TState>()) {
    // Help is the program's, never a command's; every word goes to the command.
    state_->App.set_help_flag();
    state_->App.allow_extras();
}

TOptionParser::~TOptionParser() = default;

void TOptionParser::AddValue(const std::string& names, const std::string& valueName, const char* description,
                             std::function<void(const std::string& value)> take) {
    const std::size_t index = state_->Options.size();
    CLI::Option* option = state_->App.add_option(
        names, [this, index](const CLI::results_t& results) { state_->Given(index, results); return true; },
        description ? description : "");
    option->type_name(valueName)->trigger_on_parse();
    if (!description) option->group("");
    state_->Options.push_back({option, true, std::move(take), {}});
}

void TOptionParser::AddFlag(const std::string& names, const char* description, std::function<void()> take) {
    const std::size_t index = state_->Options.size();
    CLI::Option* option = state_->App.add_option(
        names, [this, index](const CLI::results_t& results) { state_->Given(index, results); return true; },
        description ? description : "");
    // As CLI11 makes a flag, with a function that sees every use.
    option->expected(0)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)->trigger_on_parse();
    if (!description) option->group("");
    state_->Options.push_back({option, false, {}, std::move(take)});
}

void TOptionParser::Read(std::span<const std::string> arguments, const std::function<void(const TWord&)>& takeWord) {
    TState& state = *state_;
    std::vector<std::string> pending(arguments.rbegin(), arguments.rend());
    state.Arguments = arguments;
    state.Pending = &pending;
    state.WordsSeen = 0;
    state.Used.clear();
    state.Uses.clear();
    try {
        state.App.parse(pending);
        state.TakeWords(true);
    } catch (const CLI::ArgumentMismatch&) {
        // CLI11's one refusal of what it recognised: a value missing at the end.
        if (!state.GivenLastWithoutValue()) throw;
    }
    state.Pending = nullptr;
    const std::vector<TUse> uses = std::move(state.Uses);
    for (const TUse& use : uses) {
        if (use.IsWord) {
            takeWord(use.Word);
            continue;
        }
        const TState::TDeclared& declared = state.Options[use.Option];
        if (!declared.HasValue) {
            declared.TakeFlag();
        } else if (use.Value) {
            declared.TakeValue(*use.Value);
        } else {
            // By its own name: CLI11 names an option the help hides as "".
            throw EUsage{Arg(Tr("hcstool", "%1 takes a value"), {"--" + declared.Option->get_lnames().front()})};
        }
    }
}

std::vector<TOptionHelp> TOptionParser::HelpLines() const {
    std::vector<TOptionHelp> lines;
    for (const TState::TDeclared& declared : state_->Options) {
        const CLI::Option& option = *declared.Option;
        if (option.get_group().empty()) continue;
        std::string names;
        for (const std::string& name : option.get_snames()) names += (names.empty() ? "-" : ", -") + name;
        for (const std::string& name : option.get_lnames()) names += (names.empty() ? "--" : ", --") + name;
        if (declared.HasValue) names += ' ' + option.get_type_name();
        const std::string longName = option.get_lnames().empty() ? names : "--" + option.get_lnames().front();
        lines.push_back({names, option.get_description(), longName});
    }
    return lines;
}

} // namespace halvane
