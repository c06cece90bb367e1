// File, Open Party Folder: a game master's folder of characters as one
// table, kept current, opened row by row into the window, and never written.

#include "gui/party/uCompareWindow.h"
#include "gui/party/uPartyPrint.h"
#include "gui/party/uPartyWindow.h"
#include "ParsedPdf.h"
#include "WindowFixture.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <set>
#include <string>

namespace halvane::test {

class TestWindowParty : public TWindowFixture {
    Q_OBJECT

    QTemporaryDir settingsHome_;

    QString Copy(const char* fixture, const QString& as) {
        const QString target = QDir(folder->path()).filePath(as);
        if (!QFile::copy(QStringLiteral(HALVANE_TEST_DATA_DIR "/") + QLatin1String(fixture), target)) return {};
        return target;
    }
    // Every entry with its size and time: what the window must leave as it is.
    QStringList Snapshot() {
        QStringList shot;
        for (const QFileInfo& entry : QDir(folder->path()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                                          QDir::NoDotAndDotDot, QDir::Name))
            shot << QStringLiteral("%1 %2 %3")
                        .arg(entry.fileName())
                        .arg(entry.size())
                        .arg(entry.lastModified().toMSecsSinceEpoch());
        return shot;
    }
    TPartyWindow* OpenParty() {
        dialogs->folders = {folder->path()};
        Find<QAction>("miOpenPartyFolder")->trigger();
        auto* party = window->findChild<TPartyWindow*>();
        if (party != nullptr && !QTest::qWaitForWindowExposed(party)) return nullptr;
        return party;
    }
    // The comparison's lines: what, left, right, and whether marked.
    static QStringList Lines(const TCompareWindow& compare) {
        QStringList lines;
        const QTableWidget* table = compare.Table();
        for (int row = 0; row < table->rowCount(); ++row)
            lines << QStringLiteral("%1 | %2 | %3%4")
                         .arg(table->item(row, 0)->text(), table->item(row, 1)->text(), table->item(row, 2)->text(),
                              table->item(row, 0)->font().bold() ? QStringLiteral(" *") : QString());
        return lines;
    }
    static QStringList Names(const TPartyWindow& party) {
        QStringList names;
        for (int row = 0; row < party.ShownRows(); ++row) names << party.ShownText(row, TPartyWindow::Name);
        return names;
    }

private slots:
    void initTestCase() {
        // The remembered folder goes to settings of this program alone.
        qputenv("XDG_CONFIG_HOME", settingsHome_.path().toLocal8Bit());
    }
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    // The table as the folder stands: one row a character file, its state,
    // sorted by any column and filtered by any text; the folder remembered.
    void showsTheFolderAsOneTable() {
        window->EnableRecentFiles();
        QVERIFY(!Copy("rules/legal-angel.hcs", QStringLiteral("ariel.hcs")).isEmpty());
        QVERIFY(!Copy("rules/discord-level-9.hcs", QStringLiteral("ariel-broken.hcs")).isEmpty());
        QVERIFY(!Copy("sample/nathaniel.hcs", QStringLiteral("nathaniel.hcs")).isEmpty());
        QVERIFY(WriteBytes(QDir(folder->path()).filePath(QStringLiteral("damaged.hcs")), "<Character"));
        QVERIFY(WriteBytes(QDir(folder->path()).filePath(QStringLiteral("notes.txt")), "not a character"));
        const QStringList before = Snapshot();

        TPartyWindow* party = OpenParty();
        QVERIFY(party != nullptr);
        QCOMPARE(party->ShownRows(), 4);
        // Sorted by name: the unreadable file's empty name first.
        QCOMPARE(Names(*party), (QStringList{QString(), QStringLiteral("Ariel"), QStringLiteral("Ariel"),
                                             QStringLiteral("Nathaniel")}));
        QCOMPARE(party->ShownText(0, TPartyWindow::State), QStringLiteral("cannot be read"));
        QCOMPARE(party->ShownText(0, TPartyWindow::File), QStringLiteral("damaged.hcs"));
        QCOMPARE(party->ShownText(3, TPartyWindow::State), QStringLiteral("to do (1)"));
        QCOMPARE(party->ShownText(3, TPartyWindow::PointsLeft), QStringLiteral("7"));

        party->Table()->sortByColumn(TPartyWindow::PointsLeft, Qt::DescendingOrder);
        QCOMPARE(party->ShownText(0, TPartyWindow::PointsLeft), QStringLiteral("24"));  // as numbers, not digits
        QCOMPARE(party->ShownText(1, TPartyWindow::PointsLeft), QStringLiteral("7"));

        QTest::keyClicks(party->Filter(), QStringLiteral("BREAKS"));
        QCOMPARE(party->ShownRows(), 1);
        QCOMPARE(party->ShownFile(0), QDir(folder->path()).filePath(QStringLiteral("ariel-broken.hcs")));
        party->Filter()->clear();
        QCOMPARE(party->ShownRows(), 4);

        QCOMPARE(Snapshot(), before);
        // The next Open Party Folder starts where this one was.
        party->close();
        dialogs->folders = {QString()};
        Find<QAction>("miOpenPartyFolder")->trigger();
        QCOMPARE(dialogs->lastFolderStart, QDir(folder->path()).absolutePath());
    }

