#include "core/store/uHalvaneXMLDAO.h"

#include "core/store/uHalvaneCharacterSheetXMLInterface.h"
#include "core/store/uHalvaneFiles.h"
#include "core/store/uPathForMessage.h"
#include "core/store/uXmlEncoding.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace halvane {
namespace {

// ------------------------------------------------------------------- writing

// Checks that keep Save from writing a file that Load would refuse or that
// would make a reader index past a table.
void CheckSavable(const THalvaneCharacter& c, const std::string& subject) {
    const auto refuse = [&subject](const std::string& why) {
        throw ECharacterFileError("Cannot save " + subject + ": " + why + "; nothing was written.");
    };
    if (!c.Concept) refuse("the character has no concept yet");
    if (*c.Concept >= Concepts.size())
        refuse("the character's concept is row " + std::to_string(*c.Concept) +
               ", which is not a concept");
    // Such files would be refused on loading: the character would be lost
    // although the save looked successful.
    if (IsCelestialConcept(*c.Concept) && !c.CelestialKind)
        refuse("a celestial character needs its celestial kind before it can be saved; choose one on the "
               "Concept step");
    if (IsMortalConcept(*c.Concept)) {
        bool hasVessel = false;
        for (const TResource* r : c.Resources) hasVessel = hasVessel || dynamic_cast<const TVessel*>(r) != nullptr;
        if (!hasVessel) refuse("a mortal character needs its vessel, and this one has none");
    }
    if (c.CelestialKind && *c.CelestialKind >= CelestialKinds.size())
        refuse("the character's celestial kind is row " + std::to_string(*c.CelestialKind) +
               ", which is not a celestial kind");
    for (const TResource* r : c.Resources) {
        if (const auto* servant = dynamic_cast<const TServant*>(r);
            servant != nullptr && servant->ServantClass >= ServantClasses.size())
            refuse("the servant \"" + servant->Name + "\" has class row " +
                   std::to_string(servant->ServantClass) + ", which is not a servant class");
        if (const auto* artifact = dynamic_cast<const TArtifact*>(r);
            artifact != nullptr && artifact->Realm == 2 && artifact->ReliquaryType > 2)
            refuse("the artifact \"" + artifact->Name + "\" has reliquary type " +
                   std::to_string(artifact->ReliquaryType) + ", which is not 0, 1 or 2");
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

constexpr std::array<std::array<const char*, 2>, 3> CharacteristicNames = {{
    {"strength", "agility"}, {"intelligence", "precision"}, {"will", "perception"}}};

void BuildDocument(const THalvaneCharacter& c, pugi::xml_document& document) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");

    const TXMLCharacterType root = GetCharacter(document);
    root.Set_Name(c.Name);
    root.Set_Concept(*c.Concept);
    if (c.CelestialKind) root.Set_CelestialKind(*c.CelestialKind);
    root.Set_Word(c.Word);

    const TXMLForcesType forces = root.Get_Forces();
    const std::array<TXMLForcesGroupType, 3> groups = {
        forces.Get_CorporealForces(), forces.Get_EtherealForces(), forces.Get_CelestialForces()};
    for (std::int32_t g = 0; g < 3; ++g) groups[static_cast<std::size_t>(g)].Set_Value(c.GetForces(g).Forces);
    for (std::int32_t g = 0; g < 3; ++g) {
        const auto index = static_cast<std::size_t>(g);
        const TXMLAttributeType first = groups[index].Add();
        first.Set_Name(CharacteristicNames[index][0]);
        first.Set_Value(c.GetForces(g).Characteristic1);
        const TXMLAttributeType second = groups[index].Add();
        second.Set_Name(CharacteristicNames[index][1]);
        second.Set_Value(c.GetForces(g).Characteristic2);
    }

    if (const TSuperior* superior = c.Superior()) {
        const TXMLSuperiorType node = root.Get_Superior();
        node.Set_Name(superior->Name);
        node.Set_Word(superior->Word);
    }

    if (c.Distinctions.Count() > 0) {
        const TXMLDistinctionsType distinctions = root.Get_Distinctions();
        for (const TDistinction* d : c.Distinctions) distinctions.Add().Set_Name(d->Name);
    }

    const TXMLResourcesType resources = root.Get_Resources();
    resources.Set_Value(c.ResourcePoints);
    TResourceWriter writer(resources);
    for (const TResource* r : c.Resources) r->Accept(writer);
}

class TStringWriter : public pugi::xml_writer {
public:
    std::string Text;
    void write(const void* data, std::size_t size) override {
        Text.append(static_cast<const char*>(data), size);
    }
};

// ------------------------------------------------------------------- reading

[[noreturn]] void NotWellFormed(const std::string& what, std::ptrdiff_t offset) {
    throw EXMLNodeError("the file is not well-formed XML: " + what, offset);
}

[[noreturn]] void NotWellFormed(const std::string& what, pugi::xml_node at) {
    NotWellFormed(what, at.offset_debug());
}

// A piece of the file as a message may show it: replaced where it is not
// text, and cut when long.
std::string Shown(std::string_view text) {
    constexpr std::size_t longest = 40;
    if (text.size() <= longest) return XmlSafeText(text);
    std::size_t cut = longest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return XmlSafeText(text.substr(0, cut)) + "...";
}

bool IsNameStart(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalpha(u) != 0 || c == '_' || c == ':' || u >= 0x80;
}

// Decodes the references in raw, a value or text as it stands in the file.
// The parser is told to leave them alone because it would keep an undeclared
// entity as plain text and end a value at "&#0;"; here both are errors.
// offset is where raw starts in the file, or -1. Returns false, and leaves out
// untouched, when raw holds no reference.
// References to characters XML does not allow (control characters, surrogates,
// U+FFFE, U+FFFF) read as U+FFFD; those in values are counted in disallowed.
bool DecodeReferences(std::string_view raw, std::ptrdiff_t offset, std::string& out,
                      TReplacements* disallowed = nullptr) {
    std::size_t i = raw.find('&');
    if (i == std::string_view::npos) return false;
    out.assign(raw.substr(0, i));
    while (i < raw.size()) {
        const std::size_t next = raw.find('&', i);
        if (next != i) {
            out.append(raw.substr(i, next == std::string_view::npos ? std::string_view::npos : next - i));
            if (next == std::string_view::npos) break;
            i = next;
        }
        const std::ptrdiff_t at = offset < 0 ? -1 : offset + static_cast<std::ptrdiff_t>(i);
        const std::size_t semicolon = raw.substr(i, 64).find(';');
        const std::string_view name =
            semicolon == std::string_view::npos ? std::string_view() : raw.substr(i + 1, semicolon - 1);
        const std::string reference = "\"&" + Shown(name) + ";\"";
        if (name == "amp") out += '&';
        else if (name == "lt") out += '<';
        else if (name == "gt") out += '>';
        else if (name == "quot") out += '"';
        else if (name == "apos") out += '\'';
        else if (!name.empty() && name[0] == '#') {
            const bool hex = name.size() > 1 && name[1] == 'x';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            std::uint32_t code = 0;
            const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
            if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
                !(std::isxdigit(static_cast<unsigned char>(digits[0])) != 0) || code > 0x10FFFF)
                NotWellFormed("the character reference " + reference + " names no character", at);
            if (code == 0)
                NotWellFormed("the character reference " + reference +
                                  " stands for a NUL character, which XML does not allow",
                              at);
            const bool allowed = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code < 0xD800) ||
                                 (code >= 0xE000 && code < 0xFFFE) || code >= 0x10000;
            if (allowed) {
                AppendUtf8(out, code);
            } else {
                if (disallowed != nullptr) disallowed->Add(at < 0 ? 0 : static_cast<std::size_t>(at));
                AppendUtf8(out, 0xFFFD);
            }
        } else if (!name.empty() && IsNameStart(name[0])) {
            NotWellFormed("the entity " + reference +
                              " is not declared; a character file knows only &amp; &lt; &gt; &quot; &apos; "
                              "and character references",
                          at);
        } else {
            NotWellFormed("an \"&\" starts no reference; the character itself is written \"&amp;\"", at);
        }
        i += semicolon + 1;
    }
    return true;
}

