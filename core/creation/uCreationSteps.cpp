/*
 * Looks up a step's caption in Steps and translates it, empty past the table.
 */
#include "core/creation/uCreationSteps.h"

namespace halvane {

std::string StepCaption(std::size_t step) {
    return step < Steps.size() ? Tr("Steps", Steps[step].Caption.data()) : std::string();
}

} // namespace halvane
