#include "core/store/uHalvaneXMLChecks.h"

#include "core/text/uTranslation.h"
#include "core/store/uPathForMessage.h"
#include "core/text/uUtf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace halvane::xmlstore {

// ------------------------------------------------------------ the format

namespace {

constexpr TItemKind ItemKinds[] = {
    //: An entry in the list of what a load left out of the character, after "The file holds ... that this program
    //: does not keep:". Also names the place of another entry. %1: the skill's name from the file.
    {TXMLSkillType::Tag, "description", TrNoop("CharacterFiles", "skill \"%1\""), TrNoop("CharacterFiles", "the name of a skill")},
    //: An entry in the list of what a load left out of the character, after "The file holds ... that this program
    //: does not keep:". Also names the place of another entry. %1: the song's name from the file.
    {TXMLSongType::Tag, "description", TrNoop("CharacterFiles", "song \"%1\""), TrNoop("CharacterFiles", "the name of a song")},
    //: An entry in the list of what a load left out of the character, after "The file holds ... that this program
    //: does not keep:". Also names the place of another entry. %1: the servant's description from the file.
    {TXMLServantType::Tag, "description", TrNoop("CharacterFiles", "servant \"%1\""), TrNoop("CharacterFiles", "the name of a servant")},
    //: An entry in the list of what a load left out of the character, after "The file holds ... that this program
    //: does not keep:". Also names the place of another entry. %1: the vessel's description from the file.
    {TXMLVesselType::Tag, "description", TrNoop("CharacterFiles", "vessel \"%1\""), TrNoop("CharacterFiles", "the name of a vessel")},
    //: An entry in the list of what a load left out of the character, after "The file holds ... that this program
    //: does not keep:". Also names the place of another entry. %1: the artifact's description from the file.
    {TXMLArtifactType::Tag, "description", TrNoop("CharacterFiles", "artifact \"%1\""), TrNoop("CharacterFiles", "the name of a artifact")},
    //: An entry in the list of what a load left out of the character, after "The file holds ... that this program
    //: does not keep:". %1: the attunement's name from the file.
    {TXMLAttunementType::Tag, "description", TrNoop("CharacterFiles", "attunement \"%1\""), TrNoop("CharacterFiles", "the name of a attunement")},
    //: An entry in the list of what a load left out of the character, after "The file holds ... that this program
    //: does not keep:". %1: the discord's name from the file.
    {TXMLDiscordType::Tag, "description", TrNoop("CharacterFiles", "discord \"%1\""), TrNoop("CharacterFiles", "the name of a discord")},
    //: An entry in the list of what a load left out of the character, after "The file holds ... that this program
    //: does not keep:". %1: the distinction's name from the file.
    {TXMLDistinctionType::Tag, "name", TrNoop("CharacterFiles", "distinction \"%1\""), TrNoop("CharacterFiles", "the name of a distinction")}};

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
    // Its text is read (notes, a portrait's base64), so it is not left out.
    bool HoldsText = false;
};

const TShape* ShapeOf(std::string_view tag) {
    using R = TReads;
    static const std::vector<TShape> shapes = {
        {TXMLCharacterType::Tag,
         {"name", "concept", "celestialKind", "word"},
         {{TXMLForcesType::Tag, R::First}, {TXMLSuperiorType::Tag, R::First},
          {TXMLDistinctionsType::Tag, R::First}, {TXMLResourcesType::Tag, R::First},
          {TXMLExperienceType::Tag, R::First}, {TXMLJournalType::Tag, R::First},
          {TXMLPortraitType::Tag, R::First}, {TXMLNotesType::Tag, R::First}}},
        {TXMLPortraitType::Tag, {"mediaType"}, {}, true},
        {TXMLNotesType::Tag, {}, {}, true},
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
        {TXMLDiscordType::Tag, {"description", "specification", "level"}, {}},
        {TXMLExperienceType::Tag, {}, {{TXMLGrantType::Tag, R::All}}},
        {TXMLGrantType::Tag, {"date", "points", "note"}, {}},
        {TXMLJournalType::Tag, {}, {{TXMLEntryType::Tag, R::All}}},
        {TXMLEntryType::Tag, {"date"}, {{TXMLChangeType::Tag, R::All}}},
        {TXMLChangeType::Tag, {"text"}, {}}};
    static const bool fits = std::all_of(shapes.begin(), shapes.end(),
                                         [](const TShape& shape) { return shape.Children.size() <= MostChildRules; });
    if (!fits) throw std::logic_error("a shape of the format has more kinds of child than MostChildRules");
    for (const TShape& shape : shapes)
        if (tag == shape.Tag) return &shape;
    return nullptr;
}

} // namespace

