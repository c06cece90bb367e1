#include "gui/wizard/uFrmCharacterCreation.h"

#include "core/creation/uRandomCharacter.h"
#include "core/creation/uCharacterNeeds.h"
#include "core/rules/uTranslation.h"
#include "gui/wizard/pages/uArtifactsPage.h"
#include "gui/wizard/pages/uAttunementsPage.h"
#include "gui/wizard/pages/uConceptPage.h"
#include "gui/wizard/pages/uDiscordsPage.h"
#include "gui/wizard/pages/uForcesPage.h"
#include "gui/wizard/pages/uPageKit.h"
#include "gui/wizard/pages/uSkillsPage.h"
#include "gui/wizard/pages/uSongsPage.h"
#include "gui/wizard/pages/uVesselsPage.h"

#include "core/store/uCharacterFileErrors.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uPathForMessage.h"
#include "gui/sheet/uArtwork.h"
#include "gui/sheet/uFrmCharacterSheet.h"
#include "gui/wizard/uFieldKeys.h"
#include "gui/wizard/uToDoStrip.h"
#include "gui/wizard/uWidgets.h"
#include "gui/wizard/uWizardStyle.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace halvane {

using namespace wizard_kit;

namespace {

// The texts below are made when they are shown, not at the program's start,
// so that they read in the language the program loaded.
QString ResourcesCaption(std::int64_t points) { return TfrmCharacterCreation::tr("Resources: %1").arg(points); }

// The filters keep their patterns ("*.hcs") in every language.
TFileDialogRequest LoadDialog() {
    return {TfrmCharacterCreation::tr("Load your character sheet..."),
            TfrmCharacterCreation::tr("Halvane characters (*.hcs)"),
            QStringLiteral("hcs"),
            {}};
}
TFileDialogRequest SaveDialog() {
    return {TfrmCharacterCreation::tr("Save you character sheet..."),
            TfrmCharacterCreation::tr("Halvane characters (*.hcs)"),
            QStringLiteral("hcs"),
            {}};
}

QString PrintNeedsConcept() {
    return TfrmCharacterCreation::tr("You must choose a concept before printing the character sheet.");
}
QString SaveNeedsConcept() {
    return TfrmCharacterCreation::tr("You must choose a concept before saving the character.");
}
QString SaveChangesQuestion() {
    return TfrmCharacterCreation::tr(
        "Your character has changes that are not saved yet. Do you want to save them first?");
}

std::string Native(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }
QString ForMessage(const QString& fileName) { return Q(PathForMessage(Native(fileName))); }

// Leaving a step changes the record only where leaving the forces step
// settles the resource points, so that is what the Edit menu calls the step.
constexpr const char* LeaveStep = QT_TRANSLATE_NOOP("TUndoStep", "Settle Resource Points");

// What a load left out or replaced, as a warning shows it.
QString SkippedText(const std::vector<std::string>& skipped) {
    constexpr std::size_t Shown = 10;
    QString text = TfrmCharacterCreation::tr(
        "Some of what the file holds is unknown to this program or "
        "could not be read, and was left out or replaced:");
    text += QLatin1Char('\n');
    for (std::size_t i = 0; i < skipped.size() && i < Shown; ++i) text += QStringLiteral("\n    ") + Q(skipped[i]);
    if (skipped.size() > Shown) {
        const int more = static_cast<int>(skipped.size() - Shown);
        text += QStringLiteral("\n    ") +
                Q(Tr("halvane::TfrmCharacterCreation", "and %n more", "entries of the file left out", more));
    }
    text += QStringLiteral("\n\n") + TfrmCharacterCreation::tr("Saving the character will not keep them.");
    return text;
}

enum class TFileCommand { Load, Save, Export };

// The message of a file error in words a player can act on, with the file
// and the place in it; the store's own words stay as the detail where they
// help to mend a file edited by hand. Errors with no such cause keep the
// store's message.
QString FileErrorText(const std::exception& error, TFileCommand command, const QString& fileName) {
    const TFileProblemInfo info = ProblemOf(error);
    const QString file = Q(PathForMessage(QFile::encodeName(fileName).toStdString()));
    // The lead is a whole clause ("Cannot load ..."); each reason follows it as %1.
    const QString lead = command == TFileCommand::Load ? TfrmCharacterCreation::tr("Cannot load \"%1\"").arg(file)
                         : command == TFileCommand::Save
                             ? TfrmCharacterCreation::tr("Cannot save the character to \"%1\"").arg(file)
                             : TfrmCharacterCreation::tr("Cannot export the character sheet to \"%1\"").arg(file);
    const QString detail = Q(info.Detail);
    switch (info.Problem) {
    case TFileProblem::NotARegularFile:
        if (command == TFileCommand::Load)
            return TfrmCharacterCreation::tr("%1: it is %2, not a character file. Choose a character file (*.hcs).")
                .arg(lead, detail);
        return TfrmCharacterCreation::tr("%1: it is %2, not a file, and was left as it is. Choose another name.")
            .arg(lead, detail);
    case TFileProblem::NotACharacterFile:
        if (info.Where.empty())
            return TfrmCharacterCreation::tr(
                       "%1: it is not a character file, or it was damaged. Choose another "
                       "character file; if this one was edited by hand, mend it.\n\nWhat was "
                       "found: %2.")
                .arg(lead, detail);
        return TfrmCharacterCreation::tr(
                   "%1: it is not a character file, or it was damaged at %2. Choose another "
                   "character file; if this one was edited by hand, mend it there.\n\nWhat "
                   "was found: %3.")
            .arg(lead, Q(info.Where), detail);
    case TFileProblem::FolderNotWritable:
        return TfrmCharacterCreation::tr(
                   "%1: you may not create files in the folder \"%2\", so nothing was written. "
                   "Choose another folder, such as your home folder.")
            .arg(lead, detail);
    case TFileProblem::FolderMissing:
        return TfrmCharacterCreation::tr(
                   "%1: the folder \"%2\" does not exist, so nothing was written. Choose a "
                   "folder that exists.")
            .arg(lead, detail);
    case TFileProblem::AlreadyExists:  // the window always replaces; only made files refuse
    case TFileProblem::Other: break;
    }
    return QString::fromUtf8(error.what());
}

// A file name made of the character's name and suffix (".pdf"): no folder
// separators or control characters, and a fallback for an empty name.
QString FileNameFor(const std::string& name, const QString& suffix) {
    QString base = Q(name).simplified();
    for (QChar& c : base)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) c = QLatin1Char('_');
    if (base.isEmpty() || base == QStringLiteral(".") || base == QStringLiteral(".."))
        base = TfrmCharacterCreation::tr("character", "a file name for a character without a name");
    return base + suffix;
}

