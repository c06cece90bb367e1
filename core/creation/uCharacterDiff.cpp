#include "core/creation/uCharacterDiff.h"

#include "core/text/uTranslation.h"

#include <algorithm>
#include <map>
#include <utility>

namespace halvane {

namespace {

using TChange = TDifference::TChange;

std::string Shown(const std::string& value) { return value.empty() ? Tr("TCharacterDiff", "(none)") : value; }

std::string RowName(const std::optional<std::uint8_t>& row, const auto& table) {
    if (!row) return {};
    return *row < table.size() ? std::string(table[*row]) : std::to_string(*row);
}

std::string RealmOf(std::uint8_t realm) {
    return realm < Realms.size() ? std::string(Realms[realm]) : std::to_string(realm);
}

// One resource as the comparison sees it: what tells it apart from others
// of its kind, how the player names it, and the fields that may change.
struct TEntry {
    std::string Area;
    std::string Key;
    std::string Subject;
    bool HasLevel = true;
    std::vector<std::pair<std::string, std::string>> Fields;  // the level first, where it has one
};

std::string WithDetail(const char* oneWord, const char* withDetail, const std::string& name, const std::string& detail) {
    return detail.empty() ? Arg(Tr("TCharacterDiff", oneWord), {name})
                          : Arg(Tr("TCharacterDiff", withDetail), {name, detail});
}

class TEntryMaker : public IResourceVisitor {
public:
    std::optional<TEntry> Entry;

