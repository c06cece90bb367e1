/*
 * Keeps the recent list in the user settings under Key and reads it anew on every call instead of
 * caching it. Each change reads Files, edits the list and writes it back through Store, which
 * syncs at once.
 */
#include "gui/document/uRecentFiles.h"

#include "gui/document/uUserSettings.h"

#include <QFileInfo>

namespace halvane {

QStringList TRecentFiles::Files() const {
    QStringList files = OpenUserSettings()->value(QString::fromLatin1(Key)).toStringList();
    // Settings edited elsewhere may hold empty or repeated entries or more than Limit; all three
    // are dropped here.
    files.removeAll(QString());
    files.removeDuplicates();
    return files.mid(0, Limit);
}

void TRecentFiles::Add(const QString& fileName) {
    const QString file = QFileInfo(fileName).absoluteFilePath();
    QStringList files = Files();
    // Removing before prepending keeps the file there once, so adding it again moves it to the
    // front.
    files.removeAll(file);
    files.prepend(file);
    Store(files.mid(0, Limit));
}

void TRecentFiles::Remove(const QString& fileName) {
    QStringList files = Files();
    // Matches the text exactly as given, without making it absolute as Add does.
    files.removeAll(fileName);
    Store(files);
}

void TRecentFiles::Clear() { Store({}); }

QString TRecentFiles::PartyFolder() const {
    return OpenUserSettings()->value(QStringLiteral("Recent/PartyFolder")).toString();
}

void TRecentFiles::SetPartyFolder(const QString& folder) {
    auto settings = OpenUserSettings();
    settings->setValue(QStringLiteral("Recent/PartyFolder"), QFileInfo(folder).absoluteFilePath());
    settings->sync();
}

void TRecentFiles::Store(const QStringList& files) {
    auto settings = OpenUserSettings();
    if (files.isEmpty())
        settings->remove(QString::fromLatin1(Key));
    else
        settings->setValue(QString::fromLatin1(Key), files);
    // Written now, for the next window to read; a failure loses no work.
    settings->sync();
}

} // namespace halvane