// The file to export the sheet to, or empty text when the user cancelled.
// The dialog asks before it accepts an existing file. It gets no default
// suffix: the platform's dialogs ask about the name as typed, and a suffix
// added after them would make a name nobody confirmed. So ".pdf" is added
// here, to a name without an extension, and an existing file of that name is
// asked about here; No goes back to the dialog, as the dialog's own No does.
QString ChoosePdfFile(IDialogs& dialogs, QWidget* parent, const QString& proposedName) {
    TFileDialogRequest request{TfrmCharacterCreation::tr("Export the character sheet..."),
                               TfrmCharacterCreation::tr("PDF documents (*.pdf)"),
                               {},
                               proposedName,
                               true};
    for (;;) {
        QString file = dialogs.SaveFileName(parent, request);
        if (file.isEmpty() || !QFileInfo(file).suffix().isEmpty()) return file;
        file += QStringLiteral(".pdf");
        if (!QFileInfo::exists(file) || dialogs.AskReplaceFile(parent, file)) return file;
        request.ProposedName = file;
    }
}

// Lets the player see where the focus starts. Styles mark the focus only
// once the keyboard has moved it (the window's WA_KeyboardFocusChange), and
// the program has moved it here; the mark is set when the window first
// becomes active, as activation settles the focus, and a click clears it as
// usual.
class TMarkFocusAtStart : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowActivate) return false;
        auto* window = static_cast<QWidget*>(watched);
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget* focus = window->focusWidget()) focus->update();
        window->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

} // namespace

TfrmCharacterCreation::TfrmCharacterCreation(IDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      guard_(dialogs, this, [this](const TUndoStep& step) { AfterCommand(step); }),
      recovery_(std::make_unique<TRecoveryCopy>()) {
    FormCreate();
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
                               tr("The recovery copy cannot be written: %1").arg(message));
    });
    connect(recovery_.get(), &TRecoveryCopy::Mended, this, [this] { stStillToDo->SetNotice(QString()); });
}

// The preview belongs to whoever opened it (a child window of this one in
// the program), so it is not released here.
TfrmCharacterCreation::~TfrmCharacterCreation() {
    // The pages hold references to the rules, the history and the guard, which
    // are members and so die before QWidget deletes its children. Delete the
    // pages first, while everything a late signal of theirs may reach stands.
    delete takeCentralWidget();
}

void TfrmCharacterCreation::AfterCommand(const TUndoStep& step) {
    history_.Record(rules_->Character(), step.Name(), step.MergeKey());
    UpdateEditActions();
    UpdateStillToDo();
    KeepRecoveryCopy();
}

void TfrmCharacterCreation::EnableRecovery(const QString& stateFolder) { recovery_->SetStateFolder(stateFolder); }

void TfrmCharacterCreation::KeepRecoveryCopy() {
    if (!recovery_->Enabled()) return;
    if (HasUnsavedChanges())
        recovery_->Schedule();
    else
        recovery_->Remove();
}

void TfrmCharacterCreation::WriteRecoveryCopy() {
    if (!HasUnsavedChanges()) return recovery_->Remove();
    TRecoveryInfo info;
    info.SourceFile = Native(characterFile_);
    info.Source = characterPrint_;
    recovery_->Write(rules_->Character(), info);
}

void TfrmCharacterCreation::UpdateStillToDo() {
    if (stStillToDo == nullptr) return;
    // What breaks a rule comes first: the player mends that before the rest.
    std::vector<TToDoItem> items = RuleBreaksFirst(TCharacterNeeds(rules_->Character()).StillToDo());
    const bool breaks = !items.empty() && items.front().Kind == TToDoKind::BreaksRule;
    stStillToDo->SetItems(std::move(items));
    // The placeholder shows the platform's marker while changes are unsaved.
    setWindowTitle(breaks ? tr("Halvane Character Generator (breaks a rule)[*]",
                               "[*] is where the mark of unsaved changes goes")
                          : tr("Halvane Character Generator[*]", "[*] is where the mark of unsaved changes goes"));
}

