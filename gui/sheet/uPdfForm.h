#pragma once
// The sheet's values as a form a player fills in an ordinary PDF reader:
// each value of the first page a text field over the place it prints,
// named after what it holds ("name", "corporeal.strength", "memo.discords").
//
// A field looks exactly as the sheet prints its value until a player types
// into it: the page is painted without the values, and each value is
// painted alone and becomes its field's appearance. The reader draws what a
// player types from the field's value in the standard Helvetica the form
// names; nothing asks the reader to redraw the fields on opening, which
// would replace the sheet's fitted text by the reader's own.

#include <QRectF>
#include <QString>

#include <vector>

class QPDF;
class QPaintDevice;

namespace halvane {

class TfrmCharacterSheet;

struct TPdfFormField {
    QString Name;  // its parts joined by dots: "corporeal.strength"
    QString Value;
    QRectF Box;               // millimetres from the page's top-left corner
    double FontPoints = 10;   // what a player types prints at this size
    bool Multiline = false;
    bool Centred = false;
    // The sheet's element that prints the value; empty where it prints as
    // no text of its own (the forces, drawn as a circle's marks; the empty
    // boxes of the values play changes).
    QString Element;
    // The page (from 0) of the painted document that holds the value
    // painted alone, which becomes the field's look; -1: the field shows
    // nothing until a player types into it.
    int AppearancePage = -1;
};

struct TPdfForm {
    int Page = 0;  // the page the fields are on (from 0)
    std::vector<TPdfFormField> Fields;
};

// The fields of a filled sheet's first page, in the order a player tabs
// through them: the header, the forces and characteristics, the memos, and
// where the values play changes are left for a pencil, their boxes. device
// is the one the sheet is painted on: the boxes are placed as it measures
// the captions before them.
std::vector<TPdfFormField> SheetFormFields(const TfrmCharacterSheet& sheet, QPaintDevice* device);

// Adds the fields to the document as its interactive form, each field's
// look taken from its appearance page, and then removes those pages.
// Throws std::runtime_error where a page is missing or names clash.
void AddPdfForm(QPDF& document, const TPdfForm& form);

}  // namespace halvane