const TItemKind* ItemKindOf(std::string_view tag) {
    for (const TItemKind& kind : ItemKinds)
        if (tag == kind.Tag) return &kind;
    return nullptr;
}

std::string ItemEntry(pugi::xml_node item, const TItemKind& kind) {
    const std::string name = XmlSafeText(item.attribute(kind.NameAttribute).value());
    if (std::strcmp(kind.Tag, TXMLSongType::Tag) == 0) return SongEntry(name, XmlSafeText(item.attribute("realm").value()));
    return Entry(Tr("CharacterFiles", kind.Entry), name);
}

bool IsContainer(std::string_view tag) {
    for (const char* container :
         {TXMLResourcesType::Tag, TXMLDistinctionsType::Tag, TXMLSkillsType::Tag, TXMLSongsType::Tag,
          TXMLServantsType::Tag, TXMLVesselsType::Tag, TXMLArtifactsType::Tag, TXMLAttunementsType::Tag,
          TXMLDiscordsType::Tag})
        if (tag == container) return true;
    return false;
}

// ------------------------------------------------------- document checks

namespace {

[[noreturn]] void NotWellFormed(const std::string& what, std::ptrdiff_t offset) {
    //: Why a file cannot be read. %1: the XML parser's own description of the fault, in English.
    throw EXMLNodeError(Arg(Tr("CharacterFiles", "the file is not well-formed XML: %1"), {what}), offset);
}

[[noreturn]] void NotWellFormed(const std::string& what, pugi::xml_node at) {
    NotWellFormed(what, at.offset_debug());
}

// A piece of the file as a message may show it: replaced where it is not
// text, cut when long, and escaped where it would disturb the line.
std::string Shown(std::string_view text) { return TextForMessage(XmlSafeText(text), 40); }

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
                //: Why a file cannot be read. %1: the reference as written in the file, e.g. &#x110000;.
                NotWellFormed(Arg(Tr("CharacterFiles", "the character reference %1 names no character"), {reference}), at);
            if (code == 0)
                //: Why a file cannot be read. %1: the reference as written in the file, e.g. &#0;.
                NotWellFormed(Arg(Tr("CharacterFiles",
                                     "the character reference %1 stands for a NUL character, which XML does not allow"),
                                  {reference}),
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
            //: Why a file cannot be read. %1: the entity as written in the file, e.g. &nbsp;.
            NotWellFormed(Arg(Tr("CharacterFiles", "the entity %1 is not declared; a character file knows only &amp; "
                                                   "&lt; &gt; &quot; &apos; and character references"),
                              {reference}),
                          at);
        } else {
            NotWellFormed(Tr("CharacterFiles", "an \"&\" starts no reference; the character itself is written \"&amp;\""), at);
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
                    //: Why a file cannot be read. %1: an XML element name, kept in English.
                    NotWellFormed(Arg(Tr("CharacterFiles", "a second element <%1> follows the root element"), {Cut(XmlSafeText(n.name()))}), n);
                sawElement = true;
                break;
            case pugi::node_pcdata:
            case pugi::node_cdata: NotWellFormed(Tr("CharacterFiles", "text stands outside the root element"), n);
            case pugi::node_declaration:
                if (!first) NotWellFormed(Tr("CharacterFiles", "the XML declaration is not at the start"), n);
                break;
            default: break;
            }
        }
        if (!sawElement) throw EXMLNodeError(Tr("CharacterFiles", "the file holds no XML element"), -1);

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
            NotWellFormed(
                //: Why a file cannot be read. %1: an XML element name; %2: an attribute name; both kept in English.
                Arg(Tr("CharacterFiles", "element <%1> has the attribute \"%2\" twice"),
                    {Cut(XmlSafeText(element.name())), Cut(XmlSafeText(name))}),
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

    // Text is decoded in place as values are: the notes are read from it.
    void CheckText(pugi::xml_node text) {
        if (std::strchr(text.value(), '&') != nullptr &&
            DecodeReferences(text.value(), OffsetOf(text.value()), decoded_, &disallowed_))
            text.set_value(decoded_.c_str());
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
    case pugi::status_unrecognized_tag: return Tr("CharacterFiles", "a \"<\" starts nothing XML knows");
    case pugi::status_bad_pi: return Tr("CharacterFiles", "the XML declaration or a processing instruction is malformed or not closed");
    case pugi::status_bad_comment: return Tr("CharacterFiles", "a comment is malformed or not closed");
    case pugi::status_bad_cdata: return Tr("CharacterFiles", "a CDATA section is malformed or not closed");
    case pugi::status_bad_doctype: return Tr("CharacterFiles", "the document type declaration is malformed or not closed");
    case pugi::status_bad_pcdata: return Tr("CharacterFiles", "text between the tags is malformed");
    case pugi::status_bad_start_element: return Tr("CharacterFiles", "a start tag is cut off or malformed");
    case pugi::status_bad_attribute: return Tr("CharacterFiles", "an attribute is cut off or malformed");
    case pugi::status_bad_end_element: return Tr("CharacterFiles", "an end tag is cut off or malformed");
    case pugi::status_end_element_mismatch:
        return EndsWithOpenElements(parsed, text)
                   ? Tr("CharacterFiles", "the file ends before every element is closed; it may be cut off")
                   : Tr("CharacterFiles", "an end tag does not match the element it closes");
    case pugi::status_no_document_element: return Tr("CharacterFiles", "the file holds no XML element");
    case pugi::status_out_of_memory: return Tr("CharacterFiles", "there is not enough memory to read it");
    default: return Tr("CharacterFiles", "it cannot be read as XML");
    }
}

} // namespace

