/*
 * Lists the registered windows that still exist and places each new sibling window one 32-pixel
 * step below and right of the last one placed.
 */
#include "gui/wizard/uWindowRegistry.h"

namespace halvane {

QList<QWidget*> TWindowRegistry::Windows() const {
    QList<QWidget*> open;
    for (const QPointer<QWidget>& window : windows_)
        if (window) open.append(window.data());
    return open;
}

QPoint TWindowRegistry::NextPlaceBeside(const QWidget& after) {
    // Only the first call starts from after's position; later calls step from the last place, so
    // (100,100) gives (132,132), then (164,164).
    lastPlace_ = (placed_ ? lastPlace_ : after.pos()) + QPoint(32, 32);
    placed_ = true;
    return lastPlace_;
}

} // namespace halvane
