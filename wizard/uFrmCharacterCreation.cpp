/*
 * Builds and runs the main window of a character creation wizard: eight tab pages laid out in code
 * at fixed pixel positions, and File, Edit and About menus. Each page's controls send the user's
 * inputs to a TCreationRules object, which holds the character record; the window shows the rules'
 * refusals and refills its lists from the record. Every user command runs through Guarded, which
 * lets only the outermost command record an undo step in history_ and then updates the Undo/Redo
 * captions and the window's modified marker. While controls are being filled from the record, the
 * filling_ flag stops their change signals from writing back. Leaving a page first asks the rules
 * whether the current step may be left. Loading, saving, printing and PDF export go through the
 * IDialogs object, THalvaneXMLDAO and TfrmCharacterSheet.
 */
#include "uFrmCharacterCreation.h"

#include "uArtwork.h"
#include "uChoiceBox.h"
#include "uFrmCharacterSheet.h"
#include "uHalvaneXMLDAO.h"
#include "uWidgets.h"
#include "uWizardStyle.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <exception>
#include <limits>

namespace halvane {

namespace {

// Converts between std::string and QString; fromStdString and toStdString both treat the
// std::string as UTF-8, so names survive the round trip between record and controls.
QString Q(const std::string& text) { return QString::fromStdString(text); }
// A string_view need not end in a null character, so its size is passed explicitly instead of
// relying on a terminator.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
std::string S(const QString& text) { return text.toStdString(); }

// Creates a widget owned by its parent, so Qt deletes it with the parent. It also sets the object
// name, which AfterCommand later matches against StepNames to name undo steps.
template <class W>
W* Make(QWidget* parent, const char* name) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The text is set before adjustSize, so the label's width follows its caption. Only the top-left
// corner is fixed, which is why some callers move the label again after changing its text.
QLabel* Label(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = Make<QLabel>(parent, name);
    label->setText(text);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// Every single-line field has the same height of 21 pixels; only its position and width vary.
QLineEdit* Edit(QWidget* parent, const char* name, int x, int y, int width) {
    auto* edit = Make<QLineEdit>(parent, name);
    edit->setGeometry(x, y, width, 21);
    return edit;
}

// Box can be swapped for TChoiceBox where a page needs it. The list is never editable, so its
// current index always names one of the listed entries or is -1.
template <class Box = QComboBox>
Box* DropDown(QWidget* parent, const char* name, int x, int y, int width) {
    auto* list = Make<Box>(parent, name);
    list->setEditable(false);
    list->setGeometry(x, y, width, 21);
    return list;
}

// Sets the caption and the exact geometry; callers that need an icon or a handler add them
// afterwards.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h) {
    auto* button = Make<QPushButton>(parent, name);
    button->setText(caption);
    button->setGeometry(x, y, w, h);
    return button;
}

QGroupBox* Group(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h) {
    auto* box = Make<QGroupBox>(parent, name);
    box->setTitle(caption);
    box->setGeometry(x, y, w, h);
    return box;
}

// Single selection means Selected only ever has one item to read, the front of selectedItems.
QListWidget* ListBox(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* list = Make<QListWidget>(parent, name);
    list->setGeometry(x, y, w, h);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

TRadioGroup* RadioGroup(QWidget* parent, const char* name, const QString& caption, const QStringList& items,
                        int columns, int x, int y, int w, int h) {
    auto* group = Make<TRadioGroup>(parent, name);
    group->setTitle(caption);
    group->setGeometry(x, y, w, h);
    group->SetColumns(columns);
    group->SetItems(items);
    return group;
}

// Keeps the order of the vector, so a row's index in the resulting list equals its index in the
// vector the rules returned.
QStringList Texts(const std::vector<std::string>& texts) {
    QStringList out;
    for (const std::string& t : texts) out << Q(t);
    return out;
}

// The three realm captions in Realms order, so a radio index of 0, 1 or 2 is the realm's position
// in Realms.
QStringList RealmItems() { return {Q(Realms[0]), Q(Realms[1]), Q(Realms[2])}; }

// Each list entry carries the resource it shows.
template <class R>
void FillList(QListWidget* list, const std::vector<TOwnedLine<R>>& lines) {
    // Clearing first means the list always mirrors the vector exactly, with no stale rows left
    // from before an undo or purchase.
    list->clear();
    for (const TOwnedLine<R>& line : lines) {
        auto* item = new QListWidgetItem(Q(line.Text), list);
        // The resource's address is stored as an integer under Qt::UserRole; the item does not own
        // the resource, and Selected checks the address against the record before using it.
        item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(line.Resource)));
    }
}

// The resource of the selected entry, if it is still one of the record's.
template <class R>
R* Selected(QListWidget* list, const THalvaneCharacter& character) {
    // Returns null when nothing is selected; callers treat that as "nothing to do" and return
    // quietly.
    const QList<QListWidgetItem*> items = list->selectedItems();
    if (items.isEmpty()) return nullptr;
    auto* resource = reinterpret_cast<TResource*>(items.front()->data(Qt::UserRole).value<quintptr>());
    // Membership in the record is checked before the dynamic_cast, because the cast reads the
    // object and an address kept from an earlier record must not be followed.
    if (character.Resources.IndexOf(resource) < 0) return nullptr;
    // Yields null when the resource is of another type than the caller asked for, which the
    // callers handle the same way as no selection.
    return dynamic_cast<R*>(resource);
}

// A combo box reports -1 when nothing is chosen, as after setCurrentIndex(-1); that becomes
// nullopt, so the rules can tell "no choice" apart from the first entry, index 0.
std::optional<std::int32_t> Chosen(const QComboBox* list) {
    if (list->currentIndex() < 0) return std::nullopt;
    return list->currentIndex();
}

void SetShown(std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* w : widgets) w->setVisible(shown);
}

// The realm tabs of the artifact editor with less padding around their captions.
class TCompactTabStyle : public QProxyStyle {
public:
    // Only the horizontal space around a tab caption is narrowed to 10 pixels; every other metric
    // comes from the base style unchanged.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return 10;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// For example, 12 remaining points gives the caption "Resources: 12".
QString ResourcesCaption(std::int64_t points) { return QStringLiteral("Resources: %1").arg(points); }

// The fields are the dialog caption, the filter, the default suffix and a suggested file name,
// which is empty here; PDF export fills that last one with PdfNameFor.
const TFileDialogSpec LoadDialog{QStringLiteral("Load your character sheet..."),
                                 QStringLiteral("Halvane characters (*.hcs)"), QStringLiteral("hcs"), {}};
const TFileDialogSpec SaveDialog{QStringLiteral("Save you character sheet..."),
                                 QStringLiteral("Halvane characters (*.hcs)"), QStringLiteral("hcs"), {}};

const QString PrintNeedsConcept = QStringLiteral("You must choose a concept before printing the character sheet.");
const QString SaveChangesQuestion =
    QStringLiteral("Your character has changes that are not saved yet. Do you want to save them first?");

// How an undo step is named after the control that made the change.
struct TStepName {
    const char* Control;
    const char* Name;
};
// Looked up by the sending control's object name. Several fields share one step name, so any of
// the three forces fields gives "Edit Forces". Controls not listed here, and any sender that is
// neither a button nor listed, keep the default name "Change".
constexpr TStepName StepNames[] = {
    {"cbCharacterConcept", "Choose Concept"}, {"cbCelestialKind", "Choose Kind"},
    {"cbSuperior", "Choose Superior"},        {"edName", "Edit Name"},
    {"edWord", "Edit Word"},                  {"edMortalSuperior", "Edit Superior"},
    {"edCorporealForces", "Edit Forces"},     {"edEtherealForces", "Edit Forces"},
    {"edCelestialForces", "Edit Forces"},     {"edAttribute1", "Edit Characteristics"},
    {"edAttribute2", "Edit Characteristics"},
};

// Text fields hold whatever a player types; the file has no length limit
// of its own, and a silent cut would lose the end of the text.
void LiftLengthLimit(std::initializer_list<QLineEdit*> fields) {
    // Raises each field's limit to the largest value an int can hold.
    for (QLineEdit* field : fields) field->setMaxLength(std::numeric_limits<int>::max());
}

// The list of entries a load left out, as a warning shows it.
[[maybe_unused]] QString SkippedText(const std::vector<std::string>& skipped) {
    // Lists at most ten entries; with 13 skipped entries the text shows the first ten and then
    // "and 3 more".
    constexpr std::size_t Shown = 10;
    QString text = QStringLiteral("Some entries of the file are unknown to this program and were left out:\n");
    for (std::size_t i = 0; i < skipped.size() && i < Shown; ++i) text += QStringLiteral("\n    ") + Q(skipped[i]);
    if (skipped.size() > Shown) text += QStringLiteral("\n    and %1 more").arg(skipped.size() - Shown);
    text += QStringLiteral("\n\nSaving the character will not keep them.");
    return text;
}

// A file name made of the character's name: no folder separators or
// control characters, and a fallback for an empty name.
QString PdfNameFor(const std::string& name) {
    // simplified trims the ends and collapses inner whitespace, so "  Ana / Bel " becomes "Ana /
    // Bel" and then "Ana _ Bel.pdf".
    QString base = Q(name).simplified();
    for (QChar& c : base)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) c = QLatin1Char('_');
    // "." and ".." would name a folder rather than a file, so they get the same fallback as an
    // empty name, giving "character.pdf".
    if (base.isEmpty() || base == QStringLiteral(".") || base == QStringLiteral("..")) base = QStringLiteral("character");
    return base + QStringLiteral(".pdf");
}

} // namespace

// ------------------------------------------------------------------ shell

TfrmCharacterCreation::TfrmCharacterCreation(IDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs) {
    // Everything the window shows, including the menu and the first page's contents, is built here
    // before the constructor returns.
    FormCreate();
}

// The preview belongs to whoever opened it (a child window of this one in
// the program), so it is not released here.
TfrmCharacterCreation::~TfrmCharacterCreation() = default;

// Commands nest: a command that sets a field's text fires textChanged, whose handler calls Guarded
// again. The depth counter ensures only the outermost call records an undo step. For example,
// tsConceptShow calls edName->setText, which reaches edNameChange at depth 1, so nothing is
// recorded for it.
template <class F>
void TfrmCharacterCreation::Guarded(F&& command) {
    // The control whose signal started the outermost command names its step.
    QObject* origin = guardDepth_ == 0 ? sender() : nullptr;
    ++guardDepth_;
    RunGuarded(dialogs_, this, std::forward<F>(command));
    --guardDepth_;
    // Recording runs after the counter is back to zero and is guarded in its own right, so a
    // failure while recording is handled like one in a command.
    if (guardDepth_ == 0) RunGuarded(dialogs_, this, [&] { AfterCommand(origin); });
}

