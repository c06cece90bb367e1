/*
 * Grow stores a control's four edge shares as a dynamic property on the widget itself, so pages
 * can mark controls without knowing the window. Capture, and later Include for pages built
 * afterwards, collect every marked child with its geometry at that moment as its designed place.
 * Apply then moves each edge by its share of the growth.
 */
#include "gui/wizard/uGrowth.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace halvane {

namespace {

constexpr const char* EdgesProperty = "halvaneGrowEdges";

// Rounds to the nearest pixel: a share of 0.5 of a 25-pixel growth gives lround(12.5) = 13.
int Share(double share, int growth) { return static_cast<int>(std::lround(share * growth)); }

} // namespace

void Grow(QWidget* control, TGrowEdges edges) {
    control->setProperty(EdgesProperty, QVariant::fromValue(QList<double>{edges.Left, edges.Top, edges.Right, edges.Bottom}));
}

void TWindowGrowth::Capture(QWidget* root) {
    controls_.clear();
    Include(root);
}

void TWindowGrowth::Include(QWidget* root) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const QVariant marked = widget->property(EdgesProperty);
        if (!marked.isValid()) continue;
        const QList<double> e = marked.value<QList<double>>();
        // A property that does not hold exactly four shares is skipped.
        if (e.size() != 4) continue;
        controls_.push_back({widget, widget->geometry(), {e[0], e[1], e[2], e[3]}});
    }
}

void TWindowGrowth::Apply(QSize growth, const QWidget* inner, QSize innerGrowth) {
    for (const TControl& c : controls_) {
        if (c.Widget == nullptr) continue;
        const QSize own = inner != nullptr && inner != c.Widget && inner->isAncestorOf(c.Widget) ? innerGrowth : growth;
        // A window smaller than designed leaves its controls at their designed places instead of
        // shrinking them.
        const int dx = std::max(0, own.width()), dy = std::max(0, own.height());
        const QRect& d = c.Designed;
        const int left = d.left() + Share(c.Edges.Left, dx);
        const int top = d.top() + Share(c.Edges.Top, dy);
        // With left 10, width 100, RightColumn shares and dx 30: left 40, right 140, so the width
        // stays 100.
        const int right = d.left() + d.width() + Share(c.Edges.Right, dx);
        const int bottom = d.top() + d.height() + Share(c.Edges.Bottom, dy);
        c.Widget->setGeometry(left, top, right - left, bottom - top);
    }
}

} // namespace halvane
