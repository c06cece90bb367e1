#pragma once
// Finishing a painted PDF with qpdf: the pictures put in for their stand-ins,
// the document's information and language, the spaces of its character maps
// and its form. qpdf and the libraries it brings (GnuTLS among them) take a
// good part of a start of the program, which never needs them before a PDF
// is finished. So this code is built into a module of its own, which the
// program opens the first time it finishes a document (uPdfModule.h); the
// module's one entry point hands out the functions below.

#include <QByteArray>
#include <QRgb>
#include <QString>

#include <map>

class QFileDevice;
class QIODevice;

namespace halvane {

struct TPdfForm;

// A PNG's pixels as a PDF image stream: 8-bit RGB, not interlaced, as the
// artwork generator writes the print copies.
struct TPdfPicture {
    int Width = 0;
    int Height = 0;
    QByteArray Deflated;  // the PNG's image data chunks joined: zlib, PNG row filters
};

// What a finished document says about itself: its information dictionary
// (title, subject, creator) and the language of its text.
struct TPdfDocumentInfo {
    QString Title;
    QString Subject;
    QString Creator;
    QString Language;  // a language tag, "en", "de", "fr-CA"
};

// What a painted document is finished with.
struct TPdfFinishing {
    // Each stand-in's one-pixel colour and the picture it stands for.
    std::map<QRgb, TPdfPicture> Pictures;
    TPdfDocumentInfo Info;
    const TPdfForm* Form = nullptr;  // without one, no form
};

// The module's functions. Program and module are built together, so the
// interface number only guards against a module of another build found in
// the library folder.
struct TPdfFinisher {
    int Interface = 0;
    // The document in memory, finished; throws std::runtime_error when it
    // cannot be read or a stand-in is missing from it.
    QByteArray (*FinishBytes)(const QByteArray& pdf, const TPdfFinishing& finishing) = nullptr;
    // The same for a document in a file (read from its start, and left
    // open), written to out as it is made; throws std::runtime_error as
    // above, or when out takes less than it is given.
    void (*FinishFile)(QFileDevice& pdf, const TPdfFinishing& finishing, QIODevice& out) = nullptr;
};

inline constexpr int PdfFinisherInterface = 1;

}  // namespace halvane

// The module's entry point, looked up by this name.
extern "C" __attribute__((visibility("default"))) const halvane::TPdfFinisher* halvane_pdf_finisher();
inline constexpr char PdfFinisherEntryPoint[] = "halvane_pdf_finisher";