void ParseWellFormed(std::string_view text, std::string& buffer, pugi::xml_document& document,
                     TReplacements& disallowed) {
    // pugixml stops at a NUL byte and may report success on what came
    // before it, or a mismatch of tags; XML allows no NUL at all.
    if (const void* nul = std::memchr(text.data(), 0, text.size()))
        NotWellFormed(Tr("CharacterFiles", "it holds a NUL byte"), static_cast<const char*>(nul) - text.data());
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
    TWellFormedCheck(buffer, disallowed).Run(document);
}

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
        } else if (c != '\n' && !IsUtf8Continuation(static_cast<char>(c))) {
            ++column;
        }
    }
    //: The place of a fault in a file; follows the reason. %1 and %2: numbers.
    return Arg(Tr("CharacterFiles", "line %1, column %2"), {std::to_string(line), std::to_string(column)});
}

std::string ReplacedEntry(const std::string& one, const std::string& many, const TReplacements& replaced,
                          std::string_view text, std::optional<std::string_view> leading) {
    const std::string where = Location(text, static_cast<std::ptrdiff_t>(replaced.First));
    if (leading) {
        if (replaced.Count == 1) return Arg(one, {*leading, where});
        return Arg(many, {*leading, Grouped(replaced.Count), where});
    }
    if (replaced.Count == 1) return Arg(one, {where});
    return Arg(many, {Grouped(replaced.Count), where});
}

