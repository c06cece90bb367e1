// Cutting text to its room without laying all of it out: grapheme
// boundaries found a stretch at a time, the advance of a text's first
// graphemes, and the search for the largest cut that fits.

#include "gui/sheet/uTextFit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>
#include <QTextBoundaryFinder>

#include <cmath>
#include <vector>

using namespace halvane;

namespace {

std::vector<qsizetype> WholeTextBoundaries(const QString& text) {
    std::vector<qsizetype> ends{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype p = finder.toNextBoundary(); p > 0; p = finder.toNextBoundary()) ends.push_back(p);
    return ends;
}

QImage PdfDevice() {
    QImage device(10, 10, QImage::Format_RGB32);
    device.setDotsPerMeterX(11811);  // 300 dpi
    device.setDotsPerMeterY(11811);
    return device;
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

private slots:
    void graphemesAreTheWholeTextsAtEveryStretchEnd_data() {
        QTest::addColumn<QString>("cluster");
        QTest::newRow("letter and two marks") << QStringLiteral("e\u0301\u0323");
        // A mark beyond the basic plane: its surrogate pair must not be
        // split where a stretch ends.
        QTest::newRow("mark beyond the plane") << QStringLiteral("o\U0001D165\U0001D165");
        QTest::newRow("emoji family") << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
        QTest::newRow("skin tone") << QStringLiteral("\U0001F44D\U0001F3FD");
        // Five regional indicators: two flags and one left over, which
        // pairs with nothing after it.
        QTest::newRow("flags") << QStringLiteral("\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA\U0001F1FA");
        QTest::newRow("Hangul jamo") << QStringLiteral("\u1100\u1161\u11A8");
        QTest::newRow("Devanagari conjunct") << QStringLiteral("\u0915\u094D\u0937\u093F");
        QTest::newRow("carriage return and line feed") << QStringLiteral("\r\n");
        // One grapheme longer than the first stretches.
        QTest::newRow("600 marks") << QStringLiteral("a") + QString(600, QChar(0x0301));
    }

    // Wherever the cluster falls against the ends of the stretches searched
    // (256, about 512 and about 1024 characters in), the boundaries are
    // those of a finder over the whole text, and there are no more.
    void graphemesAreTheWholeTextsAtEveryStretchEnd() {
        QFETCH(QString, cluster);
        for (const qsizetype near : {256, 511, 1022}) {
            for (qsizetype at = near - std::min<qsizetype>(cluster.size(), 8) - 2; at <= near + 2; ++at) {
                const QString text = QString(at, QLatin1Char('x')) + cluster + QString(600, QLatin1Char('y')) + cluster +
                                     QString(700, QLatin1Char('z')) + cluster;
                const std::vector<qsizetype> expected = WholeTextBoundaries(text);
                TGraphemes graphemes(text);
                std::vector<qsizetype> found;
                for (qsizetype k = 0; graphemes.End(k) >= 0; ++k) found.push_back(graphemes.End(k));
                QVERIFY2(found == expected, qPrintable(QStringLiteral("cluster at %1").arg(at)));
                QCOMPARE(graphemes.Count(), static_cast<qsizetype>(expected.size()) - 1);
                QCOMPARE(graphemes.Prefix(3), text.left(expected[3]));
                QCOMPARE(graphemes.Prefix(graphemes.Count() + 1), text);
            }
        }
        TGraphemes empty{QString()};
        QCOMPARE(empty.Count(), 0);
        QCOMPARE(empty.End(0), 0);
        QCOMPARE(empty.End(1), -1);
    }

    void rulerCutsWhereTheAdvanceRunsOut_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("one word") << QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(4000);
        QTest::newRow("words") << QStringLiteral("Tall VAT Wavy To ").repeated(6000);
        QTest::newRow("Arabic") << QStringLiteral("بيت محمد ").repeated(12000);
        QTest::newRow("Hebrew") << QStringLiteral("יוסף בן מתתיהו ").repeated(7000);
        QTest::newRow("Chinese") << QStringLiteral("大天使").repeated(35000);
        QTest::newRow("marks") << QStringLiteral("e\u0301\u0323").repeated(35000);
    }