void TfrmCharacterCreation::UpdateEditActions() {
    if (miUndo == nullptr) return;  // signals of controls built before the menu
    // The history keeps each step's name as the guard gave it, already in
    // the user's language.
    const std::string undo = history_.UndoName(), redo = history_.RedoName();
    miUndo->setEnabled(history_.CanUndo());
    miUndo->setText(undo.empty() ? tr("&Undo") : tr("&Undo %1", "%1 names the step, such as Buy Skill").arg(Q(undo)));
    miRedo->setEnabled(history_.CanRedo());
    miRedo->setText(redo.empty() ? tr("&Redo") : tr("&Redo %1", "%1 names the step, such as Buy Skill").arg(Q(redo)));
    setWindowModified(HasUnsavedChanges());
}

void TfrmCharacterCreation::RefreshFromRecord() {
    tsConcept->ApplyConceptLayout();
    const int current = pcCharacterCreationSteps->CurrentIndex();
    int shown = pcCharacterCreationSteps->IsTabVisible(current) ? current : int{StepConcept};
    // A step past one that refuses to be left could only be reached by
    // skipping that step's checks: the window goes back to where they fail.
    // A question (forces not all spent) the player may have answered Yes.
    for (const TToDoItem& item : TCharacterNeeds(rules_->Character()).StillToDo())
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

void TfrmCharacterCreation::StepThroughHistory(bool back) {
    guard_.Run(TUndoStep::Unnamed(), [this, back] {
        if (auto record = back ? history_.Undo() : history_.Redo()) {
            rules_->ReplaceCharacter(std::move(record));
            RefreshFromRecord();
        }
    });
}

void TfrmCharacterCreation::miUndoClick() { StepThroughHistory(true); }

void TfrmCharacterCreation::miRedoClick() { StepThroughHistory(false); }

void TfrmCharacterCreation::ShowRefusal(const std::string& message) {
    if (!message.empty()) dialogs_.ShowError(this, Q(message));
}

void TfrmCharacterCreation::SetStepVisible(int step, bool visible) {
    pcCharacterCreationSteps->SetTabVisible(step, visible);
}

void TfrmCharacterCreation::FormCreate() {
    setObjectName(QStringLiteral("frmCharacterCreation"));
    setWindowTitle(tr("Halvane Character Generator[*]", "[*] is where the mark of unsaved changes goes"));
    QFont font(QFontDatabase::families().contains(QStringLiteral("MS Sans Serif")) ? QStringLiteral("MS Sans Serif")
                                                                                   : QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    setFont(font);

    rules_ = std::make_unique<TCreationRules>();

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    setCentralWidget(client);

    pcCharacterCreationSteps = Make<TPageControl>(client, "pcCharacterCreationSteps");
    pcCharacterCreationSteps->setGeometry(5, 5, 473, 324);
    tsConcept = AddStep<TConceptPage>();
    tsForcesAndCharacteristics = AddStep<TForcesPage>();
    tsAttunements = AddStep<TAttunementsPage>();
    tsSongs = AddStep<TSongsPage>();
    tsSkills = AddStep<TSkillsPage>();
    tbVesselAndServant = AddStep<TVesselsPage>();
    tsArtifacts = AddStep<TArtifactsPage>();
    tsDiscords = AddStep<TDiscordsPage>();
    // The strip goes below the pages, whose places stay as designed: the
    // window grows by the strip's height and by nothing else. Made after
    // the pages, it comes after their controls in the Tab order, and the
    // window's first focus stays where it was.
    stStillToDo = new TToDoStrip(client);
    const int stripHeight = stStillToDo->sizeHint().height();
    client->setFixedSize(482, 335 + stripHeight);
    stStillToDo->setGeometry(5, 331, 473, stripHeight);
    // Frames and choices get the metrics the pages' places were made for,
    // and every control a focus the keyboard's user sees (a control with a
    // style of its own builds on this one).
    auto* style = new TWizardStyle;
    style->setParent(this);
    for (QWidget* control : findChildren<QWidget*>())
        if (!control->testAttribute(Qt::WA_SetStyle)) control->setStyle(style);
    pcCharacterCreationSteps->Changing = [this](int from, int to) { return pcCharacterCreationStepsChanging(from, to); };
    connect(pcCharacterCreationSteps, &TPageControl::CurrentChanged, this, &TfrmCharacterCreation::PageShown);

    guard_.Connect(stStillToDo, &TToDoStrip::StepChosen, this, LeaveStep,
                   [this](int step) { pcCharacterCreationSteps->RequestPage(step); });

    BuildMenu();
    setFixedSize(482, client->height() + menuBar()->sizeHint().height());
    auto* fieldKeys = new TFieldKeys(this, miUndo, miRedo);
    for (QLineEdit* field : findChildren<QLineEdit*>()) fieldKeys->Watch(field);

    pcCharacterCreationSteps->SetCurrentIndex(StepConcept);
    guard_.Run(TUndoStep::Unnamed(), [this] { tsConcept->Fill(); });
    history_.Reset(rules_->Character());
    UpdateEditActions();
    // A player starts where the character starts, not on the tab strip.
    tsConcept->FocusFirstControl();
    installEventFilter(new TMarkFocusAtStart(this));
    UpdateStillToDo();
}

void TfrmCharacterCreation::MoveOnScreen(const QPoint& designed) { PlaceWindow(this, size(), nullptr, &designed); }

void TfrmCharacterCreation::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    miFile = bar->addMenu(tr("&File"));
    miFile->setObjectName(QStringLiteral("miFile"));
    auto item = [this](const char* name, const QString& caption, const QKeySequence& shortcut, const char* picture,
                       void (TfrmCharacterCreation::*handler)()) {
        QAction* action = miFile->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setIcon(QIcon(QString::fromLatin1(picture)));
        connect(action, &QAction::triggered, this, handler);
        addAction(action);  // shortcuts work while the menu is closed
        return action;
    };
    // Every command of the File and Edit menus runs through the guard in its
    // handler (Quit in closeEvent, Undo and Redo in StepThroughHistory).
    miNewRandom = item("miNewRandom", tr("New &Random Character..."), QKeySequence(), "",
                       &TfrmCharacterCreation::miNewRandomClick);
    miLoad = item("miLoad", tr("&Load"), QKeySequence(Qt::SHIFT | Qt::Key_F1), artwork::MenuLoad,
                  &TfrmCharacterCreation::miLoadClick);
    miOpenRecent = miFile->addMenu(tr("Open &Recent"));
    miOpenRecent->setObjectName(QStringLiteral("miOpenRecent"));
    connect(miOpenRecent, &QMenu::aboutToShow, this, &TfrmCharacterCreation::FillRecentMenu);
    miSave = item("miSave", tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), artwork::MenuSave,
                  &TfrmCharacterCreation::miSaveClick);
    miPrint = item("miPrint", tr("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P), artwork::MenuPrint,
                   &TfrmCharacterCreation::miPrintClick);
    miExportPdf = item("miExportPdf", tr("&Export PDF..."), QKeySequence(Qt::CTRL | Qt::Key_E), "",
                       &TfrmCharacterCreation::miExportPdfClick);
    miQuit = item("miQuit", tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), artwork::MenuQuit,
                  &TfrmCharacterCreation::miQuitClick);
    // Ctrl+Tab reaches the pages from wherever the focus is, through the same check as a tab click.
    auto* nextPage = new QAction(this);
    nextPage->setObjectName(QStringLiteral("actNextPage"));
    nextPage->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab));
    guard_.Connect(nextPage, &QAction::triggered, this, LeaveStep,
                   [this] { pcCharacterCreationSteps->SelectNextPage(); });
    addAction(nextPage);
    auto* previousPage = new QAction(this);
    previousPage->setObjectName(QStringLiteral("actPreviousPage"));
    previousPage->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
    guard_.Connect(previousPage, &QAction::triggered, this, LeaveStep,
                   [this] { pcCharacterCreationSteps->SelectPreviousPage(); });
    addAction(previousPage);

    miEdit = bar->addMenu(tr("&Edit"));
    miEdit->setObjectName(QStringLiteral("miEdit"));
    miUndo = miEdit->addAction(tr("&Undo"));
    miUndo->setObjectName(QStringLiteral("miUndo"));
    miUndo->setShortcuts(QKeySequence::Undo);
    miRedo = miEdit->addAction(tr("&Redo"));
    miRedo->setObjectName(QStringLiteral("miRedo"));
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redoKeys.contains(keys)) redoKeys << keys;
    miRedo->setShortcuts(redoKeys);
    for (QAction* action : {miUndo, miRedo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(miUndo, &QAction::triggered, this, &TfrmCharacterCreation::miUndoClick);
    connect(miRedo, &QAction::triggered, this, &TfrmCharacterCreation::miRedoClick);
    miEdit->addSeparator();
    miStillToDo = miEdit->addAction(tr("&Still to Do..."));
    miStillToDo->setObjectName(QStringLiteral("miStillToDo"));
    miStillToDo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    miStillToDo->setShortcutContext(Qt::WindowShortcut);
    addAction(miStillToDo);
    connect(miStillToDo, &QAction::triggered, stStillToDo, &TToDoStrip::ShowList);

    FillRecentMenu();

    miAbout = bar->addAction(tr("&About"));
    miAbout->setObjectName(QStringLiteral("miAbout"));
    connect(miAbout, &QAction::triggered, this, &TfrmCharacterCreation::miAboutClick);
}

template <class Page>
Page* TfrmCharacterCreation::AddStep() {
    // Made inside the page control, so that it is sized in the window's font;
    // AddPage hands it on to the control's pages, which own it.
    auto* page = new Page(*rules_, *this, pcCharacterCreationSteps);
    const auto step = static_cast<std::size_t>(page->Step());
    pcCharacterCreationSteps->AddPage(page, wizard_kit::StepName(step));
    if (!Steps[step].NextButton.empty()) AddNextButton(page, static_cast<int>(step) + 1);
    return page;
}

std::array<TWizardPage*, Steps.size()> TfrmCharacterCreation::Pages() const {
    return {tsConcept, tsForcesAndCharacteristics, tsAttunements, tsSongs,
            tsSkills,  tbVesselAndServant,         tsArtifacts,   tsDiscords};
}

QPushButton* TfrmCharacterCreation::AddNextButton(QWidget* page, int number) {
    const QByteArray name = "btNext" + QByteArray::number(number);
    auto* button = Button(page, name.constData(), tr("&Next"), 384, 248, 75, 25);
    button->setIcon(QIcon(QString::fromLatin1(artwork::NextArrow)));
    button->setIconSize(QSize(16, 16));
    button->setLayoutDirection(Qt::RightToLeft);  // the arrow stands right of the caption
    guard_.Connect(button, &QPushButton::clicked, this, LeaveStep, &TfrmCharacterCreation::btNextClick);
    return button;
}

void TfrmCharacterCreation::PageShown(int index) {
    guard_.Run(TUndoStep::Unnamed(), [this, index] {
        if (index >= 0 && index < static_cast<int>(Steps.size())) Pages()[static_cast<std::size_t>(index)]->Fill();
    });
}

bool TfrmCharacterCreation::pcCharacterCreationStepsChanging(int from, int) {
    bool allowed = false;
    guard_.Run(LeaveStep, [&] {
        const TLeaveResult result =
            rules_->CanLeaveStep(from, [this](const std::string& question) { return dialogs_.AskYesNo(this, Q(question)); });
        if (!result.Allowed) ShowRefusal(result.Error);
        allowed = result.Allowed;
    });
    return allowed;
}

void TfrmCharacterCreation::btNextClick() { pcCharacterCreationSteps->SelectNextPage(); }

void TfrmCharacterCreation::miQuitClick() { close(); }

void TfrmCharacterCreation::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    guard_.Run(TUndoStep::Unnamed(), [&] { mayClose = ConfirmSetAside(); });
    if (!mayClose) return event->ignore();
    if (preview_) preview_->close();
    // Saved or discarded: nothing is left to recover.
    recovery_->Remove();
    event->accept();
}

