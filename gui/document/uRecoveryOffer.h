#pragma once
// The question at start about the recovery copies of windows that no longer
// run: a handful listed, newest first, with a count of the rest. Restore
// brings back one character per answer and asks again about the others;
// Discard deletes them all; Not Now keeps them for the next start.

#include "gui/document/uRecoveryCopy.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace halvane {

class IDialogs;
class THalvaneCharacter;

class TRecoveryOffer : public QObject {
    Q_OBJECT
public:
    // Where a character brought back goes: the window asking, or a window
    // of its own.
    using TRestore = std::function<void(std::unique_ptr<THalvaneCharacter> character, TFoundRecoveryCopy&& copy)>;

    // Asks about the orphaned copies of stateFolder's recovery folder, if
    // there are any. The first restored goes to here while hereIsFree (the
    // window holds no character yet), every other one to elsewhere.
    static void Ask(IDialogs& dialogs, QWidget* window, const QString& stateFolder, bool hereIsFree,
                    const TRestore& here, const TRestore& elsewhere);
};

} // namespace halvane
