// A character and its file, without a window: what Load and Save do to the
// document, when a save would overwrite newer work, and what a recovery copy
// records and brings back.

#include "CaseNames.h"
#include "core/document/uCharacterDocument.h"
#include "core/store/uCharacterFileErrors.h"
#include "core/store/uHalvaneXMLDAO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <vector>
#include <fstream>
#include <iterator>
#include <string>

#include <stdlib.h>

using namespace halvane;

namespace {

class CharacterDocument : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "document-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string File(const std::string& name) const { return (folder_ / name).string(); }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // A mortal named name, made through the rules as the window makes one.
    static void MakeMortal(TCharacterDocument& document, const std::string& name) {
        document.Rules().SelectConcept(ConceptRow::Mundane);
        document.Rules().SetCharacterName(name);
        document.History().Record(document.Character(), "step");
    }

    std::filesystem::path folder_;
};

TEST_F(CharacterDocument, SaveAndLoadFollowTheFileAndTheHistory) {
    TCharacterDocument document;
    EXPECT_FALSE(document.IsModified()) << "a new record is what it started as";
    EXPECT_EQ(document.FileName(), "");
    MakeMortal(document, "Ada");
    EXPECT_TRUE(document.IsModified());

    const std::string file = File("sub/../ada.hcs");
    std::filesystem::create_directory(folder_ / "sub");
    const TCharacterDocument::TSaveResult saved = document.Save(file);
    EXPECT_FALSE(saved.Unsafe.has_value());
    EXPECT_TRUE(saved.Warnings.empty());
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.FileName(), File("ada.hcs")) << "one spelling of the name";
    EXPECT_EQ(document.LastFolder(), folder_.string());
    EXPECT_EQ(Read(File("ada.hcs")), THalvaneXMLDAO().SaveToString(document.Character()));

    TCharacterDocument other;
    MakeMortal(other, "Someone else");
    ASSERT_TRUE(other.Load(File("ada.hcs")).empty());
    EXPECT_EQ(other.Character().Name, "Ada");
    EXPECT_FALSE(other.IsModified());
    EXPECT_FALSE(other.History().CanUndo()) << "a loaded character starts a fresh history";
    EXPECT_EQ(other.FileName(), File("ada.hcs"));
}

// New starts over as at start: an empty record, nothing to undo, no file
// (Save asks where), and the folder of the last save still proposed.
TEST_F(CharacterDocument, NewStartsOverWithoutAFile) {
    TCharacterDocument document;
    MakeMortal(document, "Ada");
    document.Save(File("ada.hcs"));
    MakeMortal(document, "Bea");
    document.New();
    EXPECT_EQ(CharacterFingerprint(document.Character()), CharacterFingerprint(THalvaneCharacter()));
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(document.History().CanUndo());
    EXPECT_EQ(document.FileName(), "");
    EXPECT_FALSE(document.FileChangedSince(File("ada.hcs")));
    EXPECT_EQ(document.LastFolder(), folder_.string());
    EXPECT_EQ(document.RecoveryInfo().SourceFile, "");
}

TEST_F(CharacterDocument, AFailedLoadOrSaveChangesNothing) {
    TCharacterDocument document;
    MakeMortal(document, "Ada");
    document.Save(File("ada.hcs"));
    MakeMortal(document, "Bea");
    Write(File("broken.hcs"), "<Sheet/>");
    EXPECT_THROW(document.Load(File("broken.hcs")), ECharacterFileError);
    EXPECT_THROW(document.Save(File("missing/ada.hcs")), ECharacterFileError);
    EXPECT_EQ(document.Character().Name, "Bea");
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.FileName(), File("ada.hcs"));
    EXPECT_TRUE(document.History().CanUndo());
}

// Another window, a sync folder or another program wrote the character's
// file since it was loaded: a save there would overwrite newer work. A save
// to another name, or of a character that has no file yet, would not.
TEST_F(CharacterDocument, TellsWhenTheFileChangedSinceItWasLoadedOrSaved) {
    TCharacterDocument document;
    MakeMortal(document, "Ada");
    EXPECT_FALSE(document.FileChangedSince(File("ada.hcs")));
    document.Save(File("ada.hcs"));
    EXPECT_FALSE(document.FileChangedSince(File("ada.hcs")));

    TCharacterDocument elsewhere;
    elsewhere.Load(File("ada.hcs"));
    MakeMortal(elsewhere, "Ada the Second");
    elsewhere.Save(File("ada.hcs"));
    EXPECT_TRUE(document.FileChangedSince(File("ada.hcs")));
    EXPECT_TRUE(document.FileChangedSince(File("./ada.hcs"))) << "whatever the spelling";
    EXPECT_FALSE(document.FileChangedSince(File("copy.hcs")));
    document.Save(File("ada.hcs"));
    EXPECT_FALSE(document.FileChangedSince(File("ada.hcs"))) << "saved over: the document knows the file again";
}

// What a recovery copy records, and what the document becomes when the
// copy is brought back: the same character, unsaved, of the same file.
TEST_F(CharacterDocument, RecoveryInfoComesBackWithTheCopy) {
    TCharacterDocument document;
    MakeMortal(document, "Ada");
    document.Save(File("ada.hcs"));
    MakeMortal(document, "Ada, changed");
    const TRecoveryInfo info = document.RecoveryInfo();
    EXPECT_EQ(info.SourceFile, File("ada.hcs"));
    EXPECT_EQ(info.Source, FingerprintOf(File("ada.hcs")));

    TCharacterDocument restored;
    restored.Restore(THalvaneXMLDAO().LoadFromBuffer(THalvaneXMLDAO().SaveToString(document.Character())), info);
    EXPECT_EQ(restored.Character().Name, "Ada, changed");
    EXPECT_TRUE(restored.IsModified()) << "unsaved work, though the window starts from it";
    EXPECT_EQ(restored.FileName(), File("ada.hcs"));
    EXPECT_FALSE(restored.FileChangedSince(File("ada.hcs")));

    TCharacterDocument neverSaved;
    neverSaved.Restore(std::make_unique<THalvaneCharacter>(), std::nullopt);
    EXPECT_EQ(neverSaved.FileName(), "");
    EXPECT_TRUE(neverSaved.IsModified());

    // A random character belongs to no file.
    document.ReplaceUnsaved(std::make_unique<THalvaneCharacter>());
    EXPECT_EQ(document.FileName(), "");
    EXPECT_EQ(document.RecoveryInfo().SourceFile, "");
}

} // namespace

