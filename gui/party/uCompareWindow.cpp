/*
 * Builds a read-only dialog whose three-column table sets two characters side by side. The
 * constructor first adds one row per summary line, built the same way for both characters so the
 * two lists pair up by index, then one row per difference from CompareCharacters outside the
 * identity and forces areas, which the summary already shows. AddRow appends each row and, when it
 * differs, marks it and counts it in marked_, which the closing label then reports. The dialog
 * frees itself when closed.
 */
#include "gui/party/uCompareWindow.h"

#include "core/creation/uCharacterDiff.h"
#include "core/creation/uCharacterQueries.h"
#include "core/model/uHalvaneCharacter.h"
#include "core/rules/uHalvaneSystem.h"
#include "core/text/uTranslation.h"
#include "gui/uCoreText.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>
#include <utility>
#include <vector>

namespace halvane {

namespace {

// An unset row, or one past the end of names, gives an empty text, so an index read from a file
// that the table does not hold shows as a blank cell.
QString NameOf(std::optional<std::uint8_t> row, const auto& names) {
    return row && *row < names.size() ? Q(names[*row]) : QString();
}

// The lines every comparison shows, the same for both characters.
std::vector<std::pair<QString, QString>> Summary(const THalvaneCharacter& c) {
    const TCharacterQueries ask(c);
    // A character without a superior shows a blank cell here.
    const QString superior = c.Superior() != nullptr ? Q(c.Superior()->Name) : QString();
    // Both characters get the same nine lines in the same order; the constructor pairs the two
    // lists by index and compares only their values, so a line added here appears for both.
    return {{TCompareWindow::tr("Name"), Q(c.Name)},
            {TCompareWindow::tr("Concept"), NameOf(c.Concept, Concepts)},
            {TCompareWindow::tr("Kind"), NameOf(c.CelestialKind, CelestialKinds)},
            {TCompareWindow::tr("Superior"), superior},
            {Q(Realms[0]), QString::number(c.CorporealForces.Forces)},
            {Q(Realms[1]), QString::number(c.EtherealForces.Forces)},
            {Q(Realms[2]), QString::number(c.CelestialForces.Forces)},
            {TCompareWindow::tr("Points left", "resource points not spent"),
             QString::number(ask.RemainingResourcePoints())},
            {TCompareWindow::tr("Experience", "granted points not spent yet"),
             QString::number(ask.UnspentExperience())}};
}

} // namespace

TCompareWindow::TCompareWindow(const THalvaneCharacter& left, const QString& leftTitle,
                               const THalvaneCharacter& right, const QString& rightTitle, QWidget* parent)
    : QDialog(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmCompare"));
    // With Qt::Window the dialog is a window of its own, and it deletes itself on close, so
    // whoever opened it must not use the pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Compare %1 with %2", "two files or characters").arg(leftTitle, rightTitle));
    auto* layout = new QVBoxLayout(this);

    table_ = new QTableWidget(0, 3, this);
    table_->setObjectName(QStringLiteral("tvCompare"));
    table_->setAccessibleName(tr("Differences"));
    table_->setHorizontalHeaderLabels({tr("What"), leftTitle, rightTitle});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);

    // Summary always returns the same number of lines, so indexing rightLines by leftLines' index
    // stays in range; a line differs only when the two values' texts differ, such as "3" against
    // "4" forces.
    const auto leftLines = Summary(left), rightLines = Summary(right);
    for (std::size_t i = 0; i < leftLines.size(); ++i)
        AddRow(leftLines[i].first, leftLines[i].second, rightLines[i].second,
               leftLines[i].second != rightLines[i].second);

    // Then what the comparison finds beyond the summary: resources field by
    // field, distinctions, characteristics, grants. Identity and forces are
    // in the summary already.
    const std::vector<TDifference> differences = CompareCharacters(left, right);
    for (const TDifference& d : differences) {
        if (d.Area == "identity" || d.Area == "forces") continue;
        // A difference with a field reads "subject: field"; one without a field reads as its
        // subject alone.
        const QString what = d.Field.empty() ? Q(d.Subject) : Q(d.Subject) + QStringLiteral(": ") + Q(d.Field);
        // A thing one side lacks shows a dash there, and the other side's
        // value, or "held" where the thing has no value of its own.
        const QString none = QStringLiteral("\u2014");
        // An empty value means the thing is held but has no value of its own.
        const auto value = [this](const std::string& text) { return text.empty() ? tr("held") : Q(text); };
        // Added leaves the left side a dash and Removed the right side; every difference row is
        // passed as differing, so each one counts in marked_.
        AddRow(what, d.Change == TDifference::TChange::Added ? none : value(d.Before),
               d.Change == TDifference::TChange::Removed ? none : value(d.After), true);
        // The row just added is the last one; its first cell carries the difference's full text as
        // a tooltip.
        table_->item(table_->rowCount() - 1, 0)->setToolTip(Q(d.Text));
    }
    table_->resizeColumnsToContents();
    layout->addWidget(table_, 1);

    // Through the core's texts, which read "(s)" in English as one or many.
    const std::string counted =
        Tr("halvane::TCompareWindow", "%n line(s) marked in bold, where the two differ.", "lines of the comparison", marked_);
    auto* summary = new QLabel(marked_ == 0 ? tr("The two characters are the same.") : Q(counted), this);
    summary->setObjectName(QStringLiteral("lbCompareSummary"));
    layout->addWidget(summary);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close emits rejected, and closing deletes the dialog because of WA_DeleteOnClose.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    resize(640, 420);
}

void TCompareWindow::AddRow(const QString& what, const QString& left, const QString& right, bool differs) {
    const int row = table_->rowCount();
    table_->insertRow(row);
    const QStringList cells = {what, left, right};
    for (int column = 0; column < 3; ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        if (differs) {
            // Bold, and the highlight colour of the palette, so that the mark
            // shows in a dark theme and is not colour alone.
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
            // The dialog's own palette, so the marked rows follow the theme in use.
            item->setBackground(palette().color(QPalette::Highlight));
            item->setForeground(palette().color(QPalette::HighlightedText));
        }
        table_->setItem(row, column, item);
    }
    // Counted once per row, not once per cell.
    if (differs) ++marked_;
}

} // namespace halvane
