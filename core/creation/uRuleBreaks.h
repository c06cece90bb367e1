#pragma once
// What in a whole record breaks a rule that the wizard keeps when a thing is
// bought: a level out of its bounds, a specification missing, the same thing
// held twice, something the concept does not take, an attunement no
// superior of the side offers, the free attunement of the kind missing. The
// wizard never makes such a record; a file edited by hand or written by
// another program can hold one. Each limit is the one the wizard's buy asks
// (uCreationLimits), and each item names the thing, the rule in the words the
// wizard refuses with, and the step where it is mended.

#include "core/creation/uCharacterNeeds.h"
#include "core/creation/uCharacterQueries.h"

#include <vector>

namespace halvane {

// Items of kind BreaksRule, in the order of the steps, none for a record
// without a concept. The choices the Concept step refuses to leave (a kind
// or a superior the concept does not offer) are StepProblems, not here.
std::vector<TToDoItem> FindRuleBreaks(const TCharacterQueries& record);

} // namespace halvane
