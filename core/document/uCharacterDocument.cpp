#include "core/document/uCharacterDocument.h"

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

TCharacterDocument::TCharacterDocument() { history_.Reset(rules_.Character()); }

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
    return store.Skipped();
}

bool TCharacterDocument::FileChangedSince(const std::string& fileName) const {
    return !fileName_.empty() && Absolute(fileName) == fileName_ && ChangedSince(filePrint_, FingerprintOf(fileName));
}

TCharacterDocument::TSaveResult TCharacterDocument::Save(const std::string& fileName) {
    THalvaneXMLDAO store;
    store.FileName = fileName;
    TSaveResult result;
    try {
        store.Save(rules_.Character());
    } catch (const ECharacterFileSavedUnsafely& e) {
        // The file holds the character; only its safety on disk is in doubt.
        result.Unsafe = e.what();
    }
    history_.MarkSaved(rules_.Character());
    Remember(fileName);
    filePrint_ = FingerprintOf(fileName);
    result.Warnings = store.SaveWarnings();
    return result;
}

void TCharacterDocument::New() {
    rules_.ReplaceCharacter(std::make_unique<THalvaneCharacter>());
    history_.Reset(rules_.Character());
    fileName_.clear();
    filePrint_ = {};
}

void TCharacterDocument::ReplaceUnsaved(std::unique_ptr<THalvaneCharacter> character) {
    rules_.ReplaceCharacter(std::move(character));
    fileName_.clear();
    filePrint_ = {};
}

void TCharacterDocument::Restore(std::unique_ptr<THalvaneCharacter> character, const std::optional<TRecoveryInfo>& info) {
    rules_.ReplaceCharacter(std::move(character));
    history_.Reset(rules_.Character());
    // Unsaved work, though it is what the window starts from.
    history_.MarkUnsaved();
    fileName_.clear();
    filePrint_ = {};
    if (info && !info->SourceFile.empty()) {
        // Save proposes the file it came from, and notices if that changed since.
        Remember(info->SourceFile);
        filePrint_ = info->Source;
    }
}

TRecoveryInfo TCharacterDocument::RecoveryInfo() const {
    TRecoveryInfo info;
    info.SourceFile = fileName_;
    info.Source = filePrint_;
    return info;
}

} // namespace halvane
