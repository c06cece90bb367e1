/*
 * Builds a complete random character by driving the creation rules the way a player would, so one
 * request and seed always give one character. TPlayer first draws the concept, kind, superior and
 * name that the request allows, then spreads forces. It then plans every purchase against the
 * points the rules hold: discords first because they add points, then vessels, attunements, songs,
 * a servant and an artifact, keeping a reserve, and skills last to take exactly what is left.
 * Purchases go through the rules step by step, leaving each step in turn, and any refusal throws.
 * Free functions check requests and look up rows by name.
 */
#include "core/creation/uRandomCharacter.h"

#include "core/text/uTranslation.h"

#include "core/creation/uCharacterHistory.h"
#include "core/creation/uCharacterNeeds.h"
#include "core/creation/uPageViews.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace halvane {

namespace {

// ------------------------------------------------------------------ dice

// Every draw goes through these few functions, built on the engine's raw
// 64-bit output alone, so a seed gives the same character everywhere.
class TDice {
public:
    // Seeding with the same value replays the same draws. Each call below consumes engine output,
    // so adding, removing or reordering a draw anywhere changes every later choice for that seed.
    explicit TDice(std::uint64_t seed) : engine_(seed) {}

    // A whole number from low to high, both included, every one equally likely.
    std::int64_t Between(std::int64_t low, std::int64_t high) {
        // Pick and Weighted rely on this throw: an empty list or all-zero weights arrive here as
        // Between(0, -1).
        if (high < low) throw std::logic_error("an empty range of numbers");
        const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
        // Draws past the last whole multiple of span would favour the small
        // remainders; they are drawn again.
        const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
        // limit is the last accepted draw, so the number of accepted draws is a multiple of span.
        // For span 6, 2^64 leaves a remainder of 4, so limit is max - 4 and the 2^64 - 4 accepted
        // draws split evenly over six values. For a power of two nothing is redrawn.
        const std::uint64_t limit = max - (max % span + 1) % span;
        std::uint64_t draw = engine_();
        while (draw > limit) draw = engine_();
        return low + static_cast<std::int64_t>(draw % span);
    }

    // Holds for chance out of 100 equally likely draws of 0 to 99: Percent(40) is true on 0 to 39.
    // A chance of 0 or less never holds, and 100 or more always does.
    bool Percent(std::int64_t chance) { return Between(0, 99) < chance; }

    // A position of weights, each as likely as its weight; weights are >= 0
    // and at least one is above 0.
    std::size_t Weighted(const std::vector<std::int32_t>& weights) {
        std::int64_t total = 0;
        for (const std::int32_t w : weights) total += w;
        // Weights {2, 5, 2} total 9. A roll of 0-1 gives position 0, 2-6 gives position 1 and 7-8
        // gives position 2. A zero weight is never chosen, because the roll can never fall below
        // it.
        std::int64_t roll = Between(0, total - 1);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (roll < weights[i]) return i;
            roll -= weights[i];
        }
        throw std::logic_error("no weight to choose from");
    }

    // Every element is equally likely. An empty list throws from Between.
    template <class T>
    const T& Pick(const std::vector<T>& list) {
        return list.at(static_cast<std::size_t>(Between(0, static_cast<std::int64_t>(list.size()) - 1)));
    }

private:
    // The C++ standard fixes the 64-bit Mersenne Twister's raw output for a given seed, and only
    // that raw output is used above.
    std::mt19937_64 engine_;
};

// ----------------------------------------------------------------- names

struct TSyllables {
    std::vector<std::string_view> First, Middle, Last;
};

// Returns tables that live for the whole program, so callers may keep the reference.
const TSyllables& SyllablesOf(TNameStyle style) {
    // Open vowels and soft consonants for the angelic side, stops and
    // gutturals for the demonic one.
    static const TSyllables angelic{
        {"A", "Be", "Ca", "E", "I", "La", "Me", "Na", "O", "Ra", "Sa", "Se", "Tha", "U", "Va", "Ze"},
        {"li", "ra", "ne", "ri", "ma", "si", "la", "ni", "ta", "phe", "lu"},
        {"el", "iel", "ael", "a", "on", "us", "is", "ah", "iah", "ea"}};
    static const TSyllables demonic{
        {"Ba", "Gor", "Kra", "Mol", "Nyx", "Ska", "Ur", "Vor", "Xa", "Za", "Dra", "Ash", "Bel", "Mor", "Gha", "Kez"},
        {"g", "z", "ra", "th", "ka", "ru", "ze", "gh", "ro", "x", "dr"},
        {"oth", "ax", "ul", "ar", "ek", "is", "us", "ith", "or", "uz", "ag"}};
    // Mortals: a given name (first syllables) and a family name (middle and
    // last ones).
    static const TSyllables mortal{
        {"Ma", "Jo", "An", "El", "Sa", "Da", "Ro", "Li", "Ka", "Be", "To", "Ni", "Pe", "Ja", "Ci", "Ed"},
        {"Hal", "Mor", "Ash", "Brook", "Carr", "Dun", "Fen", "Hart", "Kel", "Lang", "Pen", "Wick", "Thorn",
         "Bell", "Gar"},
        {"rin", "na", "son", "ra", "ly", "die", "bert", "len", "ton", "ther", "ny", "la", "mon", "ric"}};
    // Mortal, and any value not listed, falls through to the mortal table.
    switch (style) {
    case TNameStyle::Angelic: return angelic;
    case TNameStyle::Demonic: return demonic;
    case TNameStyle::Mortal: break;
    }
    return mortal;
}

// A first syllable, then none, one or two middles with weights 2, 5, 2, then a last one: "Ra" +
// "phe" + "el" gives "Raphel".
std::string AngelicOrDemonicName(const TSyllables& s, TDice& dice) {
    std::string name(dice.Pick(s.First));
    const std::size_t middles = dice.Weighted({2, 5, 2});
    for (std::size_t i = 0; i < middles; ++i) name += dice.Pick(s.Middle);
    name += dice.Pick(s.Last);
    return name;
}

