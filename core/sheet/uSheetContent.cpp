#include "core/sheet/uSheetContent.h"
#include "core/creation/uCharacterQueries.h"
#include "core/creation/uPageViews.h"

#include "core/text/uNameSounds.h"
#include "core/text/uTranslation.h"
#include "core/text/uUtf8.h"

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
//: Printed on the sheet after an entry's name ("Ring, lvl 4"). %1: a level.
TSheetRun Level(std::int64_t level) { return Sheet(Arg(Tr("SheetContent", ", lvl %1"), {Decimal(level)})); }

// The runs of a translated pattern: its own words as the sheet's runs, each
// "%1" to "%9" replaced by the run given for it. Words next to a run of the
// sheet's own join it, so that a translation that moves the places keeps the
// runs whole.
std::vector<TSheetRun> Compose(std::string_view pattern, std::initializer_list<TSheetRun> arguments) {
    std::vector<TSheetRun> runs;
    const auto add = [&runs](TSheetRun run) {
        if (run.Text.empty() && run.Kind == TSheetRunKind::Sheet) return;
        if (run.Kind == TSheetRunKind::Sheet && !runs.empty() && runs.back().Kind == TSheetRunKind::Sheet)
            runs.back().Text += run.Text;
        else
            runs.push_back(std::move(run));
    };
    std::string words;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto which = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (which < arguments.size()) {
                add(Sheet(std::move(words)));
                words.clear();
                add(*(arguments.begin() + which));
                ++i;
                continue;
            }
        }
        words += pattern[i];
    }
    add(Sheet(std::move(words)));
    return runs;
}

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
        // French elides before a vowel ("Chant d'Attraction"): a pattern of its own.
        TSheetEntry entry{
            Compose(StartsWithVowel(song.Name)
                        ? Tr("SheetContent", "%1 Song of %2",
                             "a realm and a song whose name starts with a vowel, both the game's names")
                        : Tr("SheetContent", "%1 Song of %2", "a realm and a song, both the game's names"),
                    {Sheet(RealmName(song.Realm)), Name(song.Name)})};
        entry.Runs.push_back(Level(song.Level));
        (song.Realm == 0 ? s_.CorporealTraits : song.Realm == 1 ? s_.EtherealTraits : s_.CelestialTraits)
            .push_back(entry);
    }
    // The sheet has no place for servants; a charisma or a role shows on
    // the line of its vessel.
    void Visit(const TServant&) override {}
    void Visit(const TCharisma&) override {}
    void Visit(const TRole&) override {}
    void Visit(const TVessel& vessel) override {
        //: A line of the sheet's vessel memo. %1: the vessel's description and level.
        TSheetEntry entry{Compose(Tr("SheetContent", "Vessel: %1"), {Name(vessel.Name)})};
        entry.Runs.push_back(Level(vessel.Level));
        //: Printed on the sheet after a vessel ("Night Nurse, lvl 2, cha 1, role 2, status 0"); short forms of
        //: charisma, role and status. %1, %2, %3: numbers.
        entry.Runs.push_back(Sheet(Arg(Tr("SheetContent", ", cha %1, role %2, status %3"),
                                       {Decimal(vessel.Charisma->Level), Decimal(vessel.Role->Level),
                                        Decimal(vessel.Role->Status)})));
        s_.CorporealTraits.push_back(std::move(entry));
    }
    void Visit(const TArtifact& artifact) override {
        // A file may name a skill or song no catalogue holds: the entry then
        // shows no brackets for it.
        if (artifact.Realm == 0) {
            //: A line of the sheet's artifact memo. %1: the artifact's description and level.
            TSheetEntry entry{Compose(Tr("SheetContent", "Artifact: %1"), {Name(artifact.Name)})};
            entry.Runs.push_back(Level(artifact.Level));
            s_.CorporealTraits.push_back(std::move(entry));
        } else if (artifact.Realm == 1) {
            //: A line of the sheet's artifact memo. %1: the talisman's description and level.
            TSheetEntry entry{Compose(Tr("SheetContent", "Talisman: %1"), {Name(artifact.Name)})};
            if (artifact.Skill && !PrintableText(artifact.Skill->Name).empty())
                entry.Runs.insert(entry.Runs.end(), {Sheet(" ("), Kept(artifact.Skill->Name), Sheet(")")});
            entry.Runs.push_back(Level(artifact.Level));
            s_.EtherealTraits.push_back(std::move(entry));
        } else {
            //: A line of the sheet's artifact memo. %1: the relic's description and level.
            TSheetEntry entry{Compose(Tr("SheetContent", "Relic: %1"), {Name(artifact.Name)})};
            if (artifact.Song && !PrintableText(artifact.Song->Name).empty()) {
                const std::vector<TSheetRun> song =
                    Compose(StartsWithVowel(artifact.Song->Name)
                                ? Tr("SheetContent", " (%1 Song of %2)",
                                     "a relic's song: its realm and name, which starts with a vowel")
                                : Tr("SheetContent", " (%1 Song of %2)", "a relic's song: its realm and name"),
                            {Sheet(RealmName(artifact.Song->Realm)), Kept(artifact.Song->Name)});
                entry.Runs.insert(entry.Runs.end(), song.begin(), song.end());
            }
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
    for (std::size_t i = 0; i < text.size();) {
        const TUtf8Sequence sequence = Utf8SequenceAt(text, i);
        // Bytes that are no UTF-8 go through as they are, one at a time.
        const std::size_t length = sequence.Length == 0 ? 1 : sequence.Length;
        const std::uint32_t c = sequence.Length == 0 ? 0xFFFD : sequence.Code;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') {
            space = true;
        } else if (c < 0x20 || c == 0x7F) {
            // Other control characters print as boxes at best: left out.
        } else if (c >= 0x80 && c <= 0x9F) {
            // C1 controls; the next line (U+0085) separates like a space.
            space = space || c == 0x85;
        } else if (c == 0x2028 || c == 0x2029) {
            // The line and paragraph separators would break the sheet's line.
            space = true;
        } else if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) {
            // Embeddings, overrides and isolates: the sheet sets each text
            // apart in its own direction, and one of these could end that
            // early or turn the sheet's own words around.
        } else if (c == 0x200E || c == 0x200F || c == 0x061C) {
            // Direction marks: invisible, yet a right-to-left mark beside a
            // number carries the sheet's digits and commas around it into
            // its own direction ("Ring 1, 2" printed as "Ring2 ,1").
        } else {
            put(text.substr(i, length));
        }
        i += length;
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
    const TCharacterQueries queries(c);
    if (const auto body = queries.BodyHits()) s.BodyHitsField = HitsText(*body);
    s.MindHitsField = HitsText(queries.MindHits());
    s.SoulHitsField = HitsText(queries.SoulHits());

    s.CelestialTypeImage = Figure(c);
    s.CorporealForcesCircle = ForcesCircle(c.CorporealForces.Forces);
    s.EtherealForcesCircle = ForcesCircle(c.EtherealForces.Forces);
    s.CelestialForcesCircle = ForcesCircle(c.CelestialForces.Forces);

    TResourceLines lines(s);
    for (const TResource* r : c.Resources) r->Accept(lines);
    return s;
}

} // namespace halvane
