#include "core/sheet/uSheetContent.h"

namespace halvane {

namespace {

std::string Decimal(std::int64_t value) { return std::to_string(value); }

std::string RealmName(std::uint8_t realm) {
    return realm < Realms.size() ? std::string(Realms[realm]) : std::string();
}

constexpr std::uint8_t StrengthOrAgility = (1u << 0) | (1u << 3);
constexpr std::uint8_t IntelligenceOrPrecision = (1u << 1) | (1u << 4);
constexpr std::uint8_t WillOrPerception = (1u << 2) | (1u << 5);

// A remnant that has not chosen its kind yet, like a mundane, shows no side.
TSheetPicture Figure(const THalvaneCharacter& c) {
    switch (SideOf(c.Concept, c.CelestialKind)) {
    case TSide::Angelic: return TSheetPicture::Angel;
    case TSide::Demonic: return TSheetPicture::Demon;
    case TSide::None: break;
    }
    return TSheetPicture::None;
}

// Each resource as the lines of the memo its kind belongs to.
class TResourceLines : public IResourceVisitor {
public:
    explicit TResourceLines(TSheetContent& s) : s_(s) {}

    void Visit(const TSkill& skill) override {
        const std::string line = skill.Name + " (" + AttributeAbbreviations(skill) + "), lvl " + Decimal(skill.Level);
        if (skill.Attributes & StrengthOrAgility)
            s_.CorporealTraits.push_back(line);
        else if (skill.Attributes & IntelligenceOrPrecision)
            s_.EtherealTraits.push_back(line);
        else if (skill.Attributes & WillOrPerception)
            s_.CelestialTraits.push_back(line);
    }
    void Visit(const TSong& song) override {
        const std::string line = RealmName(song.Realm) + " Song of " + song.Name + ", lvl " + Decimal(song.Level);
        (song.Realm == 0 ? s_.CorporealTraits : song.Realm == 1 ? s_.EtherealTraits : s_.CelestialTraits)
            .push_back(line);
    }
    // The sheet has no place for servants; a charisma or a role shows on
    // the line of its vessel.
    void Visit(const TServant&) override {}
    void Visit(const TCharisma&) override {}
    void Visit(const TRole&) override {}
    void Visit(const TVessel& vessel) override {
        s_.CorporealTraits.push_back("Vessel: " + vessel.Name + ", lvl " + Decimal(vessel.Level) + ", cha " +
                                     Decimal(vessel.Charisma->Level) + ", role " + Decimal(vessel.Role->Level) +
                                     ", status " + Decimal(vessel.Role->Status));
    }
    void Visit(const TArtifact& artifact) override {
        const std::string level = Decimal(artifact.Level);
        // A file may name a skill or song no catalogue holds: the line then
        // carries an empty name in its place.
        if (artifact.Realm == 0) {
            s_.CorporealTraits.push_back("Artifact: " + artifact.Name + ", lvl " + level);
        } else if (artifact.Realm == 1) {
            const std::string skillName = artifact.Skill ? artifact.Skill->Name : std::string();
            s_.EtherealTraits.push_back("Talisman: " + artifact.Name + " (" + skillName + "), lvl " + level);
        } else {
            const std::string songRealm = artifact.Song ? RealmName(artifact.Song->Realm) : std::string();
            const std::string songName = artifact.Song ? artifact.Song->Name : std::string();
            s_.CelestialTraits.push_back("Relic: " + artifact.Name + " (" + songRealm + " Song of " + songName +
                                         "), lvl " + level);
        }
    }
    void Visit(const TDiscord& discord) override {
        s_.Discords.push_back(discord.Name + ", lvl " + Decimal(discord.Level));
    }
    void Visit(const TChoirAttunement& attunement) override { Attunement(attunement); }
    void Visit(const TServitorAttunement& attunement) override { Attunement(attunement); }

private:
    void Attunement(const TAttunement& attunement) { s_.AttunementsAndDistinctions.push_back(attunement.Name); }

    TSheetContent& s_;
};

} // namespace

TSheetPicture ForcesCircle(std::int64_t forces) noexcept {
    switch (forces) {
    case 1: return TSheetPicture::Circle1;
    case 2: return TSheetPicture::Circle2;
    case 3: return TSheetPicture::Circle3;
    case 4: return TSheetPicture::Circle4;
    case 5: return TSheetPicture::Circle5;
    case 6: return TSheetPicture::Circle6;
    default: return TSheetPicture::None;
    }
}

std::string AttributeAbbreviations(const TSkill& skill) {
    return JoinAttributeNames(skill.Attributes, AttributeShortNames, "/");
}

TSheetContent SheetContent(const THalvaneCharacter& c) {
    TSheetContent s;
    s.NameField = c.Name;
    s.WordField = c.Word;
    if (c.CelestialKind && *c.CelestialKind < CelestialKinds.size())
        s.CelestialKindField = std::string(CelestialKinds[*c.CelestialKind]);
    if (c.Superior() != nullptr) s.SuperiorField = c.Superior()->Name;
    s.EssencePointsField = Decimal(c.TotalForces());
    s.StrengthField = Decimal(c.CorporealForces.Characteristic1);
    s.AgilityField = Decimal(c.CorporealForces.Characteristic2);
    s.IntelligenceField = Decimal(c.EtherealForces.Characteristic1);
    s.PrecisionField = Decimal(c.EtherealForces.Characteristic2);
    s.WillField = Decimal(c.CelestialForces.Characteristic1);
    s.PerceptionField = Decimal(c.CelestialForces.Characteristic2);

    s.CelestialTypeImage = Figure(c);
    s.CorporealForcesCircle = ForcesCircle(c.CorporealForces.Forces);
    s.EtherealForcesCircle = ForcesCircle(c.EtherealForces.Forces);
    s.CelestialForcesCircle = ForcesCircle(c.CelestialForces.Forces);

    TResourceLines lines(s);
    for (const TResource* r : c.Resources) r->Accept(lines);
    return s;
}

} // namespace halvane
