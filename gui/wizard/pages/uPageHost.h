#pragma once
// What a wizard page asks of the window it stands in. The window implements
// it; a page knows nothing else of the window.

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
};

} // namespace halvane
