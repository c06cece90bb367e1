/*
 * Turns the record into the lists of what a character still needs. StepProblems judges one step:
 * the concept step refuses a missing concept, kind or superior and one the concept or side does
 * not offer, and the forces step asks about forces and characteristic points left unspent.
 * StillToDo walks every step in order and adds, for each, that step's problems, then the
 * FindRuleBreaks items of the same step, then the budget items no step stops for. BreaksARule and
 * FirstIncompleteStep each build the whole list again to search it, and RuleBreaksFirst reorders a
 * finished list.
 */
#include "core/creation/uCharacterNeeds.h"

#include "core/creation/uRuleBreaks.h"
#include "core/text/uTranslation.h"

#include <algorithm>
#include <stdexcept>

namespace halvane {

namespace {

// A realm past the table gives empty text, while KindName below falls back to the kind's number,
// so the message still names something.
std::string RealmName(std::uint8_t realm) { return realm < Realms.size() ? std::string(Realms[realm]) : std::string(); }

std::string KindName(std::uint8_t kind) {
    return kind < CelestialKinds.size() ? std::string(CelestialKinds[kind]) : std::to_string(kind);
}

} // namespace

std::vector<TStepProblem> TCharacterNeeds::StepProblems(std::int32_t step) const {
    switch (step) {
    case StepConcept:
        // A missing concept is a refusal (MayProceedAnyway false), so the step cannot be left.
        if (!c_.Concept) return {{Tr("TCharacterNeeds", "You must choose a character concept!"), false,
                                   Tr("TCharacterNeeds", "choose a character concept")}};
        // A mortal chooses no kind or superior, so the concept alone completes the step.
        if (IsMortalConcept(*c_.Concept)) return {};
        if (!c_.CelestialKind)
            return {{Tr("TCharacterNeeds", "You must choose a character celestial kind!"), false,
                     Tr("TCharacterNeeds", "choose a celestial kind")}};
        // A kind held but not among the concept's choices, as a file may bring, breaks a rule
        // rather than being missing.
        if (const std::vector<std::uint8_t> kinds = ask_.KindChoices();
            std::find(kinds.begin(), kinds.end(), *c_.CelestialKind) == kinds.end())
            return {{Tr("TCharacterNeeds", "You must choose a character celestial kind!"), false,
                     Arg(Tr("TCharacterNeeds", "choose another kind: the concept %1 offers no kind %2",
                            "a concept and a celestial kind, the game's names"),
                         {Concepts[*c_.Concept], KindName(*c_.CelestialKind)}),
                     TStepProblem::TKind::BreaksRule}};
        // Reached only by a celestial whose kind the concept offers.
        if (c_.Superior() == nullptr) return {{Tr("TCharacterNeeds", "You must choose a superior!"), false,
                                                Tr("TCharacterNeeds", "choose a superior")}};
        // A remnant that changed sides keeps its superior until it chooses one of its new side.
        if (!ask_.SuperiorChoicePosition())
            return {{Tr("TCharacterNeeds", "Your superior is of the other side: you must choose a superior of your side!"),
                     false,
                     Arg(Tr("TCharacterNeeds", "choose a superior of your side: %1 is of the other side",
                            "a superior's name"),
                         {c_.Superior()->Name}),
                     TStepProblem::TKind::BreaksRule}};
        return {};
    case StepForces: {
        std::vector<TStepProblem> problems;
        // A question, not a refusal: with a starting budget of 9 and 7 forces spent, the item
        // reads "spend 2 force point(s)". A concept past the StartingForces table asks nothing.
        if (c_.Concept && *c_.Concept < StartingForces.size() && c_.TotalForces() < StartingForces[*c_.Concept]) {
            const std::int32_t left = ClampTo32(StartingForces[*c_.Concept] - c_.TotalForces());
            problems.push_back(
                {Tr("TCharacterNeeds", "You didn't spend all your force points. Do you want to proceed anyway?"), true,
                 //: A still-to-do item. %n: a number of points.
                 Tr("TCharacterNeeds", "spend %n force point(s)", nullptr, left)});
        }
        // Every group with points left joins one text, so the user is asked once: 3 left in group
        // 0 and 1 in group 2 give "3 <realm 0>, 1 <realm 2>".
        std::string groupsLeft;
        for (std::int32_t g = 0; g < 3; ++g)
            if (const std::int64_t left = ask_.RemainingCharacteristicPoints(g); left > 0)
                groupsLeft += (groupsLeft.empty() ? "" : ", ") +
                              Arg(Tr("TCharacterNeeds", "%1 %2", "points left and their realm: 3 Corporeal"),
                                  {std::to_string(left), RealmName(static_cast<std::uint8_t>(g))});
        if (!groupsLeft.empty())
            problems.push_back({Tr("TCharacterNeeds",
                                   "You didn't spend all your characteristics points. Do you want to proceed anyway?"),
                                true,
                                Arg(Tr("TCharacterNeeds", "spend the characteristic points left: %1",
                                       "the realms with points left and how many, as \"corporeal 2, ethereal 1\""),
                                    {groupsLeft})});
        return problems;
    }
    // Other steps have no problems to report, but a step outside the table throws
    // std::out_of_range.
    default:
        if (step < 0 || step >= static_cast<std::int32_t>(Steps.size()))
            throw std::out_of_range("step " + std::to_string(step) + " does not exist");
        return {};
    }
}

std::vector<TToDoItem> TCharacterNeeds::StillToDo() const {
    std::vector<TToDoItem> items;
    auto add = [&items](std::int32_t step, std::string text, TToDoKind kind) {
        items.push_back({step, std::move(text), kind, false});
    };
    // The breaks must come in step order: the cursor only moves past items whose step is the one
    // being walked, so an item out of order stops it, and that item and all after it are never
    // added.
    std::vector<TToDoItem> breaks = FindRuleBreaks(ask_);
    auto nextBreak = breaks.begin();
    for (std::int32_t step = 0; step < static_cast<std::int32_t>(Steps.size()); ++step) {
        // Blocks is the opposite of MayProceedAnyway: a refusal blocks, a question does not.
        for (TStepProblem& problem : StepProblems(step))
            items.push_back({step, std::move(problem.ToDo),
                             problem.Kind == TStepProblem::TKind::BreaksRule ? TToDoKind::BreaksRule
                                                                             : TToDoKind::Missing,
                             !problem.MayProceedAnyway});
        for (; nextBreak != breaks.end() && nextBreak->Step == step; ++nextBreak) items.push_back(std::move(*nextBreak));
        // Without a concept there are no forces or points to count yet.
        if (!c_.Concept) continue;
        if (step == StepForces) {
            // A concept past the StartingForces table counts 0 left, so it never reports forces
            // over budget; 11 forces on a budget of 9 give left = -2 and "2 force point(s) over
            // budget".
            if (const std::int64_t left = *c_.Concept < StartingForces.size() ? ask_.RemainingForces() : 0; left < 0)
                //: A still-to-do item. %n: a number of points.
                add(step, Tr("TCharacterNeeds", "%n force point(s) over budget: lower a force", nullptr, ClampTo32(-left)),
                    TToDoKind::OverBudget);
            // Only negative remainders are reported here; positive ones are the forces step's
            // question.
            for (std::int32_t g = 0; g < 3; ++g)
                if (const std::int64_t left = ask_.RemainingCharacteristicPoints(g); left < 0)
                    add(step,
                        //: A still-to-do item. %n: a number of points; %1: a force (Corporeal, Ethereal,
                        //: Celestial), translated.
                        Arg(Tr("TCharacterNeeds", "%n characteristic point(s) over budget in %1: lower a characteristic",
                               nullptr, ClampTo32(-left)),
                            {RealmName(static_cast<std::uint8_t>(g))}),
                        TToDoKind::OverBudget);
            // While the budget differs from four points per force, the later steps report nothing
            // about resource points, because their branch below requires it settled.
            if (!ask_.ResourcePointsSettled())
                add(step, Tr("TCharacterNeeds", "leave Forces and Characteristics to settle the resource points"),
                    TToDoKind::Missing);
        } else if (step > StepForces && ask_.StepOffered(step) && ask_.ResourcePointsSettled()) {
            // Points are spent on any step after the forces; the list names
            // the first one the character has, and the discords, which give
            // points back, for a budget overspent.
            const std::int64_t left = ask_.RemainingResourcePoints();
            // True only when no offered step lies between the forces and this one, so points left
            // are reported once, at the earliest step that spends them.
            const bool firstSpendingStep = [&] {
                for (std::int32_t s = StepForces + 1; s < step; ++s)
                    if (ask_.StepOffered(s)) return false;
                return true;
            }();
            const std::int64_t experienceLeft = ask_.UnspentExperience();
            // With 5 points left and 3 granted, experienceLeft is 3 and creationLeft 2, giving two
            // items; with 2 left and 3 granted, experienceLeft is 2 and creationLeft 0, so only
            // the experience item appears.
            const std::int64_t creationLeft = left - experienceLeft;
            if (creationLeft > 0 && firstSpendingStep)
                //: A still-to-do item. %n: a number of points.
                add(step, Tr("TCharacterNeeds", "spend %n resource point(s)", nullptr, ClampTo32(creationLeft)),
                    TToDoKind::Missing);
            if (experienceLeft > 0 && firstSpendingStep)
                //: A still-to-do item for points a game master granted after creation. %n: a number of points.
                add(step, Tr("TCharacterNeeds", "%n experience point(s) to spend", nullptr, ClampTo32(experienceLeft)),
                    TToDoKind::Experience);
            // An overspent budget is reported only at the discords step, since discords give
            // points back.
            if (left < 0 && step == StepDiscords)
                add(step,
                    //: A still-to-do item. %n: a number of points.
                    Tr("TCharacterNeeds", "%n resource point(s) over budget: remove something or take a discord",
                       nullptr, ClampTo32(-left)),
                    TToDoKind::OverBudget);
        }
    }
    return items;
}

// Builds the full list again on each call.
bool TCharacterNeeds::BreaksARule() const {
    const std::vector<TToDoItem> items = StillToDo();
    return std::any_of(items.begin(), items.end(),
                       [](const TToDoItem& item) { return item.Kind == TToDoKind::BreaksRule; });
}

// Items of kind Experience are skipped, so a character with only grants left to spend has no
// incomplete step; the text is moved out of the local list.
std::optional<TIncompleteStep> TCharacterNeeds::FirstIncompleteStep() const {
    std::vector<TToDoItem> items = StillToDo();
    const auto first = std::find_if(items.begin(), items.end(), LeavesIncomplete);
    if (first == items.end()) return std::nullopt;
    return TIncompleteStep{first->Step, std::move(first->Text), first->Blocks};
}

// stable_partition keeps each group in its own order; the list is taken by value and returned
// reordered.
std::vector<TToDoItem> RuleBreaksFirst(std::vector<TToDoItem> items) {
    std::stable_partition(items.begin(), items.end(),
                          [](const TToDoItem& item) { return item.Kind == TToDoKind::BreaksRule; });
    return items;
}

} // namespace halvane
