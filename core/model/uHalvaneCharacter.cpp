/*
 * Implements the record's arithmetic and superior bookkeeping. Force groups are reached by index,
 * forces, resource costs and grants are summed in 64 bits, and the superior pointer switches
 * between a catalogue entry and one the record owns.
 */
#include "core/model/uHalvaneCharacter.h"

#include <stdexcept>
#include <string>

namespace halvane {

TForces& THalvaneCharacter::GetForces(std::int32_t index) {
    switch (index) {
    case 0: return CorporealForces;
    case 1: return EtherealForces;
    case 2: return CelestialForces;
    default: throw std::out_of_range("force group index " + std::to_string(index) + " is not 0, 1 or 2");
    }
}

const TForces& THalvaneCharacter::GetForces(std::int32_t index) const {
    // The const overload reuses the non-const switch; the cast only permits the call, and the
    // reference is returned const again.
    return const_cast<THalvaneCharacter*>(this)->GetForces(index);
}

std::int64_t THalvaneCharacter::TotalForces() const noexcept {
    // Widening the first operand makes both additions 64-bit.
    return std::int64_t{CorporealForces.Forces} + EtherealForces.Forces + CelestialForces.Forces;
}

void THalvaneCharacter::SetSuperior(const TSuperior* catalogueSuperior) noexcept {
    // Passing the record's own superior again changes nothing. Without this return, superior_
    // would point at the object the reset below destroys.
    if (catalogueSuperior != nullptr && catalogueSuperior == ownSuperior_.get()) return;
    superior_ = catalogueSuperior;
    ownSuperior_.reset();
}

TSuperior& THalvaneCharacter::SetOwnSuperior(std::unique_ptr<TSuperior> own) {
    // A null superior is refused before anything changes, so the previous superior stays.
    if (!own) throw std::invalid_argument("a mortal's superior must exist");
    ownSuperior_ = std::move(own);
    superior_ = ownSuperior_.get();
    return *ownSuperior_;
}

std::int64_t THalvaneCharacter::TotalResourceCost() const noexcept {
    std::int64_t sum = 0;
    for (const TResource* resource : Resources) sum += resource->GetCost();
    return sum;
}

std::int64_t THalvaneCharacter::TotalExperience() const noexcept {
    std::int64_t sum = 0;
    for (const TExperienceGrant& grant : Experience) sum += grant.Points;
    return sum;
}

} // namespace halvane