// Names the undo step after the control that started the command. For a button, its caption with
// mnemonic ampersands removed is used: "&Buy Song" becomes "Buy Song". For a line edit, its object
// name also becomes the merge key, so typing "Ana" in edName makes three Record calls, all named
// "Edit Name" with key "edName".
void TfrmCharacterCreation::AfterCommand(QObject* origin) {
    std::string name = "Change";
    std::string mergeKey;
    if (auto* button = qobject_cast<QAbstractButton*>(origin)) {
        name = S(button->text().remove(QLatin1Char('&')));
    } else if (origin != nullptr) {
        // The loop has no break, so if a name were listed twice the last match would win.
        for (const TStepName& step : StepNames)
            if (origin->objectName() == QLatin1String(step.Control)) name = step.Name;
        // Typing in one field is one step however many keys it takes.
        if (qobject_cast<QLineEdit*>(origin) != nullptr) mergeKey = S(origin->objectName());
    }
    // Every outermost command ends here, including page switches and refused purchases, so
    // history_ receives the record after each one, not only after real edits.
    history_.Record(rules_->Character(), name, mergeKey);
    UpdateEditActions();
}

// Builds captions such as "&Undo Buy Song"; when history_ has no step name the plain verb "&Undo"
// is shown.
void TfrmCharacterCreation::UpdateEditActions() {
    if (miUndo == nullptr) return;  // signals of controls built before the menu
    const auto caption = [](const char* verb, const std::string& step) {
        return step.empty() ? QString::fromLatin1(verb) : QString::fromLatin1(verb) + QLatin1Char(' ') + Q(step);
    };
    miUndo->setEnabled(history_.CanUndo());
    miUndo->setText(caption("&Undo", history_.UndoName()));
    miRedo->setEnabled(history_.CanRedo());
    miRedo->setText(caption("&Redo", history_.RedoName()));
    // Drives the "[*]" placeholder in the window title set in FormCreate.
    setWindowModified(HasUnsavedChanges());
}

// Run after the record has been replaced wholesale by undo, redo or loading. The layout is applied
// first, because which tabs are visible depends on the concept. If the current tab is now hidden,
// the wizard goes back to the concept page; otherwise that page's show handler is run so its
// controls refill from the new record.
void TfrmCharacterCreation::RefreshFromRecord() {
    ApplyConceptLayout();
    const int current = pcCharacterCreationSteps->CurrentIndex();
    if (!pcCharacterCreationSteps->IsTabVisible(current))
        pcCharacterCreationSteps->SetCurrentIndex(StepConcept);
    else
        PageShown(current);
    // Called last, so the resource captions show the new record's points whichever page is
    // current.
    RefreshResourcePoints();
}

// When there is nothing to undo, history_.Undo gives back an empty result and nothing on screen
// changes. Otherwise the earlier record replaces the current one and every control is refilled.
void TfrmCharacterCreation::miUndoClick() {
    Guarded([this] {
        if (auto record = history_.Undo()) {
            rules_->ReplaceCharacter(std::move(record));
            RefreshFromRecord();
        }
    });
}

void TfrmCharacterCreation::miRedoClick() {
    Guarded([this] {
        if (auto record = history_.Redo()) {
            rules_->ReplaceCharacter(std::move(record));
            RefreshFromRecord();
        }
    });
}

// An empty message means the rules refused without explanation, and no dialog is shown.
void TfrmCharacterCreation::ShowRefusal(const std::string& message) {
    if (!message.empty()) dialogs_.ShowError(this, Q(message));
}

void TfrmCharacterCreation::FormCreate() {
    setObjectName(QStringLiteral("frmCharacterCreation"));
    // The placeholder shows the platform's marker while changes are unsaved.
    setWindowTitle(QStringLiteral("Halvane Character Generator[*]"));
    // Uses "MS Sans Serif" at 8 points where that family is installed, and "Liberation Sans"
    // otherwise; the fixed page geometry was made for text of this size.
    QFont font(QFontDatabase::families().contains(QStringLiteral("MS Sans Serif")) ? QStringLiteral("MS Sans Serif")
                                                                                   : QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    setFont(font);

    // The rules, and with them the character record, exist before any control is built, so every
    // handler below can rely on rules_.
    rules_ = std::make_unique<TCreationRules>();

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    // The client area has a fixed size of 482 by 335 pixels, because every page places its
    // controls at absolute coordinates inside it.
    client->setFixedSize(482, 335);
    setCentralWidget(client);

    pcCharacterCreationSteps = Make<TPageControl>(client, "pcCharacterCreationSteps");
    pcCharacterCreationSteps->setGeometry(5, 5, 473, 324);
    // The order of this array must match the step indices in the switch below and in the Steps
    // table; writing through each pointer stores the new page in its member field.
    QWidget** pages[8] = {&tsConcept, &tsForcesAndCharacteristics, &tsAttunements, &tsSongs,
                          &tsSkills,  &tbVesselAndServant,         &tsArtifacts,   &tsDiscords};
    for (std::size_t i = 0; i < 8; ++i) {
        auto* page = new QWidget;
        page->setObjectName(Q(Steps[i].Page));
        *pages[i] = page;
        pcCharacterCreationSteps->AddPage(page, Q(Steps[i].Caption));
        switch (i) {
        case StepConcept: BuildConceptPage(page); break;
        case StepForces: BuildForcesPage(page); break;
        case StepAttunements: BuildAttunementsPage(page); break;
        case StepSongs: BuildSongsPage(page); break;
        case StepSkills: BuildSkillsPage(page); break;
        case StepVesselsAndServants: BuildVesselsPage(page); break;
        case StepArtifacts: BuildArtifactsPage(page); break;
        default: BuildDiscordsPage(page); break;
        }
        // Only steps whose Steps entry has NextButton text get a Next button. The button is
        // numbered after the page it leads to, so the first page's button is "btNext1".
        if (!Steps[i].NextButton.empty()) AddNextButton(page, static_cast<int>(i) + 1);
    }
    // Frames and choices get the metrics the pages' places were made for.
    auto* style = new TWizardStyle;
    // setStyle does not take ownership of a style, so the window is made its parent to keep it
    // alive and delete it with the window.
    style->setParent(this);
    for (QGroupBox* box : findChildren<QGroupBox*>()) box->setStyle(style);
    // Each radio group's items are set again with its selection kept, so its choices are laid out
    // after the frames' style is in place.
    for (TRadioGroup* group : findChildren<TRadioGroup*>()) {
        const int chosen = group->ItemIndex();
        group->SetItems(group->Items());
        group->SetItemIndex(chosen);
    }
    // The page control calls this before switching pages; returning false keeps the current page.
    pcCharacterCreationSteps->Changing = [this](int from, int to) { return pcCharacterCreationStepsChanging(from, to); };
    connect(pcCharacterCreationSteps, &TPageControl::CurrentChanged, this, &TfrmCharacterCreation::PageShown);

    BuildMenu();
    // The window's height adds the menu bar's height, so the client area keeps its full 335 pixels
    // below the menu.
    setFixedSize(482, 335 + menuBar()->sizeHint().height());

    // Order matters here. The concept page is selected and filled first. The history is reset
    // afterwards, so the filled opening state becomes the baseline instead of a step that could be
    // undone. Only then are the edit actions updated, since the menu now exists.
    pcCharacterCreationSteps->SetCurrentIndex(StepConcept);
    Guarded([this] { tsConceptShow(); });
    history_.Reset(rules_->Character());
    UpdateEditActions();
}

// Without a screen the window goes to the designed position unchanged. Otherwise FitOnScreen gets
// the screen's available area and the frame size, so the window can be kept on screen.
void TfrmCharacterCreation::MoveOnScreen(const QPoint& designed) {
    QScreen* place = screen();
    if (place == nullptr) return move(designed);
    // Before the window manager has framed the window its frame is not known.
    QSize frame = frameGeometry().size();
    // A frame the same size as the client means the window manager has not added its decorations
    // yet, so DecorationAllowance stands in for them.
    if (frame == size()) frame += DecorationAllowance;
    move(FitOnScreen(place->availableGeometry(), frame, designed));
}

void TfrmCharacterCreation::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    miFile = bar->addMenu(QStringLiteral("&File"));
    miFile->setObjectName(QStringLiteral("miFile"));
    // Each File command is also added to the window with a window-wide shortcut context, so its
    // key works wherever the focus is inside the window.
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
    // The File menu's commands run through the guard in their handlers; the
    // Edit menu's run through it here.
    miLoad = item("miLoad", QStringLiteral("&Load"), QKeySequence(Qt::SHIFT | Qt::Key_F1), artwork::MenuLoad,
                  &TfrmCharacterCreation::miLoadClick);
    miSave = item("miSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), artwork::MenuSave,
                  &TfrmCharacterCreation::miSaveClick);
    miPrint = item("miPrint", QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P), artwork::MenuPrint,
                   &TfrmCharacterCreation::miPrintClick);
    // Export has no picture, so its QIcon is built from an empty path and shows no icon.
    miExportPdf = item("miExportPdf", QStringLiteral("&Export PDF..."), QKeySequence(Qt::CTRL | Qt::Key_E), "",
                       &TfrmCharacterCreation::miExportPdfClick);
    miQuit = item("miQuit", QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), artwork::MenuQuit,
                  &TfrmCharacterCreation::miQuitClick);
    // Ctrl+Tab reaches the pages from wherever the focus is, through the same check as a tab click.
    auto* nextPage = new QAction(this);
    nextPage->setObjectName(QStringLiteral("actNextPage"));
    nextPage->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab));
    connect(nextPage, &QAction::triggered, this, [this] { pcCharacterCreationSteps->SelectNextPage(); });
    addAction(nextPage);
    auto* previousPage = new QAction(this);
    previousPage->setObjectName(QStringLiteral("actPreviousPage"));
    // Two key sequences are bound for going back, because with Shift held Qt can report the Tab
    // key as Key_Backtab.
    previousPage->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
    connect(previousPage, &QAction::triggered, this, [this] { pcCharacterCreationSteps->SelectPreviousPage(); });
    addAction(previousPage);

    miEdit = bar->addMenu(QStringLiteral("&Edit"));
    miEdit->setObjectName(QStringLiteral("miEdit"));
    miUndo = miEdit->addAction(QStringLiteral("&Undo"));
    miUndo->setObjectName(QStringLiteral("miUndo"));
    miUndo->setShortcuts(QKeySequence::Undo);
    miRedo = miEdit->addAction(QStringLiteral("&Redo"));
    miRedo->setObjectName(QStringLiteral("miRedo"));
    // Starts from the platform's standard Redo keys and adds Ctrl+Shift+Z and Ctrl+Y only where
    // they are missing, so no sequence is bound twice.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redoKeys.contains(keys)) redoKeys << keys;
    miRedo->setShortcuts(redoKeys);
    // Added to the window as well as to the menu, so Undo and Redo keys work while the Edit menu
    // is closed.
    for (QAction* action : {miUndo, miRedo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(miUndo, &QAction::triggered, this, &TfrmCharacterCreation::miUndoClick);
    connect(miRedo, &QAction::triggered, this, &TfrmCharacterCreation::miRedoClick);

    // About is a plain action on the menu bar, not a menu, so clicking it runs the command at
    // once.
    miAbout = bar->addAction(QStringLiteral("&About"));
    miAbout->setObjectName(QStringLiteral("miAbout"));
    connect(miAbout, &QAction::triggered, this, &TfrmCharacterCreation::miAboutClick);
}

QPushButton* TfrmCharacterCreation::AddNextButton(QWidget* page, int number) {
    const QByteArray name = "btNext" + QByteArray::number(number);
    // Every Next button sits at the same spot in the page's lower right corner, at 384, 248, sized
    // 75 by 25.
    auto* button = Button(page, name.constData(), QStringLiteral("&Next"), 384, 248, 75, 25);
    button->setIcon(QIcon(QString::fromLatin1(artwork::NextArrow)));
    button->setIconSize(QSize(16, 16));
    button->setLayoutDirection(Qt::RightToLeft);  // the arrow stands right of the caption
    // Goes through SelectNextPage and therefore through the same leave check as clicking a tab.
    connect(button, &QPushButton::clicked, this, &TfrmCharacterCreation::btNextClick);
    return button;
}

// Each page refills its controls from the record when shown. Running that under Guarded makes the
// refill one command. An index outside the eight steps is ignored.
void TfrmCharacterCreation::PageShown(int index) {
    Guarded([this, index] {
        switch (index) {
        case StepConcept: tsConceptShow(); break;
        case StepForces: tsForcesAndCharacteristicsShow(); break;
        case StepAttunements: tsAttunementsShow(); break;
        case StepSongs: tsSongsShow(); break;
        case StepSkills: tsSkillsShow(); break;
        case StepVesselsAndServants: tbVesselAndServantShow(); break;
        case StepArtifacts: tsArtifactsShow(); break;
        case StepDiscords: tsDiscordsShow(); break;
        default: break;
        }
    });
}

// Only the step being left is checked; the target index is not used. CanLeaveStep may ask the user
// a yes/no question through the callback. allowed starts false, so if the guarded check stops
// before setting it, the page stays where it is.
bool TfrmCharacterCreation::pcCharacterCreationStepsChanging(int from, int) {
    bool allowed = false;
    Guarded([&] {
        const TLeaveResult result =
            rules_->CanLeaveStep(from, [this](const std::string& question) { return dialogs_.AskYesNo(this, Q(question)); });
        if (!result.Allowed) ShowRefusal(result.Error);
        allowed = result.Allowed;
    });
    return allowed;
}

void TfrmCharacterCreation::btNextClick() { pcCharacterCreationSteps->SelectNextPage(); }

void TfrmCharacterCreation::miQuitClick() { close(); }

// Ignoring the event keeps the window open, which is what happens when the user cancels the save
// question or the save dialog.
void TfrmCharacterCreation::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    Guarded([&] { mayClose = ConfirmSetAside(); });
    if (!mayClose) return event->ignore();
    if (preview_) preview_->close();
    event->accept();
}