class TWellFormedCheck {
public:
    // text is the buffer the document was parsed from, in place.
    // References to characters XML does not allow are counted in disallowed.
    TWellFormedCheck(std::string_view text, TReplacements& disallowed) : text_(text), disallowed_(disallowed) {}

    // Top-level nodes and attributes that pugixml lets through but XML
    // forbids, and the references it was told to leave alone.
    void Run(pugi::xml_document& document) {
        bool sawElement = false;
        bool first = true;
        for (pugi::xml_node n = document.first_child(); n; n = n.next_sibling(), first = false) {
            switch (n.type()) {
            case pugi::node_element:
                if (sawElement)
                    NotWellFormed(std::string("a second element <") + n.name() + "> follows the root element", n);
                sawElement = true;
                break;
            case pugi::node_pcdata:
            case pugi::node_cdata: NotWellFormed("text stands outside the root element", n);
            case pugi::node_declaration:
                if (!first) NotWellFormed("the XML declaration is not at the start", n);
                break;
            default: break;
            }
        }
        if (!sawElement) throw EXMLNodeError("the file holds no XML element", -1);

        // Walk the tree without recursion: a file may nest elements very deep.
        pugi::xml_node n = document.document_element();
        while (n) {
            if (n.type() == pugi::node_element) CheckAttributes(n);
            else if (n.type() == pugi::node_pcdata) CheckText(n);
            if (n.first_child()) {
                n = n.first_child();
                continue;
            }
            while (n && !n.next_sibling()) {
                n = n.parent();
                if (n.type() == pugi::node_document) n = pugi::xml_node();
            }
            if (n) n = n.next_sibling();
        }
    }

private:
    std::ptrdiff_t OffsetOf(const char* value) const {
        const std::less_equal<const char*> notAfter;
        if (notAfter(text_.data(), value) && notAfter(value, text_.data() + text_.size()))
            return value - text_.data();
        return -1;
    }

