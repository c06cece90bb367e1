/*
 * Widgets for the wizard: a multi-row tab strip, a page control built from it, a radio group that
 * lays out its own choices, and an item delegate that wraps text. TPageControl owns a TTabStrip
 * and a QStackedWidget whose indexes match. Clicks and keys on the strip only emit
 * ChangeRequested, and the page changes through RequestPage, which asks Changing, then
 * SetCurrentIndex, which calls BeforeShowing, moves strip and stack and emits CurrentChanged. The
 * strip recomputes its rows lazily whenever dirty_ is set, on the next paint or rect query. A
 * screen-reader factory is installed once, so that each strip reports as a list of page tabs.
 */
#include "gui/wizard/uWidgets.h"

#include "gui/wizard/uTabListAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>

namespace halvane {

// ------------------------------------------------------------- tab strip

namespace {

// What a screen reader is told of the strip: a list of page tabs, as Qt
// tells it of a QTabBar, so that it names the step a player moves to.
struct TStripTabs {
    static int Count(TTabStrip* strip) { return strip->Count(); }
    static QString Caption(TTabStrip* strip, int index) { return strip->Caption(index); }
    static QRect Rect(TTabStrip* strip, int index) { return strip->TabRect(index); }
    static int At(TTabStrip* strip, QPoint point) { return strip->TabAt(point); }
    static int Current(TTabStrip* strip) { return strip->Current(); }
    static bool Shown(TTabStrip* strip, int index) { return strip->IsTabVisible(index); }
    // This is the same translation context that tr() uses inside TTabStrip, so the name shares
    // that class's translations.
    static QString ListName() { return QCoreApplication::translate("halvane::TTabStrip", "Steps"); }
};
using TTabStripAccessible = TTabListAccessible<TTabStrip, TStripTabs>;

QAccessibleInterface* TabStripAccessibleFactory(const QString& className, QObject* object) {
    // Qt passes the namespace-qualified class name from the meta-object. Any other object gets
    // nullptr here, which leaves it to other factories or Qt's defaults.
    if (className == QLatin1String("halvane::TTabStrip") && object != nullptr && object->isWidgetType())
        return new TTabStripAccessible(static_cast<TTabStrip*>(object));
    return nullptr;
}

} // namespace

TTabStrip::TTabStrip(QWidget* parent) : QWidget(parent) {
    // A function-local static runs this lambda only once per process, so the factory is installed
    // by the first strip made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(TabStripAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The number of tab rows depends on the width, so a parent layout must ask heightForWidth.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int TTabStrip::AddTab(const QString& caption) {
    // A new tab starts visible with an empty rect, and the first tab added becomes current. The
    // rows are not computed here but on the next paint or rect query.
    tabs_.push_back({caption, true, {}});
    if (current_ < 0) current_ = 0;
    dirty_ = true;
    updateGeometry();
    update();
    return Count() - 1;
}

void TTabStrip::SetTabVisible(int index, bool visible) {
    // at() throws std::out_of_range on a bad index instead of reading past the vector.
    Tab& tab = tabs_.at(static_cast<std::size_t>(index));
    if (tab.visible == visible) return;
    tab.visible = visible;
    dirty_ = true;
    updateGeometry();
    update();
}

bool TTabStrip::IsTabVisible(int index) const {
    // Out-of-range indexes count as hidden, so callers walking indexes need no bounds check.
    return index >= 0 && index < Count() && tabs_[static_cast<std::size_t>(index)].visible;
}

void TTabStrip::SetCurrent(int index) {
    if (index == current_) return;
    current_ = index;
    dirty_ = true;
    update();
    // The step moved to is read out, as a tab bar's would be.
    if (index >= 0 && QAccessible::isActive()) {
        QAccessibleEvent selected(this, QAccessible::Selection);
        selected.setChild(index);
        QAccessible::updateAccessibility(&selected);
        if (hasFocus()) {
            QAccessibleEvent focused(this, QAccessible::Focus);
            focused.setChild(index);
            QAccessible::updateAccessibility(&focused);
        }
    }
}

QString TTabStrip::Caption(int index) const { return tabs_.at(static_cast<std::size_t>(index)).caption; }

// The sample caption has an ascender and a descender, so every row is equally tall whatever its
// captions.
int TTabStrip::RowHeight() const { return TabSize(QStringLiteral("Xg")).height(); }

QSize TTabStrip::TabSize(const QString& caption) const {
    // Ask the style, so that its own padding around the caption is counted.
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.text = caption;
    // TextShowMnemonic measures the caption as drawn, with its & marker dropped.
    const QSize text(fontMetrics().size(Qt::TextShowMnemonic, caption));
    const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QSize contents(text.width() + hframe, text.height() + vframe);
    QSize size = style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
    // The height is capped at the font height plus 8 pixels, and RowHeight inherits this cap, so
    // styles with tall tabs still give compact rows.
    size.setHeight(std::min(size.height(), fontMetrics().height() + 8));
    return size;
}

// Returns the strip's height for width. With apply false it only measures and writes no member.
// With apply true it stores each tab's rect and clears dirty_.
int TTabStrip::Layout(int width, bool apply) {
    // Wrap the visible tabs into rows, then put the row of the current tab
    // next to the pages, as multi-row tab strips do, keeping the others in
    // their cyclic order above it.
    std::vector<int> rowOf(tabs_.size(), -1);
    std::vector<int> xOf(tabs_.size(), 0);
    // Tabs start 2 pixels from each edge. The first visible tab never wraps, so every row holds at
    // least one tab, even a tab wider than the strip.
    int x = 2, row = 0;
    bool any = false;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (!tabs_[i].visible) continue;
        const int w = TabSize(tabs_[i].caption).width();
        if (any && x + w > width - 2) {
            ++row;
            x = 2;
        }
        rowOf[i] = row;
        xOf[i] = x;
        x += w;
        any = true;
    }
    // With no visible tab, row stays 0 and the strip is still one row high.
    const int rows = row + 1;
    // A hidden, unset or out-of-range current tab puts the last row next to the pages.
    const int currentRow =
        current_ >= 0 && current_ < Count() && rowOf[static_cast<std::size_t>(current_)] >= 0
            ? rowOf[static_cast<std::size_t>(current_)]
            : rows - 1;
    if (apply) {
        for (std::size_t i = 0; i < tabs_.size(); ++i) {
            if (rowOf[i] < 0) {
                tabs_[i].rect = {};
                continue;
            }
            const int line = (rowOf[i] - currentRow - 1 + 2 * rows) % rows;
            tabs_[i].rect = QRect(QPoint(xOf[i], line * RowHeight()), TabSize(tabs_[i].caption));
        }
        dirty_ = false;
    }
    return rows * RowHeight();
}

