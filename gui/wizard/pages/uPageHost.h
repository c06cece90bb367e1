#pragma once
// What a wizard page asks of the window it stands in. The window implements
// it; a page knows nothing else of the window.

#include <QString>

#include <string>

namespace halvane {

class TCommandGuard;

class IPageHost {
public:
    virtual ~IPageHost() = default;

    // The guard the page's commands run through.
    virtual TCommandGuard& Guard() = 0;
    // Shows why the rules refused a command; nothing for an empty message.
    virtual void ShowRefusal(const std::string& message) = 0;
    // Shows the resource points left on every page that shows them.
    virtual void RefreshResourcePoints() = 0;
    // Shows or hides the tab of a step: the concept decides which steps the
    // character goes through.
    virtual void SetStepVisible(int step, bool visible) = 0;
    // Says on the still-to-do strip what a command did that the player may
    // not have seen (what it removed, and the key that brings it back);
    // detail goes in the strip's tooltip. It stays until the character
    // changes again.
    virtual void ShowNote(const QString& note, const QString& detail) = 0;
};

} // namespace halvane
