#include "gui/sheet/uPdfPictures.h"

#include "gui/sheet/uArtwork.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

// Only std::shared_ptr, none of qpdf's older PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <set>
#include <stdexcept>
#include <string>

namespace halvane {

namespace {

constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";

// The stand-ins are told apart by their one pixel's colour; no two share
// a red, green and blue, and none is a grey a writer might store as one
// channel.
QRgb StandInColour(std::size_t index) {
    return qRgb(static_cast<int>(index & 0xffU), 0x5a, static_cast<int>(0x80U + ((index >> 8U) & 0x7fU)));
}

} // namespace

TPdfPicture PdfPictureFromPng(const QByteArray& png) {
    const auto fail = [](const char* why) { throw std::runtime_error(std::string("print picture: ") + why); };
    if (!png.startsWith(QByteArray::fromRawData(PngSignature, 8))) fail("not a PNG file");
    TPdfPicture picture;
    bool header = false, end = false;
    for (qsizetype at = 8; !end;) {
        if (png.size() - at < 12) fail("the PNG file is cut short");
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray type = png.mid(at + 4, 4);
        if (length > static_cast<quint64>(png.size() - at - 12)) fail("the PNG file is cut short");
        const char* data = png.constData() + at + 8;
        if (type == "IHDR") {
            if (length != 13) fail("the PNG header is damaged");
            picture.Width = static_cast<int>(qFromBigEndian<quint32>(data));
            picture.Height = static_cast<int>(qFromBigEndian<quint32>(data + 4));
            // 8 bits, RGB without alpha, deflate, adaptive filters, not interlaced.
            if (data[8] != 8 || data[9] != 2 || data[10] != 0 || data[11] != 0 || data[12] != 0)
                fail("only 8-bit RGB PNGs without interlacing are stored as they are");
            header = true;
        } else if (type == "IDAT") {
            if (!header) fail("the PNG file has image data before its header");
            picture.Deflated.append(data, length);
        } else if (type == "IEND") {
            end = true;
        }
        at += 12 + static_cast<qsizetype>(length);
    }
    if (!header || picture.Deflated.isEmpty() || picture.Width <= 0 || picture.Height <= 0) fail("the PNG file has no image");
    return picture;
}

QImage TPdfPictureStandIns::For(const QString& path) {
    auto [it, added] = standIns_.try_emplace(path);
    if (added) {
        it->second = QImage(1, 1, QImage::Format_RGB32);
        it->second.setPixel(0, 0, StandInColour(standIns_.size() - 1));
    }
    return it->second;
}

QByteArray TPdfPictureStandIns::Finish(const QByteArray& pdf, const QString& subject) const {
    std::map<QRgb, QString> byColour;
    for (const auto& [path, image] : standIns_) byColour.emplace(image.pixel(0, 0), path);
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("character sheet", pdf.constData(), static_cast<std::size_t>(pdf.size()));
        std::set<QRgb> replaced;
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(document).getAllPages()) {
            for (auto& [name, image] : page.getImages()) {
                QPDFObjectHandle dict = image.getDict();
                if (!dict.getKey("/Width").isInteger() || dict.getKey("/Width").getIntValue() != 1 ||
                    !dict.getKey("/Height").isInteger() || dict.getKey("/Height").getIntValue() != 1)
                    continue;
                const std::shared_ptr<Buffer> pixel = image.getStreamData(qpdf_dl_generalized);
                if (pixel->getSize() != 3) continue;
                const unsigned char* rgb = pixel->getBuffer();
                const QRgb colour = qRgb(rgb[0], rgb[1], rgb[2]);
                const auto found = byColour.find(colour);
                if (found == byColour.end()) continue;

                QFile file(PrintArtworkPath(found->second));
                if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read picture " + file.fileName().toStdString());
                const TPdfPicture picture = PdfPictureFromPng(file.readAll());
                dict.replaceKey("/Width", QPDFObjectHandle::newInteger(picture.Width));
                dict.replaceKey("/Height", QPDFObjectHandle::newInteger(picture.Height));
                dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
                dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceRGB"));
                for (const char* key : {"/SMask", "/Mask", "/Decode"}) dict.removeKey(key);
                QPDFObjectHandle parms = QPDFObjectHandle::newDictionary();
                parms.replaceKey("/Predictor", QPDFObjectHandle::newInteger(15));
                parms.replaceKey("/Colors", QPDFObjectHandle::newInteger(3));
                parms.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
                parms.replaceKey("/Columns", QPDFObjectHandle::newInteger(picture.Width));
                image.replaceStreamData(picture.Deflated.toStdString(), QPDFObjectHandle::newName("/FlateDecode"), parms);
                replaced.insert(colour);
            }
        }
        if (replaced.size() != byColour.size()) throw std::runtime_error("a picture of the character sheet is missing from its PDF");
        QPDFObjectHandle trailer = document.getTrailer();
        if (!trailer.getKey("/Info").isDictionary()) trailer.replaceKey("/Info", document.makeIndirectObject(QPDFObjectHandle::newDictionary()));
        trailer.getKey("/Info").replaceKey("/Subject", QPDFObjectHandle::newUnicodeString(subject.toStdString()));
        QPDFWriter writer(document);
        writer.setOutputMemory();
        // Every stream is written as it is: Qt has compressed its own, and
        // the pictures are compressed already.
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setCompressStreams(false);
        writer.write();
        const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(out->getBuffer()), static_cast<qsizetype>(out->getSize()));
    } catch (const std::runtime_error&) {
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error(QCoreApplication::translate(
                                     "TPdfPictureStandIns", "Cannot make the PDF of the character sheet: %1", "why not")
                                     .arg(QString::fromUtf8(e.what()))
                                     .toStdString());
    }
}

}  // namespace halvane