    // The graphemes within a width are the prefix whose advance in the
    // whole text's context reaches it, give or take what shaping does at
    // the ends of the pieces measured (a kerning pair, a joining form);
    // and of a text of some 100,000 characters no more is shaped than a few
    // times that prefix.
    void rulerCutsWhereTheAdvanceRunsOut() {
        QFETCH(QString, text);
        QImage device = PdfDevice();
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(7);
        const QFontMetricsF metrics(font, &device);
        const double slack = metrics.height();
        // The advance of the text up to end, shaped with what follows it.
        const auto advance = [&](qsizetype end) {
            return metrics.horizontalAdvance(text.left(end + 64), static_cast<int>(end));
        };
        const std::vector<qsizetype> ends = WholeTextBoundaries(text);
        for (const double width : {0.0, 10.0, 333.0, 1200.0, 5000.0, 20000.0}) {
            TGraphemes graphemes(text);
            TGraphemeRuler ruler(graphemes, font, &device);
            const qsizetype k = ruler.GraphemesWithin(width);
            const QString at = QStringLiteral("width %1: %2 graphemes").arg(width).arg(k);
            QVERIFY2(k >= 0 && k < static_cast<qsizetype>(ends.size()) - 1, qPrintable(at));
            QVERIFY2(advance(ends[static_cast<std::size_t>(k)]) <= width + slack, qPrintable(at));
            QVERIFY2(advance(ends[static_cast<std::size_t>(k) + 1]) > width - slack, qPrintable(at));
            QVERIFY(ruler.Exceeds(width));
            QVERIFY2(ruler.CharactersShaped() <= 20 * (ends[static_cast<std::size_t>(k) + 1] + 32),
                     qPrintable(at + QStringLiteral(", %1 characters shaped").arg(ruler.CharactersShaped())));
        }
        // A width the whole text keeps within.
        const QString part = text.left(ends[300]);
        TGraphemes graphemes(part);
        TGraphemeRuler ruler(graphemes, font, &device);
        const double whole = metrics.horizontalAdvance(part);
        QVERIFY(!ruler.Exceeds(whole + slack));
        QCOMPARE(ruler.GraphemesWithin(whole + slack), 300);
        QVERIFY(ruler.Exceeds(whole - slack));
        QCOMPARE(ruler.GraphemesWithin(-1), 0);
    }

    // A letter under thousands of marks is one grapheme the ruler never
    // shapes (the layout that judges the text shapes it anyway): it counts
    // as no width, so it rules nothing out, and the letters after it are
    // measured as usual.
    void rulerLeavesAGraphemeOfThousandsOfMarksUnshaped() {
        const QString text = QStringLiteral("a") + QString(5000, QChar(0x0301)) + QStringLiteral("bcd").repeated(100);
        QImage device = PdfDevice();
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(7);
        const QFontMetricsF metrics(font, &device);
        TGraphemes graphemes(text);
        TGraphemeRuler ruler(graphemes, font, &device);
        QCOMPARE(ruler.GraphemesWithin(0.5), 1);
        const qsizetype within = ruler.GraphemesWithin(metrics.horizontalAdvance(QStringLiteral("bcd").repeated(10)));
        QVERIFY2(within >= 29 && within <= 32, qPrintable(QString::number(within)));
        QVERIFY2(ruler.CharactersShaped() < 1000, qPrintable(QString::number(ruler.CharactersShaped())));
    }

    // Whatever the guess, the search finds the last n that fits, asks
    // nothing outside [0, most], and takes at most about twice the tries
    // of a plain binary search; a guess one off costs a few tries.
    void largestFittingFindsTheLastFitFromAnyGuess() {
        for (qsizetype most = -1; most <= 40; ++most) {
            const double binary = std::ceil(std::log2(static_cast<double>(most) + 2));
            for (qsizetype last = -1; last <= most; ++last) {
                for (qsizetype guess = -3; guess <= most + 3; ++guess) {
                    int tries = 0;
                    bool inRange = true;
                    const qsizetype n = LargestFitting(most, guess, [&](qsizetype k) {
                        ++tries;
                        inRange = inRange && k >= 0 && k <= most;
                        return k <= last;
                    });
                    const QString at = QStringLiteral("most %1, last fit %2, guess %3").arg(most).arg(last).arg(guess);
                    QVERIFY2(n == last, qPrintable(at + QStringLiteral(": found %1").arg(n)));
                    QVERIFY2(inRange, qPrintable(at));
                    QVERIFY2(tries <= 2 * binary + 2, qPrintable(at + QStringLiteral(": %1 tries").arg(tries)));
                    if (most >= 0 && std::abs(guess - last) <= 1 && guess >= 0 && guess <= most)
                        QVERIFY2(tries <= 4, qPrintable(at + QStringLiteral(": %1 tries").arg(tries)));
                }
            }
        }
    }
};

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
