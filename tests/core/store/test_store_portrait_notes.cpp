// A character's portrait and notes: kept whole through a save and a load,
// checked on both ways, and written only when the character has them.

#include "StoreTestSupport.h"
#include "core/creation/uCharacterHistory.h"
#include "core/store/uCharacterFileErrors.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uPortrait.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace halvane;
using halvane::test::DataPath;
using halvane::test::ReadFile;

namespace {

// The four bytes every JPEG-typed portrait here starts with, and below them the eight every
// PNG-typed one starts with. The core checks a portrait's first bytes against its media type, so
// swapping them is refused (png_named_jpeg, jpeg_named_png).
const std::string JpegStart("\xFF\xD8\xFF\xE0", 4);
const std::string PngStart("\x89PNG\r\n\x1A\n", 8);

// Every byte value, so that no byte is lost on the way through base64.
std::string EveryByte() {
    // Bytes 0 through 255, so JpegStart plus these makes a 260-byte portrait whose base64 is 348
    // characters ending in one pad sign.
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    return bytes;
}

std::unique_ptr<THalvaneCharacter> Sample() {
    THalvaneXMLDAO store;
    return store.LoadFromBuffer(ReadFile(DataPath("example.hcs")));
}

struct TNotesCase {
    const char* What;
    std::string Notes;
    // Read is what loading gives back, which differs from Notes wherever the format rewrites text,
    // such as line ends and control characters.
    std::string Read;  // as it comes back
};
// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const TNotesCase& c, std::ostream* out) { *out << c.What; }

class StoreNotes : public ::testing::TestWithParam<TNotesCase> {};

TEST_P(StoreNotes, ComeBackWholeAfterASaveAndALoad) {
    const TNotesCase& c = GetParam();
    auto character = Sample();
    character->Notes = c.Notes;
    THalvaneXMLDAO store;
    const std::string text = store.SaveToString(*character);
    const auto back = store.LoadFromBuffer(text);
    EXPECT_EQ(back->Notes, c.Read);
    // gtest evaluates the streamed message only when the check fails, so front() is called only on
    // a non-empty list.
    EXPECT_TRUE(store.Skipped().empty()) << store.Skipped().front();
    // And the text it saves is the same again.
    EXPECT_EQ(store.SaveToString(*back), text);
}

// Repeats one line of multibyte text, markup signs and digits until the notes reach 100 KiB, far
// below MaxNotesBytes.
std::string LongNotes() {
    std::string notes;
    const std::string line = "Ligne \xC3\xA9t\xC3\xA9 \xE2\x80\x94 \xD0\x9C\xD0\xB8\xD1\x80 \xE5\xA4\xA9\xE4\xBD\xBF <&> 0123456789\n";
    while (notes.size() < 100 * 1024) notes += line;
    return notes;
}

const std::string EveryScript =
    "Latin \xC3\x86sir \xC3\xB1 \xC3\x9F; Greek \xCE\x86\xCE\xB3\xCE\xB3\xCE\xB5\xCE\xBB\xCE\xBF\xCF\x82; Cyrillic "
    "\xD0\x90\xD0\xBD\xD0\xB3\xD0\xB5\xD0\xBB; Hebrew \xD7\x9E\xD7\x9C\xD7\x90\xD7\x9A; Arabic "
    "\xD9\x85\xD9\x84\xD8\xA7\xD9\x83; Devanagari \xE0\xA4\xA6\xE0\xA5\x87\xE0\xA4\xB5; Thai "
    "\xE0\xB8\x97\xE0\xB8\xB9\xE0\xB8\x95; CJK \xE5\xA4\xA9\xE4\xBD\xBF \xEC\xB2\x9C\xEC\x82\xAC; emoji "
    "\xF0\x9F\x98\x87\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9";

// Test names come from What, so each failure names its case.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoreNotes,
    ::testing::Values(
        TNotesCase{"every_script", EveryScript, EveryScript},
        TNotesCase{"newlines_kept", "\nFirst line\n\n  indented\nlast\n\n", "\nFirst line\n\n  indented\nlast\n\n"},
        TNotesCase{"carriage_returns_become_line_feeds", "a\r\nb\rc", "a\nb\nc"},
        TNotesCase{"markup_and_references_are_text", "<Notes> & &amp; ]]> \"'", "<Notes> & &amp; ]]> \"'"},
        TNotesCase{"control_characters_replaced", "tab\there\x01", "tab\there\xEF\xBF\xBD"},
        TNotesCase{"a_hundred_kilobytes", LongNotes(), LongNotes()}),
    [](const auto& info) { return std::string(info.param.What); });

