/*
 * Keeps one character record and carries out each wizard step on it. A buy reads the typed numbers
 * with ReadWholeNumber, so bad text becomes 0 and is judged by the limit functions, and it returns
 * the first refusal without changing the record. A buy that passes copies the catalogue entry and
 * either updates the held resource with the same key or adds the copy. Queries such as remaining
 * points, hits and finds go through a TCharacterQueries made fresh over the record on each call,
 * and Own turns what they find into editable pointers. SelectConcept, and SelectSuperior once a
 * kind is set, clear every resource, so later steps must come after them.
 */
#include "core/creation/uCreationRules.h"

#include "core/creation/uCharacterNeeds.h"
#include "core/creation/uCreationLimits.h"
#include "core/creation/uExperience.h"
#include "core/text/uTranslation.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace halvane {

namespace {

// Bounds-checked read for wizard list positions: a negative or too-large index throws EListError
// instead of reading outside the vector. The index is 64-bit, so a negative 32-bit position stays
// negative and is caught.
template <class T>
const T& At(const std::vector<T>& list, std::int64_t index) {
    if (index < 0 || index >= static_cast<std::int64_t>(list.size())) throw EListError(index);
    return list[static_cast<std::size_t>(index)];
}

} // namespace

// std::from_chars accepts a leading '-' but not a '+'. So one '+' is dropped here, and a second
// sign after it ("+-5", "++5") or a lone "+" gives 0.
std::int32_t ReadWholeNumber(std::string_view text) noexcept {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-' || text.front() == '+') return 0;
    }
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    // Base 10 only: "0x1F" stops at the 'x', and "12a" stops at the 'a'.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    // Text that is out of 32-bit range, empty, or has anything after the digits gives 0. For
    // example, "42 " gives 0, while "-7" gives -7 and "+42" gives 42.
    if (ec != std::errc() || ptr != end) return 0;
    return value;
}

