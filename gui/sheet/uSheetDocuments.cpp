#include "gui/sheet/uFrmCharacterSheet.h"

#include "core/store/uHalvaneExportFiles.h"
#include "gui/sheet/uPdfForm.h"
#include "gui/sheet/uPdfPictures.h"
#include "gui/uCoreText.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <map>
#include <stdexcept>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

// The sheet's documents: printed, as one PDF, or as a roster of many
// characters in one PDF. The painting itself is the sheet's.

namespace halvane {

void TfrmCharacterSheet::Print(QPrinter* printer) const {
    QPainter painter;
    if (!painter.begin(printer)) throw std::runtime_error(tr("The printer could not be started.").toStdString());
    PaintSheet(painter, printer->logicalDpiX(), printer->logicalDpiY());
    PaintNotesPages(painter, printer->logicalDpiX(), printer->logicalDpiY(), [printer] { return printer->newPage(); });
    painter.end();
}

namespace {

const QString Creator = QString::fromLatin1("Halvane Character Generator " HALVANE_VERSION);

// The language the sheet's words print in, as a PDF names it: the
// translation loaded says which it is, English where there is none.
QString PrintedLanguage() {
    const QString tag = TfrmCharacterSheet::tr(
        "en", "the language tag of this translation, as a PDF names the language of its text (de, fr, pt-BR)");
    static const QRegularExpression languageTag(QStringLiteral("^[A-Za-z]{2,3}(-[A-Za-z0-9]{1,8})*$"));
    return languageTag.match(tag).hasMatch() ? tag : QStringLiteral("en");
}

TPdfDocumentInfo SheetPdfInfo(const QString& title, const QString& subject) {
    return {title, subject, Creator, PrintedLanguage()};
}

void SetUpPdfWriter(QPdfWriter& writer, const QString& title) {
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(TfrmCharacterSheet::MarginMm, TfrmCharacterSheet::MarginMm,
                                               TfrmCharacterSheet::MarginMm, TfrmCharacterSheet::MarginMm),
                                     QPageLayout::Millimeter));
    writer.setResolution(300);
    writer.setCreator(Creator);
    writer.setTitle(title);
}

} // namespace

QByteArray TfrmCharacterSheet::PdfDocument() const {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    const std::string cannotMake = tr("Cannot make the PDF of the character sheet.").toStdString();
    if (!buffer.open(QIODevice::WriteOnly)) throw std::runtime_error(cannotMake);
    QPdfWriter writer(&buffer);
    const QString title = blank_                       ? tr("Blank Halvane character sheet")
                          : content_.NameField.empty() ? tr("Halvane character")
                                                       : Q(content_.NameField);
    SetUpPdfWriter(writer, title);
    TPdfPictureStandIns standIns;
    QPainter painter;
    if (!painter.begin(&writer)) throw std::runtime_error(cannotMake);
    std::map<QString, QImage> printCopies;
    const double dpiX = writer.logicalDpiX(), dpiY = writer.logicalDpiY();
    // A fillable sheet's values print as the looks of their fields, over
    // the page that has them left out.
    PaintBand(painter, dpiX, dpiY, &standIns, printCopies, fillable_ ? TBandPart::WithoutValues : TBandPart::Whole);
    int pages = 1;
    PaintNotesPages(painter, dpiX, dpiY, [&writer, &pages] {
        ++pages;
        return writer.newPage();
    });
    TPdfForm form;
    if (fillable_) {
        // Each value painted alone on a page after the others, which the
        // finished document makes the look of its field and drops.
        form.Fields = SheetFormFields(*this, &writer);
        for (TPdfFormField& field : form.Fields) {
            if (field.Element.isEmpty()) continue;
            if (!writer.newPage()) throw std::runtime_error(cannotMake);
            field.AppearancePage = pages++;
            PaintBand(painter, dpiX, dpiY, &standIns, printCopies, TBandPart::OneValue, field.Element);
        }
    }
    // Ending the painter writes the rest of the document into the buffer.
    if (!painter.end()) throw std::runtime_error(tr("Cannot finish the PDF of the character sheet.").toStdString());
    buffer.close();
    return standIns.Finish(pdf, SheetPdfInfo(title, tr("Halvane character sheet")), fillable_ ? &form : nullptr);
}

