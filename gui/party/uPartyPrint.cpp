/*
 * Lays out a party's printout: a table with one row per file, spread over as many pages as it
 * needs, followed by the full sheet of each character that could be read. ReadPartyPrintout reads
 * every file once, keeping a row for each file but a character only for those that load.
 * PaintPartyTable draws the table in millimetres converted through the device's dots per inch,
 * shrinking the rows of a large party and asking for further pages through a callback. PrintParty
 * and PartyPdf drive the same table painter toward a printer or a PDF held in memory, then add the
 * sheets. A page that cannot be added raises std::runtime_error.
 */
#include "gui/party/uPartyPrint.h"

#include "core/sheet/uSheetContent.h"
#include "core/text/uTranslation.h"
#include "gui/party/uPartyWindow.h"
#include "gui/sheet/uFrmCharacterSheet.h"
#include "gui/sheet/uSheetText.h"
#include "gui/uCoreText.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace halvane {

namespace {

// On the sheet's page, in millimetres of its printable area.
constexpr double PageWidthMm = TfrmCharacterSheet::PrintableWidthMm;
constexpr double PageHeightMm = TfrmCharacterSheet::PrintableHeightMm;
constexpr double HeadingHeightMm = 16.0;
constexpr double HeaderHeightMm = 9.0;
// The height left for the rows once the heading band and the column titles are taken off the page.
constexpr double RowsHeightMm = PageHeightMm - HeadingHeightMm - HeaderHeightMm;
// A row as tall as the sheet's lines; a large party's rows shrink down to
// the least a 6.5-point line needs, which fits forty-five on the page.
constexpr double RowHeightMm = 6.5;
// The floor for shrinking rows; a party still too large at this height goes on to further pages.
constexpr double LeastRowHeightMm = 3.6;

// The columns printed, with their widths in millimetres (the file's name and
// when it was saved stay in the window: the sheet behind says who it is).
struct TColumn {
    TPartyWindow::Column Column;
    double WidthMm;
    // True right-aligns the column, in both its title and its cells.
    bool Number;
};
// Printed left to right in this order; the widths add up to 277 mm.
constexpr std::array<TColumn, 10> Columns = {{
    {TPartyWindow::Name, 62, false},
    {TPartyWindow::Concept, 24, false},
    {TPartyWindow::Kind, 26, false},
    {TPartyWindow::Superior, 34, false},
    {TPartyWindow::Corporeal, 17, true},
    {TPartyWindow::Ethereal, 17, true},
    {TPartyWindow::Celestial, 17, true},
    {TPartyWindow::PointsLeft, 20, true},
    {TPartyWindow::Experience, 20, true},
    {TPartyWindow::State, 40, false},
}};
constexpr double ColumnsWidthMm = [] {
    double sum = 0;
    for (const TColumn& c : Columns) sum += c.WidthMm;
    return sum;
}();
// The build fails if the widths ever grow past the printable width.
static_assert(ColumnsWidthMm <= PageWidthMm, "the table must fit the page's width");

QString CellText(const TPartyMember& row, TPartyWindow::Column column) {
    // An unreadable file leaves every number column blank rather than printing zeros.
    const bool read = row.State != TPartyState::Unreadable;
    switch (column) {
    case TPartyWindow::Name:
        // A file that cannot be read has no name but its file's.
        return read ? Q(PrintableText(row.Name))
                    : QFileInfo(QFile::decodeName(QByteArray::fromStdString(row.File))).fileName();
    case TPartyWindow::Concept: return Q(row.Concept);
    case TPartyWindow::Kind: return Q(row.Kind);
    case TPartyWindow::Superior: return Q(PrintableText(row.Superior));
    case TPartyWindow::Corporeal: return read ? QString::number(row.CorporealForces) : QString();
    case TPartyWindow::Ethereal: return read ? QString::number(row.EtherealForces) : QString();
    case TPartyWindow::Celestial: return read ? QString::number(row.CelestialForces) : QString();
    case TPartyWindow::PointsLeft: return read ? QString::number(row.ResourcePointsLeft) : QString();
    case TPartyWindow::Experience: return read ? QString::number(row.UnspentExperience) : QString();
    case TPartyWindow::State: return TPartyWindow::StateText(row);
    // A column that is not printed has no text.
    default: return {};
    }
}

// Full-height rows when every row fits on one page; otherwise the rows shrink so all of them fit,
// but never below the floor. A party that would need 1.3 times the room at 6.5 mm gets 5 mm rows;
// once that would fall under 3.6 mm, the rows stay at 3.6 mm and the rest spill onto later pages.
double RowHeightFor(int rows) {
    if (rows * RowHeightMm <= RowsHeightMm) return RowHeightMm;
    return std::max(LeastRowHeightMm, RowsHeightMm / rows);
}

} // namespace