namespace {

// A change made between two saves, and the journal lines the second save writes.
struct JournalCase {
    const char* what;
    std::function<void(TCharacterDocument&)> change;
    std::vector<std::string> changes;
};

void PrintTo(const JournalCase& c, std::ostream* out) { *out << c.what; }

} // namespace

namespace halvane {
// A failure shows the entry's lines, not its bytes.
void PrintTo(const TJournalEntry& entry, std::ostream* out) {
    *out << entry.Date << ":";
    for (const std::string& change : entry.Changes) *out << " [" << change << "]";
}
} // namespace halvane

namespace {

class JournalOnSave : public ::testing::TestWithParam<JournalCase> {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "journal-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_P(JournalOnSave, ListsExactlyWhatTheSaveChanged) {
    const std::string file = (folder_ / "ada.hcs").string();
    TCharacterDocument document;
    document.Today = [] { return std::string("2026-12-13"); };
    document.Rules().SelectConcept(ConceptRow::Mundane);
    document.Rules().SetCharacterName("Ada");
    document.History().Record(document.Character(), "step");
    document.Save(file);
    EXPECT_TRUE(document.Character().Journal.empty()) << "a first save has no file to compare with";

    GetParam().change(document);
    document.History().Record(document.Character(), "change");
    document.Save(file);
    const std::vector<TJournalEntry> expected =
        GetParam().changes.empty() ? std::vector<TJournalEntry>{}
                                   : std::vector<TJournalEntry>{{"2026-12-13", GetParam().changes}};
    EXPECT_EQ(document.Character().Journal, expected);
    // What the file holds, as the next load reads it.
    TCharacterDocument reopened;
    reopened.Load(file);
    EXPECT_EQ(reopened.Character().Journal, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, JournalOnSave,
    ::testing::Values(
        JournalCase{"nothing", [](TCharacterDocument&) {}, {}},
        JournalCase{"name", [](TCharacterDocument& d) { d.Rules().SetCharacterName("Bea"); }, {"Name: Ada → Bea"}},
        JournalCase{"grant",
                    [](TCharacterDocument& d) { ASSERT_EQ(d.Rules().GrantExperience(5, "Session 4", "2026-12-12"), ""); },
                    {"Experience +5: Session 4"}},
        JournalCase{"body and a skill",
                    [](TCharacterDocument& d) {
                        d.Rules().FindMortalVessel()->Level = 3;
                        ASSERT_EQ(d.Rules().BuySkill(14, "2", "Occult"), "");
                    },
                    {"Skill " + Skills()[14]->Name + " (Occult) added (level 2)", "Vessel Mortal Vessel 0 → 3"}}),
    test::NameCasesBy(&JournalCase::what));

TEST_F(CharacterDocument, TheJournalOutlivesUndoAndAFailedSave) {
    const std::string file = File("ada.hcs");
    TCharacterDocument document;
    document.Today = [] { return std::string("2026-12-13"); };
    MakeMortal(document, "Ada");
    document.Save(file);
    document.Rules().SetCharacterName("Bea");
    document.History().Record(document.Character(), "rename");
    document.Save(file);
    ASSERT_EQ(document.Character().Journal.size(), 1u);

    // Undo takes the name back, not what the save wrote of it.
    ASSERT_TRUE(document.StepThroughHistory(true));
    EXPECT_EQ(document.Character().Name, "Ada");
    EXPECT_EQ(document.Character().Journal.size(), 1u);
    ASSERT_TRUE(document.StepThroughHistory(false));
    EXPECT_EQ(document.Character().Journal.size(), 1u);

    // A save that writes nothing keeps no entry of it.
    document.Rules().SetCharacterName("Cid");
    document.History().Record(document.Character(), "rename");
    EXPECT_THROW(document.Save(File("no-such-folder/ada.hcs")), ECharacterFileError);
    EXPECT_EQ(document.Character().Journal.size(), 1u);
    document.Save(file);
    ASSERT_EQ(document.Character().Journal.size(), 2u);
    EXPECT_EQ(document.Character().Journal.back().Changes, std::vector<std::string>{"Name: Bea → Cid"});

    // Every state of the history keeps both entries: back to the first
    // name, and to another character and back.
    ASSERT_TRUE(document.StepThroughHistory(true));
    ASSERT_TRUE(document.StepThroughHistory(true));
    EXPECT_EQ(document.Character().Name, "Ada");
    EXPECT_EQ(document.Character().Journal.size(), 2u);
    ASSERT_TRUE(document.StepThroughHistory(false));
    ASSERT_TRUE(document.StepThroughHistory(false));
    document.ReplaceUnsaved(std::make_unique<THalvaneCharacter>());
    document.History().Record(document.Character(), "new random");
    EXPECT_TRUE(document.Character().Journal.empty());
    ASSERT_TRUE(document.StepThroughHistory(true));
    EXPECT_EQ(document.Character().Name, "Cid");
    EXPECT_EQ(document.Character().Journal.size(), 2u);
}

} // namespace
