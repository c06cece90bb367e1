// The artwork check passes committed pictures that another machine draws a
// level apart in a few pixels, and still fails a changed drawing, a damaged
// picture, and a picture missing or left over. Each case starts from copies of
// committed pictures in a scratch "committed" folder and the same pictures
// in a "drawn" one, as the generator would have written them, and changes one.
#include "ArtworkCheck.h"
#include "CaseNames.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace halvane;
using halvane::test::CompareArtwork;
using halvane::test::TArtworkComparison;

namespace {

namespace fs = std::filesystem;

const fs::path Artwork = HALVANE_ARTWORK_DIR;
const std::string QuitPicture = "miQuit.png";
const std::string Icon = "icons/hicolor/16x16/apps/org.example.HalvaneCharacterSheet.png";
const std::string ScalableIcon = "icons/hicolor/scalable/apps/org.example.HalvaneCharacterSheet.svg";
const std::string Angel = "imgAngel.jpg";

QImage Load(const fs::path& file) { return QImage(QString::fromStdString(file.string())); }

void Save(const QImage& image, const fs::path& file) {
    fs::create_directories(file.parent_path());
    QImageWriter writer(QString::fromStdString(file.string()));
    if (file.extension() == ".jpg") {
        // As the generator writes its JPEGs.
        writer.setFormat("jpeg");
        writer.setQuality(92);
        writer.setOptimizedWrite(true);
        ASSERT_TRUE(writer.write(image.convertToFormat(QImage::Format_RGB888))) << writer.errorString().toStdString();
    } else {
        writer.setFormat(file.extension() == ".png" ? "png" : "bmp");
        ASSERT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    }
}

// Changes one channel (0 red, 1 green, 2 blue, 3 alpha) of each pixel by delta.
QImage Nudge(QImage image, const std::vector<QPoint>& pixels, int channel, int delta) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (const QPoint& at : pixels) {
        const QRgb p = image.pixel(at);
        int c[4] = {qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
        c[channel] = std::clamp(c[channel] + delta, 0, 255);
        image.setPixel(at, qRgba(c[0], c[1], c[2], c[3]));
    }
    return image;
}

// Moves every colour channel of a block by 60 levels, down where up would
// not fit.
QImage MoveBlock(QImage image, const QRect& block) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    const auto move = [](int c) { return c + 60 <= 255 ? c + 60 : c - 60; };
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            image.setPixel(x, y, qRgba(move(qRed(p)), move(qGreen(p)), move(qBlue(p)), qAlpha(p)));
        }
    return image;
}

// Pixels inside the opaque part of the quit picture.
const std::vector<QPoint> QuitInside = {{3, 3}, {5, 6}, {7, 9}, {4, 12}, {9, 4}};

struct TFolders {
    fs::path Committed;
    fs::path Drawn;
    // The drawing behind the angel's JPEG (the committed one, decoded).
    QImage AngelDrawing;
};

struct TCheckCase {
    const char* What;
    std::function<void(TFolders&)> Change;
    // The parts of the one problem the check must report; none when it must pass.
    std::vector<std::string> Problem;
    // When the check must pass: the start of its one note on a picture that
    // differs within the tolerance; empty when no picture may differ at all.
    std::string WithinTolerance;
};

class ArtworkCheck : public testing::TestWithParam<TCheckCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.isValid());
        folders_.Committed = fs::path(scratch_.path().toStdString()) / "committed";
        folders_.Drawn = fs::path(scratch_.path().toStdString()) / "drawn";
        folders_.AngelDrawing = Load(Artwork / Angel);
        ASSERT_FALSE(folders_.AngelDrawing.isNull());
        for (const fs::path& folder : {folders_.Committed, folders_.Drawn}) {
            for (const std::string& file : {QuitPicture, Icon, ScalableIcon}) {
                fs::create_directories((folder / file).parent_path());
                fs::copy_file(Artwork / file, folder / file);
            }
            // Both JPEGs come from one encoder, as on a machine that draws
            // the pictures anew; the committed file itself went through it once.
            Save(folders_.AngelDrawing, folder / Angel);
        }
        // The artwork folder holds the generator too, which is no picture.
        fs::create_directories(folders_.Committed / "generator");
        std::ofstream(folders_.Committed / "generator/main.cpp") << "int main() {}\n";
    }

    QTemporaryDir scratch_;
    TFolders folders_;
};

