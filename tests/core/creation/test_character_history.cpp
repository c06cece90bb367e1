/*
 * These tests cover the deep copy of a character record, the fingerprint that tells two records
 * apart, and the undo history built on them. CopyCharacter and each resource's Clone must yield
 * objects that share nothing with their source and outlive it. CharacterFingerprint must change
 * with every value a creation step can set and ignore object addresses. The history tests drive
 * TCreationRules through named steps, hand Record each new state and put the records returned by
 * Undo and Redo back with ReplaceCharacter. They check merged typing, the step limit and the
 * modified flag relative to the saved state.
 */
#include "CaseNames.h"
#include "core/creation/uCharacterHistory.h"
#include "core/creation/uCreationRules.h"
#include "core/store/uHalvaneXMLDAO.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

using namespace halvane;

namespace {

// This returns the first resource with that name, or nullptr. The fingerprint cases dereference
// the result unchecked, so MakeFullAngel must keep holding "Marcel", "Human" and "Harp".
TResource* Held(THalvaneCharacter& c, const std::string& name) {
    for (TResource* r : c.Resources)
        if (r->Name == name) return r;
    return nullptr;
}

// A Seraph of Blandine holding one resource of every kind the file keeps,
// with the granted choir attunement.
void MakeFullAngel(TCreationRules& rules) {
    // These are the same first three choices as MakeSeraphOfBlandine, repeated here because this
    // file does not include the kit.
    rules.SelectConcept(0);
    rules.SelectKind(0);
    rules.SelectSuperior(0);
    rules.SetCharacterName("Nathaniel");
    rules.SetCharacterWord("Dreams");
    // Each force is 3 and each characteristic 2 × 3 = 6, matching SpendForces(3, 3, 3).
    for (std::int32_t g = 0; g < 3; ++g) {
        rules.SetForces(g, 3);
        rules.SetCharacteristic(g, 1, 6);
        rules.SetCharacteristic(g, 2, 6);
    }
    rules.FixResourcePoints();
    // Each purchase must return an empty message. An ASSERT failing here returns from this helper
    // only, leaving the test on a partial record.
    ASSERT_EQ(rules.BuySkill(0, "2", "Chemistry"), "");
    ASSERT_EQ(rules.BuySong(0, 0, "3"), "");
    ASSERT_EQ(rules.BuyServant(1, "Marcel", "2"), "");
    ASSERT_EQ(rules.BuyVessel("Human", "2", "1", "3", "2"), "");
    // The artifact is described field by field: realm 2, the first song position, and a reliquary
    // whose essence can be drawn, so Clone and the fingerprint meet several non-default artifact
    // fields.
    TArtifactPurchase artifact;
    artifact.Realm = 2;
    artifact.Description = "Harp";
    artifact.Level = "2";
    artifact.SongPosition = 0;
    artifact.IsReliquary = true;
    artifact.EssenceCanBeDrawn = true;
    ASSERT_EQ(rules.BuyArtifact(artifact), "");
    // The discord carries the specification "Heights", so a copied discord must keep its text as
    // well as its level.
    ASSERT_EQ(rules.BuyDiscord(0, 0, "1", "Heights"), "");
}

} // namespace

TEST(CharacterCopy, IsExactAndIndependent) {
    TCreationRules rules;
    MakeFullAngel(rules);
    THalvaneCharacter& original = rules.Character();
    // At least one resource must carry the Granted mark. Otherwise the later per-resource check on
    // Granted would pass on all-false values alone.
    bool granted = false;
    for (const TResource* r : original.Resources) granted = granted || r->Granted;
    ASSERT_TRUE(granted) << "the fixture should hold the granted choir attunement";

    std::unique_ptr<THalvaneCharacter> copy = CopyCharacter(original);
    // Equality is checked three ways: fingerprint, the full saved XML text and the total resource
    // cost.
    EXPECT_EQ(CharacterFingerprint(*copy), CharacterFingerprint(original));
    THalvaneXMLDAO store;
    EXPECT_EQ(store.SaveToString(*copy), store.SaveToString(original));
    EXPECT_EQ(copy->TotalResourceCost(), original.TotalResourceCost());
    ASSERT_EQ(copy->Resources.Count(), original.Resources.Count());
    // Resources are compared index by index, so the copy must also keep their order. The pointers
    // must differ while the granted marks match.
    for (std::int32_t i = 0; i < copy->Resources.Count(); ++i) {
        EXPECT_NE(copy->Resources.Items(i), original.Resources.Items(i)) << "resources must not be shared";
        EXPECT_EQ(copy->Resources.Items(i)->Granted, original.Resources.Items(i)->Granted);
    }
    // The copied vessel's charisma and role must point back to the copied vessel, not to the one
    // in the original record.
    const auto* vessel = dynamic_cast<const TVessel*>(Held(*copy, "Human"));
    ASSERT_NE(vessel, nullptr);
    EXPECT_EQ(vessel->Charisma->Vessel, vessel);
    EXPECT_EQ(vessel->Role->Vessel, vessel);
    EXPECT_EQ(vessel->Role->Status, 2);

    // The copy outlives its source, which the sanitizers would catch if it did not.
    const std::string before = CharacterFingerprint(*copy);
    // Replacing the rules' record with an empty one destroys the original. An unchanged
    // fingerprint shows the copy reads nothing of it.
    rules.ReplaceCharacter(std::make_unique<THalvaneCharacter>());
    EXPECT_EQ(CharacterFingerprint(*copy), before);
}

