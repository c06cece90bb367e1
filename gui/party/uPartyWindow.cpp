/*
 * Shows a folder's character files as a sortable, filterable table. ReadPartyFolder fills a
 * QStandardItemModel, and the table sees it through a case-insensitive QSortFilterProxyModel. A
 * watcher on the folder and on each file restarts a single-shot timer, so a burst of changes ends
 * in one Reload. Reload rebuilds every row, chooses the same files again and watches the new file
 * list. Each item of a row holds its file path under FileRole, so any row of the proxy, in any
 * order or filter, leads back to its file. Printing and exporting read the chosen files once into
 * a TPartyPrintout and pass it to the print code.
 */
#include "gui/party/uPartyWindow.h"

#include "core/party/uPartyRoster.h"
#include "core/rules/uHalvaneSystem.h"
#include "core/text/uTranslation.h"
#include "core/store/uHalvaneExportFiles.h"
#include "core/store/uPathForMessage.h"
#include "gui/document/uFileCommands.h"
#include "gui/party/uPartyPrint.h"
#include "gui/uCoreText.h"
#include "gui/wizard/uDialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace halvane {

namespace {

// Every item of a row stores its file path under this role, so an index in any column of the proxy
// gives the row's file.
constexpr int FileRole = Qt::UserRole + 1;

// The table also turns off its edit triggers; the flag keeps the model itself read-only.
QStandardItem* TextItem(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

// Numbers sort as numbers, not as their digits.
QStandardItem* NumberItem(qlonglong value) {
    // The qlonglong stored as DisplayRole lets the proxy compare values, so 9 sorts before 10; as
    // text, "10" would sort before "9".
    auto* item = new QStandardItem;
    item->setData(value, Qt::DisplayRole);
    item->setEditable(false);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

QString TPartyWindow::StateText(const TPartyMember& row) {
    switch (row.State) {
    case TPartyState::ToDo: return tr("to do (%n)", "still-to-do items", static_cast<int>(row.ToDoCount));
    case TPartyState::BreaksRule: return tr("breaks a rule (%n)", "rules broken", static_cast<int>(row.RuleBreakCount));
    default: return Q(PartyStateText(row.State));
    }
}

// Realms[0..2] follow the column order Corporeal, Ethereal, Celestial. The Columns sentinel and
// any other value fall through to an empty title.
QString TPartyWindow::ColumnTitle(Column column) {
    // The forces go by the game's names, as on the Forces step.
    switch (column) {
    case Name: return tr("Name");
    case Concept: return tr("Concept");
    case Kind: return tr("Kind");
    case Superior: return tr("Superior");
    case Corporeal: return Q(Realms[0]);
    case Ethereal: return Q(Realms[1]);
    case Celestial: return Q(Realms[2]);
    case PointsLeft: return tr("Points left", "resource points not spent");
    case Experience: return tr("Experience", "granted points not spent yet");
    case State: return tr("State");
    case Saved: return tr("Saved", "when the file was written");
    case File: return tr("File");
    case Columns: break;
    }
    return {};
}

// folder_ is kept absolute so that Watch's test against watcher_->directories() matches the path
// it added. WA_DeleteOnClose frees the window when it closes.
TPartyWindow::TPartyWindow(const QString& folder, IDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window), folder_(QDir(folder).absolutePath()), dialogs_(dialogs) {
    setObjectName(QStringLiteral("frmParty"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Party: %1 — Halvane Character Generator", "the folder's name").arg(QDir(folder_).dirName()));

    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    auto* filterLabel = new QLabel(tr("&Filter:"), centre);
    filter_ = new QLineEdit(centre);
    filter_->setObjectName(QStringLiteral("edPartyFilter"));
    filter_->setPlaceholderText(tr("any name, concept, superior or state"));
    filter_->setClearButtonEnabled(true);
    filterLabel->setBuddy(filter_);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(filter_, 1);
    layout->addLayout(filterRow);

    // One column per Column value up to the Columns sentinel, titled by ColumnTitle in enum order.
    model_ = new QStandardItemModel(0, Columns, this);
    QStringList titles;
    for (int c = 0; c < Columns; ++c) titles << ColumnTitle(static_cast<Column>(c));
    model_->setHorizontalHeaderLabels(titles);
    shown_ = new QSortFilterProxyModel(this);
    shown_->setSourceModel(model_);
    // Key column -1 makes the filter match any column's text, so file names, states and numbers
    // match as well as names.
    shown_->setFilterKeyColumn(-1);
    shown_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    shown_->setSortCaseSensitivity(Qt::CaseInsensitive);
    shown_->setSortLocaleAware(true);
    // Each edit of the filter text refilters at once as a fixed string, not a pattern.
    connect(filter_, &QLineEdit::textChanged, shown_, &QSortFilterProxyModel::setFilterFixedString);

    table_ = new QTableView(centre);
    table_->setObjectName(QStringLiteral("tvParty"));
    table_->setAccessibleName(tr("Characters"));
    table_->setModel(shown_);
    table_->setSortingEnabled(true);
    // Rows start sorted by name; clicking a header changes this.
    table_->sortByColumn(Name, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of walking its cells.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_, 1);
    // Double-click, or Enter on the current row.
    connect(table_, &QTableView::activated, this, [this] { OpenCurrent(); });

    summary_ = new QLabel(centre);
    summary_->setObjectName(QStringLiteral("lbPartySummary"));
    compare_ = new QPushButton(tr("&Compare"), centre);
    compare_->setObjectName(QStringLiteral("btPartyCompare"));
    compare_->setToolTip(tr("Choose two characters (Ctrl+click) to see them side by side."));
    compare_->setEnabled(false);
    // Files come in the order shown, so left and right follow the table's sort, not the order of
    // the clicks.
    connect(compare_, &QPushButton::clicked, this, [this] {
        const QStringList files = ChosenFiles();
        if (files.size() == 2) emit CompareRequested(files[0], files[1]);
    });
    // Enabled only while exactly two rows are chosen; the click handler checks the count again.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { compare_->setEnabled(ChosenFiles().size() == 2); });
    print_ = new QPushButton(tr("&Print..."), centre);
    print_->setObjectName(QStringLiteral("btPartyPrint"));
    export_ = new QPushButton(tr("E&xport PDF..."), centre);
    export_->setObjectName(QStringLiteral("btPartyExport"));
    // Both buttons print the same files, PrintedFiles.
    for (QPushButton* button : {print_, export_})
        button->setToolTip(tr("A table of the characters chosen, then their sheets; every character shown when none "
                              "is chosen."));
    connect(print_, &QPushButton::clicked, this, &TPartyWindow::PrintClick);
    connect(export_, &QPushButton::clicked, this, &TPartyWindow::ExportClick);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(summary_, 1);
    bottom->addWidget(compare_);
    bottom->addWidget(print_);
    bottom->addWidget(export_);
    layout->addLayout(bottom);
    setCentralWidget(centre);

    // Changes come in bursts (a save writes a temporary file and renames
    // it): one reading after the burst.
    reload_ = new QTimer(this);
    // start() on a running single-shot timer starts it again, so Reload runs 100 ms after the last
    // change of a burst.
    reload_->setSingleShot(true);
    reload_->setInterval(100);
    connect(reload_, &QTimer::timeout, this, &TPartyWindow::Reload);
    // The watcher's signals only restart the timer; they never read the folder directly.
    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &TPartyWindow::ScheduleReload);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &TPartyWindow::ScheduleReload);

    // Reload runs first so that resizeColumnsToContents has set the header length measured below.
    Reload();
    // Wide enough for every column as the folder fills them, within the screen.
    const int wanted = table_->horizontalHeader()->length() + table_->verticalScrollBar()->sizeHint().width() +
                       2 * table_->frameWidth() + layout->contentsMargins().left() + layout->contentsMargins().right();
    // With no screen, a 1024 x 768 area is assumed.
    const QRect screen = this->screen() != nullptr ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // The width is kept between 480 and nine tenths of the screen: on a 1920-pixel screen, a
    // wanted width of 2500 becomes 1728. The height is always 360.
    resize(std::clamp(wanted, 480, screen.width() * 9 / 10), 360);
}

int TPartyWindow::ShownRows() const { return shown_->rowCount(); }

// The row is counted in the proxy's order, after sorting and filtering.
QString TPartyWindow::ShownFile(int row) const { return shown_->index(row, File).data(FileRole).toString(); }

QString TPartyWindow::ShownText(int row, Column column) const {
    return shown_->index(row, column).data(Qt::DisplayRole).toString();
}

void TPartyWindow::ScheduleReload() { reload_->start(); }

// Every row is rebuilt and proxy row numbers change, so the selection is saved by file path before
// the model is cleared.
void TPartyWindow::Reload() {
    // The rows chosen stay chosen, by their files.
    QSet<QString> chosen;
    // selectedRows(File) gives one index per fully chosen row; FileRole turns it into the path.
    for (const QModelIndex& index : table_->selectionModel()->selectedRows(File))
        chosen.insert(index.data(FileRole).toString());
    // The current row is saved by file too; with no current index it is an empty string that no
    // row's file matches.
    const QString current = table_->currentIndex().isValid()
                                ? shown_->index(table_->currentIndex().row(), File).data(FileRole).toString()
                                : QString();

    std::vector<TPartyMember> rows;
    QString problem;
    // If the folder cannot be read, the table ends up empty and the summary shows the error text
    // instead of the count.
    try {
        // encodeName turns the path into the local 8-bit bytes the core takes; decodeName below
        // reverses this for each row's file.
        rows = ReadPartyFolder(QFile::encodeName(folder_).toStdString());
    } catch (const std::exception& e) {
        problem = Q(e.what());
    }
    // Clearing the model also clears the view's selection, which is why it was saved above.
    model_->removeRows(0, model_->rowCount());
    int complete = 0;
    for (const TPartyMember& row : rows) {
        const QString file = QFile::decodeName(QByteArray::fromStdString(row.File));
        QList<QStandardItem*> items;
        // An unreadable row gets empty text instead of its five numbers, so it shows no misleading
        // zeros.
        const bool read = row.State != TPartyState::Unreadable;
        items << TextItem(Q(row.Name)) << TextItem(Q(row.Concept)) << TextItem(Q(row.Kind))
              << TextItem(Q(row.Superior));
        for (const qlonglong value : {qlonglong(row.CorporealForces), qlonglong(row.EtherealForces),
                                      qlonglong(row.CelestialForces), qlonglong(row.ResourcePointsLeft),
                                      qlonglong(row.UnspentExperience)})
            items << (read ? NumberItem(value) : TextItem(QString()));
        QStandardItem* state = TextItem(StateText(row));
        // The tooltip gives a read row's first to-do item, or the reason an unreadable file
        // failed.
        state->setToolTip(Q(read ? row.FirstToDo : row.Problem));
        items << state;
        QStandardItem* saved = TextItem(QString());
        // Without a save time the cell stays empty. Otherwise a QDateTime is stored, so the column
        // sorts by time, not by text.
        if (row.SavedAt) {
            saved->setData(QDateTime::fromSecsSinceEpoch(*row.SavedAt), Qt::DisplayRole);
        }
        items << saved;
        QStandardItem* name = TextItem(QFileInfo(file).fileName());
        name->setToolTip(file);
        items << name;
        // Every item gets the path, not just the File column.
        for (QStandardItem* item : items) item->setData(file, FileRole);
        model_->appendRow(items);
        if (row.State == TPartyState::Complete) ++complete;
    }
    // Re-sorts and refilters the new rows under the current sort column and filter text.
    shown_->invalidate();
    // Only rows shown are chosen again. A file that is gone, or hidden by the filter, drops out of
    // the selection.
    for (int r = 0; r < shown_->rowCount(); ++r) {
        const QString file = ShownFile(r);
        if (chosen.contains(file))
            table_->selectionModel()->select(shown_->index(r, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // NoUpdate moves the current index without changing the selection just restored.
        if (file == current) table_->selectionModel()->setCurrentIndex(shown_->index(r, 0), QItemSelectionModel::NoUpdate);
    }
    table_->resizeColumnsToContents();
    // Through the core's texts, which read "(s)" in English as one or many.
    const int count = static_cast<int>(rows.size());
    // %n counts every file, readable or not, and Arg then fills %1. With 5 files and 3 complete,
    // the summary reads "5 characters, 3 complete".
    const std::string counted = Tr("halvane::TPartyWindow", "%n character(s), %1 complete",
                                   "the characters in the folder, how many are complete", count);
    summary_->setText(problem.isEmpty() ? Q(Arg(counted, {std::to_string(complete)})) : problem);
    // Printing needs at least one shown row. A filter that hides every row disables both buttons
    // even when the folder has files.
    print_->setEnabled(shown_->rowCount() > 0);
    export_->setEnabled(shown_->rowCount() > 0);
    // Runs after the model is rebuilt, so the watched files are exactly the current rows.
    Watch();
    // Listeners that read ShownRows or ShownFile see the finished table.
    emit Reloaded();
}

// The folder for files that come and go, and every file for changes made in
// place; a file that is replaced by a rename is a new entry in the folder.
void TPartyWindow::Watch() {
    // All watched files are dropped and the current ones added, so deleted files are no longer
    // watched. The folder is added only the first time.
    if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().contains(folder_)) watcher_->addPath(folder_);
    QStringList files;
    // Takes rows from the source model, not the proxy, so files hidden by the filter are still
    // watched.
    for (int r = 0; r < model_->rowCount(); ++r) files << model_->index(r, File).data(FileRole).toString();
    if (!files.isEmpty()) watcher_->addPaths(files);
}

// The files of the rows chosen, in the order shown.
QStringList TPartyWindow::ChosenFiles() const {
    // Proxy rows are read top to bottom, so the list follows the displayed order, not the order of
    // selection.
    QStringList files;
    for (int r = 0; r < shown_->rowCount(); ++r)
        if (table_->selectionModel()->isRowSelected(r, QModelIndex())) files << ShownFile(r);
    return files;
}

QStringList TPartyWindow::PrintedFiles() const {
    // With nothing chosen, every row that passes the filter is printed. Filtered-out rows are
    // never printed.
    QStringList files = ChosenFiles();
    if (files.isEmpty())
        for (int r = 0; r < shown_->rowCount(); ++r) files << ShownFile(r);
    return files;
}

QString TPartyWindow::PrintoutTitle() const {
    return tr("Party: %1", "the heading of a party's printout: the folder's name").arg(QDir(folder_).dirName());
}

void TPartyWindow::PrintClick() {
    RunGuarded(dialogs_, this, [this] {
        // Read now, once: the preview repaints what was chosen even if the
        // folder changes while it is open.
        auto party = std::make_shared<const TPartyPrintout>(ReadPartyPrintout(PrintoutTitle(), PrintedFiles()));
        // A shared_ptr rather than a unique_ptr lets the lambda be copied into a std::function. It
        // keeps the single reading alive as long as the preview holds the callback.
        dialogs_.OpenPagesPreview(this, PrintoutTitle(), [party](QPrinter* printer) { PrintParty(printer, *party); });
    });
}

void TPartyWindow::ExportClick() {
    RunGuarded(dialogs_, this, [this] {
        // Empty only when no row is shown; then no file dialog opens.
        const QStringList files = PrintedFiles();
        if (files.isEmpty()) return;
        // The proposed name is the folder's name with ".pdf".
        const QString file = ChoosePdfFile(dialogs_, this, FileNameFor(S(QDir(folder_).dirName()), QStringLiteral(".pdf")),
                                           tr("Export the party..."));
        // An empty name means the dialog was cancelled; nothing is read or written.
        if (file.isEmpty()) return;
        TPartyPrintout party;
        {
            // A party of forty takes seconds; the cursor says so until the
            // file is written or the attempt failed.
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            // The guard restores the cursor on every way out of this block, including an exception
            // from the reading, PdfParty or the write.
            const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
            // Files are read only after a name was chosen, so a cancelled dialog costs no reading.
            party = ReadPartyPrintout(PrintoutTitle(), files);
            const QByteArray pdf = PartyPdf(party);
            try {
                // Never over one of the party's own files, whatever its name.
                WritePdfFile(Native(file), std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), {});
            } catch (const std::runtime_error& e) {
                // Only runtime_error is rewrapped, with a message naming the chosen file. Any
                // other exception passes on unchanged.
                throw std::runtime_error(S(ExportErrorText(e, file)));
            }
        }
        QString done = tr("The party's sheets were exported to %1.", "the PDF file's name")
                           .arg(Q(PathForMessage(Native(QFileInfo(file).fileName()))));
        // Rows counts every file and Characters only those read. With 40 rows and 38 read, two are
        // reported.
        const auto unread = static_cast<int>(party.Rows.size() - party.Characters.size());
        if (unread > 0)
            done += QStringLiteral("\n\n") +
                    Q(Tr("halvane::TPartyWindow", "%n file(s) could not be read: the table lists them, with no sheet.",
                         "files of the party left out of its printout", unread));
        dialogs_.ShowInformation(this, done);
    });
}

// activated fires for double-click or Enter; the current index's proxy row, not its column, picks
// the file.
void TPartyWindow::OpenCurrent() {
    const QModelIndex index = table_->currentIndex();
    if (!index.isValid()) return;
    const QString file = shown_->index(index.row(), File).data(FileRole).toString();
    // Rows with an empty path emit nothing.
    if (!file.isEmpty()) emit OpenRequested(file);
}

} // namespace halvane
