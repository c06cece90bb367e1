#include "gui/wizard/uFieldKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace halvane {

TFieldKeys::TFieldKeys(QWidget* window, QAction* undo, QAction* redo)
    : QObject(window), window_(window), undo_(undo), redo_(redo) {}

void TFieldKeys::Watch(QLineEdit* field) { field->installEventFilter(this); }

bool TFieldKeys::Matches(const QAction* action, const QKeyEvent& key) {
    const QKeySequence pressed(key.keyCombination());
    for (const QKeySequence& shortcut : action->shortcuts())
        if (shortcut == pressed) return true;
    return false;
}

bool TFieldKeys::IsWindowShortcut(const QKeyEvent& key) const {
    for (const QAction* action : window_->actions())
        if (Matches(action, key)) return true;
    return false;
}

bool TFieldKeys::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The field's own typing is taken back first, by every key of the
    // window's Undo and Redo, whichever of them the field knows itself.
    const bool fieldUndo = Matches(undo_, *key) && !field->isReadOnly() && field->isUndoAvailable();
    const bool fieldRedo = Matches(redo_, *key) && !field->isReadOnly() && field->isRedoAvailable();
    if (event->type() == QEvent::ShortcutOverride) {
        if (fieldUndo || fieldRedo) {
            key->accept();  // the key comes to the field as a key press
            return true;
        }
        if (IsWindowShortcut(*key)) {
            key->ignore();  // not the field's: the window's shortcut runs
            return true;
        }
        return false;
    }
    if (fieldUndo || fieldRedo) {
        fieldUndo ? field->undo() : field->redo();
        return true;
    }
    // Alt with a letter is a mnemonic; one no control on the page has must
    // not type the letter into the field.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers == Qt::AltModifier && !key->text().isEmpty() && key->text().front().isPrint()) return true;
    return false;
}

namespace {

class TMarkFocusAtStart : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowActivate) return false;
        auto* window = static_cast<QWidget*>(watched);
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget* focus = window->focusWidget()) focus->update();
        window->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

} // namespace

void MarkFocusWhenFirstActive(QWidget* window) { window->installEventFilter(new TMarkFocusAtStart(window)); }

} // namespace halvane
