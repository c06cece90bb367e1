// The character sheet's report: what the fill puts into each element, and
// what the one painting routine lays out on an image and in a PDF file.

#include "core/creation/uRandomCharacter.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "gui/sheet/uArtwork.h"
#include "gui/sheet/uFrmCharacterSheet.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>

using namespace halvane;

namespace {

std::unique_ptr<THalvaneCharacter> LoadFixture(const char* name) {
    THalvaneXMLDAO store;
    store.FileName = std::string(HALVANE_TEST_DATA_DIR) + "/" + name;
    return store.Load();
}

QImage Render(const TfrmCharacterSheet& sheet, double dpi) {
    const auto mm = [dpi](double v) { return static_cast<int>(v * dpi / 25.4 + 0.5); };
    QImage image(mm(TfrmCharacterSheet::BandWidthMm), mm(TfrmCharacterSheet::BandHeightMm), QImage::Format_RGB32);
    // Fonts take their size from the device's resolution.
    image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
    image.fill(Qt::magenta);
    QPainter painter(&image);
    sheet.PaintSheet(painter, dpi, dpi);
    painter.end();
    return image;
}

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::unique_ptr<TfrmCharacterSheet> FilledSheet(const THalvaneCharacter& record) {
    auto sheet = std::make_unique<TfrmCharacterSheet>();
    sheet->FillCharacterSheet(record);
    return sheet;
}

// One word of a PDF's text with its box, in millimetres from the band's
// top-left corner (the page's printable area).
struct TWord {
    QRectF Box;
    QString Text;
};

std::vector<TWord> PdfWords(const QString& pdf) {
    const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    const auto mm = [](const QString& points) { return points.toDouble() * 25.4 / 72.0 - TfrmCharacterSheet::MarginMm; };
    std::vector<TWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString text = m.captured(5);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        words.push_back({QRectF(QPointF(mm(m.captured(1)), mm(m.captured(2))), QPointF(mm(m.captured(3)), mm(m.captured(4)))),
                         text});
    }
    return words;
}

QRectF Box(const TfrmCharacterSheet::TElement& e) { return QRectF(e.Left, e.Top, e.Width, e.Height); }

// The lines of text a memo shows in the PDF, top to bottom, each with the
// left edge of its first word.
std::vector<std::pair<double, QString>> MemoLinesInPdf(const std::vector<TWord>& words,
                                                       const TfrmCharacterSheet::TElement& memo) {
    std::map<long, std::vector<const TWord*>> rows;
    for (const TWord& w : words)
        if (Box(memo).contains(w.Box.center())) rows[std::lround(w.Box.top() * 10)].push_back(&w);
    std::vector<std::pair<double, QString>> lines;
    for (auto& [top, row] : rows) {
        std::sort(row.begin(), row.end(), [](const TWord* a, const TWord* b) { return a->Box.left() < b->Box.left(); });
        QStringList texts;
        for (const TWord* w : row) texts << w->Text;
        lines.emplace_back(row.front()->Box.left(), texts.join(QLatin1Char(' ')));
    }
    return lines;
}

// Pixels where two renders differ.
std::vector<bool> Changed(const QImage& a, const QImage& b) {
    std::vector<bool> out(static_cast<std::size_t>(a.width()) * static_cast<std::size_t>(a.height()));
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width()) + static_cast<std::size_t>(x)] =
                a.pixel(x, y) != b.pixel(x, y);
    return out;
}

std::unique_ptr<THalvaneCharacter> WithoutResources(const char* fixture) {
    auto record = LoadFixture(fixture);
    record->Resources.Clear();
    return record;
}

} // namespace

