#pragma once
// What the wizard's pages share: making controls at their places, filling
// lists with held resources and reading choices. It knows nothing of the
// window the pages stand in.

#include "core/creation/uCreationRules.h"
#include "core/creation/uPageViews.h"
#include "core/model/uHalvaneCharacter.h"
#include "core/rules/uHalvaneSystem.h"
#include "gui/uCoreText.h"
#include "gui/wizard/uGrowth.h"
#include "gui/wizard/uWidgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvane {

namespace wizard_kit {

// The name of step in the user's language, as the rules give it; empty for no step.
inline QString StepName(std::size_t step) { return Q(StepCaption(step)); }

template <class W>
W* Make(QWidget* parent, const char* name) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

inline QLabel* Label(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = Make<QLabel>(parent, name);
    label->setText(text);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// Names field after label for assistive technology (and makes room for a
// long label beside it), as a screen reader
// announces it: through the label's buddy, which the accessibility bridge
// reports as the field's label; a list reads only a name of its own, so it
// gets the label's text as well. Nothing on screen changes.
// German and French captions run longer than English, and the pages have
// fixed places: a label that would run into the field beside it moves left,
// as far as its group's edge allows, and the field gives up the rest of its
// left side, keeping its right edge. A label that fits stays where it is.
inline void MakeRoom(QLabel* label, QWidget* field) {
    constexpr int gap = 8, edge = 4, narrowest = 24;
    if (label->parentWidget() != field->parentWidget() || !label->geometry().intersects(field->geometry())) return;
    label->move(std::max(edge, field->x() - gap - label->width()), label->y());
    const int overrun = label->x() + label->width() + gap - field->x();
    if (overrun > 0) field->setGeometry(field->geometry().adjusted(std::min(overrun, field->width() - narrowest), 0, 0, 0));
}

inline QLabel* Names(QLabel* label, QWidget* field) {
    MakeRoom(label, field);
    label->setBuddy(field);
    if (qobject_cast<QAbstractItemView*>(field) != nullptr) field->setAccessibleName(label->text());
    return label;
}

inline QLineEdit* Edit(QWidget* parent, const char* name, int x, int y, int width) {
    auto* edit = Make<QLineEdit>(parent, name);
    edit->setGeometry(x, y, width, 21);
    return edit;
}

// Heights of a drop-down that shows its choice on two or three lines (TChoiceBox).
inline constexpr int TwoLineHeight = 34;
inline constexpr int ThreeLineHeight = 47;

template <class Box = QComboBox>
Box* DropDown(QWidget* parent, const char* name, int x, int y, int width) {
    auto* list = Make<Box>(parent, name);
    list->setEditable(false);
    list->setGeometry(x, y, width, 21);
    return list;
}

inline QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h) {
    auto* button = Make<QPushButton>(parent, name);
    button->setText(caption);
    button->setGeometry(x, y, w, h);
    return button;
}

// The letter of caption's mnemonic, in upper case; empty for none.
inline QString MnemonicOf(const QString& caption) {
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size(); at = caption.indexOf(u'&', at + 2))
        if (caption[at + 1] != u'&') return caption[at + 1].toUpper();
    return {};
}

// Letters whose Alt key the whole window takes, in the user's language: the
// menu bar's File, Edit and About, and every step's Next, as the window
// captions them (these are its texts, looked up in its context).
inline QString WindowMnemonics() {
    QString letters;
    for (const char* caption : {"&File", "&Edit", "&About", "&Next"})
        letters += MnemonicOf(QCoreApplication::translate("halvane::TfrmCharacterCreation", caption));
    return letters;
}

// caption with a mnemonic: the first letter that starts a word and is
// neither the window's nor in taken, else the first such letter anywhere.
inline QString WithMnemonic(const QString& caption, QStringView taken = {}) {
    const QString window = WindowMnemonics();
    const auto free = [&](QChar c) {
        return c.isLetter() && !window.contains(c.toUpper()) && !taken.contains(c.toUpper());
    };
    for (qsizetype i = 0; i < caption.size(); ++i)
        if ((i == 0 || caption[i - 1] == QLatin1Char(' ')) && free(caption[i]))
            return QString(caption).insert(i, QLatin1Char('&'));
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (free(caption[i])) return QString(caption).insert(i, QLatin1Char('&'));
    return caption;
}

inline QGroupBox* Group(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h) {
    auto* box = Make<QGroupBox>(parent, name);
    box->setTitle(caption);
    box->setGeometry(x, y, w, h);
    return box;
}

inline QListWidget* ListBox(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* list = Make<QListWidget>(parent, name);
    list->setGeometry(x, y, w, h);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Long entries take a second line instead of a sideways scroll.
    list->setItemDelegate(new TWrappingDelegate(list));
    list->setWordWrap(true);
    list->setResizeMode(QListView::Adjust);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

inline TRadioGroup* RadioGroup(QWidget* parent, const char* name, const QString& caption, const QStringList& items,
                        int columns, int x, int y, int w, int h) {
    auto* group = Make<TRadioGroup>(parent, name);
    group->setTitle(caption);
    group->setGeometry(x, y, w, h);
    group->SetColumns(columns);
    group->SetItems(items);
    return group;
}

inline QStringList Texts(const std::vector<std::string>& texts) {
    QStringList out;
    for (const std::string& t : texts) out << Q(t);
    return out;
}

inline QStringList RealmItems() { return {Q(Realms[0]), Q(Realms[1]), Q(Realms[2])}; }

// Each list entry carries the resource it shows.
template <class R>
inline void FillList(QListWidget* list, const std::vector<TOwnedLine<R>>& lines) {
    list->clear();
    for (const TOwnedLine<R>& line : lines) {
        auto* item = new QListWidgetItem(Q(line.Text), list);
        item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(line.Resource)));
    }
}

// The resource of the selected entry, if it is still one of the record's.
template <class R>
R* Selected(QListWidget* list, const THalvaneCharacter& character) {
    const QList<QListWidgetItem*> items = list->selectedItems();
    if (items.isEmpty()) return nullptr;
    auto* resource = reinterpret_cast<TResource*>(items.front()->data(Qt::UserRole).value<quintptr>());
    if (character.Resources.IndexOf(resource) < 0) return nullptr;
    return dynamic_cast<R*>(resource);
}

// The superiors the character may choose, the chosen one selected.
inline void FillSuperiorList(QComboBox* list, const TCreationRules& rules) {
    list->clear();
    for (std::uint8_t row : rules.SuperiorChoices()) list->addItem(Q(SuperiorNames[row]));
    list->setCurrentIndex(rules.SuperiorChoicePosition().value_or(-1));
}

inline std::optional<std::int32_t> Chosen(const QComboBox* list) {
    if (list->currentIndex() < 0) return std::nullopt;
    return list->currentIndex();
}

// Puts text in field showing its start, as a field that was just filled
// reads; the cursor would otherwise stand at the end and show only that.
inline void SetFieldText(QLineEdit* field, const QString& text) {
    field->setText(text);
    field->setCursorPosition(0);
}

inline void SetShown(std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* w : widgets) w->setVisible(shown);
}

// Text fields hold whatever a player types; the file has no length limit
// of its own, and a silent cut would lose the end of the text.
inline void LiftLengthLimit(std::initializer_list<QLineEdit*> fields) {
    for (QLineEdit* field : fields) field->setMaxLength(std::numeric_limits<int>::max());
}

} // namespace wizard_kit

} // namespace halvane
