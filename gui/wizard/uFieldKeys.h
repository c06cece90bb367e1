#pragma once
// The window's keys reach the window from a text field too. A line edit
// claims several of them for itself (Ctrl+E moves to the end of the line,
// Ctrl+Z and Ctrl+Y undo and redo its own typing even when it has none left),
// so a player whose cursor sits in a field could not export, or take back
// the character's last change, from the keyboard. Watched fields keep only
// what they can use: their own undo and redo while they have typing to take
// back or bring back; every other key that is a shortcut of the window goes
// to the window.

#include <QObject>

class QAction;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace halvane {

class TFieldKeys : public QObject {
public:
    // window's actions are the shortcuts that win over a field; undo and redo
    // are the window's, which a field's own undo and redo come before.
    TFieldKeys(QWidget* window, QAction* undo, QAction* redo);

    void Watch(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsWindowShortcut(const QKeyEvent& key) const;
    static bool Matches(const QAction* action, const QKeyEvent& key);

    QWidget* window_;
    QAction* undo_;
    QAction* redo_;
};

// Lets the player see where the focus starts: styles mark the focus only once
// the keyboard has moved it, and a window places it itself; the mark is set
// when the window first becomes active, as activation settles the focus, and
// a click clears it as usual.
void MarkFocusWhenFirstActive(QWidget* window);

} // namespace halvane