int CountForTr(std::size_t count) { return static_cast<int>(std::min<std::size_t>(count, INT_MAX)); }

// ------------------------------------------------- what a load leaves out

std::string Grouped(std::size_t number) {
    const std::string digits = std::to_string(number);
    // A German reader takes "70,000" for seventy: each language groups its own way.
    const std::string separator = Tr("CharacterFiles", ",", "the separator of thousands, as in 70,000");
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

void TSkippedList::MoveTo(std::vector<std::string>& out, std::vector<std::ptrdiff_t>* offsets) {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const TEntry& a, const TEntry& b) { return a.Offset < b.Offset; });
    for (TEntry& entry : entries_) {
        if (offsets != nullptr) offsets->push_back(entry.Offset);
        out.push_back(entry.Count == 1 ? std::move(entry.Text)
                                       : Arg(Tr("CharacterFiles", "%1 (%2 times)", "something left out, how often"),
                                             {entry.Text, Grouped(entry.Count)}));
    }
    entries_.clear();
    index_.clear();
}

std::string Cut(std::string_view name) { return TextForMessage(name, 60); }

std::string Entry(const std::string& pattern, std::string_view name) { return Arg(pattern, {Cut(name)}); }

std::string SongEntry(std::string_view name, std::string_view realm) {
    if (realm.empty()) return Entry(Tr("CharacterFiles", "song \"%1\""), name);
    return Arg(Tr("CharacterFiles", "song \"%1\" (%2)", "a song's name, its realm"), {Cut(name), Cut(realm)});
}

