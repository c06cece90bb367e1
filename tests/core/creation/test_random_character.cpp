#include "CaseNames.h"
#include "core/creation/uCharacterHistory.h"
#include "core/creation/uCharacterNeeds.h"
#include "core/creation/uPageViews.h"
#include "core/creation/uRandomCharacter.h"
#include "core/sheet/uSheetContent.h"
#include "core/store/uHalvaneXMLDAO.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace halvane;

namespace {

// The optimised build tries every seed the issue asks for; the unoptimised
// and sanitized builds a tenth of them, which is still many characters.
#ifdef NDEBUG
constexpr std::uint64_t SeedsPerShard = 1000;
#else
constexpr std::uint64_t SeedsPerShard = 100;
#endif
constexpr std::uint64_t Shards = 10;

TRandomCharacterRequest Seed(std::uint64_t seed) {
    TRandomCharacterRequest request;
    request.Seed = seed;
    return request;
}

std::string Saved(const THalvaneCharacter& character) { return THalvaneXMLDAO().SaveToString(character); }

// What the record still lacks, in the still-to-do list's words; empty for
// a complete character (every step done, every resource point spent).
std::string Incomplete(const THalvaneCharacter& character) {
    TCreationRules rules;
    rules.ReplaceCharacter(CopyCharacter(character));
    std::string lacks;
    for (const TToDoItem& item : TCharacterNeeds(rules.Character()).StillToDo()) lacks += "step " + std::to_string(item.Step) + ": " + item.Text + "; ";
    // The list names points left on the first step that spends them; the
    // figure itself is checked too, whatever the list's wording.
    if (rules.RemainingResourcePoints() != 0)
        lacks += std::to_string(rules.RemainingResourcePoints()) + " resource points left";
    return lacks;
}

// The step a resource is bought on.
std::int32_t StepOf(const TResource& resource) {
    if (dynamic_cast<const TAttunement*>(&resource)) return StepAttunements;
    if (dynamic_cast<const TSong*>(&resource)) return StepSongs;
    if (dynamic_cast<const TSkill*>(&resource)) return StepSkills;
    if (dynamic_cast<const TVessel*>(&resource) || dynamic_cast<const TServant*>(&resource))
        return StepVesselsAndServants;
    if (dynamic_cast<const TArtifact*>(&resource)) return StepArtifacts;
    return StepDiscords;
}

class RandomCharacterSeeds : public ::testing::TestWithParam<std::uint64_t> {};

// Every character of a range of seeds is complete, made only of steps its
// concept shows, saves and loads back to the same bytes with nothing left
// out, and comes out the same from the same seed.
TEST_P(RandomCharacterSeeds, CompleteSavedAndMadeAgain) {
    const std::uint64_t first = GetParam() * SeedsPerShard;
    for (std::uint64_t seed = first; seed < first + SeedsPerShard; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto character = MakeRandomCharacter(Seed(seed));
        const std::string problem = Incomplete(*character);
        ASSERT_EQ(problem, "");

        TCreationRules rules;
        rules.ReplaceCharacter(CopyCharacter(*character));
        const TConceptLayout layout = TPageViews(rules.Character()).ConceptLayout();
        for (const TResource* resource : character->Resources)
            ASSERT_TRUE(layout.TabVisible(StepOf(*resource))) << resource->Name;
        ASSERT_FALSE(character->Name.empty());
        ASSERT_EQ(character->Word.empty(), !layout.WordShown);

        const std::string bytes = Saved(*character);
        THalvaneXMLDAO store;
        const auto loaded = store.LoadFromBuffer(bytes);
        ASSERT_EQ(store.Skipped(), std::vector<std::string>{});
        ASSERT_EQ(Saved(*loaded), bytes);
        ASSERT_EQ(Saved(*MakeRandomCharacter(Seed(seed))), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomCharacterSeeds, ::testing::Range<std::uint64_t>(0, Shards),
                         [](const ::testing::TestParamInfo<std::uint64_t>& info) {
                             return "seeds_" + std::to_string(info.param * SeedsPerShard) + "_to_" +
                                    std::to_string((info.param + 1) * SeedsPerShard - 1);
                         });

// The seed alone decides the character, on every machine and build: a
// character made on one machine and committed comes out byte for byte.
// (A deliberate change of the generator changes this file too; write it
// again with `hcstool random --seed 2024 --concept Angel FILE`.)
TEST(RandomCharacter, SameSeedSameFileOnEveryMachine) {
    std::ifstream in(std::string(HALVANE_TEST_DATA_DIR) + "/random/angel-2024.hcs", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string committed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    TRandomCharacterRequest request;
    request.Seed = 2024;
    request.Concept = ConceptRow::Angel;
    EXPECT_EQ(Saved(*MakeRandomCharacter(request)), committed);
    request.Seed = 2025;
    EXPECT_NE(Saved(*MakeRandomCharacter(request)), committed);
}

// Across many seeds every concept, kind and superior is chosen, and so is
// every skill, song, discord, servant class and kind of artifact; songs and
// vessels fit the character.
TEST(RandomCharacter, EveryChoiceAppearsAndFitsTheSide) {
    std::set<std::string> concepts, kinds, superiors, skills, songs, discords, servants, artifacts;
    std::map<std::string, std::int64_t> skillCount;
    std::int64_t characters = 0, withDiscord = 0, withSpecifiedDiscord = 0, skillTotal = 0;
    for (std::uint64_t seed = 0; seed < 3000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto c = MakeRandomCharacter(Seed(seed));
        ++characters;
        concepts.insert(std::string(Concepts[*c->Concept]));
        const TSide side = SideOf(c->Concept, c->CelestialKind);
        if (c->CelestialKind) kinds.insert(std::string(CelestialKinds[*c->CelestialKind]));
        if (c->Superior() && IsCelestialConcept(*c->Concept)) superiors.insert(c->Superior()->Name);
        bool vessel = false, discord = false;
        std::int64_t skillsHeld = 0;
        for (const TResource* r : c->Resources) {
            if (const auto* s = dynamic_cast<const TSkill*>(r)) {
                skills.insert(s->Name);
                ++skillsHeld;
                EXPECT_GE(s->Level, 1);
                EXPECT_LE(s->Level, 5) << s->Name;
                EXPECT_EQ(s->Specification.empty(), !s->SpecificationRequired) << s->Name;
            } else if (const auto* s = dynamic_cast<const TSong*>(r)) {
                songs.insert(std::string(Realms[s->Realm]) + " " + s->Name);
                if (s->Name.starts_with("Numinous Corpus")) {
                    EXPECT_EQ(side, TSide::Demonic) << s->Name;
                }
            } else if (const auto* d = dynamic_cast<const TDiscord*>(r)) {
                discords.insert(d->Name);
                discord = true;
                EXPECT_EQ(d->Specification.empty(), !d->SpecificationRequired) << d->Name;
                if (d->SpecificationRequired) ++withSpecifiedDiscord;
            } else if (const auto* s = dynamic_cast<const TServant*>(r)) {
                servants.insert(std::to_string(s->ServantClass));
            } else if (const auto* a = dynamic_cast<const TArtifact*>(r)) {
                artifacts.insert(std::to_string(a->Realm) + "/" + std::to_string(a->ReliquaryType));
            } else if (dynamic_cast<const TVessel*>(r)) {
                vessel = true;
            }
        }
        // Celestials take a body to walk the earth; mortals are granted theirs.
        EXPECT_TRUE(vessel) << Concepts[*c->Concept];
        EXPECT_GE(skillsHeld, 1);
        EXPECT_LE(skillsHeld, 9);
        skillTotal += skillsHeld;
        if (discord) ++withDiscord;
    }
    EXPECT_EQ(concepts.size(), Concepts.size());
    EXPECT_EQ(kinds.size(), CelestialKinds.size());
    EXPECT_EQ(superiors.size(), SuperiorNames.size());
    EXPECT_EQ(skills.size(), SkillCount);
    EXPECT_EQ(songs.size(), SongCount);
    EXPECT_EQ(discords.size(), DiscordCount);
    EXPECT_EQ(servants.size(), ServantClasses.size());
    // Corporeal and ethereal artifacts, and relics of each reliquary type.
    EXPECT_EQ(artifacts, (std::set<std::string>{"0/0", "1/0", "2/0", "2/1", "2/2"}));
    // A discord now and then, not on every character nor on none.
    EXPECT_GT(withDiscord, characters / 10);
    EXPECT_LT(withDiscord, characters / 2);
    EXPECT_GT(withSpecifiedDiscord, 0);
    // A few skills each, not thirty at level 1.
    EXPECT_GE(skillTotal, 3 * characters);
    EXPECT_LE(skillTotal, 8 * characters);
}

// What a request names is what the character gets, for every concept and
// every kind and superior it offers.
TEST(RandomCharacter, RequestedConceptKindSuperiorAndName) {
    for (std::uint8_t concept_ = 0; concept_ < Concepts.size(); ++concept_) {
        std::vector<std::optional<std::uint8_t>> kinds = {std::nullopt};
        for (std::uint8_t kind : KindRowsOf(concept_)) kinds.push_back(kind);
        for (const auto kind : kinds) {
            const TSide side = SideOf(concept_, kind);
            std::vector<std::optional<std::uint8_t>> superiors = {std::nullopt};
            if (kind || concept_ == ConceptRow::SoldierOfGod || concept_ == ConceptRow::SoldierOfHell ||
                concept_ == ConceptRow::Undead)
                for (std::uint8_t row : SuperiorRowsOf(side)) superiors.push_back(row);
            for (const auto superior : superiors) {
                TRandomCharacterRequest request{17, concept_, kind, superior, "Ada Quill"};
                SCOPED_TRACE(std::string(Concepts[concept_]) + " " +
                             (kind ? std::string(CelestialKinds[*kind]) : "-") + " " +
                             (superior ? std::string(SuperiorNames[*superior]) : "-"));
                const auto c = MakeRandomCharacter(request);
                ASSERT_EQ(Incomplete(*c), "");
                EXPECT_EQ(c->Concept, concept_);
                if (kind) {
                    EXPECT_EQ(c->CelestialKind, kind);
                }
                if (superior) {
                    ASSERT_NE(c->Superior(), nullptr);
                    EXPECT_EQ(c->Superior()->Name, SuperiorNames[*superior]);
                }
                EXPECT_EQ(c->Name, "Ada Quill");
            }
        }
    }
}

// Every kind, every superior and every concept with every superior, alone:
// each seed makes a character that has what was asked wherever a character
// can, and none where none can, before anything is drawn.
TEST(RandomCharacter, EveryOptionHonouredForEverySeed) {
    constexpr std::uint64_t LastSeed = 20;
    std::vector<TRandomCharacterRequest> requests;
    for (std::uint8_t kind = 0; kind < CelestialKinds.size(); ++kind) requests.push_back({0, {}, kind, {}, {}});
    for (std::uint8_t superior = 0; superior < SuperiorNames.size(); ++superior)
        requests.push_back({0, {}, {}, superior, {}});
    for (std::uint8_t concept_ = 0; concept_ < Concepts.size(); ++concept_)
        for (std::uint8_t superior = 0; superior < SuperiorNames.size(); ++superior)
            requests.push_back({0, concept_, {}, superior, {}});
    int possible = 0;
    for (TRandomCharacterRequest request : requests) {
        const std::string problem = RandomRequestProblem(request);
        SCOPED_TRACE((request.Concept ? std::string(Concepts[*request.Concept]) : "-") + " " +
                     (request.Kind ? std::string(CelestialKinds[*request.Kind]) : "-") + " " +
                     (request.Superior ? std::string(SuperiorNames[*request.Superior]) : "-") + ": " + problem);
        if (!problem.empty()) {
            request.Seed = 1;
            try {
                MakeRandomCharacter(request);
                ADD_FAILURE() << "made a character for an impossible request";
            } catch (const std::invalid_argument& e) {
                EXPECT_EQ(e.what(), problem);
            }
            continue;
        }
        ++possible;
        for (std::uint64_t seed = 1; seed <= LastSeed; ++seed) {
            request.Seed = seed;
            const auto c = MakeRandomCharacter(request);
            ASSERT_EQ(Incomplete(*c), "") << "seed " << seed;
            if (request.Concept) {
                EXPECT_EQ(c->Concept, request.Concept);
            }
            if (request.Kind) {
                EXPECT_EQ(c->CelestialKind, request.Kind);
            }
            if (request.Superior) {
                ASSERT_NE(c->Superior(), nullptr);
                EXPECT_EQ(c->Superior()->Name, SuperiorNames[*request.Superior]);
            }
        }
    }
    // Every kind and superior alone; with a concept, the 13 archangels for
    // Angel, Outcast, Remnant and Soldier of God, the 14 demon princes for
    // Demon, Renegade, Remnant, Soldier of Hell and Undead, none for Mundane.
    EXPECT_EQ(possible, 15 + 27 + 4 * 13 + 5 * 14);
}

TEST(RandomCharacter, RefusalsSayWhyWithTheRightArticle) {
    const struct {
        TRandomCharacterRequest Request;
        const char* Problem;
    } cases[] = {
        {{0, ConceptRow::Angel, KindRow::FirstBand + 1, {}, {}}, "an Angel cannot have the kind Djinn"},
        {{0, ConceptRow::Undead, KindRow::FirstChoir, {}, {}}, "an Undead has no celestial kind"},
        {{0, ConceptRow::Demon, {}, SuperiorRow::FirstArchangel, {}}, "a Demon cannot have the superior Blandine"},
        {{0, ConceptRow::Mundane, {}, SuperiorRow::FirstArchangel, {}}, "a Mundane serves no superior"},
        {{0, ConceptRow::Remnant, KindRow::FirstChoir, SuperiorRow::FirstDemonPrince + 2, {}},
         "a Remnant of the kind Seraphim cannot have the superior Baal"},
        {{0, {}, KindRow::FirstChoir, SuperiorRow::FirstDemonPrince + 2, {}},
         "no character can have the kind Seraphim and the superior Baal"},
        {{0, ConceptRow::Remnant, {}, SuperiorRow::FirstDemonPrince + 2, {}}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RandomRequestProblem(c.Request), c.Problem);
}

struct RefusedRequest {
    std::string what;
    TRandomCharacterRequest request;
};

class RandomCharacterRefuses : public ::testing::TestWithParam<RefusedRequest> {};

TEST_P(RandomCharacterRefuses, WhatTheRulesDoNotOffer) {
    EXPECT_THROW(MakeRandomCharacter(GetParam().request), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RandomCharacterRefuses,
    ::testing::Values(
        RefusedRequest{"angel of a demonic band", {1, ConceptRow::Angel, KindRow::FirstBand, {}, {}}},
        RefusedRequest{"demon of an angelic choir", {1, ConceptRow::Demon, KindRow::FirstChoir, {}, {}}},
        RefusedRequest{"angel serving a demon prince",
                       {1, ConceptRow::Angel, {}, SuperiorRow::FirstDemonPrince, {}}},
        RefusedRequest{"soldier of God serving a demon prince",
                       {1, ConceptRow::SoldierOfGod, {}, SuperiorRow::LastDemonPrince, {}}},
        RefusedRequest{"mundane with a kind", {1, ConceptRow::Mundane, KindRow::FirstChoir, {}, {}}},
        RefusedRequest{"mundane with a superior", {1, ConceptRow::Mundane, {}, SuperiorRow::FirstArchangel, {}}},
        RefusedRequest{"concept past the table", {1, 9, {}, {}, {}}}),
    halvane::test::NameCasesBy(&RefusedRequest::what));

TEST(RandomCharacter, NamesByRowIgnoreCase) {
    EXPECT_EQ(ConceptRowByName("soldier of god"), ConceptRow::SoldierOfGod);
    EXPECT_EQ(ConceptRowByName("MUNDANE"), ConceptRow::Mundane);
    EXPECT_EQ(ConceptRowByName("Soldier"), std::nullopt);
    EXPECT_EQ(KindRowByName("grigori"), KindRow::Grigori);
    EXPECT_EQ(SuperiorRowByName("lilith"), SuperiorRow::LastDemonPrince);
    EXPECT_EQ(SuperiorRowByName(""), std::nullopt);
}

// The three sides sound apart: no name is made by two of them, a mortal has a
// given and a family name, and the same seed gives the same name.
TEST(RandomCharacter, NamesSoundLikeTheirSide) {
    std::set<std::string> angelic, demonic, mortal;
    for (std::uint64_t seed = 0; seed < 500; ++seed) {
        angelic.insert(RandomName(TNameStyle::Angelic, seed));
        demonic.insert(RandomName(TNameStyle::Demonic, seed));
        mortal.insert(RandomName(TNameStyle::Mortal, seed));
        EXPECT_EQ(RandomName(TNameStyle::Demonic, seed), RandomName(TNameStyle::Demonic, seed));
    }
    for (const std::string& name : angelic) {
        EXPECT_EQ(demonic.count(name), 0u) << name;
        EXPECT_EQ(name.find(' '), std::string::npos) << name;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
    }
    for (const std::string& name : mortal) {
        EXPECT_EQ(angelic.count(name) + demonic.count(name), 0u) << name;
        EXPECT_NE(name.find(' '), std::string::npos) << name;
    }
    // Hundreds of different names, not a handful repeated.
    EXPECT_GT(angelic.size(), 300u);
    EXPECT_GT(demonic.size(), 300u);
    EXPECT_GT(mortal.size(), 300u);
}

} // namespace
