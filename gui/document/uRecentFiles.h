#pragma once
// The characters last loaded or saved, newest first, kept in the user's
// settings (uUserSettings) so that every window and every later start sees
// the same list.

#include <QString>
#include <QStringList>

namespace halvane {

class TRecentFiles {
public:
    static constexpr int Limit = 10;
    static constexpr const char* Key = "Recent/Files";

    // The list as the settings hold it now (another window or program may
    // have changed it), at most Limit files.
    QStringList Files() const;
    // fileName goes first, once, as an absolute path; the oldest beyond the
    // limit drop out.
    void Add(const QString& fileName);
    void Remove(const QString& fileName);
    void Clear();
    // The party folder last opened, kept beside the recent characters.
    QString PartyFolder() const;
    void SetPartyFolder(const QString& folder);

private:
    void Store(const QStringList& files);
};

} // namespace halvane