    void Visit(const TSkill& skill) override {
        Make("skill", skill.Name + '\x1f' + skill.Specification,
             //: A skill in the list of changes. %1: its name.
             WithDetail(TrNoop("TCharacterDiff", "Skill %1"),
                        //: A skill in the list of changes. %1: its name; %2: what it is about ("Occult" in
                        //: Knowledge (Occult)).
                        TrNoop("TCharacterDiff", "Skill %1 (%2)"), skill.Name, skill.Specification),
             skill.Level);
    }
    void Visit(const TSong& song) override {
        //: A song in the list of changes. %1: its name; %2: its realm.
        Make("song", song.Name + '\x1f' + RealmOf(song.Realm),
             Arg(Tr("TCharacterDiff", "Song %1 (%2)"), {song.Name, RealmOf(song.Realm)}), song.Level);
    }
    void Visit(const TServant& servant) override {
        const std::string servantClass = servant.ServantClass < ServantClasses.size()
                                             ? Tr("ServantClasses", ServantClasses[servant.ServantClass].data())
                                             : std::to_string(servant.ServantClass);
        //: A servant in the list of changes. %1: its description; %2: its class.
        Make("servant", servant.Name + '\x1f' + std::to_string(servant.ServantClass),
             Arg(Tr("TCharacterDiff", "Servant %1 (%2)"), {servant.Name, servantClass}), servant.Level);
    }
    void Visit(const TCharisma&) override {}
    void Visit(const TRole&) override {}
    void Visit(const TVessel& vessel) override {
        //: A vessel in the list of changes. %1: its description.
        Make("vessel", vessel.Name, Arg(Tr("TCharacterDiff", "Vessel %1"), {vessel.Name}), vessel.Level);
        if (vessel.Charisma) Field(Tr("TCharacterDiff", "charisma"), std::to_string(vessel.Charisma->Level));
        if (vessel.Role) {
            Field(Tr("TCharacterDiff", "role"), vessel.Role->Name);
            Field(Tr("TCharacterDiff", "role level"), std::to_string(vessel.Role->Level));
            Field(Tr("TCharacterDiff", "status"), std::to_string(vessel.Role->Status));
        }
    }
    void Visit(const TArtifact& artifact) override {
        //: An artifact in the list of changes. %1: its description.
        Make("artifact", artifact.Name, Arg(Tr("TCharacterDiff", "Artifact %1"), {artifact.Name}), artifact.Level);
        Field(Tr("TCharacterDiff", "realm"), RealmOf(artifact.Realm));
        if (artifact.Skill != nullptr) Field(Tr("TCharacterDiff", "skill"), artifact.Skill->Name);
        if (artifact.Song != nullptr) Field(Tr("TCharacterDiff", "song"), artifact.Song->Name);
        if (artifact.Realm == 2) Field(Tr("TCharacterDiff", "reliquary type"), std::to_string(artifact.ReliquaryType));
    }
    void Visit(const TDiscord& discord) override {
        Make("discord", discord.Name + '\x1f' + discord.Specification,
             //: A discord in the list of changes. %1: its name.
             WithDetail(TrNoop("TCharacterDiff", "Discord %1"),
                        //: A discord in the list of changes. %1: its name; %2: what it is about ("Heights" in
                        //: Fear (Heights)).
                        TrNoop("TCharacterDiff", "Discord %1 (%2)"), discord.Name, discord.Specification),
             discord.Level);
    }
    void Visit(const TChoirAttunement& attunement) override { Attunement(attunement); }
    void Visit(const TServitorAttunement& attunement) override { Attunement(attunement); }

private:
    void Make(const char* area, std::string key, std::string subject, std::int32_t level) {
        Entry = TEntry{area, std::move(key), std::move(subject), true, {}};
        Entry->Fields.emplace_back(Tr("TCharacterDiff", "level"), std::to_string(level));
    }
    void Field(std::string name, std::string value) { Entry->Fields.emplace_back(std::move(name), std::move(value)); }
    void Attunement(const TAttunement& attunement) {
        //: An attunement in the list of changes. %1: its name.
        Entry = TEntry{"attunement", attunement.Name, Arg(Tr("TCharacterDiff", "Attunement %1"), {attunement.Name}),
                       false, {}};
    }
};

// The order of the kinds, as a file holds them.
int AreaPlace(const std::string& area) {
    static const std::vector<std::string> order = {"skill", "song", "servant", "vessel", "artifact", "attunement",
                                                   "discord"};
    return static_cast<int>(std::find(order.begin(), order.end(), area) - order.begin());
}

// Every resource, keyed by kind and key; the same key twice (only a file
// written elsewhere holds such) pairs by its place among its equals.
std::map<std::pair<int, std::string>, std::vector<TEntry>> EntriesOf(const THalvaneCharacter& c) {
    std::map<std::pair<int, std::string>, std::vector<TEntry>> entries;
    for (const TResource* r : c.Resources) {
        TEntryMaker maker;
        r->Accept(maker);
        if (!maker.Entry) continue;
        auto key = std::make_pair(AreaPlace(maker.Entry->Area), maker.Entry->Key);
        entries[std::move(key)].push_back(std::move(*maker.Entry));
    }
    return entries;
}

std::string GrantText(const TExperienceGrant& grant) {
    return grant.Note.empty()
               //: A grant in the list of changes. %1: its points.
               ? Arg(Tr("TCharacterDiff", "Experience +%1"), {std::to_string(grant.Points)})
               //: A grant in the list of changes. %1: its points; %2: its note, such as "Session 4".
               : Arg(Tr("TCharacterDiff", "Experience +%1: %2"), {std::to_string(grant.Points), grant.Note});
}

class TComparison {
public:
    std::vector<TDifference> List;

    void Value(const char* area, const std::string& subject, const std::string& before, const std::string& after) {
        if (before == after) return;
        //: A change of a value. %1: what changed; %2: the value before; %3: the value after.
        std::string text = Arg(Tr("TCharacterDiff", "%1: %2 → %3"), {subject, Shown(before), Shown(after)});
        List.push_back({TChange::Changed, area, subject, {}, before, after, std::move(text)});
    }

    void Present(const char* area, const std::string& subject, bool before, bool after) {
        if (before == after) return;
        List.push_back({before ? TChange::Removed : TChange::Added, area, subject, {}, {}, {},
                        //: %1: a thing the character gained or lost, such as "Distinction Courage".
                        Arg(before ? Tr("TCharacterDiff", "%1 removed")
                                   : /*: %1: a thing the character gained, such as "Distinction Courage". */
                                     Tr("TCharacterDiff", "%1 added"),
                            {subject})});
    }

