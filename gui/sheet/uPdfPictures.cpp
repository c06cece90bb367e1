#include "gui/sheet/uPdfPictures.h"

#include "gui/sheet/uArtwork.h"
#include "gui/sheet/uPdfForm.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>
#include <QIODevice>
#include <QtEndian>

// Only std::shared_ptr, none of qpdf's older PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cctype>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <unistd.h>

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

bool PrintsAsSpace(unsigned code) { return code >= 0x09 && code <= 0x0D; }

std::string SpacesInCharacterMap(const std::string& cmap) {
    // Only destinations change: in a bfchar entry the second code, in a
    // bfrange entry the third, or each code of its array. A range of more
    // than one glyph with a single destination counts up from it, and is
    // left as it is.
    enum class TSection { None, Char, Range } section = TSection::None;
    std::string out;
    out.reserve(cmap.size());
    int field = 0;
    bool inArray = false;
    std::string low, high;
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (std::size_t i = 0; i < cmap.size();) {
        const char c = cmap[i];
        if (c == '<' && section != TSection::None) {
            const std::size_t close = cmap.find('>', i);
            if (close == std::string::npos) break;
            std::string hex;
            for (std::size_t k = i + 1; k < close; ++k)
                if (cmap[k] != ' ' && cmap[k] != '\n' && cmap[k] != '\r' && cmap[k] != '\t') hex += cmap[k];
            bool destination = false;
            if (section == TSection::Char) {
                destination = field == 1;
                field = (field + 1) % 2;
            } else if (inArray) {
                destination = true;
            } else {
                if (field == 0) low = hex;
                if (field == 1) high = hex;
                destination = field == 2 && low == high;
                field = (field + 1) % 3;
            }
            if (destination && hex.size() == 4 && std::all_of(hex.begin(), hex.end(), [](char h) { return std::isxdigit(static_cast<unsigned char>(h)) != 0; }) &&
                PrintsAsSpace(static_cast<unsigned>(std::stoul(hex, nullptr, 16))))
                out += "<0020>";
            else
                out.append(cmap, i, close + 1 - i);
            i = close + 1;
        } else if (c == '[' && section == TSection::Range && field == 2) {
            inArray = true;
            out += c;
            ++i;
        } else if (c == ']' && inArray) {
            inArray = false;
            field = 0;
            out += c;
            ++i;
        } else if (isLetter(c)) {
            std::size_t k = i;
            while (k < cmap.size() && isLetter(cmap[k])) ++k;
            const std::string_view word(cmap.data() + i, k - i);
            if (word == "beginbfchar") section = TSection::Char, field = 0;
            else if (word == "beginbfrange") section = TSection::Range, field = 0, inArray = false;
            else if (word == "endbfchar" || word == "endbfrange") section = TSection::None;
            out.append(word);
            i = k;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

namespace {

// Thrown where the device the document goes to takes less than it is given.
struct TDeviceRefused {};

// qpdf's output, straight into a Qt device.
class TDevicePipeline : public Pipeline {
public:
    explicit TDevicePipeline(QIODevice& device) : Pipeline("device", nullptr), device_(device) {}
    void write(unsigned char const* data, size_t length) override {
        if (device_.write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) != static_cast<qint64>(length))
            throw TDeviceRefused{};
    }
    void finish() override {}

private:
    QIODevice& device_;
};

void FinishDocument(QPDF& document, const std::map<QRgb, QString>& byColour, const TPdfDocumentInfo& info,
                    const TPdfForm* form = nullptr) {
    // Every object once, whichever pages share it: a roster's pages refer to
    // the same pictures and fonts.
    std::set<QRgb> replaced;
    for (QPDFObjectHandle object : document.getAllObjects()) {
        if (object.isStream()) {
            QPDFObjectHandle dict = object.getDict();
            if (dict.getKey("/Subtype").isNameAndEquals("/Image") && dict.getKey("/Width").isInteger() &&
                dict.getKey("/Width").getIntValue() == 1 && dict.getKey("/Height").isInteger() &&
                dict.getKey("/Height").getIntValue() == 1) {
                const std::shared_ptr<Buffer> pixel = object.getStreamData(qpdf_dl_generalized);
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
                object.replaceStreamData(picture.Deflated.toStdString(), QPDFObjectHandle::newName("/FlateDecode"), parms);
                replaced.insert(colour);
            }
        } else if (object.isDictionary() && object.getKey("/ToUnicode").isStream()) {
            // Qt gives each glyph the lowest character the font maps to it,
            // which for the blank glyph is the tab: a reader copies spaces
            // as tabs.
            QPDFObjectHandle map = object.getKey("/ToUnicode");
            const std::shared_ptr<Buffer> data = map.getStreamData(qpdf_dl_generalized);
            const std::string text(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
            const std::string spaced = SpacesInCharacterMap(text);
            if (spaced != text) map.replaceStreamData(spaced, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
        }
    }
    if (replaced.size() != byColour.size()) throw std::runtime_error("a picture of the character sheet is missing from its PDF");

    QPDFObjectHandle trailer = document.getTrailer();
    if (!trailer.getKey("/Info").isDictionary()) trailer.replaceKey("/Info", document.makeIndirectObject(QPDFObjectHandle::newDictionary()));
    QPDFObjectHandle information = trailer.getKey("/Info");
    // qpdf writes each as PDFDocEncoding where that holds it, else as
    // UTF-16 with its byte order mark, escaped as a string must be.
    for (const auto& [key, value] : {std::pair{"/Title", &info.Title}, {"/Subject", &info.Subject}, {"/Creator", &info.Creator}}) {
        if (value->isEmpty()) information.removeKey(key);
        else information.replaceKey(key, QPDFObjectHandle::newUnicodeString(value->toStdString()));
    }
    if (!info.Language.isEmpty())
        document.getRoot().replaceKey("/Lang", QPDFObjectHandle::newUnicodeString(info.Language.toStdString()));
    if (form != nullptr) AddPdfForm(document, *form);
}

// Every stream is written as it is: Qt has compressed its own, and the
// pictures are compressed already.
void SetUpWriter(QPDFWriter& writer) {
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
}

std::runtime_error CannotMake(const std::exception& e) {
    return std::runtime_error(
        //: A whole message. %1: the reason, a clause.
        QCoreApplication::translate("TPdfPictureStandIns", "Cannot make the PDF of the character sheet: %1")
            .arg(QString::fromUtf8(e.what()))
            .toStdString());
}

std::map<QRgb, QString> ByColour(const std::map<QString, QImage>& standIns) {
    std::map<QRgb, QString> byColour;
    for (const auto& [path, image] : standIns) byColour.emplace(image.pixel(0, 0), path);
    return byColour;
}

} // namespace

QByteArray TPdfPictureStandIns::Finish(const QByteArray& pdf, const TPdfDocumentInfo& info, const TPdfForm* form) const {
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("character sheet", pdf.constData(), static_cast<std::size_t>(pdf.size()));
        FinishDocument(document, ByColour(standIns_), info, form);
        QPDFWriter writer(document);
        writer.setOutputMemory();
        SetUpWriter(writer);
        writer.write();
        const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(out->getBuffer()), static_cast<qsizetype>(out->getSize()));
    } catch (const std::runtime_error&) {
        throw;
    } catch (const std::exception& e) {
        throw CannotMake(e);
    }
}

void TPdfPictureStandIns::Finish(QFileDevice& pdf, const TPdfDocumentInfo& info, QIODevice& out) const {
    try {
        if (!pdf.flush()) throw std::runtime_error(pdf.errorString().toStdString());
        // qpdf reads through a descriptor of its own, from the start.
        const int descriptor = ::dup(pdf.handle());
        std::FILE* file = descriptor < 0 ? nullptr : ::fdopen(descriptor, "rb");
        if (file == nullptr) {
            if (descriptor >= 0) ::close(descriptor);
            throw std::runtime_error(std::strerror(errno));
        }
        std::rewind(file);
        QPDF document;
        document.setSuppressWarnings(true);
        document.processFile("character sheets", file, true);
        FinishDocument(document, ByColour(standIns_), info);
        TDevicePipeline pipeline(out);
        QPDFWriter writer(document);
        writer.setOutputPipeline(&pipeline);
        SetUpWriter(writer);
        writer.write();
    } catch (const TDeviceRefused&) {
        throw std::runtime_error(
            //: A whole message. %1: the reason, a clause.
            QCoreApplication::translate("TPdfPictureStandIns", "Cannot write the PDF: %1").arg(out.errorString()).toStdString());
    } catch (const std::runtime_error&) {
        throw;
    } catch (const std::exception& e) {
        throw CannotMake(e);
    }
}

}  // namespace halvane
