#pragma once
// What a character still needs before it is playable, judged on the record
// alone: what keeps each step from being left (the refusals and questions
// of the wizard's steps), what breaks a rule the wizard keeps when a thing is
// bought, and what is left to spend or spent beyond a budget. It reads the
// record and changes nothing; the rules ask it when a step is left, the
// window's still-to-do strip and hcstool's check show its list.

#include "core/creation/uCharacterQueries.h"
#include "core/creation/uCreationSteps.h"
#include "core/model/uHalvaneCharacter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace halvane {

// Something that keeps a step from being finished as the record stands.
struct TStepProblem {
    std::string Message;
    // A question the user may answer with "proceed anyway"; false: a refusal,
    // the step cannot be left until the record changes.
    bool MayProceedAnyway = false;
    // The same in a few words for a list of what is still to do ("choose a
    // superior"): lower case, no question.
    std::string ToDo;
    // Missing, or BreaksRule for a choice the rules do not allow (a
    // superior of the other side).
    enum class TKind { Missing, BreaksRule } Kind = TKind::Missing;
};

enum class TToDoKind {
    Missing,     // something to choose, spend or settle
    OverBudget,  // more spent than the points allow: remove something
    BreaksRule,  // something the wizard would have refused: mend or remove it
    Experience,  // granted points not spent yet: the character is complete without spending them
};

// One thing the record still lacks before the character is playable.
struct TToDoItem {
    std::int32_t Step = StepConcept;  // the step (TStepIndex) where it is done
    std::string Text;                 // a few words in lower case: "choose a superior"
    TToDoKind Kind = TToDoKind::Missing;
    // A refusal: the step cannot be left until the record changes. Other
    // items are questions the user may answer with Yes, or nothing the
    // wizard stops for at all.
    bool Blocks = false;
};

// Whether the item keeps the character from being complete: every kind but
// experience left to spend, which a finished character may keep for later.
inline bool LeavesIncomplete(const TToDoItem& item) noexcept { return item.Kind != TToDoKind::Experience; }

// The first step the record has not completed: the first item of StillToDo().
struct TIncompleteStep {
    std::int32_t Step = StepConcept;
    std::string Reason;   // the item's text
    bool Blocks = false;  // as the item's
};

class TCharacterNeeds {
public:
    explicit TCharacterNeeds(const THalvaneCharacter& character) noexcept : c_(character), ask_(character) {}

    // What keeps step from being finished, in the order leaving it meets it:
    // refusals, and questions the user may answer with Yes.
    std::vector<TStepProblem> StepProblems(std::int32_t step) const;
    // What the record still lacks, in the order of the steps, nothing for a
    // complete character. Within a step, StepProblems comes first (every
    // refusal and question, in its order), then what breaks a rule the
    // wizard keeps when a thing is bought (FindRuleBreaks), then what the
    // wizard does not stop for: forces or characteristic points spent beyond
    // their budget, resource points not settled since the forces changed
    // (leaving the forces step settles them), left to spend, or spent beyond
    // the budget. Points left are the creation budget's first, then the
    // grants' (an item of kind Experience). Items that matter only for some
    // concepts appear only for those.
    std::vector<TToDoItem> StillToDo() const;
    // The first item of StillToDo() that LeavesIncomplete, none for a
    // complete character. The first
    // step where leaving refuses or asks, where there is one.
    std::optional<TIncompleteStep> FirstIncompleteStep() const;
    // Whether any item of StillToDo() breaks a rule.
    bool BreaksARule() const;

private:
    const THalvaneCharacter& c_;
    TCharacterQueries ask_;
};

// The items in the order a player reads them: what breaks a rule first,
// then the rest, each in its own order.
std::vector<TToDoItem> RuleBreaksFirst(std::vector<TToDoItem> items);

} // namespace halvane
