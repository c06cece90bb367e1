/*
 * Implements the program's standard dialogs with Qt: message boxes, file and folder pickers, print
 * previews, the random-character and experience-grant forms, and the journal viewer. Modal dialogs
 * are built on the stack, run with exec, and have their answers mapped to enums, with closing or
 * Escape landing on the answer that loses nothing. Print previews are non-modal and delete
 * themselves on close. Each preview owns its printer and the sheet it shows, and every paint runs
 * through RunGuarded. FitOnScreen, PlaceOnScreen and PlaceWindow keep each window on the available
 * screen area, centred over its parent.
 */
#include "gui/wizard/uDialogs.h"

#include "core/creation/uExperience.h"
#include "core/text/uNameSounds.h"
#include "core/text/uTranslation.h"
#include "gui/uCoreText.h"
#include "gui/wizard/uFieldKeys.h"

#include "gui/sheet/uFrmAbout.h"
#include "gui/sheet/uFrmCharacterSheet.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QHeaderView>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QToolBar>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace halvane {

namespace {

// Keeps the printer alive exactly as long as the preview that prints on it.
class TPreviewPrinter : public QObject {
public:
    // HighResolution makes the printer work at the printer's own resolution. NewPreview reparents
    // this holder to the preview, so the printer is destroyed along with the preview.
    explicit TPreviewPrinter(QObject* parent) : QObject(parent), printer(QPrinter::HighResolution) {}
    QPrinter printer;
};

// Shared by OpenFileName and SaveFileName, with mode choosing between them. AnyFile lets Save name
// a file that does not exist yet. Cancelling, or accepting with nothing selected, returns an empty
// string.
QString RunFileDialog(QWidget* parent, const TFileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, request.Title, request.Folder, request.Filter);
    dialog.setAcceptMode(mode);
    dialog.setDefaultSuffix(request.DefaultSuffix);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The store reports a missing file itself; Save replaces without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.ConfirmOverwrite);
    // With an empty proposal, the dialog keeps its own file name field.
    if (!request.ProposedName.isEmpty()) dialog.selectFile(request.ProposedName);
    // Centred over the window, as the others, and no larger than the screen
    // (at a high scale its usual size is nearly the screen's width).
    PlaceWindow(&dialog, dialog.sizeHint(), parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

// Shows the sheet in the preview: the preview owns it from now on, and its
// paint requests go through the guard, so a failing paint shows a message
// and leaves the page blank instead of ending the program.
void AttachSheet(IDialogs& dialogs, QPrintPreviewDialog* preview, std::unique_ptr<TfrmCharacterSheet> sheet) {
    // Release hands ownership over to Qt's parent tree. The sheet is a hidden plain child, never
    // drawn inside the preview; it is only printed when a paint is requested.
    TfrmCharacterSheet* owned = sheet.release();
    owned->setParent(preview, Qt::Widget);
    owned->hide();
    // The connection's context is the sheet, so deleting the sheet also removes this connection.
    // dialogs is captured by reference and must outlive the preview.
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, owned, [&dialogs, owned, preview](QPrinter* printer) {
        RunGuarded(dialogs, preview, [&] { owned->Print(printer); });
    });
}

// The print preview's own Print action, as Qt names it in the user's
// language. Held in variables: the name is Qt's to translate, not ours.
QString QtPrintActionText() {
    constexpr const char* context = "QPrintPreviewDialog";
    constexpr const char* print = "Print";
    return QCoreApplication::translate(context, print);
}

} // namespace

// Clamps a frame's corner so the frame lies inside available. QRect's right and bottom are
// inclusive, hence the +1. Example: available is x 0..1919, the frame is 800 wide and the wanted x
// is 1500. The result is min(1500, 1120) = 1120. For a frame 2000 wide, min(1500, -80) = -80 and
// max(0, -80) = 0, so the left edge stays visible.
QPoint FitOnScreen(const QRect& available, const QSize& frameSize, const QPoint& wanted) {
    const int x = std::max(available.left(), std::min(wanted.x(), available.right() + 1 - frameSize.width()));
    const int y = std::max(available.top(), std::min(wanted.y(), available.bottom() + 1 - frameSize.height()));
    return {x, y};
}