    void Resource(const TEntry* before, const TEntry* after) {
        const TEntry& some = before != nullptr ? *before : *after;
        if (before == nullptr || after == nullptr) {
            TDifference d{before != nullptr ? TChange::Removed : TChange::Added, some.Area, some.Subject, {}, {}, {}, {}};
            if (some.HasLevel) {
                (before != nullptr ? d.Before : d.After) = some.Fields.front().second;
                d.Text = before != nullptr
                             //: %1: a resource, such as "Skill Dodge"; %2: its level.
                             ? Arg(Tr("TCharacterDiff", "%1 removed (level %2)"), {some.Subject, some.Fields.front().second})
                             //: %1: a resource, such as "Skill Dodge"; %2: its level.
                             : Arg(Tr("TCharacterDiff", "%1 added (level %2)"), {some.Subject, some.Fields.front().second});
            } else {
                d.Text = Arg(before != nullptr ? Tr("TCharacterDiff", "%1 removed") : Tr("TCharacterDiff", "%1 added"),
                             {some.Subject});
            }
            List.push_back(std::move(d));
            return;
        }
        for (std::size_t i = 0; i < before->Fields.size() || i < after->Fields.size(); ++i) {
            const bool inBefore = i < before->Fields.size(), inAfter = i < after->Fields.size();
            const std::string& name = inBefore ? before->Fields[i].first : after->Fields[i].first;
            const std::string was = inBefore ? before->Fields[i].second : std::string();
            const std::string is = inAfter ? after->Fields[i].second : std::string();
            if (was == is) continue;
            // The level is what changes most: it reads as the resource's own number.
            const bool level = i == 0 && some.HasLevel;
            List.push_back({TChange::Changed, some.Area, some.Subject, name, was, is,
                            level
                                //: %1: a resource, such as "Skill Dodge"; %2: the level before; %3: after.
                                ? Arg(Tr("TCharacterDiff", "%1 %2 → %3"), {some.Subject, Shown(was), Shown(is)})
                                : /*: %1: a resource, such as "Vessel Night Nurse"; %2: its field, such as
                                     "charisma"; %3: the value before; %4: after. */
                                  Arg(Tr("TCharacterDiff", "%1: %2 %3 → %4"), {some.Subject, name, Shown(was), Shown(is)})});
        }
    }
};

std::string SuperiorName(const THalvaneCharacter& c) { return c.Superior() != nullptr ? c.Superior()->Name : std::string(); }

std::string NumberOrNone(const std::optional<std::uint8_t>& row, const std::string& name) {
    return row ? name : std::string();
}

} // namespace

const char* ChangeName(TDifference::TChange change) noexcept {
    switch (change) {
    case TChange::Changed: return "changed";
    case TChange::Added: return "added";
    case TChange::Removed: return "removed";
    }
    return "changed";
}

std::vector<TDifference> CompareCharacters(const THalvaneCharacter& a, const THalvaneCharacter& b) {
    TComparison diff;
    diff.Value("identity", Tr("TCharacterDiff", "Name"), a.Name, b.Name);
    diff.Value("identity", Tr("TCharacterDiff", "Concept"), NumberOrNone(a.Concept, RowName(a.Concept, Concepts)),
               NumberOrNone(b.Concept, RowName(b.Concept, Concepts)));
    diff.Value("identity", Tr("TCharacterDiff", "Celestial kind"), RowName(a.CelestialKind, CelestialKinds),
               RowName(b.CelestialKind, CelestialKinds));
    diff.Value("identity", Tr("TCharacterDiff", "Superior"), SuperiorName(a), SuperiorName(b));
    diff.Value("identity", Tr("TCharacterDiff", "Word"), a.Word, b.Word);

    static const char* const forceNames[3] = {TrNoop("TCharacterDiff", "Corporeal forces"),
                                              TrNoop("TCharacterDiff", "Ethereal forces"),
                                              TrNoop("TCharacterDiff", "Celestial forces")};
    static const char* const characteristicNames[3][2] = {
        {TrNoop("TCharacterDiff", "Strength"), TrNoop("TCharacterDiff", "Agility")},
        {TrNoop("TCharacterDiff", "Intelligence"), TrNoop("TCharacterDiff", "Precision")},
        {TrNoop("TCharacterDiff", "Will"), TrNoop("TCharacterDiff", "Perception")}};
    for (std::int32_t g = 0; g < 3; ++g)
        diff.Value("forces", Tr("TCharacterDiff", forceNames[g]), std::to_string(a.GetForces(g).Forces),
                   std::to_string(b.GetForces(g).Forces));
    for (std::int32_t g = 0; g < 3; ++g) {
        diff.Value("characteristics", Tr("TCharacterDiff", characteristicNames[g][0]),
                   std::to_string(a.GetForces(g).Characteristic1), std::to_string(b.GetForces(g).Characteristic1));
        diff.Value("characteristics", Tr("TCharacterDiff", characteristicNames[g][1]),
                   std::to_string(a.GetForces(g).Characteristic2), std::to_string(b.GetForces(g).Characteristic2));
    }
    diff.Value("budget", Tr("TCharacterDiff", "Creation resource points"), std::to_string(a.ResourcePoints),
               std::to_string(b.ResourcePoints));

    // Distinctions by name, each name as often as it is held.
    std::map<std::string, std::pair<int, int>> distinctions;
    for (const TDistinction* d : a.Distinctions) ++distinctions[d->Name].first;
    for (const TDistinction* d : b.Distinctions) ++distinctions[d->Name].second;
    for (const auto& [name, counts] : distinctions)
        for (int i = 0; i < std::max(counts.first, counts.second); ++i)
            //: A distinction in the list of changes. %1: its name.
            diff.Present("distinction", Arg(Tr("TCharacterDiff", "Distinction %1"), {name}), i < counts.first,
                         i < counts.second);

    // Resources: the keys of both records in one order, kind by kind.
    const auto entriesA = EntriesOf(a), entriesB = EntriesOf(b);
    std::vector<std::pair<int, std::string>> keys;
    for (const auto& [key, list] : entriesA) keys.push_back(key);
    for (const auto& [key, list] : entriesB)
        if (!entriesA.contains(key)) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    static const std::vector<TEntry> none;
    for (const auto& key : keys) {
        const auto foundA = entriesA.find(key), foundB = entriesB.find(key);
        const std::vector<TEntry>& listA = foundA != entriesA.end() ? foundA->second : none;
        const std::vector<TEntry>& listB = foundB != entriesB.end() ? foundB->second : none;
        for (std::size_t i = 0; i < std::max(listA.size(), listB.size()); ++i)
            diff.Resource(i < listA.size() ? &listA[i] : nullptr, i < listB.size() ? &listB[i] : nullptr);
    }

    // Grants: each grant of one record matched with an equal one of the
    // other, in order; what is left over was granted or withdrawn.
    std::vector<bool> matchedB(b.Experience.size(), false);
    std::vector<const TExperienceGrant*> onlyA;
    for (const TExperienceGrant& grant : a.Experience) {
        bool matched = false;
        for (std::size_t j = 0; j < b.Experience.size() && !matched; ++j)
            if (!matchedB[j] && b.Experience[j] == grant) matched = matchedB[j] = true;
        if (!matched) onlyA.push_back(&grant);
    }
    for (const TExperienceGrant* grant : onlyA)
        diff.List.push_back({TChange::Removed, "experience", GrantText(*grant), {}, std::to_string(grant->Points), {},
                             //: A grant taken back. %1: the grant, as "Experience +5: Session 4".
                             Arg(Tr("TCharacterDiff", "%1 withdrawn"), {GrantText(*grant)})});
    for (std::size_t j = 0; j < b.Experience.size(); ++j)
        if (!matchedB[j])
            diff.List.push_back({TChange::Added, "experience", GrantText(b.Experience[j]), {}, {},
                                 std::to_string(b.Experience[j].Points), GrantText(b.Experience[j])});
    return std::move(diff.List);
}

} // namespace halvane
