#pragma once

// What a screen reader is told of a row of tabs: a list of page tabs, each
// named by its caption, as Qt tells it of a plain QTabBar, but with the list
// named for what it chooses (Qt names a tab bar after its current tab).
//
// Tabs is the widget, Traits says how to read it:
//   static int Count(Tabs*);            static QString Caption(Tabs*, int);
//   static QRect Rect(Tabs*, int);      static int At(Tabs*, QPoint);
//   static int Current(Tabs*);          static bool Shown(Tabs*, int);
//   static QString ListName();          (empty: the widget's accessible name)

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace halvane {

template <class Tabs, class Traits>
class TTabAccessible : public QAccessibleInterface {
public:
    TTabAccessible(Tabs* tabs, int index) : tabs_(tabs), index_(index) {}

    bool isValid() const override { return tabs_ != nullptr && index_ < Traits::Count(tabs_.data()); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(tabs_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? Traits::Caption(tabs_.data(), index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect tab = Traits::Rect(tabs_.data(), index_);
        return tab.isEmpty() ? QRect() : QRect(tabs_->mapToGlobal(tab.topLeft()), tab.size());
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        s.selectable = true;
        s.focusable = true;
        s.selected = Traits::Current(tabs_.data()) == index_;
        s.focused = s.selected && tabs_->hasFocus();
        s.invisible = !Traits::Shown(tabs_.data(), index_) || !tabs_->isVisible();
        return s;
    }

private:
    QPointer<Tabs> tabs_;
    int index_;
};

template <class Tabs, class Traits>
class TTabListAccessible : public QAccessibleWidget {
public:
    explicit TTabListAccessible(Tabs* tabs) : QAccessibleWidget(tabs, QAccessible::PageTabList) {}
    ~TTabListAccessible() override {
        for (QAccessible::Id id : children_) QAccessible::deleteAccessibleInterface(id);
    }
    TTabListAccessible(const TTabListAccessible&) = delete;
    TTabListAccessible& operator=(const TTabListAccessible&) = delete;

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            const QString name = Traits::ListName();
            if (!name.isEmpty()) return name;
        }
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return Traits::Count(List()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // Each tab's interface is made once and kept, so that a screen reader
        // holding on to one sees the same object on its next question.
        while (static_cast<int>(children_.size()) <= index)
            children_.push_back(QAccessible::registerAccessibleInterface(
                new TTabAccessible<Tabs, Traits>(List(), static_cast<int>(children_.size()))));
        return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (QAccessible::accessibleInterface(children_[i]) == child) return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const int index = Traits::At(List(), List()->mapFromGlobal(QPoint(x, y)));
        return index < 0 ? nullptr : child(index);
    }
    QAccessibleInterface* focusChild() const override {
        const int current = Traits::Current(List());
        return List()->hasFocus() && current >= 0 ? child(current) : nullptr;
    }

private:
    Tabs* List() const { return static_cast<Tabs*>(widget()); }
    mutable std::vector<QAccessible::Id> children_;
};

} // namespace halvane