struct TPortraitCase {
    const char* What;
    std::string MediaType;
    std::string Bytes;
};
void PrintTo(const TPortraitCase& c, std::ostream* out) { *out << c.What; }

class StorePortrait : public ::testing::TestWithParam<TPortraitCase> {};

TEST_P(StorePortrait, ComesBackByteForByte) {
    const TPortraitCase& c = GetParam();
    auto character = Sample();
    character->Portrait = MakePortrait(c.MediaType, c.Bytes);
    character->Notes = "notes";
    THalvaneXMLDAO store;
    const std::string text = store.SaveToString(*character);
    // After everything a file held before, the portrait before the notes.
    EXPECT_LT(text.find("</Resources>"), text.find("<Portrait mediaType=\"" + c.MediaType + "\">"));
    // The notes element must be the character's last child, right after the portrait.
    EXPECT_LT(text.find("</Portrait>"), text.find("<Notes>notes</Notes></Character>"));
    const auto back = store.LoadFromBuffer(text);
    ASSERT_NE(back->Portrait, nullptr);
    EXPECT_EQ(back->Portrait->MediaType, c.MediaType);
    EXPECT_EQ(back->Portrait->Bytes, c.Bytes);
    EXPECT_TRUE(store.Skipped().empty());
}

// The sizes pick the base64 endings: jpeg is 260 bytes (one pad sign), png is 265 and
// png_two_short_of_a_group is 10 (two pad signs each), and largest_jpeg is 4 + (MaxPortraitBytes -
// 4), exactly the limit, which must still be kept.
INSTANTIATE_TEST_SUITE_P(
    Pictures, StorePortrait,
    ::testing::Values(TPortraitCase{"jpeg", "image/jpeg", JpegStart + EveryByte()},
                      TPortraitCase{"png", "image/png", PngStart + EveryByte() + "x"},
                      TPortraitCase{"png_two_short_of_a_group", "image/png", PngStart + "ab"},
                      TPortraitCase{"largest_jpeg", "image/jpeg", JpegStart + std::string(MaxPortraitBytes - 4, 'j')}),
    [](const auto& info) { return std::string(info.param.What); });

// The sample's saved text is the baseline: adding a portrait and notes changes it, and removing
// them must restore it exactly, so a null portrait and empty notes write nothing at all.
TEST(StorePortrait, ACharacterWithoutThemSavesAsBeforeAndRemovingThemGivesItBack) {
    auto character = Sample();
    THalvaneXMLDAO store;
    const std::string before = store.SaveToString(*character);
    EXPECT_EQ(before.find("Portrait"), std::string::npos);
    EXPECT_EQ(before.find("Notes"), std::string::npos);
    character->Portrait = MakePortrait(PngMediaType, PngStart);
    character->Notes = "x";
    EXPECT_NE(store.SaveToString(*character), before);
    character->Portrait.reset();
    character->Notes.clear();
    EXPECT_EQ(store.SaveToString(*character), before);
}

// What the core refuses to take as a portrait, whether it is made, saved or read.
struct TRefusedCase {
    const char* What;
    std::string MediaType;
    std::string Bytes;
    std::string Why;
};
void PrintTo(const TRefusedCase& c, std::ostream* out) { *out << c.What; }

class StorePortraitRefused : public ::testing::TestWithParam<TRefusedCase> {};