// Concept 5 takes a named mortal superior of the record's own. The copy must own a new one (a
// different object) that still fingerprints the same, so the fingerprint depends on the superior's
// content, not its address.
TEST(CharacterCopy, KeepsAMortalsOwnSuperior) {
    TCreationRules rules;
    rules.SelectConcept(5);
    rules.SetMortalSuperior("Uncle Joe");
    std::unique_ptr<THalvaneCharacter> copy = CopyCharacter(rules.Character());
    ASSERT_NE(copy->Superior(), nullptr);
    EXPECT_EQ(copy->Superior()->Name, "Uncle Joe");
    EXPECT_EQ(copy->Superior(), copy->OwnSuperior());
    EXPECT_NE(copy->Superior(), rules.Character().Superior());
    EXPECT_EQ(CharacterFingerprint(*copy), CharacterFingerprint(rules.Character()));
}

namespace {

// One field of a kind set away from its default.
struct TField {
    // The what name shows in SCOPED_TRACE; set moves one field of a resource away from its
    // default.
    const char* what;
    std::function<void(TResource&)> set;
};

template <class Kind>
TField Field(const char* what, std::function<void(Kind&)> set) {
    // A reference dynamic_cast throws std::bad_cast when the resource is not of Kind. A field
    // listed under the wrong kind therefore fails instead of writing into the wrong object.
    return {what, [set](TResource& r) { set(dynamic_cast<Kind&>(r)); }};
}

struct TKindCase {
    const char* kind;
    std::function<std::unique_ptr<TResource>()> make;
    std::vector<TField> fields;  // besides the name, level and granted mark every resource has
};

void PrintTo(const TKindCase& c, std::ostream* os) { *os << c.kind; }

// A default-constructed resource of the given kind, used as each case's make so every field starts
// from its default.
template <class Kind>
std::unique_ptr<TResource> Make() {
    return std::make_unique<Kind>();
}

// The fingerprint of a record that holds r alone, which it destroys.
std::string FingerprintHolding(std::unique_ptr<TResource> r) {
    // The record holds nothing else, so any difference between two of these fingerprints comes
    // from the resource alone.
    THalvaneCharacter holder;
    holder.Resources.Add(std::move(r));
    return CharacterFingerprint(holder);
}

class ResourceClone : public ::testing::TestWithParam<TKindCase> {};

} // namespace

// For every field of every kind: the fingerprint sees it (or the undo history
// would miss a change of it), and Clone copies it into a resource of the same
// kind that outlives its source.
TEST_P(ResourceClone, CopiesEveryFieldTheFingerprintSees) {
    const TKindCase& c = GetParam();
    // The fields every resource has come first, followed by the kind's own fields from the case.
    std::vector<TField> fields = {
        {"name", [](TResource& r) { r.Name = "Changed"; }},
        {"level", [](TResource& r) { r.Level = -7; }},
        {"granted", [](TResource& r) { r.Granted = true; }},
    };
    fields.insert(fields.end(), c.fields.begin(), c.fields.end());
    // This fingerprint of an untouched resource is the baseline that each changed field must
    // differ from.
    const std::string plain = FingerprintHolding(c.make());
    for (const TField& field : fields) {
        SCOPED_TRACE(std::string(c.kind) + " " + field.what);
        // Each field starts from a fresh resource, so only that one field differs from the
        // baseline when it is checked.
        std::unique_ptr<TResource> source = c.make();
        field.set(*source);
        std::unique_ptr<TResource> clone = source->Clone();
        ASSERT_NE(clone, nullptr);
        EXPECT_NE(clone.get(), source.get());
        // typeid on the dereferenced objects compares their dynamic types, so a clone returned as
        // a plain TResource or a different kind fails here.
        EXPECT_EQ(typeid(*clone), typeid(*source));
        // The source is moved into a holder and destroyed before the clone is fingerprinted, so a
        // clone still pointing into its source would be caught.
        const std::string original = FingerprintHolding(std::move(source));
        EXPECT_NE(original, plain) << "the fingerprint does not see the field";
        EXPECT_EQ(FingerprintHolding(std::move(clone)), original) << "the clone lost the field";
    }
}

