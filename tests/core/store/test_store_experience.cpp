// Grants of experience and the journal in a character file: written only
// when the character has them, after the resources, read back exactly, and
// a grant the rules refuse refused on loading.

#include "CaseNames.h"
#include "core/store/uCharacterFileErrors.h"
#include "core/store/uHalvaneXMLDAO.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

using namespace halvane;

namespace {

// A mortal with its body: the smallest record a file holds.
std::unique_ptr<THalvaneCharacter> Mortal() {
    // Concept 8, corporeal forces 5 and a single vessel named "Mortal Vessel" at level 5, with an
    // empty superior of its own. Head below is the saved text of exactly this record, so a change
    // to any field here must be matched there.
    auto c = std::make_unique<THalvaneCharacter>();
    c->Concept = 8;
    c->CorporealForces.Forces = 5;
    auto& body = c->Resources.Append(std::make_unique<TVessel>());
    body.Name = "Mortal Vessel";
    body.Level = 5;
    c->SetOwnSuperior(std::make_unique<TSuperior>());
    return c;
}

// The saved text of Mortal() from the declaration through </Resources>, without the closing tag.
// Each test appends what follows the resources and then </Character>, so every expectation relies
// on the writer putting these attributes in this order with no whitespace between elements.
const std::string Head =
    "<?xml version=\"1.0\"?><Character name=\"\" concept=\"8\" word=\"\"><Forces>"
    "<CorporealForces value=\"5\"><Attribute name=\"strength\" value=\"0\"/>"
    "<Attribute name=\"agility\" value=\"0\"/></CorporealForces><EtherealForces value=\"0\">"
    "<Attribute name=\"intelligence\" value=\"0\"/><Attribute name=\"precision\" value=\"0\"/>"
    "</EtherealForces><CelestialForces value=\"0\"><Attribute name=\"will\" value=\"0\"/>"
    "<Attribute name=\"perception\" value=\"0\"/></CelestialForces></Forces><Superior name=\"\" word=\"\"/>"
    "<Resources value=\"0\"><Vessels><Vessel description=\"Mortal Vessel\" level=\"5\">"
    "<Charisma description=\"\" level=\"0\"/><Role description=\"\" level=\"0\" status=\"0\"/>"
    "</Vessel></Vessels></Resources>";

// Checks three things in turn. Empty grants and an empty journal add nothing. Both are written
// after the resources, grants first, in the order they are held. Loading the text back gives equal
// lists, and the same bytes when saved again.
TEST(StoreExperience, GrantsAndJournalRoundTripByteForByte) {
    auto c = Mortal();
    // With both lists empty the file closes right after the resources: no empty Experience or
    // Journal element is written.
    EXPECT_EQ(THalvaneXMLDAO().SaveToString(*c), Head + "</Character>") << "nothing written without them";

    // The second grant has an empty note, which is still written as note="" rather than left out,
    // as the expected text shows.
    c->Experience = {{"2026-12-01", 5, "Session 4"}, {"2026-12-08", 3, ""}};
    // The last change holds a double quote, an ampersand and angle brackets, so the test covers
    // escaping in an attribute value.
    c->Journal = {{"2026-12-01", {"Experience +5: Session 4"}},
                  {"2026-12-08", {"Skill Knowledge (Occult) 2 → 3", "Name: \"A&B\" → <C>"}}};
    const std::string text = THalvaneXMLDAO().SaveToString(*c);
    // In attribute values the writer turns a double quote into &quot;, & into &amp; and < into
    // &lt;, but leaves > as it is; the arrow passes through unchanged.
    EXPECT_EQ(text, Head +
                        "<Experience><Grant date=\"2026-12-01\" points=\"5\" note=\"Session 4\"/>"
                        "<Grant date=\"2026-12-08\" points=\"3\" note=\"\"/></Experience>"
                        "<Journal><Entry date=\"2026-12-01\"><Change text=\"Experience +5: Session 4\"/></Entry>"
                        "<Entry date=\"2026-12-08\"><Change text=\"Skill Knowledge (Occult) 2 → 3\"/>"
                        "<Change text=\"Name: &quot;A&amp;B&quot; → &lt;C>\"/></Entry></Journal></Character>");

    // A named store is needed because Skipped(), the list of what the loader left out, is read
    // from the same object after loading.
    THalvaneXMLDAO store;
    const auto loaded = store.LoadFromBuffer(text);
    // gtest evaluates the streamed message only when the expectation fails, so front() is called
    // only on a non-empty list.
    EXPECT_TRUE(store.Skipped().empty()) << store.Skipped().front();
    EXPECT_EQ(loaded->Experience, c->Experience);
    EXPECT_EQ(loaded->Journal, c->Journal);
    // Saving what was loaded must reproduce the text byte for byte, which also shows that nothing
    // was lost or reordered on the way in.
    EXPECT_EQ(store.SaveToString(*loaded), text);

    // A journal without grants, and grants without a journal, each alone.
    c->Experience.clear();
    // With the grants cleared only the journal is left; saving, loading and saving again must give
    // the same text.
    EXPECT_EQ(THalvaneXMLDAO().SaveToString(*THalvaneXMLDAO().LoadFromBuffer(THalvaneXMLDAO().SaveToString(*c))),
              THalvaneXMLDAO().SaveToString(*c));
    // An empty grant list writes no Experience element, even when a journal follows it.
    EXPECT_EQ(THalvaneXMLDAO().SaveToString(*c).find("<Experience"), std::string::npos);
}

// One refused load. what names the case in test output, part is the XML inserted between Head and
// </Character>, and message is a piece of text the error must contain.
struct RefusedCase {
    const char* what;
    std::string part;
    std::string message;
};

// gtest calls this to print a parameter, so a failure names the case instead of dumping the
// struct's bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.what; }

class StoreExperienceRefused : public ::testing::TestWithParam<RefusedCase> {};

// A grant the window would refuse would give the character another budget.
TEST_P(StoreExperienceRefused, NamesTheElementAndWhy) {
    try {
        // The part is placed after the resources, where the writer puts grants and the journal.
        THalvaneXMLDAO().LoadFromBuffer(Head + GetParam().part + "</Character>");
        // Reached only when the loader accepted a file it must refuse.
        FAIL() << "loaded";
    } catch (const ECharacterFileError& e) {
        // Only a piece of the message is matched, so the wording around it, such as where in the
        // file the reader stopped, may change without breaking the test.
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// Grant points must be present and must be a decimal integer from 1 to 1000. A date in the right
// form that names no real day is refused like a malformed one. A journal entry needs a date just
// as a grant does.
INSTANTIATE_TEST_SUITE_P(
    Table, StoreExperienceRefused,
    ::testing::Values(
        RefusedCase{"zero points", "<Experience><Grant date=\"2026-12-01\" points=\"0\" note=\"\"/></Experience>",
                    "A grant gives 1 to 1000 points."},
        RefusedCase{"points not a number", "<Experience><Grant date=\"2026-12-01\" points=\"5x\"/></Experience>",
                    "which is not a decimal integer"},
        RefusedCase{"points missing", "<Experience><Grant date=\"2026-12-01\"/></Experience>", "is missing"},
        RefusedCase{"no such day", "<Experience><Grant date=\"2026-02-30\" points=\"5\"/></Experience>",
                    "The date of a grant must be a date written YYYY-MM-DD."},
        RefusedCase{"journal entry without a date", "<Journal><Entry><Change text=\"x\"/></Entry></Journal>",
                    "the date of a journal entry must be a date written YYYY-MM-DD"}),
    test::NameCasesBy(&RefusedCase::what));

// Loading does not fail on what the format does not hold: an unknown attribute and a repeated
// element are ignored and listed in Skipped().
TEST(StoreExperience, WhatTheFormatDoesNotHoldIsReportedAsLeftOut) {
    THalvaneXMLDAO store;
    const auto c = store.LoadFromBuffer(
        Head +
        "<Experience><Grant date=\"2026-12-01\" points=\"5\" note=\"\" by=\"GM\"/></Experience>"
        "<Experience><Grant date=\"2026-12-02\" points=\"9\" note=\"\"/></Experience></Character>");
    // Only the first Experience element is read, and its grant loads without the unknown by
    // attribute.
    EXPECT_EQ(c->Experience, (std::vector<TExperienceGrant>{{"2026-12-01", 5, ""}})) << "only the first is read";
    // Two things are left out here, the by attribute and the second Experience element, and
    // Skipped() must hold two entries.
    EXPECT_EQ(store.Skipped().size(), 2u);
}

} // namespace
