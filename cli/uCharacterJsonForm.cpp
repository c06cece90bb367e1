#include "cli/uCharacterJsonForm.h"

#include "cli/uCharacterJsonFormTable.h"

#include "core/store/uCharacterFileErrors.h"
#include "core/store/uHalvaneCharacterSheetXMLInterface.h"
#include "core/store/uHalvaneXMLChecks.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uHalvaneXMLReader.h"
#include "core/store/uHalvaneXMLWriter.h"
#include "core/store/uPathForMessage.h"
#include "core/text/uTranslation.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <set>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace halvane {
namespace {

using json = nlohmann::ordered_json;
using namespace jsonform;

// ------------------------------------------------------------ export

json IntegerOf(const char* text) {
    std::int64_t value = 0;
    const char* end = text + std::char_traits<char>::length(text);
    const auto [ptr, ec] = std::from_chars(text, end, value);
    // The writer writes every number it writes as a decimal integer.
    if (ec != std::errc() || ptr != end) throw std::logic_error("not a number in the written document");
    return value;
}

json ElementToJson(pugi::xml_node element, const TElementForm& form);

json ForcesToJson(pugi::xml_node forces) {
    json out = json::object();
    for (std::size_t g = 0; g < ForcesGroups.size(); ++g) {
        const pugi::xml_node group = forces.child(ForcesGroups[g].Tag);
        json item = json::object();
        item[ForcesKey] = IntegerOf(group.attribute("value").value());
        pugi::xml_node characteristic = group.child(CharacteristicTag);
        for (const char* name : xmlstore::CharacteristicNames[g]) {
            item[name] = IntegerOf(characteristic.attribute("value").value());
            characteristic = characteristic.next_sibling(CharacteristicTag);
        }
        out[ForcesGroups[g].Key] = std::move(item);
    }
    return out;
}

json ElementToJson(pugi::xml_node element, const TElementForm& form) {
    json out = json::object();
    for (const TAttributeForm& attribute : form.Attributes) {
        const pugi::xml_attribute a = element.attribute(attribute.Attribute);
        if (!a) continue;
        out[attribute.Key] = attribute.Type == Text ? json(a.value()) : IntegerOf(a.value());
    }
    for (const TChildForm& child : form.Children) {
        switch (child.Kind) {
        case TChildKind::Object:
            if (const pugi::xml_node c = element.child(child.Tag)) out[child.Key] = ElementToJson(c, *child.Form);
            break;
        case TChildKind::List:
        case TChildKind::TextList: {
            json items = json::array();
            const pugi::xml_node container = child.Tag != nullptr ? element.child(child.Tag) : element;
            for (pugi::xml_node item = container.child(child.ItemTag); item; item = item.next_sibling(child.ItemTag))
                items.push_back(child.Kind == TChildKind::List ? ElementToJson(item, *child.Form)
                                                                : json(item.attribute(child.TextAttribute).value()));
            out[child.Key] = std::move(items);
            break;
        }
        case TChildKind::Text:
            out[child.Key] = element.child(child.Tag).text().get();
            break;
        case TChildKind::Forces:
            out[child.Key] = ForcesToJson(element.child(child.Tag));
            break;
        }
    }
    if (form.ContentKey != nullptr) out[form.ContentKey] = element.text().get();
    return out;
}

// ------------------------------------------------------------ import

std::string KeyPath(const std::string& path, std::string_view key) {
    const bool plain = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    // Other keys as messages show names from a file, so that no control or
    // direction mark reaches the reader raw.
    return plain ? path + "." + std::string(key) : path + "[\"" + TextForMessage(key, 60) + "\"]";
}

std::string IndexPath(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

// What a value is, for a message that it is not what the form wants: its
// JSON type, or a number itself.
std::string Found(const json& value) {
    return value.is_number() ? value.dump() : std::string(value.type_name());
}

// A value the document gives for its format or version, as a message shows
// it: a number or a text (cut when long), else its JSON type.
std::string Shown(const json& value) {
    if (value.is_string()) return "\"" + TextForMessage(value.get_ref<const std::string&>(), 40) + "\"";
    return Found(value);
}

// A whole number that JSON wrote with a fraction or an exponent (2.0,
// 1e3), in decimal digits.
std::string WholeText(double value) {
    std::array<char, 400> text{};
    std::snprintf(text.data(), text.size(), "%.0f", value);
    return text.data();
}

// Makes the file's document from a form, remembering for each element,
// attribute and text it makes the JSON path it came from, so that what the
// reader says of the document can be said of the form.
class TDocumentBuilder {
public:
    explicit TDocumentBuilder(pugi::xml_document& document) : document_(document) {}

    void Build(const json& form) {
        const std::string root = "$";
        if (!form.is_object())
            //: Where a JSON document is not a character's form. %1: a JSON type name (array, string, ...) or a number.
            throw EJsonFormError(root, Arg(Tr("JsonForm", "the document must be a JSON object, not %1"), {Found(form)}));
        const auto format = form.find("format");
        if (format == form.end())
            throw EJsonFormError(KeyPath(root, "format"), Tr("JsonForm", "missing: the document does not say it is a "
                                                                         "character (\"format\": \"halvane-character\")"));
        if (!format->is_string() || format->get<std::string>() != JsonFormName)
            //: Where a JSON document is not a character's form. %1: what the document says it is, as JSON.
            throw EJsonFormError(KeyPath(root, "format"),
                                 Arg(Tr("JsonForm", "the document is %1, not a character (\"halvane-character\")"),
                                     {Shown(*format)}));
        const auto version = form.find("version");
        if (version == form.end())
            throw EJsonFormError(KeyPath(root, "version"),
                                 Tr("JsonForm", "missing: the document does not say which version of the form it follows"));
        if (!version->is_number() || *version != json(JsonFormVersion))
            //: Where a JSON document is not a character's form. %1: the version the document gives, as JSON; %2:
            //: the version this program reads.
            throw EJsonFormError(KeyPath(root, "version"),
                                 Arg(Tr("JsonForm", "version %1 of the form is not one this program reads; it reads version %2"),
                                     {Shown(*version), std::to_string(JsonFormVersion)}));
        Element(form, root, CharacterForm, document_.append_child(TXMLCharacterType::Tag), true);
    }

    // Where a byte offset of the written text stands in the form. reason is
    // the reader's words about the element at fault, or what a load would
    // leave out (left). Where they name one attribute of the element, the
    // path goes down to its key: the reader names attributes in English in
    // every language, as a word of their own ("attribute \"level\" holds",
    // German "Attribut \u201Elevel\u201C"), and what a load leaves out of
    // an attribute as name="value".
    std::string PathAt(std::string_view text, std::ptrdiff_t offset, std::string_view reason, bool left) {
        if (located_.empty()) Locate(text);
        if (offset < 0) return "$";
        auto at = std::upper_bound(located_.begin(), located_.end(), offset,
                                   [](std::ptrdiff_t o, const TLocated& l) { return o < l.Offset; });
        if (at == located_.begin()) return "$";
        const TPlace& place = places_[std::prev(at)->Place];
        std::string narrowed;
        for (const auto& [attribute, path] : place.Attributes)
            if (Names(reason, attribute, left)) {
                if (!narrowed.empty()) return place.Path;
                narrowed = path;
            }
        return narrowed.empty() ? place.Path : narrowed;
    }

private:
    struct TPlace {
        std::string Path;
        // For an element: each attribute its form knows, whether the element
        // has it or not, with the path of its key.
        std::vector<std::pair<std::string, std::string>> Attributes;
    };
    struct TLocated {
        std::ptrdiff_t Offset;
        std::size_t Place;
    };

    void Remember(const void* made, std::string path, std::vector<std::pair<std::string, std::string>> attributes = {}) {
        placeOf_[made] = places_.size();
        places_.push_back({std::move(path), std::move(attributes)});
    }

    // Whether reason names attribute: as a word of its own, or, for what a
    // load leaves out, followed by ="; names from the file in it are quoted
    // values, never followed by that.
    static bool Names(std::string_view reason, std::string_view attribute, bool left) {
        const auto word = [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        };
        for (std::size_t at = reason.find(attribute); at != std::string_view::npos;
             at = reason.find(attribute, at + 1)) {
            const std::size_t end = at + attribute.size();
            if (at > 0 && word(reason[at - 1])) continue;
            if (left ? reason.substr(end, 2) == "=\"" : end == reason.size() || !word(reason[end])) return true;
        }
        return false;
    }

    static void CheckText(const json& value, const std::string& path) {
        if (!value.is_string())
            //: Where a JSON document is not a character's form. %1: a JSON type name (object, number, ...) or a number.
            throw EJsonFormError(path, Arg(Tr("JsonForm", "must be a JSON string, not %1"), {Found(value)}));
        // pugixml keeps texts as C strings: the rest would be lost unseen.
        if (value.get_ref<const std::string&>().find('\0') != std::string::npos)
            throw EJsonFormError(path, Tr("JsonForm", "holds the character U+0000, which a character file cannot hold"));
    }

    static void CheckKeys(const json& value, const std::string& path, const TElementForm& form, bool root) {
        for (const auto& [key, item] : value.items()) {
            bool known = root && (key == "format" || key == "version");
            for (const TAttributeForm& a : form.Attributes) known = known || key == a.Key;
            for (const TChildForm& c : form.Children) known = known || key == c.Key;
            known = known || (form.ContentKey != nullptr && key == form.ContentKey);
            if (!known) throw EJsonFormError(KeyPath(path, key), Tr("JsonForm", "the form has no such key here"));
        }
    }

    // The value under key, which must be there unless optional.
    static const json* Member(const json& object, const char* key, const std::string& path, bool optional) {
        const auto found = object.find(key);
        if (found != object.end()) return &*found;
        if (!optional) throw EJsonFormError(KeyPath(path, key), Tr("JsonForm", "missing"));
        return nullptr;
    }

    static const json& Array(const json& value, const std::string& path) {
        if (!value.is_array())
            //: Where a JSON document is not a character's form. %1: a JSON type name (object, string, ...) or a number.
            throw EJsonFormError(path, Arg(Tr("JsonForm", "must be a JSON array, not %1"), {Found(value)}));
        return value;
    }

    void SetAttribute(pugi::xml_node element, const char* name, const json& value, TValueType type,
                      const std::string& path) {
        pugi::xml_attribute a = element.append_attribute(name);
        if (type == Text) {
            CheckText(value, path);
            a.set_value(value.get_ref<const std::string&>().c_str());
        } else {
            // How large a number may be is the reader's to say: it is
            // written as it stands.
            // JSON, and its schema, count 2.0 as the whole number 2.
            const bool whole = value.is_number_integer() ||
                               (value.is_number_float() && std::isfinite(value.get<double>()) &&
                                std::trunc(value.get<double>()) == value.get<double>());
            if (!whole)
                //: Where a JSON document is not a character's form. %1: a JSON type name (string, ...) or a number.
                throw EJsonFormError(path, Arg(Tr("JsonForm", "must be a whole number, not %1"), {Found(value)}));
            a.set_value(value.is_number_integer() ? value.dump().c_str() : WholeText(value.get<double>()).c_str());
        }
        Remember(a.internal_object(), path);
    }

    void Element(const json& value, const std::string& path, const TElementForm& form, pugi::xml_node element,
                 bool root = false) {
        if (!value.is_object())
            //: Where a JSON document is not a character's form. %1: a JSON type name (array, string, ...) or a number.
            throw EJsonFormError(path, Arg(Tr("JsonForm", "must be a JSON object, not %1"), {Found(value)}));
        CheckKeys(value, path, form, root);
        std::vector<std::pair<std::string, std::string>> attributes;
        for (const TAttributeForm& a : form.Attributes) attributes.emplace_back(a.Attribute, KeyPath(path, a.Key));
        Remember(element.internal_object(), path, std::move(attributes));

        for (const TAttributeForm& a : form.Attributes)
            if (const json* member = Member(value, a.Key, path, a.Optional))
                SetAttribute(element, a.Attribute, *member, a.Type, KeyPath(path, a.Key));
        for (const TChildForm& child : form.Children) {
            const std::string childPath = KeyPath(path, child.Key);
            const json* member = Member(value, child.Key, path, child.Optional);
            if (member == nullptr) continue;
            switch (child.Kind) {
            case TChildKind::Object:
                Element(*member, childPath, *child.Form, element.append_child(child.Tag));
                break;
            case TChildKind::List:
            case TChildKind::TextList: {
                // A list without items is written as the writer writes it:
                // without its element.
                pugi::xml_node container = child.Tag == nullptr ? element : pugi::xml_node();
                std::size_t index = 0;
                for (const json& item : Array(*member, childPath)) {
                    const std::string itemPath = IndexPath(childPath, index++);
                    if (!container) {
                        container = element.append_child(child.Tag);
                        Remember(container.internal_object(), childPath);
                    }
                    pugi::xml_node node = container.append_child(child.ItemTag);
                    if (child.Kind == TChildKind::List) {
                        Element(item, itemPath, *child.Form, node);
                    } else {
                        Remember(node.internal_object(), itemPath);
                        SetAttribute(node, child.TextAttribute, item, Text, itemPath);
                    }
                }
                break;
            }
            case TChildKind::Text: {
                CheckText(*member, childPath);
                const std::string& text = member->get_ref<const std::string&>();
                if (text.empty()) break;
                pugi::xml_node node = element.append_child(child.Tag);
                Remember(node.internal_object(), childPath);
                SetContent(node, text, childPath);
                break;
            }
            case TChildKind::Forces:
                Forces(*member, childPath, element.append_child(child.Tag));
                break;
            }
        }
        if (form.ContentKey != nullptr)
            if (const json* member = Member(value, form.ContentKey, path, false)) {
                CheckText(*member, KeyPath(path, form.ContentKey));
                SetContent(element, member->get_ref<const std::string&>(), KeyPath(path, form.ContentKey));
            }
    }

    void SetContent(pugi::xml_node element, const std::string& text, const std::string& path) {
        pugi::xml_node content = element.append_child(pugi::node_pcdata);
        content.set_value(text.c_str());
        Remember(content.internal_object(), path);
    }

    void Forces(const json& value, const std::string& path, pugi::xml_node forces) {
        if (!value.is_object())
            throw EJsonFormError(path, Arg(Tr("JsonForm", "must be a JSON object, not %1"), {Found(value)}));
        Remember(forces.internal_object(), path);
        for (const auto& [key, item] : value.items())
            if (std::none_of(ForcesGroups.begin(), ForcesGroups.end(), [&](const auto& g) { return key == g.Key; }))
                throw EJsonFormError(KeyPath(path, key), Tr("JsonForm", "the form has no such key here"));
        for (std::size_t g = 0; g < ForcesGroups.size(); ++g) {
            const std::string groupPath = KeyPath(path, ForcesGroups[g].Key);
            const json& group = *Member(value, ForcesGroups[g].Key, path, false);
            if (!group.is_object())
                throw EJsonFormError(groupPath, Arg(Tr("JsonForm", "must be a JSON object, not %1"), {Found(group)}));
            const auto& names = xmlstore::CharacteristicNames[g];
            for (const auto& [key, item] : group.items())
                if (key != ForcesKey && key != names[0] && key != names[1])
                    throw EJsonFormError(KeyPath(groupPath, key), Tr("JsonForm", "the form has no such key here"));
            pugi::xml_node node = forces.append_child(ForcesGroups[g].Tag);
            Remember(node.internal_object(), groupPath, {{"value", KeyPath(groupPath, ForcesKey)}});
            SetAttribute(node, "value", *Member(group, ForcesKey, groupPath, false), Integer,
                         KeyPath(groupPath, ForcesKey));
            for (const char* name : names) {
                const std::string characteristicPath = KeyPath(groupPath, name);
                pugi::xml_node characteristic = node.append_child(CharacteristicTag);
                Remember(characteristic.internal_object(), characteristicPath, {{"value", characteristicPath}});
                characteristic.append_attribute("name").set_value(name);
                SetAttribute(characteristic, "value", *Member(group, name, groupPath, false), Integer,
                             characteristicPath);
            }
        }
    }

    // Where in the written text each element, attribute and text that the
    // form made stands: the text is parsed again, and its nodes, in the
    // order of the document, are the ones made.
    void Locate(std::string_view text) {
        buffer_.assign(text);
        pugi::xml_document parsed;
        if (!parsed.load_buffer_inplace(buffer_.data(), buffer_.size(), pugi::parse_default, pugi::encoding_utf8))
            return;
        LocateChildren(document_, parsed);
    }

    void LocateChildren(pugi::xml_node made, pugi::xml_node parsed) {
        for (made = made.first_child(), parsed = parsed.first_child(); made && parsed;
             made = made.next_sibling(), parsed = parsed.next_sibling()) {
            Add(made.internal_object(), parsed.offset_debug());
            for (pugi::xml_attribute a = made.first_attribute(), b = parsed.first_attribute(); a && b;
                 a = a.next_attribute(), b = b.next_attribute())
                Add(a.internal_object(), b.name() - buffer_.data());
            LocateChildren(made, parsed);
        }
    }

    void Add(const void* made, std::ptrdiff_t offset) {
        const auto place = placeOf_.find(made);
        if (place != placeOf_.end() && offset >= 0) located_.push_back({offset, place->second});
    }

    pugi::xml_document& document_;
    std::vector<TPlace> places_;
    std::unordered_map<const void*, std::size_t> placeOf_;
    std::vector<TLocated> located_;
    std::string buffer_;
};

// Refuses a key given twice in one object while the text is parsed: JSON
// leaves open which of the two counts, and keeping either would lose the
// other unseen.
class TDuplicateKeys {
public:
    bool operator()(int, json::parse_event_t event, const json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            NoteElement();
            frames_.push_back({event == json::parse_event_t::object_start, {}, {}, 0});
            break;
        case json::parse_event_t::key: {
            TFrame& top = frames_.back();
            top.Key = parsed.get<std::string>();
            if (!top.Keys.insert(top.Key).second)
                throw EJsonFormError(KeyPath(PathOf(frames_.size() - 1), top.Key),
                                     Tr("JsonForm", "the key is given twice in the same object"));
            break;
        }
        case json::parse_event_t::value: NoteElement(); break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end: frames_.pop_back(); break;
        }
        return true;
    }

private:
    struct TFrame {
        bool Object;
        std::set<std::string> Keys;
        std::string Key;       // of an object: the key whose value is being read
        std::size_t Index;     // of an array: one past the item being read
    };

    void NoteElement() {
        if (!frames_.empty() && !frames_.back().Object) ++frames_.back().Index;
    }

    // The path of the object or array frames_[depth].
    std::string PathOf(std::size_t depth) const {
        std::string path = "$";
        for (std::size_t i = 1; i <= depth; ++i)
            path = frames_[i - 1].Object ? KeyPath(path, frames_[i - 1].Key) : IndexPath(path, frames_[i - 1].Index - 1);
        return path;
    }

    std::vector<TFrame> frames_;
};

class TStringWriter : public pugi::xml_writer {
public:
    std::string Text;
    void write(const void* data, std::size_t size) override { Text.append(static_cast<const char*>(data), size); }
};

} // namespace