bool TfrmCharacterCreation::ConfirmSetAside() {
    if (!HasUnsavedChanges()) return true;
    switch (dialogs_.AskSaveChanges(this, SaveChangesQuestion())) {
    case TSaveChangesAnswer::Save: return SaveCharacter();
    case TSaveChangesAnswer::Discard: return true;
    case TSaveChangesAnswer::Cancel: break;
    }
    return false;
}

void TfrmCharacterCreation::LoadCharacterFile(const QString& fileName, bool announce) {
    THalvaneXMLDAO store;
    store.FileName = S(fileName);
    std::unique_ptr<THalvaneCharacter> loaded;
    // Taken before reading, so that a change while it is read counts as one.
    const TFileFingerprint print = FingerprintOf(Native(fileName));
    try {
        loaded = store.Load();
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(S(FileErrorText(e, TFileCommand::Load, fileName)));
    }
    rules_->ReplaceCharacter(std::move(loaded));
    history_.Reset(rules_->Character());
    RememberFile(fileName);
    characterPrint_ = print;
    if (recent_) recent_->Add(fileName);
    if (announce) dialogs_.ShowInformation(this, tr("File loaded sucessfully!"));
    if (!store.Skipped().empty()) dialogs_.ShowWarning(this, SkippedText(store.Skipped()));
}