// Because Layout with apply false writes no member, this const method can call it through
// const_cast.
int TTabStrip::heightForWidth(int width) const { return const_cast<TTabStrip*>(this)->Layout(width, false); }

// Before the strip has been given a width, its height is measured for 200 pixels.
QSize TTabStrip::sizeHint() const { return {width() > 0 ? width() : 200, heightForWidth(width() > 0 ? width() : 200)}; }

QRect TTabStrip::TabRect(int index) {
    // Laying out here as well as in paintEvent lets hit tests and screen-reader rects see the
    // current rows before any repaint.
    if (dirty_) Layout(width(), true);
    return tabs_.at(static_cast<std::size_t>(index)).rect;
}

int TTabStrip::TabAt(const QPoint& point) {
    for (int i = 0; i < Count(); ++i)
        if (IsTabVisible(i) && TabRect(i).contains(point)) return i;
    return -1;
}

// Walks from 'from' by step, wrapping round, and returns the first visible tab, or -1 when there
// is none. 'from' itself is tried last, so a sole visible tab returns itself.
int TTabStrip::NextVisible(int from, int step) const {
    if (Count() == 0) return -1;
    int index = from;
    for (int n = 0; n < Count(); ++n) {
        // Adding Count keeps the sum non-negative for step -1, and for from = -1.
        index = (index + step + Count()) % Count();
        if (IsTabVisible(index)) return index;
    }
    return -1;
}