QRect PlaceOnScreen(const QRect& available, const QSize& decoration, const QSize& size, bool resizable,
                    const QPoint& wanted) {
    // Only a resizable window shrinks, to the available area minus its frame and never below 1×1.
    // Example: a 2500×800 request on a 1920×1040 area with a 2×30 frame becomes 1918×800. The
    // returned corner is the frame's and the size is the client's.
    QSize placed = size;
    if (resizable)
        placed = placed.boundedTo(QSize(std::max(1, available.width() - decoration.width()),
                                        std::max(1, available.height() - decoration.height())));
    return {FitOnScreen(available, placed + decoration, wanted), placed};
}

void PlaceWindow(QWidget* window, const QSize& wanted, const QWidget* over, const QPoint* designed) {
    // The screen of over is used if it has one, otherwise the window's own screen.
    QScreen* screen = over != nullptr && over->screen() != nullptr ? over->screen() : window->screen();
    // Without a screen nothing can be measured, so only a designed position is applied, unclamped.
    if (screen == nullptr) {
        if (designed != nullptr) window->move(*designed);
        return;
    }
    // Before the window manager has framed a window its frame is not known.
    QSize decoration = window->frameGeometry().size() - window->size();
    // An empty difference means there is no frame yet, so DecorationAllowance is used as its size.
    if (decoration.isEmpty()) decoration = DecorationAllowance;
    // Equal minimum and maximum sizes mark a fixed window: it keeps its own size and is only
    // moved.
    const bool resizable = window->minimumSize() != window->maximumSize();
    const QRect available = screen->availableGeometry();
    QPoint corner;
    if (designed != nullptr) {
        corner = *designed;
    } else {
        // Example: a 1000×720 window with a 2×30 frame, over a window centred at (960,540), has a
        // 1002×750 frame and gets the corner (459,165).
        const QSize frame = (resizable ? wanted : window->size()) + decoration;
        const QPoint centre = over != nullptr ? over->frameGeometry().center() : available.center();
        corner = centre - QPoint(frame.width() / 2, frame.height() / 2);
    }
    // A designed corner or a centred one is clamped the same way, so neither can leave the frame
    // off screen.
    const QRect place = PlaceOnScreen(available, decoration, resizable ? wanted : window->size(), resizable, corner);
    if (resizable) window->resize(place.size());
    // move places the frame's corner, which is the corner PlaceOnScreen returned.
    window->move(place.topLeft());
}

