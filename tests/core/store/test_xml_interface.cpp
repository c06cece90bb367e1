/*
 * Checks the typed wrappers that read and write a character document held in pugixml. Each wrapper
 * such as TXMLBindingType or TXMLRoleType holds one node. It reads attributes as strictly parsed
 * 32-bit integers or as text cleaned for XML, creates missing child elements when asked for them,
 * and exposes repeated children as indexed collections. Failures arrive as EXMLNodeError, whose
 * text names the element by path and which carries an offset into the source. Parse and Raw are
 * the shared helpers: one loads literal text, the other prints a node as one comparable string.
 */
#include "CaseNames.h"
#include "core/store/uHalvaneCharacterSheetXMLInterface.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace halvane;

namespace {

pugi::xml_document Parse(const char* text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text)) << text;
    return document;
}

// An empty indent with format_raw adds no whitespace or newlines, so the expected strings below
// are exactly one line with single spaces between attributes.
std::string Raw(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// ------------------------------------------------------------ integer reading

struct TIntegerCase {
    const char* What;
    const char* Element;
    // Ok picks the branch: a read compared with Value, or a read that must throw with Message in
    // its text.
    bool Ok;
    // Read only when Ok is true; the failing cases leave it 0.
    std::int32_t Value;
    const char* Message;  // part of the failure text
};

class XmlIntegerAttribute : public ::testing::TestWithParam<TIntegerCase> {};

// A rejected value must also name the element and give a non-negative offset, so the message can
// point at the bad text.
TEST_P(XmlIntegerAttribute, ReadsOnlyPlainDecimal32Bit) {
    const TIntegerCase& c = GetParam();
    pugi::xml_document document = Parse(c.Element);
    const TXMLBindingType binding(document.document_element());
    if (c.Ok) {
        EXPECT_EQ(binding.Get_Level(), c.Value);
        return;
    }
    try {
        binding.Get_Level();
        // Reached only when Get_Level returned normally; FAIL ends the test here.
        FAIL() << "no failure for " << c.Element;
    } catch (const EXMLNodeError& e) {
        EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("element Binding"), std::string::npos) << e.what();
        EXPECT_GE(e.Offset(), 0);
    }
}

// Accepted is plain decimal with an optional minus, across exactly the 32-bit range. Rejected are
// a missing or empty attribute, a plus sign, a leading space, a trailing letter, a hex prefix, and
// one past either end of the range.
INSTANTIATE_TEST_SUITE_P(
    Cases, XmlIntegerAttribute,
    ::testing::Values(
        TIntegerCase{"Zero", "<Binding level='0'/>", true, 0, ""},
        TIntegerCase{"Negative", "<Binding level='-2'/>", true, -2, ""},
        TIntegerCase{"Largest", "<Binding level='2147483647'/>", true, 2147483647, ""},
        TIntegerCase{"Smallest", "<Binding level='-2147483648'/>", true, -2147483647 - 1, ""},
        TIntegerCase{"Missing", "<Binding/>", false, 0, "attribute \"level\" is missing"},
        TIntegerCase{"Empty", "<Binding level=''/>", false, 0, "attribute \"level\" is empty"},
        TIntegerCase{"Letter", "<Binding level='x'/>", false, 0, "holds \"x\", which is not a decimal integer"},
        TIntegerCase{"PlusSign", "<Binding level='+5'/>", false, 0, "not a decimal integer"},
        TIntegerCase{"LeadingSpace", "<Binding level=' 5'/>", false, 0, "not a decimal integer"},
        TIntegerCase{"TrailingLetter", "<Binding level='5x'/>", false, 0, "holds \"5x\", which is not a decimal"},
        TIntegerCase{"Hexadecimal", "<Binding level='0x10'/>", false, 0, "not a decimal integer"},
        TIntegerCase{"AboveTheRange", "<Binding level='2147483648'/>", false, 0, "outside the 32-bit range"},
        TIntegerCase{"BelowTheRange", "<Binding level='-2147483649'/>", false, 0, "outside the 32-bit range"}),
    test::NameCasesBy(&TIntegerCase::What));

// ------------------------------------------------------------ accessors