    // The cost follows the element's own attributes: a few are compared in
    // pairs, many are sorted by name. Nothing is kept from element to element
    // that would make a small element pay for a large one before it.
    void CheckAttributes(pugi::xml_node element) {
        std::size_t count = 0;
        for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
            ++count;
            if (std::strchr(a.value(), '&') != nullptr &&
                DecodeReferences(a.value(), OffsetOf(a.value()), decoded_, &disallowed_))
                a.set_value(decoded_.c_str());
        }
        const auto twice = [&element](const char* name) {
            NotWellFormed(std::string("element <") + element.name() + "> has the attribute \"" + name + "\" twice",
                          element);
        };
        if (count <= 8) {
            for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
                for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute())
                    if (std::strcmp(a.name(), b.name()) == 0) twice(a.name());
            return;
        }
        names_.clear();
        for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) names_.push_back(a.name());
        std::sort(names_.begin(), names_.end());
        const auto same = std::adjacent_find(names_.begin(), names_.end());
        if (same != names_.end()) twice(same->data());
    }

    void CheckText(pugi::xml_node text) {
        if (std::strchr(text.value(), '&') != nullptr) DecodeReferences(text.value(), OffsetOf(text.value()), decoded_);
    }

    std::string_view text_;
    TReplacements& disallowed_;
    std::string decoded_;
    std::vector<std::string_view> names_;
};

// Whether the parser ran out of text with elements still open. At a wrong end
// tag its offset points at the tag's name, after "</"; at the end of the text,
// at the last character.
bool EndsWithOpenElements(const pugi::xml_parse_result& parsed, std::string_view text) {
    return parsed.status == pugi::status_end_element_mismatch &&
           !(parsed.offset >= 2 && text.substr(static_cast<std::size_t>(parsed.offset) - 2, 2) == "</");
}

// The parser's complaint in words a player understands.
std::string ParseErrorInWords(const pugi::xml_parse_result& parsed, std::string_view text) {
    switch (parsed.status) {
    case pugi::status_unrecognized_tag: return "a \"<\" starts nothing XML knows";
    case pugi::status_bad_pi: return "the XML declaration or a processing instruction is malformed or not closed";
    case pugi::status_bad_comment: return "a comment is malformed or not closed";
    case pugi::status_bad_cdata: return "a CDATA section is malformed or not closed";
    case pugi::status_bad_doctype: return "the document type declaration is malformed or not closed";
    case pugi::status_bad_pcdata: return "text between the tags is malformed";
    case pugi::status_bad_start_element: return "a start tag is cut off or malformed";
    case pugi::status_bad_attribute: return "an attribute is cut off or malformed";
    case pugi::status_bad_end_element: return "an end tag is cut off or malformed";
    case pugi::status_end_element_mismatch:
        return EndsWithOpenElements(parsed, text) ? "the file ends before every element is closed; it may be cut off"
                                                  : "an end tag does not match the element it closes";
    case pugi::status_no_document_element: return "the file holds no XML element";
    case pugi::status_out_of_memory: return "there is not enough memory to read it";
    default: return "it cannot be read as XML";
    }
}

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

// 1,234,567
std::string Grouped(std::size_t number) {
    const std::string digits = std::to_string(number);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// What a load left out, with where each stands in the file. An entry met
// again is counted, not listed again: a file of many copies of one unknown
// element gives one entry, whatever its size.
class TSkippedList {
public:
    void Add(std::ptrdiff_t offset, std::string text) {
        const auto [at, added] = index_.try_emplace(text, entries_.size());
        if (added) entries_.push_back({offset, std::move(text), 1});
        else ++entries_[at->second].Count;
    }

    // In file order; an entry found several times says how often.
    void MoveTo(std::vector<std::string>& out);

private:
    struct TEntry {
        std::ptrdiff_t Offset;
        std::string Text;
        std::size_t Count;
    };
    std::vector<TEntry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

// A name as a left-out entry shows it: cut when long.
std::string Cut(std::string_view name) {
    constexpr std::size_t longest = 60;
    if (name.size() <= longest) return std::string(name);
    std::size_t cut = longest;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return std::string(name.substr(0, cut)) + "...";
}

// How a left-out entry is named to the user: its kind and its name.
std::string Entry(std::string_view kind, std::string_view name) {
    return std::string(kind) + " \"" + Cut(name) + "\"";
}

std::string SongEntry(std::string_view name, std::string_view realm) {
    return Entry("song", name) + (realm.empty() ? std::string() : " (" + Cut(realm) + ")");
}

// A piece of text from the file as a left-out entry shows it: on one line,
// without the spaces around it, cut when long.
std::string Excerpt(std::string_view text) {
    std::string line;
    bool space = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            space = !line.empty();
            continue;
        }
        if (space) line += ' ';
        space = false;
        line += c;
        if (line.size() > 64) break;
    }
    return Cut(XmlSafeText(line));
}