// Returns true when there is nothing unsaved or the user discards the changes. For Save, it
// returns whether the save finished, so cancelling the file dialog counts as cancelling the close
// or load.
bool TfrmCharacterCreation::ConfirmSetAside() {
    if (!HasUnsavedChanges()) return true;
    switch (dialogs_.AskSaveChanges(this, SaveChangesQuestion)) {
    case TSaveChangesAnswer::Save: return SaveCharacter();
    case TSaveChangesAnswer::Discard: return true;
    case TSaveChangesAnswer::Cancel: break;
    }
    return false;
}

// The loaded record replaces the current one, and the history is reset so the loaded file is the
// new baseline; the previous character cannot be reached by undo. Only a load from the menu
// announces success.
void TfrmCharacterCreation::LoadCharacterFile(const QString& fileName, bool announce) {
    THalvaneXMLDAO store;
    store.FileName = S(fileName);
    rules_->ReplaceCharacter(store.Load());
    history_.Reset(rules_->Character());
    if (announce) dialogs_.ShowInformation(this, QStringLiteral("File loaded sucessfully!"));
}

// Loads without a message, always switches to the concept page, and then refills every control
// from the loaded record.
void TfrmCharacterCreation::OpenCharacterFile(const QString& fileName) {
    Guarded([&] {
        LoadCharacterFile(fileName, false);
        pcCharacterCreationSteps->SetCurrentIndex(StepConcept);
        RefreshFromRecord();
    });
}

// Whether or not the user picks a file, the wizard ends on the concept page. If it is already
// there, the page is refilled directly so it shows the current record.
void TfrmCharacterCreation::miLoadClick() {
    Guarded([this] {
        // Cancelling the question leaves the user where they were.
        if (!ConfirmSetAside()) return;
        const QString file = dialogs_.OpenFileName(this, LoadDialog);
        if (!file.isEmpty()) LoadCharacterFile(file, true);
        if (pcCharacterCreationSteps->CurrentIndex() != StepConcept)
            pcCharacterCreationSteps->SetCurrentIndex(StepConcept);
        else
            tsConceptShow();
    });
}

// An empty name means the dialog was cancelled, and false tells ConfirmSetAside that the changes
// were not saved.
bool TfrmCharacterCreation::SaveCharacter() {
    QString file = dialogs_.SaveFileName(this, SaveDialog);
    if (file.isEmpty()) return false;
    // Not every file dialog adds the extension to a bare name.
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".hcs");
    THalvaneXMLDAO store;
    store.FileName = S(file);
    store.Save(rules_->Character());
    // The record is marked saved only after Save returns, so HasUnsavedChanges reflects what was
    // written.
    history_.MarkSaved(rules_->Character());
    dialogs_.ShowInformation(this, QStringLiteral("File saved sucessfully!"));
    return true;
}

void TfrmCharacterCreation::miSaveClick() {
    Guarded([this] { SaveCharacter(); });
}

void TfrmCharacterCreation::miPrintClick() {
    Guarded([this] {
        if (!rules_->Character().Concept) return dialogs_.ShowError(this, PrintNeedsConcept);
        // A fresh sheet is filled for every print, whether it goes to a new preview or refills the
        // open one.
        auto sheet = std::make_unique<TfrmCharacterSheet>();
        sheet->FillCharacterSheet(rules_->Character());
        // An open preview shows the character as it is now, not as it was.
        if (preview_) return dialogs_.RefillPrintPreview(preview_, std::move(sheet));
        preview_ = dialogs_.OpenPrintPreview(this, std::move(sheet));
    });
}

// Needs a concept, like printing. The file name suggested in the dialog comes from the character's
// name through PdfNameFor, and the sheet is filled only for this one export.
void TfrmCharacterCreation::miExportPdfClick() {
    Guarded([this] {
        const THalvaneCharacter& c = rules_->Character();
        if (!c.Concept) return dialogs_.ShowError(this, PrintNeedsConcept);
        TFileDialogSpec spec{QStringLiteral("Export the character sheet..."), QStringLiteral("PDF documents (*.pdf)"),
                             QStringLiteral("pdf"), PdfNameFor(c.Name)};
        QString file = dialogs_.SaveFileName(this, spec);
        if (file.isEmpty()) return;
        // A bare name gets ".pdf", as a save does with ".hcs".
        if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".pdf");
        TfrmCharacterSheet sheet;
        sheet.FillCharacterSheet(c);
        sheet.WritePdf(file);
        dialogs_.ShowInformation(this, QStringLiteral("Character sheet exported to %1.").arg(QFileInfo(file).fileName()));
    });
}

void TfrmCharacterCreation::miAboutClick() {
    Guarded([this] { dialogs_.ShowAbout(this); });
}

// Works for any resource type, because it asks Selected for the TResource base. It returns false
// when nothing valid is selected, and callers refill their list only when it returns true.
bool TfrmCharacterCreation::RemoveSelectedResource(QListWidget* list) {
    TResource* resource = Selected<TResource>(list, rules_->Character());
    if (resource == nullptr) return false;
    rules_->RemoveResource(resource);
    RefreshResourcePoints();
    return true;
}

void TfrmCharacterCreation::RefreshResourcePoints() {
    // The remaining points are shared by all purchase pages, so all six resource frames get the
    // same caption at once.
    const QString caption = ResourcesCaption(rules_->RemainingResourcePoints());
    for (QGroupBox* box : {gbAttunements, gbSongs, gbSkills, gbVesselsAndServants, gbArtifacts, gbDiscords})
        box->setTitle(caption);
}

// --------------------------------------------------------------- concept

void TfrmCharacterCreation::BuildConceptPage(QWidget* page) {
    QGroupBox* groupBox1 = Group(page, "GroupBox1", QStringLiteral("Character concept"), 5, 5, 455, 115);
    cbCharacterConcept = DropDown(groupBox1, "cbCharacterConcept", 16, 28, 145);
    // activated fires only when the user picks an entry, not on setCurrentIndex, so refilling this
    // list from the record never triggers a concept change.
    connect(cbCharacterConcept, &QComboBox::activated, this,
            [this](int index) { Guarded([&] { cbCharacterConceptChange(index); }); });
    Label(groupBox1, "lbBriefDescriptionTitle", QStringLiteral("Brief Description:"), 176, 10);
    // A sunken box drawn behind the read-only description. The text sits 3 pixels inside it on
    // every side: 176 + 3 = 179, and 266 - 6 = 260.
    auto* bevel = Make<QFrame>(groupBox1, "bBriefDescription");
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(176, 28, 266, 77);
    mmBriefDescription = Make<QPlainTextEdit>(groupBox1, "mmBriefDescription");
    mmBriefDescription->setGeometry(179, 31, 260, 71);
    mmBriefDescription->setReadOnly(true);
    mmBriefDescription->setFocusPolicy(Qt::NoFocus);  // nothing to do there with the keyboard
    mmBriefDescription->setFrameStyle(QFrame::NoFrame);
    mmBriefDescription->setBackgroundRole(QPalette::Window);
    mmBriefDescription->viewport()->setAutoFillBackground(false);

    QGroupBox* details = Group(page, "gbBasicDetails", QStringLiteral("Basic Details"), 5, 125, 455, 115);
    Label(details, "lbName", QStringLiteral("Name"), 16, 36);
    edName = Edit(details, "edName", 56, 32, 145);
    // textChanged fires on setText as well as on typing, which is why the change handlers check
    // filling_.
    connect(edName, &QLineEdit::textChanged, this, [this](const QString& t) { Guarded([&] { edNameChange(t); }); });
    lbKind = Label(details, "lbKind", QStringLiteral("Kind"), 23, 76);
    cbCelestialKind = DropDown(details, "cbCelestialKind", 56, 72, 145);
    connect(cbCelestialKind, &QComboBox::activated, this,
            [this](int index) { Guarded([&] { cbCelestialKindChange(index); }); });
    lbWord = Label(details, "lbWord", QStringLiteral("Word"), 230, 36);
    edWord = Edit(details, "edWord", 280, 32, 145);
    connect(edWord, &QLineEdit::textChanged, this, [this](const QString& t) { Guarded([&] { edWordChange(t); }); });
    lbSuperior = Label(details, "lbSuperior", QStringLiteral("Superior"), 224, 76);
    cbSuperior = DropDown(details, "cbSuperior", 280, 72, 145);
    connect(cbSuperior, &QComboBox::activated, this, [this](int index) { Guarded([&] { cbSuperiorChange(index); }); });
    // The mortal superior's label and field take the place of the Word field, at the same row.
    // ApplyConceptLayout shows one or the other depending on the concept.
    lbMortalSuperior = Label(details, "lbMortalSuperior", QStringLiteral("Superior"), 224, 36);
    lbMortalSuperior->hide();
    edMortalSuperior = Edit(details, "edMortalSuperior", 280, 32, 145);
    edMortalSuperior->hide();
    connect(edMortalSuperior, &QLineEdit::textChanged, this,
            [this](const QString& t) { Guarded([&] { edMortalSuperiorChange(t); }); });
    LiftLengthLimit({edName, edWord, edMortalSuperior});
}

