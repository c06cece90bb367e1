#pragma once
// What the reader and the writer of "*.hcs" files share: the table of the
// format's items, parsing a file's text with the checks that make it
// well-formed XML, and the list of what a load leaves out, with the words its
// entries use.

#include "core/store/uHalvaneCharacterSheetXMLInterface.h"
#include "core/store/uXmlEncoding.h"

#include <pugixml.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace halvane::xmlstore {

// ------------------------------------------------------------ the format

// The names a save gives the two characteristics of each group of forces,
// corporeal, ethereal, celestial; a load reads them by their place.
inline constexpr std::array<std::array<const char*, 2>, 3> CharacteristicNames = {{
    {"strength", "agility"}, {"intelligence", "precision"}, {"will", "perception"}}};

// The items of the format: which of its attributes names each, and how
// messages speak of it. The texts are patterns for Tr in the context
// "CharacterFiles", with the kind of item part of each so that a language
// can bend its words around it.
struct TItemKind {
    const char* Tag;
    const char* NameAttribute;
    const char* Entry;   // skill "%1": the item's name
    const char* NameOf;  // the name of a skill
};

const TItemKind* ItemKindOf(std::string_view tag);

// An item as entries name it: skill "Dodge", song "Dreams" (Ethereal).
std::string ItemEntry(pugi::xml_node item, const TItemKind& kind);

// Elements whose children are items (or, for Resources, groups of items).
bool IsContainer(std::string_view tag);

// ------------------------------------------------------- document checks

// Parses text, the whole file in UTF-8, into document, and refuses with
// EXMLNodeError what is not well-formed XML, the parser's complaint put in
// words, or what the parser lets through but XML forbids. The parse runs in
// place in buffer, a copy of text that document's values point into, so it
// must outlive document. The references in values and text are decoded;
// those to characters XML does not allow are counted in disallowed.
void ParseWellFormed(std::string_view text, std::string& buffer, pugi::xml_document& document,
                     TReplacements& disallowed);

// 1-based line and column (in characters) of a byte offset in UTF-8 text.
// A line ends at a line feed, a carriage return, or both together.
std::string Location(std::string_view text, std::ptrdiff_t offset);

// The entry that says what was replaced while the file was read, from
// translated patterns: one for one place ("%1" the place), many, a counted
// text, for several ("%1" how many, "%2" the first place). A leading
// argument, where given, comes first in both and moves the others up by one.
std::string ReplacedEntry(const std::string& one, const std::string& many, const TReplacements& replaced,
                          std::string_view text, std::optional<std::string_view> leading = std::nullopt);

// A count as a counted text takes it.
int CountForTr(std::size_t count);

// ------------------------------------------------- what a load leaves out

// 1,234,567
std::string Grouped(std::size_t number);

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

    // In file order; an entry found several times says how often. Where
    // given, offsets gets where each stands, beside it.
    void MoveTo(std::vector<std::string>& out, std::vector<std::ptrdiff_t>* offsets = nullptr);

private:
    struct TEntry {
        std::ptrdiff_t Offset;
        std::string Text;
        std::size_t Count;
    };
    std::vector<TEntry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

// A name from the file as a left-out entry or a message shows it: cut when
// long, and escaped as messages escape file names (TextForMessage), so that
// no control or direction mark of the file reaches the reader raw.
std::string Cut(std::string_view name);

// A left-out entry from a translated pattern whose "%1" is a name from the
// file, cut when long: Entry(Tr("CharacterFiles", "skill \"%1\""), name).
std::string Entry(const std::string& pattern, std::string_view name);

// song "Dreams" (Ethereal), or without the realm where the file has none.
std::string SongEntry(std::string_view name, std::string_view realm);

// Finds what the file holds outside the format: unknown elements and
// attributes, text, comments, processing instructions, elements of which
// only the first is read, items out of their group. What the format holds
// but the character does not take (a name no catalogue knows) is for the
// reader to find.
void FindLeftOut(const pugi::xml_document& document, TSkippedList& skipped);

} // namespace halvane::xmlstore
