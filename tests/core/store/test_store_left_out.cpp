// What a load reports as left out: everything the file holds that the
// character does not keep, and nothing that a save writes back as it was.

#include "CaseNames.h"
#include "core/text/uTranslation.h"
#include "core/store/uHalvaneXMLDAO.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace halvane;

namespace {

const std::string Forces =
    "<Forces><CorporealForces value='1'><Attribute value='1'/><Attribute value='1'/></CorporealForces>"
    "<EtherealForces value='1'><Attribute value='1'/><Attribute value='1'/></EtherealForces>"
    "<CelestialForces value='1'><Attribute value='1'/><Attribute value='1'/></CelestialForces></Forces>";

const std::string Body =
    "<Vessel description='Body' level='1'><Charisma description='Plain' level='0'/>"
    "<Role description='Priest' level='0' status='0'/></Vessel>";

// An angel with Forces, then inside, then empty resources where inside has none.
std::string Angel(const std::string& inside) {
    const std::string resources = inside.find("<Resources") == std::string::npos ? "<Resources value='0'/>" : "";
    return "<Character name='Ariel' concept='0' celestialKind='0'>" + Forces + inside + resources + "</Character>";
}

// A mortal with Forces, then inside, then its body and the resources.
std::string Mortal(const std::string& inside, const std::string& resources = "",
                   const std::string& body = Body) {
    return "<Character name='Joe' concept='5'>" + Forces + inside + "<Resources value='0'><Vessels>" + body +
           "</Vessels>" + resources + "</Resources></Character>";
}

struct TLeftOutCase {
    const char* What;
    std::string Text;
    std::vector<std::string> Skipped;
    // A piece of the file that the saved character no longer holds, which
    // shows that the entries report a real loss; empty where none is unique.
    std::string Lost;
};

// Test listings and failures name a case, not its bytes.
void PrintTo(const TLeftOutCase& c, std::ostream* out) { *out << c.What; }

class StoreLeftOut : public ::testing::TestWithParam<TLeftOutCase> {};

TEST_P(StoreLeftOut, ListsEverythingTheCharacterDoesNotKeep) {
    const TLeftOutCase& c = GetParam();
    THalvaneXMLDAO store;
    const auto record = store.LoadFromBuffer(c.Text);
    EXPECT_EQ(store.Skipped(), c.Skipped);
    if (!c.Lost.empty()) {
        ASSERT_NE(c.Text.find(c.Lost), std::string::npos);
        EXPECT_EQ(store.SaveToString(*record).find(c.Lost), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreLeftOut,
    ::testing::Values(
        TLeftOutCase{"SecondResources",
                     Angel("<Resources value='1'><Skills><Skill description='Dodge' level='1'/></Skills></Resources>"
                           "<Resources value='7'><Skills><Skill description='Knowledge' specification='Myths' "
                           "level='2'/></Skills><Songs><Song description='Dreams' realm='Ethereal' level='1'/>"
                           "</Songs></Resources>"),
                     {"skill \"Knowledge\" (in a second <Resources>)",
                      "song \"Dreams\" (Ethereal) (in a second <Resources>)"},
                     "Myths"},
        TLeftOutCase{"SecondResourcesWithoutItems",
                     Angel("<Resources value='1'/><Resources value='777'/>"),
                     {"element <Resources> in Character (a second one)"},
                     "777"},
        TLeftOutCase{"SecondDistinctions",
                     Angel("<Distinctions><Distinction name='Vassal of Dreams'/></Distinctions>"
                           "<Distinctions><Distinction name='Friend of Blandine'/></Distinctions>"),
                     {"distinction \"Friend of Blandine\" (in a second <Distinctions>)"},
                     "Friend of Blandine"},
        TLeftOutCase{"ResourcesOutOfTheirGroup",
                     Angel("<Resources value='0'><Skill description='Dodge' level='1'/>"
                           "<Songs><Skill description='Knowledge' level='1'/></Songs></Resources>"
                           "<Skills><Skill description='Fighting' level='1'/></Skills>"),
                     {"skill \"Dodge\" (out of place in Character/Resources)",
                      "skill \"Knowledge\" (out of place in Character/Resources/Songs)",
                      "skill \"Fighting\" (out of place in Character/Skills)"},
                     "Dodge"},
        TLeftOutCase{"UnknownElementsAndAttributes",
                     "<Character name='Ariel' age='300' concept='0' celestialKind='0'>" + Forces +
                         "<Diary author='me'><Skill description='Dodge'/></Diary>"
                         "<Resources value='0' spent='3'><Skills><Skill description='Knowledge' level='1' "
                         "note='fast'/></Skills></Resources></Character>",
                     {"attribute age=\"300\" of Character", "element <Diary> in Character",
                      "attribute spent=\"3\" of Character/Resources", "attribute note=\"fast\" of skill \"Knowledge\""},
                     "fast"},
        // However many there are: one entry per element for its attributes,
        // one for each loss met again.
        TLeftOutCase{"ManyUnknownAttributesOfOneElement",
                     "<Character a='1' b='2' concept='0' c='3' d='4' celestialKind='0' e='55555'>" + Forces +
                         "<Resources value='0'/></Character>",
                     {"attributes a=\"1\", b=\"2\", c=\"3\" and 2 more of Character"},
                     "55555"},
        TLeftOutCase{"TheSameLossMetAgain",
                     Angel("<Diary/><Resources value='0'><Skills><Skill description='Juggling' level='1'/>"
                           "<Skill description='Dodge' level='1'/><Skill description='Juggling' level='2'/>"
                           "</Skills></Resources><Diary/>"),
                     {"element <Diary> in Character (2 times)", "skill \"Juggling\" (2 times)"},
                     "Juggling"},
        TLeftOutCase{"AttributesInsideAnItem",
                     Mortal("", "",
                            "<Vessel description='Body' level='1'><Charisma description='Plain' level='0' tone='deep'/>"
                            "<Role description='Priest' level='0' status='0'/></Vessel>"),
                     {"attribute tone=\"deep\" of <Charisma> of vessel \"Body\""},
                     "deep"},
        TLeftOutCase{"TextCommentsAndInstructions",
                     "<!-- made by\n   hand -->\n<?editor cursor='12'?>\n"
                     "<Character name='Ariel' concept='0' celestialKind='0'>a fine <![CDATA[angel]]>" +
                         Forces + "<!-- the rest later --><Resources value='0'/></Character>\n<!-- end -->",
                     {"comment \"made by hand\"", "processing instruction \"editor cursor='12'\"",
                      "text \"a fine\" in Character", "text \"angel\" in Character",
                      "comment \"the rest later\" in Character", "comment \"end\""},
                     "hand"},
        TLeftOutCase{"SecondForcesGroupAndThirdAttribute",
                     "<Character concept='0' celestialKind='0'><Forces>"
                     "<CorporealForces value='1'><Attribute value='1'/><Attribute value='1'/>"
                     "<Attribute name='luck' value='9'/></CorporealForces>"
                     "<CorporealForces value='5'><Attribute value='5'/><Attribute value='5'/></CorporealForces>"
                     "<EtherealForces value='1'><Attribute value='1'/><Attribute value='1'/></EtherealForces>"
                     "<CelestialForces value='1'><Attribute value='1'/><Attribute value='1'/></CelestialForces>"
                     "</Forces><Resources value='0'/></Character>",
                     {"element <Attribute> in Character/Forces/CorporealForces[1] (only the first two are read)",
                      "element <CorporealForces> in Character/Forces (a second one)"},
                     "luck"},
        TLeftOutCase{"CharacteristicNamesOutOfPlace",
                     "<Character concept='0' celestialKind='0'><Forces>"
                     "<CorporealForces value='1'><Attribute name='agility' value='3'/>"
                     "<Attribute name='strength' value='5'/></CorporealForces>"
                     "<EtherealForces value='1'><Attribute name='intelligence' value='1'/>"
                     "<Attribute name='precision' value='1'/></EtherealForces>"
                     "<CelestialForces value='1'><Attribute value='1'/><Attribute name='Perception' value='1'/>"
                     "</CelestialForces></Forces><Resources value='0'/></Character>",
                     {"characteristic \"agility\" (read by its place, as \"strength\")",
                      "characteristic \"strength\" (read by its place, as \"agility\")",
                      "characteristic \"Perception\" (read by its place, as \"perception\")"},
                     "Perception"},
        TLeftOutCase{"WhatAMortalDoesNotHave",
                     "<Character name='Joe' concept='5' celestialKind='3'>" + Forces +
                         "<Superior name='Father Abraham' word='Faith'/><Resources value='0'><Vessels>" + Body +
                         "</Vessels></Resources></Character>",
                     {"attribute celestialKind=\"3\" of Character (a mortal has no celestial kind)",
                      "word \"Faith\" of the superior (a mortal's superior has none)"},
                     "Faith"},
        TLeftOutCase{"ASuperiorNoCatalogueKnows", Angel("<Superior name='Nobody' word='Void'/>"),
                     {"superior \"Nobody\""}, "Nobody"},
        // Values the load replaces: a save writes what was read, not what
        // the file said.
        TLeftOutCase{"RowsReadByTheirLowestEightBits",
                     "<Character name='Ariel' concept='256' celestialKind='-255'>" + Forces +
                         "<Resources value='0'><Servants><Servant description='Rex' servantClass='258' level='1'/>"
                         "</Servants><Artifacts><Artifact description='Urn' realm='Celestial' reliquaryType='514'>"
                         "<Song description='Dreams' realm='Celestial' level='1'/></Artifact></Artifacts>"
                         "</Resources></Character>",
                     {"attribute concept=\"256\" of Character (read as 0, from its lowest eight bits)",
                      "attribute celestialKind=\"-255\" of Character (read as 1, from its lowest eight bits)",
                      "attribute servantClass=\"258\" of servant \"Rex\" (read as 2, from its lowest eight bits)",
                      "attribute reliquaryType=\"514\" of artifact \"Urn\" (read as 2, from its lowest eight bits)"},
                     "258"},
        TLeftOutCase{"AWordTheCatalogueReplaces", Angel("<Superior name='Blandine' word='Nonsense'/>"),
                     {"word \"Nonsense\" of superior \"Blandine\" (read as \"Dreams\")"}, "Nonsense"},
        // A servitor attunement is read under the character's own superior
        // where it offers one, and a choir attunement always is.
        TLeftOutCase{"AttunementsReadUnderAnotherSuperior",
                     Angel("<Superior name='Blandine' word='Dreams'/><Resources value='0'><Attunements>"
                           "<Attunement description='Dream Walking' superior='Beleth'/>"
                           "<Attunement description='Seraphim of Dreams' superior='Eli'/></Attunements></Resources>"),
                     {"superior \"Beleth\" of attunement \"Dream Walking\" (read as \"Blandine\")",
                      "superior \"Eli\" of attunement \"Seraphim of Dreams\" (read as \"Blandine\")"},
                     "Beleth"},
        // Under the superior it names, or without a name, nothing is lost:
        // the side's first that offers it, the one the file names when
        // neither the own nor the side's does.
        TLeftOutCase{"AttunementsReadUnderTheSuperiorTheyName",
                     Angel("<Superior name='Blandine' word='Dreams'/><Resources value='0'><Attunements>"
                           "<Attunement description='Seraphim of Dreams' superior='Blandine'/>"
                           "<Attunement description='Healing Dream'/>"
                           "<Attunement description='Smite' superior='Gabriel'/>"
                           "<Attunement description='Terror' superior='Beleth'/></Attunements></Resources>"),
                     {},
                     ""},
        TLeftOutCase{"ASpecificationTheSkillDoesNotTake",
                     Angel("<Resources value='0'><Skills><Skill description='Dodge' specification='to the left' "
                           "level='1'/></Skills></Resources>"),
                     {"specification \"to the left\" of skill \"Dodge\" (it takes none)"},
                     "to the left"},
        TLeftOutCase{"WhatAnArtifactsRealmDoesNotRead",
                     Angel("<Resources value='0'><Artifacts>"
                           "<Artifact description='Ring' realm='Mundane' reliquaryType='1'><Binding level='2'/>"
                           "<Song description='Dreams' realm='Ethereal' level='1'/></Artifact>"
                           "<Artifact description='Lamp' realm='Ethereal'><Binding level='3'/>"
                           "<Skill description='Knowledge' specification='Myths' level='1'/></Artifact>"
                           "</Artifacts></Resources>"),
                     {"realm \"Mundane\" of artifact \"Ring\" (read as \"Corporeal\")",
                      "attribute reliquaryType=\"1\" of artifact \"Ring\" (not read: the artifact is Corporeal)",
                      "element <Song> of artifact \"Ring\" (not read: the artifact is Corporeal)",
                      "element <Binding> of artifact \"Lamp\" (not read: the artifact is Ethereal)",
                      "specification \"Myths\" of the skill of artifact \"Lamp\""},
                     "Mundane"},
        TLeftOutCase{"SecondPartOfAVessel",
                     Mortal("", "",
                            Body.substr(0, Body.size() - 9) + "<Charisma description='Handsome' level='2'/></Vessel>"),
                     {"element <Charisma> in vessel \"Body\" (a second one)"},
                     "Handsome"},
        // Names from the file reach the entries escaped, as file names reach
        // messages: a C1 control (U+009B starts a terminal's command),
        // direction marks and isolates, a backslash.
        TLeftOutCase{"TheFilesTextEscaped",
                     Angel("<Notes\xE2\x80\xAE a\xE2\x81\xA7='\xE2\x80\x8Ex'/><!-- \xD8\x9C -->"
                           "<Resources value='0'><Skills><Skill description='Dodge\xC2\x9B[2J' level='1'/>"
                           "<Skill description='Back\\slash' level='1'/></Skills></Resources>"),
                     {"element <Notes\\u202E> in Character", "comment \"\\u061C\" in Character",
                      "skill \"Dodge\\u009B[2J\"", "skill \"Back\\\\slash\""},
                     ""},
        // How a file is written is no part of the character: a declaration,
        // a document type, line ends, indentation, quotes, references and a
        // group without items all come back as the same character.
        TLeftOutCase{"NothingButTheWayItIsWritten",
                     "<?xml version='1.0' encoding='utf-8' standalone='yes'?>\r\n<!DOCTYPE Character>\r\n"
                     "<Character name='Salt &amp; Pepper &#x263A;' concept='0' celestialKind='0'>\r\n  " +
                         Forces + "\r\n  <Resources value='0'>\r\n    <Skills/>\r\n    <Skills/>\r\n  </Resources>\r\n"
                                  "</Character>\r\n",
                     {},
                     ""}),
    test::NameCasesBy(&TLeftOutCase::What));

// The entries are whole patterns of the installed language, the kinds of
// item and the reasons included; the names from the file stay as written,
// even one that looks like a pattern's place.
TEST(StoreLeftOutTranslated, SpeakTheInstalledLanguageAroundTheFilesNames) {
    const std::string role = "<Role description='Priest' level='0' status='0' a='1' b='2' c='3' d='4' e='5'/>";
    const std::string text =
        Mortal("",
               "<Skills><Skill description='Dodge' specification='to the left' level='1'/>"
               "<Skill description='Basket %2 Weaving' level='1'/></Skills>",
               "<Vessel description='Body' level='1'><Charisma description='Plain' level='0' colour='red'/>" + role +
                   "</Vessel><Vessel description='Spare' level='1'/>");
    const std::vector<std::string> english = {
        "attribute colour=\"red\" of <Charisma> of vessel \"Body\"",
        "attributes a=\"1\", b=\"2\", c=\"3\" and 2 more of <Role> of vessel \"Body\"",
        "vessel \"Spare\" (a mortal has one vessel)",
        "specification \"to the left\" of skill \"Dodge\" (it takes none)",
        "skill \"Basket %2 Weaving\""};
    const std::map<std::string, std::string> german = {
        {"attribute %1 of %2", "Attribut %1 von %2"},
        {"attributes %1 and %2 more of %3", "Attribute %1 und %n weitere von %3"},
        {"<%1> of %2", "<%1> in %2"},
        {"vessel \"%1\"", "Hülle „%1“"},
        {"vessel \"%1\" (a mortal has one vessel)", "Hülle „%1“ (ein Sterblicher hat nur eine)"},
        {"specification \"%1\" of skill \"%2\" (it takes none)", "Spezialisierung „%1“ der Fertigkeit „%2“ (sie hat keine)"},
        {"skill \"%1\"", "Fertigkeit „%1“"}};
    THalvaneXMLDAO store;
    store.LoadFromBuffer(text);
    ASSERT_EQ(store.Skipped(), english);

    // English comes back whatever happens, as the other tests expect it.
    struct TEnglishAfter {
        ~TEnglishAfter() { SetTranslator({}); }
    } englishAfter;
    SetTranslator([&](const char* context, const char* source, const char*, int n) -> std::optional<std::string> {
        const auto found = german.find(source);
        if (std::string(context) != "CharacterFiles" || found == german.end()) return std::nullopt;
        std::string out = found->second;
        if (const std::size_t at = out.find("%n"); at != std::string::npos) out.replace(at, 2, std::to_string(n));
        return out;
    });
    store.LoadFromBuffer(text);
    SetTranslator({});
    EXPECT_EQ(store.Skipped(),
              (std::vector<std::string>{
                  "Attribut colour=\"red\" von <Charisma> in Hülle „Body“",
                  "Attribute a=\"1\", b=\"2\", c=\"3\" und 2 weitere von <Role> in Hülle „Body“",
                  "Hülle „Spare“ (ein Sterblicher hat nur eine)",
                  "Spezialisierung „to the left“ der Fertigkeit „Dodge“ (sie hat keine)",
                  "Fertigkeit „Basket %2 Weaving“"}));

    store.LoadFromBuffer(text);
    EXPECT_EQ(store.Skipped(), english);
}

} // namespace
