// What is saved is what is loaded: random sequences of the wizard's
// operations (concept, kind, superior, forces, buys and removals, undo and
// redo, refused ones among them) leave a record whose file, loaded and saved
// again, gives the same bytes, and whose loaded record has the same points
// left and the same still-to-do list.

#include "core/creation/uCharacterHistory.h"
#include "core/creation/uCharacterNeeds.h"
#include "core/creation/uCreationRules.h"
#include "core/creation/uPageViews.h"
#include "core/store/uHalvaneXMLDAO.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace halvane;

namespace {

#ifdef NDEBUG
// Builds with NDEBUG play 3000 seeds, and other builds play 400. Each seed is one sequence.
constexpr std::uint64_t Sequences = 3000;
#else
constexpr std::uint64_t Sequences = 400;
#endif
constexpr int OperationsPerSequence = 60;

// Draws with the engine's raw output only, so a failing seed fails the same
// way on every machine.
class TDraw {
public:
    // The same seed always replays the same draws, so a failing sequence can be run again from its
    // seed alone.
    explicit TDraw(std::uint64_t seed) : engine_(seed) {}
    // Both bounds are included: the raw output modulo the width, added to low. For Between(-1, 6),
    // the width is 8, the remainder is 0 to 7, and the result is -1 to 6.
    std::int32_t Between(std::int32_t low, std::int32_t high) {
        return low + static_cast<std::int32_t>(engine_() % static_cast<std::uint64_t>(high - low + 1));
    }
    template <class T>
    const T& Pick(const std::vector<T>& list) {
        return list[static_cast<std::size_t>(Between(0, static_cast<std::int32_t>(list.size()) - 1))];
    }
    // Gives the number as decimal text, because the rules' buy methods take levels and similar
    // values as strings.
    std::string Number(std::int32_t low, std::int32_t high) { return std::to_string(Between(low, high)); }

private:
    std::mt19937_64 engine_;
};

// Writes one line per item as step/kind/blocks: text, so two lists compare as a single string and
// a mismatch shows the line that differs.
std::string Describe(const std::vector<TToDoItem>& items) {
    std::ostringstream out;
    for (const TToDoItem& item : items)
        out << item.Step << '/' << static_cast<int>(item.Kind) << '/' << item.Blocks << ": " << item.Text << '\n';
    return out.str();
}

// Plays one operation of the wizard with arguments a player might give,
// refused ones included; returns what it did, for the failure's message.
std::string Play(TCreationRules& rules, TCharacterHistory& history, TDraw& draw) {
    const THalvaneCharacter& c = rules.Character();
    // Snapshots the record's resource pointers into a vector so Pick can choose one. It is only
    // called for a removal.
    auto resources = [&c] {
        std::vector<const TResource*> all;
        for (const TResource* r : c.Resources) all.push_back(r);
        return all;
    };
    static const std::vector<std::string> texts = {"", "History", " History ", "Car", "x"};
    static const std::vector<std::string> servitors = {"Dream Walking", "Healing Dream", "Passage", "Swipe",
                                                       "Crown of Joy", "Terror", "Prank", "Zombi"};
    // Draws one of 22 outcomes. Concept, kind and superior take two values each, so each is picked
    // twice as often as any single buy. 21 falls to the default branch, undo or redo.
    switch (draw.Between(0, 21)) {
    case 0: case 1: {
        const std::int32_t row = draw.Between(0, 8);
        rules.SelectConcept(row);
        return "concept " + std::to_string(row);
    }
    case 2: case 3:
        // The kind is chosen by its position in the current choices; with no choices nothing is
        // selected. The returned text names the kind chosen, not its position.
        if (const auto kinds = rules.KindChoices(); !kinds.empty()) {
            const std::int32_t p = draw.Between(0, static_cast<std::int32_t>(kinds.size()) - 1);
            rules.SelectKind(p);
            return "kind " + std::to_string(kinds[static_cast<std::size_t>(p)]);
        }
        return "no kind";
    case 4: case 5:
        if (const auto superiors = rules.SuperiorChoices(); !superiors.empty()) {
            const std::int32_t p = draw.Between(0, static_cast<std::int32_t>(superiors.size()) - 1);
            rules.SelectSuperior(p);
            return "superior " + std::to_string(superiors[static_cast<std::size_t>(p)]);
        }
        return "no superior";
    case 6: {
        // The range reaches -1 so that forces below 0 are tried, alongside ordinary values.
        const std::int32_t g = draw.Between(0, 2), v = draw.Between(-1, 6);
        rules.SetForces(g, v);
        return "forces " + std::to_string(g) + "=" + std::to_string(v);
    }
    case 7:
        rules.SetCharacteristic(draw.Between(0, 2), draw.Between(1, 2), draw.Between(-1, 14));
        return "characteristic";
    case 8:
        // The answer is not used: the call is played as the wizard makes it when the player leaves
        // the forces step, with every question answered yes.
        rules.CanLeaveStep(StepForces, [](const std::string&) { return true; });
        return "leave forces";
    case 9:
        rules.BuyChoirAttunement(draw.Between(0, 6));
        return "buy choir attunement";
    case 10: {
        const std::string name = draw.Pick(servitors);
        rules.BuyServitorAttunement(name);
        return "buy servitor " + name;
    }
    case 11: {
        const auto owned = TPageViews(rules.Character()).OwnedAttunements();
        if (!owned.empty()) rules.RemoveAttunement(draw.Pick(owned).Resource);
        return "remove attunement";
    }
    case 12: {
        const auto realms = rules.SongRealmChoices();
        const std::uint8_t realm = static_cast<std::uint8_t>(draw.Between(0, 2));
        // Counts the songs offered in the drawn realm; the song position is drawn below that
        // count.
        const std::int32_t count = static_cast<std::int32_t>(TPageViews(rules.Character()).SongChoices(realm).size());
        rules.BuySong(draw.Between(0, count - 1), realm, draw.Number(-1, 4));
        return "buy song";
    }
    case 13:
        rules.BuySkill(draw.Between(0, 31), draw.Number(-1, 5), draw.Pick(texts));
        return "buy skill";
    case 14:
        rules.BuyVessel(draw.Pick(texts), draw.Number(0, 3), draw.Number(-3, 4), draw.Number(-1, 3), draw.Number(-1, 3));
        return "buy vessel";
    case 15:
        rules.AlterMortalVessel(draw.Number(-3, 4), draw.Number(-1, 4));
        return "alter body";
    case 16:
        rules.BuyServant(draw.Between(0, 5), draw.Pick(texts), draw.Number(0, 3));
        return "buy servant";
    case 17: {
        TArtifactPurchase purchase;
        purchase.Realm = static_cast<std::uint8_t>(draw.Between(0, 2));
        purchase.Description = draw.Pick(texts);
        purchase.Level = draw.Number(0, 3);
        // Roughly four purchases in five get a skill position, and independently a song position;
        // the rest leave that field unset.
        if (draw.Between(0, 4) > 0) purchase.SkillPosition = draw.Between(0, 31);
        if (draw.Between(0, 4) > 0) purchase.SongPosition = draw.Between(0, 49);
        purchase.IsReliquary = draw.Between(0, 1) == 1;
        purchase.EssenceCanBeDrawn = draw.Between(0, 1) == 1;
        rules.BuyArtifact(purchase);
        return "buy artifact";
    }
    case 18: {
        const std::uint8_t realm = static_cast<std::uint8_t>(draw.Between(0, 2));
        const std::int32_t count = static_cast<std::int32_t>(TPageViews(rules.Character()).DiscordChoices(realm).size());
        rules.BuyDiscord(realm, draw.Between(0, count - 1), draw.Number(0, 7), draw.Pick(texts));
        return "buy discord";
    }
    case 19:
        if (const auto all = resources(); !all.empty()) rules.RemoveResource(draw.Pick(all));
        return "remove resource";
    case 20:
        rules.SetCharacterName(draw.Pick(texts));
        rules.SetCharacterWord(draw.Pick(texts));
        rules.SetMortalSuperior(draw.Pick(texts));
        return "names";
    default:
        // Undo and redo are drawn half and half. An empty result means there was nothing to go
        // back or forward to, and the record stays as it is.
        if (auto back = draw.Between(0, 1) == 0 ? history.Undo() : history.Redo()) {
            rules.ReplaceCharacter(std::move(back));
            return "undo or redo";
        }
        return "nothing to undo";
    }
}

TEST(SaveLoadProperty, RandomWizardSequencesComeBackTheSame) {
    THalvaneXMLDAO store;
    std::uint64_t saved = 0;
    for (std::uint64_t seed = 0; seed < Sequences; ++seed) {
        TDraw draw(seed);
        TCreationRules rules;
        TCharacterHistory history;
        // The history starts from the empty record, so undoing far enough returns to it.
        history.Reset(rules.Character());
        std::string played;
        for (int i = 0; i < OperationsPerSequence; ++i) {
            played += Play(rules, history, draw) + "; ";
            // Every operation is recorded, refused ones included, so undo and redo move across the
            // same states the sequence passed through.
            history.Record(rules.Character(), "step");
        }
        // The window saves only a character with a concept, and the store a
        // celestial one only with its kind.
        const THalvaneCharacter& c = rules.Character();
        // Skips records that would not be saved, as the test's comment explains. These sequences
        // count neither way.
        if (!c.Concept || (IsCelestialConcept(*c.Concept) && !c.CelestialKind)) continue;
        ++saved;
        const std::string first = store.SaveToString(rules.Character());
        TCreationRules loaded;
        loaded.ReplaceCharacter(store.LoadFromBuffer(first));
        // Skipped lists what the last load left out, and it must be empty. The streamed front() is
        // evaluated only when the assertion fails, so only when the list has an item.
        ASSERT_TRUE(store.Skipped().empty()) << "seed " << seed << ": the load left out " << store.Skipped().front()
                                             << "\n" << played << "\n" << first;
        // Loading and saving again must give byte for byte the file it was loaded from.
        ASSERT_EQ(store.SaveToString(loaded.Character()), first) << "seed " << seed << ": " << played;
        ASSERT_EQ(loaded.RemainingResourcePoints(), rules.RemainingResourcePoints()) << "seed " << seed << ": " << played;
        // The still-to-do lists are compared as text, so any change in step, kind, blocking or
        // words fails the test.
        ASSERT_EQ(Describe(TCharacterNeeds(loaded.Character()).StillToDo()), Describe(TCharacterNeeds(rules.Character()).StillToDo())) << "seed " << seed << ": " << played;
    }
    // Most sequences choose a concept somewhere; the property is tried on them.
    EXPECT_GT(saved, Sequences / 2);
}

} // namespace
