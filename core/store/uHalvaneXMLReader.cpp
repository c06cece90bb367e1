#include "core/store/uHalvaneXMLReader.h"

#include "core/rules/uTranslation.h"
#include "core/store/uCharacterFileErrors.h"
#include "core/store/uHalvaneCharacterSheetXMLInterface.h"
#include "core/store/uHalvaneXMLChecks.h"
#include "core/store/uXmlEncoding.h"

#include <pugixml.hpp>

#include <array>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvane::xmlstore {
namespace {

// Row numbers keep their lowest eight bits; a row past the end of its table
// would make every later user index past it, so it fails the load.
std::uint8_t ReadRow(const TXMLNode& node, std::int32_t value, const char* attribute,
                     std::size_t rows, const char* table) {
    const auto row = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFu);
    if (row >= rows) {
        std::string found = std::to_string(value);
        if (row != value) found += ", whose lowest eight bits give " + std::to_string(row);
        node.Fail(std::string("attribute \"") + attribute + "\" holds " + found + ", which is not " +
                  table + " (rows 0 to " + std::to_string(rows - 1) + ")");
    }
    return row;
}

std::optional<std::uint8_t> RealmRow(std::string_view text) {
    for (std::size_t i = 0; i < Realms.size(); ++i)
        if (Realms[i] == text) return static_cast<std::uint8_t>(i);
    return std::nullopt;
}

const TSkill* FindSkill(std::string_view name) {
    for (const TSkill* skill : Skills())
        if (skill->Name == name) return skill;
    return nullptr;
}

const TSong* FindSong(std::string_view name, std::string_view realm) {
    const std::optional<std::uint8_t> row = RealmRow(realm);
    if (!row) return nullptr;
    for (const TSong* song : Songs())
        if (song->Name == name && song->Realm == *row) return song;
    return nullptr;
}

const TDiscord* FindDiscord(std::string_view name) {
    for (const TDiscord* discord : Discords())
        if (discord->Name == name) return discord;
    return nullptr;
}

// Reads the character from the document's root, one function per element.
// What the format holds but the character does not take is added to the
// skipped list; what the format does not hold at all is the finder's.
class TCharacterReader {
public:
    TCharacterReader(THalvaneCharacter& c, TSkippedList& skipped) : c_(c), skipped_(skipped) {}

    void Read(const TXMLCharacterType& root) {
        c_.Name = root.Get_Name();
        c_.Word = root.Get_Word();
        c_.Concept = ReadRow(root, root.Get_Concept(), "concept", Concepts.size(), "a concept");
        celestial_ = IsCelestialConcept(*c_.Concept);
        if (celestial_)
            c_.CelestialKind = ReadRow(root, root.Get_CelestialKind(), "celestialKind",
                                       CelestialKinds.size(), "a celestial kind");
        else if (const pugi::xml_attribute kind = root.Node().attribute("celestialKind"))
            Skip(root.Node(), "attribute celestialKind=\"" + Cut(XmlSafeText(kind.value())) +
                                  "\" of Character (a mortal has no celestial kind)");

        ReadForces(root.Get_Forces());
        ReadSuperior(root.Get_Superior());
        for (const TXMLDistinctionType item : root.Get_Distinctions()) {
            auto distinction = std::make_unique<TDistinction>();
            distinction->Name = item.Get_Name();
            c_.Distinctions.Add(std::move(distinction));
        }

        const TXMLResourcesType resources = root.Get_Resources();
        c_.ResourcePoints = resources.Get_Value();
        ReadResourceGroups(resources);
    }

private:
    void ReadForces(const TXMLForcesType& forces) {
        const std::array<TXMLForcesGroupType, 3> groups = {
            forces.Get_CorporealForces(), forces.Get_EtherealForces(), forces.Get_CelestialForces()};
        for (std::int32_t g = 0; g < 3; ++g) {
            const TXMLForcesGroupType& group = groups[static_cast<std::size_t>(g)];
            TForces& target = c_.GetForces(g);
            target.Forces = group.Get_Value();
            // By position: the names of the items are not looked at, but a
            // name that says otherwise is reported, as a save writes the
            // name of the place.
            auto item = group.begin();
            if (item == group.end() || std::next(item) == group.end())
                group.Fail("it has " + std::to_string(group.Count()) +
                           " <Attribute> items; it needs two");
            target.Characteristic1 = (*item).Get_Value();
            target.Characteristic2 = (*std::next(item)).Get_Value();
            for (std::size_t place = 0; place < 2; ++place, ++item) {
                const std::string name = (*item).Get_Name();
                const char* written = CharacteristicNames[static_cast<std::size_t>(g)][place];
                if (!name.empty() && name != written)
                    Skip((*item).Node(), Entry("characteristic", name) + " (read by its place, as \"" + written + "\")");
            }
        }
    }