// Each entry is a row number into SuperiorNames. The current position comes from the record; a
// record with no superior among the choices leaves the list with no selection (-1).
void TfrmCharacterCreation::FillSuperiorList(QComboBox* list) {
    list->clear();
    for (std::uint8_t row : rules_->SuperiorChoices()) list->addItem(Q(SuperiorNames[row]));
    list->setCurrentIndex(rules_->SuperiorChoicePosition().value_or(-1));
}

// The rules decide which concept-page controls are visible; only the attunements, songs and
// artifacts tabs can be hidden here.
void TfrmCharacterCreation::ApplyConceptLayout() {
    const TConceptLayout layout = rules_->ConceptLayout();
    SetShown({lbKind, cbCelestialKind}, layout.KindShown);
    SetShown({lbWord, edWord}, layout.WordShown);
    SetShown({lbSuperior, cbSuperior}, layout.SuperiorShown);
    SetShown({lbMortalSuperior, edMortalSuperior}, layout.MortalSuperiorShown);
    for (std::int32_t step : {StepAttunements, StepSongs, StepArtifacts})
        pcCharacterCreationSteps->SetTabVisible(step, layout.TabVisible(step));
}

// The whole page is filled with filling_ set, so the text fields' textChanged signals do not write
// the same values back into the record.
void TfrmCharacterCreation::tsConceptShow() {
    const THalvaneCharacter& c = rules_->Character();
    filling_ = true;
    cbCharacterConcept->clear();
    for (std::string_view concept_ : Concepts) cbCharacterConcept->addItem(Q(concept_));
    // -1 leaves the concept list blank while the record has no concept yet.
    cbCharacterConcept->setCurrentIndex(c.Concept ? *c.Concept : -1);

    // Every control is refilled from the record (an undo may have taken the
    // concept, the kind or the superior back).
    const std::vector<std::uint8_t> kinds = rules_->KindChoices();
    cbCelestialKind->clear();
    int selected = -1;
    for (std::size_t p = 0; p < kinds.size(); ++p) {
        cbCelestialKind->addItem(Q(CelestialKinds[kinds[p]]));
        // The kind list shows only the kinds allowed for this concept. The selection is found by
        // matching the record's kind row; if the kind is not among them, the list stays blank.
        if (c.CelestialKind == kinds[p]) selected = static_cast<int>(p);
    }
    cbCelestialKind->setCurrentIndex(selected);
    FillSuperiorList(cbSuperior);
    edName->setText(Q(c.Name));
    edWord->setText(Q(c.Word));
    // The mortal superior field shows a name only for a mortal concept whose record has a
    // superior; in every other case it is emptied.
    const bool mortalSuperior = c.Concept && IsMortalConcept(*c.Concept) && c.Superior() != nullptr;
    edMortalSuperior->setText(mortalSuperior ? Q(c.Superior()->Name) : QString());
    if (c.Concept)
        mmBriefDescription->setPlainText(Q(ConceptDescriptions.at(*c.Concept)));
    else
        mmBriefDescription->clear();
    ApplyConceptLayout();
    filling_ = false;
}

// The rules apply the chosen concept first; the description is then read from the record's
// concept, not from the list. The dependent fields are cleared with filling_ set, so clearing them
// writes nothing back. The kind list is refilled only for non-mortal concepts.
void TfrmCharacterCreation::cbCharacterConceptChange(int index) {
    rules_->SelectConcept(index);
    const THalvaneCharacter& c = rules_->Character();
    mmBriefDescription->setPlainText(Q(ConceptDescriptions.at(*c.Concept)));
    ApplyConceptLayout();
    filling_ = true;
    edName->clear();
    edWord->clear();
    edMortalSuperior->clear();
    cbSuperior->clear();
    if (!IsMortalConcept(index)) {
        cbCelestialKind->clear();
        for (std::uint8_t row : rules_->KindChoices()) cbCelestialKind->addItem(Q(CelestialKinds[row]));
        cbCelestialKind->setCurrentIndex(-1);
    }
    filling_ = false;
}

void TfrmCharacterCreation::cbCelestialKindChange(int index) {
    // A new kind changes which superiors can be chosen, so the superior list is refilled from the
    // rules right after the kind is applied.
    rules_->SelectKind(index);
    cbSuperior->setCurrentIndex(-1);
    FillSuperiorList(cbSuperior);
}

void TfrmCharacterCreation::cbSuperiorChange(int index) { rules_->SelectSuperior(index); }

// Each field's text is passed to the rules only when the user changes it; while the page is being
// filled the handler does nothing.
void TfrmCharacterCreation::edNameChange(const QString& text) {
    if (!filling_) rules_->SetCharacterName(S(text));
}

void TfrmCharacterCreation::edWordChange(const QString& text) {
    if (!filling_) rules_->SetCharacterWord(S(text));
}

void TfrmCharacterCreation::edMortalSuperiorChange(const QString& text) {
    if (!filling_) rules_->SetMortalSuperior(S(text));
}

// ---------------------------------------------------------------- forces

void TfrmCharacterCreation::BuildForcesPage(QWidget* page) {
    gbForces = Group(page, "gbForces", QStringLiteral("Forces"), 5, 5, 455, 115);
    // A one-column radio group of the three realms picks the forces group being edited; it starts
    // on the first realm.
    rgForces = RadioGroup(gbForces, "rgForces", QString(), RealmItems(), 1, 54, 16, 106, 85);
    rgForces->SetItemIndex(0);
    connect(rgForces, &TRadioGroup::Click, this, [this] { Guarded([this] { rgForcesClick(); }); });
    Label(gbForces, "lbCorporeal", QStringLiteral("Corporeal"), 256, 23);
    Label(gbForces, "lbEthereal", QStringLiteral("Ethereal"), 262, 55);
    Label(gbForces, "lbCelestial", QStringLiteral("Celestial"), 262, 87);
    const char* names[3] = {"edCorporealForces", "edEtherealForces", "edCelestialForces"};
    for (int g = 0; g < 3; ++g) {
        // The three forces fields are stacked 32 pixels apart, at y = 19, 51 and 83, each starting
        // at "0".
        edForces[g] = Edit(gbForces, names[g], 360, 19 + 32 * g, 49);
        edForces[g]->setText(QStringLiteral("0"));
        connect(edForces[g], &QLineEdit::textChanged, this, [this] { Guarded([this] { edForcesChange(); }); });
    }

    gbCharacteristics = Group(page, "gbCharacteristics", QStringLiteral("Characteristics"), 5, 125, 215, 115);
    lbAttribute1 = Label(gbCharacteristics, "lbAttribute1", QStringLiteral("Attribute1"), 29, 33);
    lbAttribute2 = Label(gbCharacteristics, "lbAttribute2", QStringLiteral("Attribute2"), 125, 33);
    edAttribute1 = Edit(gbCharacteristics, "edAttribute1", 21, 57, 73);
    edAttribute2 = Edit(gbCharacteristics, "edAttribute2", 117, 57, 73);
    for (QLineEdit* edit : {edAttribute1, edAttribute2})
        connect(edit, &QLineEdit::textChanged, this, [this] { Guarded([this] { edAttributeChange(); }); });

    QGroupBox* hits = Group(page, "Hits", QStringLiteral("Hits"), 230, 125, 230, 115);
    lbBodyHits = Label(hits, "lbBodyHits", QStringLiteral("Base Body Hits"), 20, 21);
    Label(hits, "lbMindHits", QStringLiteral("Mind Hits"), 48, 53);
    Label(hits, "lbSoulHits", QStringLiteral("Soul Hits"), 50, 85);
    edBodyHits = Edit(hits, "edBodyHits", 112, 17, 73);
    edMindHits = Edit(hits, "edMindHits", 112, 49, 73);
    edSoulHits = Edit(hits, "edSoulHits", 112, 81, 73);
}

// A radio group with no selection (-1) is treated as the first group, so group indices are always
// 0, 1 or 2.
int TfrmCharacterCreation::SelectedForcesGroup() const { return std::max(0, rgForces->ItemIndex()); }

// Only the selected group's forces field can be edited. The other two lose their frame, take the
// window background and get no focus, so they read like plain labels.
void TfrmCharacterCreation::RefreshForces() {
    gbForces->setTitle(QStringLiteral("Forces: %1").arg(rules_->RemainingForces()));
    const int selected = SelectedForcesGroup();
    for (int g = 0; g < 3; ++g) {
        const bool editable = g == selected;
        edForces[g]->setReadOnly(!editable);
        edForces[g]->setFrame(editable);
        QPalette palette = edForces[g]->palette();
        palette.setBrush(QPalette::Base, editable ? QApplication::palette().base() : QApplication::palette().window());
        edForces[g]->setPalette(palette);
        edForces[g]->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    }
}

// Group g's two characteristics are named by AttributeNames[g] and AttributeNames[g + 3]; for
// group 1 that is entries 1 and 4.
void TfrmCharacterCreation::RefreshCharacteristics() {
    const int group = SelectedForcesGroup();
    gbCharacteristics->setTitle(QStringLiteral("Characteristics: %1").arg(rules_->RemainingCharacteristicPoints(group)));
    lbAttribute1->setText(Q(AttributeNames[static_cast<std::size_t>(group)]));
    lbAttribute1->adjustSize();
    lbAttribute2->setText(Q(AttributeNames[static_cast<std::size_t>(group + 3)]));
    lbAttribute2->adjustSize();
    const TForces& forces = rules_->Character().GetForces(group);
    // The previous flag is restored rather than cleared, so a fill already in progress keeps its
    // write protection after this nested refill.
    const bool wasFilling = filling_;
    filling_ = true;
    edAttribute1->setText(QString::number(forces.Characteristic1));
    edAttribute2->setText(QString::number(forces.Characteristic2));
    filling_ = wasFilling;
}

