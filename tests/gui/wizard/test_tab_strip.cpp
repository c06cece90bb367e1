// The wizard's page control on the offscreen platform: its tabs wrap into
// rows, the row of the current tab lies next to the pages, a click reaches
// the tab drawn under it, and a hidden tab takes no place and no click.
//
// The expected rows are worked out here from each tab's width, which the test
// measures once with every tab on one row: a row takes tabs in order for as
// long as they fit between the strip's 2-pixel margins, a tab too wide for
// any row still gets one to itself, and the rows after the current one come
// first, in turn, so that the current row ends up at the bottom.

#include "core/creation/uCreationRules.h"
#include "gui/wizard/uWidgets.h"

#include <QLabel>
#include <QTest>

#include <memory>
#include <numeric>
#include <vector>

using namespace halvane;

namespace {

using TRows = QList<QList<int>>;

constexpr int Margin = 2;  // on either side of the rows

} // namespace

class TestTabStrip : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> host;
    TPageControl* pages = nullptr;
    std::vector<int> widths;  // of each tab, measured with all tabs on one row
    int height = 0;           // of every tab and every row
    QList<QPair<int, int>> changes;

    // The strip's rows as lists of tab indices, first row first.
    TRows ExpectedRows(int stripWidth, const QList<int>& hidden) const {
        TRows rows;
        int used = 0;
        for (int i = 0; i < pages->Count(); ++i) {
            if (hidden.contains(i)) continue;
            const int w = widths[static_cast<std::size_t>(i)];
            if (rows.isEmpty() || used + w > stripWidth - 2 * Margin) {
                rows.append(QList<int>());
                used = 0;
            }
            rows.last().append(i);
            used += w;
        }
        return rows;
    }

    // Where each tab should be drawn; an empty rectangle for a hidden one.
    std::vector<QRect> ExpectedRects(const TRows& rows, int current) const {
        int currentRow = static_cast<int>(rows.size()) - 1;  // no visible current tab: the rows stay in order
        for (int r = 0; r < rows.size(); ++r)
            if (rows[r].contains(current)) currentRow = r;
        QList<int> topToBottom;
        for (int n = 1; n <= rows.size(); ++n) topToBottom.append((currentRow + n) % static_cast<int>(rows.size()));
        std::vector<QRect> rects(static_cast<std::size_t>(pages->Count()));
        for (int line = 0; line < topToBottom.size(); ++line) {
            int x = Margin;
            for (int tab : rows[topToBottom[line]]) {
                const int w = widths[static_cast<std::size_t>(tab)];
                rects[static_cast<std::size_t>(tab)] = QRect(x, line * height, w, height);
                x += w;
            }
        }
        return rects;
    }

    void Arrange(int stripWidth, const QList<int>& hidden, int current) {
        for (int i = 0; i < pages->Count(); ++i) pages->SetTabVisible(i, !hidden.contains(i));
        pages->SetCurrentIndex(current);
        pages->setGeometry(0, 0, stripWidth, 300);
        changes.clear();
    }