TEST_P(StorePortraitRefused, IsNeitherMadeNorSavedNorLoaded) {
    const TRefusedCase& c = GetParam();
    // PortraitProblem gives the reason as text, or nothing for an acceptable portrait; the same
    // reason text reappears in the save error and in the load's skipped entry.
    EXPECT_EQ(PortraitProblem(c.MediaType, c.Bytes), std::optional<std::string>(c.Why));
    EXPECT_THROW((void)MakePortrait(c.MediaType, c.Bytes), std::invalid_argument);

    // A record that holds one anyway (made by hand) is not saved.
    auto character = Sample();
    // Built by hand to get past MakePortrait's check, so the save itself must do the refusing.
    auto forced = std::make_shared<TPortrait>();
    forced->MediaType = c.MediaType;
    forced->Bytes = c.Bytes;
    character->Portrait = forced;
    THalvaneXMLDAO store;
    try {
        (void)store.SaveToString(*character);
        // Reached only if the save did not throw.
        ADD_FAILURE() << "saved";
    } catch (const ECharacterFileError& e) {
        EXPECT_NE(std::string(e.what()).find("the portrait cannot be kept: " + c.Why), std::string::npos) << e.what();
    }

    // A file that holds one loads without it, and says so.
    character->Portrait.reset();
    std::string text = store.SaveToString(*character);
    // Inserted before the last closing Character tag, making it the character's last child, where
    // a saved portrait would go.
    text.insert(text.rfind("</Character>"),
                "<Portrait mediaType=\"" + c.MediaType + "\">" + Base64Encode(c.Bytes) + "</Portrait>");
    const auto back = store.LoadFromBuffer(text);
    EXPECT_EQ(back->Portrait, nullptr);
    // Exactly one entry: the rest of the sample loads without remark, and the portrait is dropped
    // whole rather than kept in part.
    EXPECT_EQ(store.Skipped(), std::vector<std::string>{"the portrait (" + c.Why + ")"});
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, StorePortraitRefused,
    ::testing::Values(
        TRefusedCase{"too_large", "image/jpeg", JpegStart + std::string(MaxPortraitBytes - 3, 'j'),
                     "it takes 196609 bytes, more than the 196608 a portrait may take"},
        TRefusedCase{"not_a_picture", "image/jpeg", "GIF89a and more", "it is not a JPEG picture"},
        TRefusedCase{"png_named_jpeg", "image/jpeg", PngStart, "it is not a JPEG picture"},
        TRefusedCase{"jpeg_named_png", "image/png", JpegStart, "it is not a PNG picture"},
        TRefusedCase{"other_type", "image/gif", "GIF89a", "its media type \"image/gif\" is neither image/jpeg nor image/png"},
        TRefusedCase{"no_type", "", JpegStart, "its media type \"\" is neither image/jpeg nor image/png"}),
    [](const auto& info) { return std::string(info.param.What); });

TEST(StorePortrait, AFileMayWrapTheBase64ButNotBreakIt) {
    auto character = Sample();
    THalvaneXMLDAO store;
    const std::string plain = store.SaveToString(*character);
    const std::string encoded = Base64Encode(JpegStart + EveryByte());
    const auto with = [&](const std::string& base64) {
        std::string text = plain;
        text.insert(text.rfind("</Character>"), "<Portrait mediaType='image/jpeg'>" + base64 + "</Portrait>");
        return store.LoadFromBuffer(text);
    };
    // Split after 76 characters with indents, a CR LF and surrounding newlines; the loader must
    // skip this whitespace and decode all 348 characters.
    const std::string wrapped = "\n  " + encoded.substr(0, 76) + "\r\n  " + encoded.substr(76) + "\n";
    const auto back = with(wrapped);
    ASSERT_NE(back->Portrait, nullptr);
    EXPECT_EQ(back->Portrait->Bytes, JpegStart + EveryByte());
    EXPECT_TRUE(store.Skipped().empty());

    // Each is malformed: one character short (347, not a multiple of four), an extra pad sign, a
    // pad sign in the middle, a character outside the alphabet in fifth place, and a lone pad
    // sign.
    for (const std::string& broken : {encoded.substr(1), encoded + "=", encoded.substr(0, 8) + "=" + encoded.substr(8),
                                      "/9j/" + std::string("*") + encoded.substr(5), std::string("=")}) {
        EXPECT_EQ(with(broken)->Portrait, nullptr) << broken.substr(0, 12);
        // Skipped holds only the latest load's entries, since every round expects exactly one.
        EXPECT_EQ(store.Skipped(), std::vector<std::string>{"the portrait (its text is not base64)"});
    }
}