void TTabStrip::resizeEvent(QResizeEvent* event) {
    // This only marks the rows stale; they are recomputed on the next paint or rect query.
    dirty_ = true;
    QWidget::resizeEvent(event);
}

void TTabStrip::paintEvent(QPaintEvent*) {
    if (dirty_) Layout(width(), true);
    QStylePainter painter(this);
    for (int pass = 0; pass < 2; ++pass) {  // the selected tab last, so it overlaps its neighbours
        for (int i = 0; i < Count(); ++i) {
            const Tab& tab = tabs_[static_cast<std::size_t>(i)];
            // Pass 0 draws the tabs that are not current, and pass 1 draws only the current one.
            if (!tab.visible || (i == current_) != (pass == 1)) continue;
            QStyleOptionTab option;
            option.initFrom(this);
            option.shape = QTabBar::RoundedNorth;
            option.rect = tab.rect;
            option.text = tab.caption;
            option.position = QStyleOptionTab::Middle;
            // initFrom copies the widget's focus into every tab's option. The focus is cleared
            // here and given back only to the current tab.
            option.state &= ~QStyle::State_HasFocus;
            if (i == current_) {
                option.state |= QStyle::State_Selected;
                if (hasFocus()) option.state |= QStyle::State_HasFocus;
            } else {
                // Tabs that are not current start 2 pixels lower, so the current tab stands above
                // them.
                option.rect.adjust(0, 2, 0, 0);
            }
            // Some styles paint a selected tab beyond its rectangle; keep each
            // tab to its own row so the rows never cover each other.
            painter.setClipRect(tab.rect.adjusted(-2, 0, 2, 1));
            painter.drawControl(QStyle::CE_TabBarTab, option);
        }
    }
}

void TTabStrip::mousePressEvent(QMouseEvent* event) {
    // A press never changes the tab itself: ChangeRequested asks the page control, which may
    // refuse.
    if (event->button() != Qt::LeftButton) return;
    const int index = TabAt(event->position().toPoint());
    if (index >= 0 && index != current_) emit ChangeRequested(index);
}

void TTabStrip::keyPressEvent(QKeyEvent* event) {
    int target = -1;
    switch (event->key()) {
    // Arrow keys wrap round the visible tabs. Home starts from -1 to reach the first visible tab,
    // and End starts from 0 backwards to reach the last.
    case Qt::Key_Left: case Qt::Key_Up: target = NextVisible(current_, -1); break;
    case Qt::Key_Right: case Qt::Key_Down: target = NextVisible(current_, +1); break;
    case Qt::Key_Home: target = NextVisible(-1, +1); break;
    case Qt::Key_End: target = NextVisible(0, -1); break;
    // QWidget's handler ignores the key, so it goes on to the parent, where the page control takes
    // Ctrl+Tab.
    default: QWidget::keyPressEvent(event); return;
    }
    if (target >= 0 && target != current_) emit ChangeRequested(target);
}

// ----------------------------------------------------------- page control

TPageControl::TPageControl(QWidget* parent) : QWidget(parent), strip_(new TTabStrip(this)), stack_(new QStackedWidget(this)) {
    stack_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // Every click or key on the strip passes through RequestPage and its checks.
    connect(strip_, &TTabStrip::ChangeRequested, this, [this](int index) { RequestPage(index); });
}

int TPageControl::AddPage(QWidget* page, const QString& caption) {
    // Page and tab are appended together, so the stack index always equals the tab index.
    stack_->addWidget(page);
    const int index = strip_->AddTab(caption);
    // AddTab already made tab 0 current, so the stack is brought in step with it.
    if (index == 0) stack_->setCurrentIndex(0);
    LayoutChildren();
    return index;
}

