#include "cli/uSheetPdf.h"

#include "app/uLanguageFiles.h"
#include "core/text/uTranslation.h"
#include "core/store/uHalvaneExportFiles.h"
#include "gui/sheet/uFontWarnings.h"
#include "gui/sheet/uFrmCharacterSheet.h"

#include <QApplication>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace halvane {

namespace {

class TSheetPdfPainter : public ISheetPainter {
public:
    void WriteSheetPdf(const THalvaneCharacter& character, const std::string& fileName,
                       const std::string& characterFile, const TReplaceOptions& options, bool pencil,
                       bool fillable) const override;
    void WriteBlankSheetPdf(const std::string& fileName, const std::string& language,
                            const TReplaceOptions& options) const override;
    void WriteRosterPdf(const std::string& fileName,
                        const std::function<void(const TAddRosterPage& addPage)>& fill) const override;
};

// The sheet is painted, never shown: no display is needed. The session lasts
// while the sheets are painted, its runtime folder with it.
class TPainterSession {
public:
    TPainterSession() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt wants a private runtime folder and complains on stderr without one.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime_.isValid()) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
            ownRuntime_ = true;
        }
        if (QApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "hcstool";
            static char* argv[] = {name, nullptr};
            app_ = std::make_unique<QApplication>(argc, argv);
            // Whatever the painter says through Qt speaks the user's language too.
            InstallTranslationsIntoApplication();
        }
        QuietenFontFallbackWarnings();
    }

    TPainterSession(const TPainterSession&) = delete;
    TPainterSession& operator=(const TPainterSession&) = delete;
    ~TPainterSession() {
        app_.reset();
        // The folder goes with the session; a later session makes its own.
        if (ownRuntime_) qunsetenv("XDG_RUNTIME_DIR");
    }

private:
    QTemporaryDir runtime_;
    bool ownRuntime_ = false;
    std::unique_ptr<QApplication> app_;
};

} // namespace

void TSheetPdfPainter::WriteSheetPdf(const THalvaneCharacter& character, const std::string& fileName,
                                     const std::string& characterFile, const TReplaceOptions& options,
                                     bool pencil, bool fillable) const {
    const TPainterSession session;
    TfrmCharacterSheet sheet;
    sheet.FillCharacterSheet(character);
    sheet.SetPencil(pencil);
    sheet.SetFillable(fillable);
    // The name goes to the store as given: a name that is not UTF-8 would
    // not survive a trip through a QString.
    const QByteArray pdf = sheet.PdfDocument();
    WritePdfFile(fileName, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), characterFile,
                 options);
}

void TSheetPdfPainter::WriteBlankSheetPdf(const std::string& fileName, const std::string& language,
                                          const TReplaceOptions& options) const {
    // The language asked for is loaded for the sheet alone; messages after
    // it speak the user's language again.
    struct TLanguage {
        explicit TLanguage(const std::string& wanted) : changed(!wanted.empty()) {
            if (!changed) return;
            const bool english = wanted == "en" || wanted.rfind("en_", 0) == 0 || wanted.rfind("en-", 0) == 0;
            std::string name = wanted;
            std::replace(name.begin(), name.end(), '-', '_');
            if (LoadTranslations({name}).isEmpty() && !english) {
                LoadTranslationsForEnvironment();
                throw std::invalid_argument(Arg(
                    //: A whole message. %1: the language code given (de, fr).
                    Tr("hcstool", "Cannot paint a blank sheet in the language \"%1\": there is no translation for it."),
                    {wanted}));
            }
        }
        ~TLanguage() {
            if (changed) LoadTranslationsForEnvironment();
        }
        TLanguage(const TLanguage&) = delete;
        TLanguage& operator=(const TLanguage&) = delete;
        bool changed;
    };
    const TPainterSession session;
    const TLanguage chosen(language);
    TfrmCharacterSheet sheet;
    sheet.FillBlankSheet();
    const QByteArray pdf = sheet.PdfDocument();
    WritePdfFile(fileName, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), {}, options);
}

namespace {

// Carries what fill threw past the store, which would take a
// std::runtime_error for a failure to write the PDF file.
struct TFillFailed {};

// The temporary file of the safe replacement as a device for the PDF writer,
// written in large pieces through the store's own writing, so that a failure
// (a full disk, a file-size limit) says why as a save says it.
class TDescriptorDevice : public QIODevice {
public:
    explicit TDescriptorDevice(int fd) : fd_(fd) { open(QIODevice::WriteOnly); }

    // Writes what is held; throws std::runtime_error with the reason when
    // this or an earlier write failed.
    void Flush() {
        if (failure_.empty() && !held_.empty()) Write();
        if (!failure_.empty()) throw std::runtime_error(failure_);
    }
    bool Failed() const { return !failure_.empty(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (!failure_.empty()) return -1;
        held_.append(data, static_cast<std::size_t>(size));
        if (held_.size() >= Piece) Write();
        return failure_.empty() ? size : -1;
    }

private:
    static constexpr std::size_t Piece = 1 << 16;

    void Write() {
        try {
            WriteToFile(fd_, held_);
        } catch (const std::runtime_error& e) {
            failure_ = e.what();
        }
        held_.clear();
    }

    int fd_;
    std::string held_;
    std::string failure_;
};

// A page the file could not take; the reason is the device's.
struct TRosterWriteFailed {};

} // namespace

void TSheetPdfPainter::WriteRosterPdf(const std::string& fileName,
                                      const std::function<void(const TAddRosterPage& addPage)>& fill) const {
    std::exception_ptr failure;
    try {
        WritePdfFileWith(
            fileName,
            [&](int fd) {
                // Only a target that passed every check starts the painter.
                const TPainterSession session;
                // The descriptor stays the store's, which flushes and closes it.
                TDescriptorDevice file(fd);
                TRosterPdf roster(&file);
                try {
                    fill([&](const THalvaneCharacter& character) {
                        roster.AddPage(character);
                        // A full disk stops the run at the page it struck.
                        if (file.Failed()) throw TRosterWriteFailed{};
                    });
                } catch (const TRosterWriteFailed&) {
                    file.Flush();  // throws the reason the file gave
                } catch (...) {
                    failure = std::current_exception();
                    throw TFillFailed{};
                }
                try {
                    roster.Finish();
                } catch (const std::runtime_error&) {
                    file.Flush();  // the reason the file gave, where it refused the document
                    throw;
                }
                file.Flush();
            },
            {});
    } catch (const TFillFailed&) {
        std::rethrow_exception(failure);
    }
}

const ISheetPainter& SheetPdfPainter() {
    static const TSheetPdfPainter painter;
    return painter;
}

} // namespace halvane
