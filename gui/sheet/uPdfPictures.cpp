#include "gui/sheet/uPdfPictures.h"

#include "gui/sheet/uArtwork.h"
#include "gui/sheet/uPdfModule.h"

#include <QFile>
#include <QIODevice>
#include <QtEndian>

#include <stdexcept>
#include <string>

namespace halvane {

namespace {

constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";

// The stand-ins are told apart by their one pixel's colour; no two share
// a red, green and blue, and none is a grey a writer might store as one
// channel.
QRgb StandInColour(std::size_t index) {
    // Red takes the index's low 8 bits and blue takes the next 7 bits above 0x80, so index 0 gives
    // (0x00, 0x5a, 0x80) and index 256 gives (0x00, 0x5a, 0x81); the colours stay distinct for
    // indexes below 32768.
    return qRgb(static_cast<int>(index & 0xffU), 0x5a, static_cast<int>(0x80U + ((index >> 8U) & 0x7fU)));
}

} // namespace

TPdfPicture PdfPictureFromPng(const QByteArray& png) {
    const auto fail = [](const char* why) { throw std::runtime_error(std::string("print picture: ") + why); };
    if (!png.startsWith(QByteArray::fromRawData(PngSignature, 8))) fail("not a PNG file");
    TPdfPicture picture;
    bool header = false, end = false;
    for (qsizetype at = 8; !end;) {
        // Each chunk needs at least 12 bytes: a length, a type and a CRC of 4 bytes each, around
        // its data.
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
            // Several IDAT chunks are joined into one Deflated stream; chunks of any other type
            // are skipped.
            picture.Deflated.append(data, length);
        } else if (type == "IEND") {
            end = true;
        }
        // The walk stops at IEND, so any bytes after it are never read.
        at += 12 + static_cast<qsizetype>(length);
    }
    if (!header || picture.Deflated.isEmpty() || picture.Width <= 0 || picture.Height <= 0) fail("the PNG file has no image");
    return picture;
}

QImage TPdfPictureStandIns::For(const QString& path) {
    // A path seen before gets its earlier image back; a new one takes the next index, which is the
    // count of distinct paths before it.
    auto [it, added] = standIns_.try_emplace(path);
    if (added) {
        it->second = QImage(1, 1, QImage::Format_RGB32);
        it->second.setPixel(0, 0, StandInColour(standIns_.size() - 1));
    }
    return it->second;
}

std::map<QRgb, TPdfPicture> TPdfPictureStandIns::Pictures() const {
    std::map<QRgb, TPdfPicture> pictures;
    // Each call reads every print copy again from its file.
    for (const auto& [path, image] : standIns_) {
        QFile file(PrintArtworkPath(path));
        if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read picture " + file.fileName().toStdString());
        pictures.emplace(image.pixel(0, 0), PdfPictureFromPng(file.readAll()));
    }
    return pictures;
}

QByteArray TPdfPictureStandIns::Finish(const QByteArray& pdf, const TPdfDocumentInfo& info, const TPdfForm* form) const {
    // Loading the module first means a missing module throws before any picture file is read.
    const TPdfFinisher& finisher = PdfFinisher();
    return finisher.FinishBytes(pdf, TPdfFinishing{Pictures(), info, form});
}

void TPdfPictureStandIns::Finish(QFileDevice& pdf, const TPdfDocumentInfo& info, QIODevice& out) const {
    const TPdfFinisher& finisher = PdfFinisher();
    finisher.FinishFile(pdf, TPdfFinishing{Pictures(), info, nullptr}, out);
}

}  // namespace halvane
