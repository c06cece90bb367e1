#pragma once
// The character windows of one program: what every one of them takes on (the
// dialogs, the recovery folder, the recent characters), which are open, and
// where the next one goes, so that a window that opens a sibling (a
// character brought back from a recovery copy) makes it like the first and
// places it beside the last, hiding none.

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace halvane {

class IDialogs;

class TWindowRegistry {
public:
    explicit TWindowRegistry(IDialogs& dialogs) : dialogs_(dialogs) {}

    IDialogs& Dialogs() noexcept { return dialogs_; }
    // The state folder of recovery copies (empty: none), and whether recent
    // characters are kept.
    void SetRecoveryStateFolder(const QString& folder) { recoveryStateFolder_ = folder; }
    const QString& RecoveryStateFolder() const noexcept { return recoveryStateFolder_; }
    void SetRecentFiles(bool enabled) { recentFiles_ = enabled; }
    bool RecentFiles() const noexcept { return recentFiles_; }

    void Add(QWidget* window) { windows_.append(window); }
    // The windows open now, in the order they were made.
    QList<QWidget*> Windows() const;
    // Where a window opened from after goes: a step below and right of the
    // last one placed so, or of after for the first.
    QPoint NextPlaceBeside(const QWidget& after);

private:
    IDialogs& dialogs_;
    QString recoveryStateFolder_;
    bool recentFiles_ = false;
    QList<QPointer<QWidget>> windows_;
    QPoint lastPlace_;
    bool placed_ = false;
};

} // namespace halvane
