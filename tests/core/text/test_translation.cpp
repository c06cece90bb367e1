/*
 * Tests the message layer. Tr looks up a text by context, source, optional comment and count
 * through a translator set with SetTranslator, and uses the English source for anything the
 * translator lacks. A count fills %n and chooses the plural through "(s)". Arg fills numbered
 * places. MessageLanguages turns the locale variables into the languages to try. Setting an empty
 * function restores English.
 */
#include "core/text/uTranslation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace halvane {
namespace {

// Every test leaves English behind, as the other tests expect it.
struct TranslationTest : ::testing::Test {
    void TearDown() override { SetTranslator({}); }
};

TEST_F(TranslationTest, EnglishIsTheTextAsWrittenWithCountsSpelledOut) {
    EXPECT_EQ(Tr("C", "You must choose a superior!"), "You must choose a superior!");
    EXPECT_EQ(Tr("C", "spend %n force point(s)", nullptr, 1), "spend 1 force point");
    // Zero takes the plural, as one alone takes the singular.
    EXPECT_EQ(Tr("C", "spend %n force point(s)", nullptr, 0), "spend 0 force points");
    EXPECT_EQ(Tr("C", "spend %n force point(s)", nullptr, 12), "spend 12 force points");
    // Without a count, "(s)" and "%n" are text like any other.
    EXPECT_EQ(Tr("C", "100% (s)"), "100% (s)");
}

TEST_F(TranslationTest, TranslatorAnswersAndFallsBackToEnglishForWhatItLacks) {
    std::vector<std::string> asked;
    // Returning nullopt declines a text, and Tr then falls back to the English source.
    SetTranslator([&](const char* context, const char* source, const char* comment, int n) -> std::optional<std::string> {
        asked.push_back(std::string(context) + "|" + source + "|" + (comment ? comment : "-") + "|" + std::to_string(n));
        if (std::string(source) == "Word") return "Wort";
        return std::nullopt;
    });
    EXPECT_EQ(Tr("Page", "Word", "a character's motto"), "Wort");
    // Declined, so the English source gets the count and its plural rule still applies.
    EXPECT_EQ(Tr("Page", "%n point(s)", nullptr, 2), "2 points");
    // With no count, Tr passes -1. The "-" is the lambda's own mark for a null comment.
    EXPECT_EQ(asked, (std::vector<std::string>{"Page|Word|a character's motto|-1", "Page|%n point(s)|-|2"}));
    // After this the lambda is gone, so the lookup below no longer records into asked.
    SetTranslator({});
    EXPECT_EQ(Tr("Page", "Word"), "Word");
}

TEST(TranslationArg, ReplacesNumberedPlacesOnceEach) {
    struct Case {
        const char* Pattern;
        std::vector<std::string> Arguments;
        const char* Expected;
    };
    // Places are filled in one pass, so a "%2" inside an argument stays as text. A number with no
    // argument is left as written, and so is a lone percent sign.
    const Case cases[] = {
        {"spend %1", {"3 force points"}, "spend 3 force points"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1 and %1", {"x"}, "x and x"},
        {"kept %1", {"%2 stays"}, "kept %2 stays"},     // an argument is not read again
        {"%3 has no argument", {"a"}, "%3 has no argument"},
        {"100% done, %", {}, "100% done, %"},
        {"", {"unused"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Pattern);
        std::string result;
        // Arg takes a braced list, so the list is built here from zero, one or two arguments.
        if (c.Arguments.empty()) result = Arg(c.Pattern, {});
        else if (c.Arguments.size() == 1) result = Arg(c.Pattern, {c.Arguments[0]});
        else result = Arg(c.Pattern, {c.Arguments[0], c.Arguments[1]});
        EXPECT_EQ(result, c.Expected);
    }
}

TEST(TranslationLanguages, FollowTheEnvironmentAsGnuProgramsDo) {
    struct Case {
        const char* Language;
        const char* LcAll;
        const char* LcMessages;
        const char* Lang;
        std::vector<std::string> Expected;
    };
    using V = std::vector<std::string>;
    // LC_ALL wins over LC_MESSAGES, which wins over LANG; an empty one counts as unset. Codeset
    // and @modifier are dropped. The LANGUAGE list comes first with empty entries skipped and the
    // locale added last. A C or POSIX locale, or none at all, gives an empty list.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, V{}},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", V{"de_DE"}},
        {nullptr, nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", V{"fr_FR"}},
        {nullptr, "fr_CA.UTF-8", "de_DE.UTF-8", "en_GB.UTF-8", V{"fr_CA"}},
        {nullptr, "", "", "de_AT.ISO-8859-1@euro", V{"de_AT"}},
        {"fr:de", nullptr, nullptr, "en_US.UTF-8", V{"fr", "de", "en_US"}},
        {"fr::de_CH.UTF-8", nullptr, nullptr, "de_DE.UTF-8", V{"fr", "de_CH", "de_DE"}},
        // A C locale means the program's own texts, whatever LANGUAGE says.
        {"de", "C", nullptr, "fr_FR.UTF-8", V{}},
        {"de", nullptr, nullptr, "C.UTF-8", V{}},
        {"de", nullptr, "POSIX", nullptr, V{}},
        {"de", nullptr, nullptr, nullptr, V{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Language ? c.Language : "-") + " " + (c.LcAll ? c.LcAll : "-") + " " +
                     (c.LcMessages ? c.LcMessages : "-") + " " + (c.Lang ? c.Lang : "-"));
        EXPECT_EQ(MessageLanguages(c.Language, c.LcAll, c.LcMessages, c.Lang), c.Expected);
    }
}

} // namespace
} // namespace halvane
