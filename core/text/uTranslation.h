#pragma once
// The program's texts are written in English, in the code. A program that
// speaks the user's language installs a translator here at its start; the
// toolkit-free code asks it for every text a user reads and, without one or
// for a text it lacks, uses the English text as written, so that English
// stays exactly as it always read.
//
// Texts are marked with Tr(context, text), which the translation tools read
// as Qt's translate(): Tr("TCreationRules", "You must choose a superior!").

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvane {

// The text in the user's language for a context, an English text, a note for
// the translators (or null) and a count (-1 for none), with "%n" already
// replaced by the count; nothing where the translation lacks the text.
using TTranslator =
    std::function<std::optional<std::string>(const char* context, const char* source, const char* comment, int n)>;

// Installs translator for every later Tr; an empty one brings back English.
// Meant for a program's start (and tests): it is not guarded against threads.
void SetTranslator(TTranslator translator);

// The text in the user's language. A counted text says its thing as
// "point(s)" and its count as "%n": in English "%n point(s)" reads
// "1 point" and "3 points".
std::string Tr(const char* context, const char* source, const char* comment = nullptr, int n = -1);

// Marks a text kept in a table for translation where it is shown, with the
// same context: Tr(context, row.Caption) then translates it. The translation
// tools read it as Qt's QT_TRANSLATE_NOOP.
constexpr const char* TrNoop(const char* /*context*/, const char* source) { return source; }

// pattern with "%1" to "%9" replaced by the arguments, in one pass, so that
// a "%2" inside an argument stays as it is. A number without an argument
// stays too.
std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// The languages a user asked for, the most wanted first ("de_DE", "fr"), read
// from the environment as GNU programs read it: the locale of messages is
// LC_ALL, else LC_MESSAGES, else LANG; where it is C or POSIX (or unset) the
// user gets the program's own English and LANGUAGE is not read; otherwise
// LANGUAGE's list, where set, comes before it. Codesets and modifiers
// (".UTF-8", "@euro") are left out.
std::vector<std::string> MessageLanguages(const char* language, const char* lcAll, const char* lcMessages,
                                          const char* lang);

} // namespace halvane
