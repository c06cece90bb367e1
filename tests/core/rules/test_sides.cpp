// Which side a character stands on is read in three places: the rules object
// (the kinds and superiors offered, the choir attunement granted), the store
// (whose servitor attunement a name in a file is, and which choir attunement
// comes back granted) and the sheet (the angel or demon figure). One table of
// the game's sides, written out here by concept, checks all three over every
// concept, kind and superior.

#include "core/creation/uCreationRules.h"
#include "core/sheet/uSheetContent.h"
#include "core/store/uHalvaneXMLDAO.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace halvane;

namespace {

enum class TExpectedSide { Angelic, Demonic, ByKind, None };

struct TConceptCase {
    std::uint8_t concept_;
    std::string name;
    TExpectedSide side;
    std::vector<std::uint8_t> kinds;  // the kind rows the concept step offers
};

std::vector<std::uint8_t> Rows(int first, int last) {
    std::vector<std::uint8_t> rows;
    for (int r = first; r <= last; ++r) rows.push_back(static_cast<std::uint8_t>(r));
    return rows;
}

const std::vector<TConceptCase>& ConceptCases() {
    static const std::vector<TConceptCase> cases = {
        {0, "Angel", TExpectedSide::Angelic, Rows(0, 7)},
        {1, "Demon", TExpectedSide::Demonic, Rows(8, 14)},
        {2, "Outcast", TExpectedSide::Angelic, Rows(0, 7)},
        {3, "Renegade", TExpectedSide::Demonic, Rows(8, 14)},
        {4, "Remnant", TExpectedSide::ByKind, Rows(0, 14)},
        // Mortals have no superior, but the sheet shows whom they serve.
        {5, "Soldier of God", TExpectedSide::Angelic, {}},
        {6, "Soldier of Hell", TExpectedSide::Demonic, {}},
        {7, "Undead", TExpectedSide::Demonic, {}},
        {8, "Mundane", TExpectedSide::None, {}},
    };
    return cases;
}

TSheetPicture FigureOf(bool angelic) { return angelic ? TSheetPicture::Angel : TSheetPicture::Demon; }

const TServitorAttunement* OnlyServitor(const THalvaneCharacter& c) {
    const TServitorAttunement* found = nullptr;
    for (const TResource* r : c.Resources)
        if (const auto* s = dynamic_cast<const TServitorAttunement*>(r)) {
            EXPECT_EQ(found, nullptr) << "more than one servitor attunement";
            found = s;
        }
    return found;
}

std::vector<const TChoirAttunement*> ChoirsOf(const THalvaneCharacter& c) {
    std::vector<const TChoirAttunement*> out;
    for (const TResource* r : c.Resources)
        if (const auto* a = dynamic_cast<const TChoirAttunement*>(r)) out.push_back(a);
    return out;
}

// Saves the rules object's record, loads it back, and checks that the loaded
// record stands on the same side everywhere.
void CheckRoundTrip(const TCreationRules& rules, TSheetPicture figure) {
    THalvaneXMLDAO store;
    store.FileName = "sides.hcs";
    const std::string file = store.SaveToString(rules.Character());
    TCreationRules loaded;
    loaded.ReplaceCharacter(store.LoadFromBuffer(file));
    const THalvaneCharacter& before = rules.Character();
    const THalvaneCharacter& after = loaded.Character();
    EXPECT_EQ(after.Concept, before.Concept);
    EXPECT_EQ(after.CelestialKind, before.CelestialKind);
    EXPECT_EQ(loaded.IsAngelicSide(), rules.IsAngelicSide());
    EXPECT_EQ(loaded.KindChoices(), rules.KindChoices());
    EXPECT_EQ(loaded.SuperiorChoices(), rules.SuperiorChoices());
    EXPECT_EQ(SheetContent(after).CelestialTypeImage, figure);

    // The granted choir attunement comes back granted, and nothing else does.
    const std::vector<const TChoirAttunement*> choirsBefore = ChoirsOf(before);
    const std::vector<const TChoirAttunement*> choirsAfter = ChoirsOf(after);
    ASSERT_EQ(choirsAfter.size(), choirsBefore.size());
    for (std::size_t i = 0; i < choirsAfter.size(); ++i) {
        EXPECT_EQ(choirsAfter[i]->Name, choirsBefore[i]->Name);
        EXPECT_EQ(choirsAfter[i]->Granted, choirsBefore[i]->Granted);
        EXPECT_EQ(choirsAfter[i]->GetCost(), 0);
    }
}

} // namespace

