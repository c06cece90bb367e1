/*
 * Declares random's options on an option parser, each callback checking its value and storing it
 * in the TRandomOptions given. Names of concepts, kinds and superiors are looked up with their own
 * finder and refused with the list of known names. Seeds and counts are read as unsigned decimal
 * integers. Every callback holds a reference to options or its request, so these must outlive the
 * parser's use of them.
 */
#include "cli/random/uRandomOptions.h"

#include "cli/uCommand.h"
#include "cli/uOptionParser.h"
#include "core/text/uTranslation.h"

#include <charconv>
#include <string_view>
#include <system_error>

namespace halvane {

namespace {

// The largest --count accepted; the bound is checked once the number is read, so 0 and 10001 are
// refused alike.
constexpr std::uint64_t MaxRandomCount = 10000;

std::uint64_t WholeNumber(std::string_view option, std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // Empty text, a leading sign, digits past 18446744073709551615 or anything after the digits
    // are refused; "12x" reads 12 but stops short of the end, so it fails too.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        //: A refused option. %1: the option (--seed); %2: what was given.
        throw EUsage{Arg(Tr("hcstool", "%1 takes a whole number, not \"%2\""), {option, text})};
    return value;
}

// find returns the row for a known name, else nothing; names is any range of string views, used
// only to build the message.
std::uint8_t RowOf(std::string_view option, std::string_view name,
                   std::optional<std::uint8_t> (*find)(std::string_view), const auto& names) {
    if (const auto row = find(name)) return *row;
    std::string known;
    // Joins the known names with ", " between items only, as "a, b, c"; substr(2) drops the
    // option's two dashes.
    for (const std::string_view each : names) known += (known.empty() ? "" : ", ") + std::string(each);
    throw EUsage{Arg(Tr("hcstool", "unknown %1 \"%2\" (one of: %3)", "an option's name without its dashes, "
                                   "the value given, the values known"),
                     {option.substr(2), name, known})};
}

} // namespace

void DeclareRandomOptions(TOptionParser& parser, TRandomOptions& options, bool withPainter) {
    TRandomCharacterRequest& request = options.Request;
    parser.AddValue("--concept", "NAME", TrNoop("hcstool", "one of the nine concepts (\"Soldier of God\"...); else any"),
                    [&request](const std::string& value) {
                        request.Concept = RowOf("--concept", value, ConceptRowByName, Concepts);
                    });
    parser.AddValue("--kind", "NAME", TrNoop("hcstool", "the celestial kind, where the concept has one"),
                    [&request](const std::string& value) {
                        request.Kind = RowOf("--kind", value, KindRowByName, CelestialKinds);
                    });
    parser.AddValue("--superior", "NAME", TrNoop("hcstool", "the superior, where the concept serves one"),
                    [&request](const std::string& value) {
                        request.Superior = RowOf("--superior", value, SuperiorRowByName, SuperiorNames);
                    });
    parser.AddValue("--name", "NAME", TrNoop("hcstool", "the character's name; else one made up for its side"),
                    [&request](const std::string& value) { request.Name = value; });
    // The whole 64-bit unsigned range is a seed, so 0 is one like any other.
    parser.AddValue("--seed", "N", TrNoop("hcstool", "the first seed (0 to 18446744073709551615); else drawn"),
                    [&options](const std::string& value) { options.Seed = WholeNumber("--seed", value); });
    parser.AddValue("--count", "K",
                    TrNoop("hcstool", "K characters (1 to 10000), seeds N to N+K-1, into the\n"
                                      "folder OUT, each file named after its character"),
                    [&options](const std::string& value) {
                        options.Count = WholeNumber("--count", value);
                        // Zero and anything over MaxRandomCount are refused here, though
                        // WholeNumber accepted them.
                        if (*options.Count < 1 || *options.Count > MaxRandomCount)
                            throw EUsage{Arg(/*: A refused option. %1: the largest count. */
                                             Tr("hcstool", "--count takes 1 to %1"), {std::to_string(MaxRandomCount)})};
                    });
    // Without a painter the help text is null, so the help leaves the flag out, but the flag stays
    // declared so that giving it is refused with a clear message.
    parser.AddFlag("--pdf", withPainter ? TrNoop("hcstool", "also paint each character's sheet, next to its file") : nullptr,
                   [&options, withPainter] {
                       if (!withPainter)
                           throw EUsage{Tr("hcstool", "this hcstool was built without the sheet's painter: no --pdf")};
                       options.Pdf = true;
                   });
    parser.AddValue("--roster", "FILE.pdf",
                    withPainter ? TrNoop("hcstool", "every character's sheet in one PDF, one to a page") : nullptr,
                    [&options, withPainter](const std::string& value) {
                        if (!withPainter)
                            throw EUsage{Tr("hcstool", "this hcstool was built without the sheet's painter: no --roster")};
                        // An empty file name is refused before it is stored.
                        if (value.empty()) throw EUsage{Tr("hcstool", "--roster takes a file name")};
                        options.Roster = value;
                    });
}

} // namespace halvane
