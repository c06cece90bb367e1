#include "gui/wizard/uFrmCharacterCreation.h"

#include "core/creation/uCharacterHistory.h"
#include "core/creation/uCharacterNeeds.h"
#include "gui/document/uRecoveryOffer.h"
#include "gui/sheet/uArtwork.h"
#include "gui/wizard/pages/uArtifactsPage.h"
#include "gui/wizard/pages/uAttunementsPage.h"
#include "gui/wizard/pages/uConceptPage.h"
#include "gui/wizard/pages/uDiscordsPage.h"
#include "gui/wizard/pages/uForcesPage.h"
#include "gui/wizard/pages/uPageKit.h"
#include "gui/wizard/pages/uSkillsPage.h"
#include "gui/wizard/pages/uSongsPage.h"
#include "gui/wizard/pages/uVesselsPage.h"
#include "gui/wizard/uFieldKeys.h"
#include "gui/wizard/uGrowth.h"
#include "gui/wizard/uMainMenu.h"
#include "gui/wizard/uNotesWindow.h"
#include "gui/wizard/uToDoStrip.h"
#include "gui/wizard/uWidgets.h"
#include "gui/wizard/uWindowRegistry.h"
#include "gui/wizard/uWizardStyle.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace halvane {

using namespace wizard_kit;

namespace {

// The page control's width at the window's designed size.
constexpr int DesignedPagesWidth = 473;

} // namespace

TfrmCharacterCreation::TfrmCharacterCreation(IDialogs& dialogs, QWidget* parent, std::shared_ptr<TWindowRegistry> registry,
                                             TPageBuilding building)
    : QMainWindow(parent),
      dialogs_(dialogs),
      registry_(registry ? std::move(registry) : std::make_shared<TWindowRegistry>(dialogs)),
      guard_(dialogs, this, [this](const TUndoStep& step) { AfterCommand(step); }),
      recovery_(std::make_unique<TRecoveryCopy>()) {
    registry_->Add(this);
    files_ = new TFileCommands(document_, dialogs_, this);
    FormCreate(building);
    recovery_->Due = [this] {
        // Not a command: it changes nothing the history or the player sees.
        try {
            WriteRecoveryCopy();
        } catch (...) {
            // Write reports its own failures; nothing else may reach the event loop.
        }
    };
    // Said once, where it interrupts nothing; the player may go on and save.
    connect(recovery_.get(), &TRecoveryCopy::Failed, this, [this](const QString& message) {
        stStillToDo->SetNotice(tr("Unsaved work has no recovery copy: save it."),
                               tr("The recovery copy cannot be written: %1", "why not").arg(message));
    });
    connect(recovery_.get(), &TRecoveryCopy::Mended, this, [this] { stStillToDo->SetNotice(QString()); });
}

// The preview belongs to whoever opened it (a child window of this one in
// the program), so it is not released here.
TfrmCharacterCreation::~TfrmCharacterCreation() {
    // The pages hold references to the document and the guard, which are
    // members and so die before QWidget deletes its children. Delete the
    // pages first, while everything a late signal of theirs may reach stands.
    delete takeCentralWidget();
}

void TfrmCharacterCreation::AfterCommand(const TUndoStep& step) {
    document_.History().Record(document_.Character(), step.Name(), step.MergeKey());
    UpdateEditActions();
    UpdateStillToDo();
    KeepRecoveryCopy();
}

void TfrmCharacterCreation::EnableRecovery(const QString& stateFolder) {
    recovery_->SetStateFolder(stateFolder);
    registry_->SetRecoveryStateFolder(stateFolder);
}

void TfrmCharacterCreation::EnableRecentFiles() {
    files_->EnableRecentFiles();
    registry_->SetRecentFiles(true);
}

void TfrmCharacterCreation::KeepRecoveryCopy() {
    if (!recovery_->Enabled()) return;
    if (HasUnsavedChanges())
        recovery_->Schedule();
    else
        recovery_->Remove();
}

void TfrmCharacterCreation::WriteRecoveryCopy() {
    if (!HasUnsavedChanges()) return recovery_->Remove();
    recovery_->Write(document_.Character(), document_.RecoveryInfo());
}