// Each group's hits field is refreshed from the rules. Body hits are optional: when the rules give
// none, the field keeps its old text.
void TfrmCharacterCreation::RefreshHits(int group) {
    switch (group) {
    case 0:
        if (const auto hits = rules_->BodyHits()) edBodyHits->setText(Q(HitsText(*hits)));
        break;
    case 1: edMindHits->setText(Q(HitsText(rules_->MindHits()))); break;
    case 2: edSoulHits->setText(Q(HitsText(rules_->SoulHits()))); break;
    default: break;
    }
}

// Sets the body hits caption by concept and right-aligns it 8 pixels left of its field. With the
// field at x = 112, the label ends at x = 104 whatever its width.
void TfrmCharacterCreation::tsForcesAndCharacteristicsShow() {
    const THalvaneCharacter& c = rules_->Character();
    filling_ = true;
    if (c.Concept) {
        lbBodyHits->setText(IsMortalConcept(*c.Concept) ? QStringLiteral("Body Hits") : QStringLiteral("Base Body Hits"));
        lbBodyHits->adjustSize();
        lbBodyHits->move(edBodyHits->x() - 8 - lbBodyHits->width(), lbBodyHits->y());
    }
    for (int g = 0; g < 3; ++g) edForces[g]->setText(QString::number(c.GetForces(g).Forces));
    // Every visit starts on the first forces group.
    rgForces->SetItemIndex(0);
    filling_ = false;
    RefreshForces();
    RefreshCharacteristics();
    for (int g = 0; g < 3; ++g) RefreshHits(g);
}

void TfrmCharacterCreation::rgForcesClick() {
    RefreshForces();
    RefreshCharacteristics();
}

// Ignored while filling and while there is no concept. The group is taken from whichever of the
// three fields sent the signal, falling back to the selected group.
void TfrmCharacterCreation::edForcesChange() {
    if (filling_ || !rules_->Character().Concept) return;
    // The field that changed names its own group; only the selected group's
    // field can be edited, so this is the selected group.
    int group = SelectedForcesGroup();
    for (int g = 0; g < 3; ++g)
        if (sender() == edForces[g]) group = g;
    rules_->SetForces(group, ReadWholeNumber(S(edForces[group]->text())));
    RefreshForces();
    RefreshCharacteristics();
}

// Works out which of the two fields changed and writes it to the selected group. A nonzero value
// equal to the stored one is skipped; a zero is always written. For example, stored 3 and text "3"
// changes nothing, while stored 0 and text "0" is still passed to SetCharacteristic.
void TfrmCharacterCreation::edAttributeChange() {
    if (filling_) return;
    const int which = sender() == edAttribute2 ? 2 : 1;
    const QLineEdit* field = which == 1 ? edAttribute1 : edAttribute2;
    const int group = SelectedForcesGroup();
    const std::int32_t value = ReadWholeNumber(S(field->text()));
    const std::int32_t stored = rules_->Character().GetForces(group).Characteristic(which);
    if (value == stored && stored != 0) return;
    rules_->SetCharacteristic(group, which, value);
    // Only the first characteristic causes the group's hits to be refreshed.
    if (which == 1) RefreshHits(group);
    RefreshCharacteristics();
}

// ------------------------------------------------------------ attunements

void TfrmCharacterCreation::BuildAttunementsPage(QWidget* page) {
    gbAttunements = Group(page, "gbAttunements", QStringLiteral("Resources"), 5, 5, 455, 236);
    // Choir attunements are picked from one list; servitor attunements are chosen by picking a
    // superior first and then one of that superior's attunements.
    QGroupBox* choir = Group(gbAttunements, "gbChoirAttunements", QStringLiteral("Choir Attunements"), 10, 19, 215, 88);
    cbChoirAttunements = DropDown(choir, "cbChoirAttunements", 10, 24, 195);
    auto* addChoir = Button(choir, "btAddChoirAttunement", QStringLiteral("Add &Choir Attunement"), 80, 52, 124, 25);
    connect(addChoir, &QPushButton::clicked, this, [this] { Guarded([this] { btAddChoirAttunementClick(); }); });
    Label(gbAttunements, "lbYourAttunements", QStringLiteral("Your Attunements"), 10, 112);
    lbAttunements = ListBox(gbAttunements, "lbAttunements", 10, 128, 215, 97);

    QGroupBox* servitor =
        Group(gbAttunements, "gbServitorAttunements", QStringLiteral("Servitor Attunements"), 240, 18, 206, 148);
    Label(servitor, "lbSuperior2", QStringLiteral("Superior"), 16, 18);
    cbSuperior1 = DropDown(servitor, "cbSuperior1", 16, 34, 177);
    connect(cbSuperior1, &QComboBox::activated, this, [this](int index) { Guarded([&] { cbSuperior1Change(index); }); });
    Label(servitor, "lbServitorAttunements", QStringLiteral("Servitor Attunements"), 16, 66);
    cbServitorAttunements = DropDown(servitor, "cbServitorAttunements", 16, 82, 177);
    auto* addServitor =
        Button(servitor, "btAddServitorAttunement", QStringLiteral("Add &Servitor Attunement"), 64, 112, 131, 25);
    connect(addServitor, &QPushButton::clicked, this, [this] { Guarded([this] { btAddServitorAttunementClick(); }); });
    auto* remove = Button(gbAttunements, "btRemoveAttunement", QStringLiteral("&Remove Attunement"), 240, 200, 121, 25);
    connect(remove, &QPushButton::clicked, this, [this] { Guarded([this] { btRemoveAttunementClick(); }); });
}

// The superior list's position indexes the rules' SuperiorChoices, which gives the superior row
// whose servitor attunements are offered. With no superior chosen, no concept, or a position past
// the choices, the servitor list stays empty.
void TfrmCharacterCreation::FillServitorList() {
    cbServitorAttunements->clear();
    const int position = cbSuperior1->currentIndex();
    if (position < 0 || !rules_->Character().Concept) return;
    const std::vector<std::uint8_t> rows = rules_->SuperiorChoices();
    if (position >= static_cast<int>(rows.size())) return;
    for (const TServitorAttunement* a : rules_->ServitorAttunementChoices(rows[static_cast<std::size_t>(position)]))
        cbServitorAttunements->addItem(Q(a->Name));
    cbServitorAttunements->setCurrentIndex(-1);
}

void TfrmCharacterCreation::FillAttunementList() { FillList(lbAttunements, rules_->OwnedAttunements()); }

// The superior list is filled before the servitor list, because FillServitorList reads the
// superior list's current index.
void TfrmCharacterCreation::tsAttunementsShow() {
    RefreshResourcePoints();
    FillSuperiorList(cbSuperior1);
    cbChoirAttunements->clear();
    for (const TChoirAttunement* a : rules_->ChoirAttunementChoices()) cbChoirAttunements->addItem(Q(a->Name));
    cbChoirAttunements->setCurrentIndex(-1);
    FillServitorList();
    FillAttunementList();
}

void TfrmCharacterCreation::cbSuperior1Change(int) { FillServitorList(); }

// The chosen position, or nullopt for no choice, goes to the rules. A refusal shows its message;
// only a Done outcome refreshes the points and the owned list.
void TfrmCharacterCreation::btAddChoirAttunementClick() {
    const TRuleResult result = rules_->BuyChoirAttunement(Chosen(cbChoirAttunements));
    if (result.Outcome == TRuleResult::Refused) ShowRefusal(result.Message);
    if (result.Outcome == TRuleResult::Done) {
        RefreshResourcePoints();
        FillAttunementList();
    }
}

// Does nothing unless both a superior and an attunement are chosen. The attunement is passed to
// the rules by its displayed name, not by its position.
void TfrmCharacterCreation::btAddServitorAttunementClick() {
    if (cbSuperior1->currentIndex() < 0 || cbServitorAttunements->currentIndex() < 0) return;
    const TRuleResult result = rules_->BuyServitorAttunement(S(cbServitorAttunements->currentText()));
    if (result.Outcome == TRuleResult::Refused) ShowRefusal(result.Message);
    if (result.Outcome == TRuleResult::Done) {
        RefreshResourcePoints();
        FillAttunementList();
    }
}

// Points and list are refreshed after any outcome, refused or not, so the screen always matches
// the record.
void TfrmCharacterCreation::btRemoveAttunementClick() {
    TAttunement* attunement = Selected<TAttunement>(lbAttunements, rules_->Character());
    if (attunement == nullptr) return;
    const TRuleResult result = rules_->RemoveAttunement(attunement);
    if (result.Outcome == TRuleResult::Refused) ShowRefusal(result.Message);
    RefreshResourcePoints();
    FillAttunementList();
}

// ------------------------------------------------------------------ songs

void TfrmCharacterCreation::BuildSongsPage(QWidget* page) {
    gbSongs = Group(page, "gbSongs", QStringLiteral("Resources"), 5, 5, 455, 236);
    Label(gbSongs, "lbYourSongs", QStringLiteral("Your Songs"), 10, 18);
    lbSongs = ListBox(gbSongs, "lbSongs", 10, 34, 205, 191);
    connect(lbSongs, &QListWidget::itemDoubleClicked, this, [this] { Guarded([this] { lbSongsDblClick(); }); });
    QGroupBox* available = Group(gbSongs, "gbAvailableSongs", QStringLiteral("Songs"), 222, 16, 225, 172);
    Label(available, "lbSongDescription", QStringLiteral("Song"), 10, 28);
    cbAvailableSongs = DropDown<TChoiceBox>(available, "cbAvailableSongs", 44, 24, 171);
    connect(cbAvailableSongs, &QComboBox::activated, this, [this] { Guarded([this] { cbAvailableSongsChange(); }); });
    // Three columns lay the realm choices out in a single row.
    rgSongRealm = RadioGroup(available, "rgSongRealm", QString(), RealmItems(), 3, 6, 52, 213, 36);
    rgSongRealm->SetItemIndex(0);
    connect(rgSongRealm, &TRadioGroup::Click, this, [this] { Guarded([this] { rgSongRealmClick(); }); });
    Label(available, "lbSongLevel", QStringLiteral("Level"), 10, 104);
    edSongLevel = Edit(available, "edSongLevel", 44, 100, 40);
    auto* buy = Button(available, "btSongBuy", QStringLiteral("&Buy Song"), 125, 134, 90, 25);
    connect(buy, &QPushButton::clicked, this, [this] { Guarded([this] { btSongBuyClick(); }); });
    auto* remove = Button(gbSongs, "btSongRemove", QStringLiteral("&Remove Song"), 355, 198, 90, 25);
    connect(remove, &QPushButton::clicked, this, [this] { Guarded([this] { btSongRemoveClick(); }); });
}

