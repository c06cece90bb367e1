/*
 * Collects everything in a whole record that breaks a limit the wizard enforces when a thing is
 * bought, as BreaksRule to-do items tagged with the step where each is mended. FindRuleBreaks runs
 * the concept check, then the force checks, then passes one TResourceCheck visitor over the
 * resources in list order. The visitor asks the uCreationLimits refusal functions for each limit
 * and the record's Find operations for duplicates. Each refusal text that is not empty becomes one
 * item, and a final stable sort orders the items by step.
 */
#include "core/creation/uRuleBreaks.h"

#include "core/creation/uCreationLimits.h"
#include "core/text/uNameSounds.h"
#include "core/text/uTranslation.h"

#include <algorithm>
#include <set>
#include <string>

namespace halvane {

namespace {

// A realm row past the end of Realms gives an empty name instead of reading outside the table.
std::string RealmName(std::uint8_t realm) { return realm < Realms.size() ? std::string(Realms[realm]) : std::string(); }

// "Knowledge (History)": the detail in brackets where there is one.
std::string WithDetail(const std::string& name, const std::string& detail) {
    // With no detail the name comes back unchanged; only a non-empty detail goes through the
    // bracketed pattern.
    return detail.empty() ? name
                          : Arg(Tr("TRuleBreaks", "%1 (%2)", "a skill or discord and its specification"), {name, detail});
}

// Goes through the resources once, each kind by its own record. The
// identities that make two things "the same" are the wizard's own: what its
// Find operations return for a thing's name (and detail) is the one it
// would have changed instead of adding a second.
class TResourceCheck : public IResourceVisitor {
public:
    // Concept, side and mortality are read once here because every Visit consults them. side_
    // depends on concept and kind together, and mortal_ is false whenever no concept is set.
    TResourceCheck(const TCharacterQueries& record, std::vector<TToDoItem>& items) : record_(record), items_(items) {
        const THalvaneCharacter& c = record.Character();
        concept_ = c.Concept;
        side_ = SideOf(c.Concept, c.CelestialKind);
        mortal_ = c.Concept && IsMortalConcept(*c.Concept);
    }

    void Visit(const TSkill& skill) override {
        const std::string thing = Arg(Tr("TRuleBreaks", "skill %1", "a skill's name"),
                                      {WithDetail(skill.Name, skill.Specification)});
        Add(StepSkills, thing, SkillLevelRefusal(skill.Level));
        Add(StepSkills, thing, SkillSpecificationRefusal(skill.SpecificationRequired, skill.Specification));
        // A skill counts as held twice when FindSkill, asked by its name and specification,
        // returns some other object. The one it does return for that key is never flagged, so of
        // two equal skills exactly one is reported.
        Twice(StepSkills, thing, record_.FindSkill(skill.Name, skill.Specification) != &skill);
    }

    void Visit(const TSong& song) override {
        const std::string thing =
            Arg(Tr("TRuleBreaks", "song %1 (%2)", "a song's name and realm, the game's names"), {song.Name, RealmName(song.Realm)});
        Add(StepSongs, thing, SongRefusal(concept_, song.Realm));
        Add(StepSongs, thing, SongLevelRefusal(song.Level));
        // The key is name and realm, so one song name bought in two realms is two different songs,
        // not a duplicate.
        Twice(StepSongs, thing, record_.FindSong(song.Name, song.Realm) != &song);
    }

    void Visit(const TServant& servant) override {
        const std::string thing = Arg(Tr("TRuleBreaks", "servant \"%1\"", "a servant's description"), {servant.Name});
        Add(StepVesselsAndServants, thing, ServantClassRefusal(servant.ServantClass));
        Add(StepVesselsAndServants, thing, ServantLevelRefusal(servant.Level));
        // Servants are keyed by description and class together.
        Twice(StepVesselsAndServants, thing, record_.FindServant(servant.Name, servant.ServantClass) != &servant);
    }

    // Charisma and role levels are checked in the vessel visit through the vessel's own pointers,
    // so visiting them on their own adds nothing.
    void Visit(const TCharisma&) override {}
    void Visit(const TRole&) override {}

