#include "gui/wizard/uDialogs.h"

#include "gui/sheet/uFrmAbout.h"
#include "gui/sheet/uFrmCharacterSheet.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>

#include <algorithm>

namespace halvane {

namespace {

// Keeps the printer alive exactly as long as the preview that prints on it.
class TPreviewPrinter : public QObject {
public:
    explicit TPreviewPrinter(QObject* parent) : QObject(parent), printer(QPrinter::HighResolution) {}
    QPrinter printer;
};

QString RunFileDialog(QWidget* parent, const TFileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, request.Title, request.Folder, request.Filter);
    dialog.setAcceptMode(mode);
    dialog.setDefaultSuffix(request.DefaultSuffix);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The store reports a missing file itself; Save replaces without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.ConfirmOverwrite);
    if (!request.ProposedName.isEmpty()) dialog.selectFile(request.ProposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

// Shows the sheet in the preview: the preview owns it from now on, and its
// paint requests go through the guard, so a failing paint shows a message
// and leaves the page blank instead of ending the program.
void AttachSheet(IDialogs& dialogs, QPrintPreviewDialog* preview, std::unique_ptr<TfrmCharacterSheet> sheet) {
    TfrmCharacterSheet* owned = sheet.release();
    owned->setParent(preview, Qt::Widget);
    owned->hide();
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, owned, [&dialogs, owned, preview](QPrinter* printer) {
        RunGuarded(dialogs, preview, [&] { owned->Print(printer); });
    });
}

// Over the parent window and wholly inside the screen's available room.
void PlacePreview(QWidget* preview, QWidget* parent) {
    QScreen* screen = parent != nullptr && parent->screen() != nullptr ? parent->screen() : preview->screen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize wanted(1000, 720);
    const QSize size(std::min(wanted.width(), available.width() - DecorationAllowance.width()),
                     std::min(wanted.height(), available.height() - DecorationAllowance.height()));
    preview->resize(size);
    const QSize frame = size + DecorationAllowance;
    const QPoint centre = parent != nullptr ? parent->frameGeometry().center() : available.center();
    preview->move(FitOnScreen(available, frame, centre - QPoint(frame.width() / 2, frame.height() / 2)));
}

} // namespace

QPoint FitOnScreen(const QRect& available, const QSize& frameSize, const QPoint& wanted) {
    const int x = std::max(available.left(), std::min(wanted.x(), available.right() + 1 - frameSize.width()));
    const int y = std::max(available.top(), std::min(wanted.y(), available.bottom() + 1 - frameSize.height()));
    return {x, y};
}

void TStandardDialogs::ShowError(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, parent);
    box.exec();
}

void TStandardDialogs::ShowInformation(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok, parent);
    box.exec();
}

void TStandardDialogs::ShowWarning(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), text, QMessageBox::Ok, parent);
    box.exec();
}

TSaveChangesAnswer TStandardDialogs::AskSaveChanges(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Confirm"), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return TSaveChangesAnswer::Save;
    case QMessageBox::Discard: return TSaveChangesAnswer::Discard;
    default: return TSaveChangesAnswer::Cancel;
    }
}

bool TStandardDialogs::AskReplaceFile(QWidget* parent, const QString& fileName) {
    // The words and the safe default of the file dialog's own question.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Confirm"),
                    QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(fileName).fileName()),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool TStandardDialogs::AskYesNo(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Confirm"), question, QMessageBox::Yes | QMessageBox::No,
                    parent);
    return box.exec() == QMessageBox::Yes;
}