TEST(XmlInterface, MissingTextReadsEmptyAndSettersKeepAttributeOrder) {
    pugi::xml_document document = Parse("<Role level='1'/>");
    // The wrapper is const, yet its setters change the document, because it holds a node handle
    // rather than the element.
    const TXMLRoleType role(document.document_element());
    // A missing text attribute reads as empty instead of throwing, unlike the integer getters.
    EXPECT_EQ(role.Get_Description(), "");
    role.Set_Status(3);
    role.Set_Level(-2);  // an existing attribute keeps its place
    role.Set_Description("Priest");
    // level keeps its first place because it already existed; status and description follow in the
    // order they were set.
    EXPECT_EQ(Raw(role.Node()), "<Role level=\"-2\" status=\"3\" description=\"Priest\"/>");
    EXPECT_EQ(role.Get_Level(), -2);
}

TEST(XmlInterface, TextXmlCannotCarryIsReplacedWhenWrittenAndWhenRead) {
    pugi::xml_document document;
    const TXMLCharacterType root = GetCharacter(document);
    // The literal is split after each hex escape so the following letter is not read into it. Tab,
    // newline and carriage return pass through.
    root.Set_Name(std::string("a\x01" "b\tc\nd\re\x1F" "f\x7F", 12));
    // The stored attribute is checked directly, which shows the replacement happens in Set_Name
    // and not only when reading.
    EXPECT_STREQ(root.Node().attribute("name").value(), "a\uFFFD" "b\tc\nd\re\uFFFD" "f\x7F");
    // A value that came into the document some other way is read clean.
    root.Node().attribute("name").set_value("x\xFFy\x02");
    // Get_Name cleans on reading too, so text put in through pugixml's own setter still comes back
    // as valid XML text.
    EXPECT_EQ(root.Get_Name(), "x\uFFFDy\uFFFD");
}

struct TTextCase {
    const char* What;
    std::string In;
    std::string Out;
};

class XmlSafe : public ::testing::TestWithParam<TTextCase> {};

TEST_P(XmlSafe, ReplacesEachIllFormedPieceOnce) { EXPECT_EQ(XmlSafeText(GetParam().In), GetParam().Out); }