    void Visit(const TVessel& vessel) override {
        const std::string thing = Arg(Tr("TRuleBreaks", "vessel \"%1\"", "a vessel's description"), {vessel.Name});
        // The charisma check comes before the early return, so even a mortal's granted body has
        // its charisma level bounded.
        Add(StepVesselsAndServants, thing, CharismaRefusal(vessel.Charisma->Level));
        // A mortal's body is granted: its level follows the corporeal forces
        // and its status has no bound (the forces step checks the level).
        if (mortal_ && vessel.Granted) return;
        Add(StepVesselsAndServants, thing, VesselsRefusal(concept_));
        Add(StepVesselsAndServants, thing, VesselLevelRefusal(vessel.Level));
        Add(StepVesselsAndServants, thing, RoleLevelRefusal(vessel.Role->Level));
        Add(StepVesselsAndServants, thing, StatusRefusal(vessel.Role->Status, vessel.Role->Level));
        // Vessels are keyed by description alone.
        Twice(StepVesselsAndServants, thing, record_.FindVessel(vessel.Name) != &vessel);
    }

    void Visit(const TArtifact& artifact) override {
        const std::string thing = Arg(Tr("TRuleBreaks", "artifact \"%1\"", "an artifact's description"), {artifact.Name});
        Add(StepArtifacts, thing, ArtifactsRefusal(concept_));
        Add(StepArtifacts, thing, ArtifactLevelRefusal(artifact.Level));
        // Only whether a skill or a song is bound reaches the binding rule, not which one.
        Add(StepArtifacts, thing,
            ArtifactBindingRefusal(artifact.Realm, artifact.Skill != nullptr, artifact.Song != nullptr));
        Add(StepArtifacts, thing, ReliquaryTypeRefusal(artifact.Realm, artifact.ReliquaryType));
        Twice(StepArtifacts, thing, record_.FindArtifact(artifact.Name) != &artifact);
    }

    void Visit(const TDiscord& discord) override {
        const std::string thing = Arg(Tr("TRuleBreaks", "discord %1", "a discord's name"),
                                      {WithDetail(discord.Name, discord.Specification)});
        Add(StepDiscords, thing, DiscordLevelRefusal(discord.Level));
        Add(StepDiscords, thing, DiscordSpecificationRefusal(discord.SpecificationRequired, discord.Specification));
        Twice(StepDiscords, thing, record_.FindDiscord(discord.Name, discord.Specification) != &discord);
    }

    void Visit(const TChoirAttunement& attunement) override {
        // Attunement adds the checks shared with servitor attunements (the concept takes
        // attunements, the name not seen before) before the choir-specific one.
        const std::string thing = Attunement(attunement);
        // A choir attunement with no superior of its own is never refused here. One tied to a
        // superior must be the character's superior, compared by pointer.
        const TSuperior* superior = record_.Character().Superior();
        // A superior's choir attunements are for those who serve it.
        if (attunement.Superior != superior && attunement.Superior != nullptr)
            Add(StepAttunements, thing,
                Arg(StartsWithVowel(attunement.Superior->Name)
                        ? Tr("TRuleBreaks", "It is an attunement of %1, whom your character does not serve.",
                             "a superior's name, which starts with a vowel")
                        : Tr("TRuleBreaks", "It is an attunement of %1, whom your character does not serve.",
                             "a superior's name"),
                    {attunement.Superior->Name}));
    }

    void Visit(const TServitorAttunement& attunement) override {
        const std::string thing = Attunement(attunement);
        const TSuperior* superior = record_.Character().Superior();
        // A null result for the character's superior, side and this name means nothing on offer
        // matches, and the item uses the shared refusal text.
        if (ServitorAttunementFor(superior, side_, attunement.Name) == nullptr)
            Add(StepAttunements, thing, ServitorAttunementRefusal());
    }

private:
    // Returns the label so both attunement visits reuse it for their own further check.
    std::string Attunement(const TAttunement& attunement) {
        const std::string thing = Arg(Tr("TRuleBreaks", "attunement %1", "an attunement's name"), {attunement.Name});
        Add(StepAttunements, thing, AttunementsRefusal(concept_));
        // The wizard holds one attunement of a name, choir and servitor
        // alike; the resources are visited in list order.
        Twice(StepAttunements, thing, !attunementNames_.insert(attunement.Name).second);
        return thing;
    }

    // An empty refusal means the limit holds, so every check can be passed straight in. Each item
    // is of kind BreaksRule with its last field false.
    void Add(std::int32_t step, const std::string& thing, const std::string& refusal) {
        if (refusal.empty()) return;
        items_.push_back({step, Arg(Tr("TRuleBreaks", "%1: %2", "a thing of the character, the rule it breaks"), {thing, refusal}),
                          TToDoKind::BreaksRule, false});
    }

