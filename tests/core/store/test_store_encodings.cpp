// Files in other encodings than UTF-8: read in their own, refused when it is
// unknown, and what cannot be read is replaced and reported.

#include "CaseNames.h"
#include "StoreTestSupport.h"
#include "core/store/uHalvaneExportFiles.h"
#include "core/store/uHalvaneXMLDAO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using namespace halvane;

namespace {

const std::string Forces =
    "<Forces><CorporealForces value='1'><Attribute value='1'/><Attribute value='1'/></CorporealForces>"
    "<EtherealForces value='1'><Attribute value='1'/><Attribute value='1'/></EtherealForces>"
    "<CelestialForces value='1'><Attribute value='1'/><Attribute value='1'/></CelestialForces></Forces>";

// An angel named name (bytes as they stand in the file) in a file that
// declares encoding; without a declaration when encoding is empty.
std::string Angel(const std::string& encoding, const std::string& name) {
    const std::string declaration =
        encoding.empty() ? std::string() : "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n";
    return declaration + "<Character name=\"" + name + "\" concept=\"0\" celestialKind=\"0\">" + Forces +
           "<Resources value=\"0\"/></Character>";
}

// The UTF-16 code units as bytes, with or without a byte order mark.
std::string Utf16(const std::u16string& units, bool little, bool mark) {
    std::string out = mark ? (little ? "\xFF\xFE" : "\xFE\xFF") : "";
    for (const char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        out += little ? low : high;
        out += little ? high : low;
    }
    return out;
}

std::u16string Widened(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

std::u16string Utf16Angel(const std::u16string& declaration, const std::u16string& name) {
    return declaration + u"<Character name=\"" + name + u"\" concept=\"0\" celestialKind=\"0\">" + Widened(Forces) +
           u"<Resources value=\"0\"/></Character>";
}

const std::string Fffd = "\xEF\xBF\xBD";

struct TEncodingCase {
    const char* What;
    std::string Bytes;
    std::string Name;                  // the loaded character's, in UTF-8
    std::vector<std::string> Skipped;  // what the load reports
};

// Test listings and failures name a case, not its bytes.
void PrintTo(const TEncodingCase& c, std::ostream* out) { *out << c.What; }

class StoreEncoding : public ::testing::TestWithParam<TEncodingCase> {};

TEST_P(StoreEncoding, ReadsTheFileInItsOwnEncodingAndReportsWhatItReplaced) {
    const TEncodingCase& c = GetParam();
    THalvaneXMLDAO store;
    const auto record = store.LoadFromBuffer(c.Bytes);
    EXPECT_EQ(record->Name, c.Name);
    EXPECT_EQ(store.Skipped(), c.Skipped);
    // Saved as UTF-8, without the old declaration, and read back the same.
    const std::string saved = store.SaveToString(*record);
    EXPECT_EQ(saved.find("encoding"), std::string::npos) << saved.substr(0, 60);
    EXPECT_EQ(store.LoadFromBuffer(saved)->Name, c.Name);
    EXPECT_TRUE(store.Skipped().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreEncoding,
    ::testing::Values(
        // The bytes 0x80-0x9F and 0xA4, 0xBD are where these differ from Latin-1.
        TEncodingCase{"Windows1252", Angel("windows-1252", "Ren\xE9" "e \x80\x93\x9C"), "Ren\xC3\xA9" "e \xE2\x82\xAC\xE2\x80\x9C\xC5\x93", {}},
        TEncodingCase{"Iso8859_15", Angel("ISO-8859-15", "\xA4 \xBD \xE9"), "\xE2\x82\xAC \xC5\x93 \xC3\xA9", {}},
        TEncodingCase{"Latin1AsBefore", Angel("ISO-8859-1", "\xA4 \xBD \xE9"), "\xC2\xA4 \xC2\xBD \xC3\xA9", {}},
        TEncodingCase{"Latin1ByItsShortName", Angel("latin1", "\xE9"), "\xC3\xA9", {}},
        TEncodingCase{"ShiftJis", Angel("Shift_JIS", "\x93\x56\x8E\x67 \x83\x41\x83\x8A\x83\x47\x83\x8B"),
                      "\xE5\xA4\xA9\xE4\xBD\xBF \xE3\x82\xA2\xE3\x83\xAA\xE3\x82\xA8\xE3\x83\xAB", {}},
        TEncodingCase{"ShiftJisInLowerCaseAndSingleQuotes",
                      "<?xml version='1.0' encoding='shift_jis' ?><Character name='\x93\x56\x8E\x67' concept='0' "
                      "celestialKind='0'>" + Forces + "<Resources value='0'/></Character>",
                      "\xE5\xA4\xA9\xE4\xBD\xBF", {}},
        TEncodingCase{"Utf8Declared", Angel("UTF-8", "Ren\xC3\xA9" "e"), "Ren\xC3\xA9" "e", {}},
        // A byte order mark outranks the declaration.
        TEncodingCase{"Utf8MarkOverADeclaration", "\xEF\xBB\xBF" + Angel("windows-1252", "Ren\xC3\xA9" "e"),
                      "Ren\xC3\xA9" "e", {}},
        // Written in plain ASCII letters, a file is not in UTF-16: it is read
        // as UTF-8, as it always was.
        TEncodingCase{"Utf16DeclaredInAscii", Angel("UTF-16", "Ren\xC3\xA9" "e"), "Ren\xC3\xA9" "e", {}},
        TEncodingCase{"Utf16LittleEndianWithMark",
                      Utf16(Utf16Angel(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n", u"Ren\u00E9e \u5929\U0001F600"),
                            true, true),
                      "Ren\xC3\xA9" "e \xE5\xA4\xA9\xF0\x9F\x98\x80", {}},
        TEncodingCase{"Utf16BigEndianWithoutMark", Utf16(Utf16Angel(u"", u"Ren\u00E9e"), false, false),
                      "Ren\xC3\xA9" "e", {}},

        // Bytes that are not valid in the file's encoding.
        TEncodingCase{"Utf8WithALatin1Byte", Angel("", "Ren\xE9" "e"), "Ren" + Fffd + "e",
                      {"text that is not valid UTF-8 was replaced by \"" + Fffd + "\" at line 1, column 21"}},
        TEncodingCase{"Utf8WithSeveralOnLinesEndedByCarriageReturns",
                      "<Character\rconcept=\"0\" celestialKind=\"0\"\r\rname=\"\xFF\xE2\x82\" word=\"\xC3\">" + Forces +
                          "<Resources value=\"0\"/></Character>",
                      Fffd + Fffd,
                      {"text that is not valid UTF-8 was replaced by \"" + Fffd +
                       "\" in 3 places, the first at line 4, column 7"}},
        TEncodingCase{"Windows1252WithUndefinedBytes", Angel("windows-1252", "a\x81" "b\x8D" "c"),
                      "a" + Fffd + "b" + Fffd + "c",
                      {"text that is not valid windows-1252 was replaced by \"" + Fffd +
                       "\" in 2 places, the first at line 2, column 19"}},
        TEncodingCase{"ShiftJisWithABadLeadByte", Angel("Shift_JIS", "\x93\x56\x85"), "\xE5\xA4\xA9" + Fffd,
                      {"text that is not valid Shift_JIS was replaced by \"" + Fffd + "\" at line 2, column 19"}},
        TEncodingCase{"Utf16WithALoneSurrogate", Utf16(Utf16Angel(u"", u"a\xD800" u"b"), true, true),
                      "a" + Fffd + "b",
                      {"text that is not valid UTF-16 was replaced by \"" + Fffd + "\" at line 1, column 19"}},

        // Each place is found in the text as it reads in the end, whatever
        // was replaced before it.
        TEncodingCase{"Utf16WithAControlBeforeALoneSurrogate",
                      Utf16(Utf16Angel(u"", u"\x01" u"a\xDC00"), false, true), Fffd + "a" + Fffd,
                      {"text that is not valid UTF-16 was replaced by \"" + Fffd + "\" at line 1, column 20",
                       "a character that XML does not allow was replaced by \"" + Fffd + "\" at line 1, column 18"}},

        // Characters XML does not allow, written as they are or as references.
        TEncodingCase{"ControlCharacter", Angel("", "a\x01" "b"), "a" + Fffd + "b",
                      {"a character that XML does not allow was replaced by \"" + Fffd + "\" at line 1, column 19"}},
        TEncodingCase{"ReferencesToControlsAndNonCharacters",
                      "<Character concept=\"0\" celestialKind=\"0\"\n  name=\"a&#1;b&#xFFFF;&#xD800;\xEF\xBF\xBE\">" +
                          Forces + "<Superior name=\"Nobody\"/><Resources value=\"0\"/></Character>",
                      "a" + Fffd + "b" + Fffd + Fffd + Fffd,
                      {"characters that XML does not allow were replaced by \"" + Fffd +
                           "\" in 4 places, the first at line 2, column 10",
                       "superior \"Nobody\""}}),
    test::NameCasesBy(&TEncodingCase::What));

struct TRefusedCase {
    const char* What;
    std::string Bytes;
    std::string Message;
};

// Test listings and failures name a case, not its bytes.
void PrintTo(const TRefusedCase& c, std::ostream* out) { *out << c.What; }

class StoreEncodingRefused : public ::testing::TestWithParam<TRefusedCase> {};

TEST_P(StoreEncodingRefused, NamesTheEncoding) {
    THalvaneXMLDAO store;
    try {
        store.LoadFromBuffer(GetParam().Bytes);
        FAIL() << "loaded";
    } catch (const ECharacterFileError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().Message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreEncodingRefused,
    ::testing::Values(
        TRefusedCase{"Unknown", Angel("x-klingon", "a"),
                     "Cannot load character data: it declares the encoding \"x-klingon\", which this program does "
                     "not know."},
        // An option of the converter is no part of an encoding name.
        TRefusedCase{"ConverterOption", Angel("UTF-8//IGNORE", "a"),
                     "Cannot load character data: it declares the encoding \"UTF-8//IGNORE\", which this program "
                     "does not know."},
        TRefusedCase{"ControlCharactersInTheName", Angel("a\x1B[31m\n", "a"),
                     "Cannot load character data: it declares the encoding \"a\\x1B[31m\\n\", which this program "
                     "does not know."},
        // No byte of an EBCDIC file tells its code page: XML makes it say which.
        TRefusedCase{"EbcdicWithoutAnEncoding", test::Encoded(Angel("", "a").insert(0, "<?xml version=\"1.0\"?>"), "IBM037"),
                     "Cannot load character data: it is written in EBCDIC, and its XML declaration names no encoding, "
                     "which an EBCDIC file must."},
        TRefusedCase{"EbcdicDeclaringUtf8", test::Encoded(Angel("UTF-8", "a"), "IBM037"),
                     "Cannot load character data: it is written in EBCDIC, but its XML declaration names the encoding "
                     "\"UTF-8\", which is not EBCDIC."},
        TRefusedCase{"EbcdicDeclaringAnUnknownCodePage", test::Encoded(Angel("x-ebcdic-klingon", "a"), "IBM037"),
                     "Cannot load character data: it declares the encoding \"x-ebcdic-klingon\", which this program "
                     "does not know."}),
    test::NameCasesBy(&TRefusedCase::What));

// ------------------------------------------------------------ EBCDIC

struct TEbcdicCase {
    const char* What;
    std::string CodePage;
    // Whether lines end with EBCDIC's own NL (0x15) rather than LF (0x25).
    bool NewLines;
};

void PrintTo(const TEbcdicCase& c, std::ostream* out) { *out << c.What; }

class StoreEbcdic : public ::testing::TestWithParam<TEbcdicCase> {};

// A saved character turned into an EBCDIC file by iconv loads as the same
// character, and is known for a character when a PDF would replace it. The
// brackets, the "!" and the "^" stand at other bytes in each of these code
// pages, so a file read in the wrong one would change its name.
TEST_P(StoreEbcdic, LoadsInTheCodePageItDeclares) {
    const TEbcdicCase& c = GetParam();
    THalvaneXMLDAO store;
    auto record = store.LoadFromBuffer(Angel("", "Ren\xC3\xA9" "e [Ariel] ^!|"));
    const std::string saved = store.SaveToString(*record);
    const std::string plain = "<?xml version=\"1.0\"?>";
    ASSERT_EQ(saved.rfind(plain, 0), 0u) << saved.substr(0, 40);
    std::string declared = saved;
    declared.replace(0, plain.size(), "<?xml version=\"1.0\" encoding=\"" + c.CodePage + "\"?>\n");
    std::string bytes = test::Encoded(declared, c.CodePage);
    ASSERT_EQ(bytes.substr(0, 4), "\x4C\x6F\xA7\x94");
    if (c.NewLines) std::replace(bytes.begin(), bytes.end(), '\x25', '\x15');

    test::TScratchFolder folder;
    store.FileName = folder.File("ebcdic.hcs");
    test::WriteFile(store.FileName, bytes);
    record = store.Load();
    EXPECT_EQ(record->Name, "Ren\xC3\xA9" "e [Ariel] ^!|");
    EXPECT_TRUE(store.Skipped().empty()) << store.Skipped().front();
    EXPECT_EQ(store.SaveToString(*record), saved);
    EXPECT_TRUE(HoldsCharacter(store.FileName));
}

INSTANTIATE_TEST_SUITE_P(CodePages, StoreEbcdic,
                         ::testing::Values(TEbcdicCase{"Ibm037", "IBM037", false},
                                           TEbcdicCase{"Ibm037WithNewLines", "IBM037", true},
                                           TEbcdicCase{"Ibm1047", "IBM1047", false},
                                           TEbcdicCase{"Ibm500ByAnotherName", "CP500", true}),
                         test::NameCasesBy(&TEbcdicCase::What));

} // namespace
