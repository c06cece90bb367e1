/*
 * A modeless notes dialog built around one plain-text editor, which hands text to and from its
 * caller. Notes reads the editor's text. ShowNotes writes into the editor only when the text
 * differs, with the editor's signals blocked.
 */
#include "gui/wizard/uNotesWindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace halvane {

TNotesWindow::TNotesWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmNotes"));
    setWindowTitle(tr("Notes"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("&Backstory and notes of play, printed on the page after the sheet:"), this);
    label->setObjectName(QStringLiteral("lbNotes"));
    label->setWordWrap(true);
    meNotes = new QPlainTextEdit(this);
    meNotes->setObjectName(QStringLiteral("meNotes"));
    meNotes->setAccessibleName(tr("Notes"));
    meNotes->setTabChangesFocus(true);
    label->setBuddy(meNotes);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("bbNotes"));
    // Close only hides the dialog, so the editor and its text stay for the next time it is shown.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    layout->addWidget(label);
    layout->addWidget(meNotes, 1);
    layout->addWidget(buttons);
    resize(480, 360);
}

QString TNotesWindow::Notes() const {
    // The editor's paragraphs come back as line feeds.
    return meNotes->toPlainText();
}

void TNotesWindow::ShowNotes(const QString& notes) {
    if (Notes() == notes) return;
    // Blocked so that listeners on the editor's change signals do not take this load for typing by
    // the user.
    const QSignalBlocker quiet(meNotes);
    meNotes->setPlainText(notes);
}

} // namespace halvane
