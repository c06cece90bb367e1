#pragma once
// A PDF the sheet's tests read back with qpdf, which reads from the bytes it
// is given: they are kept beside it.

#include <QByteArray>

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

} // namespace halvane::test