// When the row height is exactly RowsHeightMm divided by the number of rows, the division can land
// just under that number and truncate to one row fewer. A party of zero rows is treated as one,
// and every page takes at least one row.
int PartyTableRowsPerPage(int rows) noexcept {
    // A hair under the height, so rounding never pushes the last row over.
    return std::max(1, static_cast<int>((RowsHeightMm + 1e-6) / RowHeightFor(std::max(rows, 1))));
}

TPartyPrintout ReadPartyPrintout(const QString& title, const QStringList& files) {
    TPartyPrintout party;
    party.Title = title;
    for (const QString& file : files) {
        std::unique_ptr<THalvaneCharacter> character;
        // File names are turned into local bytes for the reader; a row is kept even when no
        // character comes back.
        party.Rows.push_back(ReadPartyMember(QFile::encodeName(file).toStdString(), character));
        if (character != nullptr) party.Characters.push_back(std::move(character));
    }
    return party;
}

void PaintPartyTable(QPainter& painter, double dpiX, double dpiY, const TPartyPrintout& party,
                     const std::function<bool()>& newPage) {
    // 25.4 mm to the inch: at 300 dpi, 10 mm is about 118 device units.
    const auto x = [dpiX](double mm) { return mm * dpiX / 25.4; };
    const auto y = [dpiY](double mm) { return mm * dpiY / 25.4; };
    const int rows = static_cast<int>(party.Rows.size());
    const double rowHeight = RowHeightFor(rows);
    const int perPage = PartyTableRowsPerPage(rows);
    // Nine points in a full-height row, six and a half at the least.
    const double points = std::clamp(rowHeight * 1.8, 6.5, 9.0);
    // The sheet's face, so the table and the sheets behind it look alike.
    const QFont cellFont = SheetFont(points, false);
    // Column titles never grow past 8 points, so that two lines of them fit the 9 mm header band.
    const QFont headerFont = SheetFont(std::min(points, 8.0), true);
    const QFont headingFont = SheetFont(14, true);
    const QFont countFont = SheetFont(9, false);
    const int complete = static_cast<int>(
        std::count_if(party.Rows.begin(), party.Rows.end(), [](const TPartyMember& r) { return r.State == TPartyState::Complete; }));
    // The window's own count, through the core's texts as the window says it.
    const QString count = Q(Arg(Tr("halvane::TPartyWindow", "%n character(s), %1 complete",
                                   "the characters in the folder, how many are complete", rows),
                                {std::to_string(complete)}));
    const double cellPad = 1.2;

    // The page == 0 test gives an empty party one page of heading and column titles. If perPage is
    // 45, then 100 rows take three pages, starting at rows 0, 45 and 90.
    for (int first = 0, page = 0; first < rows || page == 0; first += perPage, ++page) {
        // Every page but the first needs a new one from the caller; a refusal stops the printout.
        if (page > 0 && !newPage())
            throw std::runtime_error(TPartyWindow::tr("Cannot add a page to the party's printout.").toStdString());
        // Saved here and restored at the page's end, so the pens and fonts set below do not carry
        // over to the sheets painted after the table.
        painter.save();
        painter.setPen(Qt::black);
        // The heading, the count beside it on the first page.
        painter.setFont(headingFont);
        // Measured on the painter's device, so eliding and ascent match what is actually printed.
        const QFontMetricsF heading(headingFont, painter.device());
        const QString title =
            page == 0 ? party.Title
                      : TPartyWindow::tr("%1 (continued)", "the heading of a further page of the party's table")
                            .arg(party.Title);
        // The baseline sits at the ascent so the title's top touches the top of the page; a long
        // title is cut to the page's width.
        painter.drawText(QPointF(0, heading.ascent()), heading.elidedText(title, Qt::ElideRight, x(PageWidthMm)));
        painter.setFont(countFont);
        // From 9 mm to 15 mm down, inside the 16 mm heading band.
        painter.drawText(QRectF(0, y(9), x(ColumnsWidthMm), y(6)), Qt::AlignLeft | Qt::AlignVCenter, count);

        // The column titles, on two lines where a language needs them.
        painter.setFont(headerFont);
        double left = 0;
        const double headerTop = y(HeadingHeightMm);
        for (const TColumn& c : Columns) {
            // Each cell is inset by cellPad on both sides, while left advances by the full width,
            // so the columns abut.
            const QRectF cell(left + x(cellPad), headerTop, x(c.WidthMm - 2 * cellPad), y(HeaderHeightMm));
            const Qt::Alignment align = (c.Number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom;
            // Word wrap lets a long title take two lines; bottom alignment keeps a one-line title
            // sitting on the rule below.
            painter.drawText(cell, static_cast<int>(align.toInt()) | Qt::TextWordWrap, TPartyWindow::ColumnTitle(c.Column));
            left += x(c.WidthMm);
        }
        // The rows start 0.8 mm under the header band, and the 0.3 mm rule lies 0.4 mm above them,
        // halfway through that gap.
        const double rowsTop = headerTop + y(HeaderHeightMm) + y(0.8);
        painter.setPen(QPen(Qt::black, y(0.3)));
        painter.drawLine(QPointF(0, rowsTop - y(0.4)), QPointF(x(ColumnsWidthMm), rowsTop - y(0.4)));

        painter.setFont(cellFont);
        const QFontMetricsF metrics(cellFont, painter.device());
        // The last page stops at the party's end.
        const int last = std::min(rows, first + perPage);
        for (int r = first; r < last; ++r) {
            const double top = rowsTop + (r - first) * y(rowHeight);
            // Every other row shaded, so a line is easy to follow across.
            if ((r - first) % 2 == 1) painter.fillRect(QRectF(0, top, x(ColumnsWidthMm), y(rowHeight)), QColor(235, 235, 235));
            // Back to a plain black pen after the rule's thick one.
            painter.setPen(Qt::black);
            left = 0;
            for (const TColumn& c : Columns) {
                const double width = x(c.WidthMm - 2 * cellPad);
                // Cut to the cell's inner width, so a long text never runs into the next column.
                const QString text = metrics.elidedText(CellText(party.Rows[static_cast<std::size_t>(r)], c.Column),
                                                        Qt::ElideRight, width);
                const Qt::Alignment align = (c.Number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
                painter.drawText(QRectF(left + x(cellPad), top, width, y(rowHeight)), static_cast<int>(align.toInt()),
                                 text);
                left += x(c.WidthMm);
            }
        }
        painter.restore();
        // An empty party stops after its single page.
        if (rows == 0) break;
    }
}

void PrintParty(QPrinter* printer, const TPartyPrintout& party) {
    QPainter painter;
    // The painter is begun once and serves the whole job: the table, then each sheet.
    if (!painter.begin(printer))
        throw std::runtime_error(TfrmCharacterSheet::tr("The printer could not be started.").toStdString());
    const double dpiX = printer->logicalDpiX(), dpiY = printer->logicalDpiY();
    // The same page callback serves the table and the sheets' notes pages.
    const auto newPage = [printer] { return printer->newPage(); };
    PaintPartyTable(painter, dpiX, dpiY, party, newPage);
    for (const auto& character : party.Characters) {
        // The table always ends partway down its last page, so each sheet starts on a fresh page.
        if (!printer->newPage())
            throw std::runtime_error(TPartyWindow::tr("Cannot add a page to the party's printout.").toStdString());
        // A fresh sheet form for each character, filled and then painted onto the shared painter.
        TfrmCharacterSheet sheet;
        sheet.FillCharacterSheet(*character);
        sheet.PaintSheet(painter, dpiX, dpiY);
        sheet.PaintNotesPages(painter, dpiX, dpiY, newPage);
    }
    painter.end();
}

// The PDF is written into an in-memory buffer, which pdf receives: first the table, as pages the
// painter draws, then one sheet for each character that loaded.
QByteArray PartyPdf(const TPartyPrintout& party) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly))
        throw std::runtime_error(TfrmCharacterSheet::tr("Cannot make the PDF of the roster.").toStdString());
    TRosterPdf document(&buffer, party.Title);
    // The lambda holds party by reference; party outlives document, which ends with this call.
    document.AddPages([&party](QPainter& painter, double dpiX, double dpiY, const std::function<bool()>& newPage) {
        PaintPartyTable(painter, dpiX, dpiY, party, newPage);
    });
    for (const auto& character : party.Characters) document.AddPage(*character);
    document.Finish();
    // Finish comes before the buffer closes, so everything the document writes is in pdf by the
    // time it is returned.
    buffer.close();
    return pdf;
}

} // namespace halvane
