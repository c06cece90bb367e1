#pragma once
// The strip below the wizard's pages that tells what the character still
// lacks: the count and the first item, or that the character is complete.
// The window gives it what breaks a rule first.
// Clicking it, or the Edit menu's command, shows the whole list; choosing an
// item asks the window to go to its step. It never blocks anything: it only
// reads the rules' list.

#include "core/creation/uCharacterNeeds.h"

#include <QPushButton>

#include <vector>

class QMenu;

namespace halvane {

class TToDoStrip : public QPushButton {
    Q_OBJECT
public:
    explicit TToDoStrip(QWidget* parent = nullptr);

    // Shows the list; a screen reader is told when the text changes.
    void SetItems(std::vector<TToDoItem> items);
    const std::vector<TToDoItem>& Items() const noexcept { return items_; }
    // A notice that stands before the list until it is cleared (an empty
    // text): something the player should know that asks for no answer, such
    // as unsaved work that cannot be kept safe. The list is still a click
    // away; detail, the reason, is in the tooltip.
    void SetNotice(const QString& notice, const QString& detail = QString());
    QString Notice() const { return notice_; }
    // A passing note after the notice, before the list, until it is cleared
    // (an empty text): what a command did that the player may have missed.
    void SetNote(const QString& note, const QString& detail = QString());
    QString Note() const { return note_; }
    // The whole list as a menu at the strip, one entry per item.
    void ShowList();
    QMenu* List() const noexcept { return list_; }

    // The strip's text for a list: "Still to do (2): choose a superior", or,
    // when the list begins with what breaks a rule, "Breaks a rule (1): ...".
    static QString Summary(const std::vector<TToDoItem>& items);

    // Tall enough for two lines of text: a long first item wraps.
    QSize sizeHint() const override;

protected:
    // The text is fitted to the strip's width again.
    void resizeEvent(QResizeEvent* event) override;

signals:
    void StepChosen(int step);
    // The text changed, and a screen reader was told (with the accessible
    // event DescriptionChanged, which reaches none where no accessibility
    // bridge runs).
    void Announced(const QString& summary);

private:
    void FillList();
    void ShowSummary();
    QString Fitted(const QString& summary, const QString& firstItem) const;

    static constexpr int Lines = 2;

    std::vector<TToDoItem> items_;
    QString summary_;
    QString notice_, noticeDetail_;
    QString note_, noteDetail_;
    QMenu* list_ = nullptr;
};

} // namespace halvane