// The items of the format: what each is called in an entry, and which of
// its attributes names it.
struct TItemKind {
    const char* Tag;
    const char* Kind;
    const char* NameAttribute;
};

constexpr TItemKind ItemKinds[] = {
    {TXMLSkillType::Tag, "skill", "description"},           {TXMLSongType::Tag, "song", "description"},
    {TXMLServantType::Tag, "servant", "description"},       {TXMLVesselType::Tag, "vessel", "description"},
    {TXMLArtifactType::Tag, "artifact", "description"},     {TXMLAttunementType::Tag, "attunement", "description"},
    {TXMLDiscordType::Tag, "discord", "description"},       {TXMLDistinctionType::Tag, "distinction", "name"}};

const TItemKind* ItemKindOf(std::string_view tag) {
    for (const TItemKind& kind : ItemKinds)
        if (tag == kind.Tag) return &kind;
    return nullptr;
}

// An item as entries name it: skill "Dodge", song "Dreams" (Ethereal).
std::string ItemEntry(pugi::xml_node item, const TItemKind& kind) {
    const std::string name = XmlSafeText(item.attribute(kind.NameAttribute).value());
    if (std::strcmp(kind.Tag, TXMLSongType::Tag) == 0) return SongEntry(name, XmlSafeText(item.attribute("realm").value()));
    return Entry(kind.Kind, name);
}

// Elements whose children are items (or, for Resources, groups of items).
bool IsContainer(std::string_view tag) {
    for (const char* container :
         {TXMLResourcesType::Tag, TXMLDistinctionsType::Tag, TXMLSkillsType::Tag, TXMLSongsType::Tag,
          TXMLServantsType::Tag, TXMLVesselsType::Tag, TXMLArtifactsType::Tag, TXMLAttunementsType::Tag,
          TXMLDiscordsType::Tag})
        if (tag == container) return true;
    return false;
}

// How many elements of a tag an element reads.
enum class TReads { First, FirstTwo, All };

struct TChildRule {
    const char* Tag;
    TReads Reads;
};

// The most kinds of child any element of the format has (Resources: 7).
constexpr std::size_t MostChildRules = 8;

// An element of the format: the attributes it may have and the children it
// reads. Everything else in a file is lost on the next save.
struct TShape {
    const char* Tag;
    std::vector<const char*> Attributes;
    std::vector<TChildRule> Children;
};