// Celestial styles use AngelicOrDemonicName. A mortal gets a given name of first + last syllable
// ("Ma" + "rin") and a family name of middle + ending ("Hal" + "ley"), giving "Marin Halley".
std::string NameOf(TNameStyle style, TDice& dice) {
    const TSyllables& s = SyllablesOf(style);
    if (style != TNameStyle::Mortal) return AngelicOrDemonicName(s, dice);
    static const std::vector<std::string_view> familyEnds = {"ley", "ton", "ford", "man", "well", "by",
                                                             "son", "er", "wood", "field"};
    std::string given(dice.Pick(s.First));
    given += dice.Pick(s.Last);
    std::string family(dice.Pick(s.Middle));
    family += dice.Pick(familyEnds);
    return given + " " + family;
}

// A celestial's word: a made-up word of its side, two or three syllables.
std::string WordOf(TNameStyle style, TDice& dice) {
    const TSyllables& s = SyllablesOf(style);
    std::string word(dice.Pick(s.First));
    // Two syllables 60 times in 100, three syllables 40 times.
    if (dice.Percent(40)) word += dice.Pick(s.Middle);
    word += dice.Pick(s.Last);
    return word;
}

// ------------------------------------------------------------ the tables

// What a character may specify, for the skills and discords that need it.
// The lists are short: a player writes one of a handful of things.
const std::vector<std::string_view>& SkillSpecifications(std::string_view skill) {
    // Looked up by exact, case-sensitive name. A skill missing from the table throws, so every
    // skill that requires a specification needs a row here.
    static const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> table = {
        {"Driving", {"Car", "Motorcycle", "Truck", "Boat"}},
        {"Fighting", {"Boxing", "Wrestling", "Brawling", "Martial Arts"}},
        {"Knowledge", {"History", "Theology", "Occult", "Law", "Local Area", "Art", "Medicine"}},
        {"Languages", {"French", "Latin", "Spanish", "Arabic", "Mandarin", "German", "Greek"}},
        {"Large Weapon", {"Sword", "Axe", "Staff", "Spear"}},
        {"Ranged Weapon", {"Pistol", "Rifle", "Shotgun", "Bow"}},
        {"Small Weapon", {"Knife", "Club", "Baton"}},
        {"Survival", {"Forest", "Desert", "Urban", "Mountains"}},
    };
    for (const auto& [name, specifications] : table)
        if (name == skill) return specifications;
    throw std::logic_error("no specifications for the skill " + std::string(skill));
}

const std::vector<std::string_view>& DiscordSpecifications(std::string_view discord, TSide side) {
    static const std::vector<std::string_view> angelicMarks = {"Faint halo", "Feathered shoulders",
                                                               "Warm light in the eyes"};
    static const std::vector<std::string_view> demonicMarks = {"Small horns", "Forked tongue", "Smell of sulphur"};
    static const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> table = {
        {"Crippled", {"Left leg", "Right arm", "Left hand", "Back"}},
        {"Ugly", {"Burn scars", "Broken nose", "Crooked teeth"}},
        {"Vulnerable", {"Fire", "Silver", "Iron", "Cold"}},
        {"Bound", {"An old church", "A crossroads", "The sea", "A graveyard"}},
        {"Fear", {"Deep water", "Fire", "Dogs", "Heights", "Crowds"}},
        {"Geas", {"Never lie", "Never refuse a beggar", "Never run from a fight"}},
        {"Need", {"Praise", "Music", "Silence", "Blood"}},
    };
    // Vestigium is the only discord whose list depends on side: a demonic character gets the
    // demonic marks, and every other side gets the angelic ones.
    if (discord == "Vestigium") return side == TSide::Demonic ? demonicMarks : angelicMarks;
    for (const auto& [name, specifications] : table)
        if (name == discord) return specifications;
    throw std::logic_error("no specifications for the discord " + std::string(discord));
}

// Index of the first entry equal to name, in any indexable list whose entries compare with a
// string_view. It throws instead of returning a marker when the name is absent.
std::int32_t Position(std::string_view name, auto const& names) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<std::int32_t>(i);
    throw std::logic_error("no row named " + std::string(name));
}

// Skills each side's characters take more often; every skill stays possible.
bool FavouredSkill(std::string_view skill, TSide side, bool mortal) {
    static constexpr std::array<std::string_view, 5> angelic = {"Detect Lies", "Medicine", "Dodge", "Knowledge",
                                                                "Emote"};
    static constexpr std::array<std::string_view, 5> demonic = {"Lying", "Fast-Talk", "Seduction", "Fighting",
                                                                "Escape"};
    static constexpr std::array<std::string_view, 5> human = {"Driving", "Computer Operation", "Running",
                                                              "Languages", "Small Weapon"};
    const auto in = [skill](const auto& list) { return std::find(list.begin(), list.end(), skill) != list.end(); };
    // A mortal's human favourites count alongside its side's list. A side that is neither angelic
    // nor demonic favours only the human skills, and only for mortals.
    if (mortal && in(human)) return true;
    return side == TSide::Angelic ? in(angelic) : side == TSide::Demonic ? in(demonic) : false;
}

// How well a song (a row of SongNames) fits a side: 0 never taken.
std::int32_t SongWeight(std::size_t row, TSide side) {
    // The weights go straight into Weighted, so only their ratios matter: for an angelic character
    // a light song is five times as likely as a dark one and 2.5 times as likely as any other.
    const std::string_view name = SongNames[row];
    if (row >= 14) return side == TSide::Demonic ? 1 : 0;  // the demonic body's own weapons
    static constexpr std::array<std::string_view, 5> light = {"Healing", "Light", "Harmony", "Shield", "Tongues"};
    static constexpr std::array<std::string_view, 5> dark = {"Entropy", "Possession", "Thunder", "Charm", "Attraction"};
    const bool isLight = std::find(light.begin(), light.end(), name) != light.end();
    const bool isDark = std::find(dark.begin(), dark.end(), name) != dark.end();
    if (side == TSide::Angelic) return isLight ? 5 : isDark ? 1 : 2;
    if (side == TSide::Demonic) return isDark ? 5 : isLight ? 1 : 2;
    // Any other side weighs every song below row 14 equally.
    return 2;
}

