/*
 * Finds which kind a resource is with one virtual call: KindOf hands a local TKindOf visitor to
 * the resource's Accept, whose matching Visit records the kind, and KindOf returns what was
 * recorded.
 */
#include "core/rules/uResourceKind.h"

namespace halvane {
namespace {

class TKindOf : public IResourceVisitor {
public:
    // Each Visit overwrites this with its own kind, so Skill is only the starting value.
    TResourceKind Kind = TResourceKind::Skill;

    void Visit(const TSkill&) override { Kind = TResourceKind::Skill; }
    void Visit(const TSong&) override { Kind = TResourceKind::Song; }
    void Visit(const TServant&) override { Kind = TResourceKind::Servant; }
    void Visit(const TCharisma&) override { Kind = TResourceKind::Charisma; }
    void Visit(const TRole&) override { Kind = TResourceKind::Role; }
    void Visit(const TVessel&) override { Kind = TResourceKind::Vessel; }
    void Visit(const TArtifact&) override { Kind = TResourceKind::Artifact; }
    void Visit(const TDiscord&) override { Kind = TResourceKind::Discord; }
    void Visit(const TChoirAttunement&) override { Kind = TResourceKind::ChoirAttunement; }
    void Visit(const TServitorAttunement&) override { Kind = TResourceKind::ServitorAttunement; }
};

} // namespace

TResourceKind KindOf(const TResource& resource) {
    TKindOf kind;
    // Accept calls the Visit overload for the resource's own class.
    resource.Accept(kind);
    return kind.Kind;
}

} // namespace halvane
