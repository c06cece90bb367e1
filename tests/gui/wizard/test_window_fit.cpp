// Every window the program opens fits on the screen it opens on, at the
// scale the environment gives (QT_SCALE_FACTOR): the main window, the about
// window, the print preview and the dialogs. Run on a screen of 1280x1024
// pixels at the scales of screens of high density.

#include "gui/sheet/uFrmCharacterSheet.h"
#include "gui/wizard/uDialogs.h"
#include "gui/wizard/uFrmCharacterCreation.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace halvane;

namespace {

// Where a window's frame would stand. The offscreen platform draws no
// decoration; a window manager adds one, placing the frame where the window
// was moved to, as it does on X11.
QRect FrameOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    if (frame != window->geometry()) return frame;
    return {window->pos(), window->size() + DecorationAllowance};
}

QString Fit(const QString& what, const QWidget* window) {
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = FrameOf(window);
    const qreal scale = window->devicePixelRatioF();
    qInfo().noquote() << QStringLiteral("%1: %2x%3 at %4,%5 (%6x%7 pixels) on %8x%9")
                             .arg(what)
                             .arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y())
                             .arg(qRound(frame.width() * scale)).arg(qRound(frame.height() * scale))
                             .arg(available.width()).arg(available.height());
    return available.contains(frame) ? QString()
                                     : QStringLiteral("%1: frame %2x%3 at %4,%5 leaves the screen %6x%7")
                                           .arg(what)
                                           .arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y())
                                           .arg(available.width()).arg(available.height());
}

// Runs a modal dialog and measures it once it shows, then closes it.
QString FitModal(const QString& what, const std::function<void()>& open) {
    QString fault = what + QStringLiteral(": never opened");
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QWidget* dialog = QApplication::activeModalWidget();
        fault = Fit(what, dialog);
        if (auto* modal = qobject_cast<QDialog*>(dialog)) modal->reject();
        else dialog->close();
    });
    open();
    return fault;
}

} // namespace

class TestWindowFit : public QObject {
    Q_OBJECT

private slots:
    void everyWindowFitsTheScreen() {
        TStandardDialogs dialogs;
        TfrmCharacterCreation window(dialogs);
        window.MoveOnScreen(QPoint(282, 186));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.OpenCharacterFile(QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs"));
        QStringList faults;
        faults << Fit(QStringLiteral("main window"), &window);

        QPointer<QWidget> preview = dialogs.OpenPrintPreview(&window, std::make_unique<TfrmCharacterSheet>());
        QVERIFY(QTest::qWaitForWindowExposed(preview.data()));
        faults << Fit(QStringLiteral("print preview"), preview);
        delete preview.data();

        faults << FitModal(QStringLiteral("about"), [&] { dialogs.ShowAbout(&window); });
        faults << FitModal(QStringLiteral("message"), [&] {
            dialogs.ShowError(&window, QStringLiteral("The character file could not be read: it is no character file."));
        });
        faults << FitModal(QStringLiteral("question"), [&] { dialogs.AskYesNo(&window, QStringLiteral("Discard the changes?")); });
        faults << FitModal(QStringLiteral("random character"), [&] { dialogs.AskRandomCharacter(&window); });
        faults << FitModal(QStringLiteral("open file"), [&] { dialogs.OpenFileName(&window, {}); });
        faults.removeAll(QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestWindowFit)
#include "test_window_fit.moc"
