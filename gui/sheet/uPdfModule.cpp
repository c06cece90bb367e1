#include "gui/sheet/uPdfModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <mutex>
#include <stdexcept>

namespace halvane {

namespace {

struct TLoaded {
    const TPdfFinisher* Finisher = nullptr;
    QString Reason;  // why there is none, as the loader put it
};

// The running program's folder, wherever it was started from.
QString ProgramFolder() {
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    return QFileInfo(self.canonicalFilePath()).absolutePath();
}

// Where the module lies: built next to the programs' folders (lib/ of the
// build tree), installed in the package's library folder as the program or
// as hcstool's painting helper sees it. Last the bare name, which the
// dynamic loader looks up in its own places (a test program's run path).
QStringList Candidates() {
    const QDir program(ProgramFolder());
    const QString name = QStringLiteral(HALVANE_PDF_MODULE);
    return {QDir::cleanPath(program.filePath(QStringLiteral("../lib/") + name)),
            QDir::cleanPath(program.filePath(QStringLiteral(HALVANE_INSTALLED_PDF_MODULE))),
            QDir::cleanPath(program.filePath(QStringLiteral(HALVANE_HELPER_INSTALLED_PDF_MODULE))), name};
}

TLoaded Load() {
    TLoaded loaded;
    const QStringList candidates = Candidates();
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const QString& candidate = candidates[i];
        const bool bareName = i == candidates.size() - 1;
        if (!bareName && !QFileInfo::exists(candidate)) continue;
        // Never closed: qpdf's own objects live as long as the process.
        void* handle = ::dlopen(QFile::encodeName(candidate).constData(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            if (loaded.Reason.isEmpty()) loaded.Reason = QString::fromLocal8Bit(::dlerror());
            continue;
        }
        using TEntry = const TPdfFinisher* (*)();
        const auto entry = reinterpret_cast<TEntry>(::dlsym(handle, PdfFinisherEntryPoint));
        const TPdfFinisher* finisher = entry == nullptr ? nullptr : entry();
        if (finisher == nullptr || finisher->Interface != PdfFinisherInterface || finisher->FinishBytes == nullptr ||
            finisher->FinishFile == nullptr) {
            if (loaded.Reason.isEmpty()) loaded.Reason = candidate + QStringLiteral(": not a module of this program's build");
            ::dlclose(handle);
            continue;
        }
        loaded.Finisher = finisher;
        return loaded;
    }
    return loaded;
}

} // namespace

const TPdfFinisher& PdfFinisher() {
    static std::once_flag once;
    static TLoaded loaded;
    std::call_once(once, [] { loaded = Load(); });
    if (loaded.Finisher == nullptr)
        throw std::runtime_error(
            //: A whole message. %1: the file name of the program's part that writes PDFs; %2: the reason, as the system gives it.
            QCoreApplication::translate("TPdfPictureStandIns",
                                        "Cannot make the PDF: the program's part that writes PDF files (%1) is missing or cannot be loaded: %2")
                .arg(QStringLiteral(HALVANE_PDF_MODULE), loaded.Reason)
                .toStdString());
    return *loaded.Finisher;
}

}  // namespace halvane
