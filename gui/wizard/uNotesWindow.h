#pragma once
// The character's notes (a backstory, notes of play) in a window of their
// own beside the wizard: they are no step of the creation, and a player
// keeps them open while the steps change. What is typed goes into the record
// as the window's commands do, one undo step per stretch of typing.

#include <QDialog>

class QPlainTextEdit;

namespace halvane {

class TNotesWindow : public QDialog {
    Q_OBJECT
public:
    explicit TNotesWindow(QWidget* parent);

    QPlainTextEdit* Editor() const noexcept { return meNotes; }
    // Shows the record's notes, unless the editor holds them already (the
    // cursor and the editor's own undo then stay as they are).
    void ShowNotes(const QString& notes);
    // The editor's text as the record keeps it.
    QString Notes() const;

private:
    QPlainTextEdit* meNotes = nullptr;
};

} // namespace halvane
