#pragma once
// A game master's folder of characters as one table: a row a character file,
// sortable and filtered by any text, kept current as files come, change and
// go. It reads the folder and never writes to it; a row is opened in a
// character window by whoever listens to OpenRequested. The rows chosen (or
// every row shown, when none is) print as one party: their table, then their
// sheets.

#include <QMainWindow>
#include <QString>

class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class QTimer;

namespace halvane {

class IDialogs;
struct TPartyMember;

class TPartyWindow : public QMainWindow {
    Q_OBJECT
public:
    // The columns, in the order shown.
    enum Column {
        Name, Concept, Kind, Superior, Corporeal, Ethereal, Celestial, PointsLeft, Experience, State, Saved, File,
        Columns
    };

    // dialogs ask where the party's PDF goes and show what went wrong; it
    // must outlive the window.
    TPartyWindow(const QString& folder, IDialogs& dialogs, QWidget* parent = nullptr);

    // A column's title, as the table and the party's printout show it.
    static QString ColumnTitle(Column column);
    // A row's state in words, with its count of items where it has one.
    static QString StateText(const TPartyMember& row);

    const QString& Folder() const noexcept { return folder_; }
    // The rows as shown (sorted and filtered), for the menus and the tests.
    int ShownRows() const;
    QString ShownFile(int row) const;
    QString ShownText(int row, Column column) const;
    QTableView* Table() const noexcept { return table_; }
    QLineEdit* Filter() const noexcept { return filter_; }
    QPushButton* CompareButton() const noexcept { return compare_; }
    QPushButton* PrintButton() const noexcept { return print_; }
    QPushButton* ExportButton() const noexcept { return export_; }
    // The files a printout takes: the rows chosen, or every row shown when
    // none is, in the order shown.
    QStringList PrintedFiles() const;
    // The heading of the party's printout.
    QString PrintoutTitle() const;

    // Reads the folder again now.
    void Reload();

signals:
    // A row was opened (double-click or Enter): the file to load.
    void OpenRequested(const QString& file);
    // The table now shows the folder as it is.
    void Reloaded();
    // Compare was pressed with these two rows chosen.
    void CompareRequested(const QString& left, const QString& right);

private:
    void OpenCurrent();
    QStringList ChosenFiles() const;
    void PrintClick();
    void ExportClick();
    void ScheduleReload();
    void Watch();

    QString folder_;
    IDialogs& dialogs_;
    QStandardItemModel* model_ = nullptr;
    QSortFilterProxyModel* shown_ = nullptr;
    QTableView* table_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* compare_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* export_ = nullptr;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* reload_ = nullptr;
};

} // namespace halvane
