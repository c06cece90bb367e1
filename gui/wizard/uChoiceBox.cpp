#include "gui/wizard/uChoiceBox.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

namespace halvane {

namespace {

// Breaks text into at most lines lines no wider than width, between words
// where it can; what does not fit is shortened in the middle of the last line.
QStringList BreakIntoLines(const QFontMetrics& metrics, const QString& text, int width, int lines) {
    QStringList out;
    QString rest = text;
    while (static_cast<int>(out.size()) + 1 < lines && metrics.horizontalAdvance(rest) > width) {
        // The longest start of rest that fits and ends before a space.
        qsizetype cut = -1;
        for (qsizetype space = rest.indexOf(QLatin1Char(' ')); space > 0;
             space = rest.indexOf(QLatin1Char(' '), space + 1)) {
            if (metrics.horizontalAdvance(rest.left(space)) > width) break;
            cut = space;
        }
        if (cut <= 0) break;  // a first word wider than the box: shortened below
        out << rest.left(cut);
        rest = rest.mid(cut + 1);
    }
    out << metrics.elidedText(rest, Qt::ElideMiddle, width);
    return out;
}

} // namespace

TChoiceBox::TChoiceBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this] { setToolTip(currentText()); });
}

QRect TChoiceBox::TextRect() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}

int TChoiceBox::Lines() const { return std::max(1, (TextRect().height() + 2) / fontMetrics().lineSpacing()); }

QString TChoiceBox::DisplayedText() const {
    return BreakIntoLines(fontMetrics(), currentText(), std::max(0, TextRect().width() - 2), Lines())
        .join(QLatin1Char('\n'));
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
    const QString shown = DisplayedText();
    if (!shown.contains(QLatin1Char('\n'))) {
        option.currentText = shown;
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        return;
    }
    // The style's label is one line; more are drawn here, in its place and colour.
    const QRect field = TextRect().adjusted(1, 0, -1, 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(field, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, shown);
}

} // namespace halvane
