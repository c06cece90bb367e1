#include "core/store/uHalvaneXMLWriter.h"

#include "core/text/uTranslation.h"
#include "core/rules/uResourceKind.h"
#include "core/store/uCharacterFileErrors.h"
#include "core/store/uHalvaneCharacterSheetXMLInterface.h"
#include "core/store/uHalvaneXMLChecks.h"
#include "core/store/uPortrait.h"
#include "core/text/uUtf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

namespace halvane::xmlstore {
namespace {

// Checks that keep Save from writing a file that Load would refuse or that
// would make a reader index past a table.
void CheckSavable(const THalvaneCharacter& c, const TMessageSubject& subject, TWrittenCharacter written) {
    const auto refuse = [&subject](const std::string& why) {
        throw ECharacterFileError(
            Arg(subject.Pick(Tr("CharacterFiles", "Cannot save character file \"%1\": %2; nothing was written.",
                                "the file, why not"),
                             Tr("CharacterFiles", "Cannot save character data: %2; nothing was written.", "why not")),
                {subject.File, why}));
    };
    const bool unfinished = written == TWrittenCharacter::MayBeUnfinished;
    if (!c.Concept && !unfinished) refuse(Tr("CharacterFiles", "the character has no concept yet"));
    if (c.Concept && *c.Concept >= Concepts.size())
        //: Why a file cannot be read. %1: a number.
        refuse(Arg(Tr("CharacterFiles", "the character's concept is row %1, which is not a concept"),
                   {std::to_string(*c.Concept)}));
    // Such files would be refused on loading: the character would be lost
    // although the save looked successful.
    if (c.Concept && IsCelestialConcept(*c.Concept) && !c.CelestialKind && !unfinished)
        refuse(Tr("CharacterFiles", "a celestial character needs its celestial kind before it can be saved; choose "
                                    "one on the Concept step"));
    if (c.Concept && IsMortalConcept(*c.Concept)) {
        bool hasVessel = false;
        for (const TResource* r : c.Resources) hasVessel = hasVessel || KindOf(*r) == TResourceKind::Vessel;
        if (!hasVessel) refuse(Tr("CharacterFiles", "a mortal character needs its vessel, and this one has none"));
    }
    if (c.CelestialKind && *c.CelestialKind >= CelestialKinds.size())
        //: Why a file cannot be read. %1: a number.
        refuse(Arg(Tr("CharacterFiles", "the character's celestial kind is row %1, which is not a celestial kind"),
                   {std::to_string(*c.CelestialKind)}));
    if (c.Portrait)
        if (const auto problem = PortraitProblem(c.Portrait->MediaType, c.Portrait->Bytes))
            //: Why a character was not saved. %1: why, a clause ("its media type ... is neither ...").
            refuse(Arg(Tr("CharacterFiles", "the portrait cannot be kept: %1"), {*problem}));
    if (c.Notes.size() > MaxNotesBytes)
        //: Why a character was not saved. %1 and %2: numbers of bytes, grouped.
        refuse(Arg(Tr("CharacterFiles", "the notes take %1 bytes, more than the %2 notes may take"),
                   {Grouped(c.Notes.size()), Grouped(MaxNotesBytes)}));
    for (const TResource* r : c.Resources) {
        if (const auto* servant = ResourceAs<TServant>(r);
            servant != nullptr && servant->ServantClass >= ServantClasses.size())
            //: Why a file cannot be read. %1: the servant's description from the file; %2: a number.
            refuse(Arg(Tr("CharacterFiles", "the servant \"%1\" has class row %2, which is not a servant class"),
                       {servant->Name, std::to_string(servant->ServantClass)}));
        if (const auto* artifact = ResourceAs<TArtifact>(r);
            artifact != nullptr && artifact->Realm == 2 && artifact->ReliquaryType > 2)
            //: Why a file cannot be read. %1: the artifact's description from the file; %2: a number.
            refuse(Arg(Tr("CharacterFiles", "the artifact \"%1\" has reliquary type %2, which is not 0, 1 or 2"),
                       {artifact->Name, std::to_string(artifact->ReliquaryType)}));
    }
}

// The realm's name, or empty text for a value outside the table (only a song
// made by hand can carry one; it then matches no catalogue song on loading).
std::string_view RealmName(std::uint8_t realm) {
    return realm < Realms.size() ? Realms[realm] : std::string_view();
}

// Each resource into the group of its kind.
class TResourceWriter : public IResourceVisitor {
public:
    explicit TResourceWriter(TXMLResourcesType resources) : resources_(resources) {}

