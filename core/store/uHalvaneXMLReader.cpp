#include "core/store/uHalvaneXMLReader.h"

#include "core/rules/uResourceKind.h"
#include "core/creation/uExperience.h"
#include "core/text/uTranslation.h"
#include "core/store/uCharacterFileErrors.h"
#include "core/store/uHalvaneCharacterSheetXMLInterface.h"
#include "core/store/uHalvaneXMLChecks.h"
#include "core/store/uPortrait.h"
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
    TCharacterReader(THalvaneCharacter& c, TSkippedList& skipped, TWrittenCharacter written)
        : c_(c), skipped_(skipped), unfinished_(written == TWrittenCharacter::MayBeUnfinished) {}

    void Read(const TXMLCharacterType& root) {
        c_.Name = root.Get_Name();
        c_.Word = root.Get_Word();
        if (!unfinished_ || root.Node().attribute("concept"))
            c_.Concept = ReadRow(root, root.Get_Concept(), "concept", TXMLCharacterType::Tag, Concepts.size(),
                                 //: Why a file cannot be read. %1: the attribute's name in the file (kept in
                                 //: English); %2: the number found; %3: the highest row allowed.
                                 TrNoop("CharacterFiles", "attribute \"%1\" holds %2, which is not a concept (rows 0 to %3)"));
        celestial_ = c_.Concept && IsCelestialConcept(*c_.Concept);
        mortal_ = c_.Concept && IsMortalConcept(*c_.Concept);
        if (celestial_ && (!unfinished_ || root.Node().attribute("celestialKind")))
            c_.CelestialKind =
                ReadRow(root, root.Get_CelestialKind(), "celestialKind", TXMLCharacterType::Tag, CelestialKinds.size(),
                        //: Why a file cannot be read. %1: the attribute's name in the file (kept in English); %2:
                        //: the number found; %3: the highest row allowed.
                        TrNoop("CharacterFiles",
                               "attribute \"%1\" holds %2, which is not a celestial kind (rows 0 to %3)"));
        else if (const pugi::xml_attribute kind = root.Node().attribute("celestialKind"))
            //: An entry in the list of what a load left out of the character, after "The file holds ... that this
            //: program does not keep:". %1: the number found; celestialKind and Character are the file's names,
            //: kept in English.
            Skip(root.Node(), Entry(Tr("CharacterFiles",
                                       "attribute celestialKind=\"%1\" of Character (a mortal has no celestial kind)"),
                                    XmlSafeText(kind.value())));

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
        if (root.Has_Experience()) ReadExperience(root.Get_Experience());
        if (root.Has_Journal()) ReadJournal(root.Get_Journal());
        if (const TXMLPortraitType portrait = root.Find_Portrait(); portrait.Node()) ReadPortrait(portrait);
        if (const TXMLNotesType notes = root.Find_Notes(); notes.Node()) ReadNotes(notes);
    }