namespace {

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
                else if (Parent == nullptr) words_ = Cut(XmlSafeText(Element.name()));
                else if (Parent->InItem())
                    words_ = Arg(Tr("CharacterFiles", "<%1> of %2", "an element, the item it stands in"),
                                 {Element.name(), Parent->Words()});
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
        if (count == 1) {
            Skip(element, Arg(Tr("CharacterFiles", "attribute %1 of %2", "name=\"value\", where it stands"),
                              {unknown, place.Words()}));
        } else if (count > 1 && count <= shown) {
            Skip(element, Arg(Tr("CharacterFiles", "attributes %1 of %2", "a few name=\"value\", where they stand"),
                              {unknown, place.Words()}));
        } else if (count > shown) {
            const int more = CountForTr(count - shown);
            Skip(element, Arg(Tr("CharacterFiles", "attributes %1 and %2 more of %3",
                                 "the first few name=\"value\", how many more, where they stand", more),
                              {unknown, Grouped(count - shown), place.Words()}));
        }
        if (!element.first_child()) return;
        // Numbered only where the element has several children of one tag.
        std::array<std::size_t, MostChildRules> total{};
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
            if (const std::size_t k = RuleOf(shape, child); k < shape.Children.size()) ++total[k];
        std::array<std::size_t, MostChildRules> seen{};
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) {
                const bool text = child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata;
                if (!(text && shape.HoldsText)) OtherNode(child, &place);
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
                //: An entry in the list of what a load left out of the character, after "The file holds ... that
                //: this program does not keep:". %1: an XML element name, kept in English. %2: the place in the
                //: file it was found, itself one of these entries (skill "Fighting").
                Skip(child, Arg(Tr("CharacterFiles", "element <%1> in %2 (only the first two are read)"),
                                {rule.Tag, place.Words()}));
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
        // The pattern without a place, and with one ("%2").
        const char* alone = nullptr;
        const char* in = nullptr;
        std::string excerpt;
        switch (node.type()) {
        case pugi::node_pcdata:
        case pugi::node_cdata:
            //: An entry in the list of what a load left out of the character, after "The file holds ... that this
            //: program does not keep:". %1: the start of a text found between elements.
            alone = TrNoop("CharacterFiles", "text \"%1\"");
            //: An entry in the list of what a load left out of the character, after "The file holds ... that this
            //: program does not keep:". %1: the start of a text found between elements. %2: the place in the file
            //: it was found, itself one of these entries (skill "Fighting").
            in = TrNoop("CharacterFiles", "text \"%1\" in %2");
            excerpt = Excerpt(node.value());
            break;
        case pugi::node_comment:
            //: An entry in the list of what a load left out of the character, after "The file holds ... that this
            //: program does not keep:". %1: the start of an XML comment.
            alone = TrNoop("CharacterFiles", "comment \"%1\"");
            //: An entry in the list of what a load left out of the character, after "The file holds ... that this
            //: program does not keep:". %1: the start of an XML comment. %2: the place in the file it was found,
            //: itself one of these entries (skill "Fighting").
            in = TrNoop("CharacterFiles", "comment \"%1\" in %2");
            excerpt = Excerpt(node.value());
            break;
        case pugi::node_pi:
            //: An entry in the list of what a load left out of the character, after "The file holds ... that this
            //: program does not keep:". %1: the instruction's target, an XML name.
            alone = TrNoop("CharacterFiles", "processing instruction \"%1\"");
            //: An entry in the list of what a load left out of the character, after "The file holds ... that this
            //: program does not keep:". %1: the instruction's target, an XML name. %2: the place in the file it was
            //: found, itself one of these entries (skill "Fighting").
            in = TrNoop("CharacterFiles", "processing instruction \"%1\" in %2");
            excerpt = Excerpt(std::string(node.name()) + " " + node.value());
            break;
        default: return;
        }
        Skip(node, place != nullptr ? Arg(Tr("CharacterFiles", in), {excerpt, place->Words()})
                                    : Arg(Tr("CharacterFiles", alone), {excerpt}));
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
            Skip(element, OutOfPlace(ItemEntry(element, *item), label));
            return;
        }
        if (second != nullptr && empty) return;  // it held nothing
        const std::string name = Cut(XmlSafeText(tag));
        Skip(element, second != nullptr
                          ? //: An entry in the list of what a load left out of the character, after "The file holds
                            //: ... that this program does not keep:". %1: an XML element name, kept in English. %2:
                            //: the place in the file it was found, itself one of these entries (skill "Fighting").
                            Arg(Tr("CharacterFiles", "element <%1> in %2 (a second one)"), {name, label})
                          : //: An entry in the list of what a load left out of the character, after "The file holds
                            //: ... that this program does not keep:". %1: an XML element name, kept in English. %2:
                            //: the place in the file it was found, itself one of these entries (skill "Fighting").
                            Arg(Tr("CharacterFiles", "element <%1> in %2"), {name, label}));
    }

    static std::string OutOfPlace(const std::string& item, const std::string& label) {
        return Arg(Tr("CharacterFiles", "%1 (out of place in %2)", "an item (skill \"Dodge\"), where it stands"),
                   {item, label});
    }

    // The items of a container that is not read; false when it holds none.
    bool LoseItems(pugi::xml_node container, const std::string& label, const char* second, bool groups) {
        bool any = false;
        for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (const TItemKind* item = ItemKindOf(child.name())) {
                Skip(child, second != nullptr
                                ? Arg(Tr("CharacterFiles", "%1 (in a second <%2>)",
                                         "an item (skill \"Dodge\"), the element of which a second one holds it"),
                                      {ItemEntry(child, *item), second})
                                : OutOfPlace(ItemEntry(child, *item), label));
                any = true;
            } else if (groups && IsContainer(child.name())) {
                any = LoseItems(child, label + "/" + child.name(), second, false) || any;
            }
        }
        return any;
    }

    TSkippedList& skipped_;
};

} // namespace

void FindLeftOut(const pugi::xml_document& document, TSkippedList& skipped) { TLeftOutFinder(skipped).Run(document); }

} // namespace halvane::xmlstore