void TfrmCharacterCreation::UpdateStillToDo() {
    if (stStillToDo == nullptr) return;
    // A note speaks of the character it was said of; the next change makes it old.
    if (!noteSaidOf_.empty() && CharacterFingerprint(document_.Character()) != noteSaidOf_) {
        noteSaidOf_.clear();
        stStillToDo->SetNote(QString());
    }
    // What breaks a rule comes first: the player mends that before the rest.
    std::vector<TToDoItem> items = RuleBreaksFirst(TCharacterNeeds(document_.Character()).StillToDo());
    const bool breaks = !items.empty() && items.front().Kind == TToDoKind::BreaksRule;
    stStillToDo->SetItems(std::move(items));
    // The placeholder shows the platform's marker while changes are unsaved.
    const QString file = QFileInfo(CharacterFile()).fileName();
    if (file.isEmpty())
        setWindowTitle(breaks ? tr("Halvane Character Generator (breaks a rule)[*]",
                                   "[*] is where the mark of unsaved changes goes")
                              : tr("Halvane Character Generator[*]", "[*] is where the mark of unsaved changes goes"));
    else
        setWindowTitle(breaks ? tr("%1[*] \u2014 Halvane Character Generator (breaks a rule)",
                                   "%1 is the character file's name; [*] is where the mark of unsaved changes goes")
                                    .arg(file)
                              : tr("%1[*] \u2014 Halvane Character Generator",
                                   "%1 is the character file's name; [*] is where the mark of unsaved changes goes")
                                    .arg(file));
}

void TfrmCharacterCreation::ShowNote(const QString& note, const QString& detail) {
    noteSaidOf_ = CharacterFingerprint(document_.Character());
    stStillToDo->SetNote(note, detail);
}

void TfrmCharacterCreation::UpdateEditActions() {
    if (menu_ == nullptr) return;  // signals of controls built before the menu
    // The history keeps each step's name as the guard gave it, already in
    // the user's language.
    const TCharacterHistory& history = document_.History();
    const std::string undo = history.UndoName(), redo = history.RedoName();
    menu_->miUndo->setEnabled(history.CanUndo());
    menu_->miUndo->setText(undo.empty() ? tr("&Undo") : tr("&Undo %1", "%1 names the step, such as Buy Skill").arg(Q(undo)));
    menu_->miRedo->setEnabled(history.CanRedo());
    menu_->miRedo->setText(redo.empty() ? tr("&Redo") : tr("&Redo %1", "%1 names the step, such as Buy Skill").arg(Q(redo)));
    setWindowModified(HasUnsavedChanges());
    // The portrait and the notes follow the record through every command,
    // undo, redo and load.
    menu_->miRemovePortrait->setEnabled(document_.Character().Portrait != nullptr);
    if (notes_) notes_->ShowNotes(Q(document_.Character().Notes));
}

void TfrmCharacterCreation::RefreshFromRecord() {
    tsConcept->ApplyConceptLayout();
    const int current = pcCharacterCreationSteps->CurrentIndex();
    int shown = pcCharacterCreationSteps->IsTabVisible(current) ? current : int{StepConcept};
    // A step past one that refuses to be left could only be reached by
    // skipping that step's checks: the window goes back to where they fail.
    // A question (forces not all spent) the player may have answered Yes.
    for (const TToDoItem& item : TCharacterNeeds(document_.Character()).StillToDo())
        if (item.Blocks) {
            shown = std::min(shown, int{item.Step});
            break;
        }
    if (shown != current)
        pcCharacterCreationSteps->SetCurrentIndex(shown);
    else
        PageShown(current);
    RefreshResourcePoints();
}

void TfrmCharacterCreation::ShowConceptStep() {
    if (pcCharacterCreationSteps->CurrentIndex() != StepConcept)
        pcCharacterCreationSteps->SetCurrentIndex(StepConcept);
    else
        tsConcept->Fill();
    FocusStartingField();
}

void TfrmCharacterCreation::FocusStartingField() {
    if (pcCharacterCreationSteps->CurrentIndex() == StepConcept) tsConcept->FocusFirstField();
}

void TfrmCharacterCreation::StepThroughHistory(bool back) {
    guard_.Run(TUndoStep::Unnamed(), [this, back] {
        if (document_.StepThroughHistory(back)) RefreshFromRecord();
    });
}