    // A celestial's superior is the catalogue's, whose word a save writes;
    // a mortal's is its own and keeps only its name.
    void ReadSuperior(const TXMLSuperiorType& node) {
        const std::string name = node.Get_Name();
        const std::string word = node.Get_Word();
        if (!celestial_) {
            // No name is no superior, as the wizard keeps an empty field: an
            // own superior without a name would be saved as an empty element
            // that the save before the load did not write.
            if (!name.empty()) {
                auto own = std::make_unique<TSuperior>();
                own->Name = name;
                c_.SetOwnSuperior(std::move(own));
            }
            if (!word.empty()) Skip(node.Node(), Entry("word", word) + " of the superior (a mortal's superior has none)");
            return;
        }
        for (const TSuperior* superior : Superiors())
            if (!name.empty() && superior->Name == name) c_.SetSuperior(superior);
        if (c_.Superior() != nullptr) return;
        if (!name.empty()) Skip(node.Node(), Entry("superior", name));
        else if (!word.empty()) Skip(node.Node(), Entry("word", word) + " of a superior without a name");
    }

    // The kinds in a fixed order, each kind in file order, whatever order the
    // groups stand in. Only the first group of each kind is read (the finder
    // of what is left out reports the others).
    void ReadResourceGroups(const TXMLResourcesType& resources) {
        // One pass finds the first group of each kind, however many other
        // elements stand beside them.
        static constexpr std::array<const char*, 7> order = {
            TXMLSkillsType::Tag,    TXMLSongsType::Tag,       TXMLServantsType::Tag, TXMLVesselsType::Tag,
            TXMLArtifactsType::Tag, TXMLAttunementsType::Tag, TXMLDiscordsType::Tag};
        std::array<pugi::xml_node, order.size()> first{};
        for (pugi::xml_node group = resources.Node().first_child(); group; group = group.next_sibling()) {
            if (group.type() != pugi::node_element) continue;
            for (std::size_t k = 0; k < order.size(); ++k) {
                if (std::strcmp(group.name(), order[k]) != 0) continue;
                if (!first[k]) first[k] = group;
                break;
            }
        }
        if (first[0]) ReadSkills(TXMLSkillsType(first[0]));
        if (first[1]) ReadSongs(TXMLSongsType(first[1]));
        if (first[2]) ReadServants(TXMLServantsType(first[2]));
        if (first[3]) ReadVessels(TXMLVesselsType(first[3]));
        if (first[4]) ReadArtifacts(TXMLArtifactsType(first[4]));
        if (first[5]) {
            if (celestial_) ReadAttunements(TXMLAttunementsType(first[5]));
            else SkipItems(first[5], " (a mortal has no attunements)");
        }
        if (first[6]) ReadDiscords(TXMLDiscordsType(first[6]));

        if (!celestial_ && !mortalVesselRead_)
            resources.Get_Vessels().Fail("a mortal character needs a <Vessel>, and there is none");
    }

    void Skip(pugi::xml_node at, std::string text) { skipped_.Add(at.offset_debug(), std::move(text)); }