namespace {

// A copy found at start, loaded or not.
struct TOffer {
    TFoundRecoveryCopy Copy;
    std::unique_ptr<THalvaneCharacter> Character;
    QString Error;  // why it cannot be loaded
};

// How many copies a question or message lists; the rest are counted.
constexpr std::size_t ListedCopies = 5;

QString WhenText(const QDateTime& when) { return QLocale().toString(when, QLocale::ShortFormat); }

// text kept to a size a box shows whole: a run without blanks longer than
// longestRun (a file name, a name) loses its middle, and the whole text its
// end past longest. Names and file names come from files on disk and may be
// of any length; a box cannot wrap a run without blanks.
QString Fitted(const QString& text, qsizetype longestRun = 72, qsizetype longest = 360) {
    const QString ellipsis(QChar(0x2026));
    // Never between the two halves of a character outside the BMP.
    const auto cut = [&text](qsizetype at) { return at > 0 && at < text.size() && text[at].isLowSurrogate() ? at - 1 : at; };
    QString out;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = at;
        while (end < text.size() && !text[end].isSpace()) ++end;
        if (end - at > longestRun) {
            const qsizetype keep = (longestRun - 1) / 2;
            const qsizetype leftEnd = cut(at + keep), rightStart = cut(end - keep);
            out += text.mid(at, leftEnd - at) + ellipsis + text.mid(rightStart, end - rightStart);
        } else {
            out += text.mid(at, end - at);
        }
        while (end < text.size() && text[end].isSpace()) out += text[end++];
        at = end;
    }
    if (out.size() > longest) out = out.left(cut(longest - 1)) + ellipsis;
    return out;
}