TRosterPdf::TRosterPdf(QIODevice* device, const QString& title)
    : device_(device), title_(title.isEmpty() ? TfrmCharacterSheet::tr("Halvane roster") : title),
      pagesFile_(std::make_unique<QFile>()) {
    // The pages wait in a file that is gone from its folder as soon as it is
    // made: whatever ends the run, nothing of it stays behind.
    QByteArray name = QFile::encodeName(QDir::tempPath() + QStringLiteral("/halvane-roster-XXXXXX"));
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0 || ::unlink(name.constData()) != 0 ||
        !pagesFile_->open(descriptor, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        const std::string why = std::strerror(errno);
        if (descriptor >= 0 && !pagesFile_->isOpen()) ::close(descriptor);
        throw std::runtime_error(TfrmCharacterSheet::tr("Cannot make the PDF of the roster.").toStdString() + " (" + why + ")");
    }
    writer_ = std::make_unique<QPdfWriter>(pagesFile_.get());
    painter_ = std::make_unique<QPainter>();
    standIns_ = std::make_unique<TPdfPictureStandIns>();
    SetUpPdfWriter(*writer_, title_);
}

TRosterPdf::~TRosterPdf() {
    // The painter ends before the writer and the file it writes go.
    if (painter_ != nullptr && painter_->isActive()) painter_->end();
}

void TRosterPdf::BeginPage() {
    // The painter starts with the first page, so a roster never begins with
    // an empty one.
    if (pages_ == 0 && !painter_->begin(writer_.get()))
        throw std::runtime_error(TfrmCharacterSheet::tr("Cannot make the PDF of the roster.").toStdString());
    if (pages_ > 0 && !writer_->newPage())
        throw std::runtime_error(TfrmCharacterSheet::tr("Cannot add a page to the PDF of the roster.").toStdString());
}

void TRosterPdf::PageDone() {
    ++pages_;
    // A full disk stops the run at the page it struck.
    if (!pagesFile_->flush() || pagesFile_->error() != QFileDevice::NoError)
        throw std::runtime_error(TfrmCharacterSheet::tr("Cannot add a page to the PDF of the roster.").toStdString() +
                                 " (" + pagesFile_->errorString().toStdString() + ")");
}

void TRosterPdf::AddPage(const THalvaneCharacter& character) {
    BeginPage();
    TfrmCharacterSheet sheet;
    sheet.FillCharacterSheet(character);
    sheet.PaintSheet(*painter_, writer_->logicalDpiX(), writer_->logicalDpiY(), *standIns_);
    sheet.PaintNotesPages(*painter_, writer_->logicalDpiX(), writer_->logicalDpiY(),
                          [this] { return writer_->newPage(); });
    PageDone();
}

void TRosterPdf::AddPages(const TPaintPages& paint) {
    BeginPage();
    paint(*painter_, writer_->logicalDpiX(), writer_->logicalDpiY(), [this] { return writer_->newPage(); });
    PageDone();
}

void TRosterPdf::Finish() {
    if (pages_ == 0)
        throw std::invalid_argument(TfrmCharacterSheet::tr("A roster needs at least one character.").toStdString());
    if (!painter_->end() || pagesFile_->error() != QFileDevice::NoError)
        throw std::runtime_error(TfrmCharacterSheet::tr("Cannot finish the PDF of the roster.").toStdString());
    standIns_->Finish(*pagesFile_, SheetPdfInfo(title_, QString()), *device_);
}

void TfrmCharacterSheet::WritePdf(const QString& fileName, const std::string& characterFile) const {
    // Complete in memory first: the old file stays whole if painting fails.
    const QByteArray pdf = PdfDocument();
    WritePdfFile(QFile::encodeName(fileName).toStdString(),
                 std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), characterFile);
}

} // namespace halvane