// A plan holds what will be bought later. Numbers stay numbers here and become text only in the
// Buy calls.
struct TVesselPlan {
    std::string Description;
    std::int32_t Level = 1, Charisma = 0, RoleLevel = 0, Status = 0;
};
struct TSongPlan {
    std::uint8_t Realm = 0;
    std::int32_t Position = 0, Level = 1;
};
struct TSkillPlan {
    std::int32_t Position = 0;
    std::string Specification;
    std::int32_t Level = 1;
};
struct TServantPlan {
    // Indexes both the servant description tables in PlanServant and the rules' servant classes.
    std::int32_t ClassRow = 0;
    std::string Description;
    std::int32_t Level = 1;
};
struct TDiscordPlan {
    std::uint8_t Realm = 0;
    std::int32_t Position = 0, Level = 1;
    std::string Specification;
};
struct TBodyPlan {
    std::int32_t Charisma = 0, Status = 0;
};

// Filled only by Plan and read only by the Buy methods. Servitor attunements are kept by name,
// while the choir attunement is a position among the rules' choir choices.
struct TPlan {
    std::vector<std::string> ServitorAttunements;
    std::optional<std::int32_t> ChoirAttunement;
    std::vector<TSongPlan> Songs;
    std::vector<TSkillPlan> Skills;
    std::vector<TVesselPlan> Vessels;
    std::optional<TBodyPlan> Body;
    std::optional<TServantPlan> Servant;
    std::optional<TArtifactPurchase> Artifact;
    std::vector<TDiscordPlan> Discords;
};

// Prices come from the resources themselves, never from a table of our own,
// so a change of a cost rule changes what the generator can afford.
TCost VesselCost(const TVesselPlan& v) {
    // A default vessel is given the planned values, so its own GetCost does the pricing.
    TVessel vessel;
    vessel.Level = v.Level;
    vessel.Charisma->Level = v.Charisma;
    vessel.Role->Level = v.RoleLevel;
    vessel.Role->Status = v.Status;
    return vessel.GetCost();
}

TCost BodyCost(const TVessel& body, const TBodyPlan& plan) {
    // The clone is changed, not the rules' mortal vessel, and only the difference between the
    // altered cost and the granted cost is charged against the budget.
    auto altered = body.Clone();
    auto& vessel = dynamic_cast<TVessel&>(*altered);
    vessel.Charisma->Level = plan.Charisma;
    vessel.Role->Status = plan.Status;
    return vessel.GetCost() - body.GetCost();
}

// resource is taken by value, so the default-made TSong or TSkill passed in is changed and priced
// on its own.
TCost LevelledCost(auto resource, std::int32_t level) {
    resource.Level = level;
    return resource.GetCost();
}

// ---------------------------------------------------- what a request allows

// A superior the request names fits a character of the concept and kind
// when the character's side offers it; a request without one always fits.
bool SuperiorFits(std::uint8_t concept_, std::optional<std::uint8_t> kind, const TRandomCharacterRequest& request) {
    // With no superior in the request, every concept and kind fits.
    if (!request.Superior) return true;
    const std::vector<std::uint8_t> rows = SuperiorRowsOf(SideOf(concept_, kind));
    return std::find(rows.begin(), rows.end(), *request.Superior) != rows.end();
}

bool KindFits(std::uint8_t concept_, std::uint8_t kind, const TRandomCharacterRequest& request) {
    // A kind fits when the request names no kind or this kind, and its side offers the wanted
    // superior.
    return (!request.Kind || *request.Kind == kind) && SuperiorFits(concept_, kind, request);
}

bool ConceptFits(std::uint8_t concept_, const TRandomCharacterRequest& request) {
    // A non-celestial has no kind, so it fits only a request without one. A celestial fits when
    // any one of its kinds does.
    if (!IsCelestialConcept(concept_)) return !request.Kind && SuperiorFits(concept_, std::nullopt, request);
    for (const std::uint8_t kind : KindRowsOf(concept_))
        if (KindFits(concept_, kind, request)) return true;
    return false;
}

// "an Angel", "a Demon": the article the concept's English name takes.
std::string WithArticle(std::uint8_t concept_) {
    const std::string_view name = Concepts[concept_];
    // Only an upper-case A, E, I, O or U at the start counts as a vowel: "Angel" takes "an".
    const bool vowel = std::string_view("AEIOU").find(name.front()) != std::string_view::npos;
    return Arg(vowel ? Tr("TRandomCharacter", "an %1", "a concept whose name begins with a vowel: an Angel")
                     : Tr("TRandomCharacter", "a %1", "a concept whose name begins with a consonant: a Demon"),
               {name});
}

// ------------------------------------------------------------ the player

class TPlayer {
public:
    // rules and request are held by reference, so both must outlive the player. The request's seed
    // starts the dice.
    TPlayer(TCreationRules& rules, const TRandomCharacterRequest& request)
        : rules_(rules), request_(request), dice_(request.Seed) {}

    // Starts from an empty character and walks the steps in page order, leaving each one so the
    // rules check it as a player's click would. Plan runs only after concept and forces, because
    // it reads the side, the visible steps and the points those choices left. A refusal, an open
    // question, an incomplete step or a leftover point throws std::logic_error. A request no
    // character can fit throws std::invalid_argument.
    void Play() {
        rules_.ReplaceCharacter(std::make_unique<THalvaneCharacter>());
        ChooseConcept();
        Leave(StepConcept);
        SpreadForces();
        Leave(StepForces);
        Plan();
        BuyAttunements();
        Leave(StepAttunements);
        BuySongs();
        Leave(StepSongs);
        BuySkills();
        Leave(StepSkills);
        BuyVesselsAndServants();
        Leave(StepVesselsAndServants);
        BuyArtifact();
        Leave(StepArtifacts);
        // Discords are the last step. Instead of leaving it, the character is checked for
        // incomplete steps and for a budget spent to the last point.
        BuyDiscords();
        if (const auto incomplete = TCharacterNeeds(rules_.Character()).FirstIncompleteStep())
            throw std::logic_error("the random character is incomplete: still to do: " + incomplete->Reason);
        if (rules_.RemainingResourcePoints() != 0)
            throw std::logic_error("the random character has " + std::to_string(rules_.RemainingResourcePoints()) +
                                   " resource points left");
    }

private:
    const THalvaneCharacter& Record() const { return rules_.Character(); }
    // What the pages show a player: the lists the player picks from.
    TPageViews Views() const { return TPageViews(rules_.Character()); }
    bool Mortal() const { return IsMortalConcept(*Record().Concept); }
    TSide Side() const { return SideOf(Record().Concept, Record().CelestialKind); }
    // Plan skips the purchases of any step the concept's layout hides. Leave is still called for
    // every step.
    bool Shows(std::int32_t step) const { return Views().ConceptLayout().TabVisible(step); }

