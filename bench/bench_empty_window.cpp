// The yardstick of the program's start: the least a Qt Widgets window with a
// menu bar and eight tabs costs, from process start to the window mapped.
// It ends as soon as its window is exposed on the screen, as the program
// does with HALVANE_QUIT_WHEN_SHOWN set, so that timing both whole
// processes in turn compares what a user waits for.
//
//   bench_empty_window

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

namespace {

class TQuitWhenExposed : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window != nullptr && window->isExposed()) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open"));
    file->addAction(QStringLiteral("&Save"));
    file->addAction(QStringLiteral("&Quit"));
    window.menuBar()->addMenu(QStringLiteral("&Edit"))->addAction(QStringLiteral("&Undo"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    auto* tabs = new QTabWidget(&window);
    for (int i = 1; i <= 8; ++i) tabs->addTab(new QWidget(tabs), QStringLiteral("Step %1").arg(i));
    window.setCentralWidget(tabs);
    window.resize(640, 420);
    window.winId();  // the native window exists before it is shown, so the filter sees its first exposure
    TQuitWhenExposed quit;
    window.windowHandle()->installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