    // Files come, change and go while the window is open: it follows.
    void followsTheFolder() {
        const QString ariel = Copy("rules/legal-angel.hcs", QStringLiteral("ariel.hcs"));
        TPartyWindow* party = OpenParty();
        QVERIFY(party != nullptr);
        QCOMPARE(party->ShownRows(), 1);
        QSignalSpy reloaded(party, &TPartyWindow::Reloaded);

        QVERIFY(!Copy("sample/nathaniel.hcs", QStringLiteral("nathaniel.hcs")).isEmpty());
        QTRY_COMPARE(party->ShownRows(), 2);

        // Changed in place: the new name shows.
        QByteArray text = ReadBytes(ariel);
        text.replace("name=\"Ariel\"", "name=\"Uriel\"");
        QFile file(ariel);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        QTRY_VERIFY(Names(*party).contains(QStringLiteral("Uriel")));

        QVERIFY(QFile::remove(ariel));
        QTRY_COMPARE(party->ShownRows(), 1);
        QVERIFY(reloaded.count() >= 3);
    }

    // Enter on a row opens it here, after Load's question about unsaved work.
    void opensARowInTheWindow() {
        Copy("sample/nathaniel.hcs", QStringLiteral("nathaniel.hcs"));
        Type("edName", QStringLiteral("Unsaved"));
        TPartyWindow* party = OpenParty();
        QVERIFY(party != nullptr);
        party->Table()->setFocus();
        party->Table()->setCurrentIndex(party->Table()->model()->index(0, 0));

        dialogs->saveAnswers = {TSaveChangesAnswer::Cancel};
        QTest::keyClick(party->Table(), Qt::Key_Return);
        QCOMPARE(Record().Name, std::string("Unsaved"));

        dialogs->saveAnswers = {TSaveChangesAnswer::Discard};
        QTest::keyClick(party->Table(), Qt::Key_Return);
        QCOMPARE(Record().Name, std::string("Nathaniel"));
        QCOMPARE(dialogs->saveQuestions.size(), 2);
        dialogs->TakeInformations();
    }