    // Every item of a group that is not read, with the reason.
    void SkipItems(pugi::xml_node group, const std::string& why) {
        const TItemKind* kind = ItemKindOf(TXMLAttunementType::Tag);
        for (pugi::xml_node item = group.child(kind->Tag); item; item = item.next_sibling(kind->Tag))
            Skip(item, ItemEntry(item, *kind) + why);
    }

    void ReadSkills(const TXMLSkillsType& skills) {
        for (const TXMLSkillType item : skills) {
            const TSkill* entry = FindSkill(item.Get_Description());
            if (entry == nullptr) {
                Skip(item.Node(), Entry("skill", item.Get_Description()));
                continue;
            }
            auto skill = TSkill::CreateCopy(*entry);
            skill->Level = item.Get_Level();
            if (skill->SpecificationRequired) skill->Specification = item.Get_Specification();
            else if (const std::string specification = item.Get_Specification(); !specification.empty())
                Skip(item.Node(), Entry("specification", specification) + " of " + Entry("skill", skill->Name) +
                                      " (it takes none)");
            c_.Resources.Add(std::move(skill));
        }
    }

    void ReadSongs(const TXMLSongsType& songs) {
        for (const TXMLSongType item : songs) {
            const TSong* entry = FindSong(item.Get_Description(), item.Get_Realm());
            if (entry == nullptr) {
                Skip(item.Node(), SongEntry(item.Get_Description(), item.Get_Realm()));
                continue;
            }
            auto song = TSong::CreateCopy(*entry);
            song->Level = item.Get_Level();
            c_.Resources.Add(std::move(song));
        }
    }

    void ReadServants(const TXMLServantsType& servants) {
        for (const TXMLServantType item : servants) {
            auto servant = std::make_unique<TServant>();
            servant->Name = item.Get_Description();
            servant->ServantClass = ReadRow(item, item.Get_ServantClass(), "servantClass",
                                            ServantClasses.size(), "a servant class");
            servant->Level = item.Get_Level();
            c_.Resources.Add(std::move(servant));
        }
    }

    static std::unique_ptr<TVessel> ReadVessel(const TXMLVesselType& item) {
        auto vessel = std::make_unique<TVessel>();
        vessel->Name = item.Get_Description();
        const TXMLCharismaType charisma = item.Get_Charisma();
        vessel->Charisma->Name = charisma.Get_Description();
        vessel->Charisma->Level = charisma.Get_Level();
        const TXMLRoleType role = item.Get_Role();
        vessel->Role->Name = role.Get_Description();
        vessel->Role->Status = role.Get_Status();
        vessel->Role->Level = role.Get_Level();
        vessel->Level = item.Get_Level();
        return vessel;
    }

    void ReadVessels(const TXMLVesselsType& vessels) {
        if (!celestial_) {
            // A mortal has exactly one vessel, the body that came with the
            // concept; further items are ignored.
            auto first = vessels.begin();
            if (first == vessels.end()) return;
            auto vessel = ReadVessel(*first);
            vessel->Granted = true;
            c_.Resources.Add(std::move(vessel));
            mortalVesselRead_ = true;
            for (auto item = std::next(first); item != vessels.end(); ++item)
                Skip((*item).Node(), Entry("vessel", (*item).Get_Description()) + " (a mortal has one vessel)");
            return;
        }
        for (const TXMLVesselType item : vessels) c_.Resources.Add(ReadVessel(item));
    }

