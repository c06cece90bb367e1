#include "cli/uSheetPdf.h"

#include "app/uTranslations.h"
#include "core/store/uHalvaneExportFiles.h"
#include "gui/sheet/uFontWarnings.h"
#include "gui/sheet/uFrmCharacterSheet.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string_view>

namespace halvane {

namespace {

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

void WriteSheetPdf(const THalvaneCharacter& character, const std::string& fileName, const std::string& characterFile) {
    const TPainterSession session;
    TfrmCharacterSheet sheet;
    sheet.FillCharacterSheet(character);
    // The name goes to the store as given: a name that is not UTF-8 would
    // not survive a trip through a QString.
    const QByteArray pdf = sheet.PdfDocument();
    WritePdfFile(fileName, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), characterFile);
}

void WriteRosterPdf(const std::vector<const THalvaneCharacter*>& characters, const std::string& fileName) {
    const TPainterSession session;
    const QByteArray pdf = TfrmCharacterSheet::RosterPdfDocument(characters);
    WritePdfFile(fileName, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), {});
}

} // namespace halvane