TEST(Sides, RulesStoreAndSheetAgreeForEveryConceptKindAndSuperior) {
    const std::vector<std::uint8_t> archangels = Rows(0, 12), demonPrinces = Rows(13, 26);
    ASSERT_EQ(ConceptCases().size(), Concepts.size());
    for (const TConceptCase& cc : ConceptCases()) {
        SCOPED_TRACE(cc.name);
        ASSERT_EQ(Concepts[cc.concept_], cc.name);
        TCreationRules rules;
        rules.SelectConcept(cc.concept_);
        EXPECT_EQ(rules.KindChoices(), cc.kinds);

        if (IsMortalConcept(cc.concept_)) {
            EXPECT_FALSE(rules.IsAngelicSide());
            EXPECT_TRUE(rules.SuperiorChoices().empty());
            const TSheetPicture figure = cc.side == TExpectedSide::None ? TSheetPicture::None
                                                                          : FigureOf(cc.side == TExpectedSide::Angelic);
            EXPECT_EQ(SheetContent(rules.Character()).CelestialTypeImage, figure);
            CheckRoundTrip(rules, figure);
            continue;
        }

        // Before a kind is chosen only the remnant has no side yet.
        EXPECT_EQ(rules.IsAngelicSide(), cc.side == TExpectedSide::Angelic);
        if (cc.side == TExpectedSide::ByKind) {
            EXPECT_TRUE(rules.SuperiorChoices().empty());
            EXPECT_EQ(SheetContent(rules.Character()).CelestialTypeImage, TSheetPicture::None);
        }

        for (std::size_t k = 0; k < cc.kinds.size(); ++k) {
            const std::uint8_t kind = cc.kinds[k];
            SCOPED_TRACE(std::string(CelestialKinds[kind]));
            rules.SelectKind(static_cast<std::int32_t>(k));
            ASSERT_EQ(rules.Character().CelestialKind, kind);
            const bool angelic = cc.side == TExpectedSide::Angelic || (cc.side == TExpectedSide::ByKind && kind < 8);
            EXPECT_EQ(rules.IsAngelicSide(), angelic);
            const std::vector<std::uint8_t> superiors = rules.SuperiorChoices();
            EXPECT_EQ(superiors, angelic ? archangels : demonPrinces);

            for (std::size_t p = 0; p < superiors.size(); ++p) {
                const TSuperior* superior = Superiors()[superiors[p]];
                SCOPED_TRACE(superior->Name);
                EXPECT_EQ(superior->IsAngelic(), angelic) << "the catalogue puts this superior on the other side";
                rules.SelectSuperior(static_cast<std::int32_t>(p));
                const std::vector<const TChoirAttunement*> granted = ChoirsOf(rules.Character());
                if (kind == 7) {
                    EXPECT_TRUE(granted.empty()) << "no superior has an attunement for the Grigori";
                } else {
                    ASSERT_EQ(granted.size(), 1u);
                    EXPECT_EQ(granted[0]->Name, std::string(CelestialKinds[kind]) + " of " + superior->Word);
                    EXPECT_EQ(granted[0]->Superior, superior);
                    EXPECT_EQ(granted[0]->CelestialKind, kind);
                    EXPECT_TRUE(granted[0]->Granted);
                }
                EXPECT_EQ(SheetContent(rules.Character()).CelestialTypeImage, FigureOf(angelic));

                // A servitor attunement that an archangel and a demon prince
                // both offer loads as the one of the character's side.
                ASSERT_EQ(rules.BuyServitorAttunement("Dream Walking").Outcome, TRuleResult::Done);
                CheckRoundTrip(rules, FigureOf(angelic));
                THalvaneXMLDAO store;
                const auto loaded = store.LoadFromBuffer(store.SaveToString(rules.Character()));
                const TServitorAttunement* servitor = OnlyServitor(*loaded);
                ASSERT_NE(servitor, nullptr);
                EXPECT_EQ(servitor->Superior, Superiors()[angelic ? 0 : 16]) << "Blandine's or Beleth's";
            }
        }
    }
}

TEST(Sides, NoConceptAndUnknownRowsStandNowhere) {
    EXPECT_EQ(SideOf(std::nullopt, std::nullopt), TSide::None);
    EXPECT_EQ(SideOf(9, 0), TSide::None);
    EXPECT_TRUE(KindRowsOf(9).empty());
    EXPECT_TRUE(SuperiorRowsOf(TSide::None).empty());
    EXPECT_EQ(SheetContent(THalvaneCharacter()).CelestialTypeImage, TSheetPicture::None);
    TCreationRules rules;
    EXPECT_FALSE(rules.IsAngelicSide());
}