    TNameStyle Style() const {
        if (Mortal()) return TNameStyle::Mortal;
        return Side() == TSide::Demonic ? TNameStyle::Demonic : TNameStyle::Angelic;
    }

    // A player who spent everything is never asked whether to go on.
    void Leave(std::int32_t step) {
        // The callback is the question a player would be asked. A plan that spent every point
        // should never raise one, so any question throws.
        const TLeaveResult left = rules_.CanLeaveStep(step, [](const std::string& question) -> bool {
            throw std::logic_error("the random character left a question open: " + question);
        });
        if (!left.Allowed) throw std::logic_error("the random character cannot leave a step: " + left.Error);
    }

    // The rules return an empty string when they accept a choice, and their reason when they
    // refuse it.
    static void Check(const std::string& refusal) {
        if (!refusal.empty()) throw std::logic_error("the rules refused a random choice: " + refusal);
    }

    // ------------------------------------------------------------ concept

    void ChooseConcept() {
        // Only what the request allows is drawn from, so every seed makes a
        // character of a possible request, and none of an impossible one.
        if (const std::string problem = RandomRequestProblem(request_); !problem.empty())
            throw std::invalid_argument(problem);
        // When no concept is requested, the check above guarantees this pool has at least one row.
        std::vector<std::uint8_t> concepts;
        for (std::uint8_t row = 0; row < Concepts.size(); ++row)
            if (ConceptFits(row, request_)) concepts.push_back(row);
        const std::uint8_t concept_ = request_.Concept ? *request_.Concept : dice_.Pick(concepts);
        rules_.SelectConcept(concept_);
        if (IsCelestialConcept(concept_)) {
            // The rules select a kind by its position among their choices, so positions are
            // collected, not kind rows.
            const std::vector<std::uint8_t> kinds = rules_.KindChoices();
            std::vector<std::int32_t> fitting;
            for (std::size_t p = 0; p < kinds.size(); ++p)
                if (KindFits(concept_, kinds[p], request_)) fitting.push_back(static_cast<std::int32_t>(p));
            rules_.SelectKind(dice_.Pick(fitting));
            rules_.SelectSuperior(ChoicePosition(rules_.SuperiorChoices(), request_.Superior));
        } else {
            // A soldier or an undead serves a superior of its side by name; a
            // mundane knows none.
            const std::vector<std::uint8_t> superiors = SuperiorRowsOf(SideOf(concept_, std::nullopt));
            if (!superiors.empty())
                rules_.SetMortalSuperior(std::string(
                    SuperiorNames[superiors[static_cast<std::size_t>(ChoicePosition(superiors, request_.Superior))]]));
        }
        // A requested name is used as given. Otherwise one is drawn in the side's style, which is
        // why concept and kind are chosen first.
        rules_.SetCharacterName(request_.Name ? *request_.Name : NameOf(Style(), dice_));
        if (Views().ConceptLayout().WordShown) rules_.SetCharacterWord(WordOf(Style(), dice_));
    }

    // The position of the wanted row among the choices (the request was
    // checked, so it is there), or one drawn.
    std::int32_t ChoicePosition(const std::vector<std::uint8_t>& choices, std::optional<std::uint8_t> wanted) {
        // With no wanted row, every position is equally likely. An empty choices list throws from
        // Between.
        if (!wanted) return static_cast<std::int32_t>(dice_.Between(0, static_cast<std::int64_t>(choices.size()) - 1));
        const auto found = std::find(choices.begin(), choices.end(), *wanted);
        if (found == choices.end()) throw std::logic_error("a checked request asks for a row the rules do not offer");
        return static_cast<std::int32_t>(found - choices.begin());
    }

    // ------------------------------------------------------------- forces

    void SpreadForces() {
        // at throws when the concept row has no starting forces.
        const std::int32_t total = StartingForces.at(*Record().Concept);
        // Every group gets at least one force and at most six, the most a
        // sheet's circle shows.
        std::array<std::int32_t, 3> forces{};
        // The first two groups are drawn from 1 to 6 and the third takes the rest, redrawn until
        // it also lands in 1 to 6. With 9 forces, draws 2 and 5 leave 2; draws 6 and 6 would leave
        // -3 and are drawn again.
        do {
            forces[0] = static_cast<std::int32_t>(dice_.Between(1, 6));
            forces[1] = static_cast<std::int32_t>(dice_.Between(1, 6));
            forces[2] = total - forces[0] - forces[1];
        } while (forces[2] < 1 || forces[2] > 6);
        for (std::int32_t g = 0; g < 3; ++g) {
            const std::int32_t f = forces[static_cast<std::size_t>(g)];
            rules_.SetForces(g, f);
            // Each characteristic between one and three times the forces,
            // the two together all the group's points; an even split is the
            // likeliest, a lopsided one rare (the mean of two draws).
            const std::int32_t first =
                f + static_cast<std::int32_t>((dice_.Between(0, 2 * f) + dice_.Between(0, 2 * f)) / 2);
            // With 3 forces, draws 2 and 5 average to 3 by integer division, so the first
            // characteristic is 6. Its range is 3 to 9.
            rules_.SetCharacteristic(g, 1, first);
            // The second characteristic takes whatever the rules count as the group's points less
            // the first, so the two always add up.
            rules_.SetCharacteristic(g, 2, static_cast<std::int32_t>(rules_.CharacteristicPoints(g)) - first);
        }
    }