private:
    // A portrait that cannot be kept is left out, and listed: the character
    // loads without it.
    void ReadPortrait(const TXMLPortraitType& node) {
        const std::string mediaType = node.Get_MediaType();
        std::optional<std::string> bytes = Base64Decode(node.Get_Base64());
        if (!bytes) {
            Skip(node.Node(), Tr("CharacterFiles", "the portrait (its text is not base64)"));
            return;
        }
        if (const auto problem = PortraitProblem(mediaType, *bytes)) {
            Skip(node.Node(), Arg(Tr("CharacterFiles", "the portrait (%1)", "why it cannot be kept"), {*problem}));
            return;
        }
        c_.Portrait = MakePortrait(mediaType, std::move(*bytes));
    }

    void ReadNotes(const TXMLNotesType& node) {
        std::string notes = NormalisedNotes(node.Get_Text());
        if (notes.size() > MaxNotesBytes) {
            //: An entry in the list of what a load left out of the character. %1 and %2: numbers of bytes, grouped.
            Skip(node.Node(), Arg(Tr("CharacterFiles", "the notes (they take %1 bytes, more than the %2 notes may take)"),
                                  {Grouped(notes.size()), Grouped(MaxNotesBytes)}));
            return;
        }
        c_.Notes = std::move(notes);
    }

    // A grant the window would refuse changes the budget beyond the rules:
    // the file is refused rather than read with another budget.
    void ReadExperience(const TXMLExperienceType& experience) {
        for (const TXMLGrantType item : experience) {
            TExperienceGrant grant{item.Get_Date(), item.Get_Points(), item.Get_Note()};
            if (const std::string refusal = ExperienceGrantRefusal(grant.Points, grant.Date, grant.Note);
                !refusal.empty())
                item.Fail(refusal);
            c_.Experience.push_back(std::move(grant));
        }
    }

    void ReadJournal(const TXMLJournalType& journal) {
        for (const TXMLEntryType item : journal) {
            TJournalEntry entry{item.Get_Date(), {}};
            if (!IsIsoDate(entry.Date))
                item.Fail(Tr("CharacterFiles", "the date of a journal entry must be a date written YYYY-MM-DD"));
            for (const TXMLChangeType change : item) entry.Changes.push_back(change.Get_Text());
            c_.Journal.push_back(std::move(entry));
        }
    }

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
            {
                const int count = static_cast<int>(group.Count());
                //: Why a file cannot be read; follows the name of a skill or distinction. %n: the number of items;
                //: Attribute is the file's name, kept in English.
                group.Fail(Tr("CharacterFiles", "it has %n <Attribute> items; it needs two", nullptr, count));
            }
            target.Characteristic1 = (*item).Get_Value();
            target.Characteristic2 = (*std::next(item)).Get_Value();
            for (std::size_t place = 0; place < 2; ++place, ++item) {
                const std::string name = (*item).Get_Name();
                const char* written = CharacteristicNames[static_cast<std::size_t>(g)][place];
                if (!name.empty() && name != written)
                    Skip((*item).Node(), Arg(Tr("CharacterFiles", "characteristic \"%1\" (read by its place, as \"%2\")",
                                                "the name in the file, the name of its place"),
                                             {Cut(name), written}));
            }
        }
    }

    // A celestial's superior is the catalogue's, whose word a save writes;
    // a mortal's is its own and keeps only its name.
    void ReadSuperior(const TXMLSuperiorType& node) {
        const std::string name = node.Get_Name();
        const std::string word = node.Get_Word();
        if (mortal_) {
            // A mortal always has a superior of its own, nameless when the
            // file names none; the wizard gives every mortal one, so what
            // it saves it loads.
            auto own = std::make_unique<TSuperior>();
            own->Name = name;
            c_.SetOwnSuperior(std::move(own));
            if (!word.empty())
                Skip(node.Node(),
                     //: An entry in the list of what a load left out of the character, after "The file holds ...
                     //: that this program does not keep:". %1: the word from the file.
                     Entry(Tr("CharacterFiles", "word \"%1\" of the superior (a mortal's superior has none)"), word));
            return;
        }
        for (const TSuperior* superior : Superiors())
            if (!name.empty() && superior->Name == name) c_.SetSuperior(superior);
        if (const TSuperior* superior = c_.Superior()) {
            // The catalogue's word is the superior's; a save writes it.
            if (!word.empty() && word != superior->Word)
                Skip(node.Node(), Arg(Tr("CharacterFiles", "word \"%1\" of superior \"%2\" (read as \"%3\")",
                                         "the word in the file, the superior, the word it is read as"),
                                      {Cut(word), Cut(name), Cut(superior->Word)}));
            return;
        }
        //: An entry in the list of what a load left out of the character, after "The file holds ... that this
        //: program does not keep:". %1: the superior's name from the file.
        if (!name.empty()) Skip(node.Node(), Entry(Tr("CharacterFiles", "superior \"%1\""), name));
        //: An entry in the list of what a load left out of the character, after "The file holds ... that this
        //: program does not keep:". %1: the word from the file.
        else if (!word.empty()) Skip(node.Node(), Entry(Tr("CharacterFiles", "word \"%1\" of a superior without a name"), word));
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
            if (!mortal_) ReadAttunements(TXMLAttunementsType(first[5]));
            //: An entry in the list of what a load left out of the character, after "The file holds ... that this
            //: program does not keep:". %1: the attunement's name from the file.
            else SkipAttunements(first[5], Tr("CharacterFiles", "attunement \"%1\" (a mortal has no attunements)"));
        }
        if (first[6]) ReadDiscords(TXMLDiscordsType(first[6]));

        if (mortal_ && !mortalVesselRead_)
            resources.Get_Vessels().Fail(Tr("CharacterFiles", "a mortal character needs a <Vessel>, and there is none"));
    }

    void Skip(pugi::xml_node at, std::string text) { skipped_.Add(at.offset_debug(), std::move(text)); }

    // Row numbers keep their lowest eight bits, as they always have; a value
    // that does not say the row it is read as is listed, as a save writes
    // the row. A row past the end of its table would make every later user
    // index past it, so it fails the load. owner names the element in the
    // entry (Character, servant "Rex"); notRow is the failure's pattern: the
    // attribute, what it holds, the last row.
    std::uint8_t ReadRow(const TXMLNode& node, std::int32_t value, const char* attribute, const std::string& owner,
                         std::size_t rows, const char* notRow) {
        const auto row = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFu);
        if (row >= rows) {
            const std::string found =
                row != value ? Arg(Tr("CharacterFiles", "%1, whose lowest eight bits give %2",
                                      "a number in the file, the row it is read as"),
                                   {std::to_string(value), std::to_string(row)})
                             : std::to_string(value);
            node.Fail(Arg(Tr("CharacterFiles", notRow), {attribute, found, std::to_string(rows - 1)}));
        }
        if (row != value)
            Skip(node.Node(), Arg(Tr("CharacterFiles", "attribute %1=\"%2\" of %3 (read as %4, from its lowest eight bits)",
                                     "an attribute, the number in the file, where it stands, the row it is read as"),
                                  {attribute, std::to_string(value), owner, std::to_string(row)}));
        return row;
    }

    // Every attunement of a group that is not read; pattern says why, "%1"
    // the attunement's name.
    void SkipAttunements(pugi::xml_node group, const std::string& pattern) {
        const TItemKind* kind = ItemKindOf(TXMLAttunementType::Tag);
        for (pugi::xml_node item = group.child(kind->Tag); item; item = item.next_sibling(kind->Tag))
            Skip(item, Entry(pattern, XmlSafeText(item.attribute(kind->NameAttribute).value())));
    }

    void ReadSkills(const TXMLSkillsType& skills) {
        for (const TXMLSkillType item : skills) {
            const TSkill* entry = FindSkill(item.Get_Description());
            if (entry == nullptr) {
                Skip(item.Node(), Entry(Tr("CharacterFiles", "skill \"%1\""), item.Get_Description()));
                continue;
            }
            auto skill = TSkill::CreateCopy(*entry);
            skill->Level = item.Get_Level();
            if (skill->SpecificationRequired) skill->Specification = item.Get_Specification();
            else if (const std::string specification = item.Get_Specification(); !specification.empty())
                //: An entry in the list of what a load left out of the character, after "The file holds ... that
                //: this program does not keep:". %1: what the skill is about ("Occult" in Knowledge (Occult)); %2:
                //: the skill's name; both from the file.
                Skip(item.Node(), Arg(Tr("CharacterFiles", "specification \"%1\" of skill \"%2\" (it takes none)"),
                                      {Cut(specification), Cut(skill->Name)}));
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
            servant->ServantClass =
                ReadRow(item, item.Get_ServantClass(), "servantClass",
                        ItemEntry(item.Node(), *ItemKindOf(TXMLServantType::Tag)), ServantClasses.size(),
                        //: Why a file cannot be read. %1: the attribute's name in the file (kept in English); %2:
                        //: the number found; %3: the highest row allowed.
                        TrNoop("CharacterFiles", "attribute \"%1\" holds %2, which is not a servant class (rows 0 to %3)"));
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
        if (mortal_) {
            // A mortal has exactly one vessel, the body that came with the
            // concept; further items are ignored.
            auto first = vessels.begin();
            if (first == vessels.end()) return;
            auto vessel = ReadVessel(*first);
            vessel->Granted = true;
            c_.Resources.Add(std::move(vessel));
            mortalVesselRead_ = true;
            for (auto item = std::next(first); item != vessels.end(); ++item)
                //: An entry in the list of what a load left out of the character, after "The file holds ... that
                //: this program does not keep:". %1: the vessel's description from the file.
                Skip((*item).Node(), Entry(Tr("CharacterFiles", "vessel \"%1\" (a mortal has one vessel)"),
                                           (*item).Get_Description()));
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
            const std::string name = Cut(artifact->Name);
            if (!realm.empty() && !RealmRow(realm))
                Skip(item.Node(), Arg(Tr("CharacterFiles", "realm \"%1\" of artifact \"%2\" (read as \"%3\")",
                                         "the realm in the file, the artifact's name, the realm it is read as"),
                                      {Cut(realm), name, Realms[0]}));
            // What the artifact's realm does not use.
            const std::string_view realmName = Realms[artifact->Realm];
            const pugi::xml_node node = item.Node();
            static constexpr std::array<const char*, 3> byRealm = {TXMLBindingType::Tag, TXMLSkillType::Tag,
                                                                   TXMLSongType::Tag};
            for (std::size_t r = 0; r < byRealm.size(); ++r)
                if (r != artifact->Realm && node.child(byRealm[r]))
                    Skip(node.child(byRealm[r]),
                         Arg(Tr("CharacterFiles", "element <%1> of artifact \"%2\" (not read: the artifact is %3)",
                                "an element, the artifact's name, its realm"),
                             {byRealm[r], name, realmName}));
            if (const pugi::xml_attribute reliquary = node.attribute("reliquaryType"); reliquary && artifact->Realm != 2)
                Skip(node, Arg(Tr("CharacterFiles",
                                  "attribute reliquaryType=\"%1\" of artifact \"%2\" (not read: the artifact is %3)",
                                  "the value in the file, the artifact's name, its realm"),
                               {Cut(XmlSafeText(reliquary.value())), name, realmName}));
            if (artifact->Realm == 0) {
                artifact->Level = item.Get_Binding().Get_Level();
            } else if (artifact->Realm == 1) {
                const TXMLSkillType skill = item.Get_Skill();
                artifact->Skill = FindSkill(skill.Get_Description());
                artifact->Level = skill.Get_Level();
                // The artifact holds the catalogue's skill, without a specification.
                if (const std::string specification = skill.Get_Specification();
                    artifact->Skill != nullptr && !specification.empty())
                    //: An entry in the list of what a load left out of the character, after "The file holds ...
                    //: that this program does not keep:". %1: what the skill is about ("Occult" in Knowledge
                    //: (Occult)); %2: the artifact's description; both from the file.
                    Skip(skill.Node(), Arg(Tr("CharacterFiles", "specification \"%1\" of the skill of artifact \"%2\""),
                                           {Cut(specification), name}));
                if (artifact->Skill == nullptr && !skill.Get_Description().empty())
                    //: An entry in the list of what a load left out of the character, after "The file holds ...
                    //: that this program does not keep:". %1: the skill's name; %2: the artifact's description;
                    //: both from the file.
                    Skip(item.Node(), Arg(Tr("CharacterFiles", "skill \"%1\" of artifact \"%2\""),
                                          {Cut(skill.Get_Description()), name}));
            } else {
                const TXMLSongType song = item.Get_Song();
                artifact->Song = FindSong(song.Get_Description(), song.Get_Realm());
                artifact->Level = song.Get_Level();
                if (artifact->Song == nullptr && !song.Get_Description().empty()) {
                    const std::string songRealm = song.Get_Realm();
                    Skip(item.Node(),
                         songRealm.empty()
                             ? //: An entry in the list of what a load left out of the character, after "The file
                               //: holds ... that this program does not keep:". %1: the song's name; %2: the
                               //: artifact's description; both from the file.
                               Arg(Tr("CharacterFiles", "song \"%1\" of artifact \"%2\""),
                                   {Cut(song.Get_Description()), name})
                             : Arg(Tr("CharacterFiles", "song \"%1\" (%2) of artifact \"%3\"",
                                      "a song's name, its realm, the artifact's name"),
                                   {Cut(song.Get_Description()), Cut(songRealm), name}));
                }
                artifact->ReliquaryType = ReadRow(
                    item, item.Get_ReliquaryType(), "reliquaryType",
                    ItemEntry(item.Node(), *ItemKindOf(TXMLArtifactType::Tag)), 3,
                    //: Why a file cannot be read. %1: the attribute's name in the file (kept in English); %2: the
                    //: number found; %3: the highest row allowed.
                    TrNoop("CharacterFiles", "attribute \"%1\" holds %2, which is not a reliquary type (rows 0 to %3)"));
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
        const TSide side = SideOf(c_.Concept, c_.CelestialKind);

        for (const TXMLAttunementType item : attunements) {
            const std::string name = item.Get_Description();
            const std::string named = item.Get_Superior();
            const std::int32_t found = c_.Resources.Count();
            // The superior a save writes is the one the attunement is read
            // under; where the file named another, the file's is lost.
            bool moved = false;
            const auto add = [&](std::unique_ptr<TAttunement> attunement) {
                const TSuperior* under = attunement->Superior;
                if (!moved && !named.empty() && under != nullptr && under->Name != named) {
                    moved = true;
                    Skip(item.Node(), Arg(Tr("CharacterFiles", "superior \"%1\" of attunement \"%2\" (read as \"%3\")",
                                             "the superior in the file, the attunement, the superior it is read under"),
                                          {Cut(named), Cut(name), Cut(under->Name)}));
                }
                c_.Resources.Add(std::move(attunement));
            };
            // Without a matched superior there are no choir attunements to
            // find; the servitor attunements are still found by side.
            if (superior != nullptr)
                for (const TResource* entry : superior->ChoirAttunements) {
                    const auto* choir = ResourceAs<TChoirAttunement>(entry);
                    if (choir == nullptr || choir->Name != name) continue;
                    auto copy = TChoirAttunement::CreateCopy(*choir);
                    if (entry == grantedEntry && !grantedGiven_) {
                        copy->Granted = true;
                        grantedGiven_ = true;
                    }
                    add(std::move(copy));
                }
            // The character's own superior's first, then the side's, as the
            // wizard records a purchase; failing both, the superior the item
            // names, rather than dropping an attunement the character held
            // (a remnant that changed sides keeps its superior's).
            const TServitorAttunement* servitor = ServitorAttunementFor(superior, side, name);
            if (servitor == nullptr) {
                for (const TSuperior* candidate : Superiors())
                    if (servitor == nullptr && candidate->Name == named)
                        servitor = ServitorAttunementFor(candidate, TSide::None, name);
            }
            if (servitor != nullptr) add(TServitorAttunement::CreateCopy(*servitor));
            if (c_.Resources.Count() == found) Skip(item.Node(), Entry(Tr("CharacterFiles", "attunement \"%1\""), name));
        }
    }

    void ReadDiscords(const TXMLDiscordsType& discords) {
        for (const TXMLDiscordType item : discords) {
            const TDiscord* entry = FindDiscord(item.Get_Description());
            if (entry == nullptr) {
                Skip(item.Node(), Entry(Tr("CharacterFiles", "discord \"%1\""), item.Get_Description()));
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
    // Both false only for an unfinished character without a concept, which
    // is read as a celestial's would be: catalogue superior, attunements.
    bool unfinished_ = false;
    bool celestial_ = false;
    bool mortal_ = false;
    bool mortalVesselRead_ = false;
    bool grantedGiven_ = false;
};

std::string CannotLoad(const TMessageSubject& subject) {
    return subject.Pick(Tr("CharacterFiles", "Cannot load character file \"%1\": %2.", "the file, what is wrong"),
                        Tr("CharacterFiles", "Cannot load character data: %2.", "what is wrong"));
}

} // namespace

TReadResult ReadCharacterXml(std::string_view data, const TMessageSubject& subject, TWrittenCharacter written) {
    // Messages count lines and columns in the UTF-8 text, whatever the
    // file's own encoding.
    TXmlText decoded;
    try {
        decoded = DecodeXml(data);
    } catch (const EXmlEncodingError& e) {
        throw ECharacterFileError(Arg(CannotLoad(subject), {subject.File, e.what()}),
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
        TCharacterReader(*result.Character, skipped, written).Read(GetCharacter(document));

        // What was replaced comes first: it concerns the whole file.
        if (decoded.Invalid.Count > 0) {
            const int invalid = CountForTr(decoded.Invalid.Count);
            result.Skipped.push_back(ReplacedEntry(
                Tr("CharacterFiles", "text that is not valid %1 was replaced by \"\xEF\xBF\xBD\" at %2",
                   "an encoding's name, where in the file"),
                Tr("CharacterFiles",
                   "text that is not valid %1 was replaced by \"\xEF\xBF\xBD\" in %2 places, the first at %3",
                   "an encoding's name, how many places, where in the file", invalid),
                decoded.Invalid, text, decoded.Encoding));
            result.SkippedAt.push_back(static_cast<std::ptrdiff_t>(decoded.Invalid.First));
        }
        if (decoded.Disallowed.Count > 0 && (disallowed.Count == 0 || decoded.Disallowed.First < disallowed.First))
            disallowed.First = decoded.Disallowed.First;
        disallowed.Count += decoded.Disallowed.Count;
        if (disallowed.Count > 0) {
            const int replaced = CountForTr(disallowed.Count);
            result.Skipped.push_back(ReplacedEntry(
                Tr("CharacterFiles", "a character that XML does not allow was replaced by \"\xEF\xBF\xBD\" at %1",
                   "where in the file"),
                Tr("CharacterFiles",
                   "characters that XML does not allow were replaced by \"\xEF\xBF\xBD\" in %1 places, the first at %2",
                   "how many places, where in the file", replaced),
                disallowed, text));
            result.SkippedAt.push_back(static_cast<std::ptrdiff_t>(disallowed.First));
        }
        skipped.MoveTo(result.Skipped, &result.SkippedAt);
        return result;
    } catch (const EXMLNodeError& e) {
        const std::string where = Location(text, e.Offset());
        const std::string there = subject.Pick(Tr("CharacterFiles", "Cannot load character file \"%1\", %2: %3.",
                                                  "the file, where in it (line 3, column 7), what is wrong"),
                                               Tr("CharacterFiles", "Cannot load character data, %2: %3.",
                                                  "where in it (line 3, column 7), what is wrong"));
        throw ECharacterFileError(where.empty() ? Arg(CannotLoad(subject), {subject.File, e.what()})
                                                : Arg(there, {subject.File, where, e.what()}),
                                  {TFileProblem::NotACharacterFile, where, e.what(), e.Offset()});
    }
}

} // namespace halvane::xmlstore
