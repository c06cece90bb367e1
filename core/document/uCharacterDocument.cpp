#include "core/document/uCharacterDocument.h"

#include "core/creation/uCharacterDiff.h"
#include "core/creation/uExperience.h"
#include "core/store/uCharacterFileErrors.h"
#include "core/store/uHalvaneXMLDAO.h"

#include <filesystem>

namespace halvane {

namespace {

// The name made absolute and tidied, without following links, so that two
// spellings of one name compare equal.
std::string Absolute(const std::string& fileName) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(fileName, error);
    return (error ? std::filesystem::path(fileName) : absolute).lexically_normal().string();
}

} // namespace

TCharacterDocument::TCharacterDocument() : Today(TodayIso) { history_.Reset(rules_.Character()); }

void TCharacterDocument::Remember(const std::string& fileName) {
    fileName_ = Absolute(fileName);
    lastFolder_ = std::filesystem::path(fileName_).parent_path().string();
}

std::vector<std::string> TCharacterDocument::Load(const std::string& fileName) {
    THalvaneXMLDAO store;
    store.FileName = fileName;
    // Taken before reading, so that a change while it is read counts as one.
    const TFileFingerprint print = FingerprintOf(fileName);
    rules_.ReplaceCharacter(store.Load());
    history_.Reset(rules_.Character());
    Remember(fileName);
    filePrint_ = print;
    saved_ = CopyCharacter(rules_.Character());
    return store.Skipped();
}

bool TCharacterDocument::FileChangedSince(const std::string& fileName) const {
    return !fileName_.empty() && Absolute(fileName) == fileName_ && ChangedSince(filePrint_, FingerprintOf(fileName));
}

TCharacterDocument::TSaveResult TCharacterDocument::Save(const std::string& fileName) {
    THalvaneXMLDAO store;
    store.FileName = fileName;
    TSaveResult result;
    THalvaneCharacter& character = rules_.Character();
    // What changed since the file, told in the file itself; a first save
    // has nothing to compare with.
    bool journalled = false;
    if (saved_) {
        std::vector<std::string> changes;
        for (TDifference& difference : CompareCharacters(*saved_, character))
            changes.push_back(std::move(difference.Text));
        if (!changes.empty()) {
            character.Journal.push_back({Today(), std::move(changes)});
            journalled = true;
        }
    }
    try {
        store.Save(character);
    } catch (const ECharacterFileSavedUnsafely& e) {
        // The file holds the character; only its safety on disk is in doubt.
        result.Unsafe = e.what();
    } catch (...) {
        // Nothing was written: the entry waits for the next save.
        if (journalled) character.Journal.pop_back();
        throw;
    }
    if (journalled) {
        std::vector<TJournalEntry> before = character.Journal;
        before.pop_back();
        history_.AddJournalEntry(before, character.Journal.back());
    }
    history_.MarkSaved(character);
    Remember(fileName);
    filePrint_ = FingerprintOf(fileName);
    saved_ = CopyCharacter(character);
    result.Warnings = store.SaveWarnings();
    return result;
}

bool TCharacterDocument::StepThroughHistory(bool back) {
    std::unique_ptr<THalvaneCharacter> record = back ? history_.Undo() : history_.Redo();
    if (!record) return false;
    rules_.ReplaceCharacter(std::move(record));
    return true;
}

void TCharacterDocument::New() {
    rules_.ReplaceCharacter(std::make_unique<THalvaneCharacter>());
    history_.Reset(rules_.Character());
    fileName_.clear();
    filePrint_ = {};
    saved_.reset();
}

void TCharacterDocument::ReplaceUnsaved(std::unique_ptr<THalvaneCharacter> character) {
    rules_.ReplaceCharacter(std::move(character));
    fileName_.clear();
    filePrint_ = {};
    saved_.reset();
}

void TCharacterDocument::Restore(std::unique_ptr<THalvaneCharacter> character, const std::optional<TRecoveryInfo>& info) {
    rules_.ReplaceCharacter(std::move(character));
    history_.Reset(rules_.Character());
    // Unsaved work, though it is what the window starts from.
    history_.MarkUnsaved();
    fileName_.clear();
    filePrint_ = {};
    saved_.reset();
    if (info && !info->SourceFile.empty()) {
        // Save proposes the file it came from, and notices if that changed since.
        Remember(info->SourceFile);
        filePrint_ = info->Source;
        // The journal tells what changed since that file, where it can still be read.
        try {
            THalvaneXMLDAO store;
            store.FileName = info->SourceFile;
            saved_ = store.Load();
        } catch (const std::exception&) {
        }
    }
}

TRecoveryInfo TCharacterDocument::RecoveryInfo() const {
    TRecoveryInfo info;
    info.SourceFile = fileName_;
    info.Source = filePrint_;
    return info;
}

} // namespace halvane