// Swaps the widget at index while the tab keeps its caption. Inserting before removing leaves the
// other pages' indexes unchanged. The old page is deleted here.
void TPageControl::ReplacePage(int index, QWidget* page) {
    QWidget* old = stack_->widget(index);
    if (old == nullptr || old == page) return;
    const bool shown = stack_->currentIndex() == index;
    stack_->insertWidget(index, page);
    stack_->removeWidget(old);
    // Inserting and removing can move the stack's current page, so a replaced page that was shown
    // is made current again.
    if (shown) stack_->setCurrentIndex(index);
    delete old;
}

void TPageControl::SetCurrentIndex(int index) {
    // Unlike RequestPage, this may show a hidden tab's page and does not ask Changing. Bad or
    // unchanged indexes emit nothing.
    if (index < 0 || index >= Count() || index == CurrentIndex()) return;
    // BeforeShowing runs while the old page is still shown, before strip and stack move.
    if (BeforeShowing) BeforeShowing(index);
    strip_->SetCurrent(index);
    stack_->setCurrentIndex(index);
    emit CurrentChanged(index);
}

void TPageControl::SetTabVisible(int index, bool visible) {
    strip_->SetTabVisible(index, visible);
    LayoutChildren();
}

bool TPageControl::RequestPage(int index) {
    if (!IsTabVisible(index) || index == CurrentIndex()) return false;
    // Changing gets the current and the requested index and may refuse the move.
    if (Changing && !Changing(CurrentIndex(), index)) return false;
    SetCurrentIndex(index);
    return true;
}

bool TPageControl::SelectNextPage() {
    const int next = strip_->NextVisible(CurrentIndex(), +1);
    // When the current page is the only visible one, next is that page, and RequestPage returns
    // false.
    return next >= 0 && RequestPage(next);
}

bool TPageControl::SelectPreviousPage() {
    const int previous = strip_->NextVisible(CurrentIndex(), -1);
    return previous >= 0 && RequestPage(previous);
}

void TPageControl::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (ctrl && event->key() == Qt::Key_Tab) {
        SelectNextPage();
    } else if (ctrl && event->key() == Qt::Key_Backtab) {
        SelectPreviousPage();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void TPageControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutChildren();
}

void TPageControl::LayoutChildren() {
    const int stripHeight = strip_->heightForWidth(width());
    strip_->setGeometry(0, 0, width(), stripHeight);
    // The stack starts one pixel higher, so its frame's top line lies under the tabs' bottom edge.
    // lower() keeps the strip painted over that shared line.
    stack_->setGeometry(0, stripHeight - 1, width(), std::max(0, height() - stripHeight + 1));
    stack_->lower();
    strip_->update();
}

// ------------------------------------------------------------ radio group

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this)) {
    // Only a click that changes the selection emits Click, and the button group's id is the item's
    // index.
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        if (id == index_) return;
        index_ = id;
        emit Click();
    });
}

// Every choice is replaced, and the selection is cleared without emitting Click.
void TRadioGroup::SetItems(const QStringList& items) {
    for (QRadioButton* button : buttons_) {
        group_->removeButton(button);
        delete button;
    }
    buttons_.clear();
    index_ = -1;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        // A style given to the group reaches its choices too, made now or later.
        if (testAttribute(Qt::WA_SetStyle)) button->setStyle(style());
        group_->addButton(button, i);
        // Where the group stands in the Tab order, not at the window's end:
        // after the last control before the group that takes the focus.
        QWidget* before = buttons_.empty() ? static_cast<QWidget*>(this) : buttons_.back();
        // The walk stops at a widget that takes focus, or where one more step back would reach the
        // group itself.
        while (before->focusPolicy() == Qt::NoFocus && before->previousInFocusChain() != this)
            before = before->previousInFocusChain();
        QWidget::setTabOrder(before, button);
        buttons_.push_back(button);
        button->show();
    }
    LayoutButtons();
}

QStringList TRadioGroup::Items() const {
    QStringList items;
    for (const QRadioButton* button : buttons_) items << button->text();
    return items;
}

void TRadioGroup::SetColumns(int columns) {
    columns_ = std::max(1, columns);
    LayoutButtons();
}

