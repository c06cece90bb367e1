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

TSheetRun Sheet(std::string text) { return {TSheetRunKind::Sheet, std::move(text)}; }
TSheetRun Name(const std::string& text) { return {TSheetRunKind::Name, PrintableText(text)}; }
TSheetRun Kept(const std::string& text) { return {TSheetRunKind::Kept, PrintableText(text)}; }
TSheetRun Level(std::int64_t level) { return Sheet(", lvl " + Decimal(level)); }

// Each resource as the entries of the memo its kind belongs to.
class TResourceLines : public IResourceVisitor {
public:
    explicit TResourceLines(TSheetContent& s) : s_(s) {}

    void Visit(const TSkill& skill) override {
        const TSheetEntry entry{{Name(skill.Name), Sheet(" (" + AttributeAbbreviations(skill) + ")"), Level(skill.Level)}};
        if (skill.Attributes & StrengthOrAgility)
            s_.CorporealTraits.push_back(entry);
        else if (skill.Attributes & IntelligenceOrPrecision)
            s_.EtherealTraits.push_back(entry);
        else if (skill.Attributes & WillOrPerception)
            s_.CelestialTraits.push_back(entry);
    }
    void Visit(const TSong& song) override {
        const TSheetEntry entry{{Sheet(RealmName(song.Realm) + " Song of "), Name(song.Name), Level(song.Level)}};
        (song.Realm == 0 ? s_.CorporealTraits : song.Realm == 1 ? s_.EtherealTraits : s_.CelestialTraits)
            .push_back(entry);
    }
    // The sheet has no place for servants; a charisma or a role shows on
    // the line of its vessel.
    void Visit(const TServant&) override {}
    void Visit(const TCharisma&) override {}
    void Visit(const TRole&) override {}
    void Visit(const TVessel& vessel) override {
        s_.CorporealTraits.push_back(
            {{Sheet("Vessel: "), Name(vessel.Name), Level(vessel.Level),
              Sheet(", cha " + Decimal(vessel.Charisma->Level) + ", role " + Decimal(vessel.Role->Level) +
                    ", status " + Decimal(vessel.Role->Status))}});
    }
    void Visit(const TArtifact& artifact) override {
        // A file may name a skill or song no catalogue holds: the entry then
        // shows no brackets for it.
        if (artifact.Realm == 0) {
            s_.CorporealTraits.push_back({{Sheet("Artifact: "), Name(artifact.Name), Level(artifact.Level)}});
        } else if (artifact.Realm == 1) {
            TSheetEntry entry{{Sheet("Talisman: "), Name(artifact.Name)}};
            if (artifact.Skill && !PrintableText(artifact.Skill->Name).empty())
                entry.Runs.insert(entry.Runs.end(), {Sheet(" ("), Kept(artifact.Skill->Name), Sheet(")")});
            entry.Runs.push_back(Level(artifact.Level));
            s_.EtherealTraits.push_back(std::move(entry));
        } else {
            TSheetEntry entry{{Sheet("Relic: "), Name(artifact.Name)}};
            if (artifact.Song && !PrintableText(artifact.Song->Name).empty())
                entry.Runs.insert(entry.Runs.end(), {Sheet(" (" + RealmName(artifact.Song->Realm) + " Song of "),
                                                     Kept(artifact.Song->Name), Sheet(")")});
            entry.Runs.push_back(Level(artifact.Level));
            s_.CelestialTraits.push_back(std::move(entry));
        }
    }
    void Visit(const TDiscord& discord) override {
        s_.Discords.push_back({{Name(discord.Name), Level(discord.Level)}});
    }
    void Visit(const TChoirAttunement& attunement) override { Attunement(attunement); }
    void Visit(const TServitorAttunement& attunement) override { Attunement(attunement); }

private:
    void Attunement(const TAttunement& attunement) {
        s_.AttunementsAndDistinctions.push_back({{Name(attunement.Name)}});
    }

    TSheetContent& s_;
};

} // namespace

std::string TSheetEntry::Text() const {
    std::string text;
    for (const TSheetRun& run : Runs) text += run.Text;
    return text;
}

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool space = false;
    const auto put = [&out, &space](std::string_view part) {
        if (space && !out.empty()) out += ' ';
        space = false;
        out += part;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = [&text, i](std::size_t k) {
            return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
        };
        if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') {
            space = true;
        } else if (c < 0x20 || c == 0x7F) {
            // Other control characters print as boxes at best: left out.
        } else if (c == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) {
            // C1 controls; the next line (U+0085) separates like a space.
            space = space || next(1) == 0x85;
            ++i;
        } else if (c == 0xE2 && next(1) == 0x80 && (next(2) == 0xA8 || next(2) == 0xA9)) {
            // The line and paragraph separators would break the sheet's line.
            space = true;
            i += 2;
        } else if (c == 0xE2 && ((next(1) == 0x80 && next(2) >= 0xAA && next(2) <= 0xAE) ||
                                 (next(1) == 0x81 && next(2) >= 0xA6 && next(2) <= 0xA9))) {
            // Embeddings, overrides and isolates: the sheet sets each text
            // apart in its own direction, and one of these could end that
            // early or turn the sheet's own words around.
            i += 2;
        } else {
            put(text.substr(i, 1));
        }
    }
    return out;
}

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
    s.NameField = PrintableText(c.Name);
    s.WordField = PrintableText(c.Word);
    if (c.CelestialKind && *c.CelestialKind < CelestialKinds.size())
        s.CelestialKindField = std::string(CelestialKinds[*c.CelestialKind]);
    if (c.Superior() != nullptr) s.SuperiorField = PrintableText(c.Superior()->Name);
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