class TestSheetPainter : public QObject {
    Q_OBJECT

private slots:
    void fillPutsTheRecordsPicturesInTheirPlaces() {
        auto record = LoadFixture("sample/nathaniel.hcs");
        TfrmCharacterSheet sheet;
        sheet.FillCharacterSheet(*record);
        QCOMPARE(sheet.Element(QStringLiteral("qriCorporealForcesCircle"))->Picture,
                 LoadArtwork(QString::fromLatin1(artwork::ForcesCircles[1])));
        QCOMPARE(sheet.Element(QStringLiteral("qriCelestialForcesCircle"))->Picture,
                 LoadArtwork(QString::fromLatin1(artwork::ForcesCircles[3])));
        QCOMPARE(sheet.Element(QStringLiteral("qriCelestialTypeImage"))->Picture,
                 LoadArtwork(QString::fromLatin1(artwork::Angel)));
        QCOMPARE(sheet.Element(QStringLiteral("qrlSuperiorField"))->Text, QStringLiteral("Blandine"));
        QCOMPARE(sheet.Element(QStringLiteral("qrmDiscords"))->Lines,
                 (QStringList{QStringLiteral("Merciful, lvl 1"), QStringLiteral("Fear, lvl 1")}));

        THalvaneCharacter mundane;
        mundane.Concept = 8;
        TfrmCharacterSheet empty;
        empty.FillCharacterSheet(mundane);
        for (const char* place : {"qriCorporealForcesCircle", "qriEtherealForcesCircle", "qriCelestialForcesCircle",
                                  "qriCelestialTypeImage"})
            QVERIFY2(empty.Element(QString::fromLatin1(place))->Picture.isNull(), place);
        QVERIFY(!empty.Element(QStringLiteral("qriUpperBorder"))->Picture.isNull());
    }

