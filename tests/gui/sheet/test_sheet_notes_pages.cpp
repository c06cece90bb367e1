// The pages after the sheet (a portrait in its frame, notes that go on over
// more pages) and the blank sheet, painted on pictures and read back from
// the PDF with qpdf.

#include "app/uLanguageFiles.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "gui/sheet/uFrmCharacterSheet.h"
#include "gui/sheet/uPortraitImage.h"

#include <QBuffer>
#include <QPainter>
#include <QProcess>
#include <QTemporaryFile>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QTest>
#include <QTextLayout>
#include <QtMath>

#include "ParsedPdf.h"

#include <memory>

using namespace halvane;
using namespace halvane::test;

namespace {

std::unique_ptr<THalvaneCharacter> Nathaniel() {
    THalvaneXMLDAO store;
    store.FileName = std::string(HALVANE_TEST_DATA_DIR) + "/sample/nathaniel.hcs";
    return store.Load();
}

std::vector<QPDFPageObjectHelper> Pages(QPDF& document) { return QPDFPageDocumentHelper(document).getAllPages(); }

// The page's content stream as it is drawn.
std::string Contents(QPDFPageObjectHelper& page) {
    std::string all;
    for (QPDFObjectHandle stream : page.getPageContents()) {
        const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
        all.append(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    }
    return all;
}

// A picture of one colour, as the window stores a portrait.
std::shared_ptr<const TPortrait> Painted(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    return PortraitFromImage(image);
}

// The red pixels' bounds on the first page after the sheet, painted at dpi.
QRect RedBounds(const TfrmCharacterSheet& sheet, double dpi, QRectF& frame) {
    const double mm = dpi / 25.4;
    QImage page(qRound(277 * mm), qRound(190 * mm), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    const auto layout = sheet.LayOutNotes(&page, dpi, dpi);
    sheet.PaintNotesPage(painter, dpi, dpi, layout, 0);
    painter.end();
    const QRectF f = TfrmCharacterSheet::PortraitFrameMm();
    frame = QRectF(f.left() * mm, f.top() * mm, f.width() * mm, f.height() * mm);
    QRect bounds;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90) bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

} // namespace

class TestSheetNotesPages : public QObject {
    Q_OBJECT

private slots:
    // Whatever its shape, the portrait fills its frame one way, keeps its
    // aspect, and stays inside the frame.
    void portraitKeepsItsAspectInsideItsFrame_data() {
        QTest::addColumn<QSize>("picture");
        QTest::newRow("panorama") << QSize(2400, 300);
        QTest::newRow("tall strip") << QSize(60, 800);
        QTest::newRow("tiny icon") << QSize(16, 16);
        QTest::newRow("three by four") << QSize(300, 400);
        QTest::newRow("landscape photo") << QSize(1600, 1200);
    }
    void portraitKeepsItsAspectInsideItsFrame() {
        QFETCH(QSize, picture);
        auto record = Nathaniel();
        record->Portrait = Painted(picture.width(), picture.height());
        TfrmCharacterSheet sheet;
        sheet.FillCharacterSheet(*record);
        QVERIFY(sheet.HasNotesPages());
        constexpr double dpi = 150;
        QRectF frame;
        const QRect red = RedBounds(sheet, dpi, frame);
        QVERIFY(!red.isEmpty());
        QVERIFY2(frame.contains(QRectF(red)), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(red.x()).arg(red.y()).arg(red.width()).arg(red.height())));
        const double wanted = double(picture.width()) / picture.height();
        const double got = double(red.width()) / red.height();
        // A pixel either way on the short side.
        const double slack = std::max(1.0 / red.width(), 1.0 / red.height()) * 2.5 * std::max(wanted, 1.0 / wanted);
        QVERIFY2(std::abs(got / wanted - 1.0) <= slack, qPrintable(QStringLiteral("aspect %1, wanted %2").arg(got).arg(wanted)));
        // It touches the frame's inner edge on the side it fills.
        const double innerWidth = frame.width() - 2 * dpi / 25.4, innerHeight = frame.height() - 2 * dpi / 25.4;
        QVERIFY2(std::abs(red.width() - innerWidth) <= 2 || std::abs(red.height() - innerHeight) <= 2,
                 qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(red.width()).arg(red.height()).arg(innerWidth).arg(innerHeight)));
    }

