#pragma once
// Which kind a resource is, asked through its visitor. The file's reader and
// writer, the catalogues' look-ups and the undo history's fingerprint run
// over every resource of a character, often many times over; a run-time type
// test there costs far more than the one virtual call a kind needs.

#include "core/rules/uHalvaneSystem.h"

#include <cstdint>

namespace halvane {

enum class TResourceKind : std::uint8_t {
    Skill,
    Song,
    Servant,
    Charisma,
    Role,
    Vessel,
    Artifact,
    Discord,
    ChoirAttunement,
    ServitorAttunement,
};

TResourceKind KindOf(const TResource& resource);

// The kind each class stands for; a class that is no kind has none, so
// ResourceAs does not compile for it.
template <class R>
struct TKindOfClass;
template <> struct TKindOfClass<TSkill> { static constexpr TResourceKind Kind = TResourceKind::Skill; };
template <> struct TKindOfClass<TSong> { static constexpr TResourceKind Kind = TResourceKind::Song; };
template <> struct TKindOfClass<TServant> { static constexpr TResourceKind Kind = TResourceKind::Servant; };
template <> struct TKindOfClass<TCharisma> { static constexpr TResourceKind Kind = TResourceKind::Charisma; };
template <> struct TKindOfClass<TRole> { static constexpr TResourceKind Kind = TResourceKind::Role; };
template <> struct TKindOfClass<TVessel> { static constexpr TResourceKind Kind = TResourceKind::Vessel; };
template <> struct TKindOfClass<TArtifact> { static constexpr TResourceKind Kind = TResourceKind::Artifact; };
template <> struct TKindOfClass<TDiscord> { static constexpr TResourceKind Kind = TResourceKind::Discord; };
template <> struct TKindOfClass<TChoirAttunement> {
    static constexpr TResourceKind Kind = TResourceKind::ChoirAttunement;
};
template <> struct TKindOfClass<TServitorAttunement> {
    static constexpr TResourceKind Kind = TResourceKind::ServitorAttunement;
};

// The resource as its kind's class, or null when it is of another kind (or null).
template <class R>
const R* ResourceAs(const TResource* resource) {
    if (resource == nullptr || KindOf(*resource) != TKindOfClass<R>::Kind) return nullptr;
    return static_cast<const R*>(resource);
}

inline bool IsAttunement(TResourceKind kind) {
    return kind == TResourceKind::ChoirAttunement || kind == TResourceKind::ServitorAttunement;
}

} // namespace halvane
