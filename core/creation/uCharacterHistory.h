#pragma once
// The undo history of the character being created, and whether it differs
// from what was last loaded or saved. Each state is an exact copy of the
// record, so stepping back gives the record as it was, resource by resource;
// a fingerprint of every stored value tells two records apart.

#include "core/model/uHalvaneCharacter.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace halvane {

// An exact, independent copy: every field, every resource with its level,
// specification, realm and granted mark, a mortal's own superior. Catalogue
// entries stay shared references, as in the record.
std::unique_ptr<THalvaneCharacter> CopyCharacter(const THalvaneCharacter& source);

// Text that is equal for two records exactly when they hold the same values.
// Works for any record, complete or not (unlike a save).
std::string CharacterFingerprint(const THalvaneCharacter& character);

class TCharacterHistory {
public:
    static constexpr std::size_t DefaultLimit = 500;

    explicit TCharacterHistory(std::size_t limit = DefaultLimit);

    // Starts afresh from this record: nothing to undo or redo, and it counts
    // as saved (a record made at start, or one just loaded).
    void Reset(const THalvaneCharacter& current);

    // Called after every operation: when the record differs from the state
    // the history stands on, the change becomes one step named name. A step
    // whose non-empty mergeKey equals the previous step's key merges into it
    // (typing in one field), unless anything was undone or redone between.
    // Returns whether the record had changed.
    bool Record(const THalvaneCharacter& current, const std::string& name, const std::string& mergeKey = {});
    // Ends merging: the next change starts a step of its own.
    void BreakMerge() noexcept { mergeOpen_ = false; }

    bool CanUndo() const noexcept { return index_ > 0; }
    bool CanRedo() const noexcept { return index_ + 1 < states_.size(); }
    // The name of the step an Undo or a Redo would take; empty when none.
    std::string UndoName() const;
    std::string RedoName() const;
    // A fresh copy of the state before (after) the current one, which the
    // caller puts in place of its record; null when there is none.
    std::unique_ptr<THalvaneCharacter> Undo();
    std::unique_ptr<THalvaneCharacter> Redo();

    std::size_t UndoCount() const noexcept { return index_; }
    std::size_t RedoCount() const noexcept { return states_.size() - 1 - index_; }
    std::size_t Limit() const noexcept { return limit_; }

    // A save wrote entry to the journal of a record whose journal was
    // before: every state with that journal gets it too, so that Undo and
    // Redo never take back what a save wrote.
    void AddJournalEntry(const std::vector<TJournalEntry>& before, const TJournalEntry& entry);

    // The record was just saved: it is the state modifications count from.
    void MarkSaved(const THalvaneCharacter& current);
    // No state counts as saved until the next MarkSaved or Reset: a record
    // brought back from a recovery copy is unsaved work, whatever it holds.
    void MarkUnsaved() noexcept { savedUnknown_ = true; }
    // Whether the record differs from what was last loaded or saved.
    bool IsModified(const THalvaneCharacter& current) const;

private:
    struct TState {
        std::unique_ptr<THalvaneCharacter> Record;
        std::string Fingerprint;
        std::string Name;  // of the step that led to this state
        std::string MergeKey;
    };
    static TState Take(const THalvaneCharacter& current, std::string fingerprint, std::string name,
                       std::string mergeKey);

    std::size_t limit_;
    std::vector<TState> states_;  // states_[0] is the oldest kept
    std::size_t index_ = 0;       // the state the record stands on
    bool mergeOpen_ = false;
    std::string savedFingerprint_;
    bool savedUnknown_ = false;
};

} // namespace halvane
