#pragma once
// The sheet's print pictures, stored in a PDF the way their PNG files hold
// them already: a PNG's image data is a Flate stream with one predictor
// byte a row, which PDF reads as it is. QPdfWriter would decode each
// picture and compress its pixels again on every document, most of the
// time a sheet's PDF takes. So the sheet paints a tiny stand-in of each
// picture, and the finished document gets the PNG's own bytes in its place.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <map>

namespace halvane {

// A PNG's pixels as a PDF image stream: 8-bit RGB, not interlaced, as the
// artwork generator writes the print copies.
struct TPdfPicture {
    int Width = 0;
    int Height = 0;
    QByteArray Deflated;  // the PNG's image data chunks joined: zlib, PNG row filters
};

// Reads a PNG of that kind from its bytes; throws std::runtime_error for
// anything else (another colour type or depth, interlaced, cut short).
TPdfPicture PdfPictureFromPng(const QByteArray& png);

// Hands out a one-pixel stand-in image for each print picture, the same for
// the same picture (so that the document stores it once), and swaps them for
// the pictures in the finished document.
class TPdfPictureStandIns {
public:
    // The stand-in for the print copy of the artwork at path (a screen
    // picture's resource path, as LoadPrintArtwork takes it).
    QImage For(const QString& path);
    // The document with each stand-in's stream replaced by its picture,
    // and subject as its subject (QPdfWriter sets no subject). Throws
    // std::runtime_error when the document cannot be read or a stand-in is
    // missing from it.
    QByteArray Finish(const QByteArray& pdf, const QString& subject) const;

private:
    std::map<QString, QImage> standIns_;
};

}  // namespace halvane
