/*
 * Builds the undo steps that commands are recorded as, and runs the window's finished callback
 * under the same error guard as the command itself. A failure while recording the step is
 * therefore reported in the same way as a failing command.
 */
#include "gui/wizard/uCommandGuard.h"

#include <QCoreApplication>
#include <QWidget>

namespace halvane {

TUndoStep TUndoStep::Typing(const char* name, const QObject& field) {
    TUndoStep step(name);
    // The field's object name is the merge key, so keys typed in one field merge into one step. A
    // field with an empty object name never merges.
    step.mergeKey_ = field.objectName().toStdString();
    return step;
}

TUndoStep TUndoStep::NamedBy(std::function<std::string()> name) {
    TUndoStep step(QT_TRANSLATE_NOOP("TUndoStep", "Change"));
    step.namedBy_ = std::move(name);
    return step;
}

std::string TUndoStep::Name() const {
    // If the naming function returns an empty text, the given default name is used instead.
    if (namedBy_)
        if (std::string said = namedBy_(); !said.empty()) return said;
    return QCoreApplication::translate("TUndoStep", name_.c_str()).toStdString();
}

TCommandGuard::TCommandGuard(IDialogs& dialogs, QWidget* parent, std::function<void(const TUndoStep&)> finished)
    : dialogs_(dialogs), parent_(parent), finished_(std::move(finished)) {}

void TCommandGuard::Finish(const TUndoStep& step) {
    RunGuarded(dialogs_, parent_, [&] { finished_(step); });
}

} // namespace halvane