// One entry of the question per copy: who, from which file, when.
QString OfferText(const TOffer& offer) {
    const QString copyFile = ForMessage(offer.Copy.CopyFile());
    if (!offer.Character)
        return Fitted(TfrmCharacterCreation::tr("The recovery copy \"%1\" cannot be loaded: %2").arg(copyFile, offer.Error));
    const QString name =
        offer.Character->Name.empty()
            ? TfrmCharacterCreation::tr("A character without a name")
            : TfrmCharacterCreation::tr("\"%1\"", "a character's name in quotes").arg(Q(offer.Character->Name));
    const QString when = WhenText(offer.Copy.Written);
    if (!offer.Copy.Info) return Fitted(TfrmCharacterCreation::tr("%1, of unknown origin, as it was at %2.").arg(name, when));
    if (offer.Copy.Info->SourceFile.empty())
        return Fitted(TfrmCharacterCreation::tr("%1, never saved, as it was at %2.").arg(name, when));
    const TRecoveryInfo& info = *offer.Copy.Info;
    QString text = TfrmCharacterCreation::tr("%1, from \"%2\", as it was at %3.")
                       .arg(name, Q(PathForMessage(info.SourceFile)), when);
    const TFileFingerprint now = FingerprintOf(info.SourceFile);
    if (SourceNewerThanCopy(info, now))
        text += QLatin1Char(' ') + TfrmCharacterCreation::tr("The file is newer than this copy: it was saved at %1.")
                                       .arg(WhenText(QDateTime::fromMSecsSinceEpoch(now.ModifiedNs / 1'000'000)));
    else if (!now.Exists)
        text += QLatin1Char(' ') + TfrmCharacterCreation::tr("The file no longer exists.");
    return Fitted(text);
}

QString RestoreQuestion(std::size_t copies) {
    if (copies == 1) return TfrmCharacterCreation::tr("A character you were working on was not saved. Restore it?");
    return TfrmCharacterCreation::tr("%n characters you were working on were not saved. Restore the first one listed?",
                                     nullptr, static_cast<int>(copies));
}