void TfrmCharacterCreation::ShowRefusal(const std::string& message) {
    if (!message.empty()) dialogs_.ShowError(this, Q(message));
}

void TfrmCharacterCreation::SetStepVisible(int step, bool visible) {
    pcCharacterCreationSteps->SetTabVisible(step, visible);
}

void TfrmCharacterCreation::FormCreate(TPageBuilding building) {
    setObjectName(QStringLiteral("frmCharacterCreation"));
    setWindowTitle(tr("Halvane Character Generator[*]", "[*] is where the mark of unsaved changes goes"));
    QFont font(QFontDatabase::families().contains(QStringLiteral("MS Sans Serif")) ? QStringLiteral("MS Sans Serif")
                                                                                   : QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    setFont(font);

    auto* client = new QWidget(this);
    client_ = client;
    client->setObjectName(QStringLiteral("clientArea"));
    setCentralWidget(client);

    pcCharacterCreationSteps = Make<TPageControl>(client, "pcCharacterCreationSteps");
    pcCharacterCreationSteps->setGeometry(5, 5, DesignedPagesWidth, 324);
    Grow(pcCharacterCreationSteps, grow::All);
    tsConcept = AddStep<TConceptPage>();
    if (building == TPageBuilding::AllAtOnce) {
        AddStep<TForcesPage>();
        AddStep<TAttunementsPage>();
        AddStep<TSongsPage>();
        AddStep<TSkillsPage>();
        AddStep<TVesselsPage>();
        AddStep<TArtifactsPage>();
        AddStep<TDiscordsPage>();
    } else {
        // Empty stand-ins keep the later steps' places and tabs until their
        // pages are made (BuildStep).
        for (std::size_t step = StepConcept + 1; step < Steps.size(); ++step)
            pcCharacterCreationSteps->AddPage(new QWidget(pcCharacterCreationSteps), wizard_kit::StepName(step));
    }
    // The strip goes below the pages, whose places stay as designed: the
    // window grows by the strip's height and by nothing else. Made after
    // the pages, it comes after their controls in the Tab order, and the
    // window's first focus stays where it was.
    stStillToDo = new TToDoStrip(client);
    const int stripHeight = stStillToDo->sizeHint().height();
    // The designed size is the least: the window only grows from it.
    client->setMinimumSize(482, 335 + stripHeight);
    client->resize(client->minimumSize());
    stStillToDo->setGeometry(5, 331, 473, stripHeight);
    Grow(stStillToDo, grow::BottomWide);
    // Frames and choices get the metrics the pages' places were made for,
    // and every control a focus the keyboard's user sees (a control with a
    // style of its own builds on this one).
    style_ = new TWizardStyle;
    style_->setParent(this);
    for (QWidget* control : findChildren<QWidget*>())
        if (!control->testAttribute(Qt::WA_SetStyle)) control->setStyle(style_);
    pcCharacterCreationSteps->Changing = [this](int from, int to) { return pcCharacterCreationStepsChanging(from, to); };
    pcCharacterCreationSteps->BeforeShowing = [this](int index) {
        if (index >= 0 && index < static_cast<int>(pages_.size())) StepPage(static_cast<std::size_t>(index));
    };
    connect(pcCharacterCreationSteps, &TPageControl::CurrentChanged, this, &TfrmCharacterCreation::PageShown);

    // The player chose what to do next: the focus goes where it is done.
    guard_.Connect(stStillToDo, &TToDoStrip::StepChosen, this, LeaveStep, [this](int step) {
        if (pcCharacterCreationSteps->CurrentIndex() == step || pcCharacterCreationSteps->RequestPage(step))
            StepPage(static_cast<std::size_t>(step))->FocusFirstField();
    });

    menu_ = new TMainMenu(*this);
    ConnectMenu();
    growth_ = new TWindowGrowth(this);
    growth_->Capture(client);
    client->installEventFilter(this);
    setMinimumSize(482, client->height() + menuBar()->sizeHint().height());
    resize(minimumSize());
    fieldKeys_ = new TFieldKeys(this, menu_->miUndo, menu_->miRedo);
    for (QLineEdit* field : findChildren<QLineEdit*>()) fieldKeys_->Watch(field);

    pcCharacterCreationSteps->SetCurrentIndex(StepConcept);
    guard_.Run(TUndoStep::Unnamed(), [this] { tsConcept->Fill(); });
    document_.History().Reset(document_.Character());
    UpdateEditActions();
    // A player starts where the character starts, not on the tab strip.
    FocusStartingField();
    MarkFocusWhenFirstActive(this);
    UpdateStillToDo();
}

void TfrmCharacterCreation::MoveOnScreen(const QPoint& designed) { PlaceWindow(this, size(), nullptr, &designed); }

template <class Page>
Page* TfrmCharacterCreation::AddStep() {
    // Made inside the page control, so that it is sized in the window's font;
    // AddPage hands it on to the control's pages, which own it.
    auto* page = new Page(document_.Rules(), *this, pcCharacterCreationSteps);
    const auto step = static_cast<std::size_t>(page->Step());
    pages_[step] = page;
    pcCharacterCreationSteps->AddPage(page, wizard_kit::StepName(step));
    if (!Steps[step].NextButton.empty()) AddNextButton(page, static_cast<int>(step) + 1);
    return page;
}

template <class Page>
void TfrmCharacterCreation::BuildStep() {
    InstallStep(new Page(document_.Rules(), *this, pcCharacterCreationSteps));
}

void TfrmCharacterCreation::InstallStep(TWizardPage* page) {
    const auto step = static_cast<std::size_t>(page->Step());
    pages_[step] = page;
    pcCharacterCreationSteps->ReplacePage(static_cast<int>(step), page);
    if (!Steps[step].NextButton.empty()) AddNextButton(page, static_cast<int>(step) + 1);
    // What FormCreate gave the controls made with the window: the style, the
    // fields' keys, the growth at the window's size now, the strip after the
    // page's last control in the Tab order, and the points left.
    if (!page->testAttribute(Qt::WA_SetStyle)) page->setStyle(style_);
    for (QWidget* control : page->findChildren<QWidget*>())
        if (!control->testAttribute(Qt::WA_SetStyle)) control->setStyle(style_);
    for (QLineEdit* field : page->findChildren<QLineEdit*>()) fieldKeys_->Watch(field);
    growth_->Include(page);
    ApplyGrowth();
    // (Qt orders only controls that take the focus.)
    QWidget* last = nullptr;
    for (QWidget* next = page->nextInFocusChain(); page->isAncestorOf(next); next = next->nextInFocusChain())
        if (next->focusPolicy() != Qt::NoFocus) last = next;
    if (last != nullptr) QWidget::setTabOrder(last, stStillToDo);
    RefreshResourcePoints();
}

void TfrmCharacterCreation::BuildStep(std::size_t step) {
    switch (step) {
    case StepForces: return BuildStep<TForcesPage>();
    case StepAttunements: return BuildStep<TAttunementsPage>();
    case StepSongs: return BuildStep<TSongsPage>();
    case StepSkills: return BuildStep<TSkillsPage>();
    case StepVesselsAndServants: return BuildStep<TVesselsPage>();
    case StepArtifacts: return BuildStep<TArtifactsPage>();
    case StepDiscords: return BuildStep<TDiscordsPage>();
    default: return;
    }
}

void TfrmCharacterCreation::BuildRemainingPages() {
    for (std::size_t step = 0; step < pages_.size(); ++step)
        if (pages_[step] == nullptr) BuildStep(step);
}

TWizardPage* TfrmCharacterCreation::StepPage(std::size_t step) {
    if (pages_.at(step) == nullptr) BuildStep(step);
    return pages_.at(step);
}

QPushButton* TfrmCharacterCreation::AddNextButton(QWidget* page, int number) {
    const QByteArray name = "btNext" + QByteArray::number(number);
    auto* button = Button(page, name.constData(), tr("&Next"), 384, 248, 75, 25);
    button->setIcon(QIcon(QString::fromLatin1(artwork::NextArrow)));
    button->setIconSize(QSize(16, 16));
    button->setLayoutDirection(Qt::RightToLeft);  // the arrow stands right of the caption
    Grow(button, grow::BottomRight);
    guard_.Connect(button, &QPushButton::clicked, this, LeaveStep, &TfrmCharacterCreation::btNextClick);
    return button;
}

void TfrmCharacterCreation::PageShown(int index) {
    guard_.Run(TUndoStep::Unnamed(), [this, index] {
        if (index >= 0 && index < static_cast<int>(Steps.size())) StepPage(static_cast<std::size_t>(index))->Fill();
    });
}

bool TfrmCharacterCreation::pcCharacterCreationStepsChanging(int from, int) {
    bool allowed = false;
    guard_.Run(LeaveStep, [&] {
        const TLeaveResult result = document_.Rules().CanLeaveStep(
            from, [this](const std::string& question) { return dialogs_.AskYesNo(this, Q(question)); });
        if (!result.Allowed) ShowRefusal(result.Error);
        allowed = result.Allowed;
    });
    return allowed;
}

void TfrmCharacterCreation::btNextClick() { pcCharacterCreationSteps->SelectNextPage(); }

bool TfrmCharacterCreation::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize && growth_ != nullptr) ApplyGrowth();
    return QMainWindow::eventFilter(watched, event);
}

