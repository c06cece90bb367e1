#include "gui/document/uUserSettings.h"

namespace halvane {

std::unique_ptr<QSettings> OpenUserSettings() {
    // The native format, which on Unix is the .conf file above.
    return std::make_unique<QSettings>(QString::fromLatin1(SettingsOrganization),
                                       QString::fromLatin1(SettingsApplication));
}

} // namespace halvane