void TRadioGroup::SetItemIndex(int index) {
    // An out-of-range index clears the selection, just as -1 does.
    if (index < -1 || index >= static_cast<int>(buttons_.size())) index = -1;
    if (index == index_) return;
    index_ = index;
    if (index < 0) {
        // An exclusive QButtonGroup keeps one button checked, so exclusivity is dropped while all
        // are unchecked, then restored.
        group_->setExclusive(false);
        for (QRadioButton* button : buttons_) button->setChecked(false);
        group_->setExclusive(true);
    } else {
        buttons_[static_cast<std::size_t>(index)]->setChecked(true);
    }
    // Unlike the click handler, this emits Click for a change made by code.
    emit Click();
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    LayoutButtons();
}

void TRadioGroup::LayoutButtons() {
    if (buttons_.empty()) return;
    // The area is inset 6 pixels left, 4 right and 2 at the bottom. The top leaves half a line
    // under a title, or 2 pixels without one.
    const QRect area = contentsRect().adjusted(6, title().isEmpty() ? 2 : fontMetrics().height() / 2, -4, -2);
    const int count = static_cast<int>(buttons_.size());
    // Rows round up, and items fill each column downward. For example, 7 items in 3 columns give 3
    // rows holding 3, 3 and 1 items, while 4 items in 3 columns give 2 rows and an empty third
    // column.
    const int rows = (count + columns_ - 1) / columns_;
    // Columns share the width by what their captions need, so that a long
    // caption is not cut while a short neighbour has room to spare.
    std::vector<int> needed(static_cast<std::size_t>(columns_), 0);
    for (int i = 0; i < count; ++i) {
        int& column = needed[static_cast<std::size_t>(i / rows)];
        column = std::max(column, buttons_[static_cast<std::size_t>(i)]->sizeHint().width());
    }
    int total = 0;
    for (int w : needed) total += w;
    std::vector<int> left(static_cast<std::size_t>(columns_) + 1, area.left());
    for (int c = 0; c < columns_; ++c) {
        // Spare width is split evenly: columns needing 100 and 60 pixels in 220 get 130 and 90.
        // Too little width is shared in proportion, so the same columns in 80 pixels get 50 and
        // 30.
        const int share = total <= area.width() ? needed[static_cast<std::size_t>(c)] + (area.width() - total) / columns_
                                                : needed[static_cast<std::size_t>(c)] * area.width() / std::max(1, total);
        left[static_cast<std::size_t>(c) + 1] = left[static_cast<std::size_t>(c)] + share;
    }
    // Each row gets an equal share of the height, at least 1 pixel, and a button is centred in its
    // cell at no more than its hinted height.
    const int cellHeight = std::max(1, area.height() / rows);
    for (int i = 0; i < count; ++i) {
        const auto column = static_cast<std::size_t>(i / rows);  // items fill a column before the next
        const int row = i % rows;
        QRadioButton* button = buttons_[static_cast<std::size_t>(i)];
        const int h = std::min(cellHeight, button->sizeHint().height());
        button->setGeometry(left[column], area.top() + row * cellHeight + (cellHeight - h) / 2,
                            left[column + 1] - left[column], h);
    }
}

// ------------------------------------------------------- wrapping entries

QSize TWrappingDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem wrapped(option);
    // The view asks without a width; the style breaks the text at the one given.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        wrapped.rect = QRect(0, 0, view->viewport()->width(), option.fontMetrics.height());
    // WrapText makes the style break the text at that width, so the returned height counts every
    // wrapped line.
    wrapped.features |= QStyleOptionViewItem::WrapText;
    return QStyledItemDelegate::sizeHint(wrapped, index);
}

void TWrappingDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // No-break spaces keep a label with the word after its colon, and a dash with the words on
    // both sides, when an entry wraps.
    constexpr QChar NoBreak(0x00A0);
    option->text.replace(QStringLiteral(": "), QStringLiteral(":") + NoBreak);
    option->text.replace(QStringLiteral(" - "), NoBreak + QStringLiteral("-") + NoBreak);
}

} // namespace halvane
