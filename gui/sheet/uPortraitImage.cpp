/*
 * Turns a picture into a portrait small enough to store, and back. An image that has transparency
 * is stored as a PNG when that fits. Otherwise it is flattened onto white and tried as a JPEG at
 * falling quality until one fits the byte limit. FitInFrame places a picture centred in a frame
 * for display.
 */
#include "gui/sheet/uPortraitImage.h"

#include "core/store/uPortrait.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <stdexcept>

namespace halvane {
namespace {

// The image encoded by format at quality; empty when it cannot be.
QByteArray Encoded(const QImage& image, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image)) return {};
    return bytes;
}

std::shared_ptr<const TPortrait> Made(std::string_view mediaType, const QByteArray& bytes) {
    return MakePortrait(mediaType, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace

std::shared_ptr<const TPortrait> PortraitFromFile(const QString& fileName) {
    QImageReader reader(fileName);
    // Applies the file's stored orientation, so a rotated photo reads upright.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        //: A whole message. %1: the picture's file; %2: the image reader's reason, in English.
        throw std::runtime_error(QCoreApplication::translate("TPortraitImage", "The picture \"%1\" cannot be read: %2. A portrait may be a JPEG or PNG picture, or any other picture this system reads.")
                                     .arg(fileName, reader.errorString())
                                     .toStdString());
    return PortraitFromImage(std::move(image));
}

std::shared_ptr<const TPortrait> PortraitFromImage(QImage image) {
    if (image.isNull()) throw std::runtime_error(QCoreApplication::translate("TPortraitImage", "The picture is empty.").toStdString());
    // Only images over a limit are shrunk, keeping their proportions; smaller ones keep their
    // size.
    if (image.width() > MaxPortraitWidth || image.height() > MaxPortraitHeight)
        image = image.scaled(MaxPortraitWidth, MaxPortraitHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (image.hasAlphaChannel()) {
        // PNG is tried first because it keeps the transparency.
        const QByteArray png = Encoded(image.convertToFormat(QImage::Format_ARGB32), "png", 100);
        if (!png.isEmpty() && static_cast<std::size_t>(png.size()) <= MaxPortraitBytes) return Made(PngMediaType, png);
        // Too large as PNG: a JPEG has no transparency, so it goes on paper white.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        image = flat;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // Seven tries, at qualities 90, 80 and so on down to 30, stopping at the first that fits.
    for (int quality = 90; quality >= 30; quality -= 10) {
        const QByteArray jpeg = Encoded(rgb, "jpeg", quality);
        if (!jpeg.isEmpty() && static_cast<std::size_t>(jpeg.size()) <= MaxPortraitBytes) return Made(JpegMediaType, jpeg);
    }
    throw std::runtime_error(QCoreApplication::translate("TPortraitImage", "The picture cannot be stored small enough for a character file.").toStdString());
}

QImage PortraitImage(const TPortrait& portrait) {
    // Any media type other than PNG is decoded as JPEG.
    const char* format = portrait.MediaType == PngMediaType ? "png" : "jpeg";
    return QImage::fromData(reinterpret_cast<const uchar*>(portrait.Bytes.data()),
                            static_cast<int>(portrait.Bytes.size()), format);
}

// Centres the scaled picture. For example, a 200×100 picture in a 100×100 frame at (0,0) becomes
// 100×50 at (0,25). An empty size or frame gives an empty rectangle.
QRectF FitInFrame(const QSizeF& pictureSize, const QRectF& frame) {
    if (pictureSize.isEmpty() || frame.isEmpty()) return {};
    const QSizeF fitted = pictureSize.scaled(frame.size(), Qt::KeepAspectRatio);
    return QRectF(frame.left() + (frame.width() - fitted.width()) / 2, frame.top() + (frame.height() - fitted.height()) / 2,
                  fitted.width(), fitted.height());
}

} // namespace halvane