// A cut sequence becomes a single replacement character. Surrogate and BeyondUnicode become one
// per byte, and NonCharacters one per sequence. Valid text, including an existing replacement
// character, is unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, XmlSafe,
    ::testing::Values(
        TTextCase{"Plain", "Nathaniel \t\n\r", "Nathaniel \t\n\r"},
        TTextCase{"ValidUtf8", "\xC3\xA9\xE5\xA4\xA9\xF0\x9F\x94\xA5\xEF\xBF\xBD", "\xC3\xA9\xE5\xA4\xA9\xF0\x9F\x94\xA5\xEF\xBF\xBD"},
        TTextCase{"Controls", std::string("\0\x01\x1F\x7F", 4), "\uFFFD\uFFFD\uFFFD\x7F"},
        TTextCase{"LoneBytes", "a\xFF" "b\x80" "c\xC0\xAF", "a\uFFFDb\uFFFDc\uFFFD\uFFFD"},
        TTextCase{"CutSequence", "ab\xE5\xA4", "ab\uFFFD"},
        TTextCase{"CutSequenceThenText", "\xF0\x9F\x94x", "\uFFFDx"},
        TTextCase{"Surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        TTextCase{"NonCharacters", "\xEF\xBF\xBE\xEF\xBF\xBF", "\uFFFD\uFFFD"},
        TTextCase{"BeyondUnicode", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"}),
    test::NameCasesBy(&TTextCase::What));

TEST(XmlInterface, MissingChildIsMadeAsLastChild) {
    pugi::xml_document document = Parse("<Character><Resources/></Character>");
    const TXMLCharacterType root = GetCharacter(document);
    // Forces is absent, so the getter creates it after Resources, the existing child.
    const TXMLForcesType forces = root.Get_Forces();
    EXPECT_EQ(root.Node().last_child(), forces.Node());
    EXPECT_STREQ(forces.Node().name(), "Forces");
    // Asking again finds the same element rather than making another.
    EXPECT_EQ(root.Get_Forces().Node(), forces.Node());
    // An existing child is found where it stands and is not moved.
    EXPECT_EQ(root.Get_Resources().Node(), root.Node().first_child());
    // An integer of a missing element is missing, and the message says so.
    try {
        // Reading the integer of the absent CelestialForces fails with its full path. The offset
        // is the root's, the element here that came from the parsed text.
        root.Get_Forces().Get_CelestialForces().Get_Value();
        FAIL();
    } catch (const EXMLNodeError& e) {
        EXPECT_STREQ(e.what(),
                     "element Character/Forces/CelestialForces (absent): attribute \"value\" is missing");
        EXPECT_EQ(e.Offset(), root.Node().offset_debug());
    }
}

TEST(XmlInterface, CollectionsCountOnlyTheirItemsInDocumentOrder) {
    pugi::xml_document document = Parse(
        "<CorporealForces value='2'><Attribute value='4'/><Note/><Attribute value='5'/></CorporealForces>");
    const TXMLCorporealForcesType group(document.document_element());
    // Count takes only Attribute children, so Note is skipped.
    EXPECT_EQ(group.Count(), 2);
    EXPECT_EQ(group.Get_AttributeAt(0).Get_Value(), 4);
    EXPECT_EQ(group.Get_AttributeAt(1).Get_Value(), 5);
    // 2 equals the count and -1 is negative, so both fail, and the message states the count.
    for (std::int32_t bad : {2, -1}) {
        try {
            group.Get_AttributeAt(bad);
            FAIL() << bad;
        } catch (const EXMLNodeError& e) {
            EXPECT_NE(std::string(e.what()).find("no <Attribute> item at index " + std::to_string(bad) +
                                                 " (it has 2)"),
                      std::string::npos)
                << e.what();
        }
    }

    group.Add().Set_Value(6);
    // Insert(0) goes before the first item; the count is now 4.
    group.Insert(0).Set_Value(3);
    group.Insert(4).Set_Value(7);  // at the count: appended
    EXPECT_EQ(Raw(group.Node()),
              "<CorporealForces value=\"2\"><Attribute value=\"3\"/><Attribute value=\"4\"/><Note/>"
              "<Attribute value=\"5\"/><Attribute value=\"6\"/><Attribute value=\"7\"/></CorporealForces>");
    // After five items, 6 is past the count and refused.
    EXPECT_THROW(group.Insert(6), EXMLNodeError);

    std::string values;
    // Iteration yields items in document order, leaving out Note.
    for (const TXMLAttributeType item : group) values += std::to_string(item.Get_Value());
    EXPECT_EQ(values, "34567");
    // Delete(0) removes the 3, then Clear removes the other items, while Note stays.
    group.Delete(0);
    group.Clear();
    EXPECT_EQ(Raw(group.Node()), "<CorporealForces value=\"2\"><Note/></CorporealForces>");
}

TEST(XmlInterface, ItemPathsNumberSiblingsThatShareATag) {
    pugi::xml_document document = Parse(
        "<Character><Resources><Skills><Skill level='1'/><Skill level='x'/></Skills></Resources></Character>");
    const TXMLSkillsType skills = GetCharacter(document).Get_Resources().Get_Skills();
    // Index 1 is the second Skill, written [2], because path numbers count from one among same-tag
    // siblings. Asking for a path does not read level, so 'x' raises nothing.
    EXPECT_EQ(skills.Get_SkillAt(1).Path(), "Character/Resources/Skills/Skill[2]");
    EXPECT_EQ(skills.Path(), "Character/Resources/Skills");
}

TEST(XmlInterface, GetCharacterMakesTheRootOrRefusesAnother) {
    pugi::xml_document empty;
    // An empty document gets a new Character root.
    const TXMLCharacterType root = GetCharacter(empty);
    EXPECT_EQ(empty.document_element(), root.Node());
    EXPECT_STREQ(root.Node().name(), "Character");

    pugi::xml_document other = Parse("<Map/>");
    try {
        // A document with another root is refused rather than replaced.
        GetCharacter(other);
        FAIL();
    } catch (const EXMLNodeError& e) {
        EXPECT_STREQ(e.what(), "the root element is <Map>, not <Character>");
    }
}

} // namespace
