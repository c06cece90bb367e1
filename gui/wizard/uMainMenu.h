#pragma once
// The character window's menu bar: File, Edit, Character and About, with their
// shortcuts and pictures, and the keys that walk the steps. It only makes the
// actions; the window connects them to its commands.

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;

namespace halvane {

class TRecentFiles;

class TMainMenu : public QObject {
    Q_OBJECT
public:
    explicit TMainMenu(QMainWindow& window);

    QMenu* miFile = nullptr;
    QAction* miNew = nullptr;
    QAction* miNewRandom = nullptr;
    QAction* miLoad = nullptr;
    QMenu* miOpenRecent = nullptr;
    QAction* miOpenPartyFolder = nullptr;
    QAction* miCompareWith = nullptr;
    QAction* miSave = nullptr;
    QAction* miPrint = nullptr;
    QAction* miExportPdf = nullptr;
    QAction* miPrintBlank = nullptr;
    // Checked: Print and Export PDF leave the values play changes for a pencil.
    QAction* miPencil = nullptr;
    // Checked: Export PDF writes the sheet's values as fields a PDF reader
    // can change.
    QAction* miFillable = nullptr;
    QAction* miQuit = nullptr;
    QMenu* miEdit = nullptr;
    QAction* miUndo = nullptr;
    QAction* miRedo = nullptr;
    QAction* miStillToDo = nullptr;
    QMenu* miCharacter = nullptr;
    QAction* miPortrait = nullptr;
    QAction* miRemovePortrait = nullptr;
    QAction* miNotes = nullptr;
    QAction* miGrantExperience = nullptr;
    QAction* miJournal = nullptr;
    QAction* miAbout = nullptr;
    // Ctrl+Tab and Ctrl+Shift+Tab reach the steps from wherever the focus is.
    QAction* actNextPage = nullptr;
    QAction* actPreviousPage = nullptr;

    // Fills Open Recent with recent's files (none without it), numbered,
    // each with its folder, and Clear Menu; chosen(file) and cleared()
    // are called on a choice.
    template <class Chosen, class Cleared>
    void FillRecent(const TRecentFiles* recent, Chosen chosen, Cleared cleared);

private:
    void FillRecentEntries(const TRecentFiles* recent);
    QMainWindow& window_;
};

} // namespace halvane

#include "gui/document/uRecentFiles.h"

#include <QAction>
#include <QMenu>

namespace halvane {

template <class Chosen, class Cleared>
void TMainMenu::FillRecent(const TRecentFiles* recent, Chosen chosen, Cleared cleared) {
    FillRecentEntries(recent);
    for (QAction* entry : miOpenRecent->actions()) {
        if (entry->objectName() == QStringLiteral("miClearRecent"))
            connect(entry, &QAction::triggered, this, cleared);
        else if (!entry->isSeparator())
            connect(entry, &QAction::triggered, this, [chosen, file = entry->data().toString()] { chosen(file); });
    }
}

} // namespace halvane