    void Visit(const TSkill& skill) override {
        TXMLSkillType node = resources_.Get_Skills().Add();
        node.Set_Description(skill.Name);
        node.Set_Specification(skill.Specification);
        node.Set_Level(skill.Level);
    }
    void Visit(const TSong& song) override {
        TXMLSongType node = resources_.Get_Songs().Add();
        node.Set_Description(song.Name);
        node.Set_Realm(RealmName(song.Realm));
        node.Set_Level(song.Level);
    }
    void Visit(const TServant& servant) override {
        TXMLServantType node = resources_.Get_Servants().Add();
        node.Set_Description(servant.Name);
        node.Set_ServantClass(servant.ServantClass);
        node.Set_Level(servant.Level);
    }
    // A charisma or a role has a place in the file only as a part of its
    // vessel, which writes it.
    void Visit(const TCharisma&) override {}
    void Visit(const TRole&) override {}
    void Visit(const TVessel& vessel) override {
        TXMLVesselType node = resources_.Get_Vessels().Add();
        node.Set_Description(vessel.Name);
        const TXMLCharismaType charisma = node.Get_Charisma();
        charisma.Set_Description(vessel.Charisma->Name);
        charisma.Set_Level(vessel.Charisma->Level);
        const TXMLRoleType role = node.Get_Role();
        role.Set_Description(vessel.Role->Name);
        role.Set_Level(vessel.Role->Level);
        role.Set_Status(vessel.Role->Status);
        node.Set_Level(vessel.Level);
    }
    void Visit(const TArtifact& artifact) override {
        TXMLArtifactType node = resources_.Get_Artifacts().Add();
        node.Set_Description(artifact.Name);
        // Any realm other than ethereal or celestial is priced and read back
        // as corporeal, so it is written as one.
        const std::uint8_t realm = artifact.Realm <= 2 ? artifact.Realm : 0;
        node.Set_Realm(Realms[realm]);
        if (realm == 0) {
            node.Get_Binding().Set_Level(artifact.Level);
        } else if (realm == 1) {
            // An artifact whose skill matched no catalogue entry keeps an
            // empty reference; it is written with an empty name.
            const TXMLSkillType bound = node.Get_Skill();
            bound.Set_Description(artifact.Skill != nullptr ? artifact.Skill->Name : "");
            bound.Set_Specification(artifact.Skill != nullptr ? artifact.Skill->Specification : "");
            bound.Set_Level(artifact.Level);
        } else {
            const TXMLSongType held = node.Get_Song();
            held.Set_Description(artifact.Song != nullptr ? artifact.Song->Name : "");
            held.Set_Realm(artifact.Song != nullptr ? RealmName(artifact.Song->Realm) : "");
            held.Set_Level(artifact.Level);
            node.Set_ReliquaryType(artifact.ReliquaryType);
        }
    }
    void Visit(const TDiscord& discord) override {
        TXMLDiscordType node = resources_.Get_Discords().Add();
        node.Set_Description(discord.Name);
        node.Set_Specification(discord.Specification);
        node.Set_Level(discord.Level);
    }
    void Visit(const TChoirAttunement& attunement) override { WriteAttunement(attunement); }
    void Visit(const TServitorAttunement& attunement) override { WriteAttunement(attunement); }

private:
    void WriteAttunement(const TAttunement& attunement) {
        TXMLAttunementType node = resources_.Get_Attunements().Add();
        node.Set_Description(attunement.Name);
        node.Set_Superior(attunement.Superior != nullptr ? attunement.Superior->Name : "");
    }

