#include "gui/wizard/uWizardStyle.h"

#include <QPainter>
#include <QPen>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <cmath>

namespace halvane {

namespace {

// The ratios the guidelines ask of text and of a line that must be seen
// against their backgrounds. Text asks 4.5 of its full strokes; small
// letters drawn smooth have few of those, and their blended edges read
// below the colours' own ratio, so the colours are given the ratio the
// guidelines ask of small text at their strictest.
constexpr double ReadableContrast = 7.0;
constexpr double VisibleContrast = 3.0;

// colour in its own hue, made lighter or darker (away from against) until it
// stands out from against by ratio.
QColor AwayFrom(QColor colour, const QColor& against, double ratio) {
    const bool darken = RelativeLuminance(against) > RelativeLuminance(colour);
    for (int step = 0; step < 50 && ContrastRatio(colour, against) < ratio; ++step) {
        float hue = 0, saturation = 0, lightness = 0, alpha = 0;
        colour.getHslF(&hue, &saturation, &lightness, &alpha);
        lightness = std::clamp(lightness + (darken ? -0.02F : 0.02F), 0.0F, 1.0F);
        colour.setHslF(hue, saturation, lightness, alpha);
    }
    return colour;
}

bool KeyboardFocus(const QStyleOption* option) {
    return option != nullptr && (option->state & QStyle::State_HasFocus) &&
           (option->state & QStyle::State_KeyboardFocusChange);
}

// A line of width pixels inside rect, in the focus colour.
void DrawFocusLine(QPainter* painter, const QStyleOption* option, const QRect& rect, int width) {
    const QPalette& palette = option->palette;
    // Seen on the window, in a field and on a button or tab, whose grounds
    // are shaded a little lighter or darker: hence a margin over the ratio.
    QColor colour = palette.color(QPalette::Highlight);
    for (const QPalette::ColorRole ground : {QPalette::Window, QPalette::Base, QPalette::Button})
        colour = AwayFrom(colour, palette.color(ground), VisibleContrast + 0.5);
    // A drop-down's face is shaded lighter than its button colour towards
    // the top, and the line stands on it.
    colour = AwayFrom(colour, palette.color(QPalette::Button).lighter(130), VisibleContrast + 0.5);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const qreal half = width / 2.0;
    painter->drawRect(QRectF(rect).adjusted(half, half, -half, -half));
    painter->restore();
}

// The line round a field, a drop-down, a check box or a radio button: the
// platform's is a shade of the window's colour, next to invisible under a
// dark palette (1.2 to the window), faint under a light one. This one moves
// from the window's colour towards its text's until it stands out by the
// ratio a control's boundary needs, from the window and from the field
// inside it, with a margin for the shaded ground of a group.
QColor BoundaryColour(const QPalette& palette, double ratio) {
    const QColor window = palette.color(QPalette::Window), text = palette.color(QPalette::WindowText);
    const auto seen = [&](const QColor& colour) {
        for (const QPalette::ColorRole ground : {QPalette::Window, QPalette::Base, QPalette::Button})
            if (ContrastRatio(colour, palette.color(ground)) < ratio) return false;
        return true;
    };
    QColor colour = window;
    for (int step = 1; step <= 20 && !seen(colour); ++step) {
        const double t = step / 20.0;
        colour = QColor::fromRgbF(static_cast<float>(window.redF() + (text.redF() - window.redF()) * t),
                                  static_cast<float>(window.greenF() + (text.greenF() - window.greenF()) * t),
                                  static_cast<float>(window.blueF() + (text.blueF() - window.blueF()) * t));
    }
    return colour;
}

enum class TBoundary { Box, Round };

void DrawBoundary(QPainter* painter, const QStyleOption* option, const QRect& rect, TBoundary shape) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    // A circle's line is drawn smooth, and its blended edge reads lighter
    // than its colour: it gets more of a margin.
    const double ratio = VisibleContrast + (shape == TBoundary::Round ? 1.5 : 0.6);
    painter->setPen(QPen(BoundaryColour(option->palette, ratio), 1));
    const QRectF line = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (shape == TBoundary::Round)
        painter->drawEllipse(line);
    else
        painter->drawRoundedRect(line, 2.0, 2.0);
    painter->restore();
}

} // namespace

double RelativeLuminance(const QColor& colour) {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette ReadablePalette(QPalette palette) {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::HighlightedText);
        const QColor back = palette.color(group, QPalette::Highlight);
        if (ContrastRatio(text, back) < ReadableContrast)
            palette.setColor(group, QPalette::Highlight, AwayFrom(back, text, ReadableContrast));
    }
    return palette;
}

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
    if (control != CC_GroupBox || box == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox || control == CC_SpinBox)
            DrawBoundary(painter, option, option->rect, TBoundary::Box);
        // Inside the boundary, which stays: the face there differs from the
        // line, where the boundary's own grey would not.
        if ((control == CC_ComboBox || control == CC_SpinBox) && KeyboardFocus(option))
            DrawFocusLine(painter, option, option->rect.adjusted(1, 1, -1, -1), 2);
        return;
    }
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

void TWizardStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        // Round a radio button's caption, a list's current entry, a tab's caption.
        if (option->state & State_KeyboardFocusChange)
            DrawFocusLine(painter, option, option->rect.adjusted(-1, -1, 1, 1), 2);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // A field's frame is part of its panel only where the field has one.
    const auto* field = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == PE_PanelLineEdit && field != nullptr && field->lineWidth > 0)
        DrawBoundary(painter, option, option->rect, TBoundary::Box);
    else if (element == PE_IndicatorRadioButton)
        DrawBoundary(painter, option, option->rect, TBoundary::Round);
    else if (element == PE_IndicatorCheckBox)
        DrawBoundary(painter, option, option->rect, TBoundary::Box);
    if (element == PE_PanelLineEdit && KeyboardFocus(option)) DrawFocusLine(painter, option, option->rect, 2);
}

void TWizardStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!KeyboardFocus(option)) return;
    // A button's bevel and a list's frame carry the line all round; a tab,
    // round its caption (the platform's own line there is its faintest).
    if (element == CE_PushButtonBevel || element == CE_ShapedFrame)
        DrawFocusLine(painter, option, option->rect, 2);
    else if (element == CE_TabBarTabLabel)
        DrawFocusLine(painter, option, option->rect.adjusted(3, 3, -3, -2), 2);
}

int TWizardStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
    // Three realm choices share 213 pixels; the captions need the room.
    case PM_RadioButtonLabelSpacing: return 3;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

} // namespace halvane