    // --------------------------------------------------------------- plan

    // What is left for later choices: the budget, the discords' points
    // included, less what was planned.
    TCost Left() const { return budget_ - planned_; }

    // The cost must fit in what is left after skillReserve_. A cost that fits is booked into
    // planned_ at once, so every later plan sees less.
    bool Afford(TCost cost) {
        if (cost > Left() - skillReserve_) return false;
        planned_ += cost;
        return true;
    }

    void Plan() {
        // The budget is what the rules hold after concept and forces. PlanDiscords adds the
        // discords' points through planned_.
        budget_ = rules_.RemainingResourcePoints();
        planned_ = 0;
        // Every plan before PlanSkills must leave 6 points for skills (mortals) or 8 (celestials).
        skillReserve_ = Mortal() ? 6 : 8;
        // Discords come first because they change the points the other plans may spend. Skills
        // come last to absorb every point left.
        PlanDiscords();
        PlanVessels();
        if (Shows(StepAttunements)) PlanAttunements();
        if (Shows(StepSongs)) PlanSongs();
        PlanServant();
        if (Shows(StepArtifacts)) PlanArtifact();
        PlanSkills();
    }

    void PlanDiscords() {
        // No discord 75 times in 100, one discord 21.25 times and two discords 3.75 times.
        std::int32_t count = dice_.Percent(25) ? 1 : 0;
        if (count == 1 && dice_.Percent(15)) count = 2;
        for (std::int32_t i = 0; i < count; ++i) {
            TDiscordPlan d;
            // Mortals rarely carry a celestial discord.
            d.Realm = static_cast<std::uint8_t>(dice_.Weighted({4, 4, Mortal() ? 1 : 3}));
            const std::vector<std::string> names = Views().DiscordChoices(d.Realm);
            d.Position = static_cast<std::int32_t>(dice_.Between(0, static_cast<std::int64_t>(names.size()) - 1));
            // Level 0 has weight 0, so the level is 1 four times in five and 2 otherwise.
            d.Level = static_cast<std::int32_t>(dice_.Weighted({0, 4, 1}));
            if (Views().DiscordSpecificationNeeded(d.Realm, d.Position))
                d.Specification = std::string(dice_.Pick(DiscordSpecifications(names[static_cast<std::size_t>(d.Position)], Side())));
            // A discord already planned is dropped, not redrawn, so fewer discords than drawn may
            // be taken.
            const bool again = std::any_of(plan_.Discords.begin(), plan_.Discords.end(), [&d](const TDiscordPlan& o) {
                return o.Realm == d.Realm && o.Position == d.Position;
            });
            if (again) continue;
            TDiscord discord;
            discord.Level = d.Level;
            planned_ += discord.GetCost();  // a discord gives points
            plan_.Discords.push_back(std::move(d));
        }
    }

    void PlanVessels() {
        if (Mortal()) {
            // A mortal's body is granted; some players alter its charisma or status.
            const TVessel* body = rules_.FindMortalVessel();
            // Only 30 mortals in 100 alter the granted body, and none do when the rules hold no
            // mortal vessel.
            if (body == nullptr || !dice_.Percent(30)) return;
            // Charisma is -1 to 2, with 0 most often (6 in 11). Status is 0 three times in four,
            // otherwise 1.
            TBodyPlan plan{static_cast<std::int32_t>(dice_.Weighted({1, 6, 3, 1})) - 1,
                           static_cast<std::int32_t>(dice_.Weighted({3, 1}))};
            if (Afford(BodyCost(*body, plan))) plan_.Body = plan;
            return;
        }
        // A celestial needs a body to walk the earth.
        static const std::vector<std::string_view> people = {
            "Night nurse", "Taxi driver", "Librarian", "Street preacher", "Bartender", "Lawyer", "Mechanic",
            "Student", "Police officer", "Teacher", "Pawnbroker", "Musician", "Journalist", "Florist"};
        static const std::vector<std::string_view> animals = {"Black cat", "Stray dog", "Raven", "Rat"};
        // Up to four tries. The fourth keeps the drawn description but forces level 1 with
        // everything else 0; if even that cannot be afforded, no vessel is planned.
        for (std::int32_t attempt = 0; attempt < 4; ++attempt) {
            TVesselPlan v;
            v.Description = std::string(dice_.Pick(people));
            // Level is 1 to 3, charisma -1 to 2 and role level 0 to 3. Status is drawn up to the
            // role level, but never above 2.
            v.Level = static_cast<std::int32_t>(dice_.Weighted({0, 3, 4, 2}));
            v.Charisma = static_cast<std::int32_t>(dice_.Weighted({1, 5, 3, 1})) - 1;
            v.RoleLevel = static_cast<std::int32_t>(dice_.Weighted({3, 3, 3, 1}));
            v.Status = static_cast<std::int32_t>(dice_.Between(0, std::min(v.RoleLevel, 2)));
            // Short of points, the plainest body will do.
            if (attempt == 3) v = TVesselPlan{v.Description, 1, 0, 0, 0};
            if (Afford(VesselCost(v))) {
                plan_.Vessels.push_back(std::move(v));
                break;
            }
        }
        // Only a character that got a vessel above may add an animal one, 10 times in 100.
        if (!plan_.Vessels.empty() && dice_.Percent(10)) {
            TVesselPlan animal{std::string(dice_.Pick(animals)), 1, 0, 0, 0};
            if (Afford(VesselCost(animal))) plan_.Vessels.push_back(std::move(animal));
        }
    }