    // Page 1 is the same whether the character has them or not; notes that
    // run long go on over more pages, each that goes on saying so; the
    // roster gets the same pages.
    void notesGoOnOverMorePagesAndPageOneStaysTheSame() {
        auto record = Nathaniel();
        TfrmCharacterSheet plain;
        plain.FillCharacterSheet(*record);
        QVERIFY(!plain.HasNotesPages());
        const auto plainPdf = Parsed(plain.PdfDocument());
        QCOMPARE(Pages(plainPdf->Document).size(), std::size_t{1});

        QString notes;
        for (int i = 1; notes.size() < 20000; ++i)
            notes += QStringLiteral("Paragraph %1: the chorister climbs the tower \u05DE\u05DC\u05D0\u05DA \u5929\u4F7F again.\n").arg(i);
        record->Notes = notes.toStdString();
        record->Portrait = Painted(300, 400);
        TfrmCharacterSheet noted;
        noted.FillCharacterSheet(*record);
        const QByteArray pdf = noted.PdfDocument();
        const auto parsed = Parsed(pdf);
        std::vector<QPDFPageObjectHelper> pages = Pages(parsed->Document);
        QVERIFY(pages.size() >= 3);
        std::vector<QPDFPageObjectHelper> plainPages = Pages(plainPdf->Document);
        QCOMPARE(Contents(pages[0]), Contents(plainPages[0]));

        const QString second = PageText(pdf, 2);
        QVERIFY2(second.contains(u"Nathaniel") && second.contains(u"Paragraph 1:") &&
                     second.contains(u"continued on the next page"),
                 qPrintable(second));
        const QString last = PageText(pdf, static_cast<int>(pages.size()));
        QVERIFY2(last.contains(u"Nathaniel (continued)") && !last.contains(u"continued on the next page"), qPrintable(last));
        // Every paragraph printed, in order, none twice.
        QString all;
        for (int p = 2; p <= static_cast<int>(pages.size()); ++p) all += PageText(pdf, p);
        qsizetype at = 0;
        for (int i = 1; i < 20; ++i) {
            const qsizetype found = all.indexOf(QStringLiteral("Paragraph %1:").arg(i), at);
            QVERIFY2(found >= at, qPrintable(QStringLiteral("paragraph %1").arg(i)));
            at = found;
        }

        // The layout keeps every line inside the page, above the footer.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QPdfWriter device(&buffer);
        device.setResolution(300);
        const auto layout = noted.LayOutNotes(&device, 300, 300);
        QCOMPARE(layout.Pages, static_cast<int>(pages.size()) - 1);
        for (const auto& line : layout.Lines) {
            const QTextLine text = layout.Paragraphs[line.Paragraph]->lineAt(line.Line);
            const double bottom = line.At.y() + text.y() + text.height();
            QVERIFY(bottom <= 190 * 300 / 25.4);
            QVERIFY(line.At.x() + text.naturalTextWidth() <= 277 * 300 / 25.4 + 1);
        }

        QByteArray roster;
        QBuffer rosterBuffer(&roster);
        QVERIFY(rosterBuffer.open(QIODevice::WriteOnly));
        TRosterPdf rosterPdf(&rosterBuffer);
        rosterPdf.AddPage(*record);
        record->Notes.clear();
        record->Portrait.reset();
        rosterPdf.AddPage(*record);
        rosterPdf.Finish();
        QCOMPARE(Pages(Parsed(roster)->Document).size(), pages.size() + 1);
    }

    // Only a portrait, or only blanks for notes.
    void pagesFollowWhatTheCharacterHas() {
        auto record = Nathaniel();
        record->Notes = " \n\t\n";
        TfrmCharacterSheet blanks;
        blanks.FillCharacterSheet(*record);
        QCOMPARE(Pages(Parsed(blanks.PdfDocument())->Document).size(), std::size_t{1});
        record->Portrait = Painted(40, 40);
        TfrmCharacterSheet pictured;
        pictured.FillCharacterSheet(*record);
        QCOMPARE(Pages(Parsed(pictured.PdfDocument())->Document).size(), std::size_t{2});
    }

