#pragma once
// The look of the wizard's frames and choices. The pages place their
// controls at fixed points inside group boxes whose frame line runs through
// the middle of the title, and whose radio choices stand close together;
// this style gives the platform's group boxes and radio buttons those
// metrics, so no caption crosses a frame and no choice runs into the next.

#include <QProxyStyle>

namespace halvane {

class TWizardStyle : public QProxyStyle {
public:
    TWizardStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
};

} // namespace halvane
