#include "core/store/uHalvaneCharacterSheetXMLInterface.h"

#include "core/text/uTranslation.h"
#include "core/store/uPathForMessage.h"
#include "core/text/uUtf8.h"

#include <charconv>
#include <cstring>
#include <system_error>
#include <vector>

namespace halvane {
namespace {

// A value as it may appear in a message: quoted, cut when long, and escaped
// as messages escape file names, so that a message stays one readable line.
std::string Quoted(std::string_view text) { return "\"" + TextForMessage(text, 40) + "\""; }

constexpr std::string_view Replacement = Utf8Replacement;

} // namespace

std::string XmlSafeText(std::string_view text) {
    // Most names are plain printable ASCII and come back as they are.
    const auto plain = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= 0x20 && u < 0x80) || u == '\t' || u == '\n' || u == '\r';
    };
    std::size_t i = 0;
    while (i < text.size() && plain(text[i])) ++i;
    if (i == text.size()) return std::string(text);

    std::string out(text.substr(0, i));
    out.reserve(text.size() + 8);
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if (plain(text[i])) out += text[i];
            else out += Replacement;
            ++i;
            continue;
        }
        const TUtf8Sequence sequence = Utf8SequenceAt(text, i);
        if (sequence.Length == 0) {
            out += Replacement;
            i += sequence.IllFormed;
            continue;
        }
        const std::size_t length = sequence.Length;
        // U+FFFE and U+FFFF: EF BF BE and EF BF BF.
        if (lead == 0xEF && static_cast<unsigned char>(text[i + 1]) == 0xBF &&
            static_cast<unsigned char>(text[i + 2]) >= 0xBE)
            out += Replacement;
        else
            out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

std::string TXMLNode::Path() const {
    std::vector<std::string> steps;
    for (pugi::xml_node n = node_; n && n.type() == pugi::node_element; n = n.parent()) {
        std::string step = TextForMessage(n.name(), 60);
        // Number the element only where a sibling shares its tag.
        const pugi::xml_node parent = n.parent();
        std::size_t position = 0;
        std::size_t total = 0;
        for (pugi::xml_node s = parent.child(n.name()); s; s = s.next_sibling(n.name())) {
            ++total;
            if (s == n) position = total;
        }
        if (total > 1) step += "[" + std::to_string(position) + "]";
        steps.push_back(std::move(step));
    }
    std::string path;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += *it;
    }
    return path;
}

void TXMLNode::Fail(const std::string& what) const {
    // Elements made on reading have no place in the text; point at the
    // nearest ancestor that has one, and say that the element is absent.
    std::ptrdiff_t offset = -1;
    bool inText = true;
    for (pugi::xml_node n = node_; n && n.type() == pugi::node_element; n = n.parent()) {
        offset = n.offset_debug();
        if (offset >= 0) break;
        inText = false;
    }
    const std::string message = !inText && offset >= 0
                                    ? Arg(Tr("CharacterFiles", "element %1 (absent): %2", "an element's path, what is wrong"),
                                          {Path(), what})
                                    : Arg(Tr("CharacterFiles", "element %1: %2", "an element's path, what is wrong"),
                                          {Path(), what});
    throw EXMLNodeError(message, offset);
}

std::string TXMLNode::GetText(const char* attribute) const {
    return XmlSafeText(node_.attribute(attribute).value());
}

std::int32_t TXMLNode::GetInteger(const char* attribute) const {
    const pugi::xml_attribute a = node_.attribute(attribute);
    //: Why a file cannot be read. %1: an XML attribute name, kept in English.
    if (!a) Fail(Arg(Tr("CharacterFiles", "attribute \"%1\" is missing"), {attribute}));
    const char* begin = a.value();
    const char* end = begin + std::strlen(begin);
    //: Why a file cannot be read. %1: an XML attribute name, kept in English.
    if (begin == end) Fail(Arg(Tr("CharacterFiles", "attribute \"%1\" is empty"), {attribute}));
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value, 10);
    if (ec == std::errc::result_out_of_range)
        //: Why a file cannot be read. %1: an XML attribute name, kept in English; %2: the value found.
        Fail(Arg(Tr("CharacterFiles", "attribute \"%1\" holds %2, which is outside the 32-bit range"),
                 {attribute, Quoted(begin)}));
    if (ec != std::errc() || ptr != end)
        //: Why a file cannot be read. %1: an XML attribute name, kept in English; %2: the value found, in quotes.
        Fail(Arg(Tr("CharacterFiles", "attribute \"%1\" holds %2, which is not a decimal integer"),
                 {attribute, Quoted(begin)}));
    return value;
}

void TXMLNode::SetText(const char* attribute, std::string_view value) const {
    const std::string clean = XmlSafeText(value);
    pugi::xml_node node = node_;
    pugi::xml_attribute a = node.attribute(attribute);
    if (!a) a = node.append_attribute(attribute);
    a.set_value(clean.c_str());
}

void TXMLNode::SetInteger(const char* attribute, std::int32_t value) const {
    pugi::xml_node node = node_;
    pugi::xml_attribute a = node.attribute(attribute);
    if (!a) a = node.append_attribute(attribute);
    a.set_value(std::to_string(value).c_str());
}

void TXMLNode::SetContent(std::string_view value) const {
    const std::string clean = XmlSafeText(value);
    pugi::xml_node node = node_;
    node.text().set(clean.c_str());
}

pugi::xml_node TXMLNode::Child(const char* tag) const {
    pugi::xml_node node = node_;
    pugi::xml_node child = node.child(tag);
    if (!child) child = node.append_child(tag);
    return child;
}

TXMLCharacterType GetCharacter(pugi::xml_document& document) {
    pugi::xml_node root = document.document_element();
    if (!root) root = document.append_child(TXMLCharacterType::Tag);
    if (std::strcmp(root.name(), TXMLCharacterType::Tag) != 0)
        //: Why a file cannot be read. %1: the element found; %2: the one expected (Character); XML names, kept in
        //: English.
        throw EXMLNodeError(Arg(Tr("CharacterFiles", "the root element is <%1>, not <%2>"),
                                {TextForMessage(root.name(), 60), TXMLCharacterType::Tag}),
                            root.offset_debug());
    return TXMLCharacterType(root);
}

} // namespace halvane
