/*
 * Makes deep copies of character records, turns a record into a text fingerprint of the values
 * that count as changes, and keeps an undo and redo history of copied states. CharacterFingerprint
 * writes each value through Put, which length-prefixes text and ends each field with a separator
 * byte, so equal fingerprints mean equal records as compared here. TCharacterHistory keeps states_
 * with index_ on the current one: Record skips changes that leave the fingerprint as it was, drops
 * the redo branch, merges runs of edits sharing a merge key and trims the oldest state past the
 * limit. IsModified compares the current fingerprint with the one kept by Reset or MarkSaved.
 */
#include "core/creation/uCharacterHistory.h"

#include "core/rules/uResourceKind.h"

#include <utility>

namespace halvane {

namespace {

// Each distinction is rebuilt from its name and rank and handed to the target, so the target
// shares no distinction object with the source.
void CopyDistinctions(const TDistinctions& from, TDistinctions& to) {
    for (const TDistinction* d : from) {
        auto copy = std::make_unique<TDistinction>();
        copy->Name = d->Name;
        copy->Rank = d->Rank;
        to.Add(std::move(copy));
    }
}

// Fields are separated by a byte that typed text cannot hold in a file, so
// no two different records can run together into the same text.
constexpr char Sep = '\x1f';

// "ab" is written as "2:ab" then the separator; the length prefix keeps a text that itself holds
// the separator from reading as two fields.
void Put(std::string& out, std::string_view text) {
    out += std::to_string(text.size());
    out += ':';
    out += text;
    out += Sep;
}

// Digits and a minus sign never hold the separator, so numbers need no length prefix; -1 is
// written as "-1" then the separator.
void Put(std::string& out, std::int64_t value) {
    out += std::to_string(value);
    out += Sep;
}

// An empty optional is written as -1, which no value from 0 to 255 can give, so absent and 0
// differ.
void PutOptional(std::string& out, const std::optional<std::uint8_t>& value) {
    Put(out, value ? std::int64_t{*value} : -1);
}

// Catalogue entries are told apart by where they live; they never move.
void PutReference(std::string& out, const void* entry) {
    // The entry's address stands for it and a null pointer writes 0, so the fingerprint is only
    // meaningful inside the running program.
    Put(out, static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(entry)));
}

// Declared ahead because the vessel visit calls back into it for the vessel's charisma and role.
void PutResource(std::string& out, const TResource& r);

// A portrait by its type, its size and a 64-bit hash of its bytes (FNV-1a):
// a history of hundreds of states keeps each state's fingerprint, which
// would otherwise hold the picture hundreds of times.
void PutPortrait(std::string& out, const TPortrait* portrait) {
    if (portrait == nullptr) {
        Put(out, "no portrait");
        return;
    }
    // The FNV-1a 64-bit offset basis; each byte is XORed in, then the hash is multiplied by the
    // FNV prime, wrapping modulo 2^64 as unsigned arithmetic does.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : portrait->Bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    // The media type and the byte count go in beside the hash, so two pictures that collide in
    // hash still differ unless their type and size also match.
    Put(out, portrait->MediaType);
    Put(out, static_cast<std::int64_t>(portrait->Bytes.size()));
    Put(out, std::to_string(hash));
}

// The values of a resource that belong to its kind.
class TKindFingerprint : public IResourceVisitor {
public:
    // Keeps a reference to the caller's string, so the visitor must not outlive it.
    explicit TKindFingerprint(std::string& out) : out_(out) {}

    void Visit(const TSkill& skill) override {
        PutSpecification(skill.Specification, skill.SpecificationRequired);
        Put(out_, skill.Attributes);
        Put(out_, skill.Default);
    }
    void Visit(const TSong& song) override { Put(out_, song.Realm); }
    void Visit(const TServant& servant) override { Put(out_, servant.ServantClass); }
    void Visit(const TCharisma&) override {}
    void Visit(const TRole& role) override { Put(out_, role.Status); }
    void Visit(const TVessel& vessel) override {
        // The charisma and role go in as whole nested resources, kind first, so a change in either
        // changes the vessel's fingerprint.
        PutResource(out_, *vessel.Charisma);
        PutResource(out_, *vessel.Role);
    }
    void Visit(const TArtifact& artifact) override {
        Put(out_, artifact.Realm);
        PutReference(out_, artifact.Skill);
        PutReference(out_, artifact.Song);
        Put(out_, artifact.ReliquaryType);
    }
    void Visit(const TDiscord& discord) override {
        PutSpecification(discord.Specification, discord.SpecificationRequired);
        Put(out_, discord.Realm);
    }
    void Visit(const TChoirAttunement& attunement) override {
        PutReference(out_, attunement.Superior);
        PutOptional(out_, attunement.CelestialKind);
    }
    void Visit(const TServitorAttunement& attunement) override { PutReference(out_, attunement.Superior); }

private:
    void PutSpecification(const std::string& specification, bool required) {
        Put(out_, specification);
        Put(out_, required ? 1 : 0);
    }

