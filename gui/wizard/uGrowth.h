#pragma once
// How the wizard window grows past its designed size. At that size every
// control stands where the pages put it; larger, the lists and memos take
// the room and the controls beside and below them keep their distance to
// the edge they stand by. A control says how its edges follow the growth
// with Grow (kept on the control); the window then applies the growth to
// every such control at once.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace halvane {

// The share of the window's growth each edge of a control follows: 0 stays
// at its designed place, 1 moves with the window's far edge. Left and Right
// follow the growth in width, Top and Bottom the growth in height.
struct TGrowEdges {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

namespace grow {
// A list or memo, or the frame around one: takes all the room.
inline constexpr TGrowEdges All{0, 0, 1, 1};
// The column of inputs right of a list: moves right, keeps its size.
inline constexpr TGrowEdges RightColumn{1, 0, 1, 0};
// A button under the right column (Remove, Next): moves right and down.
inline constexpr TGrowEdges BottomRight{1, 1, 1, 1};
// Something below a growing list (the strip): moves down, takes the width.
inline constexpr TGrowEdges BottomWide{0, 1, 1, 1};
} // namespace grow

// Marks control to follow the window's growth with edges.
void Grow(QWidget* control, TGrowEdges edges);

// The controls of a window that follow its growth, each with its designed
// place, taken when Capture is called (once the window is built at its
// designed size).
class TWindowGrowth : public QObject {
public:
    explicit TWindowGrowth(QObject* parent = nullptr) : QObject(parent) {}

    // Takes every control under root marked with Grow, at its place now.
    void Capture(QWidget* root);
    // Adds the controls under root made since (a page built later), at
    // their designed places, to those already taken.
    void Include(QWidget* root);
    // Places each control for a window grown by growth (never below 0);
    // those inside inner, whose room may grow by more than the window's
    // (a tab strip that needs fewer rows when wider), by innerGrowth.
    void Apply(QSize growth, const QWidget* inner = nullptr, QSize innerGrowth = {});

private:
    struct TControl {
        QPointer<QWidget> Widget;
        QRect Designed;
        TGrowEdges Edges;
    };
    std::vector<TControl> controls_;
};

} // namespace halvane
