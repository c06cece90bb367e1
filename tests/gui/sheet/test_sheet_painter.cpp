// The character sheet's report: what the fill puts into each element, and
// what the one painting routine lays out on an image and in a PDF file.

#include "app/uLanguageFiles.h"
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
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>

using namespace halvane;

Q_DECLARE_METATYPE(halvane::TSheetEntry)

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
        // A number keeps to its word with a no-break space.
        text.replace(QChar(0x00A0), QLatin1Char(' '));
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

QString Readable(QString text) {
    text.remove(QChar(0x2068)).remove(QChar(0x2069)).replace(QChar(0x00A0), QLatin1Char(' '));
    return text;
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

QStringList Texts(const std::vector<TSheetEntry>& entries) {
    QStringList out;
    for (const TSheetEntry& e : entries) out << QString::fromStdString(e.Text());
    return out;
}

// Entries of the sheet's own words alone.
std::vector<TSheetEntry> Plain(const QStringList& texts) {
    std::vector<TSheetEntry> out;
    for (const QString& t : texts) out.push_back({{{TSheetRunKind::Sheet, t.toStdString()}}});
    return out;
}

std::unique_ptr<THalvaneCharacter> WithoutResources(const char* fixture) {
    auto record = LoadFixture(fixture);
    record->Resources.Clear();
    return record;
}

// What a PDF's text layer gives back of a word of one script.
enum TTextLayer { AsTyped, AfterNfkc, InGlyphOrder };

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
        QCOMPARE(Texts(sheet.Element(QStringLiteral("qrmDiscords"))->Entries),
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
        QCOMPARE(full.Element(QStringLiteral("qrmDiscords"))->Entries.size(), std::size_t{62});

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
        // The document names the character, what it is and the program that made it.
        for (const QString& field : {QStringLiteral("Title:\\s+Nathaniel\n"), QStringLiteral("Subject:\\s+Halvane character sheet\n"),
                                     QStringLiteral("Creator:\\s+Halvane Character Generator \\d+\\.\\d+\\.\\d+\n")})
            QVERIFY2(info.contains(QRegularExpression(field)), qPrintable(field + QStringLiteral("\n") + info));
        // A memo line may wrap; read the text in reading order with its blanks joined.
        const QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
        for (const char* expected : {"Nathaniel", "Blandine", "Seraphim", "Lucid Dreams", "Seraphim of Dreams",
                                     "Knowledge (Int), lvl 2", "Celestial Song of Dreams, lvl 2",
                                     "Vessel: Human, lvl 1, cha 0, role 0, status 0", "Attunements & Distinctions",
                                     "Discords", "Strength", "Perception"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);

        QVERIFY_THROWS_EXCEPTION(std::runtime_error, sheet.WritePdf(folder.filePath(QStringLiteral("no/such/dir/x.pdf"))));
    }

    // In German and French the captions run longer than in English: every
    // word of the sheet still stands clear of the others, each caption
    // prints whole before its field, and the game's names stay.
    void translatedSheetKeepsEveryWordClear_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fixture");
        for (const char* language : {"de", "fr"})
            for (const char* fixture : {"sample/nathaniel.hcs", "sheet/mortal.hcs", "sheet/overfull.hcs"})
                QTest::addRow("%s %s", language, fixture) << QString::fromLatin1(language) << QString::fromLatin1(fixture);
    }
    void translatedSheetKeepsEveryWordClear() {
        QFETCH(QString, language);
        QFETCH(QString, fixture);
        QCOMPARE(LoadTranslations({language.toStdString()}, {QStringLiteral(HALVANE_TRANSLATIONS_DIR)}), language);
        const auto english = qScopeGuard([] { UnloadTranslations(); });
        auto record = LoadFixture(fixture.toUtf8().constData());
        auto sheet = FilledSheet(*record);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("translated.pdf"));
        sheet->WritePdf(pdf);
        const std::vector<TWord> words = PdfWords(pdf);
        for (std::size_t i = 0; i < words.size(); ++i)
            for (std::size_t j = i + 1; j < words.size(); ++j) {
                const QRectF overlap = words[i].Box.intersected(words[j].Box);
                QVERIFY2(overlap.width() < 0.05 || overlap.height() < 0.05,
                         qPrintable(words[i].Text + QStringLiteral(" / ") + words[j].Text));
            }
        // Every word ends within the border's width, the captions too.
        const TfrmCharacterSheet::TElement* border = sheet->Element(QStringLiteral("qriUpperBorder"));
        for (const TWord& w : words)
            QVERIFY2(w.Box.right() <= border->Left + border->Width,
                     qPrintable(QStringLiteral("%1 ends at %2 mm").arg(w.Text).arg(w.Box.right())));
        // French sets a no-break space before a colon; the text is compared by its words.
        const auto spaced = [](QString text) { return text.replace(QChar(0x00A0), u' ').simplified(); };
        QStringList printed;
        for (const TWord& w : words) printed << spaced(w.Text);
        const QString all = printed.join(u' ');
        for (const char* caption : {"qrlName", "qrlSuperior", "qrlCelestialGroup", "qrlWord"}) {
            const QString text = spaced(sheet->Element(QString::fromLatin1(caption))->Text);
            QVERIFY2(!text.isEmpty(), caption);
            QVERIFY2(all.contains(text), qPrintable(text));
        }
        QVERIFY(printed.contains(QStringLiteral("Strength")));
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
        // The name and the word take a second line rather than a cut: each
        // prints whole, inside its room.
        struct TRow {
            const char* field;
            double right;
            QString text;
        };
        for (const TRow& row : {TRow{"qrlNameField", kind->Box.left(), QString::fromStdString(record->Name)},
                                TRow{"qrlWordField", essenceLeft, QString::fromStdString(record->Word)},
                                TRow{"qrlCelestialKindField", essenceLeft, QStringLiteral("Kyriotates")}}) {
            const TfrmCharacterSheet::TElement* field = sheet->Element(QString::fromLatin1(row.field));
            const double bottom = field->RoomBottom > 0 ? field->RoomBottom : field->Top + 4.5;
            QStringList shown;
            for (const TWord& w : words)
                if (w.Box.center().y() > field->Top && w.Box.center().y() < bottom && w.Box.left() >= field->Left - 0.1 &&
                    w.Box.left() < row.right) {
                    shown << w.Text;
                    QVERIFY2(w.Box.right() < row.right, qPrintable(w.Text));
                    QVERIFY2(w.Box.bottom() < bottom + 0.3, qPrintable(w.Text));
                }
            QCOMPARE(shown.join(QLatin1Char(' ')), row.text);
        }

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
                    QStringList lines;
                    for (const auto& line : layout.Lines) lines << line.Text;
                    const QString shown = where + QStringLiteral(": ") + lines.join(QStringLiteral(" | "));
                    QVERIFY2(layout.EntriesLeftOut == 0, qPrintable(shown));
                    QVERIFY2(layout.EntriesShortened == 0, qPrintable(shown));
                    for (const auto& line : layout.Lines)
                        QVERIFY2(!line.Text.contains(QChar(0x2026)), qPrintable(where + QStringLiteral(": ") + line.Text));
                } else if (e.Kind == TfrmCharacterSheet::TElementKind::Label && e.RoomRight > 0 && !e.Text.isEmpty()) {
                    const auto field = TfrmCharacterSheet::LayOutField(e, &device, 300, 300);
                    QVERIFY2(!field.Shortened, qPrintable(where + QStringLiteral(": ") + e.Text));
                }
            }
        }
    }

    // How a memo's entries become lines: wrapped with indented
    // continuations, a very long entry shortened in its name, and the last
    // line counting the entries left out.
    void memoLayoutWrapsIndentsShortensAndCounts() {
        QImage device(10, 10, QImage::Format_RGB32);
        device.setDotsPerMeterX(11811);  // 300 dpi
        device.setDotsPerMeterY(11811);
        TfrmCharacterSheet::TElement memo;
        memo.Kind = TfrmCharacterSheet::TElementKind::Memo;
        memo.Width = 42.3, memo.Height = 37.0, memo.FontPoints = 8;
        using K = TSheetRunKind;
        const TSheetEntry longEntry{{{K::Sheet, "Relic: "},
                                     {K::Name, QString(QStringLiteral("Endless Name ")).repeated(20).toStdString()},
                                     {K::Sheet, " (Celestial Song of "},
                                     {K::Kept, "Light"},
                                     {K::Sheet, ")"},
                                     {K::Sheet, ", lvl 7"}}};
        const auto lay = [&](std::vector<TSheetEntry> entries) {
            memo.Entries = std::move(entries);
            return TfrmCharacterSheet::LayOutMemo(memo, &device, 300, 300);
        };

        auto entries = Plain({QStringLiteral("Dodge (Agi), lvl 2"), QStringLiteral("Talisman: Pillow of Truth (Detect Lies), lvl 1")});
        entries.push_back(longEntry);
        auto layout = lay(entries);
        QCOMPARE(layout.EntriesLeftOut, 0);
        QCOMPARE(layout.EntriesShortened, 1);
        QCOMPARE(layout.Lines.front().Text, QStringLiteral("Dodge (Agi), lvl 2"));
        QVERIFY(!layout.Lines[1].Continuation);
        QVERIFY(layout.Lines[2].Continuation);
        QCOMPARE(layout.Lines.size(), std::size_t{2 + 1 + TfrmCharacterSheet::MaxLinesPerEntry});
        // The name gives up its end; the song and the level stay whole.
        QStringList entryLines;
        for (std::size_t i = 3; i < layout.Lines.size(); ++i) entryLines << layout.Lines[i].Text;
        QVERIFY2(entryLines.join(QLatin1Char(' ')).contains(QStringLiteral("\u2026 (Celestial Song of Light), lvl 7")),
                 qPrintable(entryLines.join(QLatin1Char('|'))));
        QVERIFY(entryLines.back().endsWith(QStringLiteral("lvl 7")));

        // Eleven lines of 8 points fit in 37 mm: twenty one-line entries
        // show ten, then the count of the other ten.
        QStringList many;
        for (int i = 0; i < 20; ++i) many << QStringLiteral("Skill %1 (Int), lvl 1").arg(i);
        layout = lay(Plain(many));
        QCOMPARE(layout.Lines.size(), std::size_t{11});
        QCOMPARE(layout.EntriesShown, 10);
        QCOMPARE(layout.Lines.back().Text, QStringLiteral("+10 more"));
        // Exactly as many as fit: no count.
        layout = lay(Plain(many.mid(0, 11)));
        QCOMPARE(layout.EntriesLeftOut, 0);
        QCOMPARE(layout.Lines.back().Text, QStringLiteral("Skill 10 (Int), lvl 1"));
        // An entry that does not fit whole is left out with all after it,
        // never cut part-way.
        entries = Plain(many.mid(0, 8));
        entries.push_back(longEntry);
        entries.push_back(Plain({QStringLiteral("Last, lvl 1")}).front());
        layout = lay(entries);
        QCOMPARE(layout.EntriesShown, 8);
        QCOMPARE(layout.Lines.back().Text, QStringLiteral("+2 more"));
        // The memo's text ends where another element begins inside it.
        memo.TextBottom = memo.Top + 10.0;
        layout = lay(Plain(many));
        QCOMPARE(layout.Lines.size(), std::size_t{3});
        QCOMPARE(layout.Lines.back().Text, QStringLiteral("+18 more"));
    }

    void shortenedEntryKeepsEveryNumber_data() {
        QTest::addColumn<TSheetEntry>("entry");
        QTest::addColumn<double>("width");
        using K = TSheetRunKind;
        const auto name = [](int length) {
            std::string n = "Saint Jude's Hospital for the Incurably Curious and the Terminally Bored of Upper Nowhere";
            return n.substr(0, static_cast<std::size_t>(length));
        };
        for (const int length : {70, 75, 80, 88}) {
            const TSheetEntry vessel{{{K::Sheet, "Vessel: "},
                                      {K::Name, name(length)},
                                      {K::Sheet, ", lvl 3"},
                                      {K::Sheet, ", cha 2, role 2, status 1"}}};
            QTest::addRow("vessel, %d-character name", length) << vessel << 47.6;
        }
        QTest::newRow("relic with a long name and song")
            << TSheetEntry{{{K::Sheet, "Relic: "},
                            {K::Name, std::string(60, 'W')},
                            {K::Sheet, " (Celestial Song of "},
                            {K::Kept, "Numinous Corpus (Wings)"},
                            {K::Sheet, ")"},
                            {K::Sheet, ", lvl 1"}}}
            << 42.3;
        QTest::newRow("talisman, narrow memo")
            << TSheetEntry{{{K::Sheet, "Talisman: "},
                            {K::Name, "A Pocket Watch That Runs Backwards on Sundays"},
                            {K::Sheet, " ("},
                            {K::Kept, "Detect Lies"},
                            {K::Sheet, ")"},
                            {K::Sheet, ", lvl 12"}}}
            << 34.4;
        QTest::newRow("absurd numbers")
            << TSheetEntry{{{K::Sheet, "Vessel: "},
                            {K::Name, "Body"},
                            {K::Sheet, ", lvl -9223372036854775808"},
                            {K::Sheet, ", cha 2147483647, role 9223372036854775807, status -1"}}}
            << 42.3;
    }

    // An entry too long for its lines gives up the end of its name and only
    // that: every number, every word of the sheet's and the artifact's skill
    // or song print whole, and no number leaves the word it belongs to.
    void shortenedEntryKeepsEveryNumber() {
        QFETCH(TSheetEntry, entry);
        QFETCH(double, width);
        QImage device(10, 10, QImage::Format_RGB32);
        device.setDotsPerMeterX(11811);
        device.setDotsPerMeterY(11811);
        TfrmCharacterSheet::TElement memo;
        memo.Kind = TfrmCharacterSheet::TElementKind::Memo;
        memo.Width = width, memo.Height = 37.0, memo.FontPoints = 8;
        memo.Entries = {entry};
        const auto layout = TfrmCharacterSheet::LayOutMemo(memo, &device, 300, 300);
        QCOMPARE(layout.EntriesShown, 1);
        QStringList lines;
        for (const auto& line : layout.Lines) lines << line.Text;
        const QString printed = lines.join(QString()).remove(QLatin1Char(' '));

        QString name;
        QString before;
        QString after;
        for (const TSheetRun& run : entry.Runs) {
            const QString text = QString::fromStdString(run.Text);
            if (run.Kind == TSheetRunKind::Name) name = text;
            else (name.isEmpty() ? before : after) += text;
        }
        before.remove(QLatin1Char(' '));
        after.remove(QLatin1Char(' '));
        QVERIFY2(printed.startsWith(before) && printed.endsWith(after), qPrintable(lines.join(QLatin1Char('|'))));
        const QString shownName = printed.mid(before.size(), printed.size() - before.size() - after.size());
        if (layout.EntriesShortened == 1) {
            // More lines only when even the bare ellipsis leaves too many.
            QVERIFY(lines.size() <= TfrmCharacterSheet::MaxLinesPerEntry || shownName == QString(QChar(0x2026)));
            QVERIFY2(shownName.endsWith(QChar(0x2026)), qPrintable(shownName));
            QVERIFY(QString(name).remove(QLatin1Char(' ')).startsWith(shownName.chopped(1)));
        } else {
            QCOMPARE(shownName, QString(name).remove(QLatin1Char(' ')));
        }
        // Every number the entry holds is printed, each after its word.
        static const QRegularExpression number(QStringLiteral("(lvl|cha|role|status) (-?\\d+)"));
        const QString joined = lines.join(QLatin1Char(' '));
        for (auto it = number.globalMatch(QString::fromStdString(entry.Text())); it.hasNext();) {
            const QString pair = it.next().captured(0);
            QVERIFY2(joined.contains(pair), qPrintable(pair + QStringLiteral(" in ") + lines.join(QLatin1Char('|'))));
        }
        for (const QString& line : lines)
            QVERIFY2(!line.contains(QRegularExpression(QStringLiteral("(lvl|cha|role|status)$"))), qPrintable(line));
    }

    void fieldsWrapThenShrinkThenShorten_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("fullSize");
        QTest::addColumn<bool>("shortened");
        const QString nonsense = QString(QStringLiteral("Supercalifragilistic ")).repeated(12).trimmed();
        QTest::newRow("short name") << "qrlNameField" << "Nathaniel" << 1 << true << false;
        QTest::newRow("40-character name") << "qrlNameField" << "Brother Bartholomew Ignatius Fairweather" << 2 << true
                                           << false;
        QTest::newRow("27-character word") << "qrlWordField" << "Lucid Dreams and Nightmares" << 2 << true << false;
        QTest::newRow("45-character word") << "qrlWordField" << "Unyielding Vigilance Over The Forgotten Roads" << 2
                                           << false << false;
        QTest::newRow("long superior") << "qrlSuperiorField" << "Blandine, Archangel of Dreams and Nightmares" << 2
                                       << true << false;
        QTest::newRow("right-to-left name") << "qrlNameField" << "יוסף בן מתתיהו הכהן מבית חשמונאי הגדול" << 2 << true
                                            << false;
        QTest::newRow("absurd name") << "qrlNameField" << nonsense << 2 << false << true;
        // A single word too long for a line breaks inside itself before it
        // loses a letter, at the smallest size too.
        QTest::newRow("one long word") << "qrlNameField" << "Pneumonoultramicroscopicsilicovolcanoconiosis" << 2 << true
                                       << false;
        QTest::newRow("one long word at the smallest size")
            << "qrlNameField" << "PneumonoultramicroscopicsilicovolcanoconiosisPneumonoultramicro" << 2 << false << false;
        QTest::newRow("one long word") << "qrlWordField" << "Hippopotomonstrosesquippedaliophobia" << 2 << true << false;
        QTest::newRow("a mortal's superior of one word")
            << "qrlSuperiorField" << "Anaxagorasthesupremelyomniscientphilosopherking" << 2 << false << false;
        QTest::newRow("one absurd word") << "qrlWordField" << QString(200, QLatin1Char('W')) << 2 << false << true;
        // The kind keeps one line: the word's row is right below it.
        QTest::newRow("kind") << "qrlCelestialKindField" << "Seraphim of the Choir" << 1 << false << false;
        // Numbers print whole, however small.
        QTest::newRow("absurd characteristic") << "qrlStrengthField" << "-2147483648" << 1 << false << false;
        QTest::newRow("absurd essence") << "qrlEssencePointsField" << "-9223372036854775808" << 1 << false << false;
    }

    // A name, superior or word too long for its row takes a second line
    // where the sheet has room before it shrinks, shrinks before it is
    // shortened, and stays inside its room; a number only shrinks.
    void fieldsWrapThenShrinkThenShorten() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(bool, fullSize);
        QFETCH(bool, shortened);
        QImage device(10, 10, QImage::Format_RGB32);
        device.setDotsPerMeterX(11811);
        device.setDotsPerMeterY(11811);
        const double dpi = 300;
        TfrmCharacterSheet sheet;
        TfrmCharacterSheet::TElement e = *sheet.Element(field);
        e.Text = text;
        const auto layout = TfrmCharacterSheet::LayOutField(e, &device, dpi, dpi);
        QCOMPARE(layout.Lines.size(), lines);
        QCOMPARE(layout.Shortened, shortened);
        QCOMPARE(layout.Points == e.FontPoints, fullSize);
        if (!e.Whole) QVERIFY(layout.Points >= e.MinFontPoints);
        const QString printed = layout.Lines.join(QString()).remove(QLatin1Char(' '));
        if (shortened) {
            QVERIFY(layout.Points == e.MinFontPoints);
            QVERIFY(printed.endsWith(QChar(0x2026)));
            QVERIFY(QString(text).remove(QLatin1Char(' ')).startsWith(printed.chopped(1)));
        } else {
            QCOMPARE(printed, QString(text).remove(QLatin1Char(' ')));
        }
        // Inside the room: before the next element on the row, above the next row.
        const QRectF box = layout.Bounds.translated(e.Left * dpi / 25.4, e.Top * dpi / 25.4);
        QVERIFY2(box.right() <= e.RoomRight * dpi / 25.4 + 0.5, qPrintable(QString::number(box.right())));
        if (e.RoomBottom > 0)
            QVERIFY2(box.bottom() <= e.RoomBottom * dpi / 25.4,
                     qPrintable(QStringLiteral("%1 > %2").arg(box.bottom() * 25.4 / dpi).arg(e.RoomBottom)));
    }

    void longNamesGiveUpOnlyWhatTheirRoomCannotHold_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("text");
        const std::pair<const char*, QString> texts[] = {
            {"one word", QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(120)},
            {"words", QStringLiteral("Vigilance over the Forgotten Roads ").repeated(90).trimmed()},
            {"Hebrew", QStringLiteral("יוסף בן מתתיהו ").repeated(200).trimmed()},
            {"Arabic", QStringLiteral("محمد بن موسى ").repeated(250).trimmed()},
            {"Chinese", QStringLiteral("大天使").repeated(1000)},
            {"marks", QStringLiteral("e\u0301\u0323a").repeated(1000)},
        };
        for (const char* element : {"qrlNameField", "qrlWordField", "qrlSuperiorField", "qrmCorporealTraits"})
            for (const auto& [what, text] : texts) QTest::addRow("%s, %s", element, what) << element << text;
    }

    // A name thousands of graphemes long is cut where its room ends: the
    // cut fits, and one grapheme more would not. In a field the lines then
    // fill up to the room at the smallest size, words or not; in a memo the
    // vessel's entry keeps its level within its lines.
    void longNamesGiveUpOnlyWhatTheirRoomCannotHold() {
        QFETCH(QString, element);
        QFETCH(QString, text);
        QImage device(10, 10, QImage::Format_RGB32);
        device.setDotsPerMeterX(11811);
        device.setDotsPerMeterY(11811);
        const double dpi = 300;
        std::vector<qsizetype> ends{0};
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        for (qsizetype p = finder.toNextBoundary(); p > 0; p = finder.toNextBoundary()) ends.push_back(p);
        const auto cut = [&](std::size_t k) { return text.left(ends[k]).trimmed() + QChar(0x2026); };
        const auto spaceless = [](QString t) { return t.remove(QLatin1Char(' ')); };
        // How many graphemes the printed text keeps of the name; of two
        // cuts that differ by a space at the end, the longer.
        const auto kept = [&](const QString& printed) {
            qsizetype found = -1;
            for (std::size_t k = 0; k + 1 < ends.size(); ++k)
                if (spaceless(cut(k)) == spaceless(printed)) found = static_cast<qsizetype>(k);
            return found;
        };
        TfrmCharacterSheet sheet;
        TfrmCharacterSheet::TElement e = *sheet.Element(element);
        if (e.Kind == TfrmCharacterSheet::TElementKind::Memo) {
            using K = TSheetRunKind;
            const auto entry = [](const QString& name) {
                return TSheetEntry{{{K::Sheet, "Vessel: "}, {K::Name, name.toStdString()}, {K::Sheet, ", lvl 3"},
                                    {K::Sheet, ", cha 1, role 2, status 1"}}};
            };
            const auto lay = [&](const QString& name) {
                e.Entries = {entry(name)};
                return TfrmCharacterSheet::LayOutMemo(e, &device, dpi, dpi);
            };
            const auto layout = lay(text);
            QCOMPARE(layout.EntriesShortened, 1);
            QCOMPARE(layout.Lines.size(), std::size_t{TfrmCharacterSheet::MaxLinesPerEntry});
            QStringList lines;
            for (const auto& line : layout.Lines) lines << line.Text;
            const QString printed = spaceless(lines.join(QString()));
            QVERIFY2(printed.startsWith(QStringLiteral("Vessel:")) && printed.endsWith(QStringLiteral(",lvl3,cha1,role2,status1")),
                     qPrintable(lines.join(QLatin1Char('|'))));
            const qsizetype k = kept(printed.mid(7).chopped(24));
            QVERIFY2(k > 0, qPrintable(lines.join(QLatin1Char('|'))));
            // The name cut one grapheme later, ellipsis and all, no longer fits.
            QCOMPARE(lay(cut(static_cast<std::size_t>(k) + 1)).EntriesShortened, 1);
            return;
        }
        e.Text = text;
        const auto layout = TfrmCharacterSheet::LayOutField(e, &device, dpi, dpi);
        QVERIFY(layout.Shortened);
        QCOMPARE(layout.Points, e.MinFontPoints);
        QCOMPARE(layout.Lines.size(), e.MaxLines);
        const QRectF box = layout.Bounds.translated(e.Left * dpi / 25.4, e.Top * dpi / 25.4);
        QVERIFY(box.right() <= e.RoomRight * dpi / 25.4 + 0.5);
        QVERIFY(box.bottom() <= e.RoomBottom * dpi / 25.4);
        const qsizetype k = kept(layout.Lines.join(QString()));
        QVERIFY2(k > 0, qPrintable(layout.Lines.join(QLatin1Char('|'))));
        // Laid out as the field is at its smallest size, lines breaking
        // anywhere, the cut one grapheme later takes a third line or
        // reaches past the room.
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(e.MinFontPoints);
        font.setBold(e.Bold);
        QTextLayout longer(QChar(0x2068) + cut(static_cast<std::size_t>(k) + 1) + QChar(0x2069), font, &device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTextDirection(Qt::LeftToRight);
        longer.setTextOption(option);
        const double room = (e.RoomRight - e.Left) * dpi / 25.4;
        bool inside = true;
        longer.beginLayout();
        for (QTextLine line = longer.createLine(); line.isValid(); line = longer.createLine()) {
            line.setLineWidth(room);
            inside = inside && line.naturalTextWidth() <= room + 0.01;
        }
        longer.endLayout();
        QVERIFY2(!inside || longer.lineCount() > e.MaxLines, qPrintable(layout.Lines.join(QLatin1Char('|'))));
    }

    void entryGivesUpItsNameOnlyForLinesItSaves_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("short name") << "Body" << false;
        QTest::newRow("long name") << "Saint Jude's Hospital for the Incurably Curious and the Terminally Bored" << true;
    }

    // Numbers too long for a line take the lines they need whatever the
    // name: the name keeps all of itself that fits in those lines, and
    // gives up only the rest.
    void entryGivesUpItsNameOnlyForLinesItSaves() {
        QFETCH(QString, name);
        QFETCH(bool, shortened);
        QImage device(10, 10, QImage::Format_RGB32);
        device.setDotsPerMeterX(11811);
        device.setDotsPerMeterY(11811);
        TfrmCharacterSheet::TElement memo;
        memo.Kind = TfrmCharacterSheet::TElementKind::Memo;
        memo.Width = 42.3, memo.Height = 37.0, memo.FontPoints = 8;
        using K = TSheetRunKind;
        // The record's text kept whole, or given up from its end as a name.
        const auto lay = [&](const QString& vessel, K kind = K::Name) {
            memo.Entries = {{{{K::Sheet, "Vessel: "},
                              {kind, vessel.toStdString()},
                              {K::Sheet, ", lvl -9223372036854775808"},
                              {K::Sheet, ", cha 2147483647, role 9223372036854775807, status -1"}}}};
            const auto layout = TfrmCharacterSheet::LayOutMemo(memo, &device, 300, 300);
            QStringList lines;
            for (const auto& line : layout.Lines) lines << line.Text;
            return std::make_pair(layout, lines);
        };
        const auto [bare, bareLines] = lay(QString(QChar(0x2026)));
        QVERIFY2(bareLines.size() > TfrmCharacterSheet::MaxLinesPerEntry, qPrintable(bareLines.join(QLatin1Char('|'))));
        const auto [layout, lines] = lay(name);
        QCOMPARE(layout.EntriesShown, 1);
        QCOMPARE(lines.size(), bareLines.size());
        QCOMPARE(layout.EntriesShortened, shortened ? 1 : 0);
        const QString printed = lines.join(QString()).remove(QLatin1Char(' '));
        const QString shown = printed.mid(7, printed.indexOf(QStringLiteral(",lvl")) - 7);
        const QString whole = QString(name).remove(QLatin1Char(' '));
        if (!shortened) {
            QCOMPARE(shown, whole);
            return;
        }
        QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() > 1 && whole.startsWith(shown.chopped(1)),
                 qPrintable(lines.join(QLatin1Char('|'))));
        // One letter more and the entry would take another line.
        qsizetype at = 0;
        for (qsizetype letters = 0; letters < shown.size() - 1; ++at)
            letters += name[at] == QLatin1Char(' ') ? 0 : 1;
        while (at < name.size() && name[at] == QLatin1Char(' ')) ++at;
        const auto longer = lay(name.left(at + 1) + QChar(0x2026), K::Kept).second;
        QVERIFY2(longer.size() > bareLines.size(), qPrintable(lines.join(QLatin1Char('|')) + QStringLiteral(" / ") + longer.join(QLatin1Char('|'))));
    }

    // A name of one long word breaks anywhere, yet the sheet's words before
    // it keep its beginning on their line ("Artifact:" never stands alone
    // above it) and no line begins with what follows it (", lvl 1"),
    // whatever the name's length.
    void breaksKeepLabelsAndLevelsWithTheirNames() {
        QImage device(10, 10, QImage::Format_RGB32);
        device.setDotsPerMeterX(11811);
        device.setDotsPerMeterY(11811);
        TfrmCharacterSheet::TElement memo;
        memo.Kind = TfrmCharacterSheet::TElementKind::Memo;
        memo.Width = 47.6, memo.Height = 37.0, memo.FontPoints = 8;
        using K = TSheetRunKind;
        const std::pair<const char*, std::vector<TSheetRun>> kinds[] = {
            {"Artifact: ", {{K::Sheet, ", lvl 1"}}},
            {"Vessel: ", {{K::Sheet, ", lvl 3"}, {K::Sheet, ", cha 1, role 2, status 1"}}},
        };
        int broken = 0;
        for (int length = 20; length <= 100; ++length) {
            const QString name = QStringLiteral("Abcdefghijklmnopqrstuvwxyz").repeated(4).left(length);
            for (const auto& [label, after] : kinds) {
                TSheetEntry entry{{{K::Sheet, label}, {K::Name, name.toStdString()}}};
                entry.Runs.insert(entry.Runs.end(), after.begin(), after.end());
                memo.Entries = {entry};
                const auto layout = TfrmCharacterSheet::LayOutMemo(memo, &device, 300, 300);
                QStringList lines;
                for (const auto& line : layout.Lines) lines << line.Text;
                const QString shown = lines.join(QLatin1Char('|'));
                // The words stand alone only above a name that then fits its line unbroken.
                QVERIFY2(lines.front() != QString::fromLatin1(label).trimmed() || lines[1].startsWith(name + QLatin1Char(',')),
                         qPrintable(shown));
                for (const QString& line : lines) QVERIFY2(!line.startsWith(QLatin1Char(',')), qPrintable(shown));
                broken += lines.size() > 1 ? 1 : 0;
            }
        }
        QVERIFY(broken > 50);
    }

    // A memo lays out the entries it shows and the one that overfills it;
    // those after are only counted: three thousand entries cost what
    // thirty do.
    void hiddenEntriesAreCountedNotLaidOut() {
        QImage device(10, 10, QImage::Format_RGB32);
        device.setDotsPerMeterX(11811);
        device.setDotsPerMeterY(11811);
        TfrmCharacterSheet::TElement memo;
        memo.Kind = TfrmCharacterSheet::TElementKind::Memo;
        memo.Width = 47.6, memo.Height = 37.0, memo.FontPoints = 8;
        const auto lay = [&](int count) {
            memo.Entries.clear();
            for (int i = 0; i < count; ++i)
                memo.Entries.push_back({{{TSheetRunKind::Sheet, "Vessel: "},
                                         {TSheetRunKind::Name, "Vessel " + std::to_string(i) + " of the long road through the hills"},
                                         {TSheetRunKind::Sheet, ", lvl 1, cha 1, role 2, status 1"}}});
            return TfrmCharacterSheet::LayOutMemo(memo, &device, 300, 300);
        };
        const auto few = lay(30);
        const auto many = lay(3000);
        QVERIFY(few.EntriesShown > 0);
        QCOMPARE(many.EntriesShown, few.EntriesShown);
        QCOMPARE(many.EntriesLeftOut, 3000 - many.EntriesShown);
        QCOMPARE(many.Lines.back().Text, QStringLiteral("+%1 more").arg(many.EntriesLeftOut));
        QCOMPARE(many.CharactersShaped, few.CharactersShaped);
    }

    void inkStaysInItsRoom_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("text");
        const QString stacked = QStringLiteral("Z") + QStringLiteral("\u0301\u0300\u0302\u0303\u0308").repeated(6) +
                                QStringLiteral("algo");
        const QString khmer = QStringLiteral("ស្ត្រី ញ្ញ");
        QTest::newRow("name of stacked marks") << "name" << stacked;
        QTest::newRow("word of stacked marks") << "word" << stacked;
        QTest::newRow("artifact of stacked marks") << "artifact" << stacked;
        QTest::newRow("Khmer artifact") << "artifact" << khmer;
    }

    // What a line draws stays in its room: a name under a stack of marks
    // reaches neither into the border above it nor, as a word, into the
    // row above; Khmer subscripts in a memo stay above the next line.
    void inkStaysInItsRoom() {
        QFETCH(QString, place);
        QFETCH(QString, text);
        const double dpi = 300;
        auto blank = WithoutResources("sample/nathaniel.hcs");
        blank->Name = "N";
        blank->Word = "W";
        auto record = WithoutResources("sample/nathaniel.hcs");
        record->Name = blank->Name;
        record->Word = blank->Word;
        if (place == QStringLiteral("name")) record->Name = text.toStdString();
        if (place == QStringLiteral("word")) record->Word = text.toStdString();
        if (place == QStringLiteral("artifact")) {
            auto artifact = std::make_unique<TArtifact>();
            artifact->Name = text.toStdString();
            artifact->Level = 1;
            artifact->Realm = 0;
            record->Resources.Add(std::move(artifact));
        }
        const auto sheet = FilledSheet(*record);
        const QImage painted = Render(*sheet, dpi);
        const std::vector<bool> changed = Changed(Render(*FilledSheet(*blank), dpi), painted);
        // The room, in millimetres from the band's corner.
        QRectF room;
        if (place == QStringLiteral("artifact")) {
            const TfrmCharacterSheet::TElement* memo = sheet->Element(QStringLiteral("qrmCorporealTraits"));
            QImage device(10, 10, QImage::Format_RGB32);
            device.setDotsPerMeterX(11811);
            device.setDotsPerMeterY(11811);
            const auto layout = TfrmCharacterSheet::LayOutMemo(*memo, &device, dpi, dpi);
            QCOMPARE(layout.Lines.size(), std::size_t{1});
            // Down to where the next line's letters would begin.
            room = QRectF(memo->Left, memo->Top, memo->Width, layout.LineSpacing * 25.4 / dpi);
        } else {
            const TfrmCharacterSheet::TElement* field =
                sheet->Element(place == QStringLiteral("name") ? QStringLiteral("qrlNameField") : QStringLiteral("qrlWordField"));
            const double top = field->RoomTop > 0 ? field->RoomTop : field->Top;
            room = QRectF(QPointF(field->Left, top), QPointF(field->RoomRight, field->RoomBottom));
        }
        // A line may use the leading above it.
        room.adjust(-0.2, -0.2, 0.1, 0.0);
        const auto columns = static_cast<std::size_t>(painted.width());
        int inside = 0, outside = 0;
        QRectF stray;
        for (std::size_t i = 0; i < changed.size(); ++i) {
            if (!changed[i]) continue;
            const QPointF mm((static_cast<double>(i % columns) + 0.5) * 25.4 / dpi,
                             (static_cast<double>(i / columns) + 0.5) * 25.4 / dpi);
            if (room.contains(mm)) {
                ++inside;
            } else {
                ++outside;
                stray = stray.united(QRectF(mm, QSizeF(0.01, 0.01)));
            }
        }
        QVERIFY(inside > 100);
        QVERIFY2(outside == 0, qPrintable(QStringLiteral("%1 pixels outside, from %2,%3 to %4,%5 mm; room %6 to %7 mm")
                                              .arg(outside)
                                              .arg(stray.left())
                                              .arg(stray.top())
                                              .arg(stray.right())
                                              .arg(stray.bottom())
                                              .arg(room.top())
                                              .arg(room.bottom())));
    }

    void fittingCostsWhatTheRoomHoldsNotWhatTheNameHolds_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("unit");
        QTest::newRow("a name of one word") << "qrlNameField" << "abcdefghijklmnopqrstuvwxyz";
        QTest::newRow("a word of words") << "qrlWordField" << "Vigilance over the roads ";
        QTest::newRow("a superior in Hebrew") << "qrlSuperiorField" << "יוסף בן מתתיהו ";
        QTest::newRow("a vessel's name") << "qrmCorporealTraits" << "abcdefghijklmnopqrstuvwxyz";
        QTest::newRow("an attunement's name") << "qrmAttunementsAndDistinctions" << "Seraphim of Dreams ";
    }

    // A name a hundred times longer costs the fitting no more layout and
    // measurement (a search that laid out half the name on each try grew
    // with it, and a layout of many lines grows faster still), prints the
    // same, and a name of 10,000 characters is not laid out whole even once.
    void fittingCostsWhatTheRoomHoldsNotWhatTheNameHolds() {
        QFETCH(QString, element);
        QFETCH(QString, unit);
        QImage device(10, 10, QImage::Format_RGB32);
        device.setDotsPerMeterX(11811);
        device.setDotsPerMeterY(11811);
        TfrmCharacterSheet sheet;
        const auto fit = [&](qsizetype length) -> std::pair<qsizetype, QStringList> {
            const QString name = unit.repeated(length / unit.size() + 1).left(length).trimmed();
            TfrmCharacterSheet::TElement e = *sheet.Element(element);
            if (e.Kind == TfrmCharacterSheet::TElementKind::Memo) {
                e.Entries = {{{{TSheetRunKind::Sheet, "Vessel: "},
                               {TSheetRunKind::Name, name.toStdString()},
                               {TSheetRunKind::Sheet, ", lvl 3"}}}};
                const auto layout = TfrmCharacterSheet::LayOutMemo(e, &device, 300, 300);
                QStringList lines;
                for (const auto& line : layout.Lines) lines << line.Text;
                return {layout.CharactersShaped, lines};
            }
            e.Text = name;
            const auto layout = TfrmCharacterSheet::LayOutField(e, &device, 300, 300);
            return {layout.CharactersShaped, layout.Lines};
        };
        const auto [shortWork, shortLines] = fit(10'000);
        const auto [longWork, longLines] = fit(1'000'000);
        QCOMPARE(longLines, shortLines);
        QVERIFY2(shortWork < 10'000, qPrintable(QString::number(shortWork)));
        QVERIFY2(longWork <= 2 * shortWork, qPrintable(QStringLiteral("%1 against %2").arg(longWork).arg(shortWork)));
    }

    // Hebrew and Arabic names in entries that wrap: each line reads left to
    // right in the sheet's order, the name's words right to left inside it,
    // on every line, whichever script the line begins with.
    void rightToLeftTextKeepsTheSheetsOrder() {
        auto record = LoadFixture("sheet/rtl.hcs");
        auto sheet = FilledSheet(*record);
        QImage device(10, 10, QImage::Format_RGB32);
        device.setDotsPerMeterX(11811);
        device.setDotsPerMeterY(11811);
        const QChar fsi(0x2068), pdi(0x2069);
        int wrapped = 0, rightToLeftPieces = 0;
        for (const char* name : {"qrmCorporealTraits", "qrmEtherealTraits", "qrmCelestialTraits"}) {
            const auto layout = TfrmCharacterSheet::LayOutMemo(*sheet->Element(QString::fromLatin1(name)), &device, 300, 300);
            for (const auto& paragraph : layout.Paragraphs) {
                const QString text = paragraph->text();
                wrapped += paragraph->lineCount() > 1 ? 1 : 0;
                for (int l = 0; l < paragraph->lineCount(); ++l) {
                    const QTextLine line = paragraph->lineAt(l);
                    // The line's pieces: the record's text and the sheet's around it.
                    struct TPiece {
                        int From, Length;
                        bool Own;
                    };
                    std::vector<TPiece> pieces;
                    // A line may begin inside the record's text.
                    bool own = text.lastIndexOf(fsi, line.textStart()) > text.lastIndexOf(pdi, line.textStart());
                    int from = line.textStart();
                    const int end = line.textStart() + line.textLength();
                    for (int i = line.textStart(); i <= end; ++i) {
                        if (i < end && text[i] != fsi && text[i] != pdi) continue;
                        if (!text.mid(from, i - from).trimmed().isEmpty()) pieces.push_back({from, i - from, own});
                        if (i < end) own = text[i] == fsi;
                        from = i + 1;
                    }
                    const auto span = [&](int at, int length) {
                        QRectF box;
                        for (const QGlyphRun& run : paragraph->glyphRuns(at, length)) box = box.united(run.boundingRect());
                        return box;
                    };
                    for (std::size_t i = 1; i < pieces.size(); ++i)
                        QVERIFY2(span(pieces[i - 1].From, pieces[i - 1].Length).center().x() <
                                     span(pieces[i].From, pieces[i].Length).left(),
                                 qPrintable(Readable(text.mid(line.textStart(), line.textLength()))));
                    for (const TPiece& piece : pieces) {
                        const QString part = text.mid(piece.From, piece.Length);
                        if (!piece.Own || part.isRightToLeft() == false) continue;
                        ++rightToLeftPieces;
                        // Word by word from the right.
                        double previous = 1e9;
                        for (int at = piece.From; at < piece.From + piece.Length;) {
                            int next = text.indexOf(QLatin1Char(' '), at);
                            if (next < 0 || next > piece.From + piece.Length) next = piece.From + piece.Length;
                            if (next > at) {
                                const double x = span(at, next - at).center().x();
                                QVERIFY2(x < previous, qPrintable(part));
                                previous = x;
                            }
                            at = next + 1;
                        }
                    }
                }
            }
        }
        QVERIFY2(wrapped >= 3, qPrintable(QString::number(wrapped)));
        QVERIFY(rightToLeftPieces >= 6);

        // In the PDF, read by position from the left: the Hebrew vessel's
        // first line holds the beginning of its name, its second line the
        // end of the name and then the numbers. pdftotext gives the Hebrew
        // letter by letter, right to left.
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("rtl.pdf"));
        sheet->WritePdf(pdf);
        const auto lines = MemoLinesInPdf(PdfWords(pdf), *sheet->Element(QStringLiteral("qrmCorporealTraits")));
        QStringList shown;
        for (const auto& line : lines) shown << line.second;
        const QString all = shown.join(QLatin1Char('|'));
        const qsizetype vessel = std::find_if(shown.begin(), shown.end(),
                                              [](const QString& l) { return l.startsWith(QStringLiteral("Vessel: ")); }) -
                                 shown.begin();
        QVERIFY2(vessel >= 0 && vessel + 1 < shown.size(), qPrintable(all));
        const QRegularExpression hebrew(QStringLiteral("^Vessel: ([\\x{0590}-\\x{05FF} ]+)$"));
        const QRegularExpression endAndNumbers(
            QStringLiteral("^([\\x{0590}-\\x{05FF} ]+) ?, lvl 1, cha 0, role 2,( status 1)?$"));
        const QRegularExpressionMatch first = hebrew.match(shown[vessel]);
        const QRegularExpressionMatch second = endAndNumbers.match(shown[vessel + 1]);
        QVERIFY2(first.hasMatch() && second.hasMatch(), qPrintable(all));
        const auto logical = [](QString visual) {
            visual.remove(QLatin1Char(' '));
            std::reverse(visual.begin(), visual.end());
            return visual;
        };
        QCOMPARE(logical(first.captured(1)) + logical(second.captured(1)),
                 QStringLiteral("בית החולים הגדול של שכונת עין כרם בירושלים").remove(QLatin1Char(' ')));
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
                const QImage print = LoadPrintArtwork(e.ArtworkPath);
                QCOMPARE(print.size(), e.Picture.size() * PrintScale);
                const double pixelsPerMm = PrintScale * 96.0 / 25.4;
                double right = e.Width;
                if (e.Name == QStringLiteral("qriCelestialTypeImage")) right = memoLeft - e.Left;
                // The lower border begins before the figure's box ends.
                const double bottom = e.Name == QStringLiteral("qriCelestialTypeImage")
                                          ? sheet->Element(QStringLiteral("qriLowerBorder"))->Top - e.Top
                                          : e.Height;
                const QImage p = print.convertToFormat(QImage::Format_RGB32);
                int outside = 0;
                for (int y = 0; y < p.height(); ++y)
                    for (int x = 0; x < p.width(); ++x)
                        if ((x + 1 > right * pixelsPerMm || y + 1 > bottom * pixelsPerMm) && p.pixel(x, y) != qRgb(255, 255, 255))
                            ++outside;
                QVERIFY2(outside == 0, qPrintable(e.Name + QStringLiteral(": ") + QString::number(outside)));
            }
        }
    }

    void ovalLabelsSitInsideTheirOvalsAndLeaveTheOutlineWhole_data() {
        QTest::addColumn<QString>("fixture");
        for (const char* f : {"sample/nathaniel.hcs", "sheet/overfull.hcs", "sheet/demon.hcs"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }

    // Each force circle's ovals hold a characteristic's name and value: no
    // pixel of their text lies outside the oval's white inside (nor on its
    // outline), no pixel of the picture's lines is painted over lighter, and
    // each value is centred between the oval's sides on its own rows.
    void ovalLabelsSitInsideTheirOvalsAndLeaveTheOutlineWhole() {
        QFETCH(QString, fixture);
        const double dpi = 300;
        auto record = LoadFixture(qPrintable(fixture));
        auto sheet = FilledSheet(*record);
        const QImage painted = Render(*sheet, dpi);
        const auto px = [dpi](double mm) { return mm * dpi / 25.4; };
        const std::pair<const char*, std::array<const char*, 2>> circles[] = {
            {"qriCorporealForcesCircle", {"qrlStrengthField", "qrlAgilityField"}},
            {"qriEtherealForcesCircle", {"qrlIntelligenceField", "qrlPrecisionField"}},
            {"qriCelestialForcesCircle", {"qrlWillField", "qrlPerceptionField"}},
        };
        int circlesSeen = 0;
        for (const auto& [name, values] : circles) {
            const TfrmCharacterSheet::TElement* e = sheet->Element(QString::fromLatin1(name));
            if (e->Picture.isNull()) continue;
            ++circlesSeen;
            // The picture alone, drawn as the sheet draws it.
            QImage alone(painted.size(), QImage::Format_RGB32);
            alone.fill(Qt::white);
            {
                QPainter p(&alone);
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.setRenderHint(QPainter::LosslessImageRendering);
                const QPointF origin(px(e->Left), px(e->Top));
                p.setClipRect(QRectF(origin, QSizeF(px(e->Width), px(e->Height))));
                p.drawImage(QRectF(origin, QSizeF(e->Picture.width() * dpi / 96.0, e->Picture.height() * dpi / 96.0)),
                            LoadPrintArtwork(e->ArtworkPath));
            }
            // Inside the picture's edge, where the next picture may begin.
            const QRect box = (QRectF(px(e->Left), px(e->Top), std::min(px(e->Width), e->Picture.width() * dpi / 96.0),
                                      std::min(px(e->Height), e->Picture.height() * dpi / 96.0))
                                   .toAlignedRect() &
                               alone.rect())
                                  .adjusted(3, 3, -3, -3);
            // The ovals' insides: the light pixels reached from each oval's middle.
            QSet<long> inside;
            std::vector<QPoint> middles;
            for (const double row : {36.5, 69.5}) {
                const QPoint middle(static_cast<int>(px(e->Left) + 56.5 * dpi / 96.0), static_cast<int>(px(e->Top) + row * dpi / 96.0));
                middles.push_back(middle);
                std::vector<QPoint> todo{middle};
                while (!todo.empty()) {
                    const QPoint q = todo.back();
                    todo.pop_back();
                    const long key = static_cast<long>(q.y()) * alone.width() + q.x();
                    if (!box.contains(q) || inside.contains(key) || qGray(alone.pixel(q)) < 160) continue;
                    inside.insert(key);
                    todo.insert(todo.end(), {q + QPoint(1, 0), q - QPoint(1, 0), q + QPoint(0, 1), q - QPoint(0, 1)});
                }
            }
            QVERIFY(inside.size() > 1000);
            int outsideText = 0, lightened = 0, text = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    const int before = qGray(alone.pixel(x, y)), after = qGray(painted.pixel(x, y));
                    if (after > before + 48) ++lightened;
                    if (after < before - 48) {
                        ++text;
                        if (!inside.contains(static_cast<long>(y) * alone.width() + x)) ++outsideText;
                    }
                }
            QVERIFY(text > 100);
            QVERIFY2(outsideText == 0, qPrintable(QStringLiteral("%1: %2 pixels of text outside the ovals").arg(QLatin1String(name)).arg(outsideText)));
            QVERIFY2(lightened == 0, qPrintable(QStringLiteral("%1: %2 pixels of the picture lightened").arg(QLatin1String(name)).arg(lightened)));

            // Each value's ink, centred between the oval's sides on the value's rows.
            for (std::size_t i = 0; i < 2; ++i) {
                const TfrmCharacterSheet::TElement* value = sheet->Element(QString::fromLatin1(values[i]));
                int left = INT_MAX, right = INT_MIN;
                const int top = static_cast<int>(px(value->Top)), bottom = static_cast<int>(px(value->Top + 2.7));
                for (int y = top; y <= bottom; ++y)
                    for (int x = box.left(); x <= box.right(); ++x)
                        if (qGray(painted.pixel(x, y)) < qGray(alone.pixel(x, y)) - 48) left = std::min(left, x), right = std::max(right, x);
                QVERIFY2(left <= right, values[i]);
                const int row = (top + bottom) / 2;
                int sideLeft = middles[i].x(), sideRight = middles[i].x();
                while (sideLeft > box.left() && qGray(alone.pixel(sideLeft, row)) >= 160) --sideLeft;
                while (sideRight < box.right() && qGray(alone.pixel(sideRight, row)) >= 160) ++sideRight;
                const double offsetMm = ((left + right) / 2.0 - (sideLeft + sideRight) / 2.0) * 25.4 / dpi;
                QVERIFY2(std::abs(offsetMm) < 0.3, qPrintable(QStringLiteral("%1 is %2 mm off the oval's middle").arg(QLatin1String(values[i])).arg(offsetMm)));
            }
        }
        QVERIFY(circlesSeen > 0);
    }

    // One word of each script a name may be written in, and what the PDF's
    // text layer gives back of it. Qt 6.4's PDF writer maps each glyph back
    // to one character: Arabic letters come back as their presentation
    // forms (NFKC turns them back into the letters typed), and a cluster
    // whose glyphs are reordered or merged (Indic conjuncts and vowel signs,
    // Khmer subscripts) comes back in glyph order, short of the characters
    // a merged glyph stands for.
    void everyScriptPrintsWithAGlyph_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("textLayer");
        const struct {
            const char* Script;
            const char* Word;
            TTextLayer Text;
        } cases[] = {
            {"Arabic", "مرحبا", AfterNfkc},          {"Hebrew", "שלום", AsTyped},
            {"Thai", "สวัสดี", AsTyped},             {"Devanagari", "नमस्ते", InGlyphOrder},
            {"Bengali", "নমস্কার", InGlyphOrder},    {"Tamil", "வணக்கம்", InGlyphOrder},
            {"Ethiopic", "ሰላም", AsTyped},           {"Georgian", "გამარჯობა", AsTyped},
            {"Armenian", "Բարեւ", AsTyped},          {"Khmer", "សួស្តី", InGlyphOrder},
        };
        for (const auto& c : cases) QTest::newRow(c.Script) << QString::fromUtf8(c.Word) << static_cast<int>(c.Text);
    }

    // Each script finds a glyph for every character through the sheet's
    // font and its fallbacks (glyph 0 is the missing-glyph box), its font
    // goes into the PDF, and the text layer holds the word as far as Qt can.
    void everyScriptPrintsWithAGlyph() {
        QFETCH(QString, word);
        QFETCH(int, textLayer);
        QSet<QString> families;
        for (const bool bold : {false, true}) {
            QFont font(QStringLiteral("Arial"));
            font.setPointSize(10);
            font.setBold(bold);
            QTextLayout layout(word, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            int glyphs = 0;
            for (const QGlyphRun& run : layout.glyphRuns()) {
                families.insert(run.rawFont().familyName());
                for (const quint32 glyph : run.glyphIndexes()) {
                    ++glyphs;
                    QVERIFY2(glyph != 0, qPrintable(word + QStringLiteral(" in ") + run.rawFont().familyName()));
                }
            }
            QVERIFY(glyphs > 0);
        }
        auto record = LoadFixture("sample/nathaniel.hcs");
        record->Name = word.toStdString();
        auto sheet = FilledSheet(*record);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("script.pdf"));
        sheet->WritePdf(pdf);
        const QString fonts = Run(QStringLiteral("pdffonts"), {pdf});
        for (const QString& family : std::as_const(families))
            QVERIFY2(fonts.contains(QString(family).remove(QLatin1Char(' '))), qPrintable(family + QStringLiteral("\n") + fonts));
        const QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        switch (textLayer) {
        case AsTyped: QVERIFY2(text.contains(word), qPrintable(text.left(200))); break;
        case AfterNfkc:
            QVERIFY2(!text.contains(word), "Qt now writes Arabic as typed: move it up");
            QVERIFY2(text.normalized(QString::NormalizationForm_KC).contains(word), qPrintable(text.left(200)));
            break;
        default: {
            // Most of the word's characters are there, in some order.
            const QList<uint> found = text.toUcs4();
            const QList<uint> typed = word.toUcs4();
            const auto there = std::count_if(typed.begin(), typed.end(), [&](uint c) { return found.contains(c); });
            QVERIFY2(there * 2 >= typed.size(), qPrintable(word + QStringLiteral(": ") + QString::number(there)));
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
        // A field may wrap between two ideographs, as Chinese text does.
        const QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).remove(QLatin1Char('\n'));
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