    void overfilledMemoStaysInsideItsBox() {
        auto record = LoadFixture("sample/nathaniel.hcs");
        TfrmCharacterSheet plain;
        plain.FillCharacterSheet(*record);
        for (int i = 0; i < 60; ++i) {
            auto discord = std::make_unique<TDiscord>();
            discord->Name = "A discord with a rather long name number " + std::to_string(i);
            discord->Level = 1;
            record->Resources.Add(std::move(discord));
        }
        TfrmCharacterSheet full;
        full.FillCharacterSheet(*record);
        QCOMPARE(full.Element(QStringLiteral("qrmDiscords"))->Lines.size(), 62);

        const double dpi = 150;
        const QImage before = Render(plain, dpi);
        const QImage after = Render(full, dpi);
        const TfrmCharacterSheet::TElement* memo = full.Element(QStringLiteral("qrmDiscords"));
        const QRectF box(memo->Left * dpi / 25.4, memo->Top * dpi / 25.4, memo->Width * dpi / 25.4,
                         memo->Height * dpi / 25.4);
        int changedInside = 0, changedOutside = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    (box.adjusted(-1, -1, 1, 1).contains(QPointF(x + 0.5, y + 0.5)) ? changedInside : changedOutside)++;
                }
        QVERIFY(changedInside > 0);
        QCOMPARE(changedOutside, 0);
    }

    void labelsArePaintedOpaqueAndTheBandWhite() {
        auto record = LoadFixture("store/example.hcs");
        TfrmCharacterSheet sheet;
        sheet.FillCharacterSheet(*record);
        const QImage image = Render(sheet, 96);
        QCOMPARE(QColor(image.pixel(image.width() - 2, image.height() - 2)), QColor(Qt::white));
        // The name field starts at 91.0 mm, 21.2 mm: dark text inside it.
        int dark = 0;
        for (int y = 81; y < 95; ++y)
            for (int x = 344; x < 420; ++x) dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        QVERIFY2(dark > 20, qPrintable(QString::number(dark)));
    }

    void pdfOfTheExampleIsOneLandscapeA4Page() {
        auto record = LoadFixture("store/example.hcs");
        TfrmCharacterSheet sheet;
        sheet.FillCharacterSheet(*record);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("nathaniel.pdf"));
        sheet.WritePdf(pdf);
        const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("842 x 595 pts (A4)")), qPrintable(info));
        // A memo line may wrap; read the text in reading order with its blanks joined.
        const QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
        for (const char* expected : {"Nathaniel", "Blandine", "Seraphim", "Lucid Dreams", "Seraphim of Dreams",
                                     "Knowledge (Int), lvl 2", "Celestial Song of Dreams, lvl 2",
                                     "Vessel: Human, lvl 1, cha 0, role 0, status 0", "Attunements & Distinctions",
                                     "Discords", "Strength", "Perception"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);

        QVERIFY_THROWS_EXCEPTION(std::runtime_error, sheet.WritePdf(folder.filePath(QStringLiteral("no/such/dir/x.pdf"))));
    }

    // A 60-character name, a 45-character word and forty traits: every word
    // of the PDF's text stands clear of the others, the fields end before
    // the next element on their row, and each cut memo counts what it left out.
    void overfullSheetKeepsEveryWordClearAndCountsWhatItLeavesOut() {
        auto record = LoadFixture("sheet/overfull.hcs");
        QCOMPARE(record->Name.size(), std::size_t{60});
        QCOMPARE(record->Word.size(), std::size_t{45});
        auto sheet = FilledSheet(*record);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("overfull.pdf"));
        sheet->WritePdf(pdf);
        const std::vector<TWord> words = PdfWords(pdf);
        QVERIFY(words.size() > 100);

        for (std::size_t i = 0; i < words.size(); ++i)
            for (std::size_t j = i + 1; j < words.size(); ++j) {
                const QRectF overlap = words[i].Box.intersected(words[j].Box);
                QVERIFY2(overlap.width() < 0.05 || overlap.height() < 0.05,
                         qPrintable(words[i].Text + QStringLiteral(" / ") + words[j].Text));
            }

        auto find = [&words](const QString& text) -> const TWord* {
            for (const TWord& w : words)
                if (w.Text == text) return &w;
            return nullptr;
        };
        const TWord* kind = find(QStringLiteral("Kind:"));
        const TWord* word = find(QStringLiteral("Word:"));
        QVERIFY(kind != nullptr && word != nullptr);
        const double essenceLeft = sheet->Element(QStringLiteral("qriEssence"))->Left;
        struct TRow {
            const char* field;
            double right;
            QString first;
        };
        for (const TRow& row : {TRow{"qrlNameField", kind->Box.left(), QStringLiteral("Aurelianus")},
                                TRow{"qrlWordField", essenceLeft, QStringLiteral("Unyielding")},
                                TRow{"qrlCelestialKindField", essenceLeft, QStringLiteral("Kyriotates")}}) {
            const TfrmCharacterSheet::TElement* field = sheet->Element(QString::fromLatin1(row.field));
            QStringList shown;
            for (const TWord& w : words)
                if (std::abs(w.Box.center().y() - (field->Top + 2.0)) < 2.0 && w.Box.left() >= field->Left - 0.1 &&
                    w.Box.left() < row.right) {
                    shown << w.Text;
                    QVERIFY2(w.Box.right() < row.right, qPrintable(w.Text));
                }
            QVERIFY2(!shown.isEmpty() && shown.front() == row.first, row.field);
        }
        // The long ones are shortened, and say so.
        QVERIFY(find(QStringLiteral("Watch")) == nullptr);
        QVERIFY(find(QStringLiteral("Roads")) == nullptr);

        const TSheetContent& content = sheet->Content();
        struct TMemo {
            const char* name;
            std::size_t entries;
        };
        int cut = 0;
        for (const TMemo& memo : {TMemo{"qrmAttunementsAndDistinctions", content.AttunementsAndDistinctions.size()},
                                  TMemo{"qrmCorporealTraits", content.CorporealTraits.size()},
                                  TMemo{"qrmEtherealTraits", content.EtherealTraits.size()},
                                  TMemo{"qrmCelestialTraits", content.CelestialTraits.size()},
                                  TMemo{"qrmDiscords", content.Discords.size()}}) {
            const TfrmCharacterSheet::TElement* element = sheet->Element(QString::fromLatin1(memo.name));
            const auto lines = MemoLinesInPdf(words, *element);
            QVERIFY2(!lines.empty(), memo.name);
            // Entries begin at the memo's left edge; their continuations are indented.
            std::size_t starts = 0;
            for (const auto& [left, text] : lines) {
                if (left < element->Left + 0.5) ++starts;
                else QVERIFY2(left > element->Left + 2.0, qPrintable(text));
            }
            const QRegularExpressionMatch more =
                QRegularExpression(QStringLiteral("^\\+(\\d+) more$")).match(lines.back().second);
            if (more.hasMatch()) {
                ++cut;
                QCOMPARE(more.captured(1).toULongLong(), memo.entries - (starts - 1));
            } else {
                QCOMPARE(starts, memo.entries);
            }
            for (const TWord& w : words)
                if (Box(*element).contains(w.Box.center()))
                    QVERIFY2(Box(*element).adjusted(-0.3, -0.3, 0.3, 0.3).contains(w.Box), qPrintable(w.Text));
        }
        QCOMPARE(cut, 5);
    }

    // Random characters print whole: no memo leaves an entry out or
    // shortens one (a level at an entry's end would be lost), and every
    // field's text fits its room at the smallest size, without an ellipsis.
    void randomCharactersPrintWithoutACutNumber() {
        QImage device(10, 10, QImage::Format_RGB32);
        device.setDotsPerMeterX(11811);  // 300 dpi, as a PDF
        device.setDotsPerMeterY(11811);
        // A filled sheet loads its pictures (some 50 ms each): a few hundred
        // characters, a tenth of them in the unoptimised and sanitized builds.
#ifdef NDEBUG
        constexpr std::uint64_t seeds = 300;
#else
        constexpr std::uint64_t seeds = 30;
#endif
        for (std::uint64_t seed = 0; seed < seeds; ++seed) {
            TRandomCharacterRequest request;
            request.Seed = seed;
            const auto record = MakeRandomCharacter(request);
            const auto sheet = FilledSheet(*record);
            for (const TfrmCharacterSheet::TElement& e : sheet->Elements()) {
                const QString where = QStringLiteral("seed %1, %2").arg(seed).arg(e.Name);
                if (e.Kind == TfrmCharacterSheet::TElementKind::Memo) {
                    const auto layout = TfrmCharacterSheet::LayOutMemo(e, &device, 300, 300);
                    QVERIFY2(layout.EntriesLeftOut == 0, qPrintable(where + QStringLiteral(": ") + e.Lines.join(QStringLiteral(" | "))));
                    for (const auto& line : layout.Lines)
                        QVERIFY2(!line.Text.contains(QChar(0x2026)), qPrintable(where + QStringLiteral(": ") + line.Text));
                } else if (e.Kind == TfrmCharacterSheet::TElementKind::Label && e.RoomRight > 0 && !e.Text.isEmpty()) {
                    QFont font(QStringLiteral("Arial"));
                    font.setPointSizeF(e.MinFontPoints);
                    font.setBold(e.Bold);
                    const double room = (e.RoomRight - e.Left) * 300 / 25.4;
                    QVERIFY2(QFontMetricsF(font, &device).horizontalAdvance(e.Text.simplified()) <= room,
                             qPrintable(where + QStringLiteral(": ") + e.Text));
                }
            }
        }
    }

    // How a memo's entries become lines: wrapped with indented
    // continuations, a very long entry shortened in the middle, and the last
    // line counting the entries left out.
    void memoLayoutWrapsIndentsShortensAndCounts() {
        QImage device(10, 10, QImage::Format_RGB32);
        device.setDotsPerMeterX(11811);  // 300 dpi
        device.setDotsPerMeterY(11811);
        TfrmCharacterSheet::TElement memo;
        memo.Kind = TfrmCharacterSheet::TElementKind::Memo;
        memo.Width = 42.3, memo.Height = 37.0, memo.FontPoints = 8;
        const QString longEntry = QStringLiteral("Relic: ") + QString(QStringLiteral("Endless Name ")).repeated(20) +
                                  QStringLiteral("(Celestial Song of Light), lvl 7");
        const auto lay = [&](const QStringList& entries) {
            memo.Lines = entries;
            return TfrmCharacterSheet::LayOutMemo(memo, &device, 300, 300);
        };

        auto layout = lay({QStringLiteral("Dodge (Agi), lvl 2"),
                           QStringLiteral("Talisman: Pillow of Truth (Detect Lies), lvl 1"), longEntry});
        QCOMPARE(layout.EntriesLeftOut, 0);
        QCOMPARE(layout.Lines.front().Text, QStringLiteral("Dodge (Agi), lvl 2"));
        QVERIFY(!layout.Lines[1].Continuation);
        QVERIFY(layout.Lines[2].Continuation);
        QCOMPARE(layout.Lines.size(), std::size_t{2 + 1 + TfrmCharacterSheet::MaxLinesPerEntry});
        QVERIFY(layout.Lines.back().Text.contains(QChar(0x2026)));
        QVERIFY(layout.Lines.back().Text.endsWith(QStringLiteral("lvl 7")));

        // Eleven lines of 8 points fit in 37 mm: twenty one-line entries
        // show ten, then the count of the other ten.
        QStringList many;
        for (int i = 0; i < 20; ++i) many << QStringLiteral("Skill %1 (Int), lvl 1").arg(i);
        layout = lay(many);
        QCOMPARE(layout.Lines.size(), std::size_t{11});
        QCOMPARE(layout.EntriesShown, 10);
        QCOMPARE(layout.Lines.back().Text, QStringLiteral("+10 more"));
        // Exactly as many as fit: no count.
        layout = lay(many.mid(0, 11));
        QCOMPARE(layout.EntriesLeftOut, 0);
        QCOMPARE(layout.Lines.back().Text, QStringLiteral("Skill 10 (Int), lvl 1"));
        // An entry that does not fit whole is left out with all after it,
        // never cut part-way.
        layout = lay(many.mid(0, 8) << longEntry << QStringLiteral("Last, lvl 1"));
        QCOMPARE(layout.EntriesShown, 8);
        QCOMPARE(layout.Lines.back().Text, QStringLiteral("+2 more"));
        // The memo's text ends where another element begins inside it.
        memo.TextBottom = memo.Top + 10.0;
        layout = lay(many);
        QCOMPARE(layout.Lines.size(), std::size_t{3});
        QCOMPARE(layout.Lines.back().Text, QStringLiteral("+18 more"));
    }

    void picturesPrintSharpAndLossless_data() {
        QTest::addColumn<QString>("fixture");
        for (const char* f : {"sample/nathaniel.hcs", "sheet/overfull.hcs", "sheet/demon.hcs", "sheet/mortal.hcs",
                              "sheet/remnant.hcs"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }

    // Every picture reaches the PDF at 300 pixels per inch or more, none
    // through JPEG again, and the sheet stays a small file.
    void picturesPrintSharpAndLossless() {
        QFETCH(QString, fixture);
        auto record = LoadFixture(qPrintable(fixture));
        auto sheet = FilledSheet(*record);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
        sheet->WritePdf(pdf);
        QVERIFY2(QFileInfo(pdf).size() < 1'500'000, qPrintable(QString::number(QFileInfo(pdf).size())));
        int pictures = 0;
        for (const TfrmCharacterSheet::TElement& e : sheet->Elements())
            pictures += e.Kind == TfrmCharacterSheet::TElementKind::Picture && !e.Picture.isNull() ? 1 : 0;
        const QStringList rows = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                     .mid(2);
        // One row for each picture placed (a circle drawn twice is stored once).
        QVERIFY2(rows.size() == pictures, qPrintable(rows.join(QLatin1Char('\n'))));
        for (const QString& row : rows) {
            const QStringList f = row.simplified().split(QLatin1Char(' '));
            QVERIFY2(f.size() >= 14, qPrintable(row));
            QCOMPARE_NE(f[8], QStringLiteral("jpeg"));
            QVERIFY2(f[12].toInt() >= 300 && f[13].toInt() >= 300, qPrintable(row));
        }
    }

    void memoTextNeverSharesAPixelWithTheFigure_data() {
        QTest::addColumn<int>("conceptRow");
        QTest::addColumn<double>("dpi");
        QTest::newRow("angel, screen") << 0 << 96.0;
        QTest::newRow("angel, print") << 0 << 300.0;
        QTest::newRow("demon, screen") << 1 << 96.0;
        QTest::newRow("demon, print") << 1 << 300.0;
    }

    // The corporeal memo begins inside the figure's box; full to its last
    // line, its text and the figure's pixels never meet.
    void memoTextNeverSharesAPixelWithTheFigure() {
        QFETCH(int, conceptRow);
        QFETCH(double, dpi);
        auto full = LoadFixture("sheet/overfull.hcs");
        auto empty = WithoutResources("sheet/overfull.hcs");
        full->Concept = empty->Concept = static_cast<std::uint8_t>(conceptRow);
        const QImage figureAndText = Render(*FilledSheet(*full), dpi);
        const QImage figureOnly = Render(*FilledSheet(*empty), dpi);
        full->Concept = empty->Concept = 8;  // a mundane shows no figure
        const QImage textOnly = Render(*FilledSheet(*full), dpi);
        const QImage neither = Render(*FilledSheet(*empty), dpi);

        const std::vector<bool> figure = Changed(figureOnly, neither);
        const std::vector<bool> text = Changed(textOnly, neither);
        std::size_t figurePixels = 0, textPixels = 0, shared = 0;
        for (std::size_t i = 0; i < figure.size(); ++i) {
            figurePixels += figure[i] ? 1 : 0;
            textPixels += text[i] ? 1 : 0;
            shared += figure[i] && text[i] ? 1 : 0;
        }
        QVERIFY(figurePixels > 1000);
        QVERIFY(textPixels > 1000);
        QCOMPARE(shared, std::size_t{0});
        // And together they are just the two laid over each other.
        QCOMPARE(Changed(figureAndText, neither), [&] {
            std::vector<bool> both(figure.size());
            for (std::size_t i = 0; i < both.size(); ++i) both[i] = figure[i] || text[i];
            return both;
        }());
    }

    // The sheet clips each picture to its box: no part of a drawing may lie
    // in the clipped part, nor a figure's under the corporeal memo.
    void everyPictureFitsItsBox() {
        for (const int conceptRow : {0, 1}) {
            auto record = LoadFixture("sheet/overfull.hcs");
            record->Concept = static_cast<std::uint8_t>(conceptRow);
            auto sheet = FilledSheet(*record);
            const double memoLeft = sheet->Element(QStringLiteral("qrmCorporealTraits"))->Left;
            for (const TfrmCharacterSheet::TElement& e : sheet->Elements()) {
                if (e.Kind != TfrmCharacterSheet::TElementKind::Picture || e.Picture.isNull()) continue;
                QCOMPARE(e.PrintPicture.size(), e.Picture.size() * PrintScale);
                const double pixelsPerMm = PrintScale * 96.0 / 25.4;
                double right = e.Width;
                if (e.Name == QStringLiteral("qriCelestialTypeImage")) right = memoLeft - e.Left;
                // The lower border begins before the figure's box ends.
                const double bottom = e.Name == QStringLiteral("qriCelestialTypeImage")
                                          ? sheet->Element(QStringLiteral("qriLowerBorder"))->Top - e.Top
                                          : e.Height;
                const QImage p = e.PrintPicture.convertToFormat(QImage::Format_RGB32);
                int outside = 0;
                for (int y = 0; y < p.height(); ++y)
                    for (int x = 0; x < p.width(); ++x)
                        if ((x + 1 > right * pixelsPerMm || y + 1 > bottom * pixelsPerMm) && p.pixel(x, y) != qRgb(255, 255, 255))
                            ++outside;
                QVERIFY2(outside == 0, qPrintable(e.Name + QStringLiteral(": ") + QString::number(outside)));
            }
        }
    }

    // Names in Greek, Cyrillic, Chinese and with emoji find a glyph for
    // every character in the sheet's font or a fallback, and reach the PDF.
    void everyCharacterPrintsWithAGlyph() {
        auto record = LoadFixture("sheet/demon.hcs");
        const QString name = QString::fromStdString(record->Name);
        const QString word = QString::fromStdString(record->Word);
        QSet<QString> families;
        for (const QString& text : {name, word, QStringLiteral("Ἀρχάγγελος Архангел 大天使 👼🏽 ✨")}) {
            for (const bool bold : {false, true}) {
                QFont font(QStringLiteral("Arial"));
                font.setPointSize(10);
                font.setBold(bold);
                QTextLayout layout(text, font);
                layout.beginLayout();
                layout.createLine();
                layout.endLayout();
                int glyphs = 0;
                for (const QGlyphRun& run : layout.glyphRuns()) {
                    if (text != name && text != word) continue;
                    families.insert(run.rawFont().familyName());
                }
                for (const QGlyphRun& run : layout.glyphRuns())
                    for (const quint32 glyph : run.glyphIndexes()) {
                        ++glyphs;
                        QVERIFY2(glyph != 0, qPrintable(text + QStringLiteral(" in ") + run.rawFont().familyName()));
                    }
                QVERIFY(glyphs > 0);
            }
        }
        // The fonts that hold those glyphs go into the PDF. Its text keeps
        // every word; Qt's PDF writer leaves characters beyond the Basic
        // Multilingual Plane (most emoji) and variation selectors out of the
        // text, though it draws the emoji.
        auto sheet = FilledSheet(*record);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("demon.pdf"));
        sheet->WritePdf(pdf);
        const QString fonts = Run(QStringLiteral("pdffonts"), {pdf});
        for (const QString& family : std::as_const(families))
            QVERIFY2(fonts.contains(QString(family).remove(QLatin1Char(' '))), qPrintable(family + QStringLiteral("\n") + fonts));
        const QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        for (const QString& part : name.split(QLatin1Char(' ')) + word.split(QLatin1Char(' '))) {
            QString basic;
            for (const uint c : part.toUcs4())
                if (c <= 0xffff && !(c >= 0xfe00 && c <= 0xfe0f)) basic += QChar(static_cast<char16_t>(c));
            if (!basic.isEmpty()) QVERIFY2(text.contains(basic), qPrintable(basic));
        }
    }
};

QTEST_MAIN(TestSheetPainter)
#include "test_sheet_painter.moc"