// Each message box runs modally until answered. Its title is translated in the TStandardDialogs
// context.
void TStandardDialogs::ShowError(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("TStandardDialogs", "Error"), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

void TStandardDialogs::ShowInformation(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("TStandardDialogs", "Information"), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

void TStandardDialogs::ShowWarning(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("TStandardDialogs", "Warning"), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

// Return gives Save. Escape or closing the box reaches the default branch and gives Cancel, as
// does any other result.
TSaveChangesAnswer TStandardDialogs::AskSaveChanges(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("TStandardDialogs", "Confirm"), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Our own words: a platform theme's ("Close without Saving" under GTK)
    // speak of closing where the question is about loading or rolling a
    // character, and some themes give the answers no Alt letters.
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("TStandardDialogs", "&Save"));
    box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("TStandardDialogs", "&Discard"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("TStandardDialogs", "&Cancel"));
    // These object names identify the buttons whatever their translated text.
    box.button(QMessageBox::Save)->setObjectName(QStringLiteral("btSave"));
    box.button(QMessageBox::Discard)->setObjectName(QStringLiteral("btDiscard"));
    box.button(QMessageBox::Cancel)->setObjectName(QStringLiteral("btCancel"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return TSaveChangesAnswer::Save;
    case QMessageBox::Discard: return TSaveChangesAnswer::Discard;
    default: return TSaveChangesAnswer::Cancel;
    }
}

// Only the name is shown, without its folder: QFileInfo::fileName turns a/b/c.txt into c.txt.
bool TStandardDialogs::AskReplaceFile(QWidget* parent, const QString& fileName) {
    // The words and the safe default of the file dialog's own question.
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("TStandardDialogs", "Confirm"),
                    QCoreApplication::translate("TStandardDialogs", "%1 already exists.\nDo you want to replace it?",
                                                "a file's name")
                        .arg(QFileInfo(fileName).fileName()),
                    QMessageBox::Yes | QMessageBox::No, parent);
    // No is the button for both Return and Escape, so only a deliberate Yes replaces the file.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// These buttons are added with roles, not as standard buttons, so the answer is read from
// clickedButton rather than from exec's result. Anything but Restore or Discard counts as Not Now.
TRestoreAnswer TStandardDialogs::AskRestore(QWidget* parent, const QString& question, const QString& details) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("TStandardDialogs", "Unsaved Character"),
                    question, QMessageBox::NoButton, parent);
    box.setInformativeText(details);
    QPushButton* restore =
        box.addButton(QCoreApplication::translate("TStandardDialogs", "&Restore"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QCoreApplication::translate("TStandardDialogs", "&Discard"), QMessageBox::DestructiveRole);
    QPushButton* later =
        box.addButton(QCoreApplication::translate("TStandardDialogs", "&Not Now"), QMessageBox::RejectRole);
    restore->setObjectName(QStringLiteral("btRestore"));
    discard->setObjectName(QStringLiteral("btDiscard"));
    later->setObjectName(QStringLiteral("btNotNow"));
    // Closing the box, or Escape, loses nothing.
    box.setDefaultButton(restore);
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == restore) return TRestoreAnswer::Restore;
    if (box.clickedButton() == discard) return TRestoreAnswer::Discard;
    return TRestoreAnswer::NotNow;
}

// Overwrite and Save As are custom buttons, read through clickedButton. Every other way out,
// including closing the box, gives Cancel.
TFileChangedAnswer TStandardDialogs::AskFileChanged(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("TStandardDialogs", "Confirm"), question,
                    QMessageBox::NoButton, parent);
    QPushButton* overwrite =
        box.addButton(QCoreApplication::translate("TStandardDialogs", "&Overwrite"), QMessageBox::DestructiveRole);
    QPushButton* saveAs =
        box.addButton(QCoreApplication::translate("TStandardDialogs", "Save &As..."), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->setText(QCoreApplication::translate("TStandardDialogs", "&Cancel"));
    overwrite->setObjectName(QStringLiteral("btOverwrite"));
    saveAs->setObjectName(QStringLiteral("btSaveAs"));
    // The safe answer is the default: nothing is replaced by a stray Return.
    box.setDefaultButton(saveAs);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == overwrite) return TFileChangedAnswer::Overwrite;
    if (box.clickedButton() == saveAs) return TFileChangedAnswer::SaveAs;
    return TFileChangedAnswer::Cancel;
}

