#pragma once
// How each element of a character file becomes a JSON object in the
// character's JSON form (cli/uCharacterJsonForm): export and import both
// walk this one table, so the two directions cannot drift apart.

#include <array>
#include <cstddef>
#include <span>

namespace halvane::jsonform {

// The keys are the file's names where those are plain; an item's
// "description" is its "name", a servant's class its "class", the
// resources' value their "points".

enum class TValueType { Text, Integer };

struct TAttributeForm {
    const char* Key;
    const char* Attribute;
    TValueType Type;
    // Absent from the object when the element lacks the attribute; else
    // every object has it.
    bool Optional = false;
};

struct TElementForm;

enum class TChildKind {
    Object,    // one child element Tag, a JSON object; absent when Optional and missing
    List,      // a JSON array of objects: the ItemTag children of Tag (of the element itself when Tag is null)
    TextList,  // a JSON array of strings: the TextAttribute of each ItemTag child of Tag (or of the element)
    Text,      // a JSON string: the text of child element Tag, which is written only when not empty
    Forces,    // the three groups of forces, each two characteristics by their place
};

struct TChildForm {
    const char* Key;
    TChildKind Kind;
    const char* Tag;
    const char* ItemTag = nullptr;
    const TElementForm* Form = nullptr;
    const char* TextAttribute = nullptr;
    bool Optional = false;
};

struct TElementForm {
    std::span<const TAttributeForm> Attributes;
    std::span<const TChildForm> Children = {};
    // The element's own text, as a JSON string under this key.
    const char* ContentKey = nullptr;
};

inline constexpr TValueType Text = TValueType::Text;
inline constexpr TValueType Integer = TValueType::Integer;

inline constexpr std::array<TAttributeForm, 3> SkillAttributes = {
    {{"name", "description", Text}, {"specification", "specification", Text}, {"level", "level", Integer}}};
inline constexpr std::array<TAttributeForm, 3> SongAttributes = {
    {{"name", "description", Text}, {"realm", "realm", Text}, {"level", "level", Integer}}};
inline constexpr std::array<TAttributeForm, 3> ServantAttributes = {
    {{"name", "description", Text}, {"class", "servantClass", Integer}, {"level", "level", Integer}}};
inline constexpr std::array<TAttributeForm, 2> CharismaAttributes = {
    {{"name", "description", Text}, {"level", "level", Integer}}};
inline constexpr std::array<TAttributeForm, 3> RoleAttributes = {
    {{"name", "description", Text}, {"level", "level", Integer}, {"status", "status", Integer}}};
inline constexpr std::array<TAttributeForm, 2> VesselAttributes = {{{"name", "description", Text}, {"level", "level", Integer}}};
inline constexpr std::array<TAttributeForm, 1> BindingAttributes = {{{"level", "level", Integer}}};
inline constexpr std::array<TAttributeForm, 3> ArtifactAttributes = {
    {{"name", "description", Text}, {"realm", "realm", Text}, {"reliquaryType", "reliquaryType", Integer, true}}};
inline constexpr std::array<TAttributeForm, 2> AttunementAttributes = {
    {{"name", "description", Text}, {"superior", "superior", Text}}};
inline constexpr std::array<TAttributeForm, 3> DiscordAttributes = {
    {{"name", "description", Text}, {"specification", "specification", Text}, {"level", "level", Integer}}};
inline constexpr std::array<TAttributeForm, 1> ResourcesAttributes = {{{"points", "value", Integer}}};
inline constexpr std::array<TAttributeForm, 2> SuperiorAttributes = {{{"name", "name", Text}, {"word", "word", Text}}};
inline constexpr std::array<TAttributeForm, 3> GrantAttributes = {
    {{"date", "date", Text}, {"points", "points", Integer}, {"note", "note", Text}}};
inline constexpr std::array<TAttributeForm, 1> EntryAttributes = {{{"date", "date", Text}}};
inline constexpr std::array<TAttributeForm, 1> PortraitAttributes = {{{"mediaType", "mediaType", Text}}};
inline constexpr std::array<TAttributeForm, 4> CharacterAttributes = {{{"name", "name", Text},
                                                                {"concept", "concept", Integer},
                                                                {"celestialKind", "celestialKind", Integer, true},
                                                                {"word", "word", Text}}};

inline constexpr TElementForm SkillForm{SkillAttributes};
inline constexpr TElementForm SongForm{SongAttributes};
inline constexpr TElementForm ServantForm{ServantAttributes};
inline constexpr TElementForm CharismaForm{CharismaAttributes};
inline constexpr TElementForm RoleForm{RoleAttributes};
inline constexpr std::array<TChildForm, 2> VesselChildren = {{{"charisma", TChildKind::Object, "Charisma", nullptr, &CharismaForm},
                                                       {"role", TChildKind::Object, "Role", nullptr, &RoleForm}}};
inline constexpr TElementForm VesselForm{VesselAttributes, VesselChildren};
inline constexpr TElementForm BindingForm{BindingAttributes};
// What an artifact holds follows its realm: a binding, a skill or a song.
inline constexpr std::array<TChildForm, 3> ArtifactChildren = {
    {{"binding", TChildKind::Object, "Binding", nullptr, &BindingForm, nullptr, true},
     {"skill", TChildKind::Object, "Skill", nullptr, &SkillForm, nullptr, true},
     {"song", TChildKind::Object, "Song", nullptr, &SongForm, nullptr, true}}};
inline constexpr TElementForm ArtifactForm{ArtifactAttributes, ArtifactChildren};
inline constexpr TElementForm AttunementForm{AttunementAttributes};
inline constexpr TElementForm DiscordForm{DiscordAttributes};
inline constexpr std::array<TChildForm, 7> ResourcesChildren = {
    {{"skills", TChildKind::List, "Skills", "Skill", &SkillForm},
     {"songs", TChildKind::List, "Songs", "Song", &SongForm},
     {"servants", TChildKind::List, "Servants", "Servant", &ServantForm},
     {"vessels", TChildKind::List, "Vessels", "Vessel", &VesselForm},
     {"artifacts", TChildKind::List, "Artifacts", "Artifact", &ArtifactForm},
     {"attunements", TChildKind::List, "Attunements", "Attunement", &AttunementForm},
     {"discords", TChildKind::List, "Discords", "Discord", &DiscordForm}}};
inline constexpr TElementForm ResourcesForm{ResourcesAttributes, ResourcesChildren};
inline constexpr TElementForm SuperiorForm{SuperiorAttributes};
inline constexpr TElementForm GrantForm{GrantAttributes};
inline constexpr std::array<TChildForm, 1> EntryChildren = {
    {{"changes", TChildKind::TextList, nullptr, "Change", nullptr, "text"}}};
inline constexpr TElementForm EntryForm{EntryAttributes, EntryChildren};
inline constexpr TElementForm PortraitForm{PortraitAttributes, {}, "base64"};
inline constexpr std::array<TChildForm, 8> CharacterChildren = {
    {{"forces", TChildKind::Forces, "Forces"},
     {"superior", TChildKind::Object, "Superior", nullptr, &SuperiorForm, nullptr, true},
     {"distinctions", TChildKind::TextList, "Distinctions", "Distinction", nullptr, "name"},
     {"resources", TChildKind::Object, "Resources", nullptr, &ResourcesForm},
     {"experience", TChildKind::List, "Experience", "Grant", &GrantForm},
     {"journal", TChildKind::List, "Journal", "Entry", &EntryForm},
     {"portrait", TChildKind::Object, "Portrait", nullptr, &PortraitForm, nullptr, true},
     {"notes", TChildKind::Text, "Notes"}}};
inline constexpr TElementForm CharacterForm{CharacterAttributes, CharacterChildren};

// The groups of forces: the key of each, its element, and the keys of its
// two characteristics, the names a save gives them.
struct TForcesGroupForm {
    const char* Key;
    const char* Tag;
};
inline constexpr std::array<TForcesGroupForm, 3> ForcesGroups = {
    {{"corporeal", "CorporealForces"}, {"ethereal", "EtherealForces"}, {"celestial", "CelestialForces"}}};
inline constexpr const char* ForcesKey = "forces";
inline constexpr const char* CharacteristicTag = "Attribute";

} // namespace halvane::jsonform
