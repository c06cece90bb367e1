#pragma once
// A drop-down for choices longer than its box: the closed box shows the
// choice shortened in the middle, so that both its start and its telling end
// stay visible, with the whole text as tooltip; the open list is as wide as
// its longest entry.

#include <QComboBox>

namespace halvane {

class TChoiceBox : public QComboBox {
    Q_OBJECT
public:
    explicit TChoiceBox(QWidget* parent = nullptr);

    // The text the closed box shows for the current choice.
    QString DisplayedText() const;
    // The width the open list takes: the box's, or more for long entries.
    int PopupWidth() const;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace halvane