// Charisma has no fields beyond the common three. The artifact's skill and song, and the
// attunements' superior, point into the shared rules tables rather than into the record.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ResourceClone,
    ::testing::Values(
        TKindCase{"skill",
                  Make<TSkill>,
                  {Field<TSkill>("specification", [](TSkill& r) { r.Specification = "Physics"; }),
                   Field<TSkill>("specification required", [](TSkill& r) { r.SpecificationRequired = true; }),
                   Field<TSkill>("attributes", [](TSkill& r) { r.Attributes = 0x21; }),
                   Field<TSkill>("default", [](TSkill& r) { r.Default = -3; })}},
        TKindCase{"song", Make<TSong>, {Field<TSong>("realm", [](TSong& r) { r.Realm = 2; })}},
        TKindCase{"servant", Make<TServant>, {Field<TServant>("class", [](TServant& r) { r.ServantClass = 5; })}},
        TKindCase{"charisma", Make<TCharisma>, {}},
        TKindCase{"role", Make<TRole>, {Field<TRole>("status", [](TRole& r) { r.Status = 4; })}},
        TKindCase{"vessel",
                  Make<TVessel>,
                  {Field<TVessel>("charisma name", [](TVessel& r) { r.Charisma->Name = "Bright"; }),
                   Field<TVessel>("charisma level", [](TVessel& r) { r.Charisma->Level = 2; }),
                   Field<TVessel>("charisma granted", [](TVessel& r) { r.Charisma->Granted = true; }),
                   Field<TVessel>("role name", [](TVessel& r) { r.Role->Name = "Baker"; }),
                   Field<TVessel>("role level", [](TVessel& r) { r.Role->Level = 3; }),
                   Field<TVessel>("role granted", [](TVessel& r) { r.Role->Granted = true; }),
                   Field<TVessel>("role status", [](TVessel& r) { r.Role->Status = 1; })}},
        TKindCase{"artifact",
                  Make<TArtifact>,
                  {Field<TArtifact>("realm", [](TArtifact& r) { r.Realm = 1; }),
                   Field<TArtifact>("skill", [](TArtifact& r) { r.Skill = Skills()[3]; }),
                   Field<TArtifact>("song", [](TArtifact& r) { r.Song = Songs()[0]; }),
                   Field<TArtifact>("reliquary type", [](TArtifact& r) { r.ReliquaryType = 2; })}},
        TKindCase{"discord",
                  Make<TDiscord>,
                  {Field<TDiscord>("specification", [](TDiscord& r) { r.Specification = "Heights"; }),
                   Field<TDiscord>("specification required", [](TDiscord& r) { r.SpecificationRequired = true; }),
                   Field<TDiscord>("realm", [](TDiscord& r) { r.Realm = 1; })}},
        TKindCase{"choir attunement",
                  Make<TChoirAttunement>,
                  {Field<TChoirAttunement>("superior", [](TChoirAttunement& r) { r.Superior = Superiors()[0]; }),
                   Field<TChoirAttunement>("celestial kind", [](TChoirAttunement& r) { r.CelestialKind = 0; })}},
        TKindCase{"servitor attunement",
                  Make<TServitorAttunement>,
                  {Field<TServitorAttunement>("superior",
                                              [](TServitorAttunement& r) { r.Superior = Superiors()[13]; })}}),
    test::NameCasesBy(&TKindCase::kind));

