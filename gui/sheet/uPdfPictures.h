#pragma once
// The sheet's print pictures, stored in a PDF the way their PNG files hold
// them already: a PNG's image data is a Flate stream with one predictor
// byte a row, which PDF reads as it is. QPdfWriter would decode each
// picture and compress its pixels again on every document, most of the
// time a sheet's PDF takes. So the sheet paints a tiny stand-in of each
// picture, and the finished document gets the PNG's own bytes in its place.

#include "gui/sheet/uPdfCharacterMap.h"
#include "gui/sheet/uPdfFinish.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QFileDevice;
class QIODevice;

#include <map>
#include <string>

namespace halvane {

struct TPdfForm;

// Reads a PNG of that kind from its bytes; throws std::runtime_error for
// anything else (another colour type or depth, interlaced, cut short).
TPdfPicture PdfPictureFromPng(const QByteArray& png);

// Hands out a one-pixel stand-in image for each print picture, the same for
// the same picture (so that the document stores it once, however many pages
// show it), and swaps them for the pictures in the finished document.
//
// The finished document also gets what QPdfWriter writes wrongly or not at
// all: its information as proper PDF text strings (QPdfWriter writes UTF-16
// into a literal string unescaped, so a byte 0x0D in a character reads back
// as a line feed), the language of its text, and spaces for the blank
// glyphs that Qt's character maps give as tabs.
class TPdfPictureStandIns {
public:
    // The stand-in for the print copy of the artwork at path (a screen
    // picture's resource path, as LoadPrintArtwork takes it).
    QImage For(const QString& path);
    // The document with each stand-in's stream replaced by its picture and
    // the rest finished as above. Throws std::runtime_error when the
    // document cannot be read or a stand-in is missing from it.
    // With form, the document also gets that form (AddPdfForm). Also
    // throws where the module that finishes PDFs cannot be loaded
    // (PdfFinisher).
    QByteArray Finish(const QByteArray& pdf, const TPdfDocumentInfo& info, const TPdfForm* form = nullptr) const;
    // The same for a document in a file (read from its start, and left
    // open), written to out as it is made; throws std::runtime_error as
    // above, or when out takes less than it is given.
    void Finish(QFileDevice& pdf, const TPdfDocumentInfo& info, QIODevice& out) const;

private:
    // Each stand-in's colour and its picture, read from the print copies.
    std::map<QRgb, TPdfPicture> Pictures() const;

    std::map<QString, QImage> standIns_;
};

}  // namespace halvane