private slots:
    void initTestCase() {
        host = std::make_unique<QWidget>();
        host->resize(1600, 400);
        pages = new TPageControl(host.get());
        for (const TStepInfo& step : Steps) {
            const QString caption = QString::fromUtf8(step.Caption.data(), static_cast<qsizetype>(step.Caption.size()));
            pages->AddPage(new QLabel(caption), caption);
        }
        pages->Changing = [this](int from, int to) {
            changes.append({from, to});
            return true;
        };
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));

        pages->setGeometry(0, 0, 1600, 300);
        for (int i = 0; i < pages->Count(); ++i) {
            const QRect rect = pages->Strip()->TabRect(i);
            QCOMPARE(rect.top(), 0);
            // The caption fits in its tab.
            QVERIFY(rect.width() > pages->Strip()->fontMetrics().horizontalAdvance(pages->Strip()->Caption(i)));
            if (i == 0) height = rect.height();
            QCOMPARE(rect.height(), height);
            widths.push_back(rect.width());
        }
        QVERIFY(height > 0);
    }

    void rows_data() {
        QTest::addColumn<QList<int>>("fit");  // tabs that exactly fill the strip's width
        QTest::addColumn<int>("slack");       // pixels added to that width
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<int>("current");
        QTest::addColumn<TRows>("rows");      // the rows where the widths force them; empty: any

        const QList<int> all = {0, 1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("all tabs fit one row") << all << 0 << QList<int>() << 3 << TRows{all};
        QTest::newRow("one pixel short: the last tab wraps")
            << all << -1 << QList<int>() << 0 << TRows{{0, 1, 2, 3, 4, 5, 6}, {7}};
        QTest::newRow("one pixel short, current on the second row")
            << all << -1 << QList<int>() << 7 << TRows{{0, 1, 2, 3, 4, 5, 6}, {7}};
        QTest::newRow("too narrow for any two tabs: one row each")
            << QList<int>() << 1 << QList<int>() << 4 << TRows{{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}};
        QTest::newRow("first two tabs fill the first row") << QList<int>{0, 1} << 0 << QList<int>() << 0 << TRows();
        QTest::newRow("first two tabs fill the first row, current further on")
            << QList<int>{0, 1} << 0 << QList<int>() << 5 << TRows();
        QTest::newRow("a hidden tab takes no place")
            << QList<int>{0, 1, 3, 4, 5, 6, 7} << 0 << QList<int>{2} << 0 << TRows{{0, 1, 3, 4, 5, 6, 7}};
        QTest::newRow("three hidden tabs, the rest on one row")
            << QList<int>{0, 1, 4, 5, 7} << 0 << QList<int>{2, 3, 6} << 7 << TRows{{0, 1, 4, 5, 7}};
        QTest::newRow("three hidden tabs wrap") << QList<int>{0, 1} << 0 << QList<int>{2, 3, 6} << 4 << TRows();
        QTest::newRow("current tab hidden: the rows stay in order")
            << QList<int>{0, 1, 2, 3, 4, 5, 7} << -1 << QList<int>{6} << 6 << TRows{{0, 1, 2, 3, 4, 5}, {7}};
        // The wizard window's own width.
        const int window = 482 - 2 * Margin;
        QTest::newRow("window width, first page") << QList<int>() << window << QList<int>() << 0 << TRows();
        QTest::newRow("window width, last page") << QList<int>() << window << QList<int>() << 7 << TRows();
        QTest::newRow("window width, middle page") << QList<int>() << window << QList<int>() << 4 << TRows();
        QTest::newRow("window width, mundane") << QList<int>() << window << QList<int>{2, 3, 6} << 5 << TRows();
    }

    void rows() {
        QFETCH(QList<int>, fit);
        QFETCH(int, slack);
        QFETCH(QList<int>, hidden);
        QFETCH(int, current);
        QFETCH(TRows, rows);
        int stripWidth = 2 * Margin + slack;
        for (int tab : fit) stripWidth += widths[static_cast<std::size_t>(tab)];
        Arrange(stripWidth, hidden, current);

        const TRows expectedRows = ExpectedRows(stripWidth, hidden);
        if (!rows.isEmpty()) QCOMPARE(expectedRows, rows);  // the reference itself, where the widths decide
        const std::vector<QRect> expected = ExpectedRects(expectedRows, current);
        TTabStrip* strip = pages->Strip();

        // The strip is as high as its rows and lies on top of the pages.
        QCOMPARE(strip->geometry(), QRect(0, 0, stripWidth, static_cast<int>(expectedRows.size()) * height));
        const int pagesTop = pages->Page(current)->mapTo(pages, QPoint(0, 0)).y();
        QVERIFY2(pagesTop >= strip->height() - 1 && pagesTop <= strip->height() + 4, "the pages start under the strip");

        for (int i = 0; i < pages->Count(); ++i) {
            const QRect wanted = expected[static_cast<std::size_t>(i)];
            if (hidden.contains(i)) {
                QVERIFY2(strip->TabRect(i).isEmpty(), qPrintable(QStringLiteral("tab %1 is hidden").arg(i)));
            } else {
                QCOMPARE(strip->TabRect(i), wanted);
            }
        }
        if (!hidden.contains(current)) {
            QCOMPARE(strip->TabRect(current).bottom(), strip->height() - 1);  // next to the pages
        }

        // Every point of the strip answers the tab drawn there, and only a visible one.
        for (int y = 0; y < strip->height(); ++y)
            for (int x = 0; x < strip->width(); ++x) {
                const QPoint point(x, y);
                int want = -1;
                for (int i = 0; i < pages->Count(); ++i)
                    if (!hidden.contains(i) && expected[static_cast<std::size_t>(i)].contains(point)) want = i;
                if (strip->TabAt(point) != want)
                    QFAIL(qPrintable(QStringLiteral("at %1,%2 the strip finds tab %3, not %4")
                                         .arg(x).arg(y).arg(strip->TabAt(point)).arg(want)));
            }

        // A real click at the middle of a tab asks for that page.
        for (int i = 0; i < pages->Count(); ++i) {
            if (hidden.contains(i) || i == current) continue;
            Arrange(stripWidth, hidden, current);
            // (Of a tab wider than the strip, only the part inside it is drawn.)
            const QRect drawn = expected[static_cast<std::size_t>(i)].intersected(strip->rect());
            QTest::mouseClick(strip, Qt::LeftButton, {}, drawn.center());
            QCOMPARE(changes, (QList<QPair<int, int>>{{current, i}}));
            QCOMPARE(pages->CurrentIndex(), i);
        }
    }

    void clickOutsideEveryTabChangesNothing() {
        // The bottom row of a two-row strip ends long before the strip does.
        int stripWidth = 2 * Margin - 1;
        for (int w : widths) stripWidth += w;
        Arrange(stripWidth, {}, 0);
        const QRect last = pages->Strip()->TabRect(7);
        QVERIFY(last.right() + 10 < stripWidth);
        QTest::mouseClick(pages->Strip(), Qt::LeftButton, {}, QPoint(last.right() + 5, last.center().y()));
        QVERIFY(changes.isEmpty());
        QCOMPARE(pages->CurrentIndex(), 0);
    }

    void hiddenTabIsNotReachedByClickOrKeys() {
        int stripWidth = 2 * Margin;
        for (int w : widths) stripWidth += w;
        Arrange(stripWidth, {2}, 1);
        // Where tab 2 was drawn before it was hidden, tab 3 is drawn now.
        const QPoint formerPlace(Margin + widths[0] + widths[1] + 1, height / 2);
        QCOMPARE(pages->Strip()->TabAt(formerPlace), 3);
        QVERIFY(!pages->RequestPage(2));
        QTest::keyClick(pages->Strip(), Qt::Key_Right);
        QCOMPARE(pages->CurrentIndex(), 3);
        QCOMPARE(changes, (QList<QPair<int, int>>{{1, 3}}));
    }

    void cleanupTestCase() { host.reset(); }
};

QTEST_MAIN(TestTabStrip)
#include "test_tab_strip.moc"
