/*
 * Turns a character into an ordered JSON object by walking its fields and visiting each resource
 * with TResourceToJson, which replaces Out with the keys common to all resources, then adds those
 * of the resource's own class. FileJson names a file in JSON, falling back to a message form with
 * its bytes in hexadecimal when the name is not UTF-8.
 */
#include "cli/uCharacterJson.h"

#include "core/store/uPathForMessage.h"

#include <array>
#include <utility>

namespace halvane {
namespace {

using json = nlohmann::ordered_json;

// An empty optional becomes JSON null, so the key is always present.
template <class T>
json OrNull(const std::optional<T>& value) {
    return value ? json(*value) : json(nullptr);
}

json ForcesToJson(const TForces& forces) {
    return {{"forces", forces.Forces},
            {"characteristic1", forces.Characteristic1},
            {"characteristic2", forces.Characteristic2}};
}

// A resource as an object: its class name and what every resource has, then
// what its kind adds.
class TResourceToJson : public IResourceVisitor {
public:
    // Holds only the last resource visited; Start replaces it whole on every Visit.
    json Out;

    void Visit(const TSkill& skill) override {
        Start("TSkill", skill);
        Out["specification"] = skill.Specification;
        Out["specificationRequired"] = skill.SpecificationRequired;
    }
    void Visit(const TSong& song) override {
        Start("TSong", song);
        Out["realm"] = song.Realm;
    }
    void Visit(const TServant& servant) override {
        Start("TServant", servant);
        Out["servantClass"] = servant.ServantClass;
    }
    // A charisma or a role stands alone in no record; a vessel shows its own in full.
    void Visit(const TCharisma& charisma) override { Start("TCharisma", charisma); }
    void Visit(const TRole& role) override { Start("TRole", role); }
    void Visit(const TVessel& vessel) override {
        Start("TVessel", vessel);
        // The vessel's charisma and role are dereferenced unchecked, so a vessel must carry both.
        Out["charisma"] = {{"name", vessel.Charisma->Name}, {"level", vessel.Charisma->Level}};
        Out["role"] = {{"name", vessel.Role->Name}, {"level", vessel.Role->Level}, {"status", vessel.Role->Status}};
    }
    void Visit(const TArtifact& artifact) override {
        Start("TArtifact", artifact);
        Out["realm"] = artifact.Realm;
        Out["reliquaryType"] = artifact.ReliquaryType;
        // An artifact's skill and song may each be absent, shown as null.
        Out["skill"] = artifact.Skill != nullptr ? json(artifact.Skill->Name) : json(nullptr);
        Out["song"] = artifact.Song != nullptr ? json{{"name", artifact.Song->Name}, {"realm", artifact.Song->Realm}}
                                               : json(nullptr);
    }
    void Visit(const TDiscord& discord) override {
        Start("TDiscord", discord);
        Out["specification"] = discord.Specification;
        Out["specificationRequired"] = discord.SpecificationRequired;
        Out["realm"] = discord.Realm;
    }
    void Visit(const TChoirAttunement& attunement) override {
        Start("TChoirAttunement", attunement);
        Out["superior"] = SuperiorName(attunement);
        Out["celestialKind"] = OrNull(attunement.CelestialKind);
    }
    void Visit(const TServitorAttunement& attunement) override {
        Start("TServitorAttunement", attunement);
        Out["superior"] = SuperiorName(attunement);
    }

private:
    // cost is GetCost(), as the resource's own class reckons it.
    void Start(const char* className, const TResource& r) {
        Out = {{"class", className},
               {"name", r.Name},
               {"level", r.Level},
               {"granted", r.Granted},
               {"cost", r.GetCost()}};
    }

    static json SuperiorName(const TAttunement& attunement) {
        return attunement.Superior != nullptr ? json(attunement.Superior->Name) : json(nullptr);
    }
};

// Accept calls the Visit overload for the resource's dynamic class; Out is then moved out of the
// visitor.
json ResourceToJson(const TResource& r) {
    TResourceToJson visitor;
    r.Accept(visitor);
    return std::move(visitor.Out);
}

} // namespace

json CharacterToJson(const THalvaneCharacter& c) {
    json superior = nullptr;
    // superior is null when the character has none, else its name and word.
    if (const TSuperior* s = c.Superior()) superior = {{"name", s->Name}, {"word", s->Word}};

    json forces = json::array();
    // Three force groups, indexed 0 to 2, each with its two characteristics.
    for (std::int32_t g = 0; g < 3; ++g) forces.push_back(ForcesToJson(c.GetForces(g)));

    json distinctions = json::array();
    // Distinctions and resources are arrays in the character's own order.
    for (const TDistinction* d : c.Distinctions)
        distinctions.push_back({{"name", d->Name}, {"rank", d->Rank}});

    json resources = json::array();
    for (const TResource* r : c.Resources) resources.push_back(ResourceToJson(*r));

    // remainingResourcePoints widens ResourcePoints to 64 bits before adding experience and
    // subtracting cost: 20 points, 5 experience and 18 spent give 7.
    return {{"name", c.Name},
            {"word", c.Word},
            {"concept", OrNull(c.Concept)},
            {"celestialKind", OrNull(c.CelestialKind)},
            {"superior", superior},
            {"forces", forces},
            {"distinctions", distinctions},
            {"resourcePoints", c.ResourcePoints},
            // The same figure the wizard shows as the points left to spend.
            {"remainingResourcePoints", std::int64_t{c.ResourcePoints} + c.TotalExperience() - c.TotalResourceCost()},
            {"resources", resources},
            // The picture's type and size; its bytes are the file's to hold.
            {"portrait", c.Portrait != nullptr ? json{{"mediaType", c.Portrait->MediaType},
                                                      {"bytes", c.Portrait->Bytes.size()}}
                                               : json(nullptr)},
            {"notes", c.Notes}};
}

} // namespace halvane

namespace halvane {

nlohmann::ordered_json FileJson(const std::string& file) {
    using json = nlohmann::ordered_json;
    // The dump is made only for its throw, a type_error on text that is not UTF-8, and its text is
    // discarded; a name that passes is returned as it stands.
    try {
        // What the dump refuses is what is not UTF-8.
        (void)json(file).dump();
        return {{"file", file}};
    } catch (const json::type_error&) {
    }
    // Each byte becomes two lowercase hex digits, high half first: byte 0xE9 gives "e9".
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : file) {
        const auto byte = static_cast<unsigned char>(c);
        hex += Digits[byte >> 4];
        hex += Digits[byte & 0xF];
    }
    // The readable name goes through PathForMessage; file_hex keeps the exact bytes.
    return {{"file", PathForMessage(file)}, {"file_hex", hex}};
}

} // namespace halvane
