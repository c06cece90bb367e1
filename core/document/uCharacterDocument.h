#pragma once
// A character and its file, apart from any window: the rules object that
// holds the record, its undo history, the file the character belongs to and
// that file's fingerprint as it was when loaded or last saved. Load and Save
// go through the store; the document knows whether the character differs
// from its file, whether the file changed under it, and what a recovery copy
// records of it. A window shows one document and asks it to load and save.

#include "core/creation/uCharacterHistory.h"
#include "core/creation/uCreationRules.h"
#include "core/model/uHalvaneCharacter.h"
#include "core/store/uRecoveryFiles.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace halvane {

class TCharacterDocument {
public:
    TCharacterDocument();
    TCharacterDocument(const TCharacterDocument&) = delete;
    TCharacterDocument& operator=(const TCharacterDocument&) = delete;

    TCreationRules& Rules() noexcept { return rules_; }
    const TCreationRules& Rules() const noexcept { return rules_; }
    const THalvaneCharacter& Character() const noexcept { return rules_.Character(); }
    TCharacterHistory& History() noexcept { return history_; }
    const TCharacterHistory& History() const noexcept { return history_; }

    // The file the character belongs to, made absolute (empty: none yet),
    // and the folder of the last load or save (empty: none yet). Names are
    // the system's bytes.
    const std::string& FileName() const noexcept { return fileName_; }
    const std::string& LastFolder() const noexcept { return lastFolder_; }
    // A folder the user chose a file in, though nothing was loaded from it.
    void UseFolder(const std::string& folder) { lastFolder_ = folder; }

    // Whether the record differs from what was last loaded or saved.
    bool IsModified() const { return history_.IsModified(rules_.Character()); }

    // Makes the character of fileName current, with a fresh history, and
    // the character's file. What the load left out (the store's Skipped())
    // is returned; a file that cannot be loaded raises the store's error
    // and leaves everything as it was.
    std::vector<std::string> Load(const std::string& fileName);

    // Whether a save to fileName would replace newer work: the character's
    // own file, replaced or rewritten since it was loaded or saved here
    // (another window, a sync folder, another program).
    bool FileChangedSince(const std::string& fileName) const;

    struct TSaveResult {
        // What the user should know of a save that succeeded (its other
        // names still hold the old character...), in full sentences.
        std::vector<std::string> Warnings;
        // The character is in the file, but the file may not be safe on
        // disk yet; the text says why.
        std::optional<std::string> Unsafe;
    };
    // Saves the character to fileName, which becomes its file; the record
    // counts as saved. A character that already belongs to a file first
    // gets a journal entry of what changed since it was loaded or last
    // saved (none when nothing did). A save that fails raises the store's
    // error and changes nothing of the document.
    TSaveResult Save(const std::string& fileName);

    // Takes the history one step back (or forward); false when there is
    // none. The journal keeps what saves wrote (see TCharacterHistory::
    // AddJournalEntry): what was saved stays written.
    bool StepThroughHistory(bool back);

    // The date journal entries get; today's local date unless a test sets
    // another.
    std::function<std::string()> Today;

    // Starts a new, empty character: as after start, with a fresh history,
    // belonging to no file; the folder of the last load or save stays.
    void New();
    // Puts a character made elsewhere (at random) in place of the record,
    // as a step of the history: belonging to no file, unsaved.
    void ReplaceUnsaved(std::unique_ptr<THalvaneCharacter> character);
    // Puts a character brought back from a recovery copy in place of the
    // record, with a fresh history that counts as unsaved; the file the copy
    // came from, if it says, is the character's file again, as it was then.
    void Restore(std::unique_ptr<THalvaneCharacter> character, const std::optional<TRecoveryInfo>& info);
    // What a recovery copy records beside the character.
    TRecoveryInfo RecoveryInfo() const;

private:
    void Remember(const std::string& fileName);

    TCreationRules rules_;
    TCharacterHistory history_;
    std::string fileName_;
    std::string lastFolder_;
    // The file as it was when loaded or last saved.
    TFileFingerprint filePrint_;
    // The character as its file holds it, which a save's journal entry is
    // compared with; none while the character belongs to no file.
    std::unique_ptr<THalvaneCharacter> saved_;
};

} // namespace halvane
