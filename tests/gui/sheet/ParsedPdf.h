#pragma once
// A PDF the sheet's tests read back with qpdf, which reads from the bytes it
// is given: they are kept beside it; and a page's text through pdftotext.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryFile>

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <cstddef>
#include <memory>

namespace halvane::test {

struct TParsed {
    QByteArray Bytes;
    QPDF Document;
};

inline std::unique_ptr<TParsed> Parsed(const QByteArray& pdf) {
    auto parsed = std::make_unique<TParsed>();
    parsed->Bytes = pdf;
    parsed->Document.processMemoryFile("sheet", parsed->Bytes.constData(), static_cast<std::size_t>(parsed->Bytes.size()));
    return parsed;
}

// The text of a page (1: the first), through pdftotext, which reads the
// fonts' maps.
inline QString PageText(const QByteArray& pdf, int page) {
    QTemporaryFile file;
    if (!file.open()) return {};
    file.write(pdf);
    file.flush();
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                             QString::number(page), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                             file.fileName(), QStringLiteral("-")});
    run.waitForFinished(60000);
    return QString::fromUtf8(run.readAllStandardOutput());
}

} // namespace halvane::test