    std::string& out_;
};

// The kind comes first, so that two kinds with the same values differ.
void PutResource(std::string& out, const TResource& r) {
    Put(out, static_cast<std::int64_t>(KindOf(r)));
    Put(out, r.Name);
    Put(out, r.Level);
    Put(out, r.Granted ? 1 : 0);
    // The kind's own values follow the shared ones, in a fixed order per kind.
    TKindFingerprint kind(out);
    r.Accept(kind);
}

} // namespace

// Forces are copied field by field for each of the three groups; resources are cloned one by one,
// so the copy owns them.
std::unique_ptr<THalvaneCharacter> CopyCharacter(const THalvaneCharacter& source) {
    auto copy = std::make_unique<THalvaneCharacter>();
    for (std::int32_t g = 0; g < 3; ++g) {
        const TForces& from = source.GetForces(g);
        TForces& to = copy->GetForces(g);
        to.Forces = from.Forces;
        to.Characteristic1 = from.Characteristic1;
        to.Characteristic2 = from.Characteristic2;
    }
    copy->Name = source.Name;
    copy->Concept = source.Concept;
    copy->CelestialKind = source.CelestialKind;
    copy->Word = source.Word;
    copy->ResourcePoints = source.ResourcePoints;
    copy->Portrait = source.Portrait;
    copy->Notes = source.Notes;
    copy->Experience = source.Experience;
    copy->Journal = source.Journal;
    CopyDistinctions(source.Distinctions, copy->Distinctions);
    for (const TResource* r : source.Resources) copy->Resources.Add(r->Clone());

    const TSuperior* superior = source.Superior();
    // An own superior belongs to the record and is rebuilt in depth; a catalogue superior is
    // shared by pointer, since catalogue entries never move.
    if (superior != nullptr && superior == const_cast<THalvaneCharacter&>(source).OwnSuperior()) {
        auto own = std::make_unique<TSuperior>(superior->Word);
        own->Name = superior->Name;
        own->CelestialKind = superior->CelestialKind;
        for (const TResource* a : superior->ChoirAttunements) own->ChoirAttunements.Add(a->Clone());
        for (const TResource* a : superior->ServitorAttunements) own->ServitorAttunements.Add(a->Clone());
        // A superior's distinctions are optional and copied only when present.
        if (superior->Distinctions) {
            own->Distinctions = std::make_unique<TDistinctions>();
            CopyDistinctions(*superior->Distinctions, *own->Distinctions);
        }
        copy->SetOwnSuperior(std::move(own));
    } else {
        copy->SetSuperior(superior);
    }
    return copy;
}

std::string CharacterFingerprint(const THalvaneCharacter& c) {
    std::string out;
    out.reserve(1024);
    for (std::int32_t g = 0; g < 3; ++g) {
        const TForces& forces = c.GetForces(g);
        Put(out, forces.Forces);
        Put(out, forces.Characteristic1);
        Put(out, forces.Characteristic2);
    }
    Put(out, c.Name);
    PutOptional(out, c.Concept);
    PutOptional(out, c.CelestialKind);
    Put(out, c.Word);
    Put(out, c.ResourcePoints);
    // The journal is not compared: a save writes it, and the record it
    // describes is what counts as changed or not.
    Put(out, static_cast<std::int64_t>(c.Experience.size()));
    for (const TExperienceGrant& grant : c.Experience) {
        Put(out, grant.Date);
        Put(out, grant.Points);
        Put(out, grant.Note);
    }
    Put(out, c.Distinctions.Count());
    for (const TDistinction* d : c.Distinctions) {
        Put(out, d->Name);
        Put(out, d->Rank);
    }
    const TSuperior* superior = c.Superior();
    const bool own = superior != nullptr && superior == const_cast<THalvaneCharacter&>(c).OwnSuperior();
    // The tags "none", "own" and "catalogue" keep the three cases apart even when the values after
    // them match.
    if (superior == nullptr) {
        Put(out, "none");
    } else if (own) {
        // An own superior is the record's value, compared by what it holds.
        Put(out, "own");
        Put(out, superior->Name);
        Put(out, superior->Word);
        PutOptional(out, superior->CelestialKind);
    } else {
        Put(out, "catalogue");
        PutReference(out, superior);
    }
    Put(out, c.Resources.Count());
    for (const TResource* r : c.Resources) PutResource(out, *r);
    PutPortrait(out, c.Portrait.get());
    Put(out, c.Notes);
    return out;
}

