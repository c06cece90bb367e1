/*
 * Keeps one translator for the whole process and builds message texts with it. Tr asks the
 * installed translator first, and otherwise uses the source text with "%n" and "(s)" filled in;
 * Arg then fills "%1" to "%9". MessageLanguages picks the languages to try from the locale
 * variables.
 */
#include "core/text/uTranslation.h"

#include <utility>

namespace halvane {

namespace {

TTranslator& Installed() {
    static TTranslator translator;
    return translator;
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search goes on after the inserted text, so a replacement that itself contains what is
    // not replaced again.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// "de_DE.UTF-8@euro" -> "de_DE"; "" for a locale that means the program's own texts.
std::string LanguageOf(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    return std::string(locale);
}

bool Set(const char* value) { return value != nullptr && *value != '\0'; }

} // namespace

void SetTranslator(TTranslator translator) { Installed() = std::move(translator); }

std::string Tr(const char* context, const char* source, const char* comment, int n) {
    if (const TTranslator& translator = Installed())
        if (std::optional<std::string> translated = translator(context, source, comment, n)) return *std::move(translated);
    std::string text(source);
    // A negative n means no count, so "%n" and "(s)" stay. With n = 1, "%n file(s)" becomes "1
    // file"; with 3, "3 files".
    if (n >= 0) {
        ReplaceAll(text, "%n", std::to_string(n));
        ReplaceAll(text, "(s)", n == 1 ? "" : "s");
    }
    return text;
}

std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto which = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A digit with no argument stays as written, and inserted text is not scanned again:
            // "%1 of %2" with {"a"} gives "a of %2".
            if (which < arguments.size()) {
                out += *(arguments.begin() + which);
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::vector<std::string> MessageLanguages(const char* language, const char* lcAll, const char* lcMessages,
                                          const char* lang) {
    const char* locale = Set(lcAll) ? lcAll : Set(lcMessages) ? lcMessages : Set(lang) ? lang : "";
    const std::string messages = LanguageOf(locale);
    // With a C, POSIX or unset message locale, LANGUAGE is ignored and no language is tried.
    if (messages.empty()) return {};
    std::vector<std::string> out;
    if (Set(language)) {
        std::string_view list(language);
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            // LANGUAGE "fr:de_DE.UTF-8" with LANG "en_GB.UTF-8" gives fr, de_DE, en_GB. Empty
            // entries are skipped; repeated entries are kept.
            if (std::string entry = LanguageOf(list.substr(0, colon)); !entry.empty()) out.push_back(std::move(entry));
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    out.push_back(messages);
    return out;
}

} // namespace halvane