void TfrmCharacterCreation::FillSongList() { FillList(lbSongs, rules_->OwnedSongs()); }

// The realm radio is filled with the realms the rules allow for this concept, and the song list
// with the songs of radio position 0. Without a concept, both keep their previous contents and
// only the owned list is refilled.
void TfrmCharacterCreation::tsSongsShow() {
    RefreshResourcePoints();
    if (rules_->Character().Concept) {
        QStringList items;
        for (std::uint8_t realm : rules_->SongRealmChoices()) items << Q(Realms[realm]);
        rgSongRealm->SetItems(items);
        rgSongRealm->SetItemIndex(0);
        cbAvailableSongs->clear();
        cbAvailableSongs->addItems(Texts(rules_->SongChoices(0)));
        cbAvailableSongs->setCurrentIndex(-1);
    }
    FillSongList();
}

// Any realm change empties the level and offers the songs of the new radio position, with none
// chosen.
void TfrmCharacterCreation::rgSongRealmClick() {
    edSongLevel->clear();
    cbAvailableSongs->clear();
    const int realm = rgSongRealm->ItemIndex();
    if (realm >= 0) cbAvailableSongs->addItems(Texts(rules_->SongChoices(static_cast<std::uint8_t>(realm))));
    cbAvailableSongs->setCurrentIndex(-1);
}

void TfrmCharacterCreation::cbAvailableSongsChange() { edSongLevel->clear(); }

// Both a song and a realm must be chosen. BuySong returns an empty string on success; any text is
// a refusal shown to the user.
void TfrmCharacterCreation::btSongBuyClick() {
    const int song = cbAvailableSongs->currentIndex();
    const int realm = rgSongRealm->ItemIndex();
    if (song < 0 || realm < 0) return;
    const std::string error = rules_->BuySong(song, static_cast<std::uint8_t>(realm), S(edSongLevel->text()));
    if (!error.empty()) return ShowRefusal(error);
    RefreshResourcePoints();
    FillSongList();
}

void TfrmCharacterCreation::btSongRemoveClick() {
    if (RemoveSelectedResource(lbSongs)) FillSongList();
}

// Loads an owned song back into the editor. cbAvailableSongsChange clears the level field, so the
// level is written only after it runs.
void TfrmCharacterCreation::lbSongsDblClick() {
    const TSong* song = Selected<TSong>(lbSongs, rules_->Character());
    if (song == nullptr) return;
    const TSongInputs inputs = rules_->SongInputsFor(*song);
    rgSongRealm->SetItemIndex(inputs.Realm);
    // setCurrentIndex does not emit activated, so the change handler is called by hand.
    cbAvailableSongs->setCurrentIndex(inputs.SongPosition.value_or(-1));
    cbAvailableSongsChange();
    edSongLevel->setText(Q(inputs.Level));
}

// ----------------------------------------------------------------- skills

void TfrmCharacterCreation::BuildSkillsPage(QWidget* page) {
    gbSkills = Group(page, "gbSkills", QStringLiteral("Resources"), 5, 5, 455, 236);
    Label(gbSkills, "lbYourSkills", QStringLiteral("Your Skills"), 10, 18);
    lbSkills = ListBox(gbSkills, "lbSkills", 10, 34, 215, 191);
    connect(lbSkills, &QListWidget::itemDoubleClicked, this, [this] { Guarded([this] { lbSkillsDblClick(); }); });
    QGroupBox* available = Group(gbSkills, "gpAvailableSkills", QStringLiteral("Available Skills"), 235, 16, 210, 172);
    Label(available, "lbSkill", QStringLiteral("Skill"), 10, 28);
    cbAvailableSkills = DropDown(available, "cbAvailableSkills", 60, 24, 140);
    connect(cbAvailableSkills, &QComboBox::activated, this, [this] { Guarded([this] { cbAvailableSkillsChange(); }); });
    // The specification row starts hidden and appears only for skills whose details require one.
    lbSkillSpecification = Label(available, "lbSkillSpecification", QStringLiteral("Specific."), 10, 55);
    lbSkillSpecification->hide();
    edSkillSpecification = Edit(available, "edSkillSpecification", 60, 51, 140);
    LiftLengthLimit({edSkillSpecification});
    edSkillSpecification->hide();
    Label(available, "lbSkillAttribute", QStringLiteral("Attribute"), 10, 80);
    lbSkillAttribute2 = Label(available, "lbSkillAttribute2", QStringLiteral("-"), 60, 80);
    Label(available, "lbSkillDefault", QStringLiteral("Default"), 10, 100);
    lbSkillDefault2 = Label(available, "lbSkillDefault2", QStringLiteral("-"), 60, 100);
    Label(available, "lbSkillLevel", QStringLiteral("Level"), 10, 124);
    edSkillLevel = Edit(available, "edSkillLevel", 60, 120, 40);
    auto* buy = Button(available, "btSkillBuy", QStringLiteral("&Buy Skill"), 110, 140, 90, 25);
    connect(buy, &QPushButton::clicked, this, [this] { Guarded([this] { btSkillBuyClick(); }); });
    auto* remove = Button(gbSkills, "btSkillRemove", QStringLiteral("&Remove Skill"), 355, 198, 90, 25);
    connect(remove, &QPushButton::clicked, this, [this] { Guarded([this] { btSkillRemoveClick(); }); });
}

void TfrmCharacterCreation::FillSkillList() { FillList(lbSkills, rules_->OwnedSkills()); }

// Each visit clears the level and offers every skill with none chosen.
void TfrmCharacterCreation::tsSkillsShow() {
    edSkillLevel->clear();
    RefreshResourcePoints();
    cbAvailableSkills->clear();
    cbAvailableSkills->addItems(Texts(rules_->SkillChoices()));
    cbAvailableSkills->setCurrentIndex(-1);
    FillSkillList();
}

// Updates the specification row and the attribute and default texts for the chosen skill, then
// clears both inputs so values from the previous skill are not bought by mistake.
void TfrmCharacterCreation::cbAvailableSkillsChange() {
    const int position = cbAvailableSkills->currentIndex();
    if (position < 0) return;
    const TSkillDetails details = rules_->SkillDetails(position);
    SetShown({lbSkillSpecification, edSkillSpecification}, details.SpecificationRequired);
    lbSkillAttribute2->setText(Q(details.AttributeText));
    lbSkillAttribute2->adjustSize();
    lbSkillDefault2->setText(Q(details.DefaultText));
    lbSkillDefault2->adjustSize();
    edSkillSpecification->clear();
    edSkillLevel->clear();
}

// Level and specification are passed as typed; the rules read and check them. An empty result
// means the purchase went through.
void TfrmCharacterCreation::btSkillBuyClick() {
    const int position = cbAvailableSkills->currentIndex();
    if (position < 0) return;
    const std::string error = rules_->BuySkill(position, S(edSkillLevel->text()), S(edSkillSpecification->text()));
    if (!error.empty()) return ShowRefusal(error);
    RefreshResourcePoints();
    FillSkillList();
}

void TfrmCharacterCreation::btSkillRemoveClick() {
    if (RemoveSelectedResource(lbSkills)) FillSkillList();
}

// Selecting the skill runs the change handler, which clears the inputs; the specification and
// level are filled after it for that reason.
void TfrmCharacterCreation::lbSkillsDblClick() {
    const TSkill* skill = Selected<TSkill>(lbSkills, rules_->Character());
    if (skill == nullptr) return;
    const TSkillInputs inputs = rules_->SkillInputsFor(*skill);
    if (inputs.SkillPosition) {
        cbAvailableSkills->setCurrentIndex(*inputs.SkillPosition);
        cbAvailableSkillsChange();
    }
    if (inputs.Specification) edSkillSpecification->setText(Q(*inputs.Specification));
    edSkillLevel->setText(Q(inputs.Level));
}

// --------------------------------------------------- vessels and servants

void TfrmCharacterCreation::BuildVesselsPage(QWidget* page) {
    gbVesselsAndServants = Group(page, "gbVesselsAndServants", QStringLiteral("Resources"), 5, 5, 455, 236);
    Label(gbVesselsAndServants, "lbYourVessels", QStringLiteral("Your Vessels"), 10, 18);
    lbVessels = ListBox(gbVesselsAndServants, "lbVessels", 10, 34, 228, 86);
    connect(lbVessels, &QListWidget::itemDoubleClicked, this, [this] { Guarded([this] { lbVesselsDblClick(); }); });
    Label(gbVesselsAndServants, "lbYourServants", QStringLiteral("Your Servants"), 10, 124);
    lbServants = ListBox(gbVesselsAndServants, "lbServants", 10, 140, 228, 85);
    connect(lbServants, &QListWidget::itemDoubleClicked, this, [this] { Guarded([this] { lbServantsDblClick(); }); });

    QGroupBox* editor =
        Group(gbVesselsAndServants, "gbVesselOrServant", QStringLiteral("Vessel/Servant"), 246, 12, 201, 217);
    rgVesselOrServant = RadioGroup(editor, "rgVesselOrServant", QString(),
                                   {QStringLiteral("Vessel"), QStringLiteral("Servant")}, 2, 8, 11, 185, 33);
    connect(rgVesselOrServant, &TRadioGroup::Click, this, [this] { Guarded([this] { rgVesselOrServantClick(); }); });
    Label(editor, "lbVesselOrServantDescription", QStringLiteral("Description"), 8, 52);
    edVesselOrServantDescription = Edit(editor, "edVesselOrServantDescription", 72, 48, 120);
    lbVesselOrServantLevel = Label(editor, "lbVesselOrServantLevel", QStringLiteral("Level"), 39, 84);
    edVesselOrServantLevel = Edit(editor, "edVesselOrServantLevel", 72, 80, 25);
    // The charisma field and the servant class list share the same row at y = 112; the editor
    // layout shows only one of them.
    lbVesselCharismaLevel = Label(editor, "lbVesselCharismaLevel", QStringLiteral("Charisma lvl."), 6, 116);
    edVesselCharismaLevel = Edit(editor, "edVesselCharismaLevel", 72, 112, 25);
    lbServantClass = Label(editor, "lbServantClass", QStringLiteral("Class"), 38, 116);
    lbServantClass->hide();
    cbServantClass = DropDown(editor, "cbServantClass", 72, 112, 121);
    cbServantClass->hide();
    lbVesselRoleLevel = Label(editor, "lbVesselRoleLevel", QStringLiteral("Role lvl."), 28, 148);
    edVesselRoleLevel = Edit(editor, "edVesselRoleLevel", 72, 144, 25);
    lbVesselStatus = Label(editor, "lbVesselStatus", QStringLiteral("Status"), 120, 148);
    edVesselStatus = Edit(editor, "edVesselStatus", 160, 144, 25);
    btVesselOrServantBuy = Button(editor, "btVesselOrServantBuy", QStringLiteral("Buy Vessel/Servant"), 8, 184, 89, 25);
    connect(btVesselOrServantBuy, &QPushButton::clicked, this, [this] { Guarded([this] { btVesselOrServantBuyClick(); }); });
    btVesselOrServantRemove =
        Button(editor, "btVesselOrServantRemove", QStringLiteral("Remove Vessel/Servant"), 104, 184, 89, 25);
    connect(btVesselOrServantRemove, &QPushButton::clicked, this,
            [this] { Guarded([this] { btVesselOrServantRemoveClick(); }); });
}