std::string TrimText(std::string_view text) {
    // Every byte up to and including the space counts as blank, so tabs, newlines and other
    // control bytes count too. Bytes of 0x80 and above are cast to unsigned, stay above ' ', and
    // are kept, so UTF-8 letters at the edges survive.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// ------------------------------------------------------------ rules object

TCreationRules::TCreationRules() : character_(std::make_unique<THalvaneCharacter>()) {}

// A null record is refused before the current one is released, so the object always holds a
// character.
void TCreationRules::ReplaceCharacter(std::unique_ptr<THalvaneCharacter> record) {
    if (!record) throw std::invalid_argument("a loaded character must exist");
    character_ = std::move(record);
}

// Picks the record's resources of type R, or of a type derived from R, in record order. The result
// is a snapshot, so callers may remove from the record while walking it.
template <class R>
std::vector<R*> TCreationRules::ResourcesOf() const {
    std::vector<R*> out;
    for (TResource* resource : character_->Resources)
        if (auto* typed = dynamic_cast<R*>(resource)) out.push_back(typed);
    return out;
}

// Each problem of the step is handled in order. A problem that must be fixed stops the step with
// its message. A problem that may be passed asks the user, and a No stops the step with an empty
// error.
TLeaveResult TCreationRules::CanLeaveStep(std::int32_t step, const TAskUser& ask) {
    for (const TStepProblem& problem : TCharacterNeeds(*character_).StepProblems(step)) {
        if (!problem.MayProceedAnyway) return {false, problem.Message};
        if (!ask(problem.Message)) return {false, {}};
    }
    // Reached only when every problem was passed. The points are settled only when the forces step
    // is left, so other steps leave the stored budget as it was.
    if (step == StepForces) FixResourcePoints();
    return {};
}

// ---------------------------------------------------------------- points

void TCreationRules::FixResourcePoints() noexcept {
    // The budget is stored and saved as a 32-bit number; forces beyond any
    // game's reach saturate rather than wrap into a wrong budget.
    character_->ResourcePoints = Ask().SettledResourcePoints();
}

// The 64-bit count is spent against the stored 32-bit budget, so heavy spending can go below zero
// without wrapping.
std::int64_t TCreationRules::RemainingResourcePoints() const noexcept { return Ask().RemainingResourcePoints(); }

// The note is trimmed before it is checked, so a note of blanks is checked as the empty text.
// Grants are appended in the order they are given.
std::string TCreationRules::GrantExperience(std::int32_t points, const std::string& note, const std::string& date) {
    const std::string text = TrimText(note);
    if (std::string refusal = ExperienceGrantRefusal(points, date, text); !refusal.empty()) return refusal;
    character_->Experience.push_back({date, points, text});
    return {};
}

bool TCreationRules::RemoveResource(const TResource* resource) {
    if (resource == nullptr) return false;
    // A mortal's body came with the concept and goes only with it: its page
    // offers no removal, and a mortal without one cannot be saved.
    const auto& concept_ = character_->Concept;
    if (concept_ && IsMortalConcept(*concept_) && resource == FindMortalVessel()) return false;
    // Nor does the attunement of the character's kind that its superior grants.
    if (Ask().IsProtectedAttunement(resource)) return false;
    // Reached only past both protections; the record's own Remove reports whether anything was
    // taken.
    return character_->Resources.Remove(resource);
}

// --------------------------------------------------------------- concept

std::vector<std::uint8_t> TCreationRules::KindChoices() const { return Ask().KindChoices(); }

bool TCreationRules::IsAngelicSide() const noexcept { return Ask().IsAngelicSide(); }

std::vector<std::uint8_t> TCreationRules::SuperiorChoices() const { return Ask().SuperiorChoices(); }

std::optional<std::int32_t> TCreationRules::SuperiorChoicePosition() const { return Ask().SuperiorChoicePosition(); }

// A bad row throws before anything changes, so the record keeps its former concept and resources.
void TCreationRules::SelectConcept(std::int32_t row) {
    if (row < 0 || row >= static_cast<std::int32_t>(Concepts.size()))
        throw std::out_of_range("concept row " + std::to_string(row) + " does not exist");
    THalvaneCharacter& c = *character_;
    // Resources are cleared first and the mortal body is added after, so the clear does not remove
    // it.
    c.Resources.Clear();
    c.Concept = static_cast<std::uint8_t>(row);
    // The body has as many levels as the character has corporeal forces,
    // whenever it comes, not only once the forces change.
    if (IsMortalConcept(row)) AddMortalVessel().Level = c.CorporealForces.Forces;
    // Name, word, superior and kind are reset, so a new concept starts the later steps from
    // scratch.
    c.Name.clear();
    c.Word.clear();
    c.SetSuperior(nullptr);
    // A mortal's superior is a record of its own, nameless until named, as a
    // character file gives it back: what is saved is what is loaded.
    if (IsMortalConcept(row)) c.SetOwnSuperior(std::make_unique<TSuperior>());
    c.CelestialKind.reset();
}

// At throws on a bad position before CelestialKind changes, so the record is left as it was.
void TCreationRules::SelectKind(std::int32_t position) {
    THalvaneCharacter& c = *character_;
    c.CelestialKind = At(KindChoices(), position);
    // The attunement that came free with the superior was for the former
    // kind: the new kind's takes its place (none for "Grigori", or while the
    // superior is of the other side). A character file only knows which
    // attunement is free from the kind, so anything else would change the
    // points left on the way through a file.
    const TSuperior* superior = c.Superior();
    // The free attunement is looked up for the new kind, and it is null when there is no superior.
    const TChoirAttunement* free = superior != nullptr ? GrantedChoirAttunement(*superior, *c.CelestialKind) : nullptr;
    bool freeHeld = false;
    // Keeps at most one granted choir attunement, the first whose name matches the new free one,
    // and removes every other granted one. For example, with granted A and a new free B, A is
    // removed.
    for (TChoirAttunement* choir : ResourcesOf<TChoirAttunement>()) {
        if (!choir->Granted) continue;
        if (free != nullptr && !freeHeld && choir->Name == free->Name)
            freeHeld = true;
        else
            c.Resources.Remove(choir);
    }
    // When no granted copy of the new free attunement was kept, a bought one with its name is
    // marked granted, so it is not counted twice. Only when there is none is a fresh granted copy
    // added.
    if (free != nullptr && !freeHeld) {
        // One bought for the new kind becomes the free one.
        for (TChoirAttunement* choir : ResourcesOf<TChoirAttunement>())
            if (choir->Name == free->Name) {
                choir->Granted = freeHeld = true;
                break;
            }
        if (!freeHeld) {
            auto granted = TChoirAttunement::CreateCopy(*free);
            granted->Granted = true;
            c.Resources.Add(std::move(granted));
        }
    }
    // A servitor attunement is the superior's that a load would find for the
    // new side: the one of the character's own superior, else of the side.
    const TSide side = SideOf(c.Concept, c.CelestialKind);
    // Only servitor attunements are re-homed. One that no superior of the new side offers keeps
    // its former Superior.
    for (TAttunement* a : ResourcesOf<TAttunement>())
        if (dynamic_cast<TServitorAttunement*>(a) != nullptr)
            if (const TServitorAttunement* home = ServitorAttunementFor(superior, side, a->Name))
                a->Superior = home->Superior;
}

void TCreationRules::SelectSuperior(std::int32_t position) {
    // The position indexes SuperiorChoices(), whose value is the row into Superiors(). For
    // example, a position of 1 with choices {4, 7} selects superior row 7.
    character_->SetSuperior(Superiors()[At(SuperiorChoices(), position)]);
    // This clears every resource once a kind is set, so a change of superior drops everything
    // already bought.
    GrantChoirAttunement();
}

void TCreationRules::GrantChoirAttunement() {
    THalvaneCharacter& c = *character_;
    // With no kind chosen, nothing is cleared and nothing is granted.
    if (!c.CelestialKind) return;
    // The resources are cleared before the null-superior check, so a record with a kind but no
    // superior also ends up with no resources.
    c.Resources.Clear();
    const TSuperior* superior = c.Superior();
    if (superior == nullptr) return;
    // "Grigori" has no attunement of any superior, and a superior of the other
    // side offers none of this kind: then nothing is granted.
    const TChoirAttunement* source = GrantedChoirAttunement(*superior, *c.CelestialKind);
    if (source == nullptr) return;
    // The record's own copy carries the mark, so the catalogue entry stays as built.
    auto granted = TChoirAttunement::CreateCopy(*source);
    granted->Granted = true;
    c.Resources.Add(std::move(granted));
}

void TCreationRules::SetCharacterName(const std::string& text) { character_->Name = text; }
void TCreationRules::SetCharacterWord(const std::string& text) { character_->Word = text; }

// Each call replaces the mortal's own superior with a new record that carries only the new name.
void TCreationRules::SetMortalSuperior(const std::string& text) {
    // A celestial's superior is the catalogue's, chosen from the list.
    if (!character_->Concept || !IsMortalConcept(*character_->Concept)) return;
    // Erased, the name leaves the record a nameless superior, as a file gives it back.
    auto own = std::make_unique<TSuperior>();
    own->Name = text;
    character_->SetOwnSuperior(std::move(own));
}

// The body is granted, with charisma 0, role level 1 and status 0. Its Level is set by the caller:
// SelectConcept sets it from the corporeal forces. The returned reference is to the record's own
// vessel.
TVessel& TCreationRules::AddMortalVessel() {
    auto vessel = std::make_unique<TVessel>();
    vessel->Name = std::string(MortalVesselName);
    vessel->Granted = true;
    vessel->Charisma->Level = 0;
    vessel->Role->Level = 1;
    vessel->Role->Status = 0;
    // Append hands back the stored vessel, so the caller's Level assignment reaches the record.
    return character_->Resources.Append(std::move(vessel));
}

// The query answers const; Own hands back the same object as editable, since this object owns the
// record.
TVessel* TCreationRules::FindMortalVessel() const noexcept { return Own(Ask().FindMortalVessel()); }

// ---------------------------------------------------------------- forces

std::int64_t TCreationRules::RemainingForces() const { return Ask().RemainingForces(); }

std::int64_t TCreationRules::CharacteristicPoints(std::int32_t group) const { return Ask().CharacteristicPoints(group); }

std::int64_t TCreationRules::RemainingCharacteristicPoints(std::int32_t group) const {
    return Ask().RemainingCharacteristicPoints(group);
}

// Forces set before any concept is chosen are ignored.
void TCreationRules::SetForces(std::int32_t group, std::int32_t value) {
    THalvaneCharacter& c = *character_;
    if (!c.Concept) return;
    c.GetForces(group).Forces = value;
    // Group 0 is the corporeal one. A mortal's body level follows it on every change, and the step
    // is skipped when a hand-edited file left no body.
    if (group == 0 && IsMortalConcept(*c.Concept))
        if (TVessel* body = FindMortalVessel()) body->Level = value;
}

void TCreationRules::SetCharacteristic(std::int32_t group, std::int32_t which, std::int32_t value) {
    // Neither the group nor the concept is checked here; the record's GetForces and Characteristic
    // handle out-of-range values.
    character_->GetForces(group).Characteristic(which) = value;
}

std::optional<THitsValue> TCreationRules::BodyHits() const { return Ask().BodyHits(); }

THitsValue TCreationRules::MindHits() const noexcept { return Ask().MindHits(); }

THitsValue TCreationRules::SoulHits() const noexcept { return Ask().SoulHits(); }

// ----------------------------------------------------------- attunements

std::vector<const TChoirAttunement*> TCreationRules::ChoirAttunementChoices() const {
    // The result is empty while no superior is chosen. BuyChoirAttunement positions index this
    // same list.
    std::vector<const TChoirAttunement*> out;
    if (const TSuperior* superior = character_->Superior())
        for (const TResource* r : superior->ChoirAttunements)
            if (auto* a = dynamic_cast<const TChoirAttunement*>(r)) out.push_back(a);
    return out;
}

std::vector<const TServitorAttunement*>
TCreationRules::ServitorAttunementChoices(std::int32_t superiorRow) const {
    // The row is checked against SuperiorCount and not against SuperiorChoices, so a superior of
    // either side may be listed.
    if (superiorRow < 0 || superiorRow >= static_cast<std::int32_t>(SuperiorCount)) throw EListError(superiorRow);
    std::vector<const TServitorAttunement*> out;
    for (const TResource* r : Superiors()[static_cast<std::size_t>(superiorRow)]->ServitorAttunements)
        if (auto* a = dynamic_cast<const TServitorAttunement*>(r)) out.push_back(a);
    return out;
}

// Searches every superior in catalogue order and returns the first entry with the name, whatever
// the character's side.
const TServitorAttunement* TCreationRules::FindServitorAttunement(const std::string& name) const {
    for (const TSuperior* superior : Superiors())
        for (const TResource* r : superior->ServitorAttunements)
            if (r->Name == name) return dynamic_cast<const TServitorAttunement*>(r);
    return nullptr;
}

bool TCreationRules::HasAttunement(const std::string& name) const { return Ask().HasAttunement(name); }

TRuleResult TCreationRules::BuyChoirAttunement(std::optional<std::int32_t> position) {
    const THalvaneCharacter& c = *character_;
    // A missing kind, superior or position has no effect, which is neither a success nor a
    // refusal.
    if (!c.CelestialKind || c.Superior() == nullptr || !position) return TRuleResult::MakeNothing();
    // The concept is checked before the position is read, so a refused concept never reaches At.
    if (std::string refusal = AttunementsRefusal(c.Concept); !refusal.empty())
        return TRuleResult::MakeRefused(std::move(refusal));
    auto copy = TChoirAttunement::CreateCopy(*At(ChoirAttunementChoices(), *position));
    // Duplicates are judged by name against every attunement held.
    if (HasAttunement(copy->Name)) return TRuleResult::MakeRefused(Tr("TCreationRules", "You already have this choir attunement."));
    // The attunement of the character's own kind is free, however it came
    // back (a file that lacked it), as a file's load would give it.
    if (const TChoirAttunement* free = GrantedChoirAttunement(*c.Superior(), *c.CelestialKind);
        free != nullptr && free->Name == copy->Name)
        copy->Granted = true;
    character_->Resources.Add(std::move(copy));
    return TRuleResult::MakeDone();
}

TRuleResult TCreationRules::BuyServitorAttunement(const std::string& name) {
    const THalvaneCharacter& c = *character_;
    // A name that no superior offers at all has no effect; a name offered only by superiors of
    // another side is refused below.
    if (!c.CelestialKind || FindServitorAttunement(name) == nullptr) return TRuleResult::MakeNothing();
    if (std::string refusal = AttunementsRefusal(c.Concept); !refusal.empty())
        return TRuleResult::MakeRefused(std::move(refusal));
    // Under the superior a load of the file would find it under: the
    // character's own, else the first of its side that offers the name.
    const TServitorAttunement* found = ServitorAttunementFor(c.Superior(), SideOf(c.Concept, c.CelestialKind), name);
    // No superior that a load would pick offers this name.
    if (found == nullptr) return TRuleResult::MakeRefused(ServitorAttunementRefusal());
    auto copy = TServitorAttunement::CreateCopy(*found);
    if (HasAttunement(copy->Name)) return TRuleResult::MakeRefused(Tr("TCreationRules", "You already have this servitor attunement."));
    character_->Resources.Add(std::move(copy));
    return TRuleResult::MakeDone();
}

TRuleResult TCreationRules::RemoveAttunement(const TAttunement* attunement) {
    // An attunement that is not held, such as one from another record, has no effect.
    if (attunement == nullptr || character_->Resources.IndexOf(attunement) < 0) return TRuleResult::MakeNothing();
    if (Ask().IsProtectedAttunement(attunement))
        return TRuleResult::MakeRefused(Tr("TCreationRules", "You cannot remove this attunement."));
    character_->Resources.Remove(attunement);
    return TRuleResult::MakeDone();
}

// ----------------------------------------------------------------- songs

std::vector<std::uint8_t> TCreationRules::SongRealmChoices() const { return Ask().SongRealmChoices(); }

std::string TCreationRules::BuySong(std::int32_t position, std::uint8_t realm, const std::string& levelText) {
    // The position is checked against the realm's song count and then names an entry in SongNames.
    // A name that the realm's catalogue lacks also throws.
    if (position < 0 || position >= static_cast<std::int32_t>(SongCountOf(realm))) throw EListError(position);
    const TSong* source = CatalogueSong(std::string(SongNames[static_cast<std::size_t>(position)]), realm);
    if (source == nullptr) throw EListError(position);
    // The concept is refused before the level is read, so a mortal buying a non-corporeal song
    // sees the concept refusal and not a level refusal.
    if (std::string refusal = SongRefusal(character_->Concept, realm); !refusal.empty()) return refusal;
    auto copy = TSong::CreateCopy(*source);
    copy->Level = ReadWholeNumber(levelText);
    if (std::string refusal = SongLevelRefusal(copy->Level); !refusal.empty()) return refusal;
    // A song is keyed by name and realm: buying it again only sets the new level.
    if (TSong* held = FindSong(copy->Name, copy->Realm))
        held->Level = copy->Level;
    else
        character_->Resources.Add(std::move(copy));
    return {};
}

TSong* TCreationRules::FindSong(const std::string& name, std::uint8_t realm) const {
    return Own(Ask().FindSong(name, realm));
}

// ---------------------------------------------------------------- skills

std::string TCreationRules::BuySkill(std::int32_t position, const std::string& levelText,
                                     const std::string& specificationText) {
    if (position < 0 || position >= static_cast<std::int32_t>(SkillCount)) throw EListError(position);
    auto copy = TSkill::CreateCopy(*Skills()[static_cast<std::size_t>(position)]);
    // Unreadable level text becomes 0 and is left to SkillLevelRefusal to judge.
    copy->Level = ReadWholeNumber(levelText);
    // A skill that takes no specification keeps none, as its page's hidden
    // box gives it, and as a file gives it back.
    if (copy->SpecificationRequired) copy->Specification = TrimText(specificationText);
    if (std::string refusal = SkillLevelRefusal(copy->Level); !refusal.empty()) return refusal;
    if (std::string refusal = SkillSpecificationRefusal(copy->SpecificationRequired, copy->Specification);
        !refusal.empty())
        return refusal;
    // A skill is keyed by name and specification, so one skill with two specifications is held
    // twice.
    if (TSkill* held = FindSkill(copy->Name, copy->Specification))
        held->Level = copy->Level;
    else
        character_->Resources.Add(std::move(copy));
    return {};
}

TSkill* TCreationRules::FindSkill(const std::string& name, const std::string& specification) const {
    return Own(Ask().FindSkill(name, specification));
}

// ---------------------------------------------------- vessels and servants

std::string TCreationRules::BuyVessel(const std::string& description, const std::string& levelText,
                                      const std::string& charismaText, const std::string& roleLevelText,
                                      const std::string& statusText) {
    // Checks run in the order of the page's fields, and the first refusal is returned before
    // anything is stored.
    if (std::string refusal = VesselsRefusal(character_->Concept); !refusal.empty()) return refusal;
    auto vessel = std::make_unique<TVessel>();
    vessel->Name = description;
    vessel->Level = ReadWholeNumber(levelText);
    if (std::string refusal = VesselLevelRefusal(vessel->Level); !refusal.empty()) return refusal;
    vessel->Charisma->Level = ReadWholeNumber(charismaText);
    if (std::string refusal = CharismaRefusal(vessel->Charisma->Level); !refusal.empty()) return refusal;
    vessel->Role->Level = ReadWholeNumber(roleLevelText);
    if (std::string refusal = RoleLevelRefusal(vessel->Role->Level); !refusal.empty()) return refusal;
    vessel->Role->Status = ReadWholeNumber(statusText);
    // Status is judged against the role level just read, so both must be valid together.
    if (std::string refusal = StatusRefusal(vessel->Role->Status, vessel->Role->Level); !refusal.empty())
        return refusal;
    // A vessel is keyed by its description: buying it again overwrites all four values and keeps
    // the one resource.
    if (TVessel* held = FindVessel(description)) {
        held->Level = vessel->Level;
        held->Charisma->Level = vessel->Charisma->Level;
        held->Role->Level = vessel->Role->Level;
        held->Role->Status = vessel->Role->Status;
    } else {
        character_->Resources.Add(std::move(vessel));
    }
    return {};
}

std::string TCreationRules::AlterMortalVessel(const std::string& charismaText, const std::string& statusText) {
    TVessel* body = FindMortalVessel();
    // Only a hand-edited file leaves a mortal without its body.
    if (body == nullptr) return Tr("TCreationRules", "Your character has no body to alter: its file holds no vessel for it.");
    // Charisma is checked before it is stored, so a refused value leaves the body unchanged.
    const std::int32_t charisma = ReadWholeNumber(charismaText);
    if (std::string refusal = CharismaRefusal(charisma); !refusal.empty()) return refusal;
    body->Charisma->Level = charisma;
    // Status is stored as read, without a status check here.
    body->Role->Status = ReadWholeNumber(statusText);
    return {};
}

std::string TCreationRules::BuyServant(std::optional<std::int32_t> classRow, const std::string& description,
                                       const std::string& levelText) {
    // Without a class the refusal is returned, and nothing is read or created.
    if (!classRow) return ServantClassRefusal(classRow);
    if (*classRow < 0 || *classRow >= static_cast<std::int32_t>(ServantClasses.size())) throw EListError(*classRow);
    auto servant = std::make_unique<TServant>();
    servant->ServantClass = static_cast<std::uint8_t>(*classRow);
    servant->Name = description;
    servant->Level = ReadWholeNumber(levelText);
    if (std::string refusal = ServantLevelRefusal(servant->Level); !refusal.empty()) return refusal;
    // A servant is keyed by description and class, so the same description under two classes is
    // held twice.
    if (TServant* held = FindServant(description, servant->ServantClass))
        held->Level = servant->Level;
    else
        character_->Resources.Add(std::move(servant));
    return {};
}

TVessel* TCreationRules::FindVessel(const std::string& description) const {
    return Own(Ask().FindVessel(description));
}

TServant* TCreationRules::FindServant(const std::string& description, std::uint8_t classRow) const {
    return Own(Ask().FindServant(description, classRow));
}

// ------------------------------------------------------------- artifacts

std::string TCreationRules::BuyArtifact(const TArtifactPurchase& purchase) {
    // Realm 0 is the corporeal one; only 0, 1 and 2 exist.
    if (purchase.Realm > 2) throw std::out_of_range("realm " + std::to_string(purchase.Realm) + " is not 0, 1 or 2");
    if (std::string refusal = ArtifactsRefusal(character_->Concept); !refusal.empty()) return refusal;
    auto artifact = std::make_unique<TArtifact>();
    artifact->Name = purchase.Description;
    artifact->Level = ReadWholeNumber(purchase.Level);
    if (std::string refusal = ArtifactLevelRefusal(artifact->Level); !refusal.empty()) return refusal;
    // Checks that the realm has the binding it needs before any position is read.
    if (std::string refusal = ArtifactBindingRefusal(purchase.Realm, purchase.SkillPosition.has_value(),
                                                     purchase.SongPosition.has_value());
        !refusal.empty())
        return refusal;
    // An ethereal artifact is bound to a catalogue skill, and a bad position throws EListError.
    if (purchase.Realm == 1) {
        if (*purchase.SkillPosition < 0 || *purchase.SkillPosition >= static_cast<std::int32_t>(SkillCount))
            throw EListError(*purchase.SkillPosition);
        artifact->Skill = Skills()[static_cast<std::size_t>(*purchase.SkillPosition)];
    } else if (purchase.Realm == 2) {
        if (*purchase.SongPosition < 0 || *purchase.SongPosition >= static_cast<std::int32_t>(SongCount))
            throw EListError(*purchase.SongPosition);
        artifact->Song = Songs()[static_cast<std::size_t>(*purchase.SongPosition)];
        // 0 means not a reliquary, 1 a reliquary, and 2 a reliquary whose essence can be drawn.
        // EssenceCanBeDrawn counts only when IsReliquary is set.
        artifact->ReliquaryType = !purchase.IsReliquary ? 0 : purchase.EssenceCanBeDrawn ? 2 : 1;
    }
    artifact->Realm = purchase.Realm;
    // An artifact is keyed by its description: buying it again overwrites all five fields from the
    // new artifact.
    if (TArtifact* held = FindArtifact(purchase.Description)) {
        held->Realm = artifact->Realm;
        held->Level = artifact->Level;
        held->Song = artifact->Song;
        held->Skill = artifact->Skill;
        held->ReliquaryType = artifact->ReliquaryType;
    } else {
        character_->Resources.Add(std::move(artifact));
    }
    return {};
}

TArtifact* TCreationRules::FindArtifact(const std::string& description) const {
    return Own(Ask().FindArtifact(description));
}

// -------------------------------------------------------------- discords

std::int32_t TCreationRules::DiscordRowOffset(std::uint8_t realm) { return DiscordRowsOf(realm).Offset; }

std::string TCreationRules::BuyDiscord(std::uint8_t realm, std::int32_t position, const std::string& levelText,
                                       const std::string& specificationText) {
    // Each realm's discords are a run of rows in DiscordNames. For example, with Offset 10 and
    // Count 4, position 2 names row 12.
    const TCatalogueRows rows = DiscordRowsOf(realm);
    if (position < 0 || position >= rows.Count) throw EListError(position);
    const std::string name(DiscordNames[static_cast<std::size_t>(rows.Offset + position)]);
    const TDiscord* source = nullptr;
    // The catalogue discord is looked up by the name of that row.
    for (const TDiscord* d : Discords())
        if (d->Name == name) {
            source = d;
            break;
        }
    if (source == nullptr) throw EListError(position);
    auto copy = TDiscord::CreateCopy(*source);
    copy->Level = ReadWholeNumber(levelText);
    // The specification is stored as typed, without TrimText, so a single blank counts as a
    // specification here.
    copy->Specification = specificationText;
    if (std::string refusal = DiscordLevelRefusal(copy->Level); !refusal.empty()) return refusal;
    if (std::string refusal = DiscordSpecificationRefusal(copy->SpecificationRequired, copy->Specification);
        !refusal.empty())
        return refusal;
    // A discord is keyed by name and specification, so buying one again with the same text only
    // sets the level.
    if (TDiscord* held = FindDiscord(copy->Name, copy->Specification))
        held->Level = copy->Level;
    else
        character_->Resources.Add(std::move(copy));
    return {};
}

TDiscord* TCreationRules::FindDiscord(const std::string& name, const std::string& specification) const {
    return Own(Ask().FindDiscord(name, specification));
}

} // namespace halvane
