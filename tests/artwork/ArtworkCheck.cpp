/*
 * Compares a committed artwork folder with a freshly drawn one and gathers the findings in a
 * TArtworkComparison. CompareArtwork lists both folders as sets of relative paths and reports
 * files found on only one side. It then sorts each shared file by its lowercased suffix: JPEG, PNG
 * and BMP files are decoded and handed to ComparePixels with the tolerance of their kind, and any
 * other file is compared byte for byte. Decode is the one place that picks a decoder, and it
 * passes the reason for a failure out through its error argument. A problem with one file never
 * stops the others from being checked.
 */
#include "ArtworkCheck.h"

#include "gui/sheet/uJpegImage.h"

#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

namespace halvane::test {
namespace {

namespace fs = std::filesystem;

// The kind picks both the decoder and the tolerance; SVG files fall under Other and are compared
// by their bytes.
enum class EKind { Jpeg, Lossless, Other };

EKind KindOf(const fs::path& file) {
    std::string suffix = file.extension().string();
    // Lowercasing makes ".JPG" and ".Jpeg" count as JPEG, and the cast through unsigned char keeps
    // tolower defined for bytes above 127.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (suffix == ".jpg" || suffix == ".jpeg") return EKind::Jpeg;
    if (suffix == ".png" || suffix == ".bmp") return EKind::Lossless;
    return EKind::Other;
}

// The artwork folder also holds the generator and the build files.
bool IsPicture(const fs::path& file) { return KindOf(file) != EKind::Other || file.extension() == ".svg"; }

// The files under folder, as paths relative to it with '/' between folders.
std::set<std::string> FilesUnder(const fs::path& folder, bool picturesOnly) {
    std::set<std::string> files;
    // A missing folder gives an empty set instead of a throwing walk, so every file on the other
    // side is then reported as missing or extra.
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (!picturesOnly || IsPicture(entry.path())))
            files.insert(entry.path().lexically_relative(folder).generic_string());
    return files;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The file is read whole in binary mode, so no line endings are translated before the bytes
    // are compared.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The picture's pixels, or nothing with the reason in error. JPEGs go through
// the program's own decoder, which refuses a damaged file instead of
// returning a grey picture.
std::optional<QImage> Decode(const fs::path& file, EKind kind, std::string& error) {
    const QString path = QString::fromStdString(file.string());
    if (kind == EKind::Jpeg) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) {
            error = in.errorString().toStdString();
            return std::nullopt;
        }
        try {
            // DecodeJpeg is given the whole file's bytes, and an EJpegError it throws becomes
            // nothing, with its message kept in error.
            return DecodeJpeg(in.readAll());
        } catch (const EJpegError& e) {
            error = e.what();
            return std::nullopt;
        }
    }
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) {
        error = reader.errorString().toStdString();
        return std::nullopt;
    }
    return image;
}

} // namespace

TArtworkComparison CompareArtwork(const fs::path& committed, const fs::path& drawn) {
    TArtworkComparison result;
    const std::set<std::string> committedFiles = FilesUnder(committed, true);
    const std::set<std::string> drawnFiles = FilesUnder(drawn, false);
    for (const std::string& file : committedFiles)
        if (!drawnFiles.contains(file))
            result.Problems.push_back(file + ": committed, but the generator no longer draws it");
    for (const std::string& file : drawnFiles) {
        if (!committedFiles.contains(file)) {
            result.Problems.push_back(file + ": drawn, but not committed");
            continue;
        }
        // Compared counts every file present on both sides, including SVGs and pictures that later
        // fail to decode.
        ++result.Compared;
        const EKind kind = KindOf(file);
        if (kind == EKind::Other) {
            // The SVG icons are text the generator writes with two decimals;
            // their bytes do not depend on the machine's painting.
            if (ReadBytes(committed / file) != ReadBytes(drawn / file))
                result.Problems.push_back(file + ": differs from what the generator writes");
            continue;
        }
        // One error string serves both decodes; it is read only right after the decode that set it
        // has failed.
        std::string error;
        const std::optional<QImage> old = Decode(committed / file, kind, error);
        if (!old) {
            result.Problems.push_back(file + ": the committed picture cannot be decoded: " + error);
            continue;
        }
        const std::optional<QImage> now = Decode(drawn / file, kind, error);
        if (!now) {
            result.Problems.push_back(file + ": the drawn picture cannot be decoded: " + error);
            continue;
        }
        const TPixelComparison comparison =
            ComparePixels(*old, *now, kind == EKind::Jpeg ? JpegArtworkTolerance : LosslessArtworkTolerance);
        // A match that still has differing pixels is noted with its numbers, while identical
        // pixels leave no note.
        if (!comparison.Matches())
            result.Problems.push_back(file + ": differs from what the generator draws: " + comparison.Describe());
        else if (comparison.DifferingPixels > 0)
            result.WithinTolerance.push_back(file + ": " + comparison.Describe());
    }
    return result;
}

} // namespace halvane::test
