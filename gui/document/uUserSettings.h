#pragma once
// The user's settings: one file in the user's configuration folder,
// $XDG_CONFIG_HOME/example.org/HalvaneCharacterSheet.conf (~/.config/...
// when the variable is unset), named after the desktop files' id
// org.example.HalvaneCharacterSheet.

#include <QSettings>

#include <memory>

namespace halvane {

inline constexpr const char* SettingsOrganization = "example.org";
inline constexpr const char* SettingsApplication = "HalvaneCharacterSheet";
// false turns the recovery copies off, as --no-recovery does.
inline constexpr const char* RecoveryEnabledKey = "Recovery/Enabled";

std::unique_ptr<QSettings> OpenUserSettings();

} // namespace halvane