// Only Yes gives true. No, Escape and closing all give false.
bool TStandardDialogs::AskYesNo(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("TStandardDialogs", "Confirm"), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

QString TStandardDialogs::OpenFileName(QWidget* parent, const TFileDialogRequest& request) {
    return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

QString TStandardDialogs::SaveFileName(QWidget* parent, const TFileDialogRequest& request) {
    return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

// Directory mode with ShowDirsOnly lets the user pick folders only. Cancelling returns an empty
// string.
QString TStandardDialogs::ExistingFolder(QWidget* parent, const QString& title, const QString& start) {
    QFileDialog dialog(parent, title, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    PlaceWindow(&dialog, dialog.sizeHint(), parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

namespace {

// A preview window of the sheet's page, not yet shown, with its own printer.
QPrintPreviewDialog* NewPreview(QWidget* parent, const QString& title) {
    // The holder starts without a parent while its printer is handed to the new preview, then
    // becomes the preview's child. WA_DeleteOnClose therefore frees the preview, the holder and
    // the printer together when the window closes.
    auto* holder = new TPreviewPrinter(nullptr);
    TfrmCharacterSheet::SetupPrinter(holder->printer);
    auto* preview = new QPrintPreviewDialog(&holder->printer, parent, Qt::Window);
    preview->setObjectName(QStringLiteral("printPreview"));
    preview->setWindowTitle(title);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    // Non-modal, so the wizard stays usable. The caller keeps the returned window so it can refill
    // the preview later.
    preview->setWindowModality(Qt::NonModal);
    holder->setParent(preview);
    return preview;
}

QWidget* ShowPreview(QPrintPreviewDialog* preview, QWidget* parent) {
    // The Print button first: on a narrow screen the end of the tool bar goes
    // behind its overflow button, and printing is what the preview is for.
    if (auto* tools = preview->findChild<QToolBar*>()) {
        const QList<QAction*> actions = tools->actions();
        for (QAction* action : actions)
            if (action->text().remove(QLatin1Char('&')) == QtPrintActionText() && action != actions.front()) {
                // Inserting an action that is already on the bar moves it ahead of the old first
                // action. The separator then goes between the two.
                tools->insertAction(actions.front(), action);
                tools->insertSeparator(actions.front());
                break;
            }
    }
    // 1000×720 is only a wish: PlaceWindow shrinks it to fit the screen when the preview is
    // resizable.
    PlaceWindow(preview, QSize(1000, 720), parent);
    preview->show();
    return preview;
}

} // namespace

// The window is returned so that RefillPrintPreview can later put a newer sheet into it.
QWidget* TStandardDialogs::OpenPrintPreview(QWidget* parent, std::unique_ptr<TfrmCharacterSheet> sheet) {
    QPrintPreviewDialog* preview =
        NewPreview(parent, QCoreApplication::translate("TStandardDialogs", "Halvane Character Sheet"));
    AttachSheet(*this, preview, std::move(sheet));
    return ShowPreview(preview, parent);
}

// For arbitrary pages: paint is moved into the connection, whose context is the preview, so the
// connection ends when the preview does.
QWidget* TStandardDialogs::OpenPagesPreview(QWidget* parent, const QString& title,
                                            std::function<void(QPrinter* printer)> paint) {
    QPrintPreviewDialog* preview = NewPreview(parent, title);
    // A failing paint shows a message and leaves the pages blank, as the
    // sheet's does.
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                     [this, preview, paint = std::move(paint)](QPrinter* printer) {
                         RunGuarded(*this, preview, [&] { paint(printer); });
                     });
    return ShowPreview(preview, parent);
}

// Anything that is not a print preview, including null, is ignored.
void TStandardDialogs::RefillPrintPreview(QWidget* previewWindow, std::unique_ptr<TfrmCharacterSheet> sheet) {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(previewWindow);
    if (preview == nullptr) return;
    // The old sheet goes with its connection to the paint requests.
    for (TfrmCharacterSheet* old : preview->findChildren<TfrmCharacterSheet*>(Qt::FindDirectChildrenOnly)) delete old;
    AttachSheet(*this, preview, std::move(sheet));
    // updatePreview requests the pages again, so the new sheet paints them at once.
    if (auto* pages = preview->findChild<QPrintPreviewWidget*>()) pages->updatePreview();
    // A minimised preview is restored and brought to the front, so the refill is seen.
    if (preview->isMinimized()) preview->showNormal();
    preview->raise();
    preview->activateWindow();
}

void TStandardDialogs::ShowAbout(QWidget* parent) {
    // The box is built without a parent but is still centred over parent by PlaceWindow, at its
    // own size.
    TfrmAbout about(nullptr);
    PlaceWindow(&about, about.size(), parent);
    about.exec();
}

namespace {

// Who the request makes, in a line: the player sees what a roll gave
// before taking it.
QString RandomCharacterSummary(const TRandomCharacterRequest& request) {
    // Rolls the character the request describes only in order to describe it.
    const auto c = MakeRandomCharacter(request);
    const QString name = QString::fromStdString(c->Name);
    // Concepts holds string_views, which need not end in a NUL, so their size is passed along.
    const QString concept_ =
        QString::fromUtf8(Concepts[*c->Concept].data(), static_cast<qsizetype>(Concepts[*c->Concept].size()));
    const bool hasKind = c->CelestialKind.has_value(), hasSuperior = c->Superior() != nullptr;
    const QString kind = hasKind ? QString::fromUtf8(CelestialKinds[*c->CelestialKind].data()) : QString();
    const QString superior = hasSuperior ? QString::fromStdString(c->Superior()->Name) : QString();
    // The game's names as they are, in a line the user's language frames;
    // a language that elides before a vowel ("Ange d'Eli") has a pattern
    // for such a superior apart.
    const bool vowel = hasSuperior && StartsWithVowel(c->Superior()->Name);
    // The vowel and plain patterns share one English text and differ only in their translator
    // comment. This gives a translator two separate entries to fill.
    if (hasKind && hasSuperior)
        return (vowel ? QCoreApplication::translate("TStandardDialogs", "%1, %2 (%3) of %4",
                                                    "name, concept (kind) of superior, whose name starts with a vowel")
                      : QCoreApplication::translate("TStandardDialogs", "%1, %2 (%3) of %4",
                                                    "name, concept (kind) of superior"))
            .arg(name, concept_, kind, superior);
    if (hasKind)
        return QCoreApplication::translate("TStandardDialogs", "%1, %2 (%3)", "name, concept (kind)")
            .arg(name, concept_, kind);
    if (hasSuperior)
        return (vowel ? QCoreApplication::translate("TStandardDialogs", "%1, %2 of %3",
                                                    "name, concept of superior, whose name starts with a vowel")
                      : QCoreApplication::translate("TStandardDialogs", "%1, %2 of %3", "name, concept of superior"))
            .arg(name, concept_, superior);
    return QCoreApplication::translate("TStandardDialogs", "%1, %2", "name, concept").arg(name, concept_);
}

// A seed as hcstool random --seed reads one: decimal digits alone, from 0 to
// the largest 64-bit number (spaces around a pasted one aside); none for
// anything else, never a number wrapped round.
std::optional<std::uint64_t> SeedOf(const QString& text) {
    // Example: " 42 " gives 42. "-1", "4x" and "" give nothing, and so does 18446744073709551616,
    // because from_chars reports it as out of range instead of wrapping it.
    const std::string digits = text.trimmed().toStdString();
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
    // Comparing end with the text's end rejects any trailing characters after the digits.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<TRandomCharacterRequest> TStandardDialogs::AskRandomCharacter(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgRandomCharacter"));
    dialog.setWindowTitle(QCoreApplication::translate("TStandardDialogs", "New Random Character"));
    auto* form = new QFormLayout(&dialog);
    auto* concept_ = new QComboBox(&dialog);
    concept_->setObjectName(QStringLiteral("cbRandomConcept"));
    // Row 0 is Any, so concept n sits at row n+1.
    concept_->addItem(QCoreApplication::translate("TStandardDialogs", "Any", "any concept"));
    for (const std::string_view name : Concepts) concept_->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    // A seed typed here makes the character hcstool random --seed makes.
    auto* seed = new QLineEdit(&dialog);
    seed->setObjectName(QStringLiteral("edRandomSeed"));
    auto* summary = new QLabel(&dialog);
    summary->setObjectName(QStringLiteral("lbRandomCharacter"));
    form->addRow(QCoreApplication::translate("TStandardDialogs", "Co&ncept:"), concept_);
    form->addRow(QCoreApplication::translate("TStandardDialogs", "&Seed:"), seed);
    form->addRow(QCoreApplication::translate("TStandardDialogs", "Character:"), summary);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QCoreApplication::translate("TStandardDialogs", "&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("TStandardDialogs", "&Cancel"));
    QPushButton* again = buttons->addButton(QCoreApplication::translate("TStandardDialogs", "&Roll again"),
                                            QDialogButtonBox::ActionRole);
    again->setObjectName(QStringLiteral("btRollAgain"));
    // Roll again is pressed many times in a row; Return still takes the character.
    again->setAutoDefault(false);
    form->addRow(buttons);

    TRandomCharacterRequest request;
    const auto show = [&] {
        const int row = concept_->currentIndex();
        // Example: row 0 gives no concept, and row 3 asks for concept 2.
        request.Concept = row <= 0 ? std::nullopt : std::optional<std::uint8_t>(static_cast<std::uint8_t>(row - 1));
        const std::optional<std::uint64_t> typed = SeedOf(seed->text());
        // OK is disabled while the seed text is invalid. Accepting therefore returns the last
        // valid seed, which is the one the summary describes.
        ok->setEnabled(typed.has_value());
        if (!typed) {
            summary->setText(QCoreApplication::translate("TStandardDialogs", "The seed is a whole number from 0 to %1.",
                                                         "the largest seed")
                                 .arg(std::numeric_limits<std::uint64_t>::max()));
            return;
        }
        // request is captured by reference, so each change updates the request that is returned on
        // OK.
        request.Seed = *typed;
        summary->setText(RandomCharacterSummary(request));
    };
    // Setting the seed text emits textChanged, which runs show and refreshes the summary.
    const auto roll = [&] { seed->setText(QString::number(QRandomGenerator::system()->generate64())); };
    QObject::connect(again, &QPushButton::clicked, &dialog, roll);
    QObject::connect(seed, &QLineEdit::textChanged, &dialog, show);
    QObject::connect(concept_, &QComboBox::currentIndexChanged, &dialog, show);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The first roll comes after the connections, so it fills both the seed and the summary.
    roll();
    // Opened from the keyboard or not, the control with the focus is framed.
    MarkFocusWhenFirstActive(&dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return request;
}

std::optional<TGrantRequest> TStandardDialogs::AskGrantExperience(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgGrantExperience"));
    dialog.setWindowTitle(QCoreApplication::translate("TStandardDialogs", "Grant Experience"));
    auto* form = new QFormLayout(&dialog);
    auto* points = new QSpinBox(&dialog);
    points->setObjectName(QStringLiteral("edGrantPoints"));
    // Grants go from 1 to MostPointsPerGrant points and start at 5.
    points->setRange(1, MostPointsPerGrant);
    points->setValue(5);
    auto* note = new QLineEdit(&dialog);
    note->setObjectName(QStringLiteral("edGrantNote"));
    // The note accepts a quarter of LongestGrantNote characters; for example, 200 would allow 50.
    note->setMaxLength(static_cast<int>(LongestGrantNote) / 4);
    note->setPlaceholderText(QCoreApplication::translate("TStandardDialogs", "Session 4", "an example of a grant's note"));
    auto* date = new QDateEdit(QDate::currentDate(), &dialog);
    date->setObjectName(QStringLiteral("edGrantDate"));
    // The date is shown in the same yyyy-MM-dd form that the request returns.
    date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    date->setCalendarPopup(true);
    form->addRow(QCoreApplication::translate("TStandardDialogs", "&Points:"), points);
    form->addRow(QCoreApplication::translate("TStandardDialogs", "&Note:"), note);
    form->addRow(QCoreApplication::translate("TStandardDialogs", "&Date:"), date);
    auto* hint = new QLabel(QCoreApplication::translate(
                                "TStandardDialogs",
                                "The points are spent on the same steps, under the same rules and costs as at creation."),
                            &dialog);
    hint->setWordWrap(true);
    form->addRow(hint);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("TStandardDialogs", "&Grant"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("TStandardDialogs", "&Cancel"));
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    MarkFocusWhenFirstActive(&dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Points, note and date go back as entered; the note is converted to UTF-8.
    return TGrantRequest{points->value(), note->text().toStdString(),
                         date->date().toString(QStringLiteral("yyyy-MM-dd")).toStdString()};
}

void TStandardDialogs::ShowJournal(QWidget* parent, const std::vector<TJournalEntry>& journal) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgJournal"));
    dialog.setWindowTitle(QCoreApplication::translate("TStandardDialogs", "Journal"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* tree = new QTreeWidget(&dialog);
    tree->setObjectName(QStringLiteral("twJournal"));
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(true);
    tree->setAccessibleName(QCoreApplication::translate("TStandardDialogs", "Journal"));
    // Newest first: the last session is what a player looks for.
    for (auto entry = journal.rbegin(); entry != journal.rend(); ++entry) {
        const int count = static_cast<int>(entry->Changes.size());
        //: A save in the journal. %1: its date, YYYY-MM-DD; %n: how many changes it made.
        const std::string saved = Tr("TStandardDialogs", "Saved %1: %n change(s)", nullptr, count);
        auto* day = new QTreeWidgetItem(tree, {Q(Arg(saved, {entry->Date}))});
        for (const std::string& change : entry->Changes) new QTreeWidgetItem(day, {QString::fromStdString(change)});
    }
    tree->expandAll();
    // An empty journal shows an explanation instead of the tree. The tree is still added to the
    // layout, hidden.
    if (journal.empty()) {
        auto* none = new QLabel(
            QCoreApplication::translate("TStandardDialogs",
                                        "Nothing yet: each save of a character that has a file notes what changed."),
            &dialog);
        none->setObjectName(QStringLiteral("lbJournalEmpty"));
        none->setWordWrap(true);
        layout->addWidget(none);
        tree->hide();
    }
    layout->addWidget(tree);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    buttons->button(QDialogButtonBox::Close)->setText(QCoreApplication::translate("TStandardDialogs", "&Close"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The starting size leaves room for the longer change lines.
    dialog.resize(480, 360);
    MarkFocusWhenFirstActive(&dialog);
    dialog.exec();
}

} // namespace halvane