void TfrmCharacterCreation::ApplyGrowth() {
    const QSize growth = client_->size() - client_->minimumSize();
    // Wider, the tab strip may need fewer rows: the pages get that room too.
    TTabStrip* tabs = pcCharacterCreationSteps->Strip();
    const int fewerRows =
        tabs->heightForWidth(DesignedPagesWidth) - tabs->heightForWidth(DesignedPagesWidth + growth.width());
    growth_->Apply(growth, pcCharacterCreationSteps, growth + QSize(0, std::max(0, fewerRows)));
}

void TfrmCharacterCreation::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    guard_.Run(TUndoStep::Unnamed(), [&] { mayClose = files_->ConfirmSetAside(); });
    if (!mayClose) return event->ignore();
    if (preview_) preview_->close();
    // Saved or discarded: nothing is left to recover.
    recovery_->Remove();
    event->accept();
}

void TfrmCharacterCreation::OfferRecovery() {
    guard_.Run(TUndoStep::Unnamed(), [this] {
        if (!recovery_->Enabled()) return;
        // This window takes the first unless it already holds a character.
        TRecoveryOffer::Ask(
            dialogs_, this, recovery_->StateFolder(), document_.FileName().empty() && !HasUnsavedChanges(),
            [this](std::unique_ptr<THalvaneCharacter> character, TFoundRecoveryCopy&& copy) {
                RestoreCopy(std::move(character), std::move(copy));
            },
            [this](std::unique_ptr<THalvaneCharacter> character, TFoundRecoveryCopy&& copy) {
                OpenSibling()->RestoreCopy(std::move(character), std::move(copy));
            });
    });
}