void TfrmCharacterCreation::FillVesselLists() {
    FillList(lbVessels, rules_->OwnedVessels());
    FillList(lbServants, rules_->OwnedServants());
}

// Each visit returns to vessel mode, refills the servant classes with none chosen, and refills
// both owned lists.
void TfrmCharacterCreation::tbVesselAndServantShow() {
    RefreshResourcePoints();
    rgVesselOrServant->SetItemIndex(0);
    cbServantClass->clear();
    for (std::string_view row : ServantClasses) cbServantClass->addItem(Q(row));
    cbServantClass->setCurrentIndex(-1);
    FillVesselLists();
}

// The rules decide, by mode, which inputs and captions the editor shows. When they return no
// layout the editor is left as it is; otherwise every input is cleared first.
void TfrmCharacterCreation::rgVesselOrServantClick() {
    const int mode = rgVesselOrServant->ItemIndex();
    if (mode < 0) return;
    const auto layout = rules_->VesselEditorLayout(mode == 1 ? TVesselMode::Servant : TVesselMode::Vessel);
    if (!layout) return;
    for (QLineEdit* edit : {edVesselOrServantDescription, edVesselOrServantLevel, edVesselCharismaLevel,
                            edVesselRoleLevel, edVesselStatus})
        edit->clear();
    cbServantClass->setCurrentIndex(-1);
    edVesselOrServantDescription->setReadOnly(!layout->DescriptionEditable);
    edVesselOrServantDescription->setText(Q(layout->Description));
    SetShown({lbVesselOrServantLevel, edVesselOrServantLevel}, layout->LevelShown);
    SetShown({lbVesselCharismaLevel, edVesselCharismaLevel}, layout->CharismaShown);
    SetShown({lbVesselRoleLevel, edVesselRoleLevel}, layout->RoleLevelShown);
    SetShown({lbVesselStatus, edVesselStatus}, layout->StatusShown);
    SetShown({lbServantClass, cbServantClass}, layout->ClassShown);
    btVesselOrServantBuy->setText(Q(layout->BuyCaption));
    btVesselOrServantRemove->setText(Q(layout->RemoveCaption));
    btVesselOrServantRemove->setVisible(layout->RemoveShown);
}

// Three paths: servant mode buys a servant; vessel mode buys a vessel for a celestial concept; for
// any other concept, vessel mode alters the existing mortal vessel from the charisma and status
// fields only.
void TfrmCharacterCreation::btVesselOrServantBuyClick() {
    const THalvaneCharacter& c = rules_->Character();
    if (!c.Concept) return;
    const int mode = rgVesselOrServant->ItemIndex();
    std::string error;
    if (mode == 1) {
        error = rules_->BuyServant(Chosen(cbServantClass), S(edVesselOrServantDescription->text()),
                                   S(edVesselOrServantLevel->text()));
    } else if (mode == 0 && IsCelestialConcept(*c.Concept)) {
        error = rules_->BuyVessel(S(edVesselOrServantDescription->text()), S(edVesselOrServantLevel->text()),
                                  S(edVesselCharismaLevel->text()), S(edVesselRoleLevel->text()),
                                  S(edVesselStatus->text()));
    } else if (mode == 0) {
        error = rules_->AlterMortalVessel(S(edVesselCharismaLevel->text()), S(edVesselStatus->text()));
    } else {
        return;
    }
    if (!error.empty()) return ShowRefusal(error);
    RefreshResourcePoints();
    FillVesselLists();
}

void TfrmCharacterCreation::btVesselOrServantRemoveClick() {
    const int mode = rgVesselOrServant->ItemIndex();
    if (mode < 0) return;
    // Removes from the list that matches the editor's mode: vessels for mode 0, servants for mode
    // 1.
    if (RemoveSelectedResource(mode == 0 ? lbVessels : lbServants)) FillVesselLists();
}

// Switches the editor to vessel mode and copies the chosen vessel's stored values into the fields.
void TfrmCharacterCreation::lbVesselsDblClick() {
    const TVessel* vessel = Selected<TVessel>(lbVessels, rules_->Character());
    if (vessel == nullptr) return;
    rgVesselOrServant->SetItemIndex(0);
    const TVesselInputs inputs = TCreationRules::VesselInputsFor(*vessel);
    edVesselOrServantDescription->setText(Q(inputs.Description));
    edVesselOrServantLevel->setText(Q(inputs.Level));
    edVesselCharismaLevel->setText(Q(inputs.Charisma));
    edVesselRoleLevel->setText(Q(inputs.RoleLevel));
    edVesselStatus->setText(Q(inputs.Status));
}

// Switches the editor to servant mode; the class position from ServantInputsFor selects the entry
// in the class list.
void TfrmCharacterCreation::lbServantsDblClick() {
    const TServant* servant = Selected<TServant>(lbServants, rules_->Character());
    if (servant == nullptr) return;
    rgVesselOrServant->SetItemIndex(1);
    const TServantInputs inputs = TCreationRules::ServantInputsFor(*servant);
    edVesselOrServantDescription->setText(Q(inputs.Description));
    edVesselOrServantLevel->setText(Q(inputs.Level));
    cbServantClass->setCurrentIndex(inputs.ClassPosition);
}

// -------------------------------------------------------------- artifacts

void TfrmCharacterCreation::BuildArtifactsPage(QWidget* page) {
    gbArtifacts = Group(page, "gbArtifacts", QStringLiteral("Resources"), 5, 5, 455, 236);
    Label(gbArtifacts, "lbYourArtifacts", QStringLiteral("Your Artifacts"), 10, 18);
    lbArtifacts = ListBox(gbArtifacts, "lbArtifacts", 10, 34, 225, 191);
    connect(lbArtifacts, &QListWidget::itemDoubleClicked, this, [this] { Guarded([this] { lbArtifactsDblClick(); }); });

    pcArtifactRealm = Make<QTabWidget>(gbArtifacts, "pcArtifactRealm");
    pcArtifactRealm->setGeometry(245, 16, 201, 175);
    // Three realm tabs must fit the editor's width without scroll buttons.
    pcArtifactRealm->setUsesScrollButtons(false);
    pcArtifactRealm->setElideMode(Qt::ElideNone);
    auto* compact = new TCompactTabStyle;
    compact->setParent(pcArtifactRealm);
    pcArtifactRealm->setStyle(compact);
    const char* pageNames[3] = {"tsCorporealArtifact", "tsEtherealArtifact", "tsCelestialArtifact"};
    const char* descriptionLabels[3] = {"lbCorporealArtifactDescription", "lbEtherealArtifactDescription",
                                        "lbCelestialArtifactDescription"};
    const char* descriptionEdits[3] = {"edCorporealArtifactDescription", "edEtherealArtifactDescription",
                                       "edCelestialArtifactDescription"};
    const char* levelLabels[3] = {"lbCorporealArtifactLevel", "lbEtherealArtifactLevel", "lbCelestialArtifactLevel"};
    const char* levelEdits[3] = {"edCorporealArtifactLevel", "edEtherealArtifactLevel", "edCelestialArtifactLevel"};
    QWidget* realmPages[3] = {};
    for (int r = 0; r < 3; ++r) {
        // Created without a parent; addTab makes the tab widget the page's owner.
        realmPages[r] = Make<QWidget>(nullptr, pageNames[r]);
        pcArtifactRealm->addTab(realmPages[r], Q(Realms[static_cast<std::size_t>(r)]));
        Label(realmPages[r], descriptionLabels[r], QStringLiteral("Description"), 8, 14);
        edArtifactDescription[r] = Edit(realmPages[r], descriptionEdits[r], 74, 10, 113);
        // The corporeal page has no skill or song row, so its level sits at y = 38; the other two
        // realms put theirs lower, at y = 66, below the skill or song row.
        const int levelTop = r == 0 ? 38 : 66;
        Label(realmPages[r], levelLabels[r], QStringLiteral("Level"), 8, levelTop + 4);
        edArtifactLevel[r] = Edit(realmPages[r], levelEdits[r], 74, levelTop, 33);
    }
    Label(realmPages[1], "lbEtherealArtifactSkill", QStringLiteral("Skill"), 8, 42);
    cbEtherealArtifactSkill = DropDown<TChoiceBox>(realmPages[1], "cbEtherealArtifactSkill", 74, 38, 113);
    Label(realmPages[2], "lbCelestialArtifactSong", QStringLiteral("Song"), 8, 42);
    cbCelestialArtifactSong = DropDown<TChoiceBox>(realmPages[2], "cbCelestialArtifactSong", 74, 38, 113);
    cbCelestialArtifactReliquary = Make<QCheckBox>(realmPages[2], "cbCelestialArtifactReliquary");
    cbCelestialArtifactReliquary->setText(QStringLiteral("Is reliquary"));
    cbCelestialArtifactReliquary->setGeometry(8, 100, 84, 20);
    connect(cbCelestialArtifactReliquary, &QCheckBox::toggled, this,
            [this] { Guarded([this] { cbCelestialArtifactReliquaryClick(); }); });
    cbCelestialArtifactCanBeDrawned = Make<QCheckBox>(realmPages[2], "cbCelestialArtifactCanBeDrawned");
    cbCelestialArtifactCanBeDrawned->setGeometry(98, 100, 18, 20);
    // The essence box can be ticked only while the reliquary box is ticked;
    // cbCelestialArtifactReliquaryClick keeps the two in step.
    cbCelestialArtifactCanBeDrawned->setEnabled(false);
    Label(realmPages[2], "lbCelestialArtifactCanBeDrawned", QStringLiteral("Its essence\ncan be drawned"), 118, 96);
    // currentChanged also fires when the code changes the tab, which is why programArtifactPage_
    // marks those changes.
    connect(pcArtifactRealm, &QTabWidget::currentChanged, this,
            [this](int index) { Guarded([&] { pcArtifactRealmChange(index); }); });

    auto* remove = Button(gbArtifacts, "btArtifactRemove", QStringLiteral("&Remove Artifact"), 245, 198, 98, 25);
    connect(remove, &QPushButton::clicked, this, [this] { Guarded([this] { btArtifactRemoveClick(); }); });
    auto* buy = Button(gbArtifacts, "btArtifactBuy", QStringLiteral("&Buy Artifact"), 348, 198, 98, 25);
    connect(buy, &QPushButton::clicked, this, [this] { Guarded([this] { btArtifactBuyClick(); }); });
}

