#pragma once
// A party's printout: a table of the characters chosen on a page of its own,
// then each character's sheet with its pages of notes, in the order chosen.
// On a printer (through the preview) or as one PDF document that stores each
// picture once for all its pages.

#include "core/model/uHalvaneCharacter.h"
#include "core/party/uPartyRoster.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;

namespace halvane {

struct TPartyPrintout {
    QString Title;                  // the table's heading and the document's title
    std::vector<TPartyMember> Rows;  // one a file, in the order chosen
    // The characters of the rows that could be read, in the same order: the
    // table and the sheets come from one reading of each file.
    std::vector<std::unique_ptr<THalvaneCharacter>> Characters;
};

// Reads each file once, as the party window reads it.
TPartyPrintout ReadPartyPrintout(const QString& title, const QStringList& files);

// The table, from the painter's origin at the printable area's top-left
// corner of an A4 landscape page with the sheet's margins; rows that do not
// fit go on over further pages, each begun with newPage (false: it failed).
// A party of up to forty-five fits on one page.
void PaintPartyTable(QPainter& painter, double dpiX, double dpiY, const TPartyPrintout& party,
                     const std::function<bool()>& newPage);

// The table, then every sheet, on a printer set up for the sheet. Throws
// when the printer cannot be started.
void PrintParty(QPrinter* printer, const TPartyPrintout& party);

// The same as a PDF document, made in memory; throws on failure.
QByteArray PartyPdf(const TPartyPrintout& party);

// How many rows the table puts on one page; the rest go on over more.
int PartyTableRowsPerPage(int rows) noexcept;

} // namespace halvane