TfrmCharacterCreation* TfrmCharacterCreation::OpenSibling() {
    auto* window = new TfrmCharacterCreation(dialogs_, nullptr, registry_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!registry_->RecoveryStateFolder().isEmpty()) window->EnableRecovery(registry_->RecoveryStateFolder());
    if (registry_->RecentFiles()) window->EnableRecentFiles();
    window->MoveOnScreen(registry_->NextPlaceBeside(*this));
    window->show();
    return window;
}

void TfrmCharacterCreation::RestoreCopy(std::unique_ptr<THalvaneCharacter> character, TFoundRecoveryCopy&& copy) {
    guard_.Run(TUndoStep::Unnamed(), [&] {
        document_.Restore(std::move(character), copy.Info);
        recovery_->Adopt(std::move(copy));
        pcCharacterCreationSteps->SetCurrentIndex(StepConcept);
        RefreshFromRecord();
        FocusStartingField();
    });
}

void TfrmCharacterCreation::OpenCharacterFile(const QString& fileName) {
    guard_.Run(TUndoStep::Unnamed(), [&] {
        files_->LoadFile(fileName, false);
        pcCharacterCreationSteps->SetCurrentIndex(StepConcept);
        RefreshFromRecord();
        FocusStartingField();
    });
}

void TfrmCharacterCreation::RefreshResourcePoints() {
    // Made when shown, so that it reads in the language the program loaded.
    const QString caption =
        tr("Resources: %1", "the resource points left").arg(document_.Rules().RemainingResourcePoints());
    // Only the pages made so far: InstallStep gives a later one the caption.
    for (TWizardPage* page : pages_)
        if (page != nullptr)
            if (QGroupBox* box = page->ResourcesBox()) box->setTitle(caption);
}

} // namespace halvane