void TfrmCharacterCreation::FillArtifactList() { FillList(lbArtifacts, rules_->OwnedArtifacts()); }

// Going to the first realm tab here is marked as a program change, so it does not clear the
// inputs. The skill and song lists are refilled with nothing chosen.
void TfrmCharacterCreation::tsArtifactsShow() {
    RefreshResourcePoints();
    programArtifactPage_ = true;
    pcArtifactRealm->setCurrentIndex(0);
    programArtifactPage_ = false;
    cbEtherealArtifactSkill->clear();
    cbEtherealArtifactSkill->addItems(Texts(rules_->SkillChoices()));
    cbEtherealArtifactSkill->setCurrentIndex(-1);
    cbCelestialArtifactSong->clear();
    cbCelestialArtifactSong->addItems(Texts(rules_->ArtifactSongChoices()));
    cbCelestialArtifactSong->setCurrentIndex(-1);
    FillArtifactList();
}

void TfrmCharacterCreation::ClearArtifactInputs() {
    for (int r = 0; r < 3; ++r) {
        edArtifactDescription[r]->clear();
        edArtifactLevel[r]->clear();
    }
    cbEtherealArtifactSkill->setCurrentIndex(-1);
    cbCelestialArtifactSong->setCurrentIndex(-1);
    cbCelestialArtifactReliquary->setChecked(false);
    cbCelestialArtifactCanBeDrawned->setChecked(false);
}

// Only a tab change made by the user clears the inputs of all three realms.
void TfrmCharacterCreation::pcArtifactRealmChange(int) {
    if (!programArtifactPage_) ClearArtifactInputs();
}

// Unticking the reliquary box also unticks the essence box and disables it; ticking the reliquary
// box enables it again.
void TfrmCharacterCreation::cbCelestialArtifactReliquaryClick() {
    const bool reliquary = cbCelestialArtifactReliquary->isChecked();
    if (!reliquary) cbCelestialArtifactCanBeDrawned->setChecked(false);
    cbCelestialArtifactCanBeDrawned->setEnabled(reliquary);
}

// The realm comes from the current tab. Only that realm's fields are read, and the skill, song and
// reliquary details are added only for the realms that show them.
void TfrmCharacterCreation::btArtifactBuyClick() {
    const int realm = pcArtifactRealm->currentIndex();
    if (realm < 0 || realm > 2) return;
    TArtifactPurchase purchase;
    purchase.Realm = static_cast<std::uint8_t>(realm);
    purchase.Description = S(edArtifactDescription[realm]->text());
    purchase.Level = S(edArtifactLevel[realm]->text());
    if (realm == 1) purchase.SkillPosition = Chosen(cbEtherealArtifactSkill);
    if (realm == 2) {
        purchase.SongPosition = Chosen(cbCelestialArtifactSong);
        purchase.IsReliquary = cbCelestialArtifactReliquary->isChecked();
        purchase.EssenceCanBeDrawn = cbCelestialArtifactCanBeDrawned->isChecked();
    }
    const std::string error = rules_->BuyArtifact(purchase);
    if (!error.empty()) return ShowRefusal(error);
    RefreshResourcePoints();
    FillArtifactList();
}

void TfrmCharacterCreation::btArtifactRemoveClick() {
    if (RemoveSelectedResource(lbArtifacts)) FillArtifactList();
}

void TfrmCharacterCreation::lbArtifactsDblClick() {
    const TArtifact* artifact = Selected<TArtifact>(lbArtifacts, rules_->Character());
    if (artifact == nullptr) return;
    // A realm past the three tabs leaves the editor unchanged.
    const TArtifactInputs inputs = rules_->ArtifactInputsFor(*artifact);
    if (inputs.Realm > 2) return;
    programArtifactPage_ = true;
    pcArtifactRealm->setCurrentIndex(inputs.Realm);
    programArtifactPage_ = false;
    edArtifactDescription[inputs.Realm]->setText(Q(inputs.Description));
    edArtifactLevel[inputs.Realm]->setText(Q(inputs.Level));
    if (inputs.Realm == 1 && inputs.SkillPosition) cbEtherealArtifactSkill->setCurrentIndex(*inputs.SkillPosition);
    if (inputs.Realm == 2) {
        if (inputs.SongPosition) cbCelestialArtifactSong->setCurrentIndex(*inputs.SongPosition);
        // Both boxes are unticked first, so setting the stored values afterwards fires the
        // reliquary handler and leaves the essence box enabled exactly when the artifact is a
        // reliquary.
        cbCelestialArtifactReliquary->setChecked(false);
        cbCelestialArtifactCanBeDrawned->setChecked(false);
        cbCelestialArtifactReliquary->setChecked(inputs.IsReliquary);
        cbCelestialArtifactCanBeDrawned->setChecked(inputs.EssenceCanBeDrawn);
    }
}

// --------------------------------------------------------------- discords

void TfrmCharacterCreation::BuildDiscordsPage(QWidget* page) {
    gbDiscords = Group(page, "gbDiscords", QStringLiteral("Resources"), 5, 5, 455, 236);
    Label(gbDiscords, "lbYourDiscords", QStringLiteral("Your Discords"), 10, 18);
    lbDiscords = ListBox(gbDiscords, "lbDiscords", 10, 34, 205, 191);
    connect(lbDiscords, &QListWidget::itemDoubleClicked, this, [this] { Guarded([this] { lbDiscordsDblClick(); }); });
    QGroupBox* inputs = Group(gbDiscords, "GroupBox2", QStringLiteral("Discords"), 222, 16, 225, 172);
    Label(inputs, "lbDiscordDescription", QStringLiteral("Discord"), 10, 28);
    cbAvailableDiscords = DropDown(inputs, "cbAvailableDiscords", 60, 24, 155);
    connect(cbAvailableDiscords, &QComboBox::activated, this, [this] { Guarded([this] { cbAvailableDiscordsChange(); }); });
    lbDiscordSpecification = Label(inputs, "lbDiscordSpecification", QStringLiteral("Specific."), 10, 55);
    lbDiscordSpecification->hide();
    edDiscordSpecification = Edit(inputs, "edDiscordSpecification", 60, 51, 155);
    LiftLengthLimit({edDiscordSpecification});
    edDiscordSpecification->hide();
    // The realm radio starts on the first realm and decides which discords the list offers.
    rgDiscordRealm = RadioGroup(inputs, "rgDiscordRealm", QString(), RealmItems(), 3, 6, 76, 213, 36);
    rgDiscordRealm->SetItemIndex(0);
    connect(rgDiscordRealm, &TRadioGroup::Click, this, [this] { Guarded([this] { rgDiscordRealmClick(); }); });
    Label(inputs, "lbDiscordLevel", QStringLiteral("Level"), 10, 124);
    edDiscordLevel = Edit(inputs, "edDiscordLevel", 60, 120, 40);
    auto* buy = Button(inputs, "btDiscordBuy", QStringLiteral("&Buy Discord"), 125, 140, 90, 25);
    connect(buy, &QPushButton::clicked, this, [this] { Guarded([this] { btDiscordBuyClick(); }); });
    auto* remove = Button(gbDiscords, "btDiscordRemove", QStringLiteral("&Remove Discord"), 355, 198, 90, 25);
    connect(remove, &QPushButton::clicked, this, [this] { Guarded([this] { btDiscordRemoveClick(); }); });
}

void TfrmCharacterCreation::FillDiscordList() { FillList(lbDiscords, rules_->OwnedDiscords()); }

// The realm choice is kept between visits; the list is refilled for it with none chosen, and the
// level is cleared.
void TfrmCharacterCreation::tsDiscordsShow() {
    edDiscordLevel->clear();
    RefreshResourcePoints();
    cbAvailableDiscords->clear();
    const int realm = rgDiscordRealm->ItemIndex();
    if (realm >= 0) cbAvailableDiscords->addItems(Texts(rules_->DiscordChoices(static_cast<std::uint8_t>(realm))));
    cbAvailableDiscords->setCurrentIndex(-1);
    FillDiscordList();
}

// Changing the realm clears the level and the specification and offers that realm's discords, with
// none chosen.
void TfrmCharacterCreation::rgDiscordRealmClick() {
    edDiscordLevel->clear();
    edDiscordSpecification->clear();
    cbAvailableDiscords->clear();
    const int realm = rgDiscordRealm->ItemIndex();
    if (realm >= 0) cbAvailableDiscords->addItems(Texts(rules_->DiscordChoices(static_cast<std::uint8_t>(realm))));
    cbAvailableDiscords->setCurrentIndex(-1);
}

// Both a realm and a discord must be chosen. The specification row is shown only when the rules
// need one, and both inputs are cleared for the new choice.
void TfrmCharacterCreation::cbAvailableDiscordsChange() {
    const int realm = rgDiscordRealm->ItemIndex();
    const int position = cbAvailableDiscords->currentIndex();
    if (realm < 0 || position < 0) return;
    const bool needed = rules_->DiscordSpecificationNeeded(static_cast<std::uint8_t>(realm), position);
    SetShown({lbDiscordSpecification, edDiscordSpecification}, needed);
    edDiscordSpecification->clear();
    edDiscordLevel->clear();
}

// Realm, list position, level and specification go to the rules; an empty result means the discord
// was bought.
void TfrmCharacterCreation::btDiscordBuyClick() {
    const int realm = rgDiscordRealm->ItemIndex();
    const int position = cbAvailableDiscords->currentIndex();
    if (realm < 0 || position < 0) return;
    const std::string error = rules_->BuyDiscord(static_cast<std::uint8_t>(realm), position,
                                                 S(edDiscordLevel->text()), S(edDiscordSpecification->text()));
    if (!error.empty()) return ShowRefusal(error);
    RefreshResourcePoints();
    FillDiscordList();
}

void TfrmCharacterCreation::btDiscordRemoveClick() {
    if (RemoveSelectedResource(lbDiscords)) FillDiscordList();
}

// Loads an owned discord back into the editor. The change handler clears the inputs, so the
// specification and level are written after it.
void TfrmCharacterCreation::lbDiscordsDblClick() {
    const TDiscord* discord = Selected<TDiscord>(lbDiscords, rules_->Character());
    if (discord == nullptr) return;
    const TDiscordInputs inputs = rules_->DiscordInputsFor(*discord);
    rgDiscordRealm->SetItemIndex(inputs.Realm);
    if (inputs.DiscordPosition) {
        cbAvailableDiscords->setCurrentIndex(*inputs.DiscordPosition);
        cbAvailableDiscordsChange();
    }
    edDiscordSpecification->setText(Q(inputs.Specification));
    edDiscordLevel->setText(Q(inputs.Level));
}

} // namespace halvane