const TShape* ShapeOf(std::string_view tag) {
    using R = TReads;
    static const std::vector<TShape> shapes = {
        {TXMLCharacterType::Tag,
         {"name", "concept", "celestialKind", "word"},
         {{TXMLForcesType::Tag, R::First}, {TXMLSuperiorType::Tag, R::First},
          {TXMLDistinctionsType::Tag, R::First}, {TXMLResourcesType::Tag, R::First}}},
        {TXMLForcesType::Tag,
         {},
         {{TXMLCorporealForcesType::Tag, R::First}, {TXMLEtherealForcesType::Tag, R::First},
          {TXMLCelestialForcesType::Tag, R::First}}},
        {TXMLCorporealForcesType::Tag, {"value"}, {{TXMLAttributeType::Tag, R::FirstTwo}}},
        {TXMLEtherealForcesType::Tag, {"value"}, {{TXMLAttributeType::Tag, R::FirstTwo}}},
        {TXMLCelestialForcesType::Tag, {"value"}, {{TXMLAttributeType::Tag, R::FirstTwo}}},
        {TXMLAttributeType::Tag, {"name", "value"}, {}},
        {TXMLSuperiorType::Tag, {"name", "word"}, {}},
        {TXMLDistinctionsType::Tag, {}, {{TXMLDistinctionType::Tag, R::All}}},
        {TXMLDistinctionType::Tag, {"name"}, {}},
        {TXMLResourcesType::Tag,
         {"value"},
         {{TXMLSkillsType::Tag, R::First}, {TXMLSongsType::Tag, R::First}, {TXMLServantsType::Tag, R::First},
          {TXMLVesselsType::Tag, R::First}, {TXMLArtifactsType::Tag, R::First},
          {TXMLAttunementsType::Tag, R::First}, {TXMLDiscordsType::Tag, R::First}}},
        {TXMLSkillsType::Tag, {}, {{TXMLSkillType::Tag, R::All}}},
        {TXMLSkillType::Tag, {"description", "specification", "level"}, {}},
        {TXMLSongsType::Tag, {}, {{TXMLSongType::Tag, R::All}}},
        {TXMLSongType::Tag, {"description", "realm", "level"}, {}},
        {TXMLServantsType::Tag, {}, {{TXMLServantType::Tag, R::All}}},
        {TXMLServantType::Tag, {"description", "servantClass", "level"}, {}},
        {TXMLVesselsType::Tag, {}, {{TXMLVesselType::Tag, R::All}}},
        {TXMLVesselType::Tag,
         {"description", "level"},
         {{TXMLCharismaType::Tag, R::First}, {TXMLRoleType::Tag, R::First}}},
        {TXMLCharismaType::Tag, {"description", "level"}, {}},
        {TXMLRoleType::Tag, {"description", "status", "level"}, {}},
        {TXMLArtifactsType::Tag, {}, {{TXMLArtifactType::Tag, R::All}}},
        {TXMLArtifactType::Tag,
         {"description", "realm", "reliquaryType"},
         {{TXMLBindingType::Tag, R::First}, {TXMLSkillType::Tag, R::First}, {TXMLSongType::Tag, R::First}}},
        {TXMLBindingType::Tag, {"level"}, {}},
        {TXMLAttunementsType::Tag, {}, {{TXMLAttunementType::Tag, R::All}}},
        {TXMLAttunementType::Tag, {"description", "superior"}, {}},
        {TXMLDiscordsType::Tag, {}, {{TXMLDiscordType::Tag, R::All}}},
        {TXMLDiscordType::Tag, {"description", "specification", "level"}, {}}};
    static const bool fits = std::all_of(shapes.begin(), shapes.end(),
                                         [](const TShape& shape) { return shape.Children.size() <= MostChildRules; });
    if (!fits) throw std::logic_error("a shape of the format has more kinds of child than MostChildRules");
    for (const TShape& shape : shapes)
        if (tag == shape.Tag) return &shape;
    return nullptr;
}

// Finds what the file holds outside the format: unknown elements and
// attributes, text, comments, processing instructions, elements of which
// only the first is read, items out of their group. What the format holds
// but the character does not take (a name no catalogue knows) is for the
// reader to find.
class TLeftOutFinder {
public:
    explicit TLeftOutFinder(TSkippedList& skipped) : skipped_(skipped) {}

    void Run(const pugi::xml_document& document) {
        for (pugi::xml_node n = document.first_child(); n; n = n.next_sibling()) {
            if (n.type() == pugi::node_element) Visit(TPlace{nullptr, n, nullptr, 0}, *ShapeOf(TXMLCharacterType::Tag));
            else OtherNode(n, nullptr);
        }
    }

private:
    // Where an element stands. Put into words only for an entry: most
    // elements give none.
    struct TPlace {
        TPlace(const TPlace* parent, pugi::xml_node element, const TItemKind* item, std::size_t number)
            : Parent(parent), Element(element), Item(item), Number(number) {}

        const TPlace* Parent;
        pugi::xml_node Element;
        const TItemKind* Item;  // the item the element is, if it is one
        std::size_t Number;     // among the siblings of its tag, from 1; 0 when it has none

        bool InItem() const { return Item != nullptr || (Parent != nullptr && Parent->InItem()); }

        // Character/Forces/CorporealForces, skill "Dodge", <Charisma> of vessel "Body".
        const std::string& Words() const {
            if (words_.empty()) {
                if (Item != nullptr) words_ = ItemEntry(Element, *Item);
                else if (Parent == nullptr) words_ = Element.name();
                else if (Parent->InItem()) words_ = "<" + std::string(Element.name()) + "> of " + Parent->Words();
                else
                    words_ = Parent->Words() + "/" + Element.name() +
                             (Number > 0 ? "[" + std::to_string(Number) + "]" : "");
            }
            return words_;
        }

    private:
        mutable std::string words_;
    };

    void Skip(pugi::xml_node at, std::string text) { skipped_.Add(at.offset_debug(), std::move(text)); }

