#pragma once
// What the tests of the wizard window share: a fresh real window on the
// offscreen platform for each case, its boxes and file dialogs scripted
// (TScriptedDialogs), a scratch folder, and the helpers that drive the
// window's controls as a player does.

#include "gui/wizard/uFrmCharacterCreation.h"
#include "gui/wizard/uWidgets.h"
#include "ScriptedDialogs.h"

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <memory>

namespace halvane::test {

// Answers the real modal windows of TStandardDialogs as they come up: a
// message box is recorded and answered with the next button queued
// (NoButton: Return, which presses its default button; none queued: Escape);
// a file dialog is accepted with the name it was given the first time it
// shows, and cancelled when it shows again.
class TModalAnswers {
public:
    QStringList asked;
    std::deque<QMessageBox::StandardButton> buttons;

    TModalAnswers();

private:
    void Step();
    QTimer timer_;
    int fileDialogsSeen_ = 0;
};

extern const QString ForcesQuestion;
extern const QString CharacteristicsQuestion;

// The base of each test class of the window: its init and cleanup slots call
// Init and Cleanup, which a case may also call to start over with a new window.
class TWindowFixture : public QObject {
protected:
    std::unique_ptr<TScriptedDialogs> dialogs;
    std::unique_ptr<TfrmCharacterCreation> window;
    std::unique_ptr<QTemporaryDir> folder;

    // A new window, shown and exposed, with scripted dialogs and a scratch folder.
    void Init();
    // Drops the window and its translations; a case that did not fail must
    // have taken every box it caused and used every answer it queued.
    void Cleanup();

    template <class T>
    T* Find(const char* name) {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        // A control of a page not made yet (HALVANE_TEST_LATE_PAGES).
        if (widget == nullptr) {
            window->BuildRemainingPages();
            widget = window->findChild<T*>(QString::fromLatin1(name));
        }
        if (widget == nullptr) qFatal("no widget %s", name);
        return widget;
    }
    TPageControl* Pages() { return window->PageControl(); }
    int Page() { return Pages()->CurrentIndex(); }
    const THalvaneCharacter& Record() { return window->Rules().Character(); }
    // Everything in the scratch folder, hidden files too.
    QStringList Entries();
    static QByteArray ReadBytes(const QString& fileName);
    static bool WriteBytes(const QString& fileName, const QByteArray& bytes);

    void ClickTab(int index);
    void Click(const char* button);
    void Choose(const char* list, int index);
    void ChooseText(const char* list, const QString& text);
    void Type(const char* edit, const QString& text);
    void DoubleClickLine(const char* list, int row);
    void SelectLine(const char* list, int row);
    // Keys go to whatever has the focus, as a player's do.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Keys(const QString& text);
    // Alt and the letter button underlines, in whatever language it speaks.
    void Mnemonic(const char* button);
    QString FocusName();
    QStringList Lines(const char* list);
    void MakeSeraphOfBlandine();
    void SpendNineForces();
};

} // namespace halvane::test