    void PlanAttunements() {
        const std::optional<std::int32_t> superiorRow = SuperiorRow();
        if (superiorRow && dice_.Percent(45)) {
            // The rules record an attunement under the first superior that
            // offers its name, and a load under the character's own: one that
            // a superior of the other side offers first ("Passage") would
            // change superior on its way through a file, so it is left out.
            std::vector<const TServitorAttunement*> offered;
            for (const TServitorAttunement* a : rules_.ServitorAttunementChoices(*superiorRow))
                if (rules_.FindServitorAttunement(a->Name) == a) offered.push_back(a);
            if (!offered.empty()) {
                const TServitorAttunement* choice = dice_.Pick(offered);
                if (Afford(choice->GetCost())) plan_.ServitorAttunements.push_back(choice->Name);
            }
        }
        // A choir attunement is planned 10 times in 100, drawn only from the ones the character
        // does not already hold.
        if (dice_.Percent(10)) {
            std::vector<std::int32_t> open;
            const auto choices = rules_.ChoirAttunementChoices();
            for (std::size_t p = 0; p < choices.size(); ++p)
                if (!rules_.HasAttunement(choices[p]->Name)) open.push_back(static_cast<std::int32_t>(p));
            if (!open.empty()) {
                const std::int32_t p = dice_.Pick(open);
                // Priced on the object CreateCopy returns, not on the rules' choice itself.
                auto copy = TChoirAttunement::CreateCopy(*choices[static_cast<std::size_t>(p)]);
                if (Afford(copy->GetCost())) plan_.ChoirAttunement = p;
            }
        }
    }

    // The character's superior is found in SuperiorNames by name. There is no row when the
    // character has no superior or its name is not listed.
    std::optional<std::int32_t> SuperiorRow() const {
        const TSuperior* superior = Record().Superior();
        if (superior == nullptr) return std::nullopt;
        for (std::size_t row = 0; row < SuperiorNames.size(); ++row)
            if (SuperiorNames[row] == superior->Name) return static_cast<std::int32_t>(row);
        return std::nullopt;
    }

    void PlanSongs() {
        // Mortals plan 0 to 2 songs and celestials 0 to 3. Duplicates and unaffordable songs make
        // the final count smaller.
        const std::int32_t count = Mortal() ? static_cast<std::int32_t>(dice_.Weighted({3, 3, 1}))
                                            : static_cast<std::int32_t>(dice_.Weighted({1, 4, 4, 2}));
        const std::vector<std::uint8_t> realms = rules_.SongRealmChoices();
        for (std::int32_t i = 0; i < count; ++i) {
            TSongPlan s;
            // Pick throws if the rules offer no song realm.
            s.Realm = dice_.Pick(realms);
            std::vector<std::int32_t> weights;
            for (std::size_t row = 0; row < SongCountOf(s.Realm); ++row)
                weights.push_back(SongWeight(row, Side()));
            s.Position = static_cast<std::int32_t>(dice_.Weighted(weights));
            s.Level = static_cast<std::int32_t>(dice_.Weighted({0, 5, 3, 1}));
            const bool again = std::any_of(plan_.Songs.begin(), plan_.Songs.end(), [&s](const TSongPlan& o) {
                return o.Realm == s.Realm && o.Position == s.Position;
            });
            // A repeated realm and row is dropped, not redrawn. Levels are 1 to 3, mostly 1.
            if (!again && Afford(LevelledCost(TSong(), s.Level))) plan_.Songs.push_back(s);
        }
    }

    void PlanServant() {
        // A servant is planned 8 times in 100 for mortals and 12 for celestials.
        if (!dice_.Percent(Mortal() ? 8 : 12)) return;
        static const std::array<std::vector<std::string_view>, 6> angelic = {{
            {"Faithful dog", "White dove", "Old horse"},
            {"Reliever"},
            {"Devout housekeeper", "Familiar cat"},
            {"Parish priest", "Night-shelter volunteer"},
            {"Soldier of God"},
            {"Veteran Soldier of God"},
        }};
        static const std::array<std::vector<std::string_view>, 6> demonic = {{
            {"Zombi", "Sewer rat", "Black dog"},
            {"Imp", "Gremlin"},
            {"Familiar toad", "Greedy landlord"},
            {"Vampire", "Night-club owner"},
            {"Soldier of Hell", "Undead"},
            {"Veteran Soldier of Hell", "Old undead"},
        }};
        TServantPlan s;
        // Draws one of six class rows, which both description tables follow index for index. The
        // level is then 1 or 2.
        s.ClassRow = static_cast<std::int32_t>(dice_.Weighted({3, 2, 3, 2, 2, 1}));
        const auto& names = Side() == TSide::Demonic ? demonic : angelic;
        s.Description = std::string(dice_.Pick(names[static_cast<std::size_t>(s.ClassRow)]));
        s.Level = static_cast<std::int32_t>(dice_.Weighted({0, 3, 1}));
        TServant servant;
        servant.ServantClass = static_cast<std::uint8_t>(s.ClassRow);
        servant.Level = s.Level;
        if (Afford(servant.GetCost())) plan_.Servant = std::move(s);
    }

    void PlanArtifact() {
        if (!dice_.Percent(15)) return;
        static const std::vector<std::string_view> angelic = {"Silver ring", "Old rosary", "Pocket watch",
                                                              "Glass feather", "White scarf", "Brass key"};
        static const std::vector<std::string_view> demonic = {"Bone knife", "Black candle", "Iron key",
                                                              "Cracked mirror", "Red dice", "Glass eye"};
        TArtifactPurchase a;
        a.Realm = static_cast<std::uint8_t>(dice_.Weighted({3, 2, Mortal() ? 1 : 2}));
        a.Description = std::string(dice_.Pick(Side() == TSide::Demonic ? demonic : angelic));
        // Level is kept as text, as the purchase takes it. ReadWholeNumber turns it back into a
        // number for pricing below.
        a.Level = std::to_string(dice_.Weighted({0, 3, 1}));
        TArtifact artifact;
        artifact.Realm = a.Realm;
        // A realm 1 artifact names a skill and a realm 2 artifact names a song; realm 0 needs
        // neither.
        if (a.Realm == 1) {
            a.SkillPosition = static_cast<std::int32_t>(dice_.Between(0, static_cast<std::int64_t>(SkillCount) - 1));
        } else if (a.Realm == 2) {
            a.SongPosition = RelicSong();
            a.IsReliquary = dice_.Percent(40);
            a.EssenceCanBeDrawn = a.IsReliquary && dice_.Percent(50);
            // ReliquaryType is 0 for a plain relic and 1 for a reliquary. It is 2 when the essence
            // can also be drawn, which is half of reliquaries.
            artifact.ReliquaryType = !a.IsReliquary ? 0 : a.EssenceCanBeDrawn ? 2 : 1;
        }
        artifact.Level = ReadWholeNumber(a.Level);
        if (Afford(artifact.GetCost())) plan_.Artifact = std::move(a);
    }