QString TStandardDialogs::OpenFileName(QWidget* parent, const TFileDialogRequest& request) {
    return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

QString TStandardDialogs::SaveFileName(QWidget* parent, const TFileDialogRequest& request) {
    return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

QWidget* TStandardDialogs::OpenPrintPreview(QWidget* parent, std::unique_ptr<TfrmCharacterSheet> sheet) {
    auto* holder = new TPreviewPrinter(nullptr);
    TfrmCharacterSheet::SetupPrinter(holder->printer);
    auto* preview = new QPrintPreviewDialog(&holder->printer, parent, Qt::Window);
    preview->setObjectName(QStringLiteral("printPreview"));
    preview->setWindowTitle(QStringLiteral("Halvane Character Sheet"));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowModality(Qt::NonModal);
    holder->setParent(preview);
    AttachSheet(*this, preview, std::move(sheet));
    PlacePreview(preview, parent);
    preview->show();
    return preview;
}

void TStandardDialogs::RefillPrintPreview(QWidget* previewWindow, std::unique_ptr<TfrmCharacterSheet> sheet) {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(previewWindow);
    if (preview == nullptr) return;
    // The old sheet goes with its connection to the paint requests.
    for (TfrmCharacterSheet* old : preview->findChildren<TfrmCharacterSheet*>(Qt::FindDirectChildrenOnly)) delete old;
    AttachSheet(*this, preview, std::move(sheet));
    if (auto* pages = preview->findChild<QPrintPreviewWidget*>()) pages->updatePreview();
    if (preview->isMinimized()) preview->showNormal();
    preview->raise();
    preview->activateWindow();
}

void TStandardDialogs::ShowAbout(QWidget* parent) {
    TfrmAbout about(nullptr);
    Q_UNUSED(parent);
    about.exec();
}

namespace {

// Who the request makes, in a line: the player sees what a roll gave
// before taking it.
QString RandomCharacterSummary(const TRandomCharacterRequest& request) {
    const auto c = MakeRandomCharacter(request);
    QString line = QString::fromStdString(c->Name) + QStringLiteral(", ") +
                   QString::fromUtf8(Concepts[*c->Concept].data(), static_cast<qsizetype>(Concepts[*c->Concept].size()));
    if (c->CelestialKind)
        line += QStringLiteral(" (") + QString::fromUtf8(CelestialKinds[*c->CelestialKind].data()) + QLatin1Char(')');
    if (c->Superior() != nullptr) line += QStringLiteral(" of ") + QString::fromStdString(c->Superior()->Name);
    return line;
}

} // namespace

std::optional<TRandomCharacterRequest> TStandardDialogs::AskRandomCharacter(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgRandomCharacter"));
    dialog.setWindowTitle(QStringLiteral("New Random Character"));
    auto* form = new QFormLayout(&dialog);
    auto* concept_ = new QComboBox(&dialog);
    concept_->setObjectName(QStringLiteral("cbRandomConcept"));
    concept_->addItem(QStringLiteral("Any"));
    for (const std::string_view name : Concepts) concept_->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    auto* seed = new QLabel(&dialog);
    seed->setObjectName(QStringLiteral("lbRandomSeed"));
    seed->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* summary = new QLabel(&dialog);
    summary->setObjectName(QStringLiteral("lbRandomCharacter"));
    form->addRow(QStringLiteral("Concept:"), concept_);
    form->addRow(QStringLiteral("Seed:"), seed);
    form->addRow(QStringLiteral("Character:"), summary);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* again = buttons->addButton(QStringLiteral("Roll again"), QDialogButtonBox::ActionRole);
    again->setObjectName(QStringLiteral("btRollAgain"));
    form->addRow(buttons);

    TRandomCharacterRequest request;
    const auto show = [&] {
        const int row = concept_->currentIndex();
        request.Concept = row <= 0 ? std::nullopt : std::optional<std::uint8_t>(static_cast<std::uint8_t>(row - 1));
        seed->setText(QString::number(request.Seed));
        summary->setText(RandomCharacterSummary(request));
    };
    const auto roll = [&] {
        request.Seed = QRandomGenerator::system()->generate64();
        show();
    };
    QObject::connect(again, &QPushButton::clicked, &dialog, roll);
    QObject::connect(concept_, &QComboBox::currentIndexChanged, &dialog, show);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    roll();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return request;
}

} // namespace halvane
