#pragma once
// A drop-down for choices longer than its box. The closed box shows the
// whole choice where it has room, on as many lines as the box is tall
// (broken between words); only a choice longer than that is shortened, in
// the middle of its last line, so that its start and its telling end stay
// visible. The whole text is the tooltip, and the open list is as wide as
// its longest entry.

#include <QComboBox>

namespace halvane {

class TChoiceBox : public QComboBox {
    Q_OBJECT
public:
    explicit TChoiceBox(QWidget* parent = nullptr);

    // The text the closed box shows for the current choice, its lines
    // separated by "\n".
    QString DisplayedText() const;
    // How many lines of text the closed box holds.
    int Lines() const;
    // The width the open list takes: the box's, or more for long entries.
    int PopupWidth() const;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextRect() const;
};

} // namespace halvane