    // A relic holds one of the character's songs, or else one of its side.
    std::int32_t RelicSong() {
        // A song already planned weighs 20, against at most 5 for any other, so a relic most often
        // holds one of the character's songs. The result is a position in Songs(), not a SongNames
        // row.
        std::vector<std::int32_t> weights;
        for (std::size_t p = 0; p < SongCount; ++p) {
            const TSong* song = Songs()[p];
            // The plan stores rows, so each song is matched by its name. A name missing from
            // SongNames throws.
            const std::size_t row = static_cast<std::size_t>(Position(song->Name, SongNames));
            const bool held = std::any_of(plan_.Songs.begin(), plan_.Songs.end(), [&](const TSongPlan& s) {
                return s.Realm == song->Realm && static_cast<std::size_t>(s.Position) == row;
            });
            weights.push_back(held ? 20 : SongWeight(row, Side()));
        }
        return static_cast<std::int32_t>(dice_.Weighted(weights));
    }

    // Skills take every point the other choices left: a few of them, at
    // levels that grow with the points, the favourites of the side more often.
    void PlanSkills() {
        TCost points = Left();
        if (points <= 0) throw std::logic_error("no points left for skills");
        std::vector<std::int32_t> weights;
        for (std::size_t p = 0; p < SkillCount; ++p)
            weights.push_back(FavouredSkill(SkillNames[p], Side(), Mortal()) ? 6 : 2);
        // With 20 points and an average of 3, 6 skills start at level 1 and 14 points remain for
        // levels. count never exceeds 8, which leaves room for a ninth skill added in the loop.
        const TCost average = dice_.Between(2, 3);
        constexpr TCost mostSkills = 9;
        const TCost count = std::clamp<TCost>(points / average, 1, mostSkills - 1);
        // Each skill takes its first level; the rest go one by one to skills
        // below the cap, the ones liked more getting more.
        std::vector<std::int32_t> liking;
        for (TCost i = 0; i < count; ++i) {
            AddSkill(weights);
            // Each skill's liking, 1 to 4, stays parallel to plan_.Skills by index.
            liking.push_back(static_cast<std::int32_t>(dice_.Between(1, 4)));
        }
        points -= count;
        // Levels stay at 4 or below while another skill may be taken; only
        // a character with the most skills and points to spare goes higher.
        std::int32_t cap = 4;
        // Each pass spends one point, except a pass that raises the cap. Example: 8 skills at 4
        // with 8 points left. A ninth skill takes 1 point, 3 points raise it to 4, and with all
        // nine capped the cap becomes 5 for the last 4 points.
        while (points > 0) {
            std::vector<std::int32_t> open(liking.size(), 0);
            for (std::size_t i = 0; i < plan_.Skills.size(); ++i)
                if (plan_.Skills[i].Level < cap) open[i] = liking[i];
            if (std::all_of(open.begin(), open.end(), [](std::int32_t w) { return w == 0; })) {
                if (static_cast<TCost>(plan_.Skills.size()) >= mostSkills) {
                    ++cap;
                    continue;
                }
                AddSkill(weights);
                liking.push_back(static_cast<std::int32_t>(dice_.Between(1, 4)));
                --points;
                continue;
            }
            // A skill liked 4 is raised four times as often as one liked 1.
            ++plan_.Skills[dice_.Weighted(open)].Level;
            --points;
        }
        // Skills are booked only now, once their levels are final.
        for (const TSkillPlan& s : plan_.Skills) planned_ += LevelledCost(TSkill(), s.Level);
    }

    // Redraws until the skill and specification pair is new. A skill that takes a specification
    // may appear more than once with different specifications; any other skill appears once.
    void AddSkill(const std::vector<std::int32_t>& weights) {
        while (true) {
            TSkillPlan s;
            s.Position = static_cast<std::int32_t>(dice_.Weighted(weights));
            if (Views().SkillDetails(s.Position).SpecificationRequired)
                s.Specification = std::string(dice_.Pick(SkillSpecifications(SkillNames[static_cast<std::size_t>(s.Position)])));
            const bool again = std::any_of(plan_.Skills.begin(), plan_.Skills.end(), [&s](const TSkillPlan& o) {
                return o.Position == s.Position && o.Specification == s.Specification;
            });
            if (!again) {
                plan_.Skills.push_back(std::move(s));
                return;
            }
        }
    }

    // ------------------------------------------------------- the purchases

    void BuyAttunements() {
        // Buys the choir attunement by its planned position, then each servitor attunement by
        // name.
        if (plan_.ChoirAttunement) Done(rules_.BuyChoirAttunement(plan_.ChoirAttunement));
        for (const std::string& name : plan_.ServitorAttunements) Done(rules_.BuyServitorAttunement(name));
    }

    static void Done(const TRuleResult& result) {
        if (result.Outcome != TRuleResult::Done)
            throw std::logic_error("the rules refused a random attunement: " + result.Message);
    }

    void BuySongs() {
        // Levels go in as text, the form a page's field would give.
        for (const TSongPlan& s : plan_.Songs) Check(rules_.BuySong(s.Position, s.Realm, std::to_string(s.Level)));
    }

    void BuySkills() {
        for (const TSkillPlan& s : plan_.Skills)
            Check(rules_.BuySkill(s.Position, std::to_string(s.Level), s.Specification));
    }

