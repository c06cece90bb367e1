#pragma once
// The look of the wizard's frames, choices and focus. The pages place their
// controls at fixed points inside group boxes whose frame line runs through
// the middle of the title, and whose radio choices stand close together;
// this style gives the platform's group boxes and radio buttons those
// metrics, so no caption crosses a frame and no choice runs into the next.

#include <QPalette>
#include <QProxyStyle>

namespace halvane {

// The relative luminance of a colour (0 for black, 1 for white) and the
// contrast ratio of two colours, (lighter + 0.05) / (darker + 0.05), from 1
// to 21, as the accessibility guidelines define them.
double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);

// The desktop's palette, as the program shows its windows in it. Some
// desktops pair the selection's colour with a text colour too close to it to
// read (light grey on mid blue, under a dark theme as under a light one):
// there the selection's colour is darkened or lightened, in its own hue,
// until its text reads at a ratio of 7. Every other colour stays the
// desktop's.
QPalette ReadablePalette(QPalette palette);

class TWizardStyle : public QProxyStyle {
public:
    TWizardStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    // The focus a player moved with the keyboard shows as a solid line, in
    // the selection's colour where it stands out from the window by a ratio
    // of 3 and in a lighter or darker shade of it where not (the platform's
    // own line is faint, and under a dark palette next to invisible).
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace halvane
