// The module that finishes PDFs (uPdfFinish.h): the only code of the
// program that links qpdf.
#include "gui/sheet/uPdfFinish.h"

#include "gui/sheet/uPdfCharacterMap.h"
#include "gui/sheet/uPdfForm.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QIODevice>

// Only std::shared_ptr, none of qpdf's older PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include <unistd.h>

namespace halvane {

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

void FinishDocument(QPDF& document, const TPdfFinishing& finishing) {
    const std::map<QRgb, TPdfPicture>& pictures = finishing.Pictures;
    const TPdfDocumentInfo& info = finishing.Info;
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
                const auto found = pictures.find(colour);
                if (found == pictures.end()) continue;
                const TPdfPicture& picture = found->second;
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
    if (replaced.size() != pictures.size()) throw std::runtime_error("a picture of the character sheet is missing from its PDF");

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
    if (finishing.Form != nullptr) AddPdfForm(document, *finishing.Form);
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

QByteArray FinishBytes(const QByteArray& pdf, const TPdfFinishing& finishing) {
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("character sheet", pdf.constData(), static_cast<std::size_t>(pdf.size()));
        FinishDocument(document, finishing);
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

void FinishFile(QFileDevice& pdf, const TPdfFinishing& finishing, QIODevice& out) {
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
        FinishDocument(document, finishing);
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

} // namespace

}  // namespace halvane

const halvane::TPdfFinisher* halvane_pdf_finisher() {
    static const halvane::TPdfFinisher finisher{halvane::PdfFinisherInterface, halvane::FinishBytes, halvane::FinishFile};
    return &finisher;
}
