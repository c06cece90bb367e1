/*
 * Turns a character record into an XML document and back, using pugixml under the typed TXML
 * wrapper classes. Saving runs CheckSavable first, then BuildDocument fills a document through the
 * wrappers, and TStringWriter collects it as raw UTF-8 text, which Save passes to
 * ReplaceFileSafely or SaveToStream writes out. Loading reads at most MaxFileSize bytes from a
 * file or stream. LoadFromBuffer then parses them and adds well-formedness checks that pugixml
 * skips, and TCharacterReader fills a new character, matching names against the Skills, Songs,
 * Discords and Superiors catalogues. Read errors carry a byte offset as EXMLNodeError and leave as
 * ECharacterFileError with a line and column.
 */
#include "uHalvaneXMLDAO.h"

#include "uHalvaneCharacterSheetXMLInterface.h"
#include "uHalvaneFiles.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>
#include <unordered_set>

namespace halvane {
namespace {

// ------------------------------------------------------------------- writing

// Checks that keep Save from writing a file that Load would refuse or that
// would make a reader index past a table.
void CheckSavable(const THalvaneCharacter& c, const std::string& subject) {
    // Each check throws through refuse, so the first failure ends the save; SaveToString calls
    // this before building anything, which is why the message can say nothing was written.
    const auto refuse = [&subject](const std::string& why) {
        throw ECharacterFileError("Cannot save " + subject + ": " + why + "; nothing was written.");
    };
    // Must come first: every later check and BuildDocument dereference Concept without looking.
    if (!c.Concept) refuse("the character has no concept yet");
    // The loader's ReadRow fails a concept row at or past Concepts.size(), so such a record could
    // be saved but never loaded again.
    if (*c.Concept >= Concepts.size())
        refuse("the character's concept is row " + std::to_string(*c.Concept) +
               ", which is not a concept");
    // Such files would be refused on loading: the character would be lost
    // although the save looked successful.
    if (IsCelestialConcept(*c.Concept) && !c.CelestialKind)
        refuse("a celestial character needs its celestial kind before it can be saved; choose one on the "
               "Concept step");
    // ReadResourceGroups fails a mortal file with no vessel, so saving one would lose the
    // character on the next load.
    if (IsMortalConcept(*c.Concept)) {
        bool hasVessel = false;
        // Any resource whose dynamic type is TVessel, or derives from it, counts.
        for (const TResource* r : c.Resources) hasVessel = hasVessel || dynamic_cast<const TVessel*>(r) != nullptr;
        if (!hasVessel) refuse("a mortal character needs its vessel, and this one has none");
    }
    // Checked only when a kind is set; a non-celestial record may carry none.
    if (c.CelestialKind && *c.CelestialKind >= CelestialKinds.size())
        refuse("the character's celestial kind is row " + std::to_string(*c.CelestialKind) +
               ", which is not a celestial kind");
    // Mirrors the loader's ReadRow limits for servant classes (ServantClasses.size()) and
    // reliquary types (three rows).
    for (const TResource* r : c.Resources) {
        if (const auto* servant = dynamic_cast<const TServant*>(r);
            servant != nullptr && servant->ServantClass >= ServantClasses.size())
            refuse("the servant \"" + servant->Name + "\" has class row " +
                   std::to_string(servant->ServantClass) + ", which is not a servant class");
        // Only a realm-2 artifact has its reliquary type written and read back; other realms never
        // store it, so it is not checked for them.
        if (const auto* artifact = dynamic_cast<const TArtifact*>(r);
            artifact != nullptr && artifact->Realm == 2 && artifact->ReliquaryType > 2)
            refuse("the artifact \"" + artifact->Name + "\" has reliquary type " +
                   std::to_string(artifact->ReliquaryType) + ", which is not 0, 1 or 2");
    }
}

// The realm's name, or empty text for a value outside the table (only a song
// made by hand can carry one; it then matches no catalogue song on loading).
std::string_view RealmName(std::uint8_t realm) {
    // Songs keep their realm as text in the file, and FindSong turns it back into a row.
    return realm < Realms.size() ? Realms[realm] : std::string_view();
}

// A resource goes to the first branch whose dynamic_cast succeeds, so it lands in at most one
// group, in the order the record lists it.
void WriteResource(const TResource& r, TXMLResourcesType resources) {
    if (const auto* skill = dynamic_cast<const TSkill*>(&r)) {
        // Add appends a new item to the group; a level and specification are written for every
        // skill, whether or not the catalogue entry needs one.
        TXMLSkillType node = resources.Get_Skills().Add();
        node.Set_Description(skill->Name);
        node.Set_Specification(skill->Specification);
        node.Set_Level(skill->Level);
    } else if (const auto* song = dynamic_cast<const TSong*>(&r)) {
        TXMLSongType node = resources.Get_Songs().Add();
        node.Set_Description(song->Name);
        // Unlike artifacts, a song's realm is not clamped, so an out-of-table realm becomes empty
        // text.
        node.Set_Realm(RealmName(song->Realm));
        node.Set_Level(song->Level);
    } else if (const auto* servant = dynamic_cast<const TServant*>(&r)) {
        TXMLServantType node = resources.Get_Servants().Add();
        node.Set_Description(servant->Name);
        // Stored as a row number; ReadServants checks it with ReadRow.
        node.Set_ServantClass(servant->ServantClass);
        node.Set_Level(servant->Level);
    } else if (const auto* vessel = dynamic_cast<const TVessel*>(&r)) {
        TXMLVesselType node = resources.Get_Vessels().Add();
        node.Set_Description(vessel->Name);
        // Charisma and Role are dereferenced unchecked; ReadVessel reads back the same fields from
        // the same child nodes.
        const TXMLCharismaType charisma = node.Get_Charisma();
        charisma.Set_Description(vessel->Charisma->Name);
        charisma.Set_Level(vessel->Charisma->Level);
        const TXMLRoleType role = node.Get_Role();
        role.Set_Description(vessel->Role->Name);
        role.Set_Level(vessel->Role->Level);
        role.Set_Status(vessel->Role->Status);
        // The vessel's own level is written after its charisma and role children.
        node.Set_Level(vessel->Level);
    } else if (const auto* artifact = dynamic_cast<const TArtifact*>(&r)) {
        TXMLArtifactType node = resources.Get_Artifacts().Add();
        node.Set_Description(artifact->Name);
        // Any realm other than ethereal or celestial is priced and read back
        // as corporeal, so it is written as one.
        const std::uint8_t realm = artifact->Realm <= 2 ? artifact->Realm : 0;
        // realm is clamped to 0, 1 or 2 just above, so only the first three rows of Realms are
        // used here.
        node.Set_Realm(Realms[realm]);
        if (realm == 0) {
            // Realm 0 keeps only a level, under Binding; ReadArtifacts reads it from the same
            // place.
            node.Get_Binding().Set_Level(artifact->Level);
        } else if (realm == 1) {
            // An artifact whose skill matched no catalogue entry keeps an
            // empty reference; it is written with an empty name.
            const TXMLSkillType bound = node.Get_Skill();
            // A null skill is written as empty text; on loading FindSkill then looks up the empty
            // name.
            bound.Set_Description(artifact->Skill != nullptr ? artifact->Skill->Name : "");
            bound.Set_Specification(artifact->Skill != nullptr ? artifact->Skill->Specification : "");
            bound.Set_Level(artifact->Level);
        } else {
            const TXMLSongType held = node.Get_Song();
            // As with skills, a missing song becomes an empty name and realm, which FindSong
            // cannot match to a catalogue realm.
            held.Set_Description(artifact->Song != nullptr ? artifact->Song->Name : "");
            held.Set_Realm(artifact->Song != nullptr ? RealmName(artifact->Song->Realm) : "");
            held.Set_Level(artifact->Level);
            // CheckSavable has already limited this to 0, 1 or 2 for realm 2, the only realm that
            // reaches this line.
            node.Set_ReliquaryType(artifact->ReliquaryType);
        }
    } else if (const auto* attunement = dynamic_cast<const TAttunement*>(&r)) {
        TXMLAttunementType node = resources.Get_Attunements().Add();
        node.Set_Description(attunement->Name);
        // Only the superior's name is stored; the attunement's own catalogue is searched by name
        // when loading.
        node.Set_Superior(attunement->Superior != nullptr ? attunement->Superior->Name : "");
    } else if (const auto* discord = dynamic_cast<const TDiscord*>(&r)) {
        TXMLDiscordType node = resources.Get_Discords().Add();
        node.Set_Description(discord->Name);
        node.Set_Specification(discord->Specification);
        node.Set_Level(discord->Level);
    }
    // Anything else (a lone charisma or role) has no place in the file.
}

// Indexed by force group (0 to 2) and then position. ReadForces ignores these names and reads by
// position, so position 0 must stay Characteristic1 and position 1 Characteristic2.
constexpr std::array<std::array<const char*, 2>, 3> CharacteristicNames = {{
    {"strength", "agility"}, {"intelligence", "precision"}, {"will", "perception"}}};

void BuildDocument(const THalvaneCharacter& c, pugi::xml_document& document) {
    // SaveToString passes format_no_declaration, which stops pugixml adding its own declaration,
    // so this node, with version only, is the one written.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");

    const TXMLCharacterType root = GetCharacter(document);
    root.Set_Name(c.Name);
    // Safe to dereference because CheckSavable refused a record with no concept.
    root.Set_Concept(*c.Concept);
    // The reader reads celestialKind only for a celestial concept, so for other concepts the
    // attribute is written and then ignored.
    if (c.CelestialKind) root.Set_CelestialKind(*c.CelestialKind);
    root.Set_Word(c.Word);

    const TXMLForcesType forces = root.Get_Forces();
    const std::array<TXMLForcesGroupType, 3> groups = {
        forces.Get_CorporealForces(), forces.Get_EtherealForces(), forces.Get_CelestialForces()};
    // g is both the index into groups and the GetForces index: corporeal, ethereal and celestial
    // in that order, the same order ReadForces uses.
    for (std::int32_t g = 0; g < 3; ++g) groups[static_cast<std::size_t>(g)].Set_Value(c.GetForces(g).Forces);
    for (std::int32_t g = 0; g < 3; ++g) {
        const auto index = static_cast<std::size_t>(g);
        // Exactly two items per group; the reader fails a group with fewer and ignores any beyond
        // two.
        const TXMLAttributeType first = groups[index].Add();
        first.Set_Name(CharacteristicNames[index][0]);
        first.Set_Value(c.GetForces(g).Characteristic1);
        const TXMLAttributeType second = groups[index].Add();
        second.Set_Name(CharacteristicNames[index][1]);
        second.Set_Value(c.GetForces(g).Characteristic2);
    }

    // With no superior no node is written. A non-celestial loader still builds an own superior
    // from the empty name it then reads.
    if (const TSuperior* superior = c.Superior()) {
        const TXMLSuperiorType node = root.Get_Superior();
        node.Set_Name(superior->Name);
        node.Set_Word(superior->Word);
    }

    // The whole element is left out when there are no distinctions.
    if (c.Distinctions.Count() > 0) {
        const TXMLDistinctionsType distinctions = root.Get_Distinctions();
        for (const TDistinction* d : c.Distinctions) distinctions.Add().Set_Name(d->Name);
    }

    const TXMLResourcesType resources = root.Get_Resources();
    // The stored points are written as they are, not recomputed from the resources.
    resources.Set_Value(c.ResourcePoints);
    for (const TResource* r : c.Resources) WriteResource(*r, resources);
}

// Collects pugixml's output in memory; pugixml may call write many times in chunks, and each chunk
// is appended.
class TStringWriter : public pugi::xml_writer {
public:
    std::string Text;
    void write(const void* data, std::size_t size) override {
        Text.append(static_cast<const char*>(data), size);
    }
};

// ------------------------------------------------------------------- reading

[[noreturn]] void NotWellFormed(const std::string& what, pugi::xml_node at) {
    // offset_debug gives the node's byte offset in the parsed text, or a negative value, for which
    // Location gives no position.
    throw EXMLNodeError("the file is not well-formed XML: " + what, at.offset_debug());
}

// Top-level nodes and attributes that pugixml lets through but XML forbids.
void CheckWellFormed(const pugi::xml_document& document) {
    bool sawElement = false;
    // true only for the document's first child; the loop's step clears it after the first pass.
    bool first = true;
    for (pugi::xml_node n = document.first_child(); n; n = n.next_sibling(), first = false) {
        switch (n.type()) {
        case pugi::node_element:
            // pugixml's parse_fragment accepts several top-level elements, so the second one is
            // caught here.
            if (sawElement)
                NotWellFormed(std::string("a second element <") + n.name() + "> follows the root element", n);
            sawElement = true;
            break;
        case pugi::node_pcdata:
        // NotWellFormed never returns, so this case does not fall through into the declaration
        // case.
        case pugi::node_cdata: NotWellFormed("text stands outside the root element", n);
        case pugi::node_declaration:
            // parse_declaration keeps the declaration as a node, so its position can be checked.
            if (!first) NotWellFormed("the XML declaration is not at the start", n);
            break;
        // Comments, processing instructions and a doctype may stand anywhere outside the root.
        default: break;
        }
    }
    // Offset -1 means the message gets no line or column.
    if (!sawElement) throw EXMLNodeError("the file holds no XML element", -1);

    // Walk the tree without recursion: a file may nest elements very deep.
    std::unordered_set<std::string_view> names;
    // A pre-order walk of the root's subtree that uses the tree's parent links instead of a stack.
    pugi::xml_node n = document.document_element();
    while (n) {
        if (n.type() == pugi::node_element && n.first_attribute()) {
            // The set is emptied for each element; its string_views point into the document, which
            // outlives the walk.
            names.clear();
            for (pugi::xml_attribute a : n.attributes())
                if (!names.insert(a.name()).second)
                    NotWellFormed(std::string("element <") + n.name() + "> has the attribute \"" + a.name() +
                             "\" twice",
                         n);
        }
        // Descend first; only when a node has no children does the walk move sideways or up.
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        // Climb until some ancestor has a next sibling; reaching the document node ends the walk
        // by making n null.
        while (n && !n.next_sibling()) {
            n = n.parent();
            if (n.type() == pugi::node_document) n = pugi::xml_node();
        }
        if (n) n = n.next_sibling();
    }
}

// Row numbers keep their lowest eight bits; a row past the end of its table
// would make every later user index past it, so it fails the load.
std::uint8_t ReadRow(const TXMLNode& node, std::int32_t value, const char* attribute,
                     std::size_t rows, const char* table) {
    // Example: 257 gives row 1, and -1 gives 255 (0xFF), which fails unless the table has 256
    // rows.
    const auto row = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFu);
    if (row >= rows) {
        std::string found = std::to_string(value);
        // row != value compares after promotion, so it holds whenever bits above the lowest eight
        // were set or the value was negative, and the message then shows both numbers.
        if (row != value) found += ", whose lowest eight bits give " + std::to_string(row);
        node.Fail(std::string("attribute \"") + attribute + "\" holds " + found + ", which is not " +
                  table + " (rows 0 to " + std::to_string(rows - 1) + ")");
    }
    return row;
}

std::optional<std::uint8_t> RealmRow(std::string_view text) {
    // The first row whose text matches exactly wins; no match gives nullopt.
    for (std::size_t i = 0; i < Realms.size(); ++i)
        if (Realms[i] == text) return static_cast<std::uint8_t>(i);
    return std::nullopt;
}

const TSkill* FindSkill(std::string_view name) {
    // The first catalogue entry with exactly this name; an unknown name gives nullptr, and callers
    // then drop the item or keep a null reference.
    for (const TSkill* skill : Skills())
        if (skill->Name == name) return skill;
    return nullptr;
}

const TSong* FindSong(std::string_view name, std::string_view realm) {
    // A realm text outside the table means no song can match.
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

// Fills one character from one document. celestial_ is set at the start of Read and steers every
// later step, and the flags hold state across the group readers, so each reader should be used for
// one Read only.
class TCharacterReader {
public:
    explicit TCharacterReader(THalvaneCharacter& c) : c_(c) {}

    void Read(const TXMLCharacterType& root) {
        c_.Name = root.Get_Name();
        c_.Word = root.Get_Word();
        // Read before anything else, because celestial_ and hence ReadSuperior, vessels and
        // attunements depend on it.
        c_.Concept = ReadRow(root, root.Get_Concept(), "concept", Concepts.size(), "a concept");
        celestial_ = IsCelestialConcept(*c_.Concept);
        // For a non-celestial concept any celestialKind attribute is ignored and the record's
        // CelestialKind is left as it was.
        if (celestial_)
            c_.CelestialKind = ReadRow(root, root.Get_CelestialKind(), "celestialKind",
                                       CelestialKinds.size(), "a celestial kind");

        ReadForces(root.Get_Forces());
        // Must come before the resources: ReadAttunements needs the superior this sets.
        ReadSuperior(root.Get_Superior());
        for (const TXMLDistinctionType item : root.Get_Distinctions()) {
            auto distinction = std::make_unique<TDistinction>();
            distinction->Name = item.Get_Name();
            c_.Distinctions.Add(std::move(distinction));
        }

        const TXMLResourcesType resources = root.Get_Resources();
        // Taken as stored, not recomputed from the resources read below.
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
            // By position: the names of the items are not looked at.
            auto item = group.begin();
            // Fewer than two items fails, and the message reports the count; a third or later item
            // is ignored.
            if (item == group.end() || std::next(item) == group.end())
                group.Fail("it has " + std::to_string(group.Count()) +
                           " <Attribute> items; it needs two");
            target.Characteristic1 = (*item).Get_Value();
            target.Characteristic2 = (*std::next(item)).Get_Value();
        }
    }

    void ReadSuperior(const TXMLSuperiorType& node) {
        const std::string name = node.Get_Name();
        // A non-celestial character owns its superior, built from whatever name is stored, even an
        // empty one.
        if (!celestial_) {
            auto own = std::make_unique<TSuperior>();
            own->Name = name;
            c_.SetOwnSuperior(std::move(own));
            return;
        }
        // A celestial superior must be a catalogue entry; an empty or unknown name leaves the
        // superior unset.
        if (name.empty()) return;
        // SetSuperior runs for every match, so if names repeat in the catalogue the last one wins.
        for (const TSuperior* superior : Superiors())
            if (superior->Name == name) c_.SetSuperior(superior);
    }

    // The groups are read in the order they stand in the file, each kind in
    // file order. A file this store wrote lists them in the order their kinds
    // first appeared in the saved record, so loading and saving again gives
    // the same document. Only the first element of each group tag counts.
    void ReadResourceGroups(const TXMLResourcesType& resources) {
        // Holds the group tags seen so far; a repeated group tag is skipped whole.
        std::unordered_set<std::string_view> seen;
        for (pugi::xml_node group = resources.Node().first_child(); group;
             group = group.next_sibling()) {
            // Text, comments and unknown tags fall through every branch and are ignored.
            if (group.type() != pugi::node_element || !seen.insert(group.name()).second) continue;
            const std::string_view tag = group.name();
            if (tag == TXMLSkillsType::Tag) ReadSkills(TXMLSkillsType(group));
            else if (tag == TXMLSongsType::Tag) ReadSongs(TXMLSongsType(group));
            else if (tag == TXMLServantsType::Tag) ReadServants(TXMLServantsType(group));
            else if (tag == TXMLVesselsType::Tag) ReadVessels(TXMLVesselsType(group));
            else if (tag == TXMLArtifactsType::Tag) ReadArtifacts(TXMLArtifactsType(group));
            else if (tag == TXMLAttunementsType::Tag) {
                // A mortal's attunements are dropped on loading.
                if (celestial_) ReadAttunements(TXMLAttunementsType(group));
            } else if (tag == TXMLDiscordsType::Tag) ReadDiscords(TXMLDiscordsType(group));
        }
        // Checked after all groups, so the vessel group may stand anywhere among them.
        if (!celestial_ && !mortalVesselRead_)
            resources.Get_Vessels().Fail("a mortal character needs a <Vessel>, and there is none");
    }

    void ReadSkills(const TXMLSkillsType& skills) {
        for (const TXMLSkillType item : skills) {
            // A skill not in the catalogue is dropped silently; a kept one starts as a copy of the
            // catalogue entry, so only level and specification come from the file.
            const TSkill* entry = FindSkill(item.Get_Description());
            if (entry == nullptr) continue;
            auto skill = TSkill::CreateCopy(*entry);
            skill->Level = item.Get_Level();
            // A stored specification is discarded where the catalogue entry needs none.
            if (skill->SpecificationRequired) skill->Specification = item.Get_Specification();
            c_.Resources.Add(std::move(skill));
        }
    }

    void ReadSongs(const TXMLSongsType& songs) {
        for (const TXMLSongType item : songs) {
            const TSong* entry = FindSong(item.Get_Description(), item.Get_Realm());
            if (entry == nullptr) continue;
            auto song = TSong::CreateCopy(*entry);
            song->Level = item.Get_Level();
            c_.Resources.Add(std::move(song));
        }
    }

    void ReadServants(const TXMLServantsType& servants) {
        for (const TXMLServantType item : servants) {
            auto servant = std::make_unique<TServant>();
            servant->Name = item.Get_Description();
            // A row past ServantClasses fails the whole load rather than dropping the servant.
            servant->ServantClass = ReadRow(item, item.Get_ServantClass(), "servantClass",
                                            ServantClasses.size(), "a servant class");
            servant->Level = item.Get_Level();
            c_.Resources.Add(std::move(servant));
        }
    }

    // Static because it touches no reader state; it serves both the mortal and the celestial path.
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
            // Marks the mortal's single vessel as the one that came with the concept.
            vessel->Granted = true;
            c_.Resources.Add(std::move(vessel));
            mortalVesselRead_ = true;
            return;
        }
        // A celestial keeps every vessel in file order, none marked granted.
        for (const TXMLVesselType item : vessels) c_.Resources.Add(ReadVessel(item));
    }

    void ReadArtifacts(const TXMLArtifactsType& artifacts) {
        for (const TXMLArtifactType item : artifacts) {
            auto artifact = std::make_unique<TArtifact>();
            artifact->Name = item.Get_Description();
            // Unknown realm text falls back to 0, so a hand-made artifact with a bad realm is read
            // from Binding.
            artifact->Realm = RealmRow(item.Get_Realm()).value_or(0);
            if (artifact->Realm == 0) {
                artifact->Level = item.Get_Binding().Get_Level();
            } else if (artifact->Realm == 1) {
                const TXMLSkillType skill = item.Get_Skill();
                // An unmatched skill keeps a null reference, which WriteResource writes back with
                // an empty name.
                artifact->Skill = FindSkill(skill.Get_Description());
                artifact->Level = skill.Get_Level();
            } else {
                const TXMLSongType song = item.Get_Song();
                artifact->Song = FindSong(song.Get_Description(), song.Get_Realm());
                artifact->Level = song.Get_Level();
                // Three rows: 2 passes, 3 fails, and 258 keeps its lowest bits as 2 and passes.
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
        // May be null for a celestial whose superior name matched nothing; then only servitor
        // attunements can be found.
        const TSuperior* superior = c_.Superior();
        const TResource* grantedEntry = nullptr;
        // As when the superior was chosen: a superior of the other side
        // offers no attunement of this kind, and "Grigori" has none.
        if (superior != nullptr && c_.CelestialKind)
            grantedEntry = GrantedChoirAttunement(*superior, *c_.CelestialKind);
        // The superiors of the character's side, whose servitor attunements are searched by name.
        const std::vector<std::uint8_t> sideSuperiors = SuperiorRowsOf(SideOf(c_.Concept, c_.CelestialKind));

        // One file item may add several resources: every choir entry and every servitor entry with
        // that name is copied.
        for (const TXMLAttunementType item : attunements) {
            const std::string name = item.Get_Description();
            // Without a matched superior there are no choir attunements to
            // find; the servitor attunements are still found by side.
            if (superior != nullptr)
                for (const TResource* entry : superior->ChoirAttunements) {
                    const auto* choir = dynamic_cast<const TChoirAttunement*>(entry);
                    if (choir == nullptr || choir->Name != name) continue;
                    auto copy = TChoirAttunement::CreateCopy(*choir);
                    // Only the first copy of the granted entry is marked; a second listing of it
                    // is read as bought.
                    if (entry == grantedEntry && !grantedGiven_) {
                        copy->Granted = true;
                        grantedGiven_ = true;
                    }
                    c_.Resources.Add(std::move(copy));
                }
            // Indexes Superiors() with rows returned by SuperiorRowsOf.
            for (const std::uint8_t s : sideSuperiors)
                for (const TResource* entry : Superiors()[s]->ServitorAttunements) {
                    const auto* servitor = dynamic_cast<const TServitorAttunement*>(entry);
                    if (servitor != nullptr && servitor->Name == name)
                        c_.Resources.Add(TServitorAttunement::CreateCopy(*servitor));
                }
        }
    }

    void ReadDiscords(const TXMLDiscordsType& discords) {
        for (const TXMLDiscordType item : discords) {
            // Unknown discords are dropped; the specification is always kept, unlike skills.
            const TDiscord* entry = FindDiscord(item.Get_Description());
            if (entry == nullptr) continue;
            auto discord = TDiscord::CreateCopy(*entry);
            discord->Specification = item.Get_Specification();
            discord->Level = item.Get_Level();
            c_.Resources.Add(std::move(discord));
        }
    }

    THalvaneCharacter& c_;
    bool celestial_ = false;
    // Set only by the non-celestial vessel path and checked once all groups are read.
    bool mortalVesselRead_ = false;
    // Ensures at most one granted choir attunement across the whole file.
    bool grantedGiven_ = false;
};

// 1-based line and column (in characters) of a byte offset in UTF-8 text.
std::string Location(std::string_view text, std::ptrdiff_t offset) {
    // A negative offset, or one past the end, gives empty text, and the caller then leaves the
    // position out.
    if (offset < 0 || static_cast<std::size_t>(offset) > text.size()) return {};
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < static_cast<std::size_t>(offset); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace

std::string THalvaneXMLDAO::Subject() const {
    // An empty FileName, as when saving to a stream or loading from a buffer, names the data in
    // general.
    return FileName.empty() ? std::string("character data") : "character file \"" + FileName + "\"";
}

std::string THalvaneXMLDAO::SaveToString(const THalvaneCharacter& character) const {
    // Runs before the document is built, so a refused record produces no output at all.
    CheckSavable(character, Subject());
    pugi::xml_document document;
    BuildDocument(character, document);
    TStringWriter writer;
    // format_raw writes no indentation or line breaks; the explicit declaration node still comes
    // first.
    document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(writer.Text);
}

void THalvaneXMLDAO::SaveToStream(const THalvaneCharacter& character, std::ostream& out) const {
    const std::string text = SaveToString(character);
    // Flushed before the state is checked, so a failure that shows up only on flush is reported
    // too.
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) throw ECharacterFileError("Cannot save " + Subject() + ": the data could not be written.");
}

void THalvaneXMLDAO::Save(const THalvaneCharacter& character) {
    // Outside the try, so SaveToString's own ECharacterFileError is not wrapped a second time.
    const std::string text = SaveToString(character);
    try {
        ReplaceFileSafely(FileName, text);
    } catch (const std::runtime_error& e) {
        // ReplaceFileSafely's reasons name no file, so the subject is added here.
        throw ECharacterFileError("Cannot save " + Subject() + ": " + e.what() + ".");
    }
}

std::unique_ptr<THalvaneCharacter> THalvaneXMLDAO::Load() {
    std::string data;
    try {
        // ReadFileLimited refuses anything larger than MaxFileSize before reading it; its plain
        // reason is wrapped with the subject.
        data = ReadFileLimited(FileName, MaxFileSize);
    } catch (const std::runtime_error& e) {
        throw ECharacterFileError("Cannot load " + Subject() + ": " + e.what() + ".");
    }
    // Outside the try, so parse errors keep their own message and location.
    return LoadFromBuffer(data);
}

std::unique_ptr<THalvaneCharacter> THalvaneXMLDAO::LoadFromStream(std::istream& in) const {
    std::string data;
    std::array<char, 65536> chunk{};
    // A short last read fails but sets gcount, so its bytes are still appended; the loop ends when
    // a read gets no bytes. Checking after each chunk caps memory near MaxFileSize plus one chunk.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        data.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (data.size() > MaxFileSize)
            throw ECharacterFileError("Cannot load " + Subject() + ": it is larger than " +
                                      std::to_string(MaxFileSize / (1024 * 1024)) +
                                      " MiB, far beyond any character; it was not read.");
    }
    // Only bad() is an error; eof and fail are the normal end of the loop.
    if (in.bad()) throw ECharacterFileError("Cannot load " + Subject() + ": the data could not be read.");
    return LoadFromBuffer(data);
}

