#pragma once
// The toolkit's side of a character's portrait: a picture file made into the
// bytes the record stores (scaled to fit, encoded again), and those bytes
// made into an image to paint.

#include "core/model/uHalvaneCharacter.h"

#include <QImage>
#include <QSizeF>
#include <QRectF>
#include <QString>

#include <memory>

namespace halvane {

// The picture in fileName, turned as its camera says, scaled down to fit
// 600 x 800 pixels (never up), and encoded: PNG where it has transparency
// and that fits, else JPEG at the best quality that fits the file's limit.
// Throws std::runtime_error, with a message for the user, when the file is
// no picture this program reads.
std::shared_ptr<const TPortrait> PortraitFromFile(const QString& fileName);
// The same for an image already read (null images throw).
std::shared_ptr<const TPortrait> PortraitFromImage(QImage image);

// The stored bytes as an image; null when they do not decode.
QImage PortraitImage(const TPortrait& portrait);

// Where a picture of pictureSize stands in frame: as large as fits whole,
// its aspect kept, centred. Empty for an empty picture.
QRectF FitInFrame(const QSizeF& pictureSize, const QRectF& frame);

} // namespace halvane