// ------------------------------------------------------------------ history

TCharacterHistory::TCharacterHistory(std::size_t limit) : limit_(limit < 1 ? 1 : limit) {}

// Takes a fingerprint the caller has already worked out, so Record does not compute it twice.
TCharacterHistory::TState TCharacterHistory::Take(const THalvaneCharacter& current, std::string fingerprint,
                                                  std::string name, std::string mergeKey) {
    TState state;
    state.Record = CopyCharacter(current);
    state.Fingerprint = std::move(fingerprint);
    state.Name = std::move(name);
    state.MergeKey = std::move(mergeKey);
    return state;
}

// The history shrinks to the one current state, which then counts as saved.
void TCharacterHistory::Reset(const THalvaneCharacter& current) {
    states_.clear();
    states_.push_back(Take(current, CharacterFingerprint(current), {}, {}));
    index_ = 0;
    mergeOpen_ = false;
    savedFingerprint_ = states_.front().Fingerprint;
    savedUnknown_ = false;
}

bool TCharacterHistory::Record(const THalvaneCharacter& current, const std::string& name,
                               const std::string& mergeKey) {
    if (states_.empty()) Reset(current);
    std::string fingerprint = CharacterFingerprint(current);
    // Returns false and keeps the history as it is when nothing compared has changed.
    if (fingerprint == states_[index_].Fingerprint) return false;

    // A new change after an undo drops every state past index_, ending the redo branch.
    states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(index_) + 1, states_.end());
    // Merging needs an open merge, a non-empty key, a state before the current one and the same
    // key on it; typing "A" then "Ab" under one key makes one step.
    const bool merge = mergeOpen_ && !mergeKey.empty() && index_ > 0 && states_[index_].MergeKey == mergeKey;
    if (merge && fingerprint == states_[index_ - 1].Fingerprint) {
        // The typing was taken back to where the step began: no step is left.
        states_.pop_back();
        --index_;
        mergeOpen_ = false;
        return true;
    }
    if (merge) {
        // The step keeps its name and the state before it; only its result moves on.
        states_[index_].Record = CopyCharacter(current);
        states_[index_].Fingerprint = std::move(fingerprint);
    } else {
        states_.push_back(Take(current, std::move(fingerprint), name, mergeKey));
        ++index_;
        // limit_ counts steps and the states hold one more for the start: with a limit of 2,
        // pushing a fourth state drops the oldest and moves index_ back by one.
        if (states_.size() > limit_ + 1) {
            states_.erase(states_.begin());
            --index_;
        }
    }
    // Only a keyed change leaves the next one free to merge; Undo, Redo and MarkSaved close it.
    mergeOpen_ = !mergeKey.empty();
    return true;
}

// The undo name belongs to the current state, the step that produced it; the redo name belongs to
// the next state.
std::string TCharacterHistory::UndoName() const { return CanUndo() ? states_[index_].Name : std::string(); }

std::string TCharacterHistory::RedoName() const { return CanRedo() ? states_[index_ + 1].Name : std::string(); }

std::unique_ptr<THalvaneCharacter> TCharacterHistory::Undo() {
    if (!CanUndo()) return nullptr;
    --index_;
    mergeOpen_ = false;
    // A copy is returned, so the caller's later edits never touch the stored state.
    return CopyCharacter(*states_[index_].Record);
}

std::unique_ptr<THalvaneCharacter> TCharacterHistory::Redo() {
    if (!CanRedo()) return nullptr;
    ++index_;
    mergeOpen_ = false;
    return CopyCharacter(*states_[index_].Record);
}

// Every state whose journal equals the old journal receives the entry, so undo and redo keep it;
// the journal is outside the fingerprint, so no fingerprint changes.
void TCharacterHistory::AddJournalEntry(const std::vector<TJournalEntry>& before, const TJournalEntry& entry) {
    for (TState& state : states_)
        if (state.Record->Journal == before) state.Record->Journal.push_back(entry);
}

void TCharacterHistory::MarkSaved(const THalvaneCharacter& current) {
    savedFingerprint_ = CharacterFingerprint(current);
    savedUnknown_ = false;
    mergeOpen_ = false;
}

bool TCharacterHistory::IsModified(const THalvaneCharacter& current) const {
    // savedUnknown_ counts as modified whatever the fingerprint says; Reset and MarkSaved clear
    // it.
    return savedUnknown_ || CharacterFingerprint(current) != savedFingerprint_;
}

} // namespace halvane