    void BuyVesselsAndServants() {
        // Vessels are bought first, then the body alteration, then the servant.
        for (const TVesselPlan& v : plan_.Vessels)
            Check(rules_.BuyVessel(v.Description, std::to_string(v.Level), std::to_string(v.Charisma),
                                   std::to_string(v.RoleLevel), std::to_string(v.Status)));
        if (plan_.Body)
            Check(rules_.AlterMortalVessel(std::to_string(plan_.Body->Charisma), std::to_string(plan_.Body->Status)));
        if (plan_.Servant)
            Check(rules_.BuyServant(plan_.Servant->ClassRow, plan_.Servant->Description,
                                    std::to_string(plan_.Servant->Level)));
    }

    void BuyArtifact() {
        if (plan_.Artifact) Check(rules_.BuyArtifact(*plan_.Artifact));
    }

    void BuyDiscords() {
        for (const TDiscordPlan& d : plan_.Discords)
            Check(rules_.BuyDiscord(d.Realm, d.Position, std::to_string(d.Level), d.Specification));
    }

    TCreationRules& rules_;
    const TRandomCharacterRequest& request_;
    TDice dice_;
    TPlan plan_;
    // budget_ is the point total at the start of Plan, planned_ what has been booked since
    // (discords included), and skillReserve_ what other plans must leave for skills.
    TCost budget_ = 0;
    TCost planned_ = 0;
    TCost skillReserve_ = 0;
};

std::optional<std::uint8_t> RowByName(std::string_view name, const auto& names) {
    const auto lower = [](std::string_view text) {
        std::string out(text);
        // Lower-cases byte by byte in the current C locale. The cast to unsigned char keeps
        // negative chars out of tolower, where they are undefined.
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    const std::string wanted = lower(name);
    for (std::size_t row = 0; row < names.size(); ++row)
        if (lower(names[row]) == wanted) return static_cast<std::uint8_t>(row);
    return std::nullopt;
}

} // namespace

void BuildRandomCharacter(TCreationRules& rules, const TRandomCharacterRequest& request) {
    // The player lives only for this call. std::invalid_argument and std::logic_error from it
    // reach the caller.
    TPlayer(rules, request).Play();
}

std::unique_ptr<THalvaneCharacter> MakeRandomCharacter(const TRandomCharacterRequest& request) {
    // A fresh set of rules per call, so the result depends only on the request. The character is
    // copied out before the rules go away.
    TCreationRules rules;
    BuildRandomCharacter(rules, request);
    return CopyCharacter(rules.Character());
}

std::string RandomRequestProblem(const TRandomCharacterRequest& request) {
    // These lambdas run only while building a message, after the range check below, so at finds
    // the rows.
    const auto kindName = [&request] { return std::string(CelestialKinds.at(*request.Kind)); };
    const auto superiorName = [&request] { return std::string(SuperiorNames.at(*request.Superior)); };
    if ((request.Kind && *request.Kind >= CelestialKinds.size()) ||
        (request.Superior && *request.Superior >= SuperiorNames.size()))
        return Tr("TRandomCharacter", "there is no such kind or superior");
    // With no concept requested, the request is fine if any concept fits it.
    if (!request.Concept) {
        for (std::uint8_t row = 0; row < Concepts.size(); ++row)
            if (ConceptFits(row, request)) return {};
        return Arg(Tr("TRandomCharacter", "no character can have the kind %1 and the superior %2",
                      "a celestial kind, a superior, both the game's names"),
                   {kindName(), superiorName()});
    }
    const std::uint8_t concept_ = *request.Concept;
    if (concept_ >= Concepts.size())
        return Arg(Tr("TRandomCharacter", "there is no concept %1", "the name given"), {std::to_string(concept_)});
    // A fitting concept needs no message. Every branch below finds the reason it does not fit.
    if (ConceptFits(concept_, request)) return {};
    if (!IsCelestialConcept(concept_)) {
        // A non-celestial that fails with a kind requested fails on the kind. Without a kind, it
        // fails on the superior.
        if (request.Kind)
            return Arg(Tr("TRandomCharacter", "%1 has no celestial kind", "a concept with its article (an Angel)"),
                       {WithArticle(concept_)});
        if (SuperiorRowsOf(SideOf(concept_, std::nullopt)).empty())
            return Arg(Tr("TRandomCharacter", "%1 serves no superior", "a concept with its article (an Angel)"),
                       {WithArticle(concept_)});
        return Arg(Tr("TRandomCharacter", "%1 cannot have the superior %2",
                      "a concept with its article (an Angel), a superior"),
                   {WithArticle(concept_), superiorName()});
    }
    const std::vector<std::uint8_t> kinds = KindRowsOf(concept_);
    // A kind the concept does not have is reported before the superior.
    if (request.Kind && std::find(kinds.begin(), kinds.end(), *request.Kind) == kinds.end())
        return Arg(Tr("TRandomCharacter", "%1 cannot have the kind %2",
                      "a concept with its article (an Angel), a celestial kind"),
                   {WithArticle(concept_), kindName()});
    // The kind exists for the concept, so the superior is what fails.
    if (request.Kind)
        return Arg(Tr("TRandomCharacter", "%1 of the kind %2 cannot have the superior %3",
                      "a concept with its article (an Angel), a celestial kind, a superior"),
                   {WithArticle(concept_), kindName(), superiorName()});
    // No kind was requested, and none of the concept's kinds offers the superior.
    return Arg(
        Tr("TRandomCharacter", "%1 cannot have the superior %2", "a concept with its article (an Angel), a superior"),
        {WithArticle(concept_), superiorName()});
}

// Each lookup matches a name without regard to case. A name no row matches gives an empty
// optional.
std::optional<std::uint8_t> ConceptRowByName(std::string_view name) { return RowByName(name, Concepts); }
std::optional<std::uint8_t> KindRowByName(std::string_view name) { return RowByName(name, CelestialKinds); }
std::optional<std::uint8_t> SuperiorRowByName(std::string_view name) { return RowByName(name, SuperiorNames); }

// Uses its own dice, so the same seed and style always give the same name, unaffected by any
// character's draws.
std::string RandomName(TNameStyle style, std::uint64_t seed) {
    TDice dice(seed);
    return NameOf(style, dice);
}

} // namespace halvane
