#pragma once
// The guard every command of the wizard window runs through: whatever a
// command throws is shown in an error box, and when the outermost command
// ends the window records what it changed as one undo step, under the name
// the command was connected with.

#include "gui/wizard/uDialogs.h"

#include <QAbstractButton>
#include <QObject>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace halvane {

// How the Edit menu names the undo step a command makes ("Undo Buy Skill"),
// and whether it grows the step before it. Names are given in English,
// marked QT_TRANSLATE_NOOP("TUndoStep", ...) where they are written, and read
// in the user's language.
class TUndoStep {
public:
    // A step of its own, named name. Not explicit: where a command is
    // connected, its bare name reads best.
    TUndoStep(const char* name) : name_(name) {}

    // For commands that are not meant to change the character (choices that
    // only refill a page); a change one makes after all is undone as "Change".
    static TUndoStep Unnamed() { return TUndoStep(QT_TRANSLATE_NOOP("TUndoStep", "Change")); }
    // Typing into field: the changes made to one field in a row, however
    // many keys they take, are one step.
    static TUndoStep Typing(const char* name, const QObject& field);
    // Named when the command ends, by what it did ("Buy Vessel Night Nurse"),
    // for a command whose deed follows a choice on its page: name gives the
    // step's name in the user's language, or an empty text for "Change".
    static TUndoStep NamedBy(std::function<std::string()> name);

    // The name in the user's language: what NamedBy's function says, or the
    // name given, translated.
    std::string Name() const;
    // Steps with the same key that follow each other merge; empty never merges.
    const std::string& MergeKey() const noexcept { return mergeKey_; }

private:
    std::string name_;
    std::string mergeKey_;
    std::function<std::string()> namedBy_;
};

class TCommandGuard {
public:
    // finished runs after each outermost command, itself guarded, with the
    // step the command was run as.
    TCommandGuard(IDialogs& dialogs, QWidget* parent, std::function<void(const TUndoStep&)> finished);

    // Runs command as a step of the undo history. A command run by another
    // one is part of that one's step.
    template <class F>
    void Run(const TUndoStep& step, F&& command) {
        const bool outermost = depth_ == 0;
        ++depth_;
        RunGuarded(dialogs_, parent_, std::forward<F>(command));
        --depth_;
        if (outermost) Finish(step);
    }

    // Connects control's signal so that handler runs through the guard as the
    // step named step. handler is a member function of receiver, given the
    // signal's arguments if it takes them, or any callable; receiver ends
    // the connection when it is destroyed.
    template <class Control, class Signal, class Receiver, class Handler>
    void Connect(Control* control, Signal signal, Receiver* receiver, TUndoStep step, Handler handler) {
        QObject::connect(control, signal, receiver,
                         [this, receiver, handler, step = std::move(step)](const auto&... arguments) -> void {
                             Run(step, [&] { Call(receiver, handler, arguments...); });
                         });
    }

private:
    template <class>
    struct TMemberOf;
    template <class R, class C, class... A>
    struct TMemberOf<R (C::*)(A...)> {
        using Class = C;
    };

    template <class Receiver, class Handler, class... Arguments>
    static void Call(Receiver* receiver, const Handler& handler, const Arguments&... arguments) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            auto* object = static_cast<typename TMemberOf<Handler>::Class*>(receiver);
            if constexpr (std::is_invocable_v<Handler, decltype(object), const Arguments&...>)
                (object->*handler)(arguments...);
            else
                (object->*handler)();
        } else if constexpr (std::is_invocable_v<const Handler&, const Arguments&...>) {
            handler(arguments...);
        } else {
            handler();
        }
    }

    void Finish(const TUndoStep& step);

    IDialogs& dialogs_;
    QWidget* parent_;
    std::function<void(const TUndoStep&)> finished_;
    int depth_ = 0;
};

} // namespace halvane