    // Two rows chosen in the party window, side by side; the summary lines
    // marked only where they differ, then every difference.
    void comparesTwoCharacters() {
        Copy("rules/legal-angel.hcs", QStringLiteral("a.hcs"));
        Copy("rules/discord-level-9.hcs", QStringLiteral("b.hcs"));
        TPartyWindow* party = OpenParty();
        QVERIFY(party != nullptr);
        QVERIFY(!party->CompareButton()->isEnabled());
        party->Table()->selectRow(0);
        QVERIFY(!party->CompareButton()->isEnabled());
        party->Table()->selectAll();
        QVERIFY(party->CompareButton()->isEnabled());
        QTest::mouseClick(party->CompareButton(), Qt::LeftButton);
        auto* compare = party->findChild<TCompareWindow*>();
        QVERIFY(compare != nullptr);
        const QStringList lines = Lines(*compare);
        QVERIFY2(lines.contains(QStringLiteral("Name | Ariel | Ariel")), qPrintable(lines.join(u'\n')));
        QVERIFY2(lines.contains(QStringLiteral("Points left | 0 | 24 *")), qPrintable(lines.join(u'\n')));
        QVERIFY2(lines.filter(QStringLiteral("Fear")).size() >= 1, qPrintable(lines.join(u'\n')));
        QVERIFY(compare->MarkedRows() >= 2);

        // File, Compare With: the file beside this window's character; a
        // character beside its own file is the same.
        window->OpenCharacterFile(QDir(folder->path()).filePath(QStringLiteral("a.hcs")));
        dialogs->TakeInformations();
        dialogs->openFiles = {QDir(folder->path()).filePath(QStringLiteral("a.hcs"))};
        Find<QAction>("miCompareWith")->trigger();
        TCompareWindow* same = nullptr;
        for (TCompareWindow* w : window->findChildren<TCompareWindow*>(Qt::FindDirectChildrenOnly)) same = w;
        QVERIFY(same != nullptr);
        QCOMPARE(same->MarkedRows(), 0);
        QCOMPARE(same->findChild<QLabel*>(QStringLiteral("lbCompareSummary"))->text(),
                 QStringLiteral("The two characters are the same."));
        Type("edName", QStringLiteral("Uriel"));
        QVERIFY(window->CompareWithFile(QDir(folder->path()).filePath(QStringLiteral("a.hcs"))) != nullptr);
        TCompareWindow* changed = nullptr;
        for (TCompareWindow* w : window->findChildren<TCompareWindow*>(Qt::FindDirectChildrenOnly)) changed = w;
        QVERIFY(Lines(*changed).contains(QStringLiteral("Name | Ariel | Uriel *")));

        // A file that cannot be read is said, and no window opens.
        const int before = window->findChildren<TCompareWindow*>().size();
        QVERIFY(window->CompareWithFile(QDir(folder->path()).filePath(QStringLiteral("missing.hcs"))) == nullptr);
        QCOMPARE(dialogs->TakeErrors().size(), 1);
        QCOMPARE(window->findChildren<TCompareWindow*>().size(), before);
    }

    // The rows chosen print as one party: the table of them on the first
    // page, then each readable character's sheet and pages of notes, in the
    // order shown. A file that cannot be read is in the table with no sheet;
    // each picture is stored once. Nothing is written to the folder.
    void printsTheChosenRowsAsOneParty() {
        Copy("rules/legal-angel.hcs", QStringLiteral("a.hcs"));
        Copy("sample/nathaniel.hcs", QStringLiteral("n.hcs"));
        Copy("store/example-portrait-notes.hcs", QStringLiteral("p.hcs"));
        QVERIFY(WriteBytes(QDir(folder->path()).filePath(QStringLiteral("damaged.hcs")), "<Character"));
        const QStringList before = Snapshot();
        TPartyWindow* party = OpenParty();
        QVERIFY(party != nullptr);
        QCOMPARE(party->ShownRows(), 4);
        QVERIFY(party->ExportButton()->isEnabled());

        // None chosen: every row shown, in the order shown.
        QCOMPARE(party->PrintedFiles().size(), 4);
        QTemporaryDir out;
        const QString pdfFile = QDir(out.path()).filePath(QStringLiteral("party.pdf"));
        dialogs->saveFiles = {pdfFile};
        QTest::mouseClick(party->ExportButton(), Qt::LeftButton);
        const QStringList said = dialogs->TakeInformations();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].contains(QStringLiteral("1 file could not be read")), qPrintable(said[0]));
        QCOMPARE(Snapshot(), before);

        const QByteArray pdf = ReadBytes(pdfFile);
        const auto document = Parsed(pdf);
        // The table, three sheets, and the portrait's and notes' page.
        const TPartyPrintout read = ReadPartyPrintout(party->PrintoutTitle(), party->PrintedFiles());
        QCOMPARE(read.Characters.size(), std::size_t{3});
        int notesPages = 0;
        for (const auto& c : read.Characters) {
            TfrmCharacterSheet sheet;
            sheet.FillCharacterSheet(*c);
            QImage probe(10, 10, QImage::Format_RGB32);
            notesPages += sheet.LayOutNotes(&probe, 300, 300).Pages;
        }
        QVERIFY(notesPages >= 1);
        QCOMPARE(QPDFPageDocumentHelper(document->Document).getAllPages().size(), std::size_t(1 + 3 + notesPages));
        QCOMPARE(QString::fromStdString(document->Document.getTrailer().getKey("/Info").getKey("/Title").getUTF8Value()),
                 party->PrintoutTitle());

