#pragma once
// Two characters side by side: who each is, their forces and points, each
// line marked where they differ, then every difference the comparison
// finds in the player's words. It only reads; nothing is written.

#include <QDialog>
#include <QString>

class QTableWidget;

namespace halvane {

class THalvaneCharacter;

class TCompareWindow : public QDialog {
    Q_OBJECT
public:
    // left and right name the two columns (a file's name, "This window").
    TCompareWindow(const THalvaneCharacter& left, const QString& leftTitle, const THalvaneCharacter& right,
                   const QString& rightTitle, QWidget* parent = nullptr);

    QTableWidget* Table() const noexcept { return table_; }
    // How many lines differ, the summary's and the differences' together.
    int MarkedRows() const noexcept { return marked_; }

private:
    void AddRow(const QString& what, const QString& left, const QString& right, bool differs);

    QTableWidget* table_ = nullptr;
    int marked_ = 0;
};

} // namespace halvane