    TXMLResourcesType resources_;
};

// A group's forces, and its characteristics under the names a save gives them.
void WriteForcesGroup(const TXMLForcesGroupType& group, const TForces& forces,
                      const std::array<const char*, 2>& names) {
    group.Set_Value(forces.Forces);
    const TXMLAttributeType first = group.Add();
    first.Set_Name(names[0]);
    first.Set_Value(forces.Characteristic1);
    const TXMLAttributeType second = group.Add();
    second.Set_Name(names[1]);
    second.Set_Value(forces.Characteristic2);
}

void WriteForces(const TXMLForcesType& node, const THalvaneCharacter& c) {
    WriteForcesGroup(node.Get_CorporealForces(), c.CorporealForces, CharacteristicNames[0]);
    WriteForcesGroup(node.Get_EtherealForces(), c.EtherealForces, CharacteristicNames[1]);
    WriteForcesGroup(node.Get_CelestialForces(), c.CelestialForces, CharacteristicNames[2]);
}

void WriteSuperior(const TXMLSuperiorType& node, const TSuperior& superior) {
    node.Set_Name(superior.Name);
    node.Set_Word(superior.Word);
}

void WriteDistinctions(const TXMLDistinctionsType& node, const TDistinctions& distinctions) {
    for (const TDistinction* d : distinctions) node.Add().Set_Name(d->Name);
}

// The place of a resource's group in a file: the order the reader reads the
// groups in, so that a record saves to the same text before and after a load
// (a mortal's body, the first resource it holds, would otherwise put its
// vessels before the skills bought after it, and a load moves them back).
int GroupPlace(TResourceKind kind) {
    switch (kind) {
    case TResourceKind::Skill: return 0;
    case TResourceKind::Song: return 1;
    case TResourceKind::Servant: return 2;
    case TResourceKind::Vessel: return 3;
    case TResourceKind::Artifact: return 4;
    case TResourceKind::ChoirAttunement:
    case TResourceKind::ServitorAttunement: return 5;
    case TResourceKind::Charisma:
    case TResourceKind::Role:
    case TResourceKind::Discord: break;
    }
    return 6;
}

void WriteResources(const TXMLResourcesType& node, const THalvaneCharacter& c) {
    node.Set_Value(c.ResourcePoints);
    // Each resource's group is asked once, not at every comparison of the sort.
    std::vector<std::pair<int, const TResource*>> ordered;
    ordered.reserve(static_cast<std::size_t>(c.Resources.Count()));
    for (const TResource* r : c.Resources) ordered.emplace_back(GroupPlace(KindOf(*r)), r);
    // Within a group, the record's own order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    TResourceWriter writer(node);
    for (const auto& [place, r] : ordered) r->Accept(writer);
}

void WriteExperience(const TXMLCharacterType& root, const THalvaneCharacter& c) {
    if (c.Experience.empty()) return;
    const TXMLExperienceType node = root.Get_Experience();
    for (const TExperienceGrant& grant : c.Experience) {
        const TXMLGrantType item = node.Add();
        item.Set_Date(grant.Date);
        item.Set_Points(grant.Points);
        item.Set_Note(grant.Note);
    }
}

void WriteJournal(const TXMLCharacterType& root, const THalvaneCharacter& c) {
    if (c.Journal.empty()) return;
    const TXMLJournalType node = root.Get_Journal();
    for (const TJournalEntry& entry : c.Journal) {
        const TXMLEntryType item = node.Add();
        item.Set_Date(entry.Date);
        for (const std::string& change : entry.Changes) item.Add().Set_Text(change);
    }
}

// The elements after the resources that a character has only sometimes, in
// the order a file holds them; each writes nothing when it has nothing, so
// a character without them saves as it always did.
using TOptionalPart = void (*)(const TXMLCharacterType&, const THalvaneCharacter&);
constexpr std::array<TOptionalPart, 2> OptionalParts = {WriteExperience, WriteJournal};

// The character's attributes, then its elements in the order a file holds
// them; a superior and distinctions only when it has them.
void WriteCharacter(const TXMLCharacterType& root, const THalvaneCharacter& c) {
    root.Set_Name(c.Name);
    // Only an unfinished character (a recovery copy) has none to write.
    if (c.Concept) root.Set_Concept(*c.Concept);
    if (c.CelestialKind) root.Set_CelestialKind(*c.CelestialKind);
    root.Set_Word(c.Word);
    WriteForces(root.Get_Forces(), c);
    if (const TSuperior* superior = c.Superior()) WriteSuperior(root.Get_Superior(), *superior);
    if (c.Distinctions.Count() > 0) WriteDistinctions(root.Get_Distinctions(), c.Distinctions);
    WriteResources(root.Get_Resources(), c);
    for (const TOptionalPart write : OptionalParts) write(root, c);
    // Last, and only when there are any: a character without them is
    // written as it always was, and a reader that does not know them skips them.
    if (c.Portrait) {
        const TXMLPortraitType portrait = root.Add_Portrait();
        portrait.Set_MediaType(c.Portrait->MediaType);
        portrait.Set_Base64(Base64Encode(c.Portrait->Bytes));
    }
    if (!c.Notes.empty()) root.Add_Notes().Set_Text(NormalisedNotes(c.Notes));
}

void BuildDocument(const THalvaneCharacter& c, pugi::xml_document& document) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    WriteCharacter(GetCharacter(document), c);
}

class TStringWriter : public pugi::xml_writer {
public:
    std::string Text;
    void write(const void* data, std::size_t size) override {
        Text.append(static_cast<const char*>(data), size);
    }
};

// ------------------------------------------------------------ too large

class TCountingWriter : public pugi::xml_writer {
public:
    std::size_t Size = 0;
    void write(const void*, std::size_t size) override { Size += size; }
};

// The bytes a value takes in an attribute, as the document is written.
std::size_t WrittenSize(std::string_view value) {
    std::size_t size = value.size();
    for (const char c : value) {
        if (c == '&') size += 4;        // &amp;
        else if (c == '<') size += 3;   // &lt;
        else if (c == '"') size += 5;   // &quot;
        else if (static_cast<unsigned char>(c) < 0x20) size += 4;  // &#NN;
    }
    return size;
}

std::string Mebibytes(std::size_t bytes) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f", static_cast<double>(bytes) / (1024.0 * 1024.0));
    // "1.2 MiB" in English, "1,2 MiB" where a comma marks the decimals.
    std::string number = text.data();
    if (const std::size_t point = number.find('.'); point != std::string::npos)
        number.replace(point, 1, Tr("CharacterFiles", ".", "the decimal point, as in 1.2 MiB"));
    return number + " MiB";
}

