// The window's menu commands: how each is wired to the document, the file
// commands and the dialogs, and those that open windows of their own (the
// party, a comparison, the notes) or a preview.

#include "gui/wizard/uFrmCharacterCreation.h"

#include "core/creation/uRandomCharacter.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uPortrait.h"
#include "gui/document/uRecentFiles.h"
#include "gui/party/uCompareWindow.h"
#include "gui/party/uPartyWindow.h"
#include "gui/sheet/uFrmCharacterSheet.h"
#include "gui/sheet/uPortraitImage.h"
#include "gui/uCoreText.h"
#include "gui/wizard/uMainMenu.h"
#include "gui/wizard/uNotesWindow.h"
#include "gui/wizard/uToDoStrip.h"
#include "gui/wizard/uWidgets.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

namespace halvane {

// Every command of the File and Edit menus runs through the guard (Quit in
// closeEvent, Undo and Redo in StepThroughHistory).
void TfrmCharacterCreation::ConnectMenu() {
    const auto run = [this](auto handler) { return [this, handler] { guard_.Run(TUndoStep::Unnamed(), handler); }; };
    const auto command = [this, run](QAction* action, auto handler) { connect(action, &QAction::triggered, this, run(handler)); };
    command(menu_->miNew, [this] { miNewClick(); });
    connect(menu_->miNewRandom, &QAction::triggered, this, &TfrmCharacterCreation::miNewRandomClick);
    command(menu_->miLoad, [this] { if (files_->Load()) ShowConceptStep(); });
    const auto fillRecent = [this, run] {
        const auto open = [this, run](const QString& file) { run([this, file] { if (files_->OpenRecent(file)) ShowConceptStep(); })(); };
        menu_->FillRecent(files_->RecentFiles(), open, run([this] { files_->ClearRecentFiles(); }));
    };
    connect(menu_->miOpenRecent, &QMenu::aboutToShow, this, fillRecent);
    fillRecent();
    connect(menu_->miOpenPartyFolder, &QAction::triggered, this, [this] {
        TRecentFiles* recent = files_->RecentFiles();
        const QString folder =
            dialogs_.ExistingFolder(this, tr("Open a party folder..."), recent ? recent->PartyFolder() : QString());
        if (!folder.isEmpty()) OpenPartyFolder(folder);
    });
    connect(menu_->miCompareWith, &QAction::triggered, this, [this] {
        TFileDialogRequest request;
        request.Title = tr("Compare with a character file...");
        request.Filter = tr("Halvane characters (*.hcs)");
        if (const QString file = dialogs_.OpenFileName(this, request); !file.isEmpty()) CompareWithFile(file);
    });
    command(menu_->miSave, [this] { files_->Save(); });
    connect(menu_->miPrint, &QAction::triggered, this, &TfrmCharacterCreation::miPrintClick);
    command(menu_->miExportPdf, [this] { files_->ExportPdf(menu_->miPencil->isChecked(), menu_->miFillable->isChecked()); });
    connect(menu_->miPrintBlank, &QAction::triggered, this, &TfrmCharacterCreation::miPrintBlankClick);
    guard_.Connect(menu_->miPortrait, &QAction::triggered, this, QT_TRANSLATE_NOOP("TUndoStep", "Choose Portrait"),
                   [this] { ChoosePortrait(); });
    guard_.Connect(menu_->miRemovePortrait, &QAction::triggered, this, QT_TRANSLATE_NOOP("TUndoStep", "Remove Portrait"),
                   [this] { document_.Rules().Character().Portrait.reset(); });
    connect(menu_->miNotes, &QAction::triggered, this, &TfrmCharacterCreation::miNotesClick);
    connect(menu_->miQuit, &QAction::triggered, this, &QWidget::close);
    guard_.Connect(menu_->actNextPage, &QAction::triggered, this, LeaveStep,
                   [this] { pcCharacterCreationSteps->SelectNextPage(); });
    guard_.Connect(menu_->actPreviousPage, &QAction::triggered, this, LeaveStep,
                   [this] { pcCharacterCreationSteps->SelectPreviousPage(); });
    connect(menu_->miUndo, &QAction::triggered, this, [this] { StepThroughHistory(true); });
    connect(menu_->miRedo, &QAction::triggered, this, [this] { StepThroughHistory(false); });
    connect(menu_->miStillToDo, &QAction::triggered, stStillToDo, &TToDoStrip::ShowList);
    connect(menu_->miGrantExperience, &QAction::triggered, this, &TfrmCharacterCreation::miGrantExperienceClick);
    command(menu_->miJournal, [this] { dialogs_.ShowJournal(this, document_.Character().Journal); });
    command(menu_->miAbout, [this] { dialogs_.ShowAbout(this); });
}

TPartyWindow* TfrmCharacterCreation::OpenPartyFolder(const QString& folder) {
    if (TRecentFiles* recent = files_->RecentFiles()) recent->SetPartyFolder(folder);
    // A window of its own that closes with this one; what it opens comes here,
    // as a recent character would.
    auto* party = new TPartyWindow(folder, dialogs_, this);
    connect(party, &TPartyWindow::CompareRequested, this, [this, party](const QString& left, const QString& right) {
        RunGuarded(dialogs_, party, [&] {
            const auto a = LoadForComparison(left), b = LoadForComparison(right);
            auto* compare = new TCompareWindow(*a, QFileInfo(left).fileName(), *b, QFileInfo(right).fileName(), party);
            compare->show();
        });
    });
    connect(party, &TPartyWindow::OpenRequested, this, [this](const QString& file) {
        guard_.Run(TUndoStep::Unnamed(), [this, file] {
            if (files_->OpenChosen(file)) ShowConceptStep();
        });
        raise();
        activateWindow();
    });
    const QPoint beside = pos() + QPoint(40, 40);
    PlaceWindow(party, party->size(), nullptr, &beside);
    party->show();
    return party;
}

std::unique_ptr<THalvaneCharacter> TfrmCharacterCreation::LoadForComparison(const QString& file) {
    THalvaneXMLDAO store;
    store.FileName = QFile::encodeName(file).toStdString();
    return store.Load();
}

// The file on the left, as it was; this window's character on the right, as
// it is now, saved or not.
TCompareWindow* TfrmCharacterCreation::CompareWithFile(const QString& file) {
    TCompareWindow* compare = nullptr;
    RunGuarded(dialogs_, this, [&] {
        const auto before = LoadForComparison(file);
        compare = new TCompareWindow(*before, QFileInfo(file).fileName(), document_.Character(),
                                     tr("This window", "the character being edited, beside a file"), this);
        compare->show();
    });
    return compare;
}

// A random character takes the record's place like a loaded one, after the
// same question, but as one step of the history: Undo brings back what was
// there. It belongs to no file and is unsaved until saved.
void TfrmCharacterCreation::miNewRandomClick() {
    guard_.Run(QT_TRANSLATE_NOOP("TUndoStep", "New Random Character"), [this] {
        if (!files_->ConfirmSetAside()) return;
        const std::optional<TRandomCharacterRequest> request = dialogs_.AskRandomCharacter(this);
        if (!request) return;
        document_.ReplaceUnsaved(MakeRandomCharacter(*request));
        RefreshFromRecord();
        if (pcCharacterCreationSteps->CurrentIndex() != StepConcept)
            pcCharacterCreationSteps->SetCurrentIndex(StepConcept);
        FocusStartingField();
    });
}

// A grant is one step of the history: Undo takes it back like a buy.
void TfrmCharacterCreation::miGrantExperienceClick() {
    guard_.Run(QT_TRANSLATE_NOOP("TUndoStep", "Grant Experience"), [this] {
        const std::optional<TGrantRequest> request = dialogs_.AskGrantExperience(this);
        if (!request) return;
        ShowRefusal(document_.Rules().GrantExperience(request->Points, request->Note, request->Date));
        RefreshFromRecord();
    });
}

// A new character, as at start, after the same question as Load: a fresh
// history, no file, nothing unsaved (so no recovery copy either).
void TfrmCharacterCreation::miNewClick() {
    if (!files_->ConfirmSetAside()) return;
    document_.New();
    RefreshFromRecord();
    FocusStartingField();
}

void TfrmCharacterCreation::miPrintClick() {
    guard_.Run(TUndoStep::Unnamed(), [this] {
        if (!document_.Character().Concept) return dialogs_.ShowError(this, TFileCommands::PrintNeedsConcept());
        auto sheet = std::make_unique<TfrmCharacterSheet>();
        sheet->FillCharacterSheet(document_.Character());
        sheet->SetPencil(menu_->miPencil->isChecked());
        // An open preview shows the character as it is now, not as it was.
        if (preview_) return dialogs_.RefillPrintPreview(preview_, std::move(sheet));
        preview_ = dialogs_.OpenPrintPreview(this, std::move(sheet));
    });
}

void TfrmCharacterCreation::miPrintBlankClick() {
    guard_.Run(TUndoStep::Unnamed(), [this] {
        auto sheet = std::make_unique<TfrmCharacterSheet>();
        sheet->FillBlankSheet();
        dialogs_.OpenPrintPreview(this, std::move(sheet));
    });
}

void TfrmCharacterCreation::ChoosePortrait() {
    TFileDialogRequest request{tr("Choose a Portrait"),
                               tr("Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.webp);;All files (*)"), QString(),
                               QString()};
    request.Folder = QFile::decodeName(QByteArray::fromStdString(document_.LastFolder()));
    const QString file = dialogs_.OpenFileName(this, request);
    if (file.isEmpty()) return;
    // A picture that cannot be read throws, and the guard says why.
    document_.Rules().Character().Portrait = PortraitFromFile(file);
}

void TfrmCharacterCreation::miNotesClick() {
    if (!notes_) {
        notes_ = new TNotesWindow(this);
        QPlainTextEdit* editor = notes_->Editor();
        guard_.Connect(editor, &QPlainTextEdit::textChanged, this,
                       TUndoStep::Typing(QT_TRANSLATE_NOOP("TUndoStep", "Edit Notes"), *editor), [this] {
                           document_.Rules().Character().Notes = NormalisedNotes(S(notes_->Notes()));
                       });
    }
    notes_->ShowNotes(Q(document_.Character().Notes));
    notes_->show();
    notes_->raise();
    notes_->activateWindow();
}

} // namespace halvane