std::unique_ptr<THalvaneCharacter> THalvaneXMLDAO::LoadFromBuffer(std::string_view data) const {
    // Checked again because a buffer may come straight from a caller without passing Load or
    // LoadFromStream.
    if (data.size() > MaxFileSize)
        throw ECharacterFileError("Cannot load " + Subject() + ": it is larger than " +
                                  std::to_string(MaxFileSize / (1024 * 1024)) +
                                  " MiB, far beyond any character; it was not parsed.");
    // Declared outside the try so the catch can see it; it is set right after parsing, so an error
    // thrown before that still counts as UTF-8.
    bool utf8 = true;
    try {
        pugi::xml_document document;
        // parse_fragment lets pugixml accept several top-level nodes, text and an empty document;
        // CheckWellFormed then refuses those cases with specific messages.
        const pugi::xml_parse_result parsed = document.load_buffer(
            data.data(), data.size(),
            pugi::parse_default | pugi::parse_declaration | pugi::parse_fragment,
            pugi::encoding_auto);
        // For other encodings pugixml's offsets need not map onto bytes of data read as UTF-8, so
        // no location is given then.
        utf8 = parsed.encoding == pugi::encoding_utf8;
        if (!parsed)
            throw EXMLNodeError(std::string("the file is not well-formed XML: ") +
                                    parsed.description() + " (pugixml status " +
                                    std::to_string(static_cast<int>(parsed.status)) + ")",
                                parsed.offset);
        // pugixml stops at a NUL byte and may report success on what came
        // before it; XML allows no NUL at all.
        if (utf8)
            if (const void* nul = std::memchr(data.data(), 0, data.size()))
                throw EXMLNodeError("the file is not well-formed XML: it holds a NUL byte",
                                    static_cast<const char*>(nul) - data.data());
        // Runs before the reader, so a malformed tree never reaches it.
        CheckWellFormed(document);

        auto character = std::make_unique<THalvaneCharacter>();
        // Any EXMLNodeError the reader raises also goes to the catch below, which adds the file
        // and position.
        TCharacterReader(*character).Read(GetCharacter(document));
        return character;
    } catch (const EXMLNodeError& e) {
        const std::string where = utf8 ? Location(data, e.Offset()) : std::string();
        throw ECharacterFileError("Cannot load " + Subject() + (where.empty() ? "" : ", " + where) +
                                  ": " + e.what() + ".");
    }
}

} // namespace halvane
