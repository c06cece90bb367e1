// Emoji sequences print as one glyph where a font draws them whole, else as
// their base emoji alone; joiners of other scripts are left as they are.

#include "gui/sheet/uEmojiSequences.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

using namespace halvane;

namespace {

QString Printable(const QString& text) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    return WithPrintableEmoji(text, font, nullptr);
}

// The glyphs a text draws with ink in the sheet's font and its fallbacks,
// and whether any of them is the missing-glyph box.
std::pair<int, bool> InkedGlyphs(const QString& text) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int inked = 0;
    bool missing = false;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes()) {
            missing = missing || glyph == 0;
            inked += run.rawFont().boundingRect(glyph).isEmpty() ? 0 : 1;
        }
    return {inked, missing};
}

} // namespace

class TestEmojiSequences : public QObject {
    Q_OBJECT

private slots:
    void sequencePrintsAsOneGlyph_data() {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QString>("base");
        QTest::newRow("skin tone") << QStringLiteral("👼🏽") << QStringLiteral("👼");
        QTest::newRow("flag") << QStringLiteral("🇫🇷") << QStringLiteral("🏴");
        QTest::newRow("keycap") << QStringLiteral("1️⃣") << QStringLiteral("1");
        QTest::newRow("keycap without selector") << QStringLiteral("#\u20E3") << QStringLiteral("#");
        QTest::newRow("family") << QStringLiteral("👨‍👩‍👧") << QStringLiteral("👨");
        QTest::newRow("profession with skin tone") << QStringLiteral("👩🏿‍⚕️") << QStringLiteral("👩");
        QTest::newRow("rainbow flag") << QStringLiteral("🏳️‍🌈") << QStringLiteral("🏳️");
        QTest::newRow("flag of tags") << QStringLiteral("🏴󠁧󠁢󠁳󠁣󠁴󠁿") << QStringLiteral("🏴");
    }

    // Between words, each sequence becomes one glyph with ink and no box:
    // the sequence itself where a font draws it whole, else its base.
    void sequencePrintsAsOneGlyph() {
        QFETCH(QString, sequence);
        QFETCH(QString, base);
        const QString printed = Printable(QStringLiteral("a ") + sequence + QStringLiteral(" b"));
        QVERIFY2(printed.startsWith(QStringLiteral("a ")) && printed.endsWith(QStringLiteral(" b")), qPrintable(printed));
        const QString shown = printed.mid(2, printed.size() - 4);
        QVERIFY2(shown == sequence || shown == base, qPrintable(shown));
        const auto [inked, missing] = InkedGlyphs(shown);
        QCOMPARE(inked, 1);
        QVERIFY(!missing);
        // Two in a row are two glyphs, each on its own.
        QCOMPARE(InkedGlyphs(Printable(sequence + sequence)).first, 2);
    }

    // Joiners inside other scripts ask for their letters' forms, and a lone
    // regional indicator or skin tone is what the user typed: all are kept.
    void otherTextIsLeftAlone() {
        for (const QString& text : {QStringLiteral("Nathaniel"), QStringLiteral("क्‍ष"), QStringLiteral("ශ්‍රී ලංකා"),
                                    QStringLiteral("لا‍"), QStringLiteral("🇫 x"), QStringLiteral("🏽"),
                                    QStringLiteral("✨ 😈"), QStringLiteral("12 # *"), QString()})
            QCOMPARE(Printable(text), text);
    }
};

QTEST_MAIN(TestEmojiSequences)
#include "test_emoji_sequences.moc"
