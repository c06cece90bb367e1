// Drives the real wizard window with the offscreen platform. Every message
// box, question and file dialog goes through a scripted seam, so nothing blocks.

#include "app/uTranslations.h"
#include "core/creation/uCharacterHistory.h"
#include "core/store/uHalvaneFileCalls.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "gui/sheet/uFrmAbout.h"
#include "gui/sheet/uFrmCharacterSheet.h"
#include "gui/wizard/uChoiceBox.h"
#include "gui/wizard/uDialogs.h"
#include "gui/wizard/uFieldKeys.h"
#include "gui/wizard/uFrmCharacterCreation.h"
#include "gui/wizard/uToDoStrip.h"
#include "gui/wizard/uWidgets.h"
#include "ScriptedDialogs.h"

#include <QSignalSpy>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QScrollBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QToolBar>
#include <QTimer>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <cerrno>
#include <deque>
#include <memory>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

using namespace halvane;
using halvane::test::TScriptedDialogs;

namespace {

// Answers the real modal windows of TStandardDialogs as they come up: a
// message box is recorded and answered with the next button queued (NoButton:
// Return, which presses its default button; none queued: Escape); a file dialog is accepted with the name it
// was given the first time it shows, and cancelled when it shows again.
class TModalAnswers {
public:
    // Texts of every message box seen, in order. A case compares this list with the questions it
    // expects, so an extra or missing box shows up as a mismatch.
    QStringList asked;
    // Replies for message boxes, used front first, one per box. NoButton means press Return, so
    // the box's default button decides; an empty queue means Escape.
    std::deque<QMessageBox::StandardButton> buttons;

    // Polls every 10 ms instead of waiting on a signal, because each modal window runs its own
    // event loop and this timer still fires inside it. Polling starts in the constructor, so an
    // instance must exist before the call that opens the modal window.
    TModalAnswers() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Step(); });
        timer_.start(10);
    }

private:
    // Acts on whatever modal widget is active at each tick. With none, or with one that is neither
    // a message box nor a file dialog, the tick does nothing.
    void Step() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked << box->text();
            // An unexpected box is dismissed with Escape rather than left to block the run, and
            // its text is still recorded in asked.
            if (buttons.empty()) return QTest::keyClick(box, Qt::Key_Escape);
            const QMessageBox::StandardButton button = buttons.front();
            buttons.pop_front();
            // Return triggers the box's default button; the AskReplaceFile case relies on this to
            // check which button that default is. A queued button the box does not show clicks
            // nothing, and the box stays up for the next tick.
            if (button == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Return);
            else if (QAbstractButton* shown = box->button(button))
                shown->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // Queued: its question waits in a loop of its own, where this
            // timer fires only once this call has returned.
            if (fileDialogsSeen_++ == 0)
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            else
                dialog->reject();
        }
    }
    // Owned by the instance, so polling stops when the instance goes out of scope at the end of
    // each case block.
    QTimer timer_;
    // File dialogs seen by this instance: the first is accepted and any later one is rejected. A
    // dialog that stays open after its own overwrite question is refused is seen again and
    // rejected, so the save call returns an empty name.
    int fileDialogsSeen_ = 0;
};

// The exact wording the window uses when forces or characteristic points are left unspent. Cases
// compare them with the questions the scripted dialogs record, in the order the window asks them.
const QString ForcesQuestion = QStringLiteral("You didn't spend all your force points. Do you want to proceed anyway?");
const QString CharacteristicsQuestion =
    QStringLiteral("You didn't spend all your characteristics points. Do you want to proceed anyway?");

} // namespace

// One Qt Test case per private slot. init and cleanup run around each one, so every case starts
// with a new window, new scripted dialogs and an empty scratch folder.
class TestWizardWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TScriptedDialogs> dialogs;
    // Built from *dialogs, so it must be destroyed before dialogs is; cleanup keeps that order.
    std::unique_ptr<TfrmCharacterCreation> window;
    // Removed together with everything written into it when reset.
    std::unique_ptr<QTemporaryDir> folder;

    // Looks the widget up by object name anywhere under the window. qFatal ends the run at once on
    // a missing name, so a renamed widget fails loudly instead of handing back null.
    template <class T>
    T* Find(const char* name) {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) qFatal("no widget %s", name);
        return widget;
    }
    // The step pages. Its current index is what cases compare with the Step constants.
    TPageControl* Pages() { return window->PageControl(); }
    // Everything in the scratch folder, hidden files too.
    QStringList Entries() {
        // Sorted by name and including hidden and system entries, so a temporary or dot file left
        // beside a written file makes a one-name comparison fail.
        return QDir(folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::Name);
    }
    // Returns an empty array when the file cannot be opened, so a comparison with the expected
    // content fails instead of stopping the run.
    static QByteArray ReadBytes(const QString& fileName) {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // True only if the file opened, was truncated and took every byte; a short write counts as a
    // failure.
    static bool WriteBytes(const QString& fileName, const QByteArray& bytes) {
        QFile file(fileName);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }
    int Page() { return Pages()->CurrentIndex(); }
    // The record held by the window's rules. It is returned by reference, so callers see later
    // changes and can compare its address before and after a load.
    const THalvaneCharacter& Record() { return window->Rules().Character(); }

    // Clicks the centre of the tab's rectangle in the strip, as a player would. The window then
    // runs its check on leaving the current step, just as it does for a user.
    void ClickTab(int index) {
        QTest::mouseClick(Pages()->Strip(), Qt::LeftButton, {}, Pages()->Strip()->TabRect(index).center());
    }
    // A real mouse press and release on the named push button.
    void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
    // QComboBox emits activated only on user interaction, not on setCurrentIndex. The signal is
    // therefore emitted by hand, so the window reacts as it would to a player's choice. An index
    // past the end fails with the list's name.
    void Choose(const char* list, int index) {
        auto* combo = Find<QComboBox>(list);
        QVERIFY2(index < combo->count(), list);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // Picks by visible text and fails with that text when findText finds no entry and returns -1.
    void ChooseText(const char* list, const QString& text) {
        const int index = Find<QComboBox>(list)->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        Choose(list, index);
    }
    // Clears the field and then types key by key. The field's edit signals fire per character as
    // for a player, and the new value replaces the old one instead of being appended.
    void Type(const char* edit, const QString& text) {
        auto* field = Find<QLineEdit>(edit);
        field->clear();
        QTest::keyClicks(field, text);
    }
    // Sets the current and selected item before emitting itemDoubleClicked, leaving the list as a
    // real double click would for handlers that read the selection.
    void DoubleClickLine(const char* list, int row) {
        auto* box = Find<QListWidget>(list);
        QListWidgetItem* item = box->item(row);
        QVERIFY(item != nullptr);
        box->setCurrentItem(item);
        item->setSelected(true);
        emit box->itemDoubleClicked(item);
    }
    // Selects a row without a double click, as the single click before pressing a Remove button
    // would.
    void SelectLine(const char* list, int row) {
        auto* box = Find<QListWidget>(list);
        box->setCurrentRow(row);
        box->item(row)->setSelected(true);
    }
    // Keys go to whatever has the focus, as a player's do.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus != nullptr, "nothing has the focus");
        QTest::keyClick(focus, key, modifiers);
    }
    void Keys(const QString& text) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus != nullptr, "nothing has the focus");
        QTest::keyClicks(focus, text);
    }
    // Alt and the letter button underlines, in whatever language it speaks.
    void Mnemonic(const char* button) {
        // The caption is read at run time, so in German or French the letter after '&' is the
        // translated one. For "&Next" the index is 0 and Alt+N is sent.
        const auto* target = window->findChild<QAbstractButton*>(QString::fromLatin1(button));
        QVERIFY2(target != nullptr, button);
        const qsizetype at = target->text().indexOf(u'&');
        // The '&' must be followed by a character; otherwise the case fails and prints the
        // caption.
        QVERIFY2(at >= 0 && at + 1 < target->text().size(), qPrintable(target->text()));
        // For a Latin letter, the Qt::Key code equals the upper-case character's Unicode value, so
        // toUpper turns the mnemonic letter into the key to press.
        Key(static_cast<Qt::Key>(target->text()[at + 1].toUpper().unicode()), Qt::AltModifier);
    }
    // Returns "(none)" when nothing has the focus, so a failed comparison prints something
    // readable.
    QString FocusName() {
        const QWidget* focus = QApplication::focusWidget();
        return focus == nullptr ? QStringLiteral("(none)") : focus->objectName();
    }
    QStringList Lines(const char* list) {
        QStringList out;
        auto* box = Find<QListWidget>(list);
        for (int i = 0; i < box->count(); ++i) out << box->item(i)->text();
        return out;
    }
    // Fills the three concept choices in the order the page offers them; the kind list stays empty
    // until a concept is chosen. The window is left on the concept step.
    void MakeSeraphOfBlandine() {
        ChooseText("cbCharacterConcept", QStringLiteral("Angel"));
        ChooseText("cbCelestialKind", QStringLiteral("Seraphim"));
        ChooseText("cbSuperior", QStringLiteral("Blandine"));
    }
    // Corporeal 2, ethereal 3 and celestial 4 forces, 9 in all. Each group's two characteristics
    // get twice its forces: 4 and 4, 6 and 6, 8 and 8. Corporeal is typed before the loop, while
    // group 0 is still the selected one.
    void SpendNineForces() {
        Type("edCorporealForces", QStringLiteral("2"));
        auto* groups = Find<TRadioGroup>("rgForces");
        const int spread[3] = {2, 3, 4};
        for (int g = 0; g < 3; ++g) {
            // The group is selected first: only the selected group's forces field is editable, and
            // edAttribute1/2 then stand for that group's characteristics.
            groups->SetItemIndex(g);
            if (g > 0) Type(g == 1 ? "edEtherealForces" : "edCelestialForces", QString::number(spread[g]));
            Type("edAttribute1", QString::number(2 * spread[g]));
            Type("edAttribute2", QString::number(2 * spread[g]));
        }
    }