        const QString table = PageText(pdf, 1);
        for (const QString& expected : {party->PrintoutTitle(), QStringLiteral("4 characters, 1 complete"),
                                        QStringLiteral("Ariel"), QStringLiteral("Nathaniel"),
                                        QStringLiteral("damaged.hcs"), QStringLiteral("cannot be read"),
                                        QStringLiteral("to do (1)")})
            QVERIFY2(table.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + table));
        // Sorted by name, the unreadable file's empty name first, with no sheet.
        QVERIFY2(PageText(pdf, 2).contains(QStringLiteral("Ariel")), qPrintable(PageText(pdf, 2)));

        // Each picture once: as many images as distinct image data.
        std::set<std::string> data;
        int images = 0;
        for (QPDFObjectHandle object : document->Document.getAllObjects()) {
            if (!object.isStream() || !object.getDict().getKey("/Subtype").isNameAndEquals("/Image")) continue;
            ++images;
            const std::shared_ptr<Buffer> raw = object.getRawStreamData();
            data.insert(std::string(reinterpret_cast<const char*>(raw->getBuffer()), raw->getSize()));
        }
        QVERIFY(images > 0);
        QCOMPARE(static_cast<std::size_t>(images), data.size());

        // Print goes through the preview with only the rows chosen.
        party->Table()->selectRow(2);
        QCOMPARE(party->PrintedFiles().size(), 1);
        QTest::mouseClick(party->PrintButton(), Qt::LeftButton);
        QCOMPARE(dialogs->pagesPreviewTitles, QStringList{party->PrintoutTitle()});
        QVERIFY(dialogs->pagesPaint);
        const QString printed = QDir(out.path()).filePath(QStringLiteral("printed.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        TfrmCharacterSheet::SetupPrinter(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        dialogs->pagesPaint(&printer);
        const QByteArray printedPdf = ReadBytes(printed);
        QCOMPARE(QPDFPageDocumentHelper(Parsed(printedPdf)->Document).getAllPages().size(), std::size_t{2});
        const QString printedTable = PageText(printedPdf, 1);
        QVERIFY2(printedTable.contains(QStringLiteral("1 character, 0 complete")), qPrintable(printedTable));
        QVERIFY(!printedTable.contains(QStringLiteral("damaged.hcs")));
        QCOMPARE(Snapshot(), before);
    }

    // Forty rows fit the table's page; more go on over further pages, each
    // headed as continued.
    void aLargePartysTableGoesOnOverPages_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("twenty") << 20 << 1;
        QTest::newRow("forty") << 40 << 1;
        const int fit = PartyTableRowsPerPage(1000);
        QTest::newRow("as many as fit") << fit << 1;
        QTest::newRow("one more") << fit + 1 << 2;
        QTest::newRow("a hundred") << 100 << (100 + fit - 1) / fit;
    }
    void aLargePartysTableGoesOnOverPages() {
        QFETCH(int, rows);
        QFETCH(int, pages);
        TPartyPrintout party;
        party.Title = QStringLiteral("Party: cast");
        for (int r = 0; r < rows; ++r) {
            TPartyMember member;
            member.State = TPartyState::Complete;
            member.Name = "Member " + std::to_string(r + 1);
            party.Rows.push_back(member);
        }
        QByteArray pdf;
        QBuffer buffer(&pdf);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                         QPageLayout::Millimeter));
        QPainter painter(&writer);
        PaintPartyTable(painter, writer.logicalDpiX(), writer.logicalDpiY(), party, [&writer] { return writer.newPage(); });
        painter.end();
        QCOMPARE(static_cast<int>(QPDFPageDocumentHelper(Parsed(pdf)->Document).getAllPages().size()), pages);
        // Every member once, the last on the last page.
        QString all;
        for (int page = 1; page <= pages; ++page) all += PageText(pdf, page);
        for (int r = 1; r <= rows; ++r)
            QCOMPARE(all.count(QRegularExpression(QStringLiteral("\\bMember %1\\b").arg(r))), 1);
        QVERIFY(PageText(pdf, pages).contains(QStringLiteral("Member %1").arg(rows)));
        if (pages > 1) QVERIFY(PageText(pdf, 2).contains(QStringLiteral("Party: cast (continued)")));
    }
};

} // namespace halvane::test

QTEST_MAIN(halvane::test::TestWindowParty)
#include "test_window_party.moc"
