#include "gui/wizard/uWizardStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace halvane {

TWizardStyle::TWizardStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QRect TWizardStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                   const QWidget* widget) const {
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_GroupBox || part != SC_GroupBoxFrame) return rect;
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (box == nullptr || box->text.isEmpty()) return rect;
    // The frame line runs through the title's middle; the title is drawn
    // over it (the line is left out behind the text).
    const QRect label = QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget);
    rect.setTop(label.center().y());
    return rect;
}

void TWizardStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || box == nullptr) return QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (box->subControls & SC_GroupBoxFrame) {
        const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
        painter->save();
        if (!box->text.isEmpty()) {
            QRegion outsideTitle(box->rect);
            outsideTitle -= subControlRect(control, option, SC_GroupBoxLabel, widget).adjusted(-3, 0, 3, 0);
            painter->setClipRegion(outsideTitle);
        }
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(box->palette.window().color().darker(140));
        painter->setBrush(box->palette.window().color().darker(104));
        painter->drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 2.0, 2.0);
        painter->restore();
    }
    // The title (and a check box, if any) as the platform draws them.
    QStyleOptionGroupBox rest(*box);
    rest.subControls &= ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

int TWizardStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
    // Three realm choices share 213 pixels; the captions need the room.
    case PM_RadioButtonLabelSpacing: return 3;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

} // namespace halvane
