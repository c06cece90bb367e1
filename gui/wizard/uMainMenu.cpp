/*
 * Builds the window's menu bar: File, Edit, Character and an About entry. Each action is a public
 * member for the window to connect. Open Recent is rebuilt on each FillRecentEntries call, and
 * every entry carries its full path as data. Clear Menu keeps a fixed object name, which
 * FillRecent uses to tell it from the file entries.
 */
#include "gui/wizard/uMainMenu.h"

#include "gui/sheet/uArtwork.h"

#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>

namespace halvane {

// Parented to the window, which owns it. window_ is kept so the item lambda can add each File
// action to the window.
TMainMenu::TMainMenu(QMainWindow& window) : QObject(&window), window_(window) {
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    miFile = bar->addMenu(tr("&File"));
    miFile->setObjectName(QStringLiteral("miFile"));
    // Every action made through item goes into the File menu and gets a window-wide shortcut
    // context, including the checkable Pencil and Fillable options.
    auto item = [this](const char* name, const QString& caption, const QKeySequence& shortcut, const char* picture) {
        QAction* action = miFile->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setIcon(QIcon(QString::fromLatin1(picture)));
        window_.addAction(action);  // shortcuts work while the menu is closed
        return action;
    };
    miNew = item("miNew", tr("&New"), QKeySequence(QKeySequence::New), "");
    miNewRandom = item("miNewRandom", tr("New Ran&dom Character..."), QKeySequence(), "");
    miLoad = item("miLoad", tr("&Load"), QKeySequence(Qt::SHIFT | Qt::Key_F1), artwork::MenuLoad);
    miOpenRecent = miFile->addMenu(tr("Open &Recent"));
    miOpenRecent->setObjectName(QStringLiteral("miOpenRecent"));
    miOpenPartyFolder = item("miOpenPartyFolder", tr("Open P&arty Folder..."), QKeySequence(), "");
    miCompareWith = item("miCompareWith", tr("Compare &With..."), QKeySequence(), "");
    miSave = item("miSave", tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), artwork::MenuSave);
    miPrint = item("miPrint", tr("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P), artwork::MenuPrint);
    miExportPdf = item("miExportPdf", tr("&Export PDF..."), QKeySequence(Qt::CTRL | Qt::Key_E), "");
    miPrintBlank = item("miPrintBlank", tr("Print &Blank Sheet..."), QKeySequence(), "");
    // Checkable: the window reads isChecked when Print or Export PDF runs, so toggling these runs
    // no command of its own.
    miPencil = item("miPencil", tr("Pencil &Values"), QKeySequence(), "");
    miPencil->setCheckable(true);
    miPencil->setToolTip(tr("Print and Export PDF leave essence and hits as empty boxes beside their maximum"));
    miFillable = item("miFillable", tr("&Fillable PDF"), QKeySequence(), "");
    miFillable->setCheckable(true);
    miFillable->setToolTip(tr("Export PDF makes each value of the sheet a field that a PDF reader can change"));
    miQuit = item("miQuit", tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), artwork::MenuQuit);

    // Belongs to no menu, so only its shortcut reaches it. That works only because the action is
    // added to the window.
    actNextPage = new QAction(&window);
    actNextPage->setObjectName(QStringLiteral("actNextPage"));
    actNextPage->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab));
    window.addAction(actNextPage);
    actPreviousPage = new QAction(&window);
    actPreviousPage->setObjectName(QStringLiteral("actPreviousPage"));
    // Both sequences are listed because Shift+Tab can arrive as Backtab.
    actPreviousPage->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
    window.addAction(actPreviousPage);

    miEdit = bar->addMenu(tr("&Edit"));
    miEdit->setObjectName(QStringLiteral("miEdit"));
    miUndo = miEdit->addAction(tr("&Undo"));
    miUndo->setObjectName(QStringLiteral("miUndo"));
    miUndo->setShortcuts(QKeySequence::Undo);
    miRedo = miEdit->addAction(tr("&Redo"));
    miRedo->setObjectName(QStringLiteral("miRedo"));
    // Starts from the platform's standard redo keys. Ctrl+Shift+Z and Ctrl+Y are added only where
    // missing, so no sequence is listed twice.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redoKeys.contains(keys)) redoKeys << keys;
    miRedo->setShortcuts(redoKeys);
    // Added to the window with a window-wide context so Undo and Redo work while the Edit menu is
    // closed.
    for (QAction* action : {miUndo, miRedo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
    }
    miEdit->addSeparator();
    miStillToDo = miEdit->addAction(tr("&Still to Do..."));
    miStillToDo->setObjectName(QStringLiteral("miStillToDo"));
    miStillToDo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    miStillToDo->setShortcutContext(Qt::WindowShortcut);
    window.addAction(miStillToDo);

    miCharacter = bar->addMenu(tr("C&haracter"));
    miCharacter->setObjectName(QStringLiteral("miCharacter"));
    miPortrait = miCharacter->addAction(tr("&Portrait..."));
    miPortrait->setObjectName(QStringLiteral("miPortrait"));
    miRemovePortrait = miCharacter->addAction(tr("&Remove Portrait"));
    miRemovePortrait->setObjectName(QStringLiteral("miRemovePortrait"));
    miCharacter->addSeparator();
    miNotes = miCharacter->addAction(tr("&Notes..."));
    miNotes->setObjectName(QStringLiteral("miNotes"));
    miCharacter->addSeparator();
    miGrantExperience = miCharacter->addAction(tr("&Grant Experience..."));
    miGrantExperience->setObjectName(QStringLiteral("miGrantExperience"));
    miJournal = miCharacter->addAction(tr("&Journal..."));
    miJournal->setObjectName(QStringLiteral("miJournal"));

    // Added straight to the bar as an action, so it runs on a click without opening a menu.
    miAbout = bar->addAction(tr("&About"));
    miAbout->setObjectName(QStringLiteral("miAbout"));
}

// Clears Open Recent first, so calling it again shows the list as it stands now without duplicate
// entries.
void TMainMenu::FillRecentEntries(const TRecentFiles* recent) {
    miOpenRecent->clear();
    const QStringList files = recent != nullptr ? recent->Files() : QStringList();
    for (int i = 0; i < files.size(); ++i) {
        const QFileInfo file(files[i]);
        QString name = file.fileName(), folder = file.absolutePath();
        // Doubled so that an ampersand in a name or folder shows as itself, not as a mnemonic
        // marker.
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        folder.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // 1 to 9 take a key of their own; the tenth takes the 0 of its 10.
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QStringLiteral("1&0");
        QAction* entry = miOpenRecent->addAction(QStringLiteral("%1  %2 \u2014 %3").arg(number, name, folder));
        entry->setObjectName(QStringLiteral("miRecent%1").arg(i + 1));
        // The full path goes in data. FillRecent reads it back to pass to chosen, and the tooltip
        // shows it whole.
        entry->setData(files[i]);
        entry->setToolTip(files[i]);
    }
    // The separator appears only when there are entries above Clear Menu.
    if (!files.isEmpty()) miOpenRecent->addSeparator();
    QAction* clear = miOpenRecent->addAction(tr("&Clear Menu"));
    clear->setObjectName(QStringLiteral("miClearRecent"));
    // Clear Menu is always present but disabled while there is nothing to clear.
    clear->setEnabled(!files.isEmpty());
}

} // namespace halvane