// A vessel's copy owns new parts that point back to it. A part copied on its
// own belongs to no vessel, so it never points into the record it came from.
TEST(VesselClone, PartsPointToTheirOwnVessel) {
    // Status 2 is set on the source, so the role cloned alone below can show that it kept it.
    auto vessel = std::make_unique<TVessel>();
    vessel->Role->Status = 2;
    std::unique_ptr<TResource> clone = vessel->Clone();
    const auto& copy = dynamic_cast<const TVessel&>(*clone);
    EXPECT_NE(copy.Charisma.get(), vessel->Charisma.get());
    EXPECT_NE(copy.Role.get(), vessel->Role.get());
    EXPECT_EQ(copy.Charisma->Vessel, &copy);
    EXPECT_EQ(copy.Role->Vessel, &copy);

    // The parts are cloned on their own and then the vessel is destroyed. Their Vessel pointers
    // must be null, not left pointing at the freed vessel, while the role still keeps Status 2.
    std::unique_ptr<TResource> role = vessel->Role->Clone();
    std::unique_ptr<TResource> charisma = vessel->Charisma->Clone();
    vessel.reset();
    EXPECT_EQ(dynamic_cast<const TRole&>(*role).Vessel, nullptr);
    EXPECT_EQ(dynamic_cast<const TRole&>(*role).Status, 2);
    EXPECT_EQ(dynamic_cast<const TCharisma&>(*charisma).Vessel, nullptr);
}

TEST(CharacterFingerprint, TellsApartEveryValueAStepCanChange) {
    // Each entry changes one value a step can change. The order and removal entries show that
    // resource order and count are part of the fingerprint too.
    const std::vector<std::pair<const char*, std::function<void(THalvaneCharacter&)>>> changes = {
        {"name", [](THalvaneCharacter& c) { c.Name += "x"; }},
        {"word", [](THalvaneCharacter& c) { c.Word.clear(); }},
        {"kind", [](THalvaneCharacter& c) { c.CelestialKind = 1; }},
        {"concept", [](THalvaneCharacter& c) { c.Concept.reset(); }},
        {"points", [](THalvaneCharacter& c) { c.ResourcePoints += 1; }},
        {"forces", [](THalvaneCharacter& c) { c.CelestialForces.Forces += 1; }},
        {"characteristic", [](THalvaneCharacter& c) { c.EtherealForces.Characteristic2 -= 1; }},
        {"superior", [](THalvaneCharacter& c) { c.SetSuperior(nullptr); }},
        {"level", [](THalvaneCharacter& c) { Held(c, "Marcel")->Level += 1; }},
        {"specification", [](THalvaneCharacter& c) {
             // This sets the specification on every skill held, here the one bought as
             // "Chemistry".
             for (TResource* r : c.Resources)
                 if (auto* s = dynamic_cast<TSkill*>(r)) s->Specification = "Physics";
         }},
        {"song realm", [](THalvaneCharacter& c) {
             for (TResource* r : c.Resources)
                 if (auto* s = dynamic_cast<TSong*>(r)) s->Realm = 1;
         }},
        {"granted", [](THalvaneCharacter& c) {
             // Flipping the mark on the granted choir attunement shows the fingerprint reads
             // Granted, not only names and levels.
             for (TResource* r : c.Resources)
                 if (dynamic_cast<TChoirAttunement*>(r) != nullptr) r->Granted = !r->Granted;
         }},
        {"role status", [](THalvaneCharacter& c) { dynamic_cast<TVessel*>(Held(c, "Human"))->Role->Status = 1; }},
        {"reliquary", [](THalvaneCharacter& c) { dynamic_cast<TArtifact*>(Held(c, "Harp"))->ReliquaryType = 0; }},
        {"order", [](THalvaneCharacter& c) { c.Resources.Add(c.Resources.Extract(c.Resources.Items(0))); }},
        {"removal", [](THalvaneCharacter& c) { c.Resources.Remove(c.Resources.Items(0)); }},
    };
    TCreationRules rules;
    MakeFullAngel(rules);
    const std::string original = CharacterFingerprint(rules.Character());
    // Every change is made on a fresh copy, so each must alter the fingerprint on its own without
    // the earlier ones piling up.
    for (const auto& [what, change] : changes) {
        std::unique_ptr<THalvaneCharacter> copy = CopyCharacter(rules.Character());
        change(*copy);
        EXPECT_NE(CharacterFingerprint(*copy), original) << what;
    }
    // Text cannot run into the next field.
    THalvaneCharacter a, b;
    // Joined plainly, "ab"+"c" and "a"+"bc" would both read "abc". The fingerprint must keep the
    // boundary between name and word.
    a.Name = "ab";
    a.Word = "c";
    b.Name = "a";
    b.Word = "bc";
    EXPECT_NE(CharacterFingerprint(a), CharacterFingerprint(b));
}