    // Pencil values: essence and the hits as empty boxes beside their
    // maximum, below the band, which paints as without them.
    void pencilLeavesPlayValuesAsBoxesBesideTheirMaximum() {
        auto record = Nathaniel();
        TfrmCharacterSheet inked, pencil;
        inked.FillCharacterSheet(*record);
        pencil.FillCharacterSheet(*record);
        pencil.SetPencil(true);
        // Nathaniel: 9 forces; corporeal 2 x Strength 4, ethereal 3 x
        // Intelligence 6, celestial 4 x Will 8.
        // pdftotext may join "/ 9" into "/9": compared without spaces.
        const QString text = PageText(pencil.PdfDocument(), 1).remove(u' ');
        for (const char* shown : {"Essence", "/9", "BodyHits", "/8", "MindHits", "/18", "SoulHits", "/32"})
            QVERIFY2(text.contains(QString::fromLatin1(shown)), qPrintable(QString::fromLatin1(shown) + u'\n' + text));
        QVERIFY(!PageText(inked.PdfDocument(), 1).contains(u"Body Hits"));

        constexpr double dpi = 100;
        const auto paint = [](const TfrmCharacterSheet& sheet) {
            QImage page(qRound(277 * dpi / 25.4), qRound(190 * dpi / 25.4), QImage::Format_RGB32);
            page.fill(Qt::white);
            QPainter painter(&page);
            sheet.PaintSheet(painter, dpi, dpi);
            return page;
        };
        const QImage a = paint(inked), b = paint(pencil);
        const int bandBottom = qCeil(TfrmCharacterSheet::BandHeightMm * dpi / 25.4);
        QCOMPARE(a.copy(0, 0, a.width(), bandBottom), b.copy(0, 0, b.width(), bandBottom));
        // The boxes: dark lines below the band where the inked sheet has none.
        int dark = 0;
        for (int y = bandBottom; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                QCOMPARE(a.pixelColor(x, y), QColor(Qt::white));
                if (b.pixelColor(x, y).lightness() < 128) ++dark;
            }
        QVERIFY(dark > 4 * 2 * 16 * dpi / 25.4);  // at least the tops and bottoms of four boxes
    }

    // The blank sheet: the captions in the language loaded, the empty
    // circles, and no value.
    void blankSheetHasCaptionsAndNoValues_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Name:");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Name:");
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Nom\u00A0:");
    }
    void blankSheetHasCaptionsAndNoValues() {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        if (language != u"en")
            QCOMPARE(LoadTranslations({language.toStdString()}, {QStringLiteral(HALVANE_TRANSLATIONS_DIR)}), language);
        const auto english = qScopeGuard([] { UnloadTranslations(); });
        TfrmCharacterSheet sheet;
        sheet.FillBlankSheet();
        QCOMPARE(sheet.Element(QStringLiteral("qrlName"))->Text, caption);
        for (const auto& e : sheet.Elements()) {
            if (e.Kind == TfrmCharacterSheet::TElementKind::Memo) QVERIFY(e.Entries.empty());
            if (e.Name.endsWith(u"Field")) QCOMPARE(e.Text, QString());
            if (e.Name.endsWith(u"ForcesCircle")) QVERIFY(!e.Picture.isNull());
        }
        const QByteArray pdf = sheet.PdfDocument();
        QCOMPARE(Pages(Parsed(pdf)->Document).size(), std::size_t{1});
        const QString text = PageText(pdf, 1);
        QVERIFY2(text.contains(caption.left(3)), qPrintable(text));
        QVERIFY2(text.contains(TfrmCharacterSheet::tr("Discords")), qPrintable(text));
        for (const QChar c : text) QVERIFY2(!c.isDigit(), qPrintable(text));
    }
};

QTEST_MAIN(TestSheetNotesPages)
#include "test_sheet_notes_pages.moc"
