#include "gui/wizard/uToDoStrip.h"

#include "gui/uCoreText.h"
#include "gui/wizard/pages/uPageKit.h"

#include <QAccessible>

#include <algorithm>
#include <QMenu>
#include <QStyle>

namespace halvane {

namespace {

// The platform's own pictures, so the strip follows its theme as the rest of
// the window does.
QIcon IconFor(const QStyle* style, const std::vector<TToDoItem>& items) {
    if (std::none_of(items.begin(), items.end(), LeavesIncomplete))
        return style->standardIcon(QStyle::SP_DialogApplyButton);
    if (items.front().Kind == TToDoKind::BreaksRule) return style->standardIcon(QStyle::SP_MessageBoxCritical);
    if (items.front().Kind == TToDoKind::OverBudget) return style->standardIcon(QStyle::SP_MessageBoxWarning);
    return style->standardIcon(QStyle::SP_MessageBoxInformation);
}

} // namespace

TToDoStrip::TToDoStrip(QWidget* parent) : QPushButton(parent), list_(new QMenu(this)) {
    setObjectName(QStringLiteral("stStillToDo"));
    list_->setObjectName(QStringLiteral("mnStillToDo"));
    // Flat: a line of text in the window's colours, raised only under the pointer.
    setFlat(true);
    setAccessibleName(tr("Still to do"));
    connect(this, &QPushButton::clicked, this, &TToDoStrip::ShowList);
    SetItems({});
}

QString TToDoStrip::Summary(const std::vector<TToDoItem>& items) {
    if (items.empty()) return tr("The character is complete.");
    // Granted points left to spend do not make a character unfinished.
    if (std::none_of(items.begin(), items.end(), LeavesIncomplete))
        return tr("The character is complete; %1.", "what is left of the grants: 5 experience points to spend")
            .arg(Q(items.front().Text));
    // The list puts what breaks a rule first; the strip then says so.
    if (items.front().Kind == TToDoKind::BreaksRule) {
        const auto breaks = std::count_if(items.begin(), items.end(),
                                          [](const TToDoItem& item) { return item.Kind == TToDoKind::BreaksRule; });
        return tr("Breaks a rule (%1): %2", "how many rules the character breaks, the first of them")
            .arg(breaks)
            .arg(Q(items.front().Text));
    }
    return tr("Still to do (%1): %2", "how many things are still to do, the first of them")
        .arg(items.size())
        .arg(Q(items.front().Text));
}

void TToDoStrip::SetItems(std::vector<TToDoItem> items) {
    items_ = std::move(items);
    ShowSummary();
}

void TToDoStrip::SetNotice(const QString& notice, const QString& detail) {
    notice_ = notice;
    noticeDetail_ = detail;
    ShowSummary();
}

void TToDoStrip::SetNote(const QString& note, const QString& detail) {
    note_ = note;
    noteDetail_ = detail;
    ShowSummary();
}

void TToDoStrip::ShowSummary() {
    const QString list = Summary(items_);
    QString summary = list;
    if (!note_.isEmpty()) summary.prepend(note_ + QLatin1Char(' '));
    if (!notice_.isEmpty()) summary.prepend(notice_ + QLatin1Char(' '));
    setIcon(notice_.isEmpty() ? IconFor(style(), items_) : style()->standardIcon(QStyle::SP_MessageBoxWarning));
    // A name in an item may hold "&", which a button would take for an Alt letter.
    setText(Fitted(summary, items_.empty() ? QString() : Q(items_.front().Text))
                .replace(QLatin1Char('&'), QStringLiteral("&&")));
    QString tip = list;
    if (!noteDetail_.isEmpty()) tip.prepend(noteDetail_ + QLatin1Char('\n'));
    if (!note_.isEmpty()) tip.prepend(note_ + QLatin1Char('\n'));
    if (!noticeDetail_.isEmpty()) tip.prepend(noticeDetail_ + QLatin1Char('\n'));
    if (!notice_.isEmpty()) tip.prepend(notice_ + QLatin1Char('\n'));
    setToolTip(tip);
    if (summary == summary_) return;
    summary_ = summary;
    setAccessibleDescription(summary);
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    emit Announced(summary);
}

// The strip has two lines. The first item is what the player came for, so
// it is never cut: where the whole text does not fit, it wraps onto the
// second line, and where even that is not enough, what stands before the
// item (a notice, the count) is shortened. The tooltip and the list hold
// everything.
QString TToDoStrip::Fitted(const QString& summary, const QString& firstItem) const {
    const int room = width() - iconSize().width() - 24;
    const QFontMetrics metrics = fontMetrics();
    if (room <= 0) return summary;
    // The lines text takes when wrapped at its spaces to the strip's width.
    const auto wrap = [&](const QString& text) {
        QStringList lines;
        QString line;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        if (!line.isEmpty()) lines << line;
        return lines;
    };
    const auto fits = [&](const QStringList& lines) {
        if (lines.size() > Lines) return false;
        for (const QString& line : lines)
            if (metrics.horizontalAdvance(line) > room) return false;
        return true;
    };
    if (const QStringList lines = wrap(summary); fits(lines)) return lines.join(QLatin1Char('\n'));
    const qsizetype at = firstItem.isEmpty() ? -1 : summary.lastIndexOf(firstItem);
    const QString item = at < 0 ? summary : summary.mid(at);
    const QString head = at < 0 ? QString() : summary.left(at).trimmed();
    // The head shortened, less and less of it, until the item fits whole.
    for (int headRoom = room; headRoom > 0 && !head.isEmpty(); headRoom -= metrics.averageCharWidth()) {
        const QString shortened = metrics.elidedText(head, Qt::ElideRight, headRoom);
        if (shortened.isEmpty()) break;
        if (const QStringList lines = wrap(shortened + QLatin1Char(' ') + item); fits(lines))
            return lines.join(QLatin1Char('\n'));
    }
    // An item longer than the strip itself: its start, and the tooltip.
    QStringList lines = wrap(item);
    while (lines.size() > Lines) lines.removeLast();
    if (!lines.isEmpty()) lines.last() = metrics.elidedText(lines.last() + QStringLiteral(" \u2026"), Qt::ElideRight, room);
    return lines.join(QLatin1Char('\n'));
}

QSize TToDoStrip::sizeHint() const {
    // Room for a second line, so that a long first item wraps whole.
    const QSize one = QPushButton::sizeHint();
    return {one.width(), one.height() + (Lines - 1) * fontMetrics().lineSpacing()};
}

void TToDoStrip::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    ShowSummary();
}

void TToDoStrip::FillList() {
    list_->clear();
    if (items_.empty()) {
        list_->addAction(tr("The character is complete."))->setEnabled(false);
        return;
    }
    for (const TToDoItem& item : items_) {
        const auto step = static_cast<std::size_t>(item.Step);
        // The item's text comes from the rules, already in the user's language.
        const QString text = tr("%1: %2", "a step's name and what is still to do there")
                                 .arg(wizard_kit::StepName(step), Q(item.Text));
        QAction* entry = list_->addAction(IconFor(style(), {item}), text);
        const int target = item.Step;
        connect(entry, &QAction::triggered, this, [this, target] { emit StepChosen(target); });
    }
}

void TToDoStrip::ShowList() {
    FillList();
    // A popup is a window of its own and takes no font from the strip.
    list_->setFont(font());
    // Above the strip, where the pages are, so it covers nothing of the strip.
    const QPoint at = mapToGlobal(QPoint(0, 0));
    list_->popup(QPoint(at.x(), at.y() - list_->sizeHint().height()));
}

} // namespace halvane
