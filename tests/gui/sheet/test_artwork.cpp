// The embedded artwork decodes at the sizes the sheet and the windows lay
// out for, and the JPEG adapter reports damaged data instead of returning a
// grey or partial picture.
#include "CaseNames.h"
#include "gui/sheet/uArtwork.h"
#include "gui/sheet/uJpegImage.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QCoreApplication>
#include <QImageWriter>

#include <cmath>
#include <ostream>
#include <string>
#include <string_view>

using namespace halvane;

namespace {

// A resource path and the width and height in pixels that the tests expect LoadArtwork to return
// for it.
struct TExpectedPicture {
    const char* path;
    int width;
    int height;
};

// Sizes as the sheet's picture table, the about window and the menus give them.
const TExpectedPicture JpegPictures[] = {
    {":/artwork/qriUpperBorder.jpg", 772, 62},
    {":/artwork/qriLogo.jpg", 222, 55},
    {":/artwork/qriEssence.jpg", 78, 56},
    {":/artwork/qriCorporealForcesTitle.jpg", 100, 22},
    {":/artwork/qriEtherealForcesTitle.jpg", 100, 23},
    {":/artwork/qriCelestialForcesTitle.jpg", 100, 23},
    {":/artwork/qriLowerBorder.jpg", 772, 76},
    {":/artwork/imgNoForcesCircle.jpg", 111, 107},
    {":/artwork/imgOneForcesCircle.jpg", 111, 107},
    {":/artwork/imgTwoForcesCircle.jpg", 111, 107},
    {":/artwork/imgThreeForcesCircle.jpg", 111, 107},
    {":/artwork/imgFourForcesCircle.jpg", 111, 107},
    {":/artwork/imgFiveForcesCircle.jpg", 111, 107},
    {":/artwork/imgSixForcesCircle.jpg", 111, 107},
    {":/artwork/imgAngel.jpg", 117, 154},
    {":/artwork/imgDemon.jpg", 117, 154},
    {":/artwork/aboutLogo.jpg", 220, 60},
};

// Pictures that are not JPEG. ArtworkOther checks only their size, and
// SmallPicturesHaveTransparentCorners also walks this table, skipping the bitmap.
const TExpectedPicture OtherPictures[] = {
    {":/artwork/qriDissonance.bmp", 61, 56},
    {":/artwork/miLoad.png", 20, 20},
    {":/artwork/miSave.png", 20, 20},
    {":/artwork/miPrint.png", 18, 18},
    {":/artwork/miQuit.png", 16, 16},
    {":/artwork/btNext.png", 16, 16},
};

// Lets gtest print a case as its path instead of the struct's raw bytes; it is found by
// argument-dependent lookup in this namespace.
void PrintTo(const TExpectedPicture& picture, std::ostream* out) { *out << picture.path; }

// Cases are named by the picture's file: ":/artwork/qriLogo.jpg" gives "qriLogo_jpg".
std::string PictureName(const char* path) {
    // rfind returns npos when there is no slash, and npos + 1 wraps to 0, so a bare file name is
    // kept whole.
    const std::string_view text(path);
    return test::CaseName(text.substr(text.rfind('/') + 1));
}

// A resource that cannot be opened gives an empty array, which the size assertion of
// DissonanceEmblemIsA24BitBitmap then rejects.
QByteArray ReadResource(const char* path) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// A small picture with a diagonal split, encoded by Qt, to damage in tests.
QByteArray SampleJpeg() {
    // The test x > y splits the 64x48 picture along a diagonal: red where x exceeds y, blue
    // elsewhere. The two halves give DecodesASampleWithItsColours a colour it can check at each
    // point.
    QImage image(64, 48, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, x > y ? QColor(200, 30, 30) : QColor(20, 20, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    // ASSERT_* cannot be used in a function that returns a value, so a failed write is only
    // recorded. The empty bytes then go on to the caller's own checks.
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

class ArtworkJpeg : public testing::TestWithParam<TExpectedPicture> {};

TEST_P(ArtworkJpeg, DecodesThroughLibjpegAtItsSize) {
    const TExpectedPicture expected = GetParam();
    const QImage image = LoadArtwork(QString::fromLatin1(expected.path));
    // Only the JPEG artwork is held to a format: it must come back as 24-bit RGB.
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    EXPECT_EQ(image.width(), expected.width);
    EXPECT_EQ(image.height(), expected.height);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ArtworkJpeg, testing::ValuesIn(JpegPictures),
                         test::NameCasesBy([](const TExpectedPicture& p) { return PictureName(p.path); }));

class ArtworkOther : public testing::TestWithParam<TExpectedPicture> {};

TEST_P(ArtworkOther, LoadsAtItsSize) {
    const TExpectedPicture expected = GetParam();
    const QImage image = LoadArtwork(QString::fromLatin1(expected.path));
    EXPECT_EQ(image.width(), expected.width);
    EXPECT_EQ(image.height(), expected.height);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ArtworkOther, testing::ValuesIn(OtherPictures),
                         test::NameCasesBy([](const TExpectedPicture& p) { return PictureName(p.path); }));

TEST(Artwork, DissonanceEmblemIsA24BitBitmap) {
    const QByteArray bmp = ReadResource(":/artwork/qriDissonance.bmp");
    // 30 bytes reach past offset 29, the last byte read below; "BM" is the bitmap signature at the
    // start of the file.
    ASSERT_GE(bmp.size(), 30);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    // biBitCount, little-endian, at offset 28 of the file.
    const int bits = static_cast<unsigned char>(bmp[28]) | (static_cast<unsigned char>(bmp[29]) << 8);
    EXPECT_EQ(bits, 24);
}

TEST(Artwork, SmallPicturesHaveTransparentCorners) {
    for (const TExpectedPicture& picture : OtherPictures) {
        // The bitmap is skipped here, since a 24-bit bitmap has no alpha channel to test.
        if (std::string(picture.path).ends_with(".bmp")) continue;
        const QImage image = LoadArtwork(QString::fromLatin1(picture.path));
        EXPECT_TRUE(image.hasAlphaChannel()) << picture.path;
        // Only the bottom-left pixel is sampled; alpha 0 means that corner is fully transparent.
        EXPECT_EQ(image.pixelColor(0, image.height() - 1).alpha(), 0) << picture.path;
    }
}

TEST(Artwork, ForceCirclesDifferInTheirDarkSegments) {
    // Each circle must show one more dark segment than the one before: a
    // wrong or duplicated picture would print the wrong number of forces.
    double previous = -1.0;
    // The circles are visited in table order, from no forces to six. Starting previous at -1 lets
    // the first circle pass even if it is pure white, with darkness 0.
    for (const TExpectedPicture& picture : JpegPictures) {
        if (!std::string(picture.path).ends_with("ForcesCircle.jpg")) continue;
        const QImage image = LoadArtwork(QString::fromLatin1(picture.path));
        // Each pixel adds 255 minus its grey level: white adds 0 and black adds 255. More dark
        // segments therefore give a larger sum.
        double darkness = 0.0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) darkness += 255 - qGray(image.pixel(x, y));
        EXPECT_GT(darkness, previous) << picture.path;
        previous = darkness;
    }
}

// The sheet's pictures and their print copies: the same drawing, so a
// picture redrawn without its copy (or the other way round) shows here.
const char* const SheetPictures[] = {
    ":/artwork/qriUpperBorder.jpg",      ":/artwork/qriLogo.jpg",
    ":/artwork/qriEssence.jpg",          ":/artwork/qriCorporealForcesTitle.jpg",
    ":/artwork/qriEtherealForcesTitle.jpg", ":/artwork/qriCelestialForcesTitle.jpg",
    ":/artwork/qriDissonance.bmp",       ":/artwork/qriLowerBorder.jpg",
    ":/artwork/imgOneForcesCircle.jpg",  ":/artwork/imgTwoForcesCircle.jpg",
    ":/artwork/imgThreeForcesCircle.jpg", ":/artwork/imgFourForcesCircle.jpg",
    ":/artwork/imgFiveForcesCircle.jpg", ":/artwork/imgSixForcesCircle.jpg",
    ":/artwork/imgAngel.jpg",            ":/artwork/imgDemon.jpg",
};

class PrintCopy : public testing::TestWithParam<const char*> {};

// The mean difference per channel of two pictures seen at an eighth of the
// screen size: fine lines, drawn sharper in the print copy, and JPEG noise
// average out there; a different drawing does not.
double CoarseDifference(const QImage& a, const QImage& b) {
    // Adding 7 before dividing rounds up, so no side shrinks to 0. The 772x62 border becomes 97x8,
    // and the 61x56 emblem becomes 8x7.
    const QSize coarse((a.width() + 7) / 8, (a.height() + 7) / 8);
    // Both pictures are scaled to the coarse size taken from the screen picture, so the larger
    // print copy is reduced further. RGB32 lets pixel() return comparable values whatever the
    // source format was.
    const QImage x = a.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage y = b.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    double sum = 0.0;
    for (int j = 0; j < coarse.height(); ++j)
        for (int i = 0; i < coarse.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // Divides by three channels times the coarse pixel count, giving the mean absolute difference
    // per channel on the 0 to 255 scale.
    return sum / (3.0 * coarse.width() * coarse.height());
}

TEST_P(PrintCopy, IsTheSamePictureAtFourTimesThePixels) {
    const QString path = QString::fromLatin1(GetParam());
    const QImage screen = LoadArtwork(path);
    const QImage print = LoadPrintArtwork(path);
    // The print copy must be PrintScale times the screen size in both dimensions and opaque. Once
    // both are coarsened, it must stay within a mean of 3 levels per channel.
    ASSERT_EQ(print.size(), screen.size() * PrintScale);
    EXPECT_FALSE(print.hasAlphaChannel());
    EXPECT_LT(CoarseDifference(screen, print), 3.0);
}

// Compares ForcesCircles[i] on screen with the print copy of ForcesCircles[i + 1], for i from 0 to
// 4. Each neighbouring pair must differ by more than 6, well above the threshold of 3 used for a
// picture and its own copy.
TEST(PrintCopy, TellsNeighbouringCirclesApart) {
    // The measure above must see one dark segment more or less (about 9,
    // where a picture and its own copy stay below 2).
    for (int i = 0; i + 1 < 6; ++i)
        EXPECT_GT(CoarseDifference(LoadArtwork(QString::fromLatin1(artwork::ForcesCircles[i])),
                                   LoadPrintArtwork(QString::fromLatin1(artwork::ForcesCircles[i + 1]))),
                  6.0)
            << i;
}

INSTANTIATE_TEST_SUITE_P(Pictures, PrintCopy, testing::ValuesIn(SheetPictures), test::NameCasesBy(PictureName));

TEST(JpegDecoder, DecodesASampleWithItsColours) {
    const QImage image = DecodeJpeg(SampleJpeg());
    ASSERT_EQ(image.size(), QSize(64, 48));
    // (60,5) lies in the red half and (5,40) in the blue half, far from the diagonal where JPEG
    // blurs the colours. The bounds of 150 and 80 leave room for compression error.
    const QColor red = image.pixelColor(60, 5);
    const QColor blue = image.pixelColor(5, 40);
    EXPECT_GT(red.red(), 150);
    EXPECT_LT(red.blue(), 80);
    EXPECT_GT(blue.blue(), 150);
    EXPECT_LT(blue.red(), 80);
}

// A one-channel JPEG must still decode to RGB888, with its grey of 128 kept within 3 levels in the
// green channel.
TEST(JpegDecoder, DecodesGrayscaleAsRgb) {
    QImage gray(16, 16, QImage::Format_Grayscale8);
    gray.fill(128);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&buffer, "jpeg").write(gray));
    const QImage image = DecodeJpeg(bytes);
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    EXPECT_NEAR(image.pixelColor(8, 8).green(), 128, 3);
}

// A named way to damage a good JPEG: make receives the sample's bytes and returns a damaged copy.
struct TDamage {
    const char* name;
    QByteArray (*make)(const QByteArray& good);
};

const TDamage Damages[] = {
    {"empty", [](const QByteArray&) { return QByteArray(); }},
    {"garbage", [](const QByteArray&) { return QByteArray(500, '\x5a'); }},
    {"header only", [](const QByteArray& good) { return good.left(20); }},
    // Cut inside the picture data: libjpeg fills the rest grey and only warns.
    {"truncated", [](const QByteArray& good) { return good.left(good.size() * 2 / 3); }},
    {"missing end marker", [](const QByteArray& good) { return good.left(good.size() - 2); }},
    {"scrambled data", [](const QByteArray& good) {
         QByteArray bad = good;
         // Overwrites every seventh byte with 0xFF, from the middle up to but not including the
         // last two bytes. The file keeps its ending while the data before it is broken.
         for (qsizetype i = bad.size() / 2; i < bad.size() - 2; i += 7) bad[i] = '\xff';
         return bad;
     }},
};

void PrintTo(const TDamage& damage, std::ostream* out) { *out << damage.name; }

class JpegDamage : public testing::TestWithParam<TDamage> {};

// Each case builds a fresh sample, damages it, and expects EJpegError instead of a returned image.
TEST_P(JpegDamage, IsReportedAsAnError) {
    const QByteArray bad = GetParam().make(SampleJpeg());
    EXPECT_THROW(DecodeJpeg(bad), EJpegError);
}

// Cases are named from the name member, through the pointer to that member.
INSTANTIATE_TEST_SUITE_P(Cases, JpegDamage, testing::ValuesIn(Damages), test::NameCasesBy(&TDamage::name));

// The exception must carry a message; an empty what() fails the test.
TEST(JpegDecoder, ErrorCarriesLibjpegMessage) {
    try {
        DecodeJpeg(QByteArray(100, '\0'));
        FAIL() << "garbage decoded";
    } catch (const EJpegError& e) {
        EXPECT_NE(std::string(e.what()), "");
    }
}

// A failed decode must not spoil the next one: the sample decoded right after it must still come
// back at 64x48.
TEST(JpegDecoder, DecoderStillWorksAfterAFailure) {
    EXPECT_THROW(DecodeJpeg(QByteArray(64, '\x01')), EJpegError);
    EXPECT_EQ(DecodeJpeg(SampleJpeg()).size(), QSize(64, 48));
}

// A missing JPEG resource must raise EJpegError from the JPEG loader. A missing PNG loaded through
// LoadArtwork must raise std::runtime_error.
TEST(ArtworkLoader, MissingResourcesAreErrors) {
    EXPECT_THROW(LoadJpegResource(QStringLiteral(":/artwork/noSuchPicture.jpg")), EJpegError);
    EXPECT_THROW(LoadArtwork(QStringLiteral(":/artwork/noSuchPicture.png")), std::runtime_error);
}

}  // namespace

// A QCoreApplication exists for the whole run, so Qt can find its image plugins, such as the JPEG
// writer that SampleJpeg uses.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
