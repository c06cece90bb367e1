#pragma once
// One step of the creation wizard: a page that owns its controls and their
// handlers. The handlers change the character through the creation rules and
// run through the window's guard; a page reaches the window only through
// IPageHost.

#include "gui/wizard/pages/uPageHost.h"
#include "gui/wizard/uCommandGuard.h"

#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

class QGroupBox;
class QLabel;
class QListWidget;

namespace halvane {

class TCreationRules;
class TPageViews;

class TWizardPage : public QWidget {
    Q_OBJECT
public:
    // The page of step (StepConcept, StepForces...), named after it. Its
    // controls take their font from parent, so a page is made in its window.
    TWizardPage(int step, TCreationRules& rules, IPageHost& host, QWidget* parent);

    int Step() const noexcept { return step_; }
    // Fills the controls from the character as it is now: each time the page
    // is shown, and after the character was replaced (load, undo, redo).
    virtual void Fill() = 0;
    // The frame whose title shows the resource points left, if the page has one.
    QGroupBox* ResourcesBox() const noexcept { return resourcesBox_; }
    // The control a player starts the step with, as the character stands.
    virtual QWidget* FirstField() const = 0;
    // Puts the focus there, or on the next control that takes it where
    // that one is hidden.
    void FocusFirstField();

protected:
    // Connects control's signal to handler through the window's guard; what
    // the handler changes is undone as step. handler is a member function of
    // the page (given the signal's arguments if it takes them) or a callable.
    template <class Control, class Signal, class Handler>
    void ConnectCommand(Control* control, Signal signal, TUndoStep step, Handler handler) {
        host_.Guard().Connect(control, signal, this, std::move(step), handler);
    }

    // The frame titled with the resource points, where every page that shows
    // them has it.
    QGroupBox* MakeResourcesBox(const char* name);
    void RefreshResourcePoints() { host_.RefreshResourcePoints(); }
    void ShowRefusal(const std::string& message) { host_.ShowRefusal(message); }
    // Removes the resource of the list's selected entry and refreshes the
    // points; false when no entry is selected.
    bool RemoveSelectedResource(QListWidget* list);

    // A field and the refusal its own limit gives for what it holds now.
    using TFieldAtFault = std::pair<std::string, QWidget*>;
    // Shows the refusal, then puts the focus on the field it is about: the
    // first whose limit refuses with the very same words.
    void RefuseAt(const std::string& refusal, std::initializer_list<TFieldAtFault> fields);

    // The label beside a Buy that tells its price before it is pressed.
    QLabel* MakePriceLabel(QWidget* parent, const char* name, int x, int y, int width);
    // Shows what buy (the page's Buy, run on a copy of the character) would
    // do to the points; nothing while Buy would be refused.
    void ShowPrice(QLabel* label, const std::function<std::string(TCreationRules&)>& buy);

    // What the page shows of the character as it is now.
    TPageViews Views() const;

    TCreationRules& rules_;
    IPageHost& host_;

private:
    int step_;
    QGroupBox* resourcesBox_ = nullptr;
};

} // namespace halvane