// The copies a question is about: the first few, newest first, and how many
// more; with several, what each answer does to which.
QString RestoreDetails(const std::vector<TOffer>& offers) {
    QStringList parts;
    for (std::size_t i = 0; i < offers.size() && i < ListedCopies; ++i) parts << OfferText(offers[i]);
    const int count = static_cast<int>(offers.size());
    if (offers.size() > ListedCopies)
        parts << TfrmCharacterCreation::tr("and %n more", "recovery copies not listed", count - static_cast<int>(ListedCopies));
    if (offers.size() > 1) {
        QString answers = TfrmCharacterCreation::tr("Discard deletes all %n.", nullptr, count);
        if (offers.front().Character)
            answers = TfrmCharacterCreation::tr("Restore brings back the first one listed, then asks about the others.") +
                      QLatin1Char(' ') + answers;
        parts << answers;
    }
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace

void TfrmCharacterCreation::OfferRecovery() {
    guard_.Run(TUndoStep::Unnamed(), [this] {
        if (!recovery_->Enabled()) return;
        std::vector<TOffer> offers;
        for (TFoundRecoveryCopy& copy : FindOrphanedRecoveryCopies(recovery_->StateFolder())) {
            TOffer offer{std::move(copy), nullptr, {}};
            try {
                offer.Character = offer.Copy.Load();
            } catch (const std::exception& e) {
                offer.Error = QString::fromUtf8(e.what());
            }
            offers.push_back(std::move(offer));
        }
        // What Restore can bring back comes first, newest first; then what
        // cannot be loaded, which Restore keeps.
        std::stable_partition(offers.begin(), offers.end(), [](const TOffer& o) { return o.Character != nullptr; });
        // This window takes the first unless it already holds a character.
        bool here = characterFile_.isEmpty() && !HasUnsavedChanges();
        QPoint place = pos();
        // Each answer brings back one character at most, so that a folder of
        // many copies never opens many windows at once.
        for (bool asked = false; !offers.empty() && (!asked || offers.front().Character); asked = true) {
            const TRestoreAnswer answer = dialogs_.AskRestore(this, RestoreQuestion(offers.size()), RestoreDetails(offers));
            if (answer == TRestoreAnswer::NotNow) return;  // the locks go free: kept for the next start
            if (answer == TRestoreAnswer::Discard) {
                for (TOffer& offer : offers) offer.Copy.Delete();
                return;
            }
            if (!offers.front().Character) break;
            TOffer offer = std::move(offers.front());
            offers.erase(offers.begin());
            if (here) {
                RestoreCopy(std::move(offer.Character), std::move(offer.Copy));
                here = false;
                continue;
            }
            auto* other = new TfrmCharacterCreation(dialogs_);
            other->setAttribute(Qt::WA_DeleteOnClose);
            other->EnableRecovery(recovery_->StateFolder());
            if (recent_) other->EnableRecentFiles();
            place += QPoint(32, 32);
            other->MoveOnScreen(place);
            other->show();
            other->RestoreCopy(std::move(offer.Character), std::move(offer.Copy));
        }
        if (offers.empty()) return;
        QStringList kept;
        for (std::size_t i = 0; i < offers.size() && i < ListedCopies; ++i) kept << Fitted(ForMessage(offers[i].Copy.CopyFile()));
        if (offers.size() > ListedCopies)
            kept << tr("and %n more", "recovery copies not listed", static_cast<int>(offers.size() - ListedCopies));
        dialogs_.ShowError(this, tr("These recovery copies cannot be loaded and were kept as they are, so that "
                                    "nothing is lost:\n\n%1")
                                     .arg(kept.join(QLatin1Char('\n'))));
    });
}

void TfrmCharacterCreation::RestoreCopy(std::unique_ptr<THalvaneCharacter> character, TFoundRecoveryCopy&& copy) {
    guard_.Run(TUndoStep::Unnamed(), [&] {
        rules_->ReplaceCharacter(std::move(character));
        history_.Reset(rules_->Character());
        // Unsaved work, though it is what the window starts from.
        history_.MarkUnsaved();
        characterFile_.clear();
        characterPrint_ = {};
        if (copy.Info && !copy.Info->SourceFile.empty()) {
            // Save proposes the file it came from, and notices if that changed since.
            RememberFile(QFile::decodeName(QByteArray::fromStdString(copy.Info->SourceFile)));
            characterPrint_ = copy.Info->Source;
        }
        recovery_->Adopt(std::move(copy));
        pcCharacterCreationSteps->SetCurrentIndex(StepConcept);
        RefreshFromRecord();
    });
}

void TfrmCharacterCreation::FillRecentMenu() {
    miOpenRecent->clear();
    const QStringList files = recent_ ? recent_->Files() : QStringList();
    for (int i = 0; i < files.size(); ++i) {
        const QFileInfo file(files[i]);
        QString name = file.fileName(), folder = file.absolutePath();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        folder.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // 1 to 9 take a key of their own; the tenth takes the 0 of its 10.
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QStringLiteral("1&0");
        QAction* entry = miOpenRecent->addAction(QStringLiteral("%1  %2 \u2014 %3").arg(number, name, folder));
        entry->setObjectName(QStringLiteral("miRecent%1").arg(i + 1));
        entry->setData(files[i]);
        entry->setToolTip(files[i]);
        const QString chosen = files[i];
        connect(entry, &QAction::triggered, this, [this, chosen] { OpenRecent(chosen); });
    }
    if (!files.isEmpty()) miOpenRecent->addSeparator();
    miClearRecent = miOpenRecent->addAction(tr("Clear Menu"));
    miClearRecent->setObjectName(QStringLiteral("miClearRecent"));
    miClearRecent->setEnabled(!files.isEmpty());
    connect(miClearRecent, &QAction::triggered, this, [this] {
        guard_.Run(TUndoStep::Unnamed(), [this] {
            if (recent_) recent_->Clear();
        });
    });
}

void TfrmCharacterCreation::OpenRecent(const QString& fileName) {
    guard_.Run(TUndoStep::Unnamed(), [this, fileName] {
        if (!QFileInfo(fileName).exists()) {
            if (recent_) recent_->Remove(fileName);
            dialogs_.ShowError(this, tr("The character file \"%1\" no longer exists; it was removed from the recent "
                                        "characters.")
                                         .arg(ForMessage(fileName)));
            return;
        }
        // The same question as Load; Cancel leaves everything as it was.
        if (!ConfirmSetAside()) return;
        LoadCharacterFile(fileName, false);
        if (pcCharacterCreationSteps->CurrentIndex() != StepConcept)
            pcCharacterCreationSteps->SetCurrentIndex(StepConcept);
        else
            tsConcept->Fill();
    });
}

void TfrmCharacterCreation::OpenCharacterFile(const QString& fileName) {
    guard_.Run(TUndoStep::Unnamed(), [&] {
        LoadCharacterFile(fileName, false);
        pcCharacterCreationSteps->SetCurrentIndex(StepConcept);
        RefreshFromRecord();
    });
}

void TfrmCharacterCreation::miLoadClick() {
    guard_.Run(TUndoStep::Unnamed(), [this] {
        // Cancelling the question leaves the user where they were.
        if (!ConfirmSetAside()) return;
        const QString file = dialogs_.OpenFileName(this, LoadDialog());
        if (!file.isEmpty()) {
            // The folder counts as used even when its file does not load.
            lastFolder_ = QFileInfo(file).absolutePath();
            LoadCharacterFile(file, true);
        }
        if (pcCharacterCreationSteps->CurrentIndex() != StepConcept)
            pcCharacterCreationSteps->SetCurrentIndex(StepConcept);
        else
            tsConcept->Fill();
    });
}

// A random character takes the record's place like a loaded one, after the
// same question, but as one step of the history: Undo brings back what was
// there. It belongs to no file and is unsaved until saved.
void TfrmCharacterCreation::miNewRandomClick() {
    guard_.Run(QT_TRANSLATE_NOOP("TUndoStep", "New Random Character"), [this] {
        if (!ConfirmSetAside()) return;
        const std::optional<TRandomCharacterRequest> request = dialogs_.AskRandomCharacter(this);
        if (!request) return;
        rules_->ReplaceCharacter(MakeRandomCharacter(*request));
        characterFile_.clear();
        characterPrint_ = {};
        RefreshFromRecord();
        if (pcCharacterCreationSteps->CurrentIndex() != StepConcept)
            pcCharacterCreationSteps->SetCurrentIndex(StepConcept);
    });
}

void TfrmCharacterCreation::RememberFile(const QString& fileName) {
    const QFileInfo file(fileName);
    characterFile_ = file.absoluteFilePath();
    lastFolder_ = file.absolutePath();
}

bool TfrmCharacterCreation::SaveCharacter() {
    if (!rules_->Character().Concept) {
        dialogs_.ShowError(this, SaveNeedsConcept());
        return false;
    }
    // The file the character came from or was last saved to; a new
    // character's file is named after it, in the folder last used.
    TFileDialogRequest request = SaveDialog();
    if (!characterFile_.isEmpty()) {
        const QFileInfo known(characterFile_);
        request.Folder = known.absolutePath();
        request.ProposedName = known.fileName();
    } else {
        request.Folder = lastFolder_;
        request.ProposedName = FileNameFor(rules_->Character().Name, QStringLiteral(".hcs"));
    }
    QString file;
    for (;;) {
        file = dialogs_.SaveFileName(this, request);
        if (file.isEmpty()) return false;
        // Not every file dialog adds the extension to a bare name. A name that
        // ends in a slash names a folder, which the save refuses as such.
        if (QFileInfo(file).suffix().isEmpty() && !file.endsWith(QLatin1Char('/'))) file += QStringLiteral(".hcs");
        // The character's own file, replaced or rewritten since it was loaded
        // or saved here (another window, a sync folder, another program):
        // newer work would be lost without a word.
        if (characterFile_.isEmpty() || QFileInfo(file).absoluteFilePath() != characterFile_ ||
            !ChangedSince(characterPrint_, FingerprintOf(Native(file))))
            break;
        const TFileChangedAnswer answer = dialogs_.AskFileChanged(
            this, tr("The file \"%1\" has changed since the character was loaded or last saved, perhaps in another "
                     "window or by another program. Saving will overwrite those changes.\n\nOverwrite it, or save "
                     "the character under another name?")
                      .arg(ForMessage(file)));
        if (answer == TFileChangedAnswer::Overwrite) break;
        if (answer == TFileChangedAnswer::Cancel) return false;
        // Save As: the dialog again, asking before it takes any file that exists.
        request.ConfirmOverwrite = true;
        request.Folder = QFileInfo(file).absolutePath();
        request.ProposedName = QFileInfo(file).fileName();
    }
    THalvaneXMLDAO store;
    store.FileName = S(file);
    QStringList warnings;
    try {
        store.Save(rules_->Character());
    } catch (const ECharacterFileSavedUnsafely& e) {
        // The file holds the character; only its safety on disk is in doubt.
        warnings << QString::fromUtf8(e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(S(FileErrorText(e, TFileCommand::Save, file)));
    }
    history_.MarkSaved(rules_->Character());
    RememberFile(file);
    characterPrint_ = FingerprintOf(Native(file));
    if (recent_) recent_->Add(file);
    if (warnings.isEmpty()) dialogs_.ShowInformation(this, tr("File saved sucessfully!"));
    for (const std::string& warning : store.SaveWarnings()) warnings << Q(warning);
    if (!warnings.isEmpty()) dialogs_.ShowWarning(this, warnings.join(QStringLiteral("\n\n")));
    return true;
}

void TfrmCharacterCreation::miSaveClick() {
    guard_.Run(TUndoStep::Unnamed(), [this] { SaveCharacter(); });
}

void TfrmCharacterCreation::miPrintClick() {
    guard_.Run(TUndoStep::Unnamed(), [this] {
        if (!rules_->Character().Concept) return dialogs_.ShowError(this, PrintNeedsConcept());
        auto sheet = std::make_unique<TfrmCharacterSheet>();
        sheet->FillCharacterSheet(rules_->Character());
        // An open preview shows the character as it is now, not as it was.
        if (preview_) return dialogs_.RefillPrintPreview(preview_, std::move(sheet));
        preview_ = dialogs_.OpenPrintPreview(this, std::move(sheet));
    });
}

void TfrmCharacterCreation::miExportPdfClick() {
    guard_.Run(TUndoStep::Unnamed(), [this] {
        const THalvaneCharacter& c = rules_->Character();
        if (!c.Concept) return dialogs_.ShowError(this, PrintNeedsConcept());
        const QString file = ChoosePdfFile(dialogs_, this, FileNameFor(c.Name, QStringLiteral(".pdf")));
        if (file.isEmpty()) return;
        TfrmCharacterSheet sheet;
        sheet.FillCharacterSheet(c);
        // Refuses a character file, whatever the answer to the question was;
        // the file this character came from under any name, too.
        try {
            sheet.WritePdf(file, QFile::encodeName(characterFile_).toStdString());
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(S(FileErrorText(e, TFileCommand::Export, file)));
        }
        dialogs_.ShowInformation(
            this, tr("Character sheet exported to %1.")
                      .arg(Q(PathForMessage(QFile::encodeName(QFileInfo(file).fileName()).toStdString()))));
    });
}

void TfrmCharacterCreation::miAboutClick() {
    guard_.Run(TUndoStep::Unnamed(), [this] { dialogs_.ShowAbout(this); });
}

void TfrmCharacterCreation::RefreshResourcePoints() {
    const QString caption = ResourcesCaption(rules_->RemainingResourcePoints());
    for (TWizardPage* page : Pages())
        if (QGroupBox* box = page->ResourcesBox()) box->setTitle(caption);
}

} // namespace halvane