    void Visit(const TPlace& place, const TShape& shape) {
        const pugi::xml_node element = place.Element;
        // The unknown attributes of an element are one entry, showing a few.
        constexpr std::size_t shown = 3;
        std::string unknown;
        std::size_t count = 0;
        for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
            const bool known = std::any_of(shape.Attributes.begin(), shape.Attributes.end(),
                                           [&a](const char* name) { return std::strcmp(name, a.name()) == 0; });
            if (known || ++count > shown) continue;
            unknown += (count > 1 ? ", " : "") + Cut(XmlSafeText(a.name())) + "=\"" + Cut(XmlSafeText(a.value())) + "\"";
        }
        if (count > 0)
            Skip(element, (count == 1 ? "attribute " : "attributes ") + unknown +
                              (count > shown ? " and " + Grouped(count - shown) + " more" : "") + " of " +
                              place.Words());
        if (!element.first_child()) return;
        // Numbered only where the element has several children of one tag.
        std::array<std::size_t, MostChildRules> total{};
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
            if (const std::size_t k = RuleOf(shape, child); k < shape.Children.size()) ++total[k];
        std::array<std::size_t, MostChildRules> seen{};
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) {
                OtherNode(child, &place);
                continue;
            }
            const std::size_t k = RuleOf(shape, child);
            if (k >= shape.Children.size()) {
                Lose(child, place, nullptr);
                continue;
            }
            const std::size_t index = seen[k]++;
            const TChildRule& rule = shape.Children[k];
            if (rule.Reads == TReads::First && index > 0) {
                Lose(child, place, rule.Tag);
            } else if (rule.Reads == TReads::FirstTwo && index > 1) {
                Skip(child, "element <" + std::string(rule.Tag) + "> in " + place.Words() +
                                " (only the first two are read)");
            } else {
                const TItemKind* item = rule.Reads == TReads::All ? ItemKindOf(rule.Tag) : nullptr;
                Visit(TPlace{&place, child, item, total[k] > 1 ? index + 1 : 0}, *ShapeOf(rule.Tag));
            }
        }
    }

    static std::size_t RuleOf(const TShape& shape, pugi::xml_node child) {
        if (child.type() != pugi::node_element) return shape.Children.size();
        for (std::size_t k = 0; k < shape.Children.size(); ++k)
            if (std::strcmp(child.name(), shape.Children[k].Tag) == 0) return k;
        return shape.Children.size();
    }

    // Text, a comment or a processing instruction. The declaration and the
    // document type only say how the file is written.
    void OtherNode(pugi::xml_node node, const TPlace* place) {
        std::string what;
        switch (node.type()) {
        case pugi::node_pcdata:
        case pugi::node_cdata: what = "text \"" + Excerpt(node.value()); break;
        case pugi::node_comment: what = "comment \"" + Excerpt(node.value()); break;
        case pugi::node_pi:
            what = "processing instruction \"" + Excerpt(std::string(node.name()) + " " + node.value());
            break;
        default: return;
        }
        Skip(node, what + "\"" + (place != nullptr ? " in " + place->Words() : std::string()));
    }

    // An element that is not read, with what it holds. second is the tag of
    // the element of which it is a second one, or nothing when it has no
    // place where it stands.
    void Lose(pugi::xml_node element, const TPlace& place, const char* second) {
        const std::string_view tag = element.name();
        const std::string& label = place.Words();
        const bool empty = !element.first_attribute() && !element.first_child();
        if (IsContainer(tag)) {
            if (LoseItems(element, label + "/" + std::string(tag), second, tag == TXMLResourcesType::Tag) || empty)
                return;
        } else if (const TItemKind* item = ItemKindOf(tag); item != nullptr && second == nullptr) {
            Skip(element, ItemEntry(element, *item) + " (out of place in " + label + ")");
            return;
        }
        if (second != nullptr && empty) return;  // it held nothing
        Skip(element, "element <" + Cut(XmlSafeText(tag)) + "> in " + label + (second != nullptr ? " (a second one)" : ""));
    }

    // The items of a container that is not read; false when it holds none.
    bool LoseItems(pugi::xml_node container, const std::string& label, const char* second, bool groups) {
        bool any = false;
        for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (const TItemKind* item = ItemKindOf(child.name())) {
                Skip(child, ItemEntry(child, *item) +
                                (second != nullptr ? " (in a second <" + std::string(second) + ">)"
                                                   : " (out of place in " + label + ")"));
                any = true;
            } else if (groups && IsContainer(child.name())) {
                any = LoseItems(child, label + "/" + child.name(), second, false) || any;
            }
        }
        return any;
    }

    TSkippedList& skipped_;
};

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
            auto own = std::make_unique<TSuperior>();
            own->Name = name;
            c_.SetOwnSuperior(std::move(own));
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

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}


std::string Mebibytes(std::size_t bytes) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text.data();
}

