/*
 * Builds a character in memory with count resources, choosing each one's kind by its index modulo
 * 7 and its level, 1 to 6, by the index modulo 6. Fixed name, concept and the first superior are
 * set first; then each resource is appended to Resources and its fields set through the reference
 * Append returns. Catalog entries are picked by the index modulo their counts, so any count works
 * and the result depends only on count.
 */
#pragma once
// A character of any number of resources, the seven kinds in turn, for the
// store's benchmarks: bench_store times it in memory, bench_big_character
// writes it to a file for timing hcstool against a bare XML parse and write.

#include "core/model/uHalvaneCharacter.h"
#include "core/rules/uHalvaneSystem.h"

#include <cstdint>
#include <memory>
#include <string>

namespace halvane::bench {

inline std::unique_ptr<THalvaneCharacter> Generate(std::int64_t count) {
    auto c = std::make_unique<THalvaneCharacter>();
    c->Name = "Bench";
    c->Word = "Numbers";
    c->Concept = 0;
    c->CelestialKind = 0;
    const TSuperior* blandine = Superiors()[0];
    c->SetSuperior(blandine);
    c->ResourcePoints = 36;
    for (std::int64_t i = 0; i < count; ++i) {
        // For i = 9: level is 9 % 6 + 1 = 4, and 9 % 7 = 2 makes it a servant.
        const int level = static_cast<int>(i % 6) + 1;
        switch (i % 7) {
        case 0: {
            auto& skill = c->Resources.Append(TSkill::CreateCopy(*Skills()[static_cast<std::size_t>(i) % SkillCount]));
            // A specification is written only for a skill that requires one; others get an empty
            // one.
            skill.Specification = skill.SpecificationRequired ? "Specialty " + std::to_string(i) : "";
            skill.Level = level;
            break;
        }
        case 1:
            c->Resources.Append(TSong::CreateCopy(*Songs()[static_cast<std::size_t>(i) % SongCount])).Level = level;
            break;
        case 2: {
            auto& servant = c->Resources.Append(std::make_unique<TServant>());
            servant.Name = "Servant " + std::to_string(i);
            servant.ServantClass = static_cast<std::uint8_t>(i % 6);
            servant.Level = level;
            break;
        }
        case 3: {
            auto& vessel = c->Resources.Append(std::make_unique<TVessel>());
            vessel.Name = "Vessel " + std::to_string(i);
            vessel.Level = level;
            // Charisma takes level % 3, from 0 to 2, and the role's status level / 2, from 0 to 3.
            vessel.Charisma->Level = level % 3;
            vessel.Role->Name = "Role";
            vessel.Role->Level = level;
            vessel.Role->Status = level / 2;
            break;
        }
        case 4: {
            auto& artifact = c->Resources.Append(std::make_unique<TArtifact>());
            artifact.Name = "Artifact " + std::to_string(i);
            artifact.Realm = static_cast<std::uint8_t>(i % 3);
            artifact.Level = level;
            // Realm 1 carries a skill, realm 2 a song and a reliquary type, realm 0 neither.
            if (artifact.Realm == 1) artifact.Skill = Skills()[static_cast<std::size_t>(i) % SkillCount];
            if (artifact.Realm == 2) {
                artifact.Song = Songs()[static_cast<std::size_t>(i) % SongCount];
                artifact.ReliquaryType = static_cast<std::uint8_t>(i % 3);
            }
            break;
        }
        case 5:
            // Even indices take one of the superior's choir attunements by i % 7, odd ones one of
            // two servitor attunements by i % 2.
            if (i % 2 == 0)
                c->Resources.Append(TChoirAttunement::CreateCopy(
                    *dynamic_cast<const TChoirAttunement*>(blandine->ChoirAttunements.Items(i % 7))));
            else
                c->Resources.Append(TServitorAttunement::CreateCopy(
                    *dynamic_cast<const TServitorAttunement*>(blandine->ServitorAttunements.Items(i % 2))));
            break;
        default: {
            auto& discord = c->Resources.Append(TDiscord::CreateCopy(*Discords()[static_cast<std::size_t>(i) % DiscordCount]));
            discord.Specification = discord.SpecificationRequired ? "Kind " + std::to_string(i) : "";
            discord.Level = level;
            break;
        }
        }
    }
    return c;
}

} // namespace halvane::bench