TEST(CharacterHistory, StepsUndoneAndRedoneOneByOne) {
    TCreationRules rules;
    TCharacterHistory history;
    // Reset takes the current record as the base state, with no step to undo and none to redo.
    history.Reset(rules.Character());
    EXPECT_FALSE(history.CanUndo());
    // Record returns false and adds no step when the record is unchanged since the last recorded
    // state.
    EXPECT_FALSE(history.Record(rules.Character(), "Nothing")) << "no change, no step";

    rules.SelectConcept(0);
    EXPECT_TRUE(history.Record(rules.Character(), "Choose Concept"));
    rules.SelectKind(0);
    history.Record(rules.Character(), "Choose Kind");
    rules.SelectSuperior(0);
    history.Record(rules.Character(), "Choose Superior");
    const std::string withSuperior = CharacterFingerprint(rules.Character());
    // Three steps were recorded, and UndoName names the latest one.
    EXPECT_EQ(history.UndoCount(), 3u);
    EXPECT_EQ(history.UndoName(), "Choose Superior");

    // Undo returns the record as it was before the latest step, and ReplaceCharacter takes
    // ownership of it.
    rules.ReplaceCharacter(history.Undo());
    EXPECT_EQ(rules.Character().Superior(), nullptr);
    // Undoing the superior choice also takes away the choir attunement that the choice granted.
    for (const TResource* r : rules.Character().Resources) EXPECT_FALSE(r->Granted) << r->Name;
    EXPECT_EQ(history.RedoName(), "Choose Superior");
    rules.ReplaceCharacter(history.Undo());
    EXPECT_FALSE(rules.Character().CelestialKind);
    rules.ReplaceCharacter(history.Undo());
    EXPECT_FALSE(rules.Character().Concept);
    EXPECT_FALSE(history.CanUndo());
    // With nothing left to undo, Undo returns nullptr, so it is not handed to ReplaceCharacter.
    EXPECT_EQ(history.Undo(), nullptr);

    rules.ReplaceCharacter(history.Redo());
    rules.ReplaceCharacter(history.Redo());
    rules.ReplaceCharacter(history.Redo());
    // Three redos restore the state recorded after the superior choice, with the same fingerprint.
    EXPECT_EQ(CharacterFingerprint(rules.Character()), withSuperior);
    EXPECT_FALSE(history.CanRedo());

    // A new step after an undo drops what could have been redone.
    rules.ReplaceCharacter(history.Undo());
    // Renaming after an undo and recording it clears the redo side.
    rules.SetCharacterName("Gabriel");
    history.Record(rules.Character(), "Edit Name");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoName(), "Edit Name");
}

// Records that give the same key in a row merge into one step. N, Na and Nat become one step, the
// word is a second and Nath a third, because the word step ended the name run.
TEST(CharacterHistory, TypingInOneFieldIsOneStep) {
    TCreationRules rules;
    rules.SelectConcept(0);
    TCharacterHistory history;
    history.Reset(rules.Character());
    for (const char* text : {"N", "Na", "Nat"}) {
        rules.SetCharacterName(text);
        history.Record(rules.Character(), "Edit Name", "edName");
    }
    rules.SetCharacterWord("D");
    history.Record(rules.Character(), "Edit Word", "edWord");
    rules.SetCharacterName("Nath");
    history.Record(rules.Character(), "Edit Name", "edName");
    EXPECT_EQ(history.UndoCount(), 3u) << "name, word, name again";

    // The first undo takes Nath back to Nat. The second empties the word.
    rules.ReplaceCharacter(history.Undo());
    EXPECT_EQ(rules.Character().Name, "Nat");
    rules.ReplaceCharacter(history.Undo());
    EXPECT_EQ(rules.Character().Word, "");
    // Typing after an undo starts a new step instead of changing an old one.
    rules.SetCharacterName("Nato");
    // Two steps are left: the merged N..Nat step and this new Nato step, which did not merge into
    // the step already undone.
    history.Record(rules.Character(), "Edit Name", "edName");
    EXPECT_EQ(history.UndoCount(), 2u);
    rules.ReplaceCharacter(history.Undo());
    EXPECT_EQ(rules.Character().Name, "Nat");
    rules.ReplaceCharacter(history.Undo());
    EXPECT_EQ(rules.Character().Name, "");

    // A break (another kind of step in between) also ends the merge.
    rules.ReplaceCharacter(history.Redo());
    // After the redo, one step is left to undo. With the break, Nata adds a second step instead of
    // joining it, hence a count of 2.
    history.BreakMerge();
    rules.SetCharacterName("Nata");
    history.Record(rules.Character(), "Edit Name", "edName");
    EXPECT_EQ(history.UndoCount(), 2u);
}