    void ReadArtifacts(const TXMLArtifactsType& artifacts) {
        for (const TXMLArtifactType item : artifacts) {
            auto artifact = std::make_unique<TArtifact>();
            artifact->Name = item.Get_Description();
            const std::string realm = item.Get_Realm();
            artifact->Realm = RealmRow(realm).value_or(0);
            const std::string what = Entry("artifact", artifact->Name);
            if (!realm.empty() && !RealmRow(realm))
                Skip(item.Node(), Entry("realm", realm) + " of " + what + " (read as \"" +
                                      std::string(Realms[0]) + "\")");
            // What the artifact's realm does not use.
            const std::string unused = " (not read: the artifact is " + std::string(Realms[artifact->Realm]) + ")";
            const pugi::xml_node node = item.Node();
            static constexpr std::array<const char*, 3> byRealm = {TXMLBindingType::Tag, TXMLSkillType::Tag,
                                                                   TXMLSongType::Tag};
            for (std::size_t r = 0; r < byRealm.size(); ++r)
                if (r != artifact->Realm && node.child(byRealm[r]))
                    Skip(node.child(byRealm[r]), "element <" + std::string(byRealm[r]) + "> of " + what + unused);
            if (const pugi::xml_attribute reliquary = node.attribute("reliquaryType"); reliquary && artifact->Realm != 2)
                Skip(node, "attribute reliquaryType=\"" + Cut(XmlSafeText(reliquary.value())) + "\" of " + what + unused);
            if (artifact->Realm == 0) {
                artifact->Level = item.Get_Binding().Get_Level();
            } else if (artifact->Realm == 1) {
                const TXMLSkillType skill = item.Get_Skill();
                artifact->Skill = FindSkill(skill.Get_Description());
                artifact->Level = skill.Get_Level();
                // The artifact holds the catalogue's skill, without a specification.
                if (const std::string specification = skill.Get_Specification();
                    artifact->Skill != nullptr && !specification.empty())
                    Skip(skill.Node(), Entry("specification", specification) + " of the skill of " + what);
                if (artifact->Skill == nullptr && !skill.Get_Description().empty())
                    Skip(item.Node(), Entry("skill", skill.Get_Description()) + " of " + Entry("artifact", artifact->Name));
            } else {
                const TXMLSongType song = item.Get_Song();
                artifact->Song = FindSong(song.Get_Description(), song.Get_Realm());
                artifact->Level = song.Get_Level();
                if (artifact->Song == nullptr && !song.Get_Description().empty())
                    Skip(item.Node(), SongEntry(song.Get_Description(), song.Get_Realm()) + " of " +
                                          Entry("artifact", artifact->Name));
                artifact->ReliquaryType = ReadRow(item, item.Get_ReliquaryType(), "reliquaryType", 3,
                                                  "a reliquary type");
            }
            c_.Resources.Add(std::move(artifact));
        }
    }

    // Every attunement is the record's own copy. The choir attunement that
    // comes with the superior for the character's kind is granted again, so
    // the character has the points left that it had when it was saved.
    void ReadAttunements(const TXMLAttunementsType& attunements) {
        const TSuperior* superior = c_.Superior();
        const TResource* grantedEntry = nullptr;
        // As when the superior was chosen: a superior of the other side
        // offers no attunement of this kind, and "Grigori" has none.
        if (superior != nullptr && c_.CelestialKind)
            grantedEntry = GrantedChoirAttunement(*superior, *c_.CelestialKind);
        const std::vector<std::uint8_t> sideSuperiors = SuperiorRowsOf(SideOf(c_.Concept, c_.CelestialKind));

        for (const TXMLAttunementType item : attunements) {
            const std::string name = item.Get_Description();
            const std::int32_t found = c_.Resources.Count();
            // Without a matched superior there are no choir attunements to
            // find; the servitor attunements are still found by side.
            if (superior != nullptr)
                for (const TResource* entry : superior->ChoirAttunements) {
                    const auto* choir = dynamic_cast<const TChoirAttunement*>(entry);
                    if (choir == nullptr || choir->Name != name) continue;
                    auto copy = TChoirAttunement::CreateCopy(*choir);
                    if (entry == grantedEntry && !grantedGiven_) {
                        copy->Granted = true;
                        grantedGiven_ = true;
                    }
                    c_.Resources.Add(std::move(copy));
                }
            for (const std::uint8_t s : sideSuperiors)
                for (const TResource* entry : Superiors()[s]->ServitorAttunements) {
                    const auto* servitor = dynamic_cast<const TServitorAttunement*>(entry);
                    if (servitor != nullptr && servitor->Name == name)
                        c_.Resources.Add(TServitorAttunement::CreateCopy(*servitor));
                }
            if (c_.Resources.Count() == found) Skip(item.Node(), Entry("attunement", name));
        }
    }

