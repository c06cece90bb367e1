// Where the windows open: the main window, the about window and the print
// preview wholly on screens of several sizes and scales.

#include "gui/sheet/uFrmAbout.h"
#include "gui/sheet/uFrmCharacterSheet.h"
#include "gui/wizard/uDialogs.h"
#include "WindowFixture.h"

#include <QAction>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <utility>

using namespace halvane;
using namespace halvane::test;

// Each test slot runs between the fixture's Init and Cleanup, which give it the `window`,
// `dialogs` and `folder` members used below.
class TestWindowPlacement : public TWindowFixture {
    Q_OBJECT

private slots:
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    void windowsStayWhollyOnTheScreen_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QPoint>("placed");
        const QRect screen(0, 0, 1280, 1024);
        // The frame fits at the wanted point, so it is kept unchanged.
        QTest::newRow("fits where designed") << screen << QSize(498, 400) << QPoint(282, 186) << QPoint(282, 186);
        // At twice the scale a 1280x1024 screen is 640x512 logical pixels.
        QTest::newRow("scaled screen") << QRect(0, 0, 640, 512) << QSize(498, 400) << QPoint(282, 186)
                                       << QPoint(142, 112);
        // The top edge is clamped down to the available area's top, which starts below the panel
        // at 30.
        QTest::newRow("panel on top") << QRect(0, 30, 1280, 994) << QSize(498, 400) << QPoint(282, 0)
                                      << QPoint(282, 30);
        // Both coordinates are clamped up to the available area's top-left corner.
        QTest::newRow("left of the screen") << screen << QSize(498, 400) << QPoint(-50, -20) << QPoint(0, 0);
        // A 1016x768 frame on 640x480 cannot fit, so it goes to the top-left and its title bar
        // stays reachable.
        QTest::newRow("larger than the screen keeps its title bar")
            << QRect(0, 0, 640, 480) << QSize(1016, 768) << QPoint(100, 100) << QPoint(0, 0);
        // x 900 is clamped to the second screen's left edge 1280; y becomes 768 - 768 = 0 because
        // the frame is as tall as the screen.
        QTest::newRow("second screen") << QRect(1280, 0, 1024, 768) << QSize(1016, 768) << QPoint(900, 200)
                                       << QPoint(1280, 0);
    }

    void windowsStayWhollyOnTheScreen() {
        QFETCH(QRect, available);
        QFETCH(QSize, frame);
        QFETCH(QPoint, wanted);
        QFETCH(QPoint, placed);
        // FitOnScreen takes the whole frame size, while PlaceOnScreen below takes the client size
        // and adds the decoration itself.
        QCOMPARE(FitOnScreen(available, frame, wanted), placed);
    }

    // One placement for the main window, the about window and the preview:
    // screens of 1280x1024 at scale 1 and 2 (640x512) and 1024x768.
    void placementKeepsEveryWindowOnTheScreen_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QRect>("placed");
        const QRect large(0, 0, 1280, 1024), scaled(0, 0, 640, 512), small(0, 0, 1024, 768);
        const QSize main(482, 357), about(468, 311), preview(1000, 720);
        QTest::newRow("main, large") << large << main << false << QPoint(282, 186) << QRect(282, 186, 482, 357);
        // Both coordinates are pulled back so the frame ends at the screen's edges: 640 - 482 - 16
        // = 142 and 512 - 357 - 48 = 107.
        QTest::newRow("main, scaled") << scaled << main << false << QPoint(282, 186) << QRect(142, 107, 482, 357);
        QTest::newRow("main, small") << small << main << false << QPoint(282, 186) << QRect(282, 186, 482, 357);
        QTest::newRow("about, large") << large << about << false << QPoint(396, 245) << QRect(396, 245, 468, 311);
        // Its frame ends at the screen's last row, 153 + 311 + 48 = 512.
        QTest::newRow("about, scaled") << scaled << about << false << QPoint(396, 245) << QRect(156, 153, 468, 311);
        QTest::newRow("about, small") << small << about << false << QPoint(396, 245) << QRect(396, 245, 468, 311);
        QTest::newRow("preview, large") << large << preview << true << QPoint(140, 100) << QRect(140, 100, 1000, 720);
        // Only a resizable window shrinks, here to 640 - 16 = 624 by 512 - 48 = 464, placed at the
        // top-left.
        QTest::newRow("preview, scaled shrinks")
            << scaled << preview << true << QPoint(-40, -80) << QRect(0, 0, 624, 464);
        // x is pulled back to 1024 - 1000 - 16 = 8, and y to 768 - 720 - 48 = 0.
        QTest::newRow("preview, small") << small << preview << true << QPoint(100, 20) << QRect(8, 0, 1000, 720);
        // A fixed window keeps its 468x311 size even on a 400x300 screen, so only its position
        // moves.
        QTest::newRow("fixed window larger than the screen keeps its title bar")
            << QRect(0, 0, 400, 300) << about << false << QPoint(50, 50) << QRect(0, 0, 468, 311);
        QTest::newRow("second screen") << QRect(1280, 0, 1024, 768) << preview << true << QPoint(900, 200)
                                       << QRect(1280, 0, 1000, 720);
    }

    void placementKeepsEveryWindowOnTheScreen() {
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        QFETCH(bool, resizable);
        QFETCH(QPoint, wanted);
        QFETCH(QRect, placed);
        QCOMPARE(PlaceOnScreen(available, DecorationAllowance, size, resizable, wanted), placed);
    }

    // The about window opens over the main window and wholly on the screen.
    void aboutIsPlacedOverTheWindow() {
        TfrmAbout about;
        window->move(0, 0);
        // The main window sits at the screen's top-left, so centring over it would push the about
        // window partly off screen.
        PlaceWindow(&about, about.size(), window.get());
        const QRect screen = window->screen()->availableGeometry();
        QVERIFY(screen.contains(QRect(about.pos(), about.size() + DecorationAllowance)));
        QCOMPARE(about.size(), QSize(468, 311));  // a fixed size stays
        // This is the top-left that centres the about frame, 468+16 by 311+48, on the main
        // window's frame.
        const QPoint overMain = window->frameGeometry().center() - QPoint((468 + 16) / 2, (311 + 48) / 2);
        // Each coordinate of the centred position is clamped to the screen's top-left.
        QCOMPARE(about.pos(), QPoint(std::max(screen.left(), overMain.x()), std::max(screen.top(), overMain.y())));
    }

    // On a narrow screen the preview's tool bar overflows; Print stays in sight.
    void previewKeepsPrintInSightWhenNarrow() {
        TStandardDialogs standard;
        auto sheet = std::make_unique<TfrmCharacterSheet>();
        THalvaneCharacter record;
        record.Concept = 0;
        sheet->FillCharacterSheet(record);
        QPointer<QWidget> preview = standard.OpenPrintPreview(window.get(), std::move(sheet));
        QVERIFY(QTest::qWaitForWindowExposed(preview.data()));
        preview->resize(624, 464);  // a 1280x1024 screen at scale 2
        auto* tools = preview->findChild<QToolBar*>();
        QVERIFY(tools != nullptr);
        QAction* print = nullptr;
        for (QAction* action : tools->actions())
            if (action->text().remove(QLatin1Char('&')) == QStringLiteral("Print")) print = action;
        QVERIFY(print != nullptr);
        // QTRY_VERIFY keeps processing events until the tool bar has laid itself out again after
        // the resize.
        QTRY_VERIFY(tools->widgetForAction(print) != nullptr && tools->widgetForAction(print)->isVisible());
        // The Print button must lie inside the tool bar's own rectangle, not in its overflow.
        QVERIFY(tools->rect().contains(tools->widgetForAction(print)->geometry()));
        preview->close();
        QTRY_VERIFY(preview.isNull());
    }
};

// QTEST_MAIN creates the application object and runs every private slot; the moc include is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestWindowPlacement)
#include "test_window_placement.moc"