EJsonFormError::EJsonFormError(std::string path, std::string reason)
    : std::runtime_error(Arg(Tr("JsonForm", "%1: %2", "a JSON path ($.resources.skills[2].level), what is wrong there"),
                             {path, reason})),
      path_(std::move(path)), reason_(std::move(reason)) {}

nlohmann::ordered_json CharacterToJsonForm(const THalvaneCharacter& character) {
    const std::string text =
        xmlstore::WriteCharacterXml(character, TMessageSubject{}, THalvaneXMLDAO::MaxFileSize);
    std::string buffer(text);
    pugi::xml_document document;
    TReplacements disallowed;
    xmlstore::ParseWellFormed(text, buffer, document, disallowed);
    json form = json::object();
    form["format"] = JsonFormName;
    form["version"] = JsonFormVersion;
    form.update(ElementToJson(document.document_element(), CharacterForm));
    return form;
}

std::string JsonFormText(const nlohmann::ordered_json& form) { return form.dump(2) + "\n"; }

std::unique_ptr<THalvaneCharacter> CharacterFromJsonForm(std::string_view text) {
    json form;
    try {
        form = json::parse(text, TDuplicateKeys());
    } catch (const json::parse_error& e) {
        //: Why a file is not a character's JSON form. %1: the JSON parser's message, in English.
        throw EJsonFormError("$", Arg(Tr("JsonForm", "not JSON: %1"), {e.what()}));
    }
    pugi::xml_document document;
    TDocumentBuilder builder(document);
    builder.Build(form);
    TStringWriter writer;
    document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    if (writer.Text.size() > THalvaneXMLDAO::MaxFileSize)
        //: Why a JSON form cannot become a character. %1: a size in MiB.
        throw EJsonFormError("$", Arg(Tr("JsonForm", "its character file would be larger than the %1 MiB a character "
                                                     "file may hold"),
                                      {std::to_string(THalvaneXMLDAO::MaxFileSize / (1024 * 1024))}));
    xmlstore::TReadResult read;
    try {
        read = xmlstore::ReadCharacterXml(writer.Text, TMessageSubject{});
    } catch (const EFileError& e) {
        const TFileProblemInfo& info = e.Info();
        const std::string reason = info.Detail.empty() ? std::string(e.what()) : info.Detail;
        throw EJsonFormError(builder.PathAt(writer.Text, info.Offset, reason, false), reason);
    }
    // Whatever a load would leave out is refused: a form read without it
    // would lose it unseen.
    if (!read.Skipped.empty()) {
        const std::ptrdiff_t at = read.SkippedAt.empty() ? -1 : read.SkippedAt.front();
        throw EJsonFormError(builder.PathAt(writer.Text, at, read.Skipped.front(), true),
                             //: Why a JSON form cannot become a character. %1: what the character would lose,
                             //: such as skill "Jugling" or the portrait (its text is not base64).
                             Arg(Tr("JsonForm", "a character file would not keep %1"), {read.Skipped.front()}));
    }
    return std::move(read.Character);
}

} // namespace halvane