TEST_P(ArtworkCheck, PassesRoundingAndFailsChanges) {
    const TCheckCase& c = GetParam();
    c.Change(folders_);
    const TArtworkComparison result = CompareArtwork(folders_.Committed, folders_.Drawn);
    if (c.Problem.empty()) {
        EXPECT_EQ(result.Problems, std::vector<std::string>{});
        // Passed because each picture was compared, not because none was.
        EXPECT_EQ(result.Compared, 4);
        if (c.WithinTolerance.empty()) {
            EXPECT_EQ(result.WithinTolerance, std::vector<std::string>{});
        } else {
            ASSERT_EQ(result.WithinTolerance.size(), 1u);
            EXPECT_EQ(result.WithinTolerance.front().rfind(c.WithinTolerance, 0), 0u) << result.WithinTolerance.front();
        }
    } else {
        ASSERT_EQ(result.Problems.size(), 1u);
        for (const std::string& part : c.Problem)
            EXPECT_NE(result.Problems.front().find(part), std::string::npos) << result.Problems.front();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArtworkCheck,
    testing::Values(
        TCheckCase{"SamePictures", [](TFolders&) {}, {}, ""},
        TCheckCase{"PngWithAFewPixelsOneLevelApart",
                   [](TFolders& f) {
                       Save(Nudge(Load(f.Drawn / QuitPicture), QuitInside, 0, 1), f.Drawn / QuitPicture);
                   },
                   {},
                   "miQuit.png: 5 of 256 pixels differ, by up to 1 level (allowed: at most 16 pixels, by up to "
                   "2 levels)"},
        // Rounding changes the partly covered edge of a drawing most: there
        // the stored colour and the coverage may each move by a level.
        TCheckCase{"PngEdgeOneLevelApart",
                   [](TFolders& f) {
                       const QImage icon = Load(f.Drawn / Icon);
                       const std::vector<QPoint> edge = {{5, 0}, {10, 0}, {0, 5}, {15, 10}};
                       Save(Nudge(Nudge(icon, edge, 1, -1), {{6, 0}}, 3, 1), f.Drawn / Icon);
                   },
                   {}, Icon + ": "},
        // Six pixels one level apart in the drawing: once encoded, some 200
        // pixels come out a few levels apart, beyond what a PNG may differ.
        TCheckCase{"JpegDrawnOneLevelApart",
                   [](TFolders& f) {
                       const std::vector<QPoint> pixels = {{112, 150}, {13, 54}, {4, 153},
                                                           {92, 128},  {54, 123}, {34, 31}};
                       Save(Nudge(f.AngelDrawing, pixels, 1, 1), f.Drawn / Angel);
                   },
                   {}, "imgAngel.jpg: "},
        TCheckCase{"PngBlockMovedBy60Levels",
                   [](TFolders& f) {
                       Save(MoveBlock(Load(f.Drawn / QuitPicture), QRect(3, 3, 6, 6)), f.Drawn / QuitPicture);
                   },
                   {"miQuit.png: differs from what the generator draws: 36 of 256 pixels differ, by up to 60 levels"},
                   ""},
        TCheckCase{"JpegBlockMovedBy60Levels",
                   [](TFolders& f) { Save(MoveBlock(f.AngelDrawing, QRect(50, 70, 6, 6)), f.Drawn / Angel); },
                   {"imgAngel.jpg: differs from what the generator draws: ", " pixels differ, by up to "}, ""},
        TCheckCase{"PictureOfAnotherSize",
                   [](TFolders& f) { Save(Load(f.Drawn / Icon).copy(0, 0, 17, 17), f.Drawn / Icon); },
                   {Icon + ": differs from what the generator draws: the sizes differ: 17x17 pixels where 16x16 were "
                           "expected"},
                   ""},
        TCheckCase{"PictureNoLongerDrawn", [](TFolders& f) { fs::remove(f.Drawn / QuitPicture); },
                   {"miQuit.png: committed, but the generator no longer draws it"}, ""},
        TCheckCase{"PictureNotCommitted",
                   [](TFolders& f) { fs::copy_file(f.Drawn / QuitPicture, f.Drawn / "miNew.png"); },
                   {"miNew.png: drawn, but not committed"}, ""},
        TCheckCase{"SvgTextChanged", [](TFolders& f) { std::ofstream(f.Drawn / ScalableIcon, std::ios::app) << " "; },
                   {ScalableIcon + ": differs from what the generator writes"}, ""},
        TCheckCase{"DamagedCommittedJpeg",
                   [](TFolders& f) { fs::resize_file(f.Committed / Angel, fs::file_size(f.Committed / Angel) / 2); },
                   {"imgAngel.jpg: the committed picture cannot be decoded: "}, ""}),
    test::NameCasesBy(&TCheckCase::What));

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
