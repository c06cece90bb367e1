// Times the print preview from the Print command (Ctrl+P) to its window,
// next to the About window from its command and to the toolkit's floor, a
// bare QPrintPreviewDialog of one page with a line of text, in one process:
// first one preview alone, as the session's first, then rounds of the three
// in turn.
// Each time runs from the command to the window exposed on the screen and
// its pending events handled, which paints it (the preview's pages too).
// Run it on the display it is meant for: on Qt's offscreen platform (the
// default when QT_QPA_PLATFORM is unset) a window costs nearly nothing, and
// under X (xvfb-run with QT_QPA_PLATFORM=xcb) both pay the window's round
// trips as the program does.
//
//   bench_preview [CHARACTER_FILE [PAIRS]]
//
// Prints wall and processor milliseconds, the medians, and the medians of
// the rounds' preview/About and preview/bare ratios.

#include "gui/sheet/uFrmCharacterSheet.h"
#include "gui/wizard/uDialogs.h"
#include "gui/wizard/uFrmCharacterCreation.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

using namespace halvane;

namespace {

struct TTime {
    double WallMs = 0, CpuMs = 0;
};

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

class TClock {
public:
    TClock() : cpu_(CpuMs()) { wall_.start(); }
    TTime Read() const { return {static_cast<double>(wall_.nsecsElapsed()) / 1e6, CpuMs() - cpu_}; }

private:
    QElapsedTimer wall_;
    double cpu_;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Waits until the window is on the screen, then lets it paint.
void WaitExposed(QWidget* window) {
    QElapsedTimer limit;
    limit.start();
    while ((window->windowHandle() == nullptr || !window->windowHandle()->isExposed()) && limit.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::processEvents();
}

void DrainDeletes() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(HALVANE_SAMPLE_CHARACTER);
    const int pairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;

    TStandardDialogs dialogs;
    TfrmCharacterCreation window(dialogs);
    window.show();
    window.OpenCharacterFile(file);
    DrainDeletes();
    auto* print = window.findChild<QAction*>(QStringLiteral("miPrint"));
    auto* about = window.findChild<QAction*>(QStringLiteral("miAbout"));
    if (print == nullptr || about == nullptr) {
        std::fprintf(stderr, "bench_preview: the window has no Print or About command\n");
        return 1;
    }

    const auto timePreview = [&] {
        const TClock clock;
        print->trigger();
        if (window.PrintPreview() == nullptr) {
            std::fprintf(stderr, "bench_preview: Print opened no preview\n");
            std::exit(1);
        }
        WaitExposed(window.PrintPreview());
        const TTime t = clock.Read();
        window.PrintPreview()->close();
        DrainDeletes();
        return t;
    };
    const auto timeAbout = [&] {
        TTime t;
        const TClock clock;
        // Runs inside the About window's own event loop, once it is shown.
        QTimer::singleShot(0, &app, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                std::fprintf(stderr, "bench_preview: About opened no window\n");
                std::exit(1);
            }
            WaitExposed(dialog);
            t = clock.Read();
            dialog->reject();
        });
        about->trigger();
        DrainDeletes();
        return t;
    };

    // The toolkit's floor: its own preview dialog, one page of the sheet's
    // paper in a window of the program's preview's size, one line of text.
    const auto timeBare = [&] {
        const TClock clock;
        QPrinter printer;
        TfrmCharacterSheet::SetupPrinter(printer);
        QPrintPreviewDialog dialog(&printer);
        dialog.resize(1000, 720);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [](QPrinter* target) {
            QPainter painter(target);
            painter.drawText(QPointF(100, 100), QStringLiteral("Halvane character sheet"));
        });
        dialog.show();
        WaitExposed(&dialog);
        const TTime t = clock.Read();
        dialog.close();
        DrainDeletes();
        return t;
    };

    const TTime first = timePreview();
    std::printf("first preview: %.1f ms wall, %.1f ms cpu\n", first.WallMs, first.CpuMs);
    std::vector<double> aboutWall, aboutCpu, bareWall, bareCpu, previewWall, previewCpu, ratioWall, ratioCpu,
        bareRatioWall, bareRatioCpu;
    for (int i = 0; i < pairs; ++i) {
        const TTime a = timeAbout();
        const TTime b = timeBare();
        const TTime p = timePreview();
        aboutWall.push_back(a.WallMs), aboutCpu.push_back(a.CpuMs);
        bareWall.push_back(b.WallMs), bareCpu.push_back(b.CpuMs);
        previewWall.push_back(p.WallMs), previewCpu.push_back(p.CpuMs);
        ratioWall.push_back(p.WallMs / a.WallMs), ratioCpu.push_back(p.CpuMs / a.CpuMs);
        bareRatioWall.push_back(p.WallMs / b.WallMs), bareRatioCpu.push_back(p.CpuMs / b.CpuMs);
    }
    std::printf("%d rounds, medians:\n", pairs);
    std::printf("  About:        %.1f ms wall, %.1f ms cpu\n", Median(aboutWall), Median(aboutCpu));
    std::printf("  bare preview: %.1f ms wall, %.1f ms cpu\n", Median(bareWall), Median(bareCpu));
    std::printf("  preview:      %.1f ms wall, %.1f ms cpu\n", Median(previewWall), Median(previewCpu));
    std::printf("  preview / About: %.2f wall, %.2f cpu\n", Median(ratioWall), Median(ratioCpu));
    std::printf("  preview / bare preview: %.2f wall, %.2f cpu\n", Median(bareRatioWall), Median(bareRatioCpu));
    return 0;
}
