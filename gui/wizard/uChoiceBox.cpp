#include "gui/wizard/uChoiceBox.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

namespace halvane {

TChoiceBox::TChoiceBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this] { setToolTip(currentText()); });
}

QString TChoiceBox::DisplayedText() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().elidedText(currentText(), Qt::ElideMiddle, std::max(0, field.width() - 2));
}

int TChoiceBox::PopupWidth() const {
    int widest = 0;
    for (int i = 0; i < count(); ++i) widest = std::max(widest, view()->fontMetrics().horizontalAdvance(itemText(i)));
    // Room for the entry's margins and a scroll bar, within the screen.
    int wanted = widest + 4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 16 +
                 view()->verticalScrollBar()->sizeHint().width();
    if (const QScreen* place = screen()) wanted = std::min(wanted, place->availableGeometry().width());
    return std::max(width(), wanted);
}

void TChoiceBox::showPopup() {
    view()->setMinimumWidth(PopupWidth());
    QComboBox::showPopup();
}

void TChoiceBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = DisplayedText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace halvane