TEST(CharacterHistory, KeepsItsLimitOfSteps) {
    TCreationRules rules;
    rules.SelectConcept(0);
    // A history limited to 200 steps receives 250 renames and keeps only the newest 200, steps 51
    // to 250.
    TCharacterHistory history(200);
    history.Reset(rules.Character());
    for (int i = 1; i <= 250; ++i) {
        rules.SetCharacterName("Name " + std::to_string(i));
        history.Record(rules.Character(), "Edit Name");
    }
    EXPECT_EQ(history.UndoCount(), 200u);
    while (history.CanUndo()) rules.ReplaceCharacter(history.Undo());
    // Undoing all the kept steps lands on the state before step 51, which is "Name 50". All 200
    // steps are then redoable.
    EXPECT_EQ(rules.Character().Name, "Name 50");
    EXPECT_EQ(history.RedoCount(), 200u);
    // The default limit must be at least the 200 steps this test relies on.
    EXPECT_GE(TCharacterHistory::DefaultLimit, 200u);
}

TEST(CharacterHistory, ModifiedFollowsTheSavedState) {
    TCreationRules rules;
    TCharacterHistory history;
    history.Reset(rules.Character());
    // Right after Reset, the current record counts as saved.
    EXPECT_FALSE(history.IsModified(rules.Character())) << "a record made at start is not modified";

    rules.SelectConcept(0);
    history.Record(rules.Character(), "Choose Concept");
    EXPECT_TRUE(history.IsModified(rules.Character()));
    rules.ReplaceCharacter(history.Undo());
    // Being modified compares with the saved state, not with the number of steps, so undoing back
    // to it clears the flag.
    EXPECT_FALSE(history.IsModified(rules.Character())) << "undone back to the saved state";

    rules.ReplaceCharacter(history.Redo());
    rules.SetCharacterName("Saved");
    history.Record(rules.Character(), "Edit Name", "edName");
    // MarkSaved makes the current record the saved state.
    history.MarkSaved(rules.Character());
    EXPECT_FALSE(history.IsModified(rules.Character()));
    rules.SetCharacterName("Saved and changed");
    history.Record(rules.Character(), "Edit Name", "edName");
    EXPECT_TRUE(history.IsModified(rules.Character()));
    // The count is 3: concept, "Saved", then "Saved and changed". The two renames share a key but
    // do not merge across the save.
    EXPECT_EQ(history.UndoCount(), 3u) << "typing after a save is a step of its own";
    rules.ReplaceCharacter(history.Undo());
    EXPECT_FALSE(history.IsModified(rules.Character()));
    rules.ReplaceCharacter(history.Undo());
    // Undoing past the saved state leaves the record different from it again, so it is modified.
    EXPECT_TRUE(history.IsModified(rules.Character())) << "before the saved state";
}

TEST(CharacterHistory, MarkedUnsavedStaysModifiedUntilSavedOrReset) {
    TCreationRules rules;
    TCharacterHistory history;
    history.Reset(rules.Character());
    // MarkUnsaved makes the record modified even though it equals the state just reset.
    history.MarkUnsaved();
    EXPECT_TRUE(history.IsModified(rules.Character())) << "a restored record is unsaved as it stands";
    rules.SetCharacterName("Restored");
    history.Record(rules.Character(), "Edit Name", "edName");
    rules.ReplaceCharacter(history.Undo());
    EXPECT_TRUE(history.IsModified(rules.Character())) << "undone back to where it was restored";
    // Only MarkSaved or Reset clears an unsaved mark. Undoing back to the restored state did not.
    history.MarkSaved(rules.Character());
    EXPECT_FALSE(history.IsModified(rules.Character()));
    history.MarkUnsaved();
    history.Reset(rules.Character());
    EXPECT_FALSE(history.IsModified(rules.Character()));
}