TEST(StoreNotes, TooLongNotesAreRefusedOnSavingAndLeftOutOnLoading) {
    auto character = Sample();
    // Notes of exactly MaxNotesBytes (1,048,576 by the message below) are still saved and read
    // back.
    character->Notes = std::string(MaxNotesBytes, 'n');
    THalvaneXMLDAO store;
    const std::string text = store.SaveToString(*character);
    EXPECT_EQ(store.LoadFromBuffer(text)->Notes, character->Notes);

    character->Notes += 'n';
    EXPECT_THROW((void)store.SaveToString(*character), ECharacterFileError);
    std::string longer = text;
    // Adds one byte inside the saved notes, giving 1,048,577, so the loader meets text over the
    // limit that the saver would never write.
    longer.insert(longer.find("</Notes>"), "n");
    // Notes over the limit are dropped whole, leaving them empty, not cut to the limit.
    EXPECT_EQ(store.LoadFromBuffer(longer)->Notes, "");
    EXPECT_EQ(store.Skipped(), std::vector<std::string>{
                                   "the notes (they take 1,048,577 bytes, more than the 1,048,576 notes may take)"});
}

TEST(StoreNotes, ReferencesAreReadAndWhatTheFormatDoesNotHoldIsListed) {
    auto character = Sample();
    THalvaneXMLDAO store;
    std::string text = store.SaveToString(*character);
    text.insert(text.rfind("</Character>"),
                "<Notes>a&amp;b&#10;&#x1F607;&#1;<!-- c --></Notes><Notes>second</Notes>"
                "<Portrait mediaType='image/png' size='3'>" + Base64Encode(PngStart) + "</Portrait>");
    const auto back = store.LoadFromBuffer(text);
    // The entity and the numeric references are resolved, &#1; is replaced like a raw control
    // character, the comment adds no text, and only the first Notes element counts.
    EXPECT_EQ(back->Notes, "a&b\n\xF0\x9F\x98\x87\xEF\xBF\xBD");
    ASSERT_NE(back->Portrait, nullptr);
    const std::vector<std::string>& skipped = store.Skipped();
    // In document order: the replaced control character, the comment, the second Notes element,
    // and the portrait's unknown size attribute, which does not stop the portrait from loading.
    ASSERT_EQ(skipped.size(), 4u);
    EXPECT_NE(skipped[0].find("replaced"), std::string::npos) << skipped[0];
    EXPECT_NE(skipped[1].find("comment"), std::string::npos) << skipped[1];
    EXPECT_NE(skipped[2].find("Notes"), std::string::npos) << skipped[2];
    EXPECT_NE(skipped[3].find("size=\"3\""), std::string::npos) << skipped[3];
}

TEST(StoreNotes, TheHistoryTellsAndCopiesThem) {
    auto character = Sample();
    const std::string plain = CharacterFingerprint(*character);
    character->Notes = "a";
    const std::string noted = CharacterFingerprint(*character);
    EXPECT_NE(noted, plain);
    character->Portrait = MakePortrait(JpegMediaType, JpegStart + "a");
    const std::string pictured = CharacterFingerprint(*character);
    EXPECT_NE(pictured, noted);
    // Another picture of the same size and type.
    character->Portrait = MakePortrait(JpegMediaType, JpegStart + "b");
    // Same media type and length, different last byte: the fingerprint must depend on the bytes,
    // not only their size.
    EXPECT_NE(CharacterFingerprint(*character), pictured);
    character->Portrait = MakePortrait(JpegMediaType, JpegStart + "a");
    // A new portrait object with equal bytes gives the same fingerprint, so it compares content,
    // not the pointer.
    EXPECT_EQ(CharacterFingerprint(*character), pictured);

    const auto copy = CopyCharacter(*character);
    EXPECT_EQ(copy->Notes, "a");
    // Compares the shared pointers, so the copy shares the very same portrait object rather than
    // holding its own.
    EXPECT_EQ(copy->Portrait, character->Portrait);
    EXPECT_EQ(CharacterFingerprint(*copy), pictured);
}

} // namespace