// Which text of the record an attribute of the written document holds.
// The attribute's name is the format's, in every language.
std::string TextLabel(pugi::xml_node element, std::string_view attribute) {
    const std::string_view tag = element.name();
    if (tag == TXMLCharacterType::Tag)
        return Arg(Tr("CharacterFiles", "the character's %1", "an attribute of the character: name, word"), {attribute});
    if (tag == TXMLSuperiorType::Tag)
        return Arg(Tr("CharacterFiles", "the superior's %1", "an attribute of the superior: name, word"), {attribute});
    if (const TItemKind* item = ItemKindOf(tag); item != nullptr && IsContainer(element.parent().name())) {
        if (attribute == item->NameAttribute) return Tr("CharacterFiles", item->NameOf);
        return Arg(Tr("CharacterFiles", "the %1 of %2", "an attribute, the item (skill \"Dodge\") that has it"),
                   {attribute, ItemEntry(element, *item)});
    }
    if (const TItemKind* owner = ItemKindOf(element.parent().name())) {
        const std::string item = ItemEntry(element.parent(), *owner);
        if (attribute != "description")
            return Arg(Tr("CharacterFiles", "the %1 of the <%2> of %3",
                          "an attribute, the element that has it, the item (skill \"Dodge\") it stands in"),
                       {attribute, tag, item});
        // The name of the part: the charisma or the role of a vessel, the
        // skill or the song of an artifact.
        static constexpr std::array<std::array<const char*, 2>, 4> parts = {{
            //: The place of a fault in a file, after "in" or a colon. %1: an entry such as vessel "Night Nurse".
            {TXMLCharismaType::Tag, TrNoop("CharacterFiles", "the charisma of %1")},
            //: The place of a fault in a file, after "in" or a colon. %1: an entry such as vessel "Night Nurse".
            {TXMLRoleType::Tag, TrNoop("CharacterFiles", "the role of %1")},
            //: The place of a fault in a file, after "in" or a colon. %1: an entry such as artifact "Ring".
            {TXMLSkillType::Tag, TrNoop("CharacterFiles", "the skill of %1")},
            //: The place of a fault in a file, after "in" or a colon. %1: an entry such as artifact "Ring".
            {TXMLSongType::Tag, TrNoop("CharacterFiles", "the song of %1")}}};
        for (const auto& [partTag, pattern] : parts)
            if (tag == partTag) return Arg(Tr("CharacterFiles", pattern), {item});
        std::string part(tag);
        std::transform(part.begin(), part.end(), part.begin(),
                       [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
        return Arg(Tr("CharacterFiles", "the %1 of %2", "an attribute, the item (skill \"Dodge\") that has it"),
                   {part, item});
    }
    //: The place of a fault in a file. %1: an XML attribute name; %2: an XML element name; both kept in English.
    return Arg(Tr("CharacterFiles", "the attribute %1 of <%2>"), {attribute, tag});
}

// A list's part of the file: "its 3 skills take 1.2 MiB". English says "its
// 1 skill takes", which a counted pattern cannot, so one item has its own.
std::string ListTakes(std::string_view tag, std::size_t items, const std::string& size) {
    const int count = CountForTr(items);
    const std::string many = Grouped(items);
    const bool one = items == 1;
    if (tag == TXMLDistinctionType::Tag)
        return one ? Arg(Tr("CharacterFiles", "its 1 distinction takes %1", "its size in the file"), {size})
                   : Arg(Tr("CharacterFiles", "its %1 distinctions take %2", "how many, their size in the file", count), {many, size});
    if (tag == TXMLSkillType::Tag)
        return one ? Arg(Tr("CharacterFiles", "its 1 skill takes %1", "its size in the file"), {size})
                   : Arg(Tr("CharacterFiles", "its %1 skills take %2", "how many, their size in the file", count), {many, size});
    if (tag == TXMLSongType::Tag)
        return one ? Arg(Tr("CharacterFiles", "its 1 song takes %1", "its size in the file"), {size})
                   : Arg(Tr("CharacterFiles", "its %1 songs take %2", "how many, their size in the file", count), {many, size});
    if (tag == TXMLServantType::Tag)
        return one ? Arg(Tr("CharacterFiles", "its 1 servant takes %1", "its size in the file"), {size})
                   : Arg(Tr("CharacterFiles", "its %1 servants take %2", "how many, their size in the file", count), {many, size});
    if (tag == TXMLVesselType::Tag)
        return one ? Arg(Tr("CharacterFiles", "its 1 vessel takes %1", "its size in the file"), {size})
                   : Arg(Tr("CharacterFiles", "its %1 vessels take %2", "how many, their size in the file", count), {many, size});
    if (tag == TXMLArtifactType::Tag)
        return one ? Arg(Tr("CharacterFiles", "its 1 artifact takes %1", "its size in the file"), {size})
                   : Arg(Tr("CharacterFiles", "its %1 artifacts take %2", "how many, their size in the file", count), {many, size});
    if (tag == TXMLAttunementType::Tag)
        return one ? Arg(Tr("CharacterFiles", "its 1 attunement takes %1", "its size in the file"), {size})
                   : Arg(Tr("CharacterFiles", "its %1 attunements take %2", "how many, their size in the file", count), {many, size});
    if (tag == TXMLDiscordType::Tag)
        return one ? Arg(Tr("CharacterFiles", "its 1 discord takes %1", "its size in the file"), {size})
                   : Arg(Tr("CharacterFiles", "its %1 discords take %2", "how many, their size in the file", count), {many, size});
    return {};
}

// What makes a written document of size bytes large, in words: the largest
// of its texts and lists, as many as make up half of it.
std::string WhatMakesItLarge(const pugi::xml_document& document, std::size_t size) {
    struct TPart {
        std::size_t Bytes;
        std::string Words;
    };
    std::vector<TPart> parts;

    // The longest text. A text that is half the file is the answer alone,
    // though the list that holds it is larger still.
    pugi::xml_attribute longest;
    pugi::xml_node owner;
    std::size_t longestBytes = 0;
    for (pugi::xml_node n = document.document_element(); n;) {
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
            if (const std::size_t bytes = WrittenSize(a.value()); bytes > longestBytes) {
                longest = a;
                owner = n;
                longestBytes = bytes;
            }
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && !n.next_sibling()) n = n.parent().type() == pugi::node_element ? n.parent() : pugi::xml_node();
        if (n) n = n.next_sibling();
    }
    if (longest) {
        const std::size_t characters = Utf8Length(longest.value());
        const int count = CountForTr(characters);
        const std::string text = Arg(Tr("CharacterFiles", "%1 is %2 characters long",
                                        "a text of the character, how many characters it has", count),
                                     {TextLabel(owner, longest.name()), Grouped(characters)});
        if (longestBytes >= size / 2) return text;
        parts.push_back({longestBytes, text});
    }

    // The lists: distinctions and each kind of resource.
    const pugi::xml_node root = document.document_element();
    std::vector<pugi::xml_node> lists = {root.child(TXMLDistinctionsType::Tag)};
    for (pugi::xml_node group = root.child(TXMLResourcesType::Tag).first_child(); group; group = group.next_sibling())
        lists.push_back(group);
    for (const pugi::xml_node list : lists) {
        const pugi::xml_node first = list.first_child();
        const TItemKind* kind = first ? ItemKindOf(first.name()) : nullptr;
        if (kind == nullptr) continue;
        TCountingWriter counter;
        list.print(counter, "", pugi::format_raw);
        std::size_t items = 0;
        for (pugi::xml_node item = first; item; item = item.next_sibling()) ++items;
        parts.push_back({counter.Size, ListTakes(kind->Tag, items, Mebibytes(counter.Size))});
    }

    std::stable_sort(parts.begin(), parts.end(), [](const TPart& a, const TPart& b) { return a.Bytes > b.Bytes; });
    std::string words;
    std::size_t covered = 0;
    for (std::size_t i = 0; i < parts.size() && i < 3 && covered < size / 2; ++i) {
        if (!words.empty()) words += "; ";
        words += parts[i].Words;
        covered += parts[i].Bytes;
    }
    return words;
}

} // namespace

std::string WriteCharacterXml(const THalvaneCharacter& character, const TMessageSubject& subject, std::size_t maxSize,
                              TWrittenCharacter written) {
    CheckSavable(character, subject, written);
    pugi::xml_document document;
    BuildDocument(character, document);
    TStringWriter writer;
    document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    // A file Load would refuse for its size would be a character lost.
    if (writer.Text.size() > maxSize)
        throw ECharacterFileTooLarge(
            Arg(subject.Pick(Tr("CharacterFiles",
                                "Cannot save character file \"%1\": its file would be %2, larger than the %3 MiB a "
                                "character file may hold: %4; nothing was written.",
                                "the file, its size, the largest size, what makes it large"),
                             Tr("CharacterFiles",
                                "Cannot save character data: its file would be %2, larger than the %3 MiB a character "
                                "file may hold: %4; nothing was written.",
                                "its size, the largest size, what makes it large")),
                {subject.File, Mebibytes(writer.Text.size()), std::to_string(maxSize / (1024 * 1024)),
                 WhatMakesItLarge(document, writer.Text.size())}));
    return std::move(writer.Text);
}

} // namespace halvane::xmlstore
