#pragma once
// What the printed character sheet shows, computed from the record alone so
// that it can be checked without any painting. It only reads the record.

#include "core/model/uHalvaneCharacter.h"

#include <string>
#include <string_view>
#include <vector>

namespace halvane {

enum class TSheetPicture {
    None,
    Angel,
    Demon,
    Circle1,
    Circle2,
    Circle3,
    Circle4,
    Circle5,
    Circle6,
};

// A piece of a memo entry. The sheet's own words, punctuation and numbers
// are never shortened; a name the record holds is the first thing an entry
// too long for its place gives up; other text of the record (an artifact's
// skill or song) is never shortened either. Text of the record prints in its
// own direction, apart from the sheet's words around it.
enum class TSheetRunKind {
    Sheet,
    Name,
    Kept,
};

struct TSheetRun {
    TSheetRunKind Kind = TSheetRunKind::Sheet;
    std::string Text;
    bool operator==(const TSheetRun&) const = default;
};

// One entry of a memo: its runs in reading order.
struct TSheetEntry {
    std::vector<TSheetRun> Runs;
    // The runs joined, as the entry reads.
    std::string Text() const;
    bool operator==(const TSheetEntry&) const = default;
};

struct TSheetContent {
    // Field labels.
    std::string NameField;
    std::string SuperiorField;
    std::string CelestialKindField;
    std::string WordField;
    std::string EssencePointsField;
    std::string StrengthField, AgilityField;
    std::string IntelligenceField, PrecisionField;
    std::string WillField, PerceptionField;
    // The hits the forces give, which play takes away and gives back: the
    // sheet prints them only where play values are left for a pencil.
    // Empty body hits without a concept.
    std::string BodyHitsField, MindHitsField, SoulHitsField;

    // Picture places filled from the record.
    TSheetPicture CelestialTypeImage = TSheetPicture::None;
    TSheetPicture CorporealForcesCircle = TSheetPicture::None;
    TSheetPicture EtherealForcesCircle = TSheetPicture::None;
    TSheetPicture CelestialForcesCircle = TSheetPicture::None;

    // Memo entries, in the order of the record's resources.
    std::vector<TSheetEntry> AttunementsAndDistinctions;
    std::vector<TSheetEntry> CorporealTraits;
    std::vector<TSheetEntry> EtherealTraits;
    std::vector<TSheetEntry> CelestialTraits;
    std::vector<TSheetEntry> Discords;
};

// Every text of the record is printable: no control characters (a tab, a
// newline or any other line break counts as a space), no marks that would
// change the direction of the text around it, spaces collapsed and trimmed.
TSheetContent SheetContent(const THalvaneCharacter& character);

// A record's text as the sheet prints it, as above.
std::string PrintableText(std::string_view text);

// The short names of the characteristics that govern a skill, joined by "/".
std::string AttributeAbbreviations(const TSkill& skill);

// The circle of n forces, or none outside 1 to 6.
TSheetPicture ForcesCircle(std::int64_t forces) noexcept;

} // namespace halvane