// Which text of the record an attribute of the written document holds.
std::string TextLabel(pugi::xml_node element, std::string_view attribute) {
    const std::string_view tag = element.name();
    const std::string name(attribute);
    if (tag == TXMLCharacterType::Tag) return "the character's " + name;
    if (tag == TXMLSuperiorType::Tag) return "the superior's " + name;
    if (const TItemKind* item = ItemKindOf(tag); item != nullptr && IsContainer(element.parent().name())) {
        if (attribute == item->NameAttribute) return std::string("the name of a ") + item->Kind;
        return "the " + name + " of " + ItemEntry(element, *item);
    }
    if (const TItemKind* owner = ItemKindOf(element.parent().name())) {
        const std::string of = " of " + ItemEntry(element.parent(), *owner);
        if (attribute != "description") return "the " + name + " of the <" + std::string(tag) + ">" + of;
        std::string part(tag);  // the charisma, the role, the skill, the song
        std::transform(part.begin(), part.end(), part.begin(),
                       [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
        return "the " + part + of;
    }
    return "the attribute " + name + " of <" + std::string(tag) + ">";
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
        const std::string text = TextLabel(owner, longest.name()) + " is " +
                                 Grouped(CharacterCount(longest.value())) + " characters long";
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
        parts.push_back({counter.Size, "its " + Grouped(items) + " " + kind->Kind +
                                           (items == 1 ? " takes " : "s take ") + Mebibytes(counter.Size)});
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

void TSkippedList::MoveTo(std::vector<std::string>& out) {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const TEntry& a, const TEntry& b) { return a.Offset < b.Offset; });
    for (TEntry& entry : entries_)
        out.push_back(entry.Count == 1 ? std::move(entry.Text)
                                       : std::move(entry.Text) + " (" + Grouped(entry.Count) + " times)");
    entries_.clear();
    index_.clear();
}

// 1-based line and column (in characters) of a byte offset in UTF-8 text.
// A line ends at a line feed, a carriage return, or both together.
std::string Location(std::string_view text, std::ptrdiff_t offset) {
    if (offset < 0 || static_cast<std::size_t>(offset) > text.size()) return {};
    std::size_t line = 1;
    std::size_t column = 1;
    // A byte order mark is no character of the first line.
    const std::size_t start = text.substr(0, 3) == "\xEF\xBB\xBF" && offset >= 3 ? 3 : 0;
    for (std::size_t i = start; i < static_cast<std::size_t>(offset); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || (c == '\n' && (i == start || text[i - 1] != '\r'))) {
            ++line;
            column = 1;
        } else if (c != '\n' && (c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The entry that says what was replaced while the file was read.
// one and many say what was replaced, for one place and for several.
std::string ReplacedEntry(const std::string& one, const std::string& many, const TReplacements& replaced,
                          std::string_view text) {
    const std::string where = Location(text, static_cast<std::ptrdiff_t>(replaced.First));
    if (replaced.Count == 1) return one + " by \"\xEF\xBF\xBD\" at " + where;
    return many + " by \"\xEF\xBF\xBD\" in " + Grouped(replaced.Count) + " places, the first at " + where;
}

} // namespace

std::string THalvaneXMLDAO::Subject() const {
    return FileName.empty() ? std::string("character data") : "character file \"" + PathForMessage(FileName) + "\"";
}

std::string THalvaneXMLDAO::SaveToString(const THalvaneCharacter& character) const {
    CheckSavable(character, Subject());
    pugi::xml_document document;
    BuildDocument(character, document);
    TStringWriter writer;
    document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    // A file Load would refuse for its size would be a character lost.
    if (writer.Text.size() > MaxFileSize)
        throw ECharacterFileTooLarge("Cannot save " + Subject() + ": its file would be " +
                                     Mebibytes(writer.Text.size()) + ", larger than the " +
                                     std::to_string(MaxFileSize / (1024 * 1024)) + " MiB a character file may hold: " +
                                     WhatMakesItLarge(document, writer.Text.size()) + "; nothing was written.");
    return std::move(writer.Text);
}

void THalvaneXMLDAO::SaveToStream(const THalvaneCharacter& character, std::ostream& out) const {
    const std::string text = SaveToString(character);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) throw ECharacterFileError("Cannot save " + Subject() + ": the data could not be written.");
}

void THalvaneXMLDAO::Save(const THalvaneCharacter& character) {
    if (FileName.empty())
        throw ECharacterFileError("Cannot save a character file: no file was named; nothing was written.");
    saveWarnings_.clear();
    const std::string text = SaveToString(character);
    // The new character went to a new file under this name; a hard link's
    // other names still lead to the old file.
    const auto tell = [this](const TReplaceResult& result) {
        if (result.OtherNames == 1)
            saveWarnings_.push_back("The " + Subject() +
                                    " had another name (a hard link), which still holds the character as it was "
                                    "before this save: saving writes a new file under this name only.");
        else if (result.OtherNames > 1)
            saveWarnings_.push_back("The " + Subject() + " had " + std::to_string(result.OtherNames) +
                                    " other names (hard links), which still hold the character as it was before "
                                    "this save: saving writes a new file under this name only.");
    };
    try {
        tell(ReplaceFileSafely(FileName, text));
    } catch (const EReplacedNotFlushed& e) {
        tell(e.Result);
        throw ECharacterFileSavedUnsafely("Saved " + Subject() + ", but " + e.what() + ".");
    } catch (const std::runtime_error& e) {
        throw ECharacterFileError("Cannot save " + Subject() + ": " + e.what() + ".");
    }
}

const std::vector<std::string>& THalvaneXMLDAO::SaveWarnings() const noexcept { return saveWarnings_; }

std::unique_ptr<THalvaneCharacter> THalvaneXMLDAO::Load() {
    skipped_.clear();
    if (FileName.empty()) throw ECharacterFileError("Cannot load a character file: no file was named.");
    std::string data;
    try {
        data = ReadFileLimited(FileName, MaxFileSize);
    } catch (const std::runtime_error& e) {
        throw ECharacterFileError("Cannot load " + Subject() + ": " + e.what() + ".");
    }
    return LoadFromBuffer(data);
}

std::unique_ptr<THalvaneCharacter> THalvaneXMLDAO::LoadFromStream(std::istream& in) const {
    skipped_.clear();
    std::string data;
    std::array<char, 65536> chunk{};
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        data.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (data.size() > MaxFileSize)
            throw ECharacterFileError("Cannot load " + Subject() + ": it is larger than " +
                                      std::to_string(MaxFileSize / (1024 * 1024)) +
                                      " MiB, far beyond any character; it was not read.");
    }
    if (in.bad()) throw ECharacterFileError("Cannot load " + Subject() + ": the data could not be read.");
    return LoadFromBuffer(data);
}

std::unique_ptr<THalvaneCharacter> THalvaneXMLDAO::LoadFromBuffer(std::string_view data) const {
    skipped_.clear();
    if (data.size() > MaxFileSize)
        throw ECharacterFileError("Cannot load " + Subject() + ": it is larger than " +
                                  std::to_string(MaxFileSize / (1024 * 1024)) +
                                  " MiB, far beyond any character; it was not parsed.");
    // Messages count lines and columns in the UTF-8 text, whatever the
    // file's own encoding.
    TXmlText decoded;
    try {
        decoded = DecodeXml(data);
    } catch (const EXmlEncodingError& e) {
        throw ECharacterFileError("Cannot load " + Subject() + ": " + e.what() + ".");
    }
    const std::string_view text = decoded.Converted ? std::string_view(*decoded.Converted) : data;
    // pugixml parses this copy in place, so values point into it.
    std::string buffer(text);
    try {
        // pugixml stops at a NUL byte and may report success on what came
        // before it, or a mismatch of tags; XML allows no NUL at all.
        if (const void* nul = std::memchr(text.data(), 0, text.size()))
            NotWellFormed("it holds a NUL byte", static_cast<const char*>(nul) - text.data());
        pugi::xml_document document;
        // References are decoded by the check below, which refuses what the
        // parser would let through. The text is UTF-8 now, whatever its
        // declaration says. Comments and processing instructions are kept
        // to be reported, as a save drops them.
        const pugi::xml_parse_result parsed = document.load_buffer_inplace(
            buffer.data(), buffer.size(),
            (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_declaration | pugi::parse_fragment |
                pugi::parse_comments | pugi::parse_pi,
            pugi::encoding_utf8);
        if (!parsed)
            NotWellFormed(ParseErrorInWords(parsed, text),
                          EndsWithOpenElements(parsed, text) ? static_cast<std::ptrdiff_t>(text.size()) : parsed.offset);
        TReplacements disallowed;
        TWellFormedCheck(buffer, disallowed).Run(document);

        auto character = std::make_unique<THalvaneCharacter>();
        TSkippedList skipped;
        TLeftOutFinder(skipped).Run(document);
        TCharacterReader(*character, skipped).Read(GetCharacter(document));

        // What was replaced comes first: it concerns the whole file.
        if (decoded.Invalid.Count > 0)
            skipped_.push_back(ReplacedEntry("text that is not valid " + decoded.Encoding + " was replaced",
                                             "text that is not valid " + decoded.Encoding + " was replaced",
                                             decoded.Invalid, text));
        if (decoded.Disallowed.Count > 0 && (disallowed.Count == 0 || decoded.Disallowed.First < disallowed.First))
            disallowed.First = decoded.Disallowed.First;
        disallowed.Count += decoded.Disallowed.Count;
        if (disallowed.Count > 0)
            skipped_.push_back(ReplacedEntry("a character that XML does not allow was replaced",
                                             "characters that XML does not allow were replaced", disallowed, text));
        skipped.MoveTo(skipped_);
        return character;
    } catch (const EXMLNodeError& e) {
        skipped_.clear();
        const std::string where = Location(text, e.Offset());
        throw ECharacterFileError("Cannot load " + Subject() + (where.empty() ? "" : ", " + where) +
                                  ": " + e.what() + ".");
    }
}

const std::vector<std::string>& THalvaneXMLDAO::Skipped() const noexcept { return skipped_; }

} // namespace halvane
