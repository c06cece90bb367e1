/*
 * Finds and loads the program's embedded pictures. Print copies are found by a naming rule and
 * decoded on each call. Screen pictures are decoded once and kept in a process-wide cache.
 */
#include "gui/sheet/uArtwork.h"

#include "gui/sheet/uJpegImage.h"

#include <QFileInfo>

#include <map>
#include <mutex>
#include <stdexcept>

namespace halvane {

// Only the last suffix is replaced: ":/artwork/qriLogo.jpg" becomes ":/artwork/print/qriLogo.png".
QString PrintArtworkPath(const QString& path) {
    return QStringLiteral(":/artwork/print/") + QFileInfo(path).completeBaseName() + QStringLiteral(".png");
}

QImage LoadPrintArtwork(const QString& path) {
    const QString printPath = PrintArtworkPath(path);
    QImage image(printPath);
    // Print copies are not cached; each call decodes the PNG again.
    if (image.isNull()) throw std::runtime_error("cannot read picture " + printPath.toStdString());
    return image;
}

QImage LoadArtwork(const QString& path) {
    // The embedded pictures never change: each is decoded once, and every
    // sheet, preview and window after the first shares that copy.
    static std::mutex lock;
    static std::map<QString, QImage> decoded;
    const std::lock_guard<std::mutex> hold(lock);
    if (const auto found = decoded.find(path); found != decoded.end()) return found->second;
    QImage image;
    // The suffix test ignores case, so ".JPG" also takes the JPEG path.
    if (path.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive)) {
        image = LoadJpegResource(path);
    } else {
        image = QImage(path);
        if (image.isNull()) throw std::runtime_error("cannot read picture " + path.toStdString());
    }
    // A failed decode throws before this line, so nothing is cached and the next call tries again.
    return decoded.emplace(path, image).first->second;
}

}  // namespace halvane