private slots:
    // Waits until the window is exposed, so geometry, focus and clicks act on a laid-out window.
    void init() {
        dialogs = std::make_unique<TScriptedDialogs>();
        window = std::make_unique<TfrmCharacterCreation>(*dialogs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        folder = std::make_unique<QTemporaryDir>();
    }
    // Also called by hand in the middle of some cases to start over with a fresh window. It
    // deletes the scratch folder, so anything needed afterwards must be read before the call.
    void cleanup() {
        // The window goes first because it was built from *dialogs.
        window.reset();
        // Undoes a language loaded by the keyboard case, so the next window is built in English.
        UnloadTranslations();
        // Read before dialogs is destroyed: whatever the case queued but nothing consumed.
        const QStringList leftovers = dialogs->Leftovers();
        dialogs.reset();
        folder.reset();
        // A test that failed already leaves its queue as it stopped.
        if (!QTest::currentTestFailed())
            QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QStringLiteral("; "))));
    }

    void windowShapeAndControls() {
        QCOMPARE(window->windowHandle()->title(), QStringLiteral("Halvane Character Generator"));
        // The strip below the pages is all the window grows by.
        const int strip = window->StillToDoStrip()->height();
        // The strip starts at 331, two pixels under the pages' bottom edge at 5 + 324 = 329. With
        // 4 more pixels below it, the central height is 335 + strip.
        QVERIFY(strip > 0);
        QCOMPARE(window->centralWidget()->size(), QSize(482, 335 + strip));
        QCOMPARE(window->StillToDoStrip()->geometry(), QRect(5, 331, 473, strip));
        // It comes after the pages' controls in the Tab order, so the first
        // focus stays on the concept page.
        QList<QWidget*> chain;
        // Walks the focus chain from the window back round to itself. The cap of 1000 ends the
        // walk if the chain never returns to the window.
        for (QWidget* w = window->nextInFocusChain(); w != window.get() && chain.size() < 1000; w = w->nextInFocusChain())
            chain << w;
        QVERIFY(chain.indexOf(Find<QComboBox>("cbCharacterConcept")) >= 0);
        QVERIFY(chain.indexOf(Find<QComboBox>("cbCharacterConcept")) < chain.indexOf(window->StillToDoStrip()));
        QVERIFY(chain.indexOf(Find<QPushButton>("btNext7")) < chain.indexOf(window->StillToDoStrip()));
        // The top-level height adds the menu bar's hinted height to the central widget's.
        QCOMPARE(window->size(), QSize(482, 335 + strip + window->menuBar()->sizeHint().height()));
        QCOMPARE(Page(), StepConcept);
        QCOMPARE(Pages()->geometry(), QRect(5, 5, 473, 324));
        for (const char* name : {"tsConcept", "tsForcesAndCharacteristics", "tsAttunements", "tsSongs", "tsSkills",
                                 "tbVesselAndServant", "tsArtifacts", "tsDiscords"})
            QVERIFY2(window->findChild<QWidget*>(QString::fromLatin1(name)) != nullptr, name);
        // Pages 1 to 7 each have a Next button at the same place with the same caption. The eighth
        // page, the last step, has none.
        for (int n = 1; n <= 7; ++n) {
            auto* next = window->findChild<QPushButton*>(QStringLiteral("btNext%1").arg(n));
            QVERIFY(next != nullptr);
            QCOMPARE(next->geometry(), QRect(384, 248, 75, 25));
            QCOMPARE(next->text(), QStringLiteral("&Next"));
        }
        QVERIFY(window->findChild<QPushButton*>(QStringLiteral("btNext8")) == nullptr);
        // Nine concepts, none chosen at start (index -1), so the first Down arrow picks row 0.
        QCOMPARE(Find<QComboBox>("cbCharacterConcept")->count(), 9);
        QCOMPARE(Find<QComboBox>("cbCharacterConcept")->currentIndex(), -1);
        QVERIFY(Find<QLineEdit>("edMortalSuperior")->isHidden());
        // Tab never stops in the read-only description, where nothing would show the focus.
        Find<QComboBox>("cbCharacterConcept")->setFocus();
        // The check runs before each of twelve Tab presses, so the description getting the focus
        // at any point along the way fails the case.
        for (int i = 0; i < 12; ++i) {
            QVERIFY(QApplication::focusWidget() != Find<QPlainTextEdit>("mmBriefDescription"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        struct Shortcut {
            const char* action;
            QKeySequence keys;
        };
        // Each file command has a fixed shortcut and an icon; Load answers to Shift+F1.
        for (const Shortcut& s : {Shortcut{"miLoad", QKeySequence(Qt::SHIFT | Qt::Key_F1)},
                                  Shortcut{"miSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
                                  Shortcut{"miPrint", QKeySequence(Qt::CTRL | Qt::Key_P)},
                                  Shortcut{"miQuit", QKeySequence(Qt::CTRL | Qt::Key_Q)}}) {
            auto* action = window->findChild<QAction*>(QString::fromLatin1(s.action));
            QVERIFY2(action != nullptr, s.action);
            QCOMPARE(action->shortcut(), s.keys);
            QVERIFY2(!action->icon().isNull(), s.action);
        }
        QVERIFY(window->findChild<QAction*>(QStringLiteral("miAbout")) != nullptr);
        QCOMPARE(Find<QAction>("miExportPdf")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        QCOMPARE(Find<QAction>("miExportPdf")->text(), QStringLiteral("&Export PDF..."));

        // File, Edit, About in that order; Export PDF right below Print.
        QStringList bar;
        for (QAction* a : window->menuBar()->actions()) bar << a->text();
        // Compared by caption, mnemonic markers included.
        QCOMPARE(bar, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&About")}));
        QStringList file;
        for (QAction* a : Find<QMenu>("miFile")->actions()) file << a->objectName();
        // Export PDF must sit directly after Print: its index is Print's plus one.
        QCOMPARE(file.indexOf(QStringLiteral("miExportPdf")), file.indexOf(QStringLiteral("miPrint")) + 1);
        QVERIFY(Find<QAction>("miUndo")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
        // Redo answers to both usual keys, Ctrl+Shift+Z and Ctrl+Y.
        for (const QKeySequence& keys :
             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
            QVERIFY(Find<QAction>("miRedo")->shortcuts().contains(keys));
        // A new window has no history yet, so both commands start disabled.
        QVERIFY(!Find<QAction>("miUndo")->isEnabled());
        QVERIFY(!Find<QAction>("miRedo")->isEnabled());
    }

    void conceptStepRefusesEveryWayOut() {
        // Four ways out of the concept step without a concept: a tab click, Next, the Right arrow
        // on the tab strip and Ctrl+Tab. Each one shows the same error, hence four copies of it.
        ClickTab(StepSkills);
        Click("btNext1");
        QTest::keyClick(Pages()->Strip(), Qt::Key_Right);
        QTest::keyClick(window.get(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(dialogs->TakeErrors(), QStringList(4, QStringLiteral("You must choose a character concept!")));
        QCOMPARE(Page(), StepConcept);

        // With a concept and a kind but no superior, the refusal names the next missing choice.
        ChooseText("cbCharacterConcept", QStringLiteral("Angel"));
        ChooseText("cbCelestialKind", QStringLiteral("Seraphim"));
        Click("btNext1");
        QCOMPARE(dialogs->TakeErrors(), QStringList{QStringLiteral("You must choose a superior!")});
        ChooseText("cbSuperior", QStringLiteral("Blandine"));
        ClickTab(StepSkills);  // steps may be skipped
        QCOMPARE(Page(), StepSkills);
        // Reaching Skills by its tab skips the forces step's settling, so no resource points have
        // been granted yet.
        QCOMPARE(Record().ResourcePoints, 0);
    }

    void forcesQuestionsYesAndNo() {
        MakeSeraphOfBlandine();
        Click("btNext1");
        QCOMPARE(Page(), StepForces);
        Type("edCorporealForces", QStringLiteral("3"));
        // One No answer: the first question stops the move, so the characteristics question is
        // never asked.
        dialogs->answers = {false};
        Click("btNext2");
        QCOMPARE(dialogs->questions, QStringList{ForcesQuestion});
        QCOMPARE(Page(), StepForces);

        dialogs->questions.clear();
        // Yes to forces, then No to characteristics: both are asked in that order, the second
        // refusal keeps the page, and no points are settled.
        dialogs->answers = {true, false};
        ClickTab(StepSongs);
        QCOMPARE(dialogs->questions, (QStringList{ForcesQuestion, CharacteristicsQuestion}));
        QCOMPARE(Page(), StepForces);
        QCOMPARE(Record().ResourcePoints, 0);

        dialogs->questions.clear();
        // Two Yes answers let Next through. Leaving the step settles the points: with 3 corporeal
        // forces spent, the record holds 12.
        dialogs->answers = {true, true};
        Click("btNext2");
        QCOMPARE(Page(), StepAttunements);
        QCOMPARE(Record().ResourcePoints, 12);
        QVERIFY(dialogs->errors.isEmpty());
    }

    void forcesPageFollowsTheRecord() {
        ChooseText("cbCharacterConcept", QStringLiteral("Soldier of God"));
        Click("btNext1");
        // A Soldier of God starts with 6 forces to spend. Typing 2 leaves 6 - 2 = 4 in the
        // caption, and the characteristics caption then offers 8.
        QCOMPARE(Find<QGroupBox>("gbForces")->title(), QStringLiteral("Forces: 6"));
        QCOMPARE(Find<QLabel>("lbBodyHits")->text(), QStringLiteral("Body Hits"));
        Type("edCorporealForces", QStringLiteral("2"));
        QCOMPARE(Find<QGroupBox>("gbForces")->title(), QStringLiteral("Forces: 4"));
        QCOMPARE(Find<QGroupBox>("gbCharacteristics")->title(), QStringLiteral("Characteristics: 8"));
        Type("edAttribute1", QStringLiteral("4"));
        // Body hits follow the first characteristic at once: a value of 4 shows 16.
        QCOMPARE(Find<QLineEdit>("edBodyHits")->text(), QStringLiteral("16"));
        // A non-numeric characteristic is shown back as 0. A non-numeric forces value stays in the
        // field as typed but counts as 0 in the record.
        Type("edAttribute2", QStringLiteral("x"));
        QCOMPARE(Find<QLineEdit>("edAttribute2")->text(), QStringLiteral("0"));
        Type("edCorporealForces", QStringLiteral("abc"));
        QCOMPARE(Find<QLineEdit>("edCorporealForces")->text(), QStringLiteral("abc"));
        QCOMPARE(Record().CorporealForces.Forces, 0);

        // Selecting the second group makes only its forces field editable and renames both
        // characteristic labels.
        Find<TRadioGroup>("rgForces")->SetItemIndex(1);
        QVERIFY(!Find<QLineEdit>("edEtherealForces")->isReadOnly());
        QVERIFY(Find<QLineEdit>("edCorporealForces")->isReadOnly());
        QCOMPARE(Find<QLabel>("lbAttribute1")->text(), QStringLiteral("Intelligence"));
        QCOMPARE(Find<QLabel>("lbAttribute2")->text(), QStringLiteral("Precision"));
    }

    void tabsFollowTheConcept() {
        ChooseText("cbCharacterConcept", QStringLiteral("Mundane"));
        // A mundane has no attunements, songs or artifacts steps. Its mortal superior is typed
        // rather than chosen, and it has no celestial kind.
        for (int step : {StepAttunements, StepSongs, StepArtifacts}) QVERIFY(!Pages()->IsTabVisible(step));
        QVERIFY(Find<QLineEdit>("edMortalSuperior")->isVisibleTo(window.get()));
        QVERIFY(!Find<QComboBox>("cbCelestialKind")->isVisibleTo(window.get()));
        Click("btNext1");
        // After the Yes, Next lands on Skills because the hidden steps between are skipped.
        dialogs->answers = {true};
        Click("btNext2");
        QCOMPARE(Page(), StepSkills);
        ClickTab(StepConcept);
        // A Soldier of God gets the songs step back but not attunements. Its songs come from the
        // corporeal realm only, 22 of them.
        ChooseText("cbCharacterConcept", QStringLiteral("Soldier of God"));
        QVERIFY(!Pages()->IsTabVisible(StepAttunements));
        QVERIFY(Pages()->IsTabVisible(StepSongs));
        Click("btNext1");
        dialogs->answers = {true};
        Click("btNext2");
        QCOMPARE(Page(), StepSongs);
        QCOMPARE(Find<TRadioGroup>("rgSongRealm")->Items(), QStringList{QStringLiteral("Corporeal")});
        QCOMPARE(Find<QComboBox>("cbAvailableSongs")->count(), 22);
        ClickTab(StepConcept);
        // Back to an angel, all three optional steps show again.
        ChooseText("cbCharacterConcept", QStringLiteral("Angel"));
        for (int step : {StepAttunements, StepSongs, StepArtifacts}) QVERIFY(Pages()->IsTabVisible(step));
    }

    void attunementsPage() {
        MakeSeraphOfBlandine();
        ClickTab(StepAttunements);
        // The kind and superior grant one attunement, so the list starts with it already held.
        QCOMPARE(Lines("lbAttunements"), QStringList{QStringLiteral("Seraphim of Dreams")});
        QCOMPARE(Find<QComboBox>("cbChoirAttunements")->count(), 7);
        QCOMPARE(Find<QComboBox>("cbSuperior1")->currentText(), QStringLiteral("Blandine"));
        QCOMPARE(Find<QComboBox>("cbServitorAttunements")->count(), 2);

        // Choir row 0 is the attunement already held, so adding it is refused.
        Choose("cbChoirAttunements", 0);
        Click("btAddChoirAttunement");
        QCOMPARE(dialogs->TakeErrors(), QStringList{QStringLiteral("You already have this choir attunement.")});
        // Row 1 is bought, and the caption drops to -5.
        Choose("cbChoirAttunements", 1);
        Click("btAddChoirAttunement");
        QCOMPARE(Find<QGroupBox>("gbAttunements")->title(), QStringLiteral("Resources: -5"));
        // The granted attunement cannot be removed, so two remain: the granted one and the bought
        // one.
        SelectLine("lbAttunements", 0);
        Click("btRemoveAttunement");
        QCOMPARE(dialogs->TakeErrors(), QStringList{QStringLiteral("You cannot remove this attunement.")});
        QCOMPARE(Record().Resources.Count(), 2);

        // cbSuperior1 only picks whose servitor attunements are offered. Buying one leaves the
        // character's superior unchanged, still Blandine.
        ChooseText("cbSuperior1", QStringLiteral("Gabriel"));
        QCOMPARE(Find<QComboBox>("cbServitorAttunements")->itemText(0), QStringLiteral("Dance of the Atoms"));
        Choose("cbServitorAttunements", 1);
        Click("btAddServitorAttunement");
        QCOMPARE(Lines("lbAttunements").last(), QStringLiteral("Smite"));
        QCOMPARE(Record().Superior()->Name, "Blandine");
        QCOMPARE(Find<QGroupBox>("gbSongs")->title(), QStringLiteral("Resources: -15"));  // every resources caption follows
    }

    void songsPage() {
        MakeSeraphOfBlandine();
        ClickTab(StepSongs);
        // Realm index 2 offers 14 songs.
        Find<TRadioGroup>("rgSongRealm")->SetItemIndex(2);
        QCOMPARE(Find<QComboBox>("cbAvailableSongs")->count(), 14);
        ChooseText("cbAvailableSongs", QStringLiteral("Celestial Song of Light"));
        // Level 0 is refused and nothing is added; the resource list still holds only the granted
        // attunement.
        Type("edSongLevel", QStringLiteral("0"));
        Click("btSongBuy");
        QCOMPARE(dialogs->TakeErrors(), QStringList{QStringLiteral("The song level must be greater than 0.")});
        QCOMPARE(Record().Resources.Count(), 1);
        QCOMPARE(Find<QLineEdit>("edSongLevel")->text(), QStringLiteral("0"));  // inputs keep what was typed
        Type("edSongLevel", QStringLiteral("3"));
        Click("btSongBuy");
        QCOMPARE(Lines("lbSongs"), QStringList{QStringLiteral("Celestial Song of Light - Lvl: 3")});

        // The realm is switched away first, to show that the double click restores the song's own
        // realm, index 2, along with its name and level.
        Find<TRadioGroup>("rgSongRealm")->SetItemIndex(0);
        DoubleClickLine("lbSongs", 0);
        QCOMPARE(Find<TRadioGroup>("rgSongRealm")->ItemIndex(), 2);
        QCOMPARE(Find<QComboBox>("cbAvailableSongs")->currentText(), QStringLiteral("Celestial Song of Light"));
        QCOMPARE(Find<QLineEdit>("edSongLevel")->text(), QStringLiteral("3"));
        // Buying the same song again replaces its level: still one line, now at level 5.
        Type("edSongLevel", QStringLiteral("5"));
        Click("btSongBuy");
        QCOMPARE(Lines("lbSongs"), QStringList{QStringLiteral("Celestial Song of Light - Lvl: 5")});
        // Removing the song brings the caption back to 0, the figure before the purchase.
        SelectLine("lbSongs", 0);
        Click("btSongRemove");
        QVERIFY(Lines("lbSongs").isEmpty());
        QCOMPARE(Find<QGroupBox>("gbSongs")->title(), QStringLiteral("Resources: 0"));
    }

    void skillsPage() {
        ChooseText("cbCharacterConcept", QStringLiteral("Mundane"));
        ClickTab(StepSkills);
        // Knowledge needs a specification, so its field shows. Its second characteristic is
        // Intelligence, with a default of -4.
        ChooseText("cbAvailableSkills", QStringLiteral("Knowledge"));
        QVERIFY(Find<QLineEdit>("edSkillSpecification")->isVisibleTo(window.get()));
        QCOMPARE(Find<QLabel>("lbSkillAttribute2")->text(), QStringLiteral("Intelligence"));
        QCOMPARE(Find<QLabel>("lbSkillDefault2")->text(), QStringLiteral("-4"));
        Type("edSkillLevel", QStringLiteral("2"));
        // Spaces alone count as no specification.
        Type("edSkillSpecification", QStringLiteral("   "));
        Click("btSkillBuy");
        QCOMPARE(dialogs->TakeErrors(), QStringList{QStringLiteral("You must detail a specification for this skill.")});
        QCOMPARE(Record().Resources.Count(), 1);  // only the mortal vessel
        // Spaces around the text are dropped, so the line reads "(History)".
        Type("edSkillSpecification", QStringLiteral(" History "));
        Click("btSkillBuy");
        // Dodge takes no specification, so the field hides.
        ChooseText("cbAvailableSkills", QStringLiteral("Dodge"));
        QVERIFY(!Find<QLineEdit>("edSkillSpecification")->isVisibleTo(window.get()));
        Type("edSkillLevel", QStringLiteral("1"));
        Click("btSkillBuy");
        QCOMPARE(Lines("lbSkills"),
                 (QStringList{QStringLiteral("Knowledge (History) - Lvl: 2"), QStringLiteral("Dodge - Lvl: 1")}));
        // Knowledge at 2 and Dodge at 1 cost 3 in all, shown as -3.
        QCOMPARE(Find<QGroupBox>("gbSkills")->title(), QStringLiteral("Resources: -3"));

        // A double click refills skill, specification and level from the line. Buying again at 4
        // then replaces that line instead of adding a third.
        DoubleClickLine("lbSkills", 0);
        QCOMPARE(Find<QComboBox>("cbAvailableSkills")->currentText(), QStringLiteral("Knowledge"));
        QCOMPARE(Find<QLineEdit>("edSkillSpecification")->text(), QStringLiteral("History"));
        QCOMPARE(Find<QLineEdit>("edSkillLevel")->text(), QStringLiteral("2"));
        Type("edSkillLevel", QStringLiteral("4"));
        Click("btSkillBuy");
        QCOMPARE(Lines("lbSkills").first(), QStringLiteral("Knowledge (History) - Lvl: 4"));
        QCOMPARE(Lines("lbSkills").size(), 2);
    }

    void vesselsAndServantsPage() {
        MakeSeraphOfBlandine();
        ClickTab(StepVesselsAndServants);
        // Vessel is the default choice, so the button offers to buy a vessel.
        QCOMPARE(Find<QPushButton>("btVesselOrServantBuy")->text(), QStringLiteral("&Buy Vessel"));
        Type("edVesselOrServantDescription", QStringLiteral("Car Thief"));
        Type("edVesselOrServantLevel", QStringLiteral("2"));
        // Charisma 4 is outside the allowed -2 to 3 and is refused; only the granted attunement
        // stays in the list.
        Type("edVesselCharismaLevel", QStringLiteral("4"));
        Type("edVesselRoleLevel", QStringLiteral("3"));
        Type("edVesselStatus", QStringLiteral("1"));
        Click("btVesselOrServantBuy");
        QCOMPARE(dialogs->TakeErrors(),
                 QStringList{QStringLiteral("You cannot take more than 3 and less than -2 points on charisma.")});
        QCOMPARE(Record().Resources.Count(), 1);
        // Charisma 1 is accepted. The line lists level, charisma, role and status, and the caption
        // falls to -10.
        Type("edVesselCharismaLevel", QStringLiteral("1"));
        Click("btVesselOrServantBuy");
        QCOMPARE(Lines("lbVessels"), QStringList{QStringLiteral("Car Thief - Lvl: 2 / Cha: 1 / Role: 3 / Status: 1")});
        QCOMPARE(Find<QGroupBox>("gbVesselsAndServants")->title(), QStringLiteral("Resources: -10"));

        // Servant mode uses the same description and level fields, changes the button caption, and
        // requires a class.
        Find<TRadioGroup>("rgVesselOrServant")->SetItemIndex(1);
        QCOMPARE(Find<QPushButton>("btVesselOrServantBuy")->text(), QStringLiteral("&Buy Servant"));
        Type("edVesselOrServantDescription", QStringLiteral("Igor"));
        Type("edVesselOrServantLevel", QStringLiteral("3"));
        Click("btVesselOrServantBuy");
        QCOMPARE(dialogs->TakeErrors(), QStringList{QStringLiteral("You must choose a servant class!")});
        // Class row 2 shows as "Cls: 3", the row plus one.
        Choose("cbServantClass", 2);
        Click("btVesselOrServantBuy");
        QCOMPARE(Lines("lbServants"), QStringList{QStringLiteral("Igor - Lvl: 3 / Cls: 3")});

        // Vessel mode is set first, to show that a double click switches to the mode of the line's
        // own kind, for servants and vessels alike.
        Find<TRadioGroup>("rgVesselOrServant")->SetItemIndex(0);
        DoubleClickLine("lbServants", 0);
        QCOMPARE(Find<TRadioGroup>("rgVesselOrServant")->ItemIndex(), 1);
        QCOMPARE(Find<QLineEdit>("edVesselOrServantDescription")->text(), QStringLiteral("Igor"));
        QCOMPARE(Find<QComboBox>("cbServantClass")->currentIndex(), 2);
        DoubleClickLine("lbVessels", 0);
        QCOMPARE(Find<TRadioGroup>("rgVesselOrServant")->ItemIndex(), 0);
        QCOMPARE(Find<QLineEdit>("edVesselRoleLevel")->text(), QStringLiteral("3"));
        SelectLine("lbVessels", 0);
        Click("btVesselOrServantRemove");
        QVERIFY(Lines("lbVessels").isEmpty());
    }

    void mortalVesselIsAlteredNotBought() {
        ChooseText("cbCharacterConcept", QStringLiteral("Soldier of God"));
        ClickTab(StepVesselsAndServants);
        // A Soldier of God already has a mortal vessel, so the button alters it instead. The
        // description is fixed, and Remove and the role field are hidden.
        QCOMPARE(Find<QPushButton>("btVesselOrServantBuy")->text(), QStringLiteral("Alter &Vessel"));
        QVERIFY(Find<QLineEdit>("edVesselOrServantDescription")->isReadOnly());
        QCOMPARE(Find<QLineEdit>("edVesselOrServantDescription")->text(), QStringLiteral("Mortal Vessel"));
        QVERIFY(!Find<QPushButton>("btVesselOrServantRemove")->isVisibleTo(window.get()));
        QVERIFY(!Find<QLineEdit>("edVesselRoleLevel")->isVisibleTo(window.get()));
        Type("edVesselCharismaLevel", QStringLiteral("2"));
        Type("edVesselStatus", QStringLiteral("1"));
        // The altered vessel keeps level 0 and role 1 although no role was typed; charisma 2 and
        // status 1 cost 6.
        Click("btVesselOrServantBuy");
        QCOMPARE(Lines("lbVessels"), QStringList{QStringLiteral("Mortal Vessel - Lvl: 0 / Cha: 2 / Role: 1 / Status: 1")});
        QCOMPARE(Find<QGroupBox>("gbVesselsAndServants")->title(), QStringLiteral("Resources: -6"));

        // A body a file names otherwise is the same body.
        window->OpenCharacterFile(QStringLiteral(HALVANE_TEST_DATA_DIR "/sheet/mortal.hcs"));
        QCOMPARE(dialogs->TakeWarnings().size(), 1);  // the sample holds a detail this program leaves out
        ClickTab(StepVesselsAndServants);
        // The vessel keeps the name the file gives it, and Alter still acts on that same vessel.
        // The undo caption names the alteration, not a purchase.
        QCOMPARE(Find<QLineEdit>("edVesselOrServantDescription")->text(), QStringLiteral("Human"));
        Type("edVesselCharismaLevel", QStringLiteral("3"));
        Type("edVesselStatus", QStringLiteral("1"));
        Click("btVesselOrServantBuy");
        QCOMPARE(Lines("lbVessels"), QStringList{QStringLiteral("Human - Lvl: 1 / Cha: 3 / Role: 1 / Status: 1")});
        QCOMPARE(Find<QAction>("miUndo")->text(), QStringLiteral("&Undo Alter Vessel"));
        QVERIFY(dialogs->errors.isEmpty());
    }

    void artifactsPage() {
        MakeSeraphOfBlandine();
        ClickTab(StepArtifacts);
        auto* realms = Find<QTabWidget>("pcArtifactRealm");
        // The realm tabs open on index 0.
        QCOMPARE(realms->currentIndex(), 0);
        realms->setCurrentIndex(1);
        Type("edEtherealArtifactDescription", QStringLiteral("Pen"));
        Type("edEtherealArtifactLevel", QStringLiteral("1"));
        // An ethereal artifact without a skill is refused, and the typed description stays in its
        // field.
        Click("btArtifactBuy");
        QCOMPARE(dialogs->TakeErrors(), QStringList{QStringLiteral("You must choose a skill.")});
        QCOMPARE(Find<QLineEdit>("edEtherealArtifactDescription")->text(), QStringLiteral("Pen"));

        realms->setCurrentIndex(2);  // a switch by the user empties every editor
        QVERIFY(Find<QLineEdit>("edEtherealArtifactDescription")->text().isEmpty());
        auto* reliquary = Find<QCheckBox>("cbCelestialArtifactReliquary");
        auto* drawn = Find<QCheckBox>("cbCelestialArtifactCanBeDrawned");
        // Can-be-drawn is enabled only while Reliquary is checked.
        QVERIFY(!drawn->isEnabled());
        Type("edCelestialArtifactDescription", QStringLiteral("Relic"));
        Type("edCelestialArtifactLevel", QStringLiteral("2"));
        Choose("cbCelestialArtifactSong", 4);  // Ethereal Song of Charm
        reliquary->setChecked(true);
        QVERIFY(drawn->isEnabled());
        drawn->setChecked(true);
        Click("btArtifactBuy");
        QCOMPARE(Lines("lbArtifacts"), QStringList{QStringLiteral("Relic (Celestial Artifact) - Lvl: 2")});
        QCOMPARE(Find<QGroupBox>("gbArtifacts")->title(), QStringLiteral("Resources: -12"));
        // Clearing Reliquary both unchecks and disables Can-be-drawn, so no drawn flag is left on
        // an artifact that is not a reliquary.
        reliquary->setChecked(false);
        QVERIFY(!drawn->isChecked() && !drawn->isEnabled());

        // The tab is moved to index 0 first, to show that the double click returns to the
        // artifact's realm and restores its song, flags and description.
        realms->setCurrentIndex(0);
        DoubleClickLine("lbArtifacts", 0);
        QCOMPARE(realms->currentIndex(), 2);
        QCOMPARE(Find<QComboBox>("cbCelestialArtifactSong")->currentIndex(), 4);
        QVERIFY(reliquary->isChecked() && drawn->isChecked());
        QCOMPARE(Find<QLineEdit>("edCelestialArtifactDescription")->text(), QStringLiteral("Relic"));
    }

    void discordsPage() {
        MakeSeraphOfBlandine();
        ClickTab(StepDiscords);
        // Ten discords in the default realm, eight in realm 1.
        QCOMPARE(Find<QComboBox>("cbAvailableDiscords")->count(), 10);
        Find<TRadioGroup>("rgDiscordRealm")->SetItemIndex(1);
        QCOMPARE(Find<QComboBox>("cbAvailableDiscords")->count(), 8);
        ChooseText("cbAvailableDiscords", QStringLiteral("Fear"));
        QVERIFY(Find<QLineEdit>("edDiscordSpecification")->isVisibleTo(window.get()));
        // Level 7 is outside 1 to 6 and is refused.
        Type("edDiscordLevel", QStringLiteral("7"));
        Type("edDiscordSpecification", QStringLiteral("Heights"));
        Click("btDiscordBuy");
        QCOMPARE(dialogs->TakeErrors(),
                 QStringList{QStringLiteral("The discord level must be greater than 0 and lesser than 6 (included).")});
        Type("edDiscordLevel", QStringLiteral("2"));
        Click("btDiscordBuy");
        QCOMPARE(Lines("lbDiscords"), QStringList{QStringLiteral("Fear (Heights) - Lvl: 2")});
        // A discord gives points instead of costing them, so the caption shows +6 at level 2.
        QCOMPARE(Find<QGroupBox>("gbDiscords")->title(), QStringLiteral("Resources: 6"));

        // The realm is set back first, to show that the double click restores realm 1 together
        // with discord, specification and level.
        Find<TRadioGroup>("rgDiscordRealm")->SetItemIndex(0);
        DoubleClickLine("lbDiscords", 0);
        QCOMPARE(Find<TRadioGroup>("rgDiscordRealm")->ItemIndex(), 1);
        QCOMPARE(Find<QComboBox>("cbAvailableDiscords")->currentText(), QStringLiteral("Fear"));
        QCOMPARE(Find<QLineEdit>("edDiscordSpecification")->text(), QStringLiteral("Heights"));
        QCOMPARE(Find<QLineEdit>("edDiscordLevel")->text(), QStringLiteral("2"));

        // Leaving for another step and coming back keeps the realm that was chosen.
        ClickTab(StepSkills);
        ClickTab(StepDiscords);
        QCOMPARE(Find<TRadioGroup>("rgDiscordRealm")->ItemIndex(), 1);  // the realm stays between visits
    }

    void loadCancelledFailedAndSucceeded() {
        MakeSeraphOfBlandine();
        ClickTab(StepSkills);
        // The changes are dropped knowingly each time.
        dialogs->saveAnswers = {TSaveChangesAnswer::Discard, TSaveChangesAnswer::Discard, TSaveChangesAnswer::Discard};
        // An empty name is how a cancelled open dialog is scripted. The unsaved-changes question
        // still came first; the record is kept, and the window ends on the concept step.
        dialogs->openFiles = {QString()};
        window->findChild<QAction*>(QStringLiteral("miLoad"))->trigger();  // cancelled
        // The open request carries its title and a filter naming *.hcs.
        QCOMPARE(dialogs->lastOpenRequest.Title, QStringLiteral("Load your character sheet..."));
        QVERIFY(dialogs->lastOpenRequest.Filter.contains(QStringLiteral("*.hcs")));
        QCOMPARE(Page(), StepConcept);
        QCOMPARE(Record().Superior()->Name, "Blandine");

        ClickTab(StepSkills);
        // Well-formed XML whose concept attribute is not a number.
        const QString broken = folder->filePath(QStringLiteral("broken.hcs"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?><Character concept=\"zero\"/>");
        file.close();
        // Kept as an address: after a failed load the window must still hold the very same record
        // object, not a replacement.
        const THalvaneCharacter* before = &Record();
        dialogs->openFiles = {broken};
        window->findChild<QAction*>(QStringLiteral("miLoad"))->trigger();
        // Exactly one error naming the file, no success message, and the record and step
        // unchanged.
        const QStringList errors = dialogs->TakeErrors();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("broken.hcs")), qPrintable(errors.first()));
        QVERIFY(dialogs->informations.isEmpty());
        QCOMPARE(&Record(), before);
        QCOMPARE(Page(), StepSkills);

        dialogs->openFiles = {QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs")};
        window->findChild<QAction*>(QStringLiteral("miLoad"))->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File loaded sucessfully!")});
        QCOMPARE(Page(), StepConcept);
        QCOMPARE(Find<QLineEdit>("edName")->text(), QStringLiteral("Nathaniel"));
        QCOMPARE(Find<QComboBox>("cbSuperior")->currentText(), QStringLiteral("Blandine"));
        QCOMPARE(Record().Name, "Nathaniel");
    }

    void saveAddsTheExtension() {
        MakeSeraphOfBlandine();
        const QString bare = folder->filePath(QStringLiteral("angel"));
        // A name without an extension is saved with .hcs added, and nothing is created under the
        // bare name.
        dialogs->saveFiles = {bare};
        window->findChild<QAction*>(QStringLiteral("miSave"))->trigger();
        QCOMPARE(dialogs->lastSaveRequest.Title, QStringLiteral("Save you character sheet..."));
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        QVERIFY(QFile::exists(bare + QStringLiteral(".hcs")));
        QVERIFY(!QFile::exists(bare));
        QVERIFY(!dialogs->lastSaveRequest.ConfirmOverwrite);  // Save replaces without asking

        // A cancelled save shows no message of either kind.
        dialogs->saveFiles = {QString()};
        window->findChild<QAction*>(QStringLiteral("miSave"))->trigger();  // cancelled
        QVERIFY(dialogs->informations.isEmpty());
        QVERIFY(dialogs->errors.isEmpty());
    }

    // Save opens on the file the character came from or was last saved to;
    // a character without one is named after itself, in the folder last used.
    void saveKnowsTheCharacterFile() {
        // Saves to the given name through the scripted dialog, failing the case on any error or on
        // a missing confirmation.
        const auto save = [this](const QString& file) {
            dialogs->saveFiles = {file};
            Find<QAction>("miSave")->trigger();
            const QStringList errors = dialogs->TakeErrors();
            QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
            QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        };
        // The full path the save dialog was last opened on: its folder joined with its proposed
        // name. lastSaveRequest describes the dialog as it opened, before the name was chosen.
        const auto proposed = [this] {
            return QDir(dialogs->lastSaveRequest.Folder).filePath(dialogs->lastSaveRequest.ProposedName);
        };

        // Without a concept there is nothing to save: no dialog at all.
        Find<QAction>("miSave")->trigger();
        QCOMPARE(dialogs->TakeErrors(),
                 QStringList{QStringLiteral("You must choose a concept before saving the character.")});

        MakeSeraphOfBlandine();
        // A slash cannot be part of a file name, so the name is proposed as "Uriel _ of
        // Dreams.hcs".
        Type("edName", QStringLiteral("Uriel / of Dreams"));
        const QString first = folder->filePath(QStringLiteral("first.hcs"));
        save(first);
        QCOMPARE(dialogs->lastSaveRequest.Folder, QString());  // nothing used yet: the working directory
        QCOMPARE(dialogs->lastSaveRequest.ProposedName, QStringLiteral("Uriel _ of Dreams.hcs"));
        // The second save proposes the file the first one wrote.
        save(first);
        QCOMPARE(proposed(), first);

        // Loaded, and through the unsaved-changes question of the next load.
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("sub")));
        // A copy in a subfolder, once loaded, becomes the character's file.
        const QString other = folder->filePath(QStringLiteral("sub/other.hcs"));
        QVERIFY(QFile::copy(first, other));
        dialogs->openFiles = {other};
        Find<QAction>("miLoad")->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File loaded sucessfully!")});
        Type("edWord", QStringLiteral("Dreams"));
        // The next load asks about the edited word. Save is answered and its dialog cancelled, so
        // that load stops; the dialog had proposed other.hcs.
        dialogs->saveAnswers = {TSaveChangesAnswer::Save};
        dialogs->saveFiles = {QString()};  // cancelled: the load does not go on
        Find<QAction>("miLoad")->trigger();
        QCOMPARE(proposed(), other);
        // When saving to third.hcs the dialog still proposed other.hcs. Only the save after it
        // proposes third.hcs, the last file written.
        save(folder->filePath(QStringLiteral("third.hcs")));
        QCOMPARE(proposed(), other);
        save(folder->filePath(QStringLiteral("third.hcs")));
        QCOMPARE(proposed(), folder->filePath(QStringLiteral("third.hcs")));

        // Named on the command line.
        const QByteArray otherBytes = ReadBytes(other);
        cleanup();
        init();
        const QString named = folder->filePath(QStringLiteral("named.hcs"));
        QVERIFY(WriteBytes(named, otherBytes));
        // A file opened directly, as from the command line, is also the file Save proposes.
        window->OpenCharacterFile(named);
        save(named);
        QCOMPARE(proposed(), named);

        // A new character after a load that failed: that load's folder, its own name.
        cleanup();
        init();
        // The failed load leaves its folder as the last one used. The new character has no file
        // and no name, so character.hcs is proposed in that folder.
        const QString broken = folder->filePath(QStringLiteral("broken.hcs"));
        QVERIFY(WriteBytes(broken, "not a character"));
        dialogs->openFiles = {broken};
        Find<QAction>("miLoad")->trigger();
        QCOMPARE(dialogs->TakeErrors().size(), 1);
        MakeSeraphOfBlandine();
        save(folder->filePath(QStringLiteral("fourth.hcs")));
        QCOMPARE(proposed(), folder->filePath(QStringLiteral("character.hcs")));
    }

    // File errors say what the player can do, with the file and the place in it.
    void fileErrorsInThePlayersWords() {
        // A folder that carries a character file's extension, to be loaded and saved over.
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("folder.hcs")));
        const QString outside = folder->filePath(QStringLiteral("outside.hcs"));
        QVERIFY(WriteBytes(outside, "<?xml version=\"1.0\"?>\n<Character/>\ntext"));
        const QString noConcept = folder->filePath(QStringLiteral("no-concept.hcs"));
        QVERIFY(WriteBytes(noConcept, "<?xml version=\"1.0\"?>\n<Character name=\"A\"/>"));
        // Shared wording for files that do not read as characters: %1 is the path, %2 the place
        // and %3 what the reader found.
        const QString damaged = QStringLiteral(
            "Cannot load \"%1\": it is not a character file, or it was damaged at %2. Choose another character "
            "file; if this one was edited by hand, mend it there.\n\nWhat was found: %3.");
        struct TCase {
            QString file;
            QString message;
        };
        for (const TCase& k :
             {TCase{folder->filePath(QStringLiteral("folder.hcs")),
                    QStringLiteral("Cannot load \"%1\": it is a folder, not a character file. Choose a character file "
                                   "(*.hcs).")
                        .arg(folder->filePath(QStringLiteral("folder.hcs")))},
              TCase{outside, damaged.arg(outside, QStringLiteral("line 2, column 13"),
                                         QStringLiteral("the file is not well-formed XML: text stands outside the "
                                                        "root element"))},
              TCase{noConcept, damaged.arg(noConcept, QStringLiteral("line 2, column 2"),
                                           QStringLiteral("element Character: attribute \"concept\" is missing"))}}) {
            // Each load shows exactly one error, worded in full.
            dialogs->openFiles = {k.file};
            Find<QAction>("miLoad")->trigger();
            QCOMPARE(dialogs->TakeErrors(), QStringList{k.message});
        }

        MakeSeraphOfBlandine();
        // Saving into a folder that does not exist names both the file and the missing folder,
        // no/such.
        const QString missing = folder->filePath(QStringLiteral("no/such/x.hcs"));
        dialogs->saveFiles = {missing};
        Find<QAction>("miSave")->trigger();
        QCOMPARE(dialogs->TakeErrors(),
                 QStringList{QStringLiteral("Cannot save the character to \"%1\": the folder \"%2\" does not exist, "
                                            "so nothing was written. Choose a folder that exists.")
                                 .arg(missing, folder->filePath(QStringLiteral("no/such")))});
        // Saving onto the folder folder.hcs is refused and the folder is left alone.
        dialogs->saveFiles = {folder->filePath(QStringLiteral("folder.hcs"))};
        Find<QAction>("miSave")->trigger();
        QCOMPARE(dialogs->TakeErrors(),
                 QStringList{QStringLiteral("Cannot save the character to \"%1\": it is a folder, not a file, and was "
                                            "left as it is. Choose another name.")
                                 .arg(folder->filePath(QStringLiteral("folder.hcs")))});
        // Export PDF has its own wording for a missing folder.
        const QString pdf = folder->filePath(QStringLiteral("no/such/x.pdf"));
        dialogs->saveFiles = {pdf};
        Find<QAction>("miExportPdf")->trigger();
        QCOMPARE(dialogs->TakeErrors(),
                 QStringList{QStringLiteral("Cannot export the character sheet to \"%1\": the folder \"%2\" does not "
                                            "exist, so nothing was written. Choose a folder that exists.")
                                 .arg(pdf, folder->filePath(QStringLiteral("no/such")))});
        // None of these commands produced a success message.
        QVERIFY(dialogs->informations.isEmpty());
    }

    void printNeedsAConceptAndOpensOnePreview() {
        // Without a concept, Print refuses and no preview opens.
        window->findChild<QAction*>(QStringLiteral("miPrint"))->trigger();
        QCOMPARE(dialogs->TakeErrors(),
                 QStringList{QStringLiteral("You must choose a concept before printing the character sheet.")});
        QCOMPARE(dialogs->previewsOpened, 0);
        // A concept alone is enough to print a sheet.
        ChooseText("cbCharacterConcept", QStringLiteral("Undead"));
        window->findChild<QAction*>(QStringLiteral("miPrint"))->trigger();
        Type("edName", QStringLiteral("Azazel"));
        window->findChild<QAction*>(QStringLiteral("miPrint"))->trigger();
        QCOMPARE(dialogs->previewsOpened, 1);  // a second Print refills the open preview
        QCOMPARE(dialogs->previewsRefilled, 1);
        QVERIFY(dialogs->sheet != nullptr);
        // An undead's sheet carries the demon picture.
        QCOMPARE(dialogs->sheet->Content().CelestialTypeImage, TSheetPicture::Demon);
        // The refilled sheet shows the name typed after the first Print.
        QCOMPARE(dialogs->sheet->Element(QStringLiteral("qrlNameField"))->Text, QStringLiteral("Azazel"));
        dialogs->preview.reset();  // closed by the user
        window->findChild<QAction*>(QStringLiteral("miPrint"))->trigger();
        // With the preview gone, the next Print opens a new one.
        QCOMPARE(dialogs->previewsOpened, 2);
    }

    void aboutGoesThroughTheSeam() {
        // About goes through the scripted seam. The real about window is then built directly to
        // check its fixed shape.
        window->findChild<QAction*>(QStringLiteral("miAbout"))->trigger();
        QCOMPARE(dialogs->aboutsShown, 1);
        TfrmAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About"));
        QCOMPARE(about.size(), QSize(468, 311));
        // Both texts are read-only and take no focus, and typing into them changes nothing.
        for (const char* memo : {"mmAbout", "mmObservation"}) {
            auto* text = about.findChild<QPlainTextEdit*>(QString::fromLatin1(memo));
            QVERIFY(text != nullptr);
            QVERIFY(text->isReadOnly());
            QCOMPARE(text->focusPolicy(), Qt::NoFocus);  // no invisible stop in the Tab chain
            const QString before = text->toPlainText();
            QTest::keyClicks(text, QStringLiteral("typed"));
            QCOMPARE(text->toPlainText(), before);
        }
        QVERIFY(about.findChild<QPlainTextEdit*>(QStringLiteral("mmObservation"))->toPlainText().startsWith(
            QStringLiteral("(*) - ")));
    }

    void roadOfOneCharacter() {
        MakeSeraphOfBlandine();
        Type("edName", QStringLiteral("Nathaniel"));
        Type("edWord", QStringLiteral("Lucid Dreams"));
        Click("btNext1");
        // All nine forces are spent, so leaving asks nothing, and settling gives 36 resource
        // points.
        SpendNineForces();
        QCOMPARE(Find<QGroupBox>("gbForces")->title(), QStringLiteral("Forces: 0"));
        Click("btNext2");
        QVERIFY(dialogs->questions.isEmpty());
        QCOMPARE(Find<QGroupBox>("gbAttunements")->title(), QStringLiteral("Resources: 36"));
        ClickTab(StepSkills);
        ChooseText("cbAvailableSkills", QStringLiteral("Knowledge"));
        Type("edSkillSpecification", QStringLiteral("Dream lore"));
        Type("edSkillLevel", QStringLiteral("2"));
        // Knowledge at level 2 costs 2, leaving 36 - 2 = 34. Every step's caption shows that
        // total, Discords included.
        Click("btSkillBuy");
        QCOMPARE(Find<QGroupBox>("gbDiscords")->title(), QStringLiteral("Resources: 34"));

        // Saved and loaded back in one go: both confirmations come in order, and the reloaded
        // record keeps its name, points and skill.
        const QString file = folder->filePath(QStringLiteral("nathaniel.hcs"));
        dialogs->saveFiles = {file};
        window->findChild<QAction*>(QStringLiteral("miSave"))->trigger();
        dialogs->openFiles = {file};
        window->findChild<QAction*>(QStringLiteral("miLoad"))->trigger();
        QCOMPARE(dialogs->TakeInformations(),
                 (QStringList{QStringLiteral("File saved sucessfully!"), QStringLiteral("File loaded sucessfully!")}));
        QVERIFY(dialogs->errors.isEmpty());
        QCOMPARE(Record().Name, "Nathaniel");
        QCOMPARE(window->Rules().RemainingResourcePoints(), 34);
        ClickTab(StepSkills);
        QCOMPARE(Lines("lbSkills"), QStringList{QStringLiteral("Knowledge (Dream lore) - Lvl: 2")});

        // The printed sheet lists the skill among the ethereal traits with its characteristic
        // shortened, and the essence points field reads 9.
        window->findChild<QAction*>(QStringLiteral("miPrint"))->trigger();
        QVERIFY(dialogs->sheet != nullptr);
        const auto* field = dialogs->sheet->Element(QStringLiteral("qrlNameField"));
        QVERIFY(field != nullptr);
        QCOMPARE(field->Text, QStringLiteral("Nathaniel"));
        const auto& ethereal = dialogs->sheet->Element(QStringLiteral("qrmEtherealTraits"))->Entries;
        QCOMPARE(ethereal.size(), std::size_t{1});
        QCOMPARE(ethereal.front().Text(), std::string("Knowledge (Int), lvl 2"));
        QCOMPARE(dialogs->sheet->Element(QStringLiteral("qrlEssencePointsField"))->Text, QStringLiteral("9"));
    }

    // ------------------------------------------------ unsaved changes

    void unsavedChangesAreNeverDroppedSilently_data() {
        // Three ways to lose the character (Quit, the close box, Load) crossed with five replies
        // to the unsaved-changes question, giving 3 x 5 = 15 rows named like "quit, save fails".
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        for (const char* command : {"quit", "close box", "load"})
            for (const char* answer : {"cancel", "discard", "save", "save cancelled", "save fails"})
                QTest::addRow("%s, %s", command, answer) << QString::fromLatin1(command) << QString::fromLatin1(answer);
    }
    void unsavedChangesAreNeverDroppedSilently() {
        QFETCH(QString, command);
        QFETCH(QString, answer);
        MakeSeraphOfBlandine();
        Type("edName", QStringLiteral("Uriel"));
        ClickTab(StepSkills);
        // The chosen concept and the typed name leave unsaved changes before each command.
        QVERIFY(window->HasUnsavedChanges());

        const QString saved = folder->filePath(QStringLiteral("uriel.hcs"));
        // "save cancelled" and "save fails" both answer Save. They differ only in the name the
        // save dialog then returns.
        dialogs->saveAnswers = {answer == QLatin1String("cancel")    ? TSaveChangesAnswer::Cancel
                                : answer == QLatin1String("discard") ? TSaveChangesAnswer::Discard
                                                                     : TSaveChangesAnswer::Save};
        // Only Discard and a successful save let the command go on. Cancel, a cancelled save
        // dialog and a failed save each stop it.
        const bool goesOn = answer == QLatin1String("discard") || answer == QLatin1String("save");
        if (answer == QLatin1String("save")) dialogs->saveFiles = {saved};
        if (answer == QLatin1String("save cancelled")) dialogs->saveFiles = {QString()};
        // A path under folders that do not exist, so the save itself fails.
        if (answer == QLatin1String("save fails"))
            dialogs->saveFiles = {folder->filePath(QStringLiteral("no/such/dir/x.hcs"))};
        // Only a load that goes on opens a file dialog, so only then is a file queued. Queuing one
        // otherwise would leave an unused answer for cleanup to report.
        if (command == QLatin1String("load") && goesOn)
            dialogs->openFiles = {QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs")};

        if (command == QLatin1String("quit")) window->findChild<QAction*>(QStringLiteral("miQuit"))->trigger();
        if (command == QLatin1String("close box")) window->close();
        if (command == QLatin1String("load")) window->findChild<QAction*>(QStringLiteral("miLoad"))->trigger();

        // Exactly one question per command, whatever the answer.
        QCOMPARE(dialogs->saveQuestions.size(), 1);
        // A stopped load keeps Uriel on Skills, while one that goes on shows Nathaniel on the
        // concept step. Quit and the close box hide the window only when they go on.
        if (command == QLatin1String("load")) {
            QCOMPARE(Record().Name, goesOn ? std::string("Nathaniel") : std::string("Uriel"));
            QCOMPARE(Page(), goesOn ? StepConcept : StepSkills);  // a refusal leaves the user where they were
        } else {
            QCOMPARE(window->isVisible(), !goesOn);
        }
        // The file exists only after a successful save.
        QCOMPARE(QFile::exists(saved), answer == QLatin1String("save"));
        // A failed save shows one error naming x.hcs and no success message, and the changes stay
        // unsaved.
        if (answer == QLatin1String("save fails")) {
            const QStringList errors = dialogs->TakeErrors();
            QCOMPARE(errors.size(), 1);
            QVERIFY2(errors.first().contains(QStringLiteral("x.hcs")), qPrintable(errors.first()));
            QVERIFY(!dialogs->informations.contains(QStringLiteral("File saved sucessfully!")));
            QVERIFY(window->HasUnsavedChanges());
        } else {
            QVERIFY(dialogs->errors.isEmpty());
        }
        // The confirmations expected, in order: the save's first, then the load's.
        QStringList confirmations;
        if (answer == QLatin1String("save")) confirmations << QStringLiteral("File saved sucessfully!");
        if (command == QLatin1String("load") && goesOn) confirmations << QStringLiteral("File loaded sucessfully!");
        QCOMPARE(dialogs->TakeInformations(), confirmations);
    }

    void noQuestionAfterStartSaveOrLoadAndTheTitleFollows() {
        const auto title = [this] { return window->windowHandle()->title(); };
        QCOMPARE(title(), QStringLiteral("Halvane Character Generator"));
        MakeSeraphOfBlandine();
        // An asterisk in the title marks unsaved changes; a save or a load removes it.
        QCOMPARE(title(), QStringLiteral("Halvane Character Generator*"));
        dialogs->saveFiles = {folder->filePath(QStringLiteral("angel.hcs"))};
        window->findChild<QAction*>(QStringLiteral("miSave"))->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        QCOMPARE(title(), QStringLiteral("Halvane Character Generator"));
        // Quit right after a save asks nothing and hides the window, which is shown again so the
        // case can go on.
        window->findChild<QAction*>(QStringLiteral("miQuit"))->trigger();
        QVERIFY(!window->isVisible());
        window->show();

        Type("edName", QStringLiteral("Raphael"));
        QCOMPARE(title(), QStringLiteral("Halvane Character Generator*"));
        // One Discard for the question the typed name raises at load. The quit after the load asks
        // nothing, so there is one question in all.
        dialogs->saveAnswers = {TSaveChangesAnswer::Discard};
        dialogs->openFiles = {folder->filePath(QStringLiteral("angel.hcs"))};
        window->findChild<QAction*>(QStringLiteral("miLoad"))->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File loaded sucessfully!")});
        QCOMPARE(title(), QStringLiteral("Halvane Character Generator"));
        window->findChild<QAction*>(QStringLiteral("miQuit"))->trigger();
        QVERIFY(!window->isVisible());
        QCOMPARE(dialogs->saveQuestions.size(), 1);  // only for the typed name
    }

    void saveThatFailsKeepsTheRecordAndSaysSo() {
        MakeSeraphOfBlandine();
        // Taken before the save, to show that a failed save leaves the record as it was.
        const std::string before = CharacterFingerprint(Record());
        // The bare name becomes taken.hcs, which is a folder, so the save is refused with that
        // name in its message.
        const QString blocked = folder->filePath(QStringLiteral("taken"));
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("taken.hcs")));  // a folder where the file would go
        dialogs->saveFiles = {blocked};
        window->findChild<QAction*>(QStringLiteral("miSave"))->trigger();
        const QStringList errors = dialogs->TakeErrors();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("taken.hcs")), qPrintable(errors.first()));
        QVERIFY(dialogs->informations.isEmpty());
        QCOMPARE(CharacterFingerprint(Record()), before);
        QVERIFY(window->HasUnsavedChanges());

        // A name ending in a slash gets no extension, which would make it a hidden file inside.
        dialogs->saveFiles = {folder->filePath(QStringLiteral("taken.hcs/"))};
        window->findChild<QAction*>(QStringLiteral("miSave"))->trigger();
        const QStringList again = dialogs->TakeErrors();
        QCOMPARE(again.size(), 1);
        QVERIFY2(again.first().endsWith(QStringLiteral("it is a folder, not a file, and was left as it is. Choose "
                                                       "another name.")),
                 qPrintable(again.first()));
        QVERIFY(dialogs->informations.isEmpty());
        // Nothing at all was created inside the folder, hidden files included.
        QCOMPARE(QDir(folder->filePath(QStringLiteral("taken.hcs"))).entryList(QDir::AllEntries | QDir::Hidden |
                                                                             QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(window->HasUnsavedChanges());
    }

    // The other names of a hard-linked file keep the old character: the
    // save says so after its confirmation.
    void saveOverAFileWithOtherNamesTellsTheUser() {
        MakeSeraphOfBlandine();
        const QString file = folder->filePath(QStringLiteral("angel.hcs"));
        const QString other = folder->filePath(QStringLiteral("other-name.hcs"));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        // ::link gives the same file a second name. The save writes a new file under angel.hcs,
        // and the warning follows the success message.
        QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()), 0);
        dialogs->saveFiles = {file};
        window->findChild<QAction*>(QStringLiteral("miSave"))->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        QCOMPARE(dialogs->TakeWarnings(),
                 QStringList{QStringLiteral("The character file \"%1\" had another name (a hard link), which still "
                                            "holds the character as it was before this save: saving writes a new "
                                            "file under this name only.")
                                 .arg(file)});
        QVERIFY(dialogs->errors.isEmpty());
        QVERIFY(!window->HasUnsavedChanges());
        // The second name still reads "old".
        QFile kept(other);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
    }

    // The file holds the character once it is renamed into place; a failure
    // to flush the folder after that is told, and the character counts as
    // saved, so quitting goes on.
    void aSaveThatFailsAfterTheRenameCountsAsSaved() {
        MakeSeraphOfBlandine();
        Type("edName", QStringLiteral("Uriel"));
        const QString file = folder->filePath(QStringLiteral("uriel.hcs"));
        // The current file calls are kept and restored right after the quit, before any check that
        // could end the case early and leave the stub in place for later cases.
        const TFileCalls calls = FileCalls();
        // Fails with EIO for directories only, so the file's own flush succeeds and only the
        // folder flush after the rename fails.
        FileCalls().Fsync = [](int fd) {
            struct stat status {};
            if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) return errno = EIO, -1;
            return SystemFileCalls().Fsync(fd);
        };
        dialogs->saveAnswers = {TSaveChangesAnswer::Save};
        dialogs->saveFiles = {file};
        // Quit asks about unsaved changes. Save writes the file, the folder flush fails, and
        // quitting still goes on.
        window->findChild<QAction*>(QStringLiteral("miQuit"))->trigger();
        FileCalls() = calls;
        // The warning carries the system's text for EIO, and no error or success message is shown.
        QCOMPARE(dialogs->TakeWarnings(),
                 QStringList{QStringLiteral("Saved character file \"%1\", but its folder could not be flushed to "
                                            "disk (Input/output error), so it may not be safe on disk yet.")
                                 .arg(file)});
        QVERIFY(dialogs->errors.isEmpty());
        QVERIFY(dialogs->informations.isEmpty());
        QVERIFY(!window->HasUnsavedChanges());
        QVERIFY(!window->isVisible());
        // Read back through the store: the file holds the character despite the warning.
        THalvaneXMLDAO store;
        store.FileName = file.toStdString();
        QCOMPARE(store.Load()->Name, std::string("Uriel"));
    }

    void fileNamedOnTheCommandLine() {
        window->OpenCharacterFile(QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs"));
        QVERIFY(dialogs->informations.isEmpty());  // the filled window is the confirmation
        QVERIFY(dialogs->errors.isEmpty());
        QCOMPARE(Page(), StepConcept);
        QCOMPARE(Find<QLineEdit>("edName")->text(), QStringLiteral("Nathaniel"));
        // A freshly opened file counts as saved and starts with no history.
        QVERIFY(!window->HasUnsavedChanges());
        QVERIFY(!Find<QAction>("miUndo")->isEnabled());

        // A fresh window for the missing-file half of the case.
        cleanup();
        init();
        // A missing file gives one error naming it and leaves a record with no concept chosen.
        window->OpenCharacterFile(folder->filePath(QStringLiteral("missing.hcs")));
        const QStringList errors = dialogs->TakeErrors();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("missing.hcs")), qPrintable(errors.first()));
        QVERIFY(!Record().Concept);
        QCOMPARE(Find<QComboBox>("cbCharacterConcept")->currentIndex(), -1);
    }

    void loadTellsWhatItLeftOut() {
        QFile sample(QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        QByteArray text = sample.readAll();
        QByteArray unknown;
        // Twelve skills the program does not know, Juggling 1 to Juggling 12, inserted at the
        // start of the sample's Skills element.
        for (int i = 1; i <= 12; ++i)
            unknown += "<Skill description=\"Juggling " + QByteArray::number(i) + "\" specification=\"\" level=\"1\"/>";
        text.replace("<Skills>", "<Skills>" + unknown);
        const QString file = folder->filePath(QStringLiteral("unknown.hcs"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
        out.close();

        dialogs->openFiles = {file};
        window->findChild<QAction*>(QStringLiteral("miLoad"))->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File loaded sucessfully!")});
        // One warning names the first ten and then says "and 2 more" for 12 - 10. Juggling 10 is
        // present and Juggling 11 absent, so the list is cut after the tenth entry.
        const QStringList warnings = dialogs->TakeWarnings();
        QCOMPARE(warnings.size(), 1);
        const QString warning = warnings.first();
        QVERIFY2(warning.contains(QStringLiteral("skill \"Juggling 1\"")), qPrintable(warning));
        QVERIFY2(warning.contains(QStringLiteral("skill \"Juggling 10\"")), qPrintable(warning));
        QVERIFY2(!warning.contains(QStringLiteral("Juggling 11")), qPrintable(warning));
        QVERIFY2(warning.contains(QStringLiteral("and 2 more")), qPrintable(warning));
        QVERIFY2(warning.contains(QStringLiteral("Saving the character will not keep them.")), qPrintable(warning));
        QCOMPARE(Record().Name, "Nathaniel");

        // A file with nothing unknown loads without a warning.
        dialogs->openFiles = {QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs")};
        window->findChild<QAction*>(QStringLiteral("miLoad"))->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File loaded sucessfully!")});
        QVERIFY(dialogs->warnings.isEmpty());
    }

    // What a load replaced is said like what it left out; a file name is
    // shown escaped, on one line.
    void loadTellsWhatItReplacedAndNamesFilesEscaped() {
        // A sample declared as windows-1252 that holds bytes invalid in it. The load still
        // succeeds and warns once, giving where the first replacement happened.
        dialogs->openFiles = {QStringLiteral(HALVANE_TEST_DATA_DIR "/store/match/windows-1252.hcs")};
        window->findChild<QAction*>(QStringLiteral("miLoad"))->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File loaded sucessfully!")});
        const QStringList warnings = dialogs->TakeWarnings();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QStringLiteral(
                     "text that is not valid windows-1252 was replaced by \"\uFFFD\" at line 12, column 58")),
                 qPrintable(warnings.first()));
        QCOMPARE(Record().Name, "Zo\xC3\xAB \xE2\x82\xAC");

        // A name containing a newline and an escape character. The error shows them as \n and
        // \x1B, so the message stays on one line with no control characters.
        window->OpenCharacterFile(folder->filePath(QStringLiteral("two\nlines\x1B.hcs")));
        const QStringList errors = dialogs->TakeErrors();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("two\\nlines\\x1B.hcs")), qPrintable(errors.first()));
        QVERIFY2(!errors.first().contains(QLatin1Char('\n')) && !errors.first().contains(QChar(0x1B)),
                 qPrintable(errors.first()));
    }

    void exportPdfThroughTheSaveDialog() {
        window->findChild<QAction*>(QStringLiteral("miExportPdf"))->trigger();
        QCOMPARE(dialogs->TakeErrors(),
                 QStringList{QStringLiteral("You must choose a concept before printing the character sheet.")});
        QVERIFY(dialogs->lastSaveRequest.Title.isEmpty());  // refused before any dialog

        MakeSeraphOfBlandine();
        // "Uriel/of Dreams" is proposed as "Uriel_of Dreams.pdf", and unlike Save the PDF dialog
        // confirms before overwriting.
        Type("edName", QStringLiteral("Uriel/of Dreams"));
        // "sheet" is written as sheet.pdf, beginning with the %PDF- header.
        dialogs->saveFiles = {folder->filePath(QStringLiteral("sheet"))};
        window->findChild<QAction*>(QStringLiteral("miExportPdf"))->trigger();
        QCOMPARE(dialogs->lastSaveRequest.ProposedName, QStringLiteral("Uriel_of Dreams.pdf"));
        QVERIFY(dialogs->lastSaveRequest.Filter.contains(QStringLiteral("*.pdf")));
        QVERIFY(dialogs->lastSaveRequest.ConfirmOverwrite);
        QFile pdf(folder->filePath(QStringLiteral("sheet.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(dialogs->errors.isEmpty());
        // The confirmation names the file without its folder.
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("Character sheet exported to sheet.pdf.")});
    }

    // An existing file is replaced only when the user says so: asked by the
    // dialog about the name typed, or by the window about the name it made
    // by adding ".pdf", once either way. No writes nothing.
    void exportPdfAsksBeforeReplacingAFile() {
        MakeSeraphOfBlandine();
        const QString pdf = folder->filePath(QStringLiteral("sheet.pdf"));
        const QByteArray old = "%PDF-1.4\n% an old sheet\n%%EOF\n";
        struct TCase {
            const char* What;
            QString Typed;
        };
        // Once with the .pdf name typed and once without it. In the second row the window adds
        // .pdf itself, and both rows end at sheet.pdf.
        for (const TCase& k : {TCase{"typed with .pdf", pdf}, TCase{"typed without", folder->filePath(QStringLiteral("sheet"))}}) {
            QVERIFY(WriteBytes(pdf, old));
            // No, then the dialog (back again) is cancelled.
            dialogs->saveFiles = {k.Typed, QString()};
            dialogs->replaceAnswers = {false};
            window->findChild<QAction*>(QStringLiteral("miExportPdf"))->trigger();
            // std::exchange reads and clears the recorded questions in one step; either way there
            // is one question, about sheet.pdf.
            QCOMPARE(std::exchange(dialogs->replaceQuestions, {}), QStringList{pdf});
            // The window's No brings the dialog back with the name it asked about.
            QCOMPARE(dialogs->lastSaveRequest.ProposedName, k.Typed == pdf ? QStringLiteral("character.pdf") : pdf);
            // After the refusal the old bytes remain, and no temporary file is left beside them.
            QCOMPARE(ReadBytes(pdf), old);
            QCOMPARE(Entries(), QStringList{QStringLiteral("sheet.pdf")});
            QVERIFY2(dialogs->informations.isEmpty() && dialogs->errors.isEmpty(), k.What);

            // After Yes the sheet replaces the old file: more than ten times its 30 bytes, ending
            // in %%EOF, and still nothing else in the folder.
            dialogs->saveFiles = {k.Typed};
            dialogs->replaceAnswers = {true};
            window->findChild<QAction*>(QStringLiteral("miExportPdf"))->trigger();
            QCOMPARE(std::exchange(dialogs->replaceQuestions, {}), QStringList{pdf});
            const QByteArray sheet = ReadBytes(pdf);
            QVERIFY2(sheet.startsWith("%PDF-") && sheet.size() > 10 * old.size(), k.What);
            QVERIFY2(sheet.trimmed().endsWith("%%EOF"), k.What);
            QCOMPARE(Entries(), QStringList{QStringLiteral("sheet.pdf")});
            QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("Character sheet exported to sheet.pdf.")});
        }
    }

    // The program's own dialogs: the save dialog asks before it accepts an
    // existing file only when told to, Save's never; the window's own
    // question has No as its default, as the dialog's has.
    void standardDialogsAskBeforeReplacingOnlyWhenTold() {
        const QString taken = folder->filePath(QStringLiteral("taken.pdf"));
        QVERIFY(WriteBytes(taken, "old"));
        const QString question = QStringLiteral("taken.pdf already exists.\nDo you want to replace it?");
        // Makes Qt use its own file dialog instead of the platform's, so it is a QFileDialog
        // widget that TModalAnswers finds as the active modal widget. The attribute is reset at
        // the end, so later cases get the default.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        TStandardDialogs standard;
        struct TCase {
            const char* What;
            bool Confirm;
            std::deque<QMessageBox::StandardButton> Buttons;
            bool Accepted;
            QStringList Asked;
        };
        // Without confirmation the existing file is accepted with no question. Told to confirm,
        // Yes accepts after one question; No leaves the dialog up, so it is seen again and
        // rejected, and no name comes back.
        for (const TCase& k : {TCase{"as Save", false, {}, true, {}},
                               TCase{"told to confirm, Yes", true, {QMessageBox::Yes}, true, {question}},
                               TCase{"told to confirm, No", true, {QMessageBox::No}, false, {question}}}) {
            // A new answerer for each row, so its file-dialog count starts at zero and the first
            // dialog it sees is accepted.
            TModalAnswers answers;
            answers.buttons = k.Buttons;
            const QString chosen = standard.SaveFileName(
                window.get(), TFileDialogRequest{QStringLiteral("Export"), QStringLiteral("PDF documents (*.pdf)"), {},
                                                 taken, k.Confirm});
            // Compared by canonical path, so a temporary folder reached through a symbolic link
            // still matches; an empty result stays empty.
            QVERIFY2((chosen.isEmpty() ? QString() : QFileInfo(chosen).canonicalFilePath()) ==
                         (k.Accepted ? QFileInfo(taken).canonicalFilePath() : QString()),
                     k.What);
            QVERIFY2(answers.asked == k.Asked, k.What);
        }
        {
            // NoButton presses Return. The window's own replace question must have No as its
            // default, so the answer is false.
            TModalAnswers answers;
            answers.buttons = {QMessageBox::NoButton};
            QVERIFY(!standard.AskReplaceFile(window.get(), taken));
            QCOMPARE(answers.asked, QStringList{question});
        }
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
        // None of the rows touched the file.
        QCOMPARE(ReadBytes(taken), QByteArray("old"));
    }

    // Typing the name of a character file, and saying yes to replacing it,
    // still leaves the character as it was.
    void exportPdfNeverReplacesACharacterFile() {
        MakeSeraphOfBlandine();
        Type("edName", QStringLiteral("Uriel"));
        const QString character = folder->filePath(QStringLiteral("Uriel.hcs"));
        dialogs->saveFiles = {character};
        window->findChild<QAction*>(QStringLiteral("miSave"))->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        const QByteArray saved = ReadBytes(character);
        QVERIFY(saved.contains("<Character"));

        dialogs->saveFiles = {character};
        // The player says Yes to replacing, yet the window refuses because the target is the
        // character file the sheet is made from. That file keeps its saved bytes, and nothing else
        // appears in the folder.
        dialogs->replaceAnswers = {true};
        window->findChild<QAction*>(QStringLiteral("miExportPdf"))->trigger();
        QCOMPARE(dialogs->replaceQuestions, QStringList{character});
        QCOMPARE(dialogs->TakeErrors(),
                 QStringList{QStringLiteral("Cannot write PDF file \"%1\": it is the character file the sheet is "
                                            "made from; nothing was written.")
                                 .arg(character)});
        QVERIFY(dialogs->informations.isEmpty());
        QCOMPARE(ReadBytes(character), saved);
        QCOMPARE(Entries(), QStringList{QStringLiteral("Uriel.hcs")});
    }

    void typedTextIsNeverCutSilently() {
        ChooseText("cbCharacterConcept", QStringLiteral("Angel"));
        // 40000 characters exceed QLineEdit's default limit of 32767, so the record holds them all
        // only if that limit no longer applies. Inserting one more gives 40001.
        const QString longName(40000, QLatin1Char('n'));
        Find<QLineEdit>("edName")->setText(longName);
        QCOMPARE(Record().Name.size(), std::size_t{40000});
        Find<QLineEdit>("edName")->insert(QStringLiteral("!"));
        QCOMPARE(Record().Name.size(), std::size_t{40001});
    }

    // ------------------------------------------------------------ undo

    void buyRemoveAndConceptChangeUndoneAndRedone() {
        auto* undo = Find<QAction>("miUndo");
        auto* redo = Find<QAction>("miRedo");
        MakeSeraphOfBlandine();
        Type("edName", QStringLiteral("Uriel"));
        // Each undoable change names itself in the Undo caption.
        QCOMPARE(undo->text(), QStringLiteral("&Undo Edit Name"));
        ClickTab(StepSkills);
        // Captions kept to compare after undo and redo.
        const QString pointsBefore = Find<QGroupBox>("gbSkills")->title();
        ChooseText("cbAvailableSkills", QStringLiteral("Knowledge"));
        Type("edSkillSpecification", QStringLiteral("Dream lore"));
        Type("edSkillLevel", QStringLiteral("2"));
        Click("btSkillBuy");
        const QStringList bought{QStringLiteral("Knowledge (Dream lore) - Lvl: 2")};
        const QString pointsAfter = Find<QGroupBox>("gbSkills")->title();
        QVERIFY(pointsAfter != pointsBefore);
        QCOMPARE(undo->text(), QStringLiteral("&Undo Buy Skill"));
        SelectLine("lbSkills", 0);
        Click("btSkillRemove");
        QCOMPARE(Lines("lbSkills"), QStringList{});
        QCOMPARE(undo->text(), QStringLiteral("&Undo Remove Skill"));

        undo->trigger();
        QCOMPARE(Page(), StepSkills);  // the active step stays
        QCOMPARE(Lines("lbSkills"), bought);
        QCOMPARE(Find<QGroupBox>("gbSkills")->title(), pointsAfter);
        // A second undo takes back the purchase too. The Discords caption, like every resources
        // caption, returns to the figure from before the purchase.
        undo->trigger();
        QCOMPARE(Lines("lbSkills"), QStringList{});
        QCOMPARE(Find<QGroupBox>("gbDiscords")->title(), pointsBefore);
        QCOMPARE(redo->text(), QStringLiteral("&Redo Buy Skill"));
        redo->trigger();
        QCOMPARE(Lines("lbSkills"), bought);
        QCOMPARE(Find<QGroupBox>("gbSkills")->title(), pointsAfter);
        // Redoing the removal empties the list and leaves nothing to redo. One undo then brings
        // the skill back for the concept part.
        redo->trigger();
        QCOMPARE(Lines("lbSkills"), QStringList{});
        QVERIFY(!redo->isEnabled());
        undo->trigger();

        // A concept change clears kind, superior, name and every resource; undo brings them all back.
        ClickTab(StepConcept);
        // The record with the angel, the skill and the name, to compare after undoing the concept
        // change.
        const std::string withAngel = CharacterFingerprint(Record());
        ChooseText("cbCharacterConcept", QStringLiteral("Mundane"));
        QVERIFY(!Pages()->IsTabVisible(StepSongs));
        QCOMPARE(Record().Resources.Count(), 1);  // only the mortal's own vessel
        // That one remaining resource is a vessel.
        QVERIFY(dynamic_cast<const TVessel*>(Record().Resources.Items(0)) != nullptr);
        QCOMPARE(undo->text(), QStringLiteral("&Undo Choose Concept"));
        // Undo restores the whole record, fingerprint for fingerprint, and every choice and field
        // on the concept page.
        undo->trigger();
        QCOMPARE(CharacterFingerprint(Record()), withAngel);
        QCOMPARE(Find<QComboBox>("cbCharacterConcept")->currentText(), QStringLiteral("Angel"));
        QCOMPARE(Find<QComboBox>("cbCelestialKind")->currentText(), QStringLiteral("Seraphim"));
        QCOMPARE(Find<QComboBox>("cbSuperior")->currentText(), QStringLiteral("Blandine"));
        QCOMPARE(Find<QLineEdit>("edName")->text(), QStringLiteral("Uriel"));
        for (int step : {StepAttunements, StepSongs, StepArtifacts}) QVERIFY(Pages()->IsTabVisible(step));
        ClickTab(StepAttunements);
        QCOMPARE(Lines("lbAttunements"), QStringList{QStringLiteral("Seraphim of Dreams")});  // granted again
        QCOMPARE(Find<QGroupBox>("gbAttunements")->title(), pointsAfter);
        ClickTab(StepSkills);
        QCOMPARE(Lines("lbSkills"), bought);

        // Back to the very start: no concept, so the window is back on the
        // concept step, its controls as they were.
        while (undo->isEnabled()) undo->trigger();
        QVERIFY(!Record().Concept);
        QCOMPARE(Page(), StepConcept);
        QCOMPARE(Find<QComboBox>("cbCharacterConcept")->currentIndex(), -1);
        // With no concept the kind list is empty and the description blank. Being back at the
        // start also counts as having no unsaved changes.
        QCOMPARE(Find<QComboBox>("cbCelestialKind")->count(), 0);
        QVERIFY(Find<QPlainTextEdit>("mmBriefDescription")->toPlainText().isEmpty());
        QVERIFY(!window->HasUnsavedChanges());
        QVERIFY(dialogs->errors.isEmpty());
    }

    // Undo and Redo never leave the window on a step the record cannot
    // reach; a step before the first unfinished one stays where it is.
    void undoAndRedoFallBackToTheFirstUnfinishedStep() {
        auto* undo = Find<QAction>("miUndo");
        auto* redo = Find<QAction>("miRedo");
        MakeSeraphOfBlandine();
        Click("btNext1");
        Type("edCorporealForces", QStringLiteral("2"));
        Type("edAttribute1", QStringLiteral("3"));
        QVERIFY(!Find<QLineEdit>("edBodyHits")->text().isEmpty());
        // Two Yes answers for the forces and characteristics questions when leaving for Skills.
        // The recorded questions are then cleared.
        dialogs->answers = {true, true};
        ClickTab(StepSkills);
        dialogs->questions.clear();
        QCOMPARE(Page(), StepSkills);

        struct Case {
            QAction* action;
            QString caption;
            int page;
        };
        // Each row gives the action, its caption before triggering and the step shown afterwards.
        // The first three undos keep Skills reachable. Undoing the superior leaves an angel that
        // cannot leave the concept step, so the window falls back there, and the redo stays on it.
        const Case cases[] = {
            {undo, QStringLiteral("&Undo Settle Resource Points"), StepSkills},  // the record still reaches Skills
            {undo, QStringLiteral("&Undo Edit Characteristics"), StepSkills},
            {undo, QStringLiteral("&Undo Edit Forces"), StepSkills},
            {undo, QStringLiteral("&Undo Choose Superior"), StepConcept},  // an angel without a superior
            {redo, QStringLiteral("&Redo Choose Superior"), StepConcept},  // a redo never moves forward
        };
        for (const Case& c : cases) {
            QCOMPARE(c.action->text(), c.caption);
            c.action->trigger();
            QCOMPARE(Page(), c.page);
        }
        // The redo brought the superior back.
        QVERIFY(Record().Superior() != nullptr);

        // Back without a concept, the forces step shows nothing of the old record.
        ClickTab(StepForces);
        // The forces page still shows the record's values before everything is undone.
        QVERIFY(!Find<QLineEdit>("edBodyHits")->text().isEmpty());
        while (undo->isEnabled()) undo->trigger();
        QCOMPARE(Page(), StepConcept);
        // SetCurrentIndex on the page control reaches Forces without a tab click. The page then
        // shows no body hits and 0 forces, nothing left from the undone record.
        Find<TPageControl>("pcCharacterCreationSteps")->SetCurrentIndex(StepForces);
        QCOMPARE(Find<QLineEdit>("edBodyHits")->text(), QString());
        QCOMPARE(Find<QLineEdit>("edCorporealForces")->text(), QStringLiteral("0"));
        QVERIFY(dialogs->errors.isEmpty());
    }

    void leavingTheForcesStepIsAStepToo() {
        MakeSeraphOfBlandine();
        Click("btNext1");
        SpendNineForces();
        // Points before settling, to show that the undo restores them.
        const std::int32_t before = Record().ResourcePoints;
        Click("btNext2");  // settles the resource points from the forces
        QCOMPARE(Page(), StepAttunements);
        QVERIFY(Record().ResourcePoints != before);
        QCOMPARE(Find<QAction>("miUndo")->text(), QStringLiteral("&Undo Settle Resource Points"));
        Find<QAction>("miUndo")->trigger();
        QCOMPARE(Record().ResourcePoints, before);
        // Undoing the settle keeps the window on Attunements, and the caption shows the points
        // remaining after the undo.
        QCOMPARE(Page(), StepAttunements);
        QCOMPARE(Find<QGroupBox>("gbAttunements")->title(),
                 QStringLiteral("Resources: %1").arg(window->Rules().RemainingResourcePoints()));
    }

    // The strip follows every change, undo and load, tells a screen reader,
    // and its list leads to a step through the same check as that step's tab.
    void stillToDoStripFollowsTheRecordAndLeadsThere() {
        TToDoStrip* strip = window->StillToDoStrip();
        // The tooltip holds the full list text. The strip's own text equals it when nothing had to
        // be cut off.
        const auto text = [strip] { return strip->toolTip(); };
        QCOMPARE(strip->accessibleName(), QStringLiteral("Still to do"));
        QCOMPARE(text(), QStringLiteral("Still to do (1): choose a character concept"));
        QCOMPARE(strip->text(), text());  // it fits: nothing is cut off

        // Records each announcement the strip makes for a screen reader.
        QSignalSpy spy(strip, &TToDoStrip::Announced);
        ChooseText("cbCharacterConcept", QStringLiteral("Angel"));
        ChooseText("cbCelestialKind", QStringLiteral("Seraphim"));
        Type("edName", QStringLiteral("Uriel"));  // changes nothing on the list: nothing to announce
        QStringList announced;
        // Two announcements, one per choice; the accessible description holds the latest one.
        for (const QList<QVariant>& call : spy) announced << call.at(0).toString();
        QCOMPARE(strip->accessibleDescription(), announced.value(1));
        // The count stays at 2 after the kind is chosen, because the header shows the count and
        // only the first item, and a new first item takes its place.
        QCOMPARE(announced, (QStringList{QStringLiteral("Still to do (2): choose a celestial kind"),
                                         QStringLiteral("Still to do (2): choose a superior")}));
        QCOMPARE(text(), QStringLiteral("Still to do (2): choose a superior"));

        // Saved unfinished on purpose, as players do.
        const QString file = folder->filePath(QStringLiteral("unfinished.hcs"));
        dialogs->saveFiles = {file};
        Find<QAction>("miSave")->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});

        // With the superior chosen, only the forces remain: 9 to spend.
        ChooseText("cbSuperior", QStringLiteral("Blandine"));
        QCOMPARE(text(), QStringLiteral("Still to do (1): spend 9 force points"));
        // Undo brings the superior item back.
        Find<QAction>("miUndo")->trigger();
        QCOMPARE(text(), QStringLiteral("Still to do (2): choose a superior"));

        // The list shows every item; choosing one is a tab click on its step:
        // the concept step refuses to be left without a superior.
        QTest::mouseClick(strip, Qt::LeftButton);
        // The click opens this list menu, which appears a moment later, hence QTRY_VERIFY.
        auto* list = window->findChild<QMenu*>(QStringLiteral("mnStillToDo"));
        QVERIFY(list != nullptr);
        QTRY_VERIFY(list->isVisible());
        QStringList entries;
        for (QAction* entry : list->actions()) entries << entry->text();
        QCOMPARE(entries, (QStringList{QStringLiteral("Concept: choose a superior"),
                                       QStringLiteral("Forces and Characteristics: spend 9 force points")}));
        // Choosing the forces entry acts as a click on the forces tab, so the concept step refuses
        // with its usual error and stays put.
        list->actions().at(1)->trigger();
        list->close();
        QCOMPARE(dialogs->TakeErrors(), QStringList{QStringLiteral("You must choose a superior!")});
        QCOMPARE(Page(), StepConcept);

        // Redo restores the superior. Ctrl+T, the Edit menu's command, opens the same list, now
        // with one entry, which leads to Forces.
        Find<QAction>("miRedo")->trigger();
        QCOMPARE(text(), QStringLiteral("Still to do (1): spend 9 force points"));
        auto* command = Find<QAction>("miStillToDo");
        QCOMPARE(command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        QVERIFY(Find<QMenu>("miEdit")->actions().contains(command));
        QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(list->actions().size(), 1);
        list->actions().at(0)->trigger();
        list->close();
        QCOMPARE(Page(), StepForces);
        // With 2 forces typed, 9 - 2 = 7 remain, and the count rises to 3.
        Type("edCorporealForces", QStringLiteral("2"));
        QCOMPARE(text(), QStringLiteral("Still to do (3): spend 7 force points"));

        // A load shows the loaded character's list.
        dialogs->saveAnswers = {TSaveChangesAnswer::Discard};
        // Discard answers the load's question. The unfinished file brings its own list back, with
        // the superior still to choose.
        dialogs->openFiles = {file};
        Find<QAction>("miLoad")->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File loaded sucessfully!")});
        QCOMPARE(text(), QStringLiteral("Still to do (2): choose a superior"));
    }

    // A character from a file that breaks a rule says so on the strip, first,
    // and in the title; it still saves, as work in progress does; mended on
    // its step, it is complete.
    void aCharacterThatBreaksARuleSaysSoAndStillSaves() {
        TToDoStrip* strip = window->StillToDoStrip();
        // A file holding a discord at level 9, above the 6 allowed.
        window->OpenCharacterFile(QStringLiteral(HALVANE_TEST_DATA_DIR "/rules/discord-level-9.hcs"));
        const QString rule = QStringLiteral(
            "discord Fear (Heights): The discord level must be greater than 0 and lesser than 6 (included).");
        // The broken rule comes first, under its own heading, and the title says so too. The last
        // item is the resource points left unspent.
        QCOMPARE(strip->toolTip(), QStringLiteral("Breaks a rule (1): ") + rule);
        QCOMPARE(window->windowHandle()->title(), QStringLiteral("Halvane Character Generator (breaks a rule)"));
        QCOMPARE(strip->Items().front().Text, rule.toStdString());
        QCOMPARE(strip->Items().back().Text, std::string("spend 24 resource points"));

        // Saving keeps the character as it is: the written bytes equal the sample's.
        const QString file = folder->filePath(QStringLiteral("broken.hcs"));
        dialogs->saveFiles = {file};
        Find<QAction>("miSave")->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        QCOMPARE(ReadBytes(file), ReadBytes(QStringLiteral(HALVANE_TEST_DATA_DIR "/rules/discord-level-9.hcs")));

        // Setting the discord to level 1 on its step clears the list. The title then shows only
        // the unsaved marker.
        ClickTab(StepDiscords);
        DoubleClickLine("lbDiscords", 0);
        Type("edDiscordLevel", QStringLiteral("1"));
        Click("btDiscordBuy");
        QCOMPARE(strip->toolTip(), QStringLiteral("The character is complete."));
        QCOMPARE(window->windowHandle()->title(), QStringLiteral("Halvane Character Generator*"));
    }

    // Changing the kind under the same superior gives the new kind's
    // attunement free and takes the old one's: the points left and the list
    // are the same after a save and a load.
    void aKindChangedUnderTheSuperiorComesBackTheSame() {
        MakeSeraphOfBlandine();
        Click("btNext1");
        SpendNineForces();
        Click("btNext2");
        QCOMPARE(Page(), StepAttunements);
        ClickTab(StepConcept);
        // Changing Seraphim to Cherubim under Blandine swaps the granted attunement and leaves the
        // 36 points unchanged.
        ChooseText("cbCelestialKind", QStringLiteral("Cherubim"));
        ClickTab(StepAttunements);
        QCOMPARE(Lines("lbAttunements"), QStringList{QStringLiteral("Cherubim of Dreams")});
        const QString caption = Find<QGroupBox>("gbAttunements")->title();
        QCOMPARE(caption, QStringLiteral("Resources: 36"));
        const QString list = window->StillToDoStrip()->toolTip();

        // Saved and reopened, the caption and the strip text match those from before.
        const QString file = folder->filePath(QStringLiteral("cherub.hcs"));
        dialogs->saveFiles = {file};
        Find<QAction>("miSave")->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        window->OpenCharacterFile(file);
        ClickTab(StepAttunements);
        QCOMPARE(Find<QGroupBox>("gbAttunements")->title(), caption);
        QCOMPARE(window->StillToDoStrip()->toolTip(), list);
    }

    void historyFollowsSaveAndLoad() {
        auto* undo = Find<QAction>("miUndo");
        MakeSeraphOfBlandine();
        dialogs->saveFiles = {folder->filePath(QStringLiteral("angel.hcs"))};
        window->findChild<QAction*>(QStringLiteral("miSave"))->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        QVERIFY(undo->isEnabled());  // saving keeps the history
        Type("edWord", QStringLiteral("Dreams"));
        QVERIFY(window->HasUnsavedChanges());
        undo->trigger();
        QVERIFY(!window->HasUnsavedChanges());  // back at the saved state: no marker, no question
        QCOMPARE(window->windowHandle()->title(), QStringLiteral("Halvane Character Generator"));
        // One more undo goes past the saved state, so the record is unsaved again.
        undo->trigger();
        QVERIFY(window->HasUnsavedChanges());

        // The load asks once and empties the history; the quit afterwards asks nothing.
        dialogs->saveAnswers = {TSaveChangesAnswer::Discard};
        dialogs->openFiles = {folder->filePath(QStringLiteral("angel.hcs"))};
        window->findChild<QAction*>(QStringLiteral("miLoad"))->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File loaded sucessfully!")});
        QVERIFY(!undo->isEnabled());  // a loaded character starts a fresh history
        QVERIFY(!Find<QAction>("miRedo")->isEnabled());
        window->findChild<QAction*>(QStringLiteral("miQuit"))->trigger();
        QVERIFY(!window->isVisible());
        QCOMPARE(dialogs->saveQuestions.size(), 1);
    }

    // File, New Random Character: the unsaved-changes question of Load,
    // then the dialog; the character it makes replaces the record as one
    // step of the history, on the Concept step, unsaved and of no file.
    void newRandomCharacterAsksLikeLoadAndIsOneStep() {
        auto* random = Find<QAction>("miNewRandom");
        QCOMPARE(random->text(), QStringLiteral("New &Random Character..."));
        // The expected character is made from the same request beforehand. Comparing fingerprints
        // relies on MakeRandomCharacter giving the same character for the same seed and concept.
        TRandomCharacterRequest request;
        request.Seed = 7;
        request.Concept = ConceptRow::Demon;
        const std::string made = CharacterFingerprint(*MakeRandomCharacter(request));

        // Nothing to lose yet: no question, and a cancelled dialog changes nothing.
        dialogs->randomAnswers = {std::nullopt};
        // A cancelled dialog (nullopt) with nothing unsaved: the dialog is asked once, with no
        // save question and no history step.
        random->trigger();
        QCOMPARE(dialogs->randomAsked, 1);
        QVERIFY(dialogs->saveQuestions.isEmpty());
        QVERIFY(!Find<QAction>("miUndo")->isEnabled());

        MakeSeraphOfBlandine();
        ClickTab(StepForces);
        QCOMPARE(Page(), StepForces);
        const std::string seraph = CharacterFingerprint(Record());
        // The undo caption before the random character, to compare after undoing it.
        const std::string undoBefore = window->History().UndoName();
        // Cancel keeps the seraph and never shows the dialog.
        dialogs->saveAnswers = {TSaveChangesAnswer::Cancel};
        random->trigger();
        QCOMPARE(dialogs->saveQuestions.size(), 1);
        QCOMPARE(dialogs->randomAsked, 1);
        QCOMPARE(CharacterFingerprint(Record()), seraph);

        // After Discard the dialog answers with the request, and the record becomes the made
        // character, shown on the concept step.
        dialogs->saveAnswers = {TSaveChangesAnswer::Discard};
        dialogs->randomAnswers = {request};
        random->trigger();
        QCOMPARE(dialogs->randomAsked, 2);
        QCOMPARE(CharacterFingerprint(Record()), made);
        QCOMPARE(Page(), StepConcept);
        QCOMPARE(Find<QComboBox>("cbCharacterConcept")->currentText(), QStringLiteral("Demon"));
        QCOMPARE(Find<QLineEdit>("edName")->text(), QString::fromStdString(Record().Name));
        QVERIFY(window->HasUnsavedChanges());
        QCOMPARE(window->windowHandle()->title(), QStringLiteral("Halvane Character Generator*"));
        QCOMPARE(Find<QAction>("miUndo")->text(), QStringLiteral("&Undo New Random Character"));
        // A complete character: every step may be visited.
        for (int step = StepForces; step <= StepDiscords; ++step) {
            // Hidden steps are skipped. Each visible one is reached by its tab with no question,
            // since nothing is left unspent.
            if (!Pages()->IsTabVisible(step)) continue;
            ClickTab(step);
            QCOMPARE(Page(), step);
        }
        QVERIFY(dialogs->questions.isEmpty());

        // Undo restores the seraph and the history as it was, and redo brings the random character
        // back.
        Find<QAction>("miUndo")->trigger();
        QCOMPARE(CharacterFingerprint(Record()), seraph);
        QCOMPARE(window->History().UndoName(), undoBefore);
        Find<QAction>("miRedo")->trigger();
        QCOMPARE(CharacterFingerprint(Record()), made);

        // Save asks for a file: the random character belongs to none.
        dialogs->saveFiles = {folder->filePath(QStringLiteral("demon.hcs"))};
        Find<QAction>("miSave")->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        // The file holds exactly what the store writes for the record.
        QCOMPARE(THalvaneXMLDAO().SaveToString(Record()),
                 std::string(ReadBytes(folder->filePath(QStringLiteral("demon.hcs"))).toStdString()));
    }

    // The program's own dialog: the seed it shows is the one it returns,
    // "Roll again" draws another, and the concept chosen goes with it.
    void standardRandomDialogShowsItsSeed() {
        TStandardDialogs standard;
        QString firstSeed, secondSeed, summary;
        bool answered = false;
        // Runs once the dialog's own event loop has started. A failing QVERIFY inside only leaves
        // the lambda, so answered shows whether it ran to the end.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            auto* seed = dialog->findChild<QLabel*>(QStringLiteral("lbRandomSeed"));
            firstSeed = seed->text();
            // Roll again changes the seed shown, and the dialog must return the second seed.
            dialog->findChild<QPushButton*>(QStringLiteral("btRollAgain"))->click();
            secondSeed = seed->text();
            auto* concept_ = dialog->findChild<QComboBox*>(QStringLiteral("cbRandomConcept"));
            QCOMPARE(concept_->itemText(0), QStringLiteral("Any"));
            // Row 0 is Any, followed by the 9 concepts; hence the count of 10 and the index 1 +
            // ConceptRow::Undead.
            QCOMPARE(concept_->count(), 10);
            concept_->setCurrentIndex(1 + ConceptRow::Undead);
            summary = dialog->findChild<QLabel*>(QStringLiteral("lbRandomCharacter"))->text();
            answered = true;
            dialog->accept();
        });
        const auto request = standard.AskRandomCharacter(window.get());
        QVERIFY(answered);
        QVERIFY(request.has_value());
        QVERIFY(firstSeed != secondSeed);
        QCOMPARE(QString::number(request->Seed), secondSeed);
        QCOMPARE(request->Concept, std::optional<std::uint8_t>(ConceptRow::Undead));
        QVERIFY2(summary.contains(QStringLiteral("Undead")), qPrintable(summary));
        // The summary starts with the name the returned request produces.
        QVERIFY2(summary.startsWith(QString::fromStdString(MakeRandomCharacter(*request)->Name)), qPrintable(summary));
    }

    void fieldUndoComesFirstInATextField() {
        ChooseText("cbCharacterConcept", QStringLiteral("Angel"));
        auto* name = Find<QLineEdit>("edName");
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Uriel"));
        QCOMPARE(Find<QAction>("miUndo")->text(), QStringLiteral("&Undo Edit Name"));
        // Ctrl+Z with the focus in the field undoes the field's typing and also removes the Edit
        // Name step, so Choose Concept is next to undo.
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(name->text(), QString());
        QCOMPARE(Record().Name, "");
        // The typing is gone, so the step it made is gone too.
        QCOMPARE(Find<QAction>("miUndo")->text(), QStringLiteral("&Undo Choose Concept"));
    }

    // Export, undo and the other commands of the window reach it from every
    // control, text fields included, which claim Ctrl+E ("end of line").
    void windowKeysWorkFromEveryControl() {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        MakeSeraphOfBlandine();
        // Three steps with different kinds of controls. On each, the tab strip and every visible,
        // enabled control that takes Tab focus itself get the focus in turn.
        for (int step : {StepConcept, StepSongs, StepVesselsAndServants}) {
            Pages()->SetCurrentIndex(step);
            QList<QWidget*> controls{Pages()->Strip()};
            for (QWidget* w : Pages()->Page(step)->findChildren<QWidget*>())
                if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr)
                    controls << w;
            // At least five controls, so an empty page or a filter that matches nothing cannot
            // pass unnoticed.
            QVERIFY(controls.size() >= 5);
            for (QWidget* control : controls) {
                const QString what = QString::fromLatin1(control->metaObject()->className()) + QLatin1Char(' ') +
                                     control->objectName();
                control->setFocus();
                QCOMPARE(QApplication::focusWidget(), control);
                // Cleared before each press so an old title cannot pass. One empty name is queued
                // to cancel this export.
                dialogs->lastSaveRequest = {};
                dialogs->saveFiles.push_back(QString());  // cancels the export
                QTest::keyClick(control, Qt::Key_E, Qt::ControlModifier);
                // The queued name was used, so the export dialog opened from this very control.
                QVERIFY2(dialogs->saveFiles.empty(), qPrintable(what));
                QCOMPARE(dialogs->lastSaveRequest.Title, QStringLiteral("Export the character sheet..."));
            }
        }
        QCOMPARE(Record().Name, "");  // Ctrl+E typed nothing anywhere
    }

    // Where the platform binds Ctrl+E to "end of line" (X11) a line edit
    // claims it; the offscreen platform does not, so a field here claims it
    // the same way, and the window's shortcut must still run.
    void windowShortcutBeatsAFieldThatClaimsIt() {
        // Accepts ShortcutOverride for Ctrl+E, telling Qt the widget wants the key itself, so a
        // window shortcut on that key does not fire.
        struct TClaimingField : QLineEdit {
            bool event(QEvent* event) override {
                if (event->type() == QEvent::ShortcutOverride &&
                    static_cast<QKeyEvent*>(event)->keyCombination() == (Qt::CTRL | Qt::Key_E)) {
                    event->accept();
                    return true;
                }
                return QLineEdit::event(event);
            }
        };
        // A bare host window, so only TFieldKeys is tested, without the wizard.
        QWidget host;
        auto* field = new TClaimingField;
        field->setParent(&host);
        auto* exportPdf = new QAction(&host);
        exportPdf->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
        host.addAction(exportPdf);
        auto* undo = new QAction(&host);
        auto* redo = new QAction(&host);
        int exports = 0;
        connect(exportPdf, &QAction::triggered, [&exports] { ++exports; });
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(exports, 0);  // claimed, as on X11
        // Once TFieldKeys watches the field, Ctrl+E reaches the action, and no 'e' is typed into
        // the field.
        auto* keys = new TFieldKeys(&host, undo, redo);
        keys->Watch(field);
        QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(exports, 1);
        QCOMPARE(field->text(), QString());
    }

    // In a text field Ctrl+Z first takes back the field's own typing, then
    // the character's last change; Ctrl+Y and Ctrl+Shift+Z the same way forward.
    void undoAndRedoFromATextField() {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        MakeSeraphOfBlandine();
        auto* name = Find<QLineEdit>("edName");
        name->setFocus();
        Keys(QStringLiteral("Uriel"));
        Key(Qt::Key_Z, Qt::ControlModifier);  // the field's typing
        QCOMPARE(name->text(), QString());
        QCOMPARE(Record().Name, "");
        Key(Qt::Key_Y, Qt::ControlModifier);  // the field's typing again
        QCOMPARE(name->text(), QStringLiteral("Uriel"));
        QCOMPARE(Record().Name, "Uriel");
        // The field's own undo again. With nothing left in it, the field has no undo, and the
        // window's Undo names the superior.
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Record().Name, "");
        QVERIFY(!name->isUndoAvailable());
        QCOMPARE(Find<QAction>("miUndo")->text(), QStringLiteral("&Undo Choose Superior"));
        Key(Qt::Key_Z, Qt::ControlModifier);  // nothing left in the field: the character's last change
        QVERIFY(Record().Superior() == nullptr);
        // The window's undo keeps the focus in the field.
        QVERIFY(name->hasFocus());
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // and forward again
        QVERIFY(Record().Superior() != nullptr);
        Key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Record().Superior() == nullptr);
        Key(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(Record().Superior() != nullptr);
        QCOMPARE(name->text(), QString());
    }

    // At start the focus is on the first choice of the Concept step, and Tab
    // runs through the page row by row.
    void startsOnTheConceptAndTabsAsThePageReads() {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(FocusName(), QStringLiteral("cbCharacterConcept"));
        QVERIFY(Find<QComboBox>("cbCharacterConcept")->hasFocus());
        QVERIFY(window->testAttribute(Qt::WA_KeyboardFocusChange));  // the style draws the mark
        // Down on the concept list chooses row 0, the first concept. This is a choice, so no
        // refusal follows.
        Key(Qt::Key_Down);  // a choice, not a refusal
        QVERIFY(dialogs->errors.isEmpty());
        QCOMPARE(Record().Concept, std::optional<std::uint8_t>(0));
        QStringList order;
        for (int i = 0; i < 5; ++i) {
            Key(Qt::Key_Tab);
            order << FocusName();
        }
        // Row by row: name, word, kind, superior, then Next.
        QCOMPARE(order, QStringList({"edName", "edWord", "cbCelestialKind", "cbSuperior", "btNext1"}));
        // A mortal's superior stands in the word's place, and so in the order.
        Find<QComboBox>("cbCharacterConcept")->setFocus();
        // For a mundane, the mortal superior field takes the word's place in the order.
        ChooseText("cbCharacterConcept", QStringLiteral("Mundane"));
        order.clear();
        for (int i = 0; i < 3; ++i) {
            Key(Qt::Key_Tab);
            order << FocusName();
        }
        QCOMPARE(order, QStringList({"edName", "edMortalSuperior", "btNext1"}));
    }

    // Every push button and check box has a mnemonic, none shared on a page
    // or with the menu bar; an Alt key no control has types nothing.
    void mnemonicsAreUniqueOnEveryPage() {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QSet<QString> menu;
        // The three menu bar mnemonics are distinct (a set of size 3) and count as taken on every
        // page.
        for (QAction* action : window->menuBar()->actions())
            menu << QKeySequence::mnemonic(action->text()).toString();
        QCOMPARE(menu.size(), 3);
        // On each page, every push button and check box needs a mnemonic not yet taken on that
        // page or in the menu bar.
        const auto check = [&](int step, const QString& when) {
            QSet<QString> taken = menu;
            for (QAbstractButton* button : Pages()->Page(step)->findChildren<QAbstractButton*>()) {
                if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QCheckBox*>(button)) continue;
                QString key = QKeySequence::mnemonic(button->text()).toString();
                // A check box without a caption of its own has a label that names it.
                if (button->text().isEmpty())
                    for (const QLabel* label : Pages()->Page(step)->findChildren<QLabel*>())
                        if (label->buddy() == button) key = QKeySequence::mnemonic(label->text()).toString();
                const QString what = button->objectName() + QStringLiteral(" (") + when + QLatin1Char(')');
                QVERIFY2(!key.isEmpty(), qPrintable(what + QStringLiteral(" has no mnemonic")));
                QVERIFY2(!taken.contains(key), qPrintable(what + QStringLiteral(" shares ") + key));
                taken << key;
            }
        };
        // Every page is checked as an angel, then the vessel page again in servant mode, where
        // other controls show.
        MakeSeraphOfBlandine();
        for (int step = 0; step < Pages()->Count(); ++step) check(step, QStringLiteral("angel"));
        Find<TRadioGroup>("rgVesselOrServant")->SetItemIndex(1);
        check(StepVesselsAndServants, QStringLiteral("servant"));

        // Alt+B in the Level field buys; Alt+Q, which no control has, types nothing.
        SpendNineForces();
        Pages()->SetCurrentIndex(StepVesselsAndServants);
        for (const char* field : {"edVesselOrServantDescription", "edVesselOrServantLevel", "edVesselCharismaLevel",
                                  "edVesselRoleLevel", "edVesselStatus"})
            Type(field, field == std::string_view("edVesselOrServantDescription") ? QStringLiteral("Dockworker")
                                                                                  : QStringLiteral("1"));
        auto* level = Find<QLineEdit>("edVesselOrServantLevel");
        level->setFocus();
        // Alt+Q matches no mnemonic and must not type a q. Alt+B clicks the buy button while the
        // focus stays in Level.
        Key(Qt::Key_Q, Qt::AltModifier);
        Key(Qt::Key_B, Qt::AltModifier);
        QCOMPARE(level->text(), QStringLiteral("1"));
        QTRY_COMPARE(Lines("lbVessels").size(), 1);  // a mnemonic clicks as a button shows it: a moment later
        QVERIFY2(Lines("lbVessels").front().startsWith(QStringLiteral("Dockworker")),
                 qPrintable(Lines("lbVessels").front()));

        // A mundane's vessel page shows the alter-vessel controls, which are checked as well.
        ChooseText("cbCharacterConcept", QStringLiteral("Mundane"));
        Pages()->SetCurrentIndex(StepVesselsAndServants);
        check(StepVesselsAndServants, QStringLiteral("mortal"));
    }

    // A whole character made with the keyboard alone: no clicks, and no
    // control set by the test; only the boxes go through the seam.
    void keyboardAloneCreatesACharacter_data() {
        // An empty language means English, with no translations loaded.
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("French") << QStringLiteral("fr");
    }
    void keyboardAloneCreatesACharacter() {
        QFETCH(QString, language);
        if (!language.isEmpty()) {
            // The window takes its texts when it is made: a new one, in the language.
            window.reset();
            // LoadTranslations returns the language it loaded; comparing it ensures a translated
            // run really is translated.
            QCOMPARE(LoadTranslations({language.toStdString()}, {QStringLiteral(HALVANE_TRANSLATIONS_DIR)}), language);
            window = std::make_unique<TfrmCharacterCreation>(*dialogs);
            window->show();
        }
        // Keys go to the focus, which starts on the concept list. Down picks the first concept;
        // then come name and word, Down for the first kind and Down for the first superior.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Concept: the first concept, kind and superior offered.
        Key(Qt::Key_Down);
        Key(Qt::Key_Tab);
        Keys(QStringLiteral("Uriel"));
        Key(Qt::Key_Tab);
        Keys(QStringLiteral("Dreams"));
        Key(Qt::Key_Tab);
        Key(Qt::Key_Down);
        Key(Qt::Key_Tab);
        Key(Qt::Key_Down);
        Key(Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("btNext1"));
        Key(Qt::Key_Space);
        QCOMPARE(Page(), StepForces);
        // Forces: every group's forces and characteristics, from its choice.
        const int spread[3] = {2, 3, 4};
        // For each group, Down on the radio buttons selects it; three Tabs reach forces and both
        // characteristics in turn, and three Backtabs return to the radio buttons for the next
        // group.
        for (int g = 0; g < 3; ++g) {
            if (g > 0) Key(Qt::Key_Down);  // the next group
            QVERIFY(qobject_cast<QRadioButton*>(QApplication::focusWidget()) != nullptr);
            for (int value : {spread[g], 2 * spread[g], 2 * spread[g]}) {
                Key(Qt::Key_Tab);
                Keys(QString::number(value));
            }
            for (int i = 0; i < 3; ++i) Key(Qt::Key_Backtab, Qt::ShiftModifier);
        }
        // Ctrl+Tab moves to the next step. Every point is spent, so no question is asked.
        Key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(Page(), StepAttunements);
        Key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(Page(), StepSongs);
        // Songs: the first song offered, at level 1.
        QCOMPARE(FocusName(), QStringLiteral("lbSongs"));
        // From the songs list: Tab to the available songs, Down for the first, then two Tabs to
        // the level.
        Key(Qt::Key_Tab);
        Key(Qt::Key_Down);
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("edSongLevel"));
        Keys(QStringLiteral("1"));
        // Buys through the button's mnemonic, read from its caption in the current language.
        Mnemonic("btSongBuy");
        QTRY_COMPARE(Lines("lbSongs").size(), 1);  // a mnemonic clicks as a button shows it: a moment later
        Key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(Page(), StepSkills);
        // Skills: the first skill offered, at level 1.
        Key(Qt::Key_Tab);
        Key(Qt::Key_Down);
        Key(Qt::Key_Tab);
        // Tab, Down for the first skill, then Tab reaches the level.
        QCOMPARE(FocusName(), QStringLiteral("edSkillLevel"));
        Keys(QStringLiteral("1"));
        Mnemonic("btSkillBuy");
        QTRY_COMPARE(Lines("lbSkills").size(), 1);
        Key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(Page(), StepVesselsAndServants);
        // A vessel: description, level, charisma, role and status.
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        // Three Tabs from the page's first focus reach the description. Each value is typed and
        // followed by Tab, in field order.
        QCOMPARE(FocusName(), QStringLiteral("edVesselOrServantDescription"));
        for (const QString& value : {QStringLiteral("Dockworker"), QStringLiteral("1"), QStringLiteral("1"),
                                     QStringLiteral("1"), QStringLiteral("1")}) {
            Keys(value);
            Key(Qt::Key_Tab);
        }
        Mnemonic("btVesselOrServantBuy");
        QTRY_COMPARE(Lines("lbVessels").size(), 1);
        // Saved with Ctrl+S.
        const QString file = folder->filePath(QStringLiteral("uriel.hcs"));
        // Pushed at the back, so it does not disturb anything already queued; Ctrl+S then saves.
        dialogs->saveFiles.push_back(file);
        Key(Qt::Key_S, Qt::ControlModifier);
        const QStringList informations = dialogs->TakeInformations();
        QCOMPARE(informations.size(), 1);
        // Said in the user's language; in English, exactly so.
        QCOMPARE(informations.front() == QStringLiteral("File saved sucessfully!"), language.isEmpty());
        QVERIFY(dialogs->errors.isEmpty());

        // The file read back holds everything typed: concept 0, name and word, each group's forces
        // and characteristics, one song, one skill and the Dockworker vessel.
        THalvaneXMLDAO store;
        store.FileName = file.toStdString();
        const std::unique_ptr<THalvaneCharacter> saved = store.Load();
        QCOMPARE(saved->Concept, std::optional<std::uint8_t>(0));
        QCOMPARE(saved->Name, "Uriel");
        QCOMPARE(saved->Word, "Dreams");
        QVERIFY(saved->CelestialKind.has_value());
        QVERIFY(saved->Superior() != nullptr);
        for (int g = 0; g < 3; ++g) {
            QCOMPARE(saved->GetForces(g).Forces, spread[g]);
            QCOMPARE(saved->GetForces(g).Characteristic1, 2 * spread[g]);
            QCOMPARE(saved->GetForces(g).Characteristic2, 2 * spread[g]);
        }
        int songs = 0, skills = 0, vessels = 0;
        for (std::int32_t i = 0; i < saved->Resources.Count(); ++i) {
            const TResource* r = saved->Resources.Items(i);
            songs += dynamic_cast<const TSong*>(r) != nullptr;
            skills += dynamic_cast<const TSkill*>(r) != nullptr;
            if (const auto* vessel = dynamic_cast<const TVessel*>(r)) vessels += vessel->Name == "Dockworker";
        }
        QCOMPARE(songs, 1);
        QCOMPARE(skills, 1);
        QCOMPARE(vessels, 1);
    }

    // A closed drop-down shows its whole choice on the lines it has; only a
    // choice longer than that is shortened, in the middle of its last line.
    void longChoicesShowWholeWhereThereIsRoom() {
        MakeSeraphOfBlandine();
        ClickTab(StepSongs);
        struct List {
            int step;
            const char* name;
            int lines;
            QString whole;  // an entry that was cut before and must show whole
        };
        // Counts choices shortened in the middle. At least one must be, so the shortening is
        // exercised.
        int shortened = 0;
        for (const List& list :
             {List{StepSongs, "cbAvailableSongs", 2, QStringLiteral("Corporeal Song of Possession")},
              List{StepArtifacts, "cbEtherealArtifactSkill", 2, QString()},
              List{StepArtifacts, "cbCelestialArtifactSong", 2, QStringLiteral("Celestial Song of Healing")},
              List{StepVesselsAndServants, "cbServantClass", 3,
                   QStringLiteral("Above but as familiar, Human - 4 Forces")}}) {
            ClickTab(list.step);
            auto* box = Find<TChoiceBox>(list.name);
            QVERIFY2(box->count() > 0, list.name);
            // Each box has its expected number of display lines.
            QCOMPARE(box->Lines(), list.lines);
            int widest = 0;
            for (int i = 0; i < box->count(); ++i) {
                const QString whole = box->itemText(i);
                widest = std::max(widest, box->fontMetrics().horizontalAdvance(whole));
                box->setCurrentIndex(i);
                // The tooltip always carries the full text.
                QCOMPARE(box->toolTip(), whole);
                const QStringList lines = box->DisplayedText().split(QLatin1Char('\n'));
                QVERIFY(lines.size() <= list.lines);
                for (const QString& line : lines)
                    QVERIFY2(box->fontMetrics().horizontalAdvance(line) < box->width() - 16, qPrintable(line));
                const QString shown = lines.join(QLatin1Char(' '));
                // A named entry must show whole: its lines joined with spaces equal its text.
                if (whole == list.whole) QCOMPARE(shown, whole);
                if (shown == whole) continue;
                ++shortened;
                // Shortened in the middle: the start and the telling end stay.
                const QStringList parts = shown.split(QChar(0x2026));
                QCOMPARE(parts.size(), 2);
                QVERIFY2(whole.startsWith(parts[0]) && whole.endsWith(parts[1]) && parts[1].size() >= 4,
                         qPrintable(shown + QStringLiteral(" for ") + whole));
            }
            QVERIFY2(list.whole.isEmpty() || box->findText(list.whole) >= 0, qPrintable(list.whole));
            // The open list is wider than the widest entry, so every entry shows whole there.
            QVERIFY2(box->PopupWidth() > widest, list.name);
        }
        QVERIFY(shortened > 0);  // some servant classes are longer than three lines
    }

    // Held entries break into lines at the list's width: the end of each
    // (level, status) shows without a sideways scroll bar.
    void listEntriesShowTheirEnd() {
        MakeSeraphOfBlandine();
        SpendNineForces();
        ClickTab(StepSongs);
        ChooseText("cbAvailableSongs", QStringLiteral("Corporeal Song of Possession"));
        Type("edSongLevel", QStringLiteral("1"));
        Click("btSongBuy");
        ClickTab(StepVesselsAndServants);
        Type("edVesselOrServantDescription", QStringLiteral("A rather tall and broad-shouldered dockworker"));
        Type("edVesselOrServantLevel", QStringLiteral("1"));
        Type("edVesselCharismaLevel", QStringLiteral("1"));
        Type("edVesselRoleLevel", QStringLiteral("1"));
        Type("edVesselStatus", QStringLiteral("1"));
        Click("btVesselOrServantBuy");
        for (const auto& [step, name] :
             {std::pair{StepSongs, "lbSongs"}, std::pair{StepVesselsAndServants, "lbVessels"}}) {
            ClickTab(step);
            auto* list = Find<QListWidget>(name);
            QCOMPARE(list->count(), 1);
            const QString text = list->item(0)->text();
            // No sideways scrolling: the scroll bar's maximum is 0, and the entry's right edge
            // lies inside the viewport.
            QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
            const QRect entry = list->visualItemRect(list->item(0));
            QVERIFY2(entry.right() <= list->viewport()->width(), name);
            // The vessel's line is longer than the list is wide: it takes a second line.
            if (list->fontMetrics().horizontalAdvance(text) > list->viewport()->width())
                QVERIFY2(entry.height() >= 2 * list->fontMetrics().lineSpacing(), qPrintable(text));
            else
                QCOMPARE(step, StepSongs);
        }
    }

    // A field just filled shows the start of its text, not its end.
    void filledFieldsShowTheirStart() {
        MakeSeraphOfBlandine();
        const QString word = QStringLiteral("Lucid Dreams and Nightmares of the Sleeping City");
        Type("edWord", word);
        // Visiting another step and coming back refills the page. The cursor must be at 0 so the
        // field shows the beginning of the text.
        Pages()->SetCurrentIndex(StepForces);
        Pages()->SetCurrentIndex(StepConcept);  // the page is filled again from the record
        auto* field = Find<QLineEdit>("edWord");
        QCOMPARE(field->text(), word);
        QCOMPARE(field->cursorPosition(), 0);
    }

    // The program's own preview, not the scripted one: a refill replaces the
    // sheet it shows and brings it back from the task bar.
    void standardPreviewIsRefilledAndRestored() {
        TStandardDialogs standard;
        // A sheet for a record holding only concept 0 and a name, so the two sheets can be told
        // apart by name.
        auto sheetOf = [](const char* name) {
            THalvaneCharacter record;
            record.Concept = 0;
            record.Name = name;
            auto sheet = std::make_unique<TfrmCharacterSheet>();
            sheet->FillCharacterSheet(record);
            return sheet;
        };
        // QPointer turns null when the preview is deleted, which the end of the case waits for.
        QPointer<QWidget> preview = standard.OpenPrintPreview(window.get(), sheetOf("Before"));
        QVERIFY(preview != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(preview.data()));
        const QRect screen = preview->screen()->availableGeometry();
        QVERIFY2(screen.contains(preview->geometry()), "the preview opens wholly on the screen");
        // Minimized before the refill, to show that the refill restores it.
        preview->showMinimized();
        QTRY_VERIFY(preview->isMinimized());

        standard.RefillPrintPreview(preview, sheetOf("After"));
        // Exactly one direct sheet child after the refill: the new sheet replaced the old one.
        const auto sheets = preview->findChildren<TfrmCharacterSheet*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(sheets.front()->Element(QStringLiteral("qrlNameField"))->Text, QStringLiteral("After"));
        QTRY_VERIFY(!preview->isMinimized());
        QVERIFY(preview->isVisible());
        preview->close();  // deletes itself, with its sheet and printer
        QTRY_VERIFY(preview.isNull());
    }

    // Each row gives the available area, the frame size, the position asked for, and where
    // FitOnScreen must put it.
    void windowsStayWhollyOnTheScreen_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QPoint>("placed");
        // In the scaled row the frame ends at the right and bottom edges: 640 - 498 = 142 and 512
        // - 400 = 112.
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("fits where designed") << screen << QSize(498, 400) << QPoint(282, 186) << QPoint(282, 186);
        // At twice the scale a 1280x1024 screen is 640x512 logical pixels.
        QTest::newRow("scaled screen") << QRect(0, 0, 640, 512) << QSize(498, 400) << QPoint(282, 186)
                                       << QPoint(142, 112);
        // A 30-pixel panel at the top pushes y from 0 to 30.
        QTest::newRow("panel on top") << QRect(0, 30, 1280, 994) << QSize(498, 400) << QPoint(282, 0)
                                      << QPoint(282, 30);
        // A position off the top-left is clamped to that corner.
        QTest::newRow("left of the screen") << screen << QSize(498, 400) << QPoint(-50, -20) << QPoint(0, 0);
        // A frame larger than the area keeps its top-left corner on the screen, so the title bar
        // stays reachable.
        QTest::newRow("larger than the screen keeps its title bar")
            << QRect(0, 0, 640, 480) << QSize(1016, 768) << QPoint(100, 100) << QPoint(0, 0);
        // On a screen starting at x 1280, x is clamped to that left edge, and y to 0 because the
        // 768-high frame fills the 768-high area.
        QTest::newRow("second screen") << QRect(1280, 0, 1024, 768) << QSize(1016, 768) << QPoint(900, 200)
                                       << QPoint(1280, 0);
    }
    void windowsStayWhollyOnTheScreen() {
        QFETCH(QRect, available);
        QFETCH(QSize, frame);
        QFETCH(QPoint, wanted);
        QFETCH(QPoint, placed);
        QCOMPARE(FitOnScreen(available, frame, wanted), placed);
    }

    // One placement for the main window, the about window and the preview:
    // screens of 1280x1024 at scale 1 and 2 (640x512) and 1024x768.
    void placementKeepsEveryWindowOnTheScreen_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QRect>("placed");
        // Sizes are client areas. The expected rectangles match a decoration allowance of 16
        // pixels of width and 48 of height around them.
        const QRect large(0, 0, 1280, 1024), scaled(0, 0, 640, 512), small(0, 0, 1024, 768);
        const QSize main(482, 357), about(468, 311), preview(1000, 720);
        QTest::newRow("main, large") << large << main << false << QPoint(282, 186) << QRect(282, 186, 482, 357);
        // 640 - (482 + 16) = 142 and 512 - (357 + 48) = 107.
        QTest::newRow("main, scaled") << scaled << main << false << QPoint(282, 186) << QRect(142, 107, 482, 357);
        QTest::newRow("main, small") << small << main << false << QPoint(282, 186) << QRect(282, 186, 482, 357);
        QTest::newRow("about, large") << large << about << false << QPoint(396, 245) << QRect(396, 245, 468, 311);
        // Its frame ends at the screen's last row, 153 + 311 + 48 = 512.
        QTest::newRow("about, scaled") << scaled << about << false << QPoint(396, 245) << QRect(156, 153, 468, 311);
        QTest::newRow("about, small") << small << about << false << QPoint(396, 245) << QRect(396, 245, 468, 311);
        QTest::newRow("preview, large") << large << preview << true << QPoint(140, 100) << QRect(140, 100, 1000, 720);
        // A resizable window larger than the area shrinks to 640 - 16 = 624 by 512 - 48 = 464 and
        // sits at the corner.
        QTest::newRow("preview, scaled shrinks")
            << scaled << preview << true << QPoint(-40, -80) << QRect(0, 0, 624, 464);
        // x becomes 1024 - (1000 + 16) = 8, and y becomes 768 - (720 + 48) = 0.
        QTest::newRow("preview, small") << small << preview << true << QPoint(100, 20) << QRect(8, 0, 1000, 720);
        // A fixed-size window keeps its size even when it is larger than the area; only its corner
        // is clamped.
        QTest::newRow("fixed window larger than the screen keeps its title bar")
            << QRect(0, 0, 400, 300) << about << false << QPoint(50, 50) << QRect(0, 0, 468, 311);
        // Second screen: x goes to its left edge at 1280, and y to 0 because 720 + 48 fills its
        // height.
        QTest::newRow("second screen") << QRect(1280, 0, 1024, 768) << preview << true << QPoint(900, 200)
                                       << QRect(1280, 0, 1000, 720);
    }
    void placementKeepsEveryWindowOnTheScreen() {
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        QFETCH(bool, resizable);
        QFETCH(QPoint, wanted);
        QFETCH(QRect, placed);
        QCOMPARE(PlaceOnScreen(available, DecorationAllowance, size, resizable, wanted), placed);
    }

    // The about window opens over the main window and wholly on the screen.
    void aboutIsPlacedOverTheWindow() {
        // Built directly so its placement can be checked without the seam.
        TfrmAbout about;
        // The main window sits at the top-left corner, so a centred about window would fall partly
        // off the screen and must be clamped.
        window->move(0, 0);
        PlaceWindow(&about, about.size(), window.get());
        const QRect screen = window->screen()->availableGeometry();
        QVERIFY(screen.contains(QRect(about.pos(), about.size() + DecorationAllowance)));
        QCOMPARE(about.size(), QSize(468, 311));  // a fixed size stays
        // The main frame's centre minus half the about frame, 484 / 2 = 242 and 359 / 2 = 179 with
        // the 16 by 48 allowance; each coordinate is then clamped to the screen's top-left.
        const QPoint overMain = window->frameGeometry().center() - QPoint((468 + 16) / 2, (311 + 48) / 2);
        QCOMPARE(about.pos(), QPoint(std::max(screen.left(), overMain.x()), std::max(screen.top(), overMain.y())));
    }

    // On a narrow screen the preview's tool bar overflows; Print stays in sight.
    void previewKeepsPrintInSightWhenNarrow() {
        TStandardDialogs standard;
        auto sheet = std::make_unique<TfrmCharacterSheet>();
        THalvaneCharacter record;
        record.Concept = 0;
        sheet->FillCharacterSheet(record);
        QPointer<QWidget> preview = standard.OpenPrintPreview(window.get(), std::move(sheet));
        QVERIFY(QTest::qWaitForWindowExposed(preview.data()));
        preview->resize(624, 464);  // a 1280x1024 screen at scale 2
        auto* tools = preview->findChild<QToolBar*>();
        QVERIFY(tools != nullptr);
        QAction* print = nullptr;
        // Matched with '&' removed, so a mnemonic in the caption does not matter.
        for (QAction* action : tools->actions())
            if (action->text().remove(QLatin1Char('&')) == QStringLiteral("Print")) print = action;
        QVERIFY(print != nullptr);
        // The tool bar lays out again after the resize, hence QTRY. Print must have a visible
        // widget inside the bar itself, not only an entry in its overflow.
        QTRY_VERIFY(tools->widgetForAction(print) != nullptr && tools->widgetForAction(print)->isVisible());
        QVERIFY(tools->rect().contains(tools->widgetForAction(print)->geometry()));
        preview->close();
        QTRY_VERIFY(preview.isNull());
    }

    // A new window has nothing unsaved, so Quit hides it without asking anything.
    void quitClosesAtOnceWithoutChanges() {
        window->findChild<QAction*>(QStringLiteral("miQuit"))->trigger();
        QVERIFY(!window->isVisible());
        QVERIFY(dialogs->questions.isEmpty());
        QVERIFY(dialogs->saveQuestions.isEmpty());
    }
};

// Creates the QApplication and runs every slot. The moc include follows because the Q_OBJECT class
// is defined in a source file, not a header.
QTEST_MAIN(TestWizardWindow)
#include "test_wizard_window.moc"
