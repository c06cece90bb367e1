// Qt warns once per font and script, so each case lays out a script no
// earlier case has: Tamil shows that the warning comes at all, Devanagari
// and Bengali that the filter drops it and nothing else.

#include "gui/sheet/uFontWarnings.h"

#include <QFont>
#include <QImage>
#include <QStringList>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>

namespace {

QStringList seen;

void Record(QtMsgType, const QMessageLogContext&, const QString& message) { seen << message.trimmed(); }

// Shapes the text in the sheet's font on an image, as the sheet does.
void LayOut(const QString& text) {
    QImage device(400, 100, QImage::Format_ARGB32);
    QTextLayout layout(text, QFont(QStringLiteral("Liberation Sans"), 12), &device);
    layout.beginLayout();
    layout.createLine().setLineWidth(400);
    layout.endLayout();
    QVERIFY(!layout.glyphRuns().isEmpty());
}

bool AnyFallbackWarning() {
    return std::any_of(seen.cbegin(), seen.cend(),
                       [](const QString& m) { return m.contains(QStringLiteral("OpenType support missing")); });
}

} // namespace

class TestFontWarnings : public QObject {
    Q_OBJECT

    QtMessageHandler testHandler_ = nullptr;

private slots:
    void initTestCase() { testHandler_ = qInstallMessageHandler(Record); }
    void cleanupTestCase() { qInstallMessageHandler(testHandler_); }
    void init() { seen.clear(); }

    void withoutTheFilterQtWarns() {
        LayOut(QStringLiteral("தமிழ் எழுத்து"));
        if (!AnyFallbackWarning()) QSKIP("this Qt and font do not warn for Tamil; nothing to filter");
    }

    void theFilterDropsThatWarningAndPassesTheRest() {
        halvane::QuietenFontFallbackWarnings();
        halvane::QuietenFontFallbackWarnings();  // a second call must not filter twice or lose the chain
        LayOut(QStringLiteral("देवनागरी लिपि"));
        LayOut(QStringLiteral("বাংলা লিপি"));
        qWarning("a warning of another kind");
        qInfo("some information");
        QCOMPARE(seen, QStringList({QStringLiteral("a warning of another kind"), QStringLiteral("some information")}));
    }
};

QTEST_MAIN(TestFontWarnings)
#include "test_font_warnings.moc"