    void Twice(std::int32_t step, const std::string& thing, bool again) {
        if (again) Add(step, thing, Tr("TRuleBreaks", "It is held more than once: remove this one."));
    }

    const TCharacterQueries& record_;
    std::vector<TToDoItem>& items_;
    std::optional<std::uint8_t> concept_;
    TSide side_ = TSide::None;
    bool mortal_ = false;
    // Names of the attunements visited so far. A failed insertion marks the second and later
    // holders of one name, whether choir or servitor.
    std::set<std::string> attunementNames_;
};

// Reports a celestial whose superior grants its kind a free choir attunement, while no granted
// resource of that name is in the record.
void CheckConcept(const TCharacterQueries& record, std::vector<TToDoItem>& items) {
    const THalvaneCharacter& c = record.Character();
    // The kind and the superior themselves are the step's own refusals.
    if (!IsCelestialConcept(*c.Concept) || !c.CelestialKind || c.Superior() == nullptr) return;
    // Without a value from SuperiorChoicePosition the check adds nothing.
    if (!record.SuperiorChoicePosition()) return;
    const TChoirAttunement* free = GrantedChoirAttunement(*c.Superior(), *c.CelestialKind);
    if (free == nullptr) return;
    // Only granted resources count, so a bought attunement of the same name does not stand in for
    // the free one.
    for (const TResource* r : c.Resources)
        if (r->Granted && r->Name == free->Name) return;
    items.push_back({StepAttunements,
                     Arg(Tr("TRuleBreaks", "the free attunement of your kind, %1, is missing: add it again",
                            "an attunement's name"),
                         {free->Name}),
                     TToDoKind::BreaksRule, false});
}

// Reports negative forces or characteristics in each of the three groups. For a mortal, it also
// reports a body whose level differs from the corporeal forces.
void CheckForces(const TCharacterQueries& record, std::vector<TToDoItem>& items) {
    const THalvaneCharacter& c = record.Character();
    auto add = [&items](std::string text) { items.push_back({StepForces, std::move(text), TToDoKind::BreaksRule, false}); };
    for (std::int32_t g = 0; g < 3; ++g) {
        const TForces& forces = c.GetForces(g);
        if (forces.Forces < 0)
            add(Arg(Tr("TRuleBreaks", "%1 forces are %2: forces cannot be below 0", "a realm, a number"),
                    {RealmName(static_cast<std::uint8_t>(g)), std::to_string(forces.Forces)}));
        // The characteristic's name is at g + 3 * (which - 1): in group 1, characteristic 2 is
        // AttributeNames[4].
        for (std::int32_t which : {1, 2})
            if (forces.Characteristic(which) < 0)
                add(Arg(Tr("TRuleBreaks", "%1 is %2: a characteristic cannot be below 0", "a characteristic, a number"),
                        {AttributeNames[static_cast<std::size_t>(g + 3 * (which - 1))],
                         std::to_string(forces.Characteristic(which))}));
    }
    // A mortal with no body found passes. A body of level 3 with corporeal forces of 4 is
    // reported, naming both numbers.
    if (IsMortalConcept(*c.Concept))
        if (const TVessel* body = record.FindMortalVessel(); body != nullptr && body->Level != c.CorporealForces.Forces)
            add(Arg(Tr("TRuleBreaks",
                       "the body's level is %1, not the corporeal forces, %2: enter the corporeal forces again",
                       "two numbers"),
                    {std::to_string(body->Level), std::to_string(c.CorporealForces.Forces)}));
}

} // namespace

std::vector<TToDoItem> FindRuleBreaks(const TCharacterQueries& record) {
    std::vector<TToDoItem> items;
    // With no concept there are no items at all, and CheckConcept and CheckForces rely on this
    // when they dereference Concept.
    if (!record.Character().Concept) return items;
    CheckConcept(record, items);
    CheckForces(record, items);
    TResourceCheck check(record, items);
    // List order decides which of two same-named attunements is the one flagged.
    for (const TResource* r : record.Character().Resources) r->Accept(check);
    // A stable sort keeps items of one step in the order found: concept, then forces, then
    // resources in list order.
    std::stable_sort(items.begin(), items.end(),
                     [](const TToDoItem& a, const TToDoItem& b) { return a.Step < b.Step; });
    return items;
}

} // namespace halvane