    void ReadDiscords(const TXMLDiscordsType& discords) {
        for (const TXMLDiscordType item : discords) {
            const TDiscord* entry = FindDiscord(item.Get_Description());
            if (entry == nullptr) {
                Skip(item.Node(), Entry("discord", item.Get_Description()));
                continue;
            }
            auto discord = TDiscord::CreateCopy(*entry);
            discord->Specification = item.Get_Specification();
            discord->Level = item.Get_Level();
            c_.Resources.Add(std::move(discord));
        }
    }

    THalvaneCharacter& c_;
    TSkippedList& skipped_;
    bool celestial_ = false;
    bool mortalVesselRead_ = false;
    bool grantedGiven_ = false;
};

} // namespace

TReadResult ReadCharacterXml(std::string_view data, const std::string& subject) {
    // Messages count lines and columns in the UTF-8 text, whatever the
    // file's own encoding.
    TXmlText decoded;
    try {
        decoded = DecodeXml(data);
    } catch (const EXmlEncodingError& e) {
        throw ECharacterFileError(Arg(Tr("CharacterFiles", "Cannot load %1: %2."), {subject, e.what()}),
                                  {TFileProblem::NotACharacterFile, {}, e.what()});
    }
    const std::string_view text = decoded.Converted ? std::string_view(*decoded.Converted) : data;
    // pugixml parses this copy in place, so values point into it.
    std::string buffer(text);
    try {
        pugi::xml_document document;
        TReplacements disallowed;
        ParseWellFormed(text, buffer, document, disallowed);

        TReadResult result;
        result.Character = std::make_unique<THalvaneCharacter>();
        TSkippedList skipped;
        FindLeftOut(document, skipped);
        TCharacterReader(*result.Character, skipped).Read(GetCharacter(document));

        // What was replaced comes first: it concerns the whole file.
        if (decoded.Invalid.Count > 0)
            result.Skipped.push_back(
                ReplacedEntry(Arg(Tr("CharacterFiles", "text that is not valid %1 was replaced by \"\xEF\xBF\xBD\" at %2",
                                     "an encoding's name, where in the file"),
                                  {decoded.Encoding, "%1"}),
                              Arg(Tr("CharacterFiles",
                                     "text that is not valid %1 was replaced by \"\xEF\xBF\xBD\" in %2 places, the first "
                                     "at %3",
                                     "an encoding's name, how many places, where in the file"),
                                  {decoded.Encoding, "%1", "%2"}),
                              decoded.Invalid, text));
        if (decoded.Disallowed.Count > 0 && (disallowed.Count == 0 || decoded.Disallowed.First < disallowed.First))
            disallowed.First = decoded.Disallowed.First;
        disallowed.Count += decoded.Disallowed.Count;
        if (disallowed.Count > 0)
            result.Skipped.push_back(ReplacedEntry(
                Tr("CharacterFiles", "a character that XML does not allow was replaced by \"\xEF\xBF\xBD\" at %1",
                   "where in the file"),
                Tr("CharacterFiles",
                   "characters that XML does not allow were replaced by \"\xEF\xBF\xBD\" in %1 places, the first at %2",
                   "how many places, where in the file"),
                disallowed, text));
        skipped.MoveTo(result.Skipped);
        return result;
    } catch (const EXMLNodeError& e) {
        const std::string where = Location(text, e.Offset());
        throw ECharacterFileError(where.empty() ? Arg(Tr("CharacterFiles", "Cannot load %1: %2."), {subject, e.what()})
                                                : Arg(Tr("CharacterFiles", "Cannot load %1, %2: %3.",
                                                         "the file, where in it (line 3, column 7), what is wrong"),
                                                      {subject, where, e.what()}),
                                  {TFileProblem::NotACharacterFile, where, e.what()});
    }
}

} // namespace halvane::xmlstore
