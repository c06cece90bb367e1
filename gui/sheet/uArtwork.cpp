#include "gui/sheet/uArtwork.h"

#include "gui/sheet/uJpegImage.h"

#include <QFileInfo>

#include <stdexcept>

namespace halvane {

QString PrintArtworkPath(const QString& path) {
    return QStringLiteral(":/artwork/print/") + QFileInfo(path).completeBaseName() + QStringLiteral(".png");
}

QImage LoadPrintArtwork(const QString& path) {
    const QString printPath = PrintArtworkPath(path);
    QImage image(printPath);
    if (image.isNull()) throw std::runtime_error("cannot read picture " + printPath.toStdString());
    return image;
}

QImage LoadArtwork(const QString& path) {
    if (path.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive)) return LoadJpegResource(path);
    QImage image(path);
    if (image.isNull()) throw std::runtime_error("cannot read picture " + path.toStdString());
    return image;
}

}  // namespace halvane
