// The wizard window's pages, one step at a time: what each shows, what it
// refuses and why, the tabs a concept offers, the still-to-do strip below
// them, and a whole character made through them.

#include "gui/sheet/uFrmCharacterSheet.h"
#include "gui/wizard/uChoiceBox.h"
#include "gui/wizard/uToDoStrip.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace halvane;
using namespace halvane::test;

// Drives the character-creation window through its fixture: it clicks, types and chooses in
// controls found by object name, then checks the record, the captions, the list lines, and the
// errors, questions and informations the scripted dialogs collect. Qt Test calls init before each
// slot and cleanup after it, and these hand over to the fixture's Init and Cleanup. Most slots
// pick a concept, reach a step by tab or Next, fill its editors, press Buy, and read back the
// lines and the "Resources:" captions. Later slots cover layout at designed and grown sizes, pages
// built on demand, the still-to-do strip, rule breaks, and save and load round trips.
class TestWindowPages : public TWindowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test slot, so each slot begins with whatever setup the
    // fixture's Init performs.
    void init() { Init(); }
    // Qt Test calls this after every slot, including one whose checks failed, and it hands
    // teardown to the fixture's Cleanup.
    void cleanup() { Cleanup(); }

    // Checks a window no slot has touched yet: its fixed geometry, its focus order, its menus and
    // their shortcuts.
    void windowShapeAndControls() {
        QCOMPARE(window->windowHandle()->title(), QStringLiteral("Halvane Character Generator"));
        // The strip below the pages is all the window grows by.
        const int strip = window->StillToDoStrip()->height();
        QVERIFY(strip > 0);
        // With a strip 20 px high the central widget is 482 x 355. The pages' rect below ends at 5
        // + 324 = 329, so the strip starts 2 px under them and ends 4 px above the bottom.
        QCOMPARE(window->centralWidget()->size(), QSize(482, 335 + strip));
        QCOMPARE(window->StillToDoStrip()->geometry(), QRect(5, 331, 473, strip));
        // It comes after the pages' controls in the Tab order, so the first
        // focus stays on the concept page.
        QList<QWidget*> chain;
        // Walks the focus chain from the window back round to it. The 1000 cap ends the walk if
        // the chain never returns, so a broken chain fails a comparison instead of hanging the
        // run.
        for (QWidget* w = window->nextInFocusChain(); w != window.get() && chain.size() < 1000; w = w->nextInFocusChain())
            chain << w;
        // indexOf gives -1 for a missing widget, and -1 would pass the "less than" checks that
        // follow; this line rules that out first.
        QVERIFY(chain.indexOf(Find<QComboBox>("cbCharacterConcept")) >= 0);
        QVERIFY(chain.indexOf(Find<QComboBox>("cbCharacterConcept")) < chain.indexOf(window->StillToDoStrip()));
        // Even the Next button of the seventh page comes before the strip in the chain.
        QVERIFY(chain.indexOf(Find<QPushButton>("btNext7")) < chain.indexOf(window->StillToDoStrip()));
        // Window height is the central widget plus the menu bar's size hint. With a 20 px strip
        // and a 22 px bar hint, the window would be 482 x 377.
        QCOMPARE(window->size(), QSize(482, 335 + strip + window->menuBar()->sizeHint().height()));
        QCOMPARE(Page(), StepConcept);
        QCOMPARE(Pages()->geometry(), QRect(5, 5, 473, 324));
        // Each step's page must exist under its object name; QVERIFY2 reports the missing name.
        for (const char* name : {"tsConcept", "tsForcesAndCharacteristics", "tsAttunements", "tsSongs", "tsSkills",
                                 "tbVesselAndServant", "tsArtifacts", "tsDiscords"})
            QVERIFY2(window->findChild<QWidget*>(QString::fromLatin1(name)) != nullptr, name);
        for (int n = 1; n <= 7; ++n) {
            auto* next = window->findChild<QPushButton*>(QStringLiteral("btNext%1").arg(n));
            QVERIFY(next != nullptr);
            QCOMPARE(next->geometry(), QRect(384, 248, 75, 25));
            QCOMPARE(next->text(), QStringLiteral("&Next"));
        }
        QVERIFY(window->findChild<QPushButton*>(QStringLiteral("btNext8")) == nullptr);
        // Nine concepts with none preselected (index -1), so the player must make a choice, and
        // the mortal superior field stays hidden until a concept needs it.
        QCOMPARE(Find<QComboBox>("cbCharacterConcept")->count(), 9);
        QCOMPARE(Find<QComboBox>("cbCharacterConcept")->currentIndex(), -1);
        QVERIFY(Find<QLineEdit>("edMortalSuperior")->isHidden());
        // Tab never stops in the read-only description, where nothing would show the focus.
        Find<QComboBox>("cbCharacterConcept")->setFocus();
        // Focus is checked before each of twelve Tab presses, so landing on the description memo
        // at any point in the round fails.
        for (int i = 0; i < 12; ++i) {
            QVERIFY(QApplication::focusWidget() != Find<QPlainTextEdit>("mmBriefDescription"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // A small table pairing each File action's object name with its expected key sequence;
        // every one of these four must also carry an icon.
        struct Shortcut {
            const char* action;
            QKeySequence keys;
        };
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
        // Export PDF is looked up through Find, which fails the test on its own if the action is
        // missing.
        QCOMPARE(Find<QAction>("miExportPdf")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        QCOMPARE(Find<QAction>("miExportPdf")->text(), QStringLiteral("&Export PDF..."));

        // File, Edit, Character, About in that order; Export PDF right below Print.
        QStringList bar;
        for (QAction* a : window->menuBar()->actions()) bar << a->text();
        QCOMPARE(bar, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("C&haracter"),
                                   QStringLiteral("&About")}));
        QStringList file;
        for (QAction* a : Find<QMenu>("miFile")->actions()) file << a->objectName();
        // Export PDF must directly follow Print in the File menu, compared by object name.
        QCOMPARE(file.indexOf(QStringLiteral("miExportPdf")), file.indexOf(QStringLiteral("miPrint")) + 1);
        // contains() rather than equality, so the history actions may carry more sequences than
        // these; Redo must answer to both Ctrl+Shift+Z and Ctrl+Y.
        QVERIFY(Find<QAction>("miUndo")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
        for (const QKeySequence& keys :
             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
            QVERIFY(Find<QAction>("miRedo")->shortcuts().contains(keys));
        // Nothing has been changed yet, so both history actions start disabled.
        QVERIFY(!Find<QAction>("miUndo")->isEnabled());
        QVERIFY(!Find<QAction>("miRedo")->isEnabled());
    }

    // Tries four ways out of the concept step with no concept chosen: a tab click, Next, Right
    // arrow on the tab strip, and Ctrl+Tab on the window. Each one raises the same error, hence
    // four equal entries, and the page does not change.
    void conceptStepRefusesEveryWayOut() {
        ClickTab(StepSkills);
        Click("btNext1");
        QTest::keyClick(Pages()->Strip(), Qt::Key_Right);
        QTest::keyClick(window.get(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(dialogs->TakeErrors(), QStringList(4, QStringLiteral("You must choose a character concept!")));
        QCOMPARE(Page(), StepConcept);

        // With a concept and a kind chosen, the missing superior is the next refusal.
        ChooseText("cbCharacterConcept", QStringLiteral("Angel"));
        ChooseText("cbCelestialKind", QStringLiteral("Seraphim"));
        Click("btNext1");
        QCOMPARE(dialogs->TakeErrors(), QStringList{QStringLiteral("You must choose a superior!")});
        ChooseText("cbSuperior", QStringLiteral("Blandine"));
        // Once the concept step is satisfied, a tab click may jump past the forces step.
        ClickTab(StepSkills);  // steps may be skipped
        QCOMPARE(Page(), StepSkills);
        QCOMPARE(Record().ResourcePoints, 0);
    }

    void forcesQuestionsYesAndNo() {
        // The strip test shows that a seraph at this point still has "spend 9 force points", so
        // typing 3 below leaves forces unspent and leaving the step asks ForcesQuestion.
        MakeSeraphOfBlandine();
        Click("btNext1");
        QCOMPARE(Page(), StepForces);
        Type("edCorporealForces", QStringLiteral("3"));
        // The single queued answer, false, declines that question, so the page stays on forces.
        dialogs->answers = {false};
        Click("btNext2");
        QCOMPARE(dialogs->questions, QStringList{ForcesQuestion});
        QCOMPARE(Page(), StepForces);

        // Recorded questions pile up across presses, so they are cleared before each new
        // expectation.
        dialogs->questions.clear();
        // A tab click asks the same questions as Next. Here forces is answered yes and
        // characteristics no, which keeps the page and leaves ResourcePoints at 0.
        dialogs->answers = {true, false};
        ClickTab(StepSongs);
        QCOMPARE(dialogs->questions, (QStringList{ForcesQuestion, CharacteristicsQuestion}));
        QCOMPARE(Page(), StepForces);
        QCOMPARE(Record().ResourcePoints, 0);

        dialogs->questions.clear();
        // Both answers are yes, so Next moves on to attunements, ResourcePoints becomes 12, and no
        // error is shown.
        dialogs->answers = {true, true};
        Click("btNext2");
        QCOMPARE(Page(), StepAttunements);
        QCOMPARE(Record().ResourcePoints, 12);
        QVERIFY(dialogs->errors.isEmpty());
    }

    void forcesPageFollowsTheRecord() {
        ChooseText("cbCharacterConcept", QStringLiteral("Soldier of God"));
        Click("btNext1");
        // The forces caption counts what is left. The concept starts at 6, and typing 2 corporeal
        // leaves "Forces: 4" (6 − 2). The characteristics caption then reads 8, and attribute1 at
        // 4 shows 16 body hits.
        QCOMPARE(Find<QGroupBox>("gbForces")->title(), QStringLiteral("Forces: 6"));
        QCOMPARE(Find<QLabel>("lbBodyHits")->text(), QStringLiteral("Body Hits"));
        Type("edCorporealForces", QStringLiteral("2"));
        QCOMPARE(Find<QGroupBox>("gbForces")->title(), QStringLiteral("Forces: 4"));
        QCOMPARE(Find<QGroupBox>("gbCharacteristics")->title(), QStringLiteral("Characteristics: 8"));
        Type("edAttribute1", QStringLiteral("4"));
        QCOMPARE(Find<QLineEdit>("edBodyHits")->text(), QStringLiteral("16"));
        // The two kinds of field treat unreadable input differently. An attribute shows 0 in place
        // of "x", while the forces field keeps "abc" on screen and only the record holds 0.
        Type("edAttribute2", QStringLiteral("x"));
        QCOMPARE(Find<QLineEdit>("edAttribute2")->text(), QStringLiteral("0"));
        Type("edCorporealForces", QStringLiteral("abc"));
        QCOMPARE(Find<QLineEdit>("edCorporealForces")->text(), QStringLiteral("abc"));
        QCOMPARE(Record().CorporealForces.Forces, 0);

        // Choosing index 1 of the forces realm makes the ethereal field editable and the corporeal
        // one read-only, and the attribute labels switch to Intelligence and Precision.
        Find<TRadioGroup>("rgForces")->SetItemIndex(1);
        QVERIFY(!Find<QLineEdit>("edEtherealForces")->isReadOnly());
        QVERIFY(Find<QLineEdit>("edCorporealForces")->isReadOnly());
        QCOMPARE(Find<QLabel>("lbAttribute1")->text(), QStringLiteral("Intelligence"));
        QCOMPARE(Find<QLabel>("lbAttribute2")->text(), QStringLiteral("Precision"));
    }

    void tabsFollowTheConcept() {
        ChooseText("cbCharacterConcept", QStringLiteral("Mundane"));
        // Mundane hides the attunements, songs and artifacts tabs, and shows the mortal superior
        // field in place of the celestial kind.
        for (int step : {StepAttunements, StepSongs, StepArtifacts}) QVERIFY(!Pages()->IsTabVisible(step));
        QVERIFY(Find<QLineEdit>("edMortalSuperior")->isVisibleTo(window.get()));
        QVERIFY(!Find<QComboBox>("cbCelestialKind")->isVisibleTo(window.get()));
        Click("btNext1");
        dialogs->answers = {true};
        // With attunements and songs hidden, Next from the forces step lands straight on skills.
        Click("btNext2");
        QCOMPARE(Page(), StepSkills);
        ClickTab(StepConcept);
        ChooseText("cbCharacterConcept", QStringLiteral("Soldier of God"));
        // Soldier of God shows songs but not attunements, so Next from forces lands on songs. The
        // realm radio offers only Corporeal, with 22 songs.
        QVERIFY(!Pages()->IsTabVisible(StepAttunements));
        QVERIFY(Pages()->IsTabVisible(StepSongs));
        Click("btNext1");
        dialogs->answers = {true};
        Click("btNext2");
        QCOMPARE(Page(), StepSongs);
        QCOMPARE(Find<TRadioGroup>("rgSongRealm")->Items(), QStringList{QStringLiteral("Corporeal")});
        QCOMPARE(Find<QComboBox>("cbAvailableSongs")->count(), 22);
        ClickTab(StepConcept);
        ChooseText("cbCharacterConcept", QStringLiteral("Angel"));
        // Switching back to Angel brings all three hidden tabs back.
        for (int step : {StepAttunements, StepSongs, StepArtifacts}) QVERIFY(Pages()->IsTabVisible(step));
    }

    void attunementsPage() {
        MakeSeraphOfBlandine();
        ClickTab(StepAttunements);
        // The attunement that comes free with kind and superior is listed first. The page offers 7
        // choir and 2 servitor attunements and preselects the record's superior.
        QCOMPARE(Lines("lbAttunements"), QStringList{QStringLiteral("Seraphim of Dreams")});
        QCOMPARE(Find<QComboBox>("cbChoirAttunements")->count(), 7);
        QCOMPARE(Find<QComboBox>("cbSuperior1")->currentText(), QStringLiteral("Blandine"));
        QCOMPARE(Find<QComboBox>("cbServitorAttunements")->count(), 2);

        // Index 0 is the attunement already held, so adding it again is refused.
        Choose("cbChoirAttunements", 0);
        Click("btAddChoirAttunement");
        QCOMPARE(dialogs->TakeErrors(), QStringList{QStringLiteral("You already have this choir attunement.")});
        Choose("cbChoirAttunements", 1);
        Click("btAddChoirAttunement");
        QCOMPARE(Find<QGroupBox>("gbAttunements")->title(), QStringLiteral("Resources: -5"));
        SelectLine("lbAttunements", 0);
        Click("btRemoveAttunement");
        QCOMPARE(dialogs->TakeErrors(), QStringList{QStringLiteral("You cannot remove this attunement.")});
        QCOMPARE(Record().Resources.Count(), 2);

        ChooseText("cbSuperior1", QStringLiteral("Gabriel"));
        QCOMPARE(Find<QComboBox>("cbServitorAttunements")->itemText(0), QStringLiteral("Dance of the Atoms"));
        Choose("cbServitorAttunements", 1);
        Click("btAddServitorAttunement");
        // Smite takes the caption from -5 to -15, so it costs 10. The songs caption shows the same
        // -15.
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
        Type("edSongLevel", QStringLiteral("0"));
        Click("btSongBuy");
        // Level 0 is refused, and the record keeps its single entry, the free attunement.
        QCOMPARE(dialogs->TakeErrors(), QStringList{QStringLiteral("The song level must be greater than 0.")});
        QCOMPARE(Record().Resources.Count(), 1);
        QCOMPARE(Find<QLineEdit>("edSongLevel")->text(), QStringLiteral("0"));  // inputs keep what was typed
        Type("edSongLevel", QStringLiteral("3"));
        Click("btSongBuy");
        QCOMPARE(Lines("lbSongs"), QStringList{QStringLiteral("Celestial Song of Light - Lvl: 3")});

        Find<TRadioGroup>("rgSongRealm")->SetItemIndex(0);
        // The realm is moved to 0 first, so that the double-click has to restore realm 2, the song
        // and its level from the held line.
        DoubleClickLine("lbSongs", 0);
        QCOMPARE(Find<TRadioGroup>("rgSongRealm")->ItemIndex(), 2);
        QCOMPARE(Find<QComboBox>("cbAvailableSongs")->currentText(), QStringLiteral("Celestial Song of Light"));
        QCOMPARE(Find<QLineEdit>("edSongLevel")->text(), QStringLiteral("3"));
        Type("edSongLevel", QStringLiteral("5"));
        // Buying a held song again replaces its line: one line, now at level 5.
        Click("btSongBuy");
        QCOMPARE(Lines("lbSongs"), QStringList{QStringLiteral("Celestial Song of Light - Lvl: 5")});
        SelectLine("lbSongs", 0);
        Click("btSongRemove");
        QVERIFY(Lines("lbSongs").isEmpty());
        // With the only song removed, the caption is back to "Resources: 0".
        QCOMPARE(Find<QGroupBox>("gbSongs")->title(), QStringLiteral("Resources: 0"));
    }

    void skillsPage() {
        ChooseText("cbCharacterConcept", QStringLiteral("Mundane"));
        ClickTab(StepSkills);
        // Knowledge asks for a specification and shows its second attribute with default -4.
        ChooseText("cbAvailableSkills", QStringLiteral("Knowledge"));
        QVERIFY(Find<QLineEdit>("edSkillSpecification")->isVisibleTo(window.get()));
        QCOMPARE(Find<QLabel>("lbSkillAttribute2")->text(), QStringLiteral("Intelligence"));
        QCOMPARE(Find<QLabel>("lbSkillDefault2")->text(), QStringLiteral("-4"));
        Type("edSkillLevel", QStringLiteral("2"));
        // A specification of spaces alone counts as none and is refused. Below, " History " is
        // kept without its outer spaces, as the line "Knowledge (History)" shows.
        Type("edSkillSpecification", QStringLiteral("   "));
        Click("btSkillBuy");
        QCOMPARE(dialogs->TakeErrors(), QStringList{QStringLiteral("You must detail a specification for this skill.")});
        QCOMPARE(Record().Resources.Count(), 1);  // only the mortal vessel
        Type("edSkillSpecification", QStringLiteral(" History "));
        Click("btSkillBuy");
        ChooseText("cbAvailableSkills", QStringLiteral("Dodge"));
        // Dodge takes no specification, so the field hides.
        QVERIFY(!Find<QLineEdit>("edSkillSpecification")->isVisibleTo(window.get()));
        Type("edSkillLevel", QStringLiteral("1"));
        Click("btSkillBuy");
        QCOMPARE(Lines("lbSkills"),
                 (QStringList{QStringLiteral("Knowledge (History) - Lvl: 2"), QStringLiteral("Dodge - Lvl: 1")}));
        // Levels 2 + 1 cost 3 together, which gives "Resources: -3".
        QCOMPARE(Find<QGroupBox>("gbSkills")->title(), QStringLiteral("Resources: -3"));

        // A double-click loads the held skill back into the editors. Buying it at level 4 updates
        // the first line in place, so the list still has 2 lines.
        DoubleClickLine("lbSkills", 0);
        QCOMPARE(Find<QComboBox>("cbAvailableSkills")->currentText(), QStringLiteral("Knowledge"));
        QCOMPARE(Find<QLineEdit>("edSkillSpecification")->text(), QStringLiteral("History"));
        QCOMPARE(Find<QLineEdit>("edSkillLevel")->text(), QStringLiteral("2"));
        Type("edSkillLevel", QStringLiteral("4"));
        Click("btSkillBuy");
        QCOMPARE(Lines("lbSkills").first(), QStringLiteral("Knowledge (History) - Lvl: 4"));
        QCOMPARE(Lines("lbSkills").size(), 2);
    }

    // Every Buy tells its price before it is pressed, as the points then
    // change: a new purchase what it costs, a held one the change in cost;
    // nothing while Buy would be refused.
    void everyBuyShowsItsPrice() {
        MakeSeraphOfBlandine();
        ClickTab(StepSkills);
        auto* price = Find<QLabel>("lbSkillPrice");
        ChooseText("cbAvailableSkills", QStringLiteral("Dodge"));
        QCOMPARE(price->text(), QString());  // no level yet: Buy would refuse
        // A new purchase shows its full cost: level 6 "costs 6".
        Type("edSkillLevel", QStringLiteral("6"));
        QCOMPARE(price->text(), QStringLiteral("costs 6"));
        Click("btSkillBuy");
        // A held skill shows the difference instead: from level 6 to 8 is "+2", and the caption
        // goes from -6 to -8 once Buy is pressed.
        Type("edSkillLevel", QStringLiteral("8"));
        QCOMPARE(price->text(), QStringLiteral("changes the cost by +2"));
        const QString before = Find<QGroupBox>("gbSkills")->title();
        Click("btSkillBuy");
        QCOMPARE(Find<QGroupBox>("gbSkills")->title(), QStringLiteral("Resources: -8"));
        QCOMPARE(before, QStringLiteral("Resources: -6"));

        ClickTab(StepDiscords);
        // A discord returns points: Obese at level 2 "gives 6 back".
        ChooseText("cbAvailableDiscords", QStringLiteral("Obese"));
        Type("edDiscordLevel", QStringLiteral("2"));
        QCOMPARE(Find<QLabel>("lbDiscordPrice")->text(), QStringLiteral("gives 6 back"));

        ClickTab(StepAttunements);
        // Choir attunement index 1 shows the same price of 5 that attunementsPage charged.
        Find<QComboBox>("cbChoirAttunements")->setCurrentIndex(1);
        QCOMPARE(Find<QLabel>("lbChoirAttunementPrice")->text(), QStringLiteral("costs 5"));

        ClickTab(StepVesselsAndServants);
        // On the servant side, the price stays empty until a class is chosen. Class index 2 at
        // level 3 then costs 5.
        Find<TRadioGroup>("rgVesselOrServant")->SetItemIndex(1);
        Type("edVesselOrServantDescription", QStringLiteral("Rex"));
        Type("edVesselOrServantLevel", QStringLiteral("3"));
        QCOMPARE(Find<QLabel>("lbVesselOrServantPrice")->text(), QString());  // no class chosen yet
        Choose("cbServantClass", 2);
        QCOMPARE(Find<QLabel>("lbVesselOrServantPrice")->text(), QStringLiteral("costs 5"));

        ClickTab(StepArtifacts);
        // A corporeal artifact at level 2 costs 2.
        Type("edCorporealArtifactDescription", QStringLiteral("Knife"));
        Type("edCorporealArtifactLevel", QStringLiteral("2"));
        QCOMPARE(Find<QLabel>("lbCorporealArtifactPrice")->text(), QStringLiteral("costs 2"));

        // Each step's controls say the rule they keep.
        for (const char* control : {"cbCharacterConcept", "cbSuperior", "edCorporealForces", "edAttribute1",
                                    "cbChoirAttunements", "cbAvailableSongs", "edSkillLevel", "edVesselCharismaLevel",
                                    "edCelestialArtifactLevel", "edDiscordLevel"})
            QVERIFY2(!Find<QWidget>(control)->toolTip().isEmpty(), control);
    }

    // A refused purchase puts the focus on the field the refusal is about,
    // its text ready to be typed over.
    void aRefusalLeadsToTheFieldAtFault_data() {
        // One row per fault: level 0 with a valid specification should send the focus to the
        // level, and level 2 with a blank specification should send it to the specification.
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("specification");
        QTest::addColumn<QString>("focus");
        QTest::newRow("level 0") << QStringLiteral("0") << QStringLiteral("History") << QStringLiteral("edSkillLevel");
        QTest::newRow("no specification") << QStringLiteral("2") << QStringLiteral(" ")
                                          << QStringLiteral("edSkillSpecification");
    }
    void aRefusalLeadsToTheFieldAtFault() {
        QFETCH(QString, level);
        QFETCH(QString, specification);
        QFETCH(QString, focus);
        // Focus is only given within the active window, so the slot waits for activation before
        // any check of the focus widget.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        ChooseText("cbCharacterConcept", QStringLiteral("Mundane"));
        ClickTab(StepSkills);
        ChooseText("cbAvailableSkills", QStringLiteral("Knowledge"));
        Type("edSkillLevel", level);
        Type("edSkillSpecification", specification);
        // The focus is put on Buy first, so that focus found on a field afterwards comes from the
        // refusal and not from the typing before it.
        Find<QPushButton>("btSkillBuy")->setFocus();
        Click("btSkillBuy");
        QCOMPARE(dialogs->TakeErrors().size(), 1);
        QCOMPARE(FocusName(), focus);
        // The field's text must be selected, which makes it ready to be typed over; qPrintable
        // turns the row's name into the const char* that Find takes.
        QVERIFY(Find<QLineEdit>(qPrintable(focus))->hasSelectedText());

        // The same on the discords: a level out of its bounds.
        ClickTab(StepDiscords);
        ChooseText("cbAvailableDiscords", QStringLiteral("Obese"));
        // 7 is above the discord bound of 6 that discordsPage's message states.
        Type("edDiscordLevel", QStringLiteral("7"));
        Click("btDiscordBuy");
        QCOMPARE(dialogs->TakeErrors().size(), 1);
        QCOMPARE(FocusName(), QStringLiteral("edDiscordLevel"));
    }

    // The hits are values worked out from the forces: read only, framed as
    // nothing to type in, and no stop for Tab.
    void hitsAreValuesNotFields() {
        ChooseText("cbCharacterConcept", QStringLiteral("Mundane"));
        ClickTab(StepForces);
        QList<QWidget*> chain;
        // Only widgets whose focus policy includes TabFocus are collected, since that is what Tab
        // stops on.
        for (QWidget* w = window->nextInFocusChain(); w != window.get() && chain.size() < 1000; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus) chain << w;
        for (const char* name : {"edBodyHits", "edMindHits", "edSoulHits"}) {
            auto* hits = Find<QLineEdit>(name);
            QVERIFY2(hits->isReadOnly(), name);
            QVERIFY2(!hits->hasFrame(), name);
            QVERIFY2(!chain.contains(hits), name);
        }
    }

    // The window grows: at its designed size (the least it takes) every
    // control stands where it was made; larger, the lists and the memo take
    // the room, the columns beside them and the buttons below keep their
    // size and their distance to the edge, and back at the designed size
    // everything is where it was.
    void growingTheWindowGivesTheListsTheRoom() {
        // A loaded character fills the lists, so list rows are in place while the layout is
        // measured. The designed size is also the window's minimum.
        window->OpenCharacterFile(QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs"));
        QCOMPARE(window->minimumSize(), window->size());
        // Every page's places at the designed size (pages made late are
        // made in a grown window in pagesMadeLateMatchThoseMadeWithTheWindow).
        window->BuildRemainingPages();
        // The snapshot below is taken after BuildRemainingPages, so the controls of every page are
        // recorded.
        const QSize designed = window->size();
        QHash<QWidget*, QRect> places;
        // The controls the pages made (Qt's own parts, such as scroll bars, come and go with the room).
        for (QWidget* w : window->centralWidget()->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) places.insert(w, w->geometry());
        // Grows the window by 300 x 200. QTRY_COMPARE waits because the window system applies the
        // resize asynchronously. The central widget is then the window less the menu bar.
        const QSize more(300, 200);
        window->resize(designed + more);
        QTRY_COMPARE(window->centralWidget()->size(), designed + more - QSize(0, window->menuBar()->height()));
        // Gives a control's move and size change against its place in the snapshot, as (offset,
        // size delta).
        const auto moved = [&](const char* name) {
            QWidget* w = Find<QWidget>(name);
            const QRect was = places.value(w);
            return QPair<QPoint, QSize>(w->pos() - was.topLeft(), w->size() - was.size());
        };
        // The pages' room: the window's, and the height of a row of tabs
        // where the wider strip needs fewer.
        QWidget* page = Find<QWidget>("tsConcept");  // the page shown: the others are sized when shown
        // The page must gain exactly 300 in width. It may gain more than 200 in height, because
        // the wider tab strip can need fewer rows of tabs.
        const QSize room = page->size() - places.value(page).size();
        QCOMPARE(room.width(), 300);
        QVERIFY(room.height() >= 200);
        const int dy = room.height();
        using Change = QPair<QPoint, QSize>;
        // The four expected changes: grows takes all the room, stays does not change, right moves
        // across 300 only, and corner moves by (300, dy).
        const Change grows(QPoint(0, 0), room), stays(QPoint(0, 0), QSize(0, 0)), right(QPoint(300, 0), QSize(0, 0)),
            corner(QPoint(300, dy), QSize(0, 0));
        for (const char* list : {"lbSkills", "lbSongs", "lbDiscords", "lbArtifacts", "lbAttunements", "mmBriefDescription"})
            QCOMPARE(moved(list), grows);
        // The two lists of the vessels share it, a half each.
        const int half = static_cast<int>(std::lround(dy / 2.0));
        QCOMPARE(moved("lbVessels"), Change(QPoint(0, 0), QSize(300, half)));
        QCOMPARE(moved("lbServants"), Change(QPoint(0, half), QSize(300, dy - half)));
        for (const char* column : {"gpAvailableSkills", "gbAvailableSongs", "GroupBox2", "pcArtifactRealm",
                                   "gbVesselOrServant", "gbServitorAttunements"})
            QCOMPARE(moved(column), right);
        for (const char* button : {"btNext1", "btNext5", "btSkillRemove", "btArtifactBuy", "btRemoveAttunement"})
            QCOMPARE(moved(button), corner);
        for (const char* field : {"edName", "cbCharacterConcept", "edCorporealForces", "edBodyHits", "edSkillLevel",
                                  "gbChoirAttunements", "gbForces", "Hits"})
            QCOMPARE(moved(field), stays);
        // The strip below the pages widens by the same 300.
        QCOMPARE(window->StillToDoStrip()->width(), places.value(window->StillToDoStrip()).width() + 300);

        // Back at the designed size, every recorded control must have its old geometry. The names
        // of any that moved are joined into the failure message.
        window->resize(designed);
        QTRY_COMPARE(window->size(), designed);
        QStringList misplaced;
        for (auto at = places.cbegin(); at != places.cend(); ++at)
            if (at.key()->geometry() != at.value()) misplaced << at.key()->objectName();
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QStringLiteral(", "))));
    }

    // The program's first window makes the later steps' pages when they are
    // first needed. Made so in a window already grown and holding a loaded
    // character, some as their step is shown and the rest at once, each page
    // stands, reads, looks and follows Tab as in a window that made them all
    // with itself.
    void pagesMadeLateMatchThoseMadeWithTheWindow() {
        // FirstStepFirst makes only the concept page up front, as the checks on the next lines
        // confirm.
        TfrmCharacterCreation late(*dialogs, nullptr, nullptr, TPageBuilding::FirstStepFirst);
        late.show();
        QVERIFY(QTest::qWaitForWindowExposed(&late));
        QVERIFY(late.findChild<QWidget*>(QStringLiteral("tsConcept")) != nullptr);
        for (const char* name : {"edCorporealForces", "lbSkills", "lbVessels", "btNext7"})
            QVERIFY2(late.findChild<QWidget*>(QString::fromLatin1(name)) == nullptr, name);
        // Both windows load the same sample and grow by 160 x 90 before any late page is made, so
        // those pages are built in a grown window that already holds a character.
        const QSize grown = window->size() + QSize(160, 90);
        for (TfrmCharacterCreation* w : {window.get(), &late}) {
            w->OpenCharacterFile(QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs"));
            w->resize(grown);
            QTRY_COMPARE(w->size(), grown);
        }
        // What a player sees of the step shown, and where Tab leads.
        const auto seen = [](TfrmCharacterCreation& w) {
            QStringList controls, tab;
            for (QWidget* c : w.centralWidget()->findChildren<QWidget*>()) {
                if (!c->isVisible() || c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                QString text;
                if (auto* label = qobject_cast<QLabel*>(c)) text = label->text();
                if (auto* button = qobject_cast<QAbstractButton*>(c)) text = button->text();
                if (auto* box = qobject_cast<QGroupBox*>(c)) text = box->title();
                if (auto* field = qobject_cast<QLineEdit*>(c)) text = field->text();
                const QRect at(c->mapTo(&w, QPoint(0, 0)), c->size());
                controls << QStringLiteral("%1 %2 (%3,%4 %5x%6) %7 \"%8\"")
                                .arg(QString::fromLatin1(c->metaObject()->className()), c->objectName())
                                .arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())
                                .arg(QString::fromLatin1(c->style()->metaObject()->className()), text);
            }
            // The list is sorted because the two windows create their controls in different
            // orders; the Tab list after it keeps the chain's order.
            controls.sort();
            // Every control that takes the focus, in the chain's order (a radio
            // group takes Tab away from its unchecked choices once one had the
            // focus, which only the active window of the two gives).
            for (QWidget* c = w.nextInFocusChain(); c != &w && tab.size() < 1000; c = c->nextInFocusChain())
                if (c->isVisible() && c->isEnabled() && c->focusPolicy() != Qt::NoFocus)
                    tab << c->objectName() + QLatin1Char(' ') + QString::fromLatin1(c->metaObject()->className());
            return controls + QStringList{QStringLiteral("Tab:")} + tab;
        };
        const auto show = [&](int step) {
            window->PageControl()->SetCurrentIndex(step);
            late.PageControl()->SetCurrentIndex(step);
        };
        // Showing skills and then forces makes just those pages in the late window: lbSkills now
        // exists, lbVessels does not.
        show(StepSkills);
        show(StepForces);
        QVERIFY(late.findChild<QWidget*>(QStringLiteral("lbSkills")) != nullptr);
        QVERIFY(late.findChild<QWidget*>(QStringLiteral("lbVessels")) == nullptr);
        late.BuildRemainingPages();
        // After BuildRemainingPages, every step must look, read and tab the same in both windows.
        for (int step = StepConcept; step < static_cast<int>(Steps.size()); ++step) {
            show(step);
            QCOMPARE(late.PageControl()->CurrentIndex(), step);
            QCOMPARE(seen(late), seen(*window));
        }
        // Back at the designed size, the late pages' controls return with the others'.
        for (TfrmCharacterCreation* w : {window.get(), &late}) {
            // Both windows shrink back to their minimum size, then the artifacts step is compared
            // once more.
            w->resize(w->minimumSize());
            QTRY_COMPARE(w->size(), w->minimumSize());
        }
        show(StepArtifacts);
        QCOMPARE(seen(late), seen(*window));
    }

    void vesselsAndServantsPage() {
        MakeSeraphOfBlandine();
        ClickTab(StepVesselsAndServants);
        // The Buy caption names what it buys, and changes when the radio switches to servants.
        QCOMPARE(Find<QPushButton>("btVesselOrServantBuy")->text(), QStringLiteral("&Buy Vessel"));
        Type("edVesselOrServantDescription", QStringLiteral("Car Thief"));
        Type("edVesselOrServantLevel", QStringLiteral("2"));
        Type("edVesselCharismaLevel", QStringLiteral("4"));
        Type("edVesselRoleLevel", QStringLiteral("3"));
        Type("edVesselStatus", QStringLiteral("1"));
        Click("btVesselOrServantBuy");
        // A charisma of 4 is refused with its bounds, and the record still holds 1 entry. At
        // charisma 1 the vessel costs 10.
        QCOMPARE(dialogs->TakeErrors(),
                 QStringList{QStringLiteral("You cannot take more than 3 and less than -2 points on charisma.")});
        QCOMPARE(Record().Resources.Count(), 1);
        Type("edVesselCharismaLevel", QStringLiteral("1"));
        Click("btVesselOrServantBuy");
        QCOMPARE(Lines("lbVessels"), QStringList{QStringLiteral("Car Thief - Lvl: 2 / Cha: 1 / Role: 3 / Status: 1")});
        QCOMPARE(Find<QGroupBox>("gbVesselsAndServants")->title(), QStringLiteral("Resources: -10"));
        // The Edit menu says what was done, not which button did it.
        QCOMPARE(Find<QAction>("miUndo")->text(), QStringLiteral("&Undo Buy Vessel Car Thief"));

        Find<TRadioGroup>("rgVesselOrServant")->SetItemIndex(1);
        QCOMPARE(Find<QPushButton>("btVesselOrServantBuy")->text(), QStringLiteral("&Buy Servant"));
        Type("edVesselOrServantDescription", QStringLiteral("Igor"));
        Type("edVesselOrServantLevel", QStringLiteral("3"));
        Click("btVesselOrServantBuy");
        QCOMPARE(dialogs->TakeErrors(), QStringList{QStringLiteral("You must choose a servant class!")});
        // Servant class index 2 is shown as "Cls: 3" in the line.
        Choose("cbServantClass", 2);
        Click("btVesselOrServantBuy");
        QCOMPARE(Lines("lbServants"), QStringList{QStringLiteral("Igor - Lvl: 3 / Cls: 3")});
        QCOMPARE(Find<QAction>("miUndo")->text(), QStringLiteral("&Undo Buy Servant Igor"));

        Find<TRadioGroup>("rgVesselOrServant")->SetItemIndex(0);
        // The radio is set to vessel first, so that the double-click on a servant has to switch it
        // back. The double-click on the vessel then switches it again.
        DoubleClickLine("lbServants", 0);
        QCOMPARE(Find<TRadioGroup>("rgVesselOrServant")->ItemIndex(), 1);
        QCOMPARE(Find<QLineEdit>("edVesselOrServantDescription")->text(), QStringLiteral("Igor"));
        QCOMPARE(Find<QComboBox>("cbServantClass")->currentIndex(), 2);
        DoubleClickLine("lbVessels", 0);
        QCOMPARE(Find<TRadioGroup>("rgVesselOrServant")->ItemIndex(), 0);
        QCOMPARE(Find<QLineEdit>("edVesselRoleLevel")->text(), QStringLiteral("3"));
        // Removing a vessel records "Remove Vessel …" for undo, and triggering undo moves the same
        // text to Redo.
        SelectLine("lbVessels", 0);
        Click("btVesselOrServantRemove");
        QVERIFY(Lines("lbVessels").isEmpty());
        QCOMPARE(Find<QAction>("miUndo")->text(), QStringLiteral("&Undo Remove Vessel Car Thief"));
        Find<QAction>("miUndo")->trigger();
        QCOMPARE(Find<QAction>("miRedo")->text(), QStringLiteral("&Redo Remove Vessel Car Thief"));
    }

    void mortalVesselIsAlteredNotBought() {
        ChooseText("cbCharacterConcept", QStringLiteral("Soldier of God"));
        ClickTab(StepVesselsAndServants);
        // For a concept with a mortal vessel, the button alters that vessel instead of buying one:
        // the description is fixed, Remove and the role field are hidden, and the line shows Role:
        // 1. Charisma 2 and status 1 come to "Resources: -6".
        QCOMPARE(Find<QPushButton>("btVesselOrServantBuy")->text(), QStringLiteral("Alter &Vessel"));
        QVERIFY(Find<QLineEdit>("edVesselOrServantDescription")->isReadOnly());
        QCOMPARE(Find<QLineEdit>("edVesselOrServantDescription")->text(), QStringLiteral("Mortal Vessel"));
        QVERIFY(!Find<QPushButton>("btVesselOrServantRemove")->isVisibleTo(window.get()));
        QVERIFY(!Find<QLineEdit>("edVesselRoleLevel")->isVisibleTo(window.get()));
        Type("edVesselCharismaLevel", QStringLiteral("2"));
        Type("edVesselStatus", QStringLiteral("1"));
        Click("btVesselOrServantBuy");
        QCOMPARE(Lines("lbVessels"), QStringList{QStringLiteral("Mortal Vessel - Lvl: 0 / Cha: 2 / Role: 1 / Status: 1")});
        QCOMPARE(Find<QGroupBox>("gbVesselsAndServants")->title(), QStringLiteral("Resources: -6"));

        // A body a file names otherwise is the same body.
        window->OpenCharacterFile(QStringLiteral(HALVANE_TEST_DATA_DIR "/sheet/mortal.hcs"));
        QCOMPARE(dialogs->TakeWarnings().size(), 1);  // the sample holds a detail this program leaves out
        ClickTab(StepVesselsAndServants);
        // The loaded file calls its body "Human". It is still altered, not bought, as the Undo
        // caption "Alter Vessel Human" shows.
        QCOMPARE(Find<QLineEdit>("edVesselOrServantDescription")->text(), QStringLiteral("Human"));
        Type("edVesselCharismaLevel", QStringLiteral("3"));
        Type("edVesselStatus", QStringLiteral("1"));
        Click("btVesselOrServantBuy");
        QCOMPARE(Lines("lbVessels"), QStringList{QStringLiteral("Human - Lvl: 1 / Cha: 3 / Role: 1 / Status: 1")});
        QCOMPARE(Find<QAction>("miUndo")->text(), QStringLiteral("&Undo Alter Vessel Human"));
        QVERIFY(dialogs->errors.isEmpty());
    }

    void artifactsPage() {
        MakeSeraphOfBlandine();
        ClickTab(StepArtifacts);
        // Artifact realms are tabs; an ethereal artifact without a skill is refused, and its
        // description is kept.
        auto* realms = Find<QTabWidget>("pcArtifactRealm");
        QCOMPARE(realms->currentIndex(), 0);
        realms->setCurrentIndex(1);
        Type("edEtherealArtifactDescription", QStringLiteral("Pen"));
        Type("edEtherealArtifactLevel", QStringLiteral("1"));
        Click("btArtifactBuy");
        QCOMPARE(dialogs->TakeErrors(), QStringList{QStringLiteral("You must choose a skill.")});
        QCOMPARE(Find<QLineEdit>("edEtherealArtifactDescription")->text(), QStringLiteral("Pen"));

        realms->setCurrentIndex(2);  // a switch by the user empties every editor
        QVERIFY(Find<QLineEdit>("edEtherealArtifactDescription")->text().isEmpty());
        auto* reliquary = Find<QCheckBox>("cbCelestialArtifactReliquary");
        auto* drawn = Find<QCheckBox>("cbCelestialArtifactCanBeDrawned");
        // "Can be drawn" is enabled only while the reliquary box is checked. Clearing the
        // reliquary also clears and disables it.
        QVERIFY(!drawn->isEnabled());
        Type("edCelestialArtifactDescription", QStringLiteral("Relic"));
        Type("edCelestialArtifactLevel", QStringLiteral("2"));
        Choose("cbCelestialArtifactSong", 4);  // Ethereal Song of Charm
        reliquary->setChecked(true);
        QVERIFY(drawn->isEnabled());
        drawn->setChecked(true);
        Click("btArtifactBuy");
        QCOMPARE(Lines("lbArtifacts"), QStringList{QStringLiteral("Relic (Celestial Artifact) - Lvl: 2")});
        // The celestial artifact at level 2 with a song comes to "Resources: -12".
        QCOMPARE(Find<QGroupBox>("gbArtifacts")->title(), QStringLiteral("Resources: -12"));
        reliquary->setChecked(false);
        QVERIFY(!drawn->isChecked() && !drawn->isEnabled());

        // The realm tab is moved to 0 first, so that the double-click has to restore tab 2, the
        // song, both boxes and the description.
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
        // All realms offer 10 discords, and realm 1 offers 8.
        QCOMPARE(Find<QComboBox>("cbAvailableDiscords")->count(), 10);
        Find<TRadioGroup>("rgDiscordRealm")->SetItemIndex(1);
        QCOMPARE(Find<QComboBox>("cbAvailableDiscords")->count(), 8);
        ChooseText("cbAvailableDiscords", QStringLiteral("Fear"));
        QVERIFY(Find<QLineEdit>("edDiscordSpecification")->isVisibleTo(window.get()));
        Type("edDiscordLevel", QStringLiteral("7"));
        Type("edDiscordSpecification", QStringLiteral("Heights"));
        Click("btDiscordBuy");
        QCOMPARE(dialogs->TakeErrors(),
                 QStringList{QStringLiteral("The discord level must be greater than 0 and lesser than 6 (included).")});
        Type("edDiscordLevel", QStringLiteral("2"));
        Click("btDiscordBuy");
        QCOMPARE(Lines("lbDiscords"), QStringList{QStringLiteral("Fear (Heights) - Lvl: 2")});
        // A discord adds points: Fear at level 2 makes the caption positive, at 6.
        QCOMPARE(Find<QGroupBox>("gbDiscords")->title(), QStringLiteral("Resources: 6"));

        Find<TRadioGroup>("rgDiscordRealm")->SetItemIndex(0);
        DoubleClickLine("lbDiscords", 0);
        QCOMPARE(Find<TRadioGroup>("rgDiscordRealm")->ItemIndex(), 1);
        QCOMPARE(Find<QComboBox>("cbAvailableDiscords")->currentText(), QStringLiteral("Fear"));
        QCOMPARE(Find<QLineEdit>("edDiscordSpecification")->text(), QStringLiteral("Heights"));
        QCOMPARE(Find<QLineEdit>("edDiscordLevel")->text(), QStringLiteral("2"));

        ClickTab(StepSkills);
        ClickTab(StepDiscords);
        QCOMPARE(Find<TRadioGroup>("rgDiscordRealm")->ItemIndex(), 1);  // the realm stays between visits
    }

    // 40000 characters exceeds QLineEdit's default maxLength of 32767, which would silently
    // truncate setText. The record must get every character, and one more after the insert.
    void typedTextIsNeverCutSilently() {
        ChooseText("cbCharacterConcept", QStringLiteral("Angel"));
        const QString longName(40000, QLatin1Char('n'));
        Find<QLineEdit>("edName")->setText(longName);
        QCOMPARE(Record().Name.size(), std::size_t{40000});
        Find<QLineEdit>("edName")->insert(QStringLiteral("!"));
        QCOMPARE(Record().Name.size(), std::size_t{40001});
    }

    void roadOfOneCharacter() {
        MakeSeraphOfBlandine();
        Type("edName", QStringLiteral("Nathaniel"));
        Type("edWord", QStringLiteral("Lucid Dreams"));
        Click("btNext1");
        // After spending all nine forces, the caption reads 0 and Next asks no question.
        SpendNineForces();
        QCOMPARE(Find<QGroupBox>("gbForces")->title(), QStringLiteral("Forces: 0"));
        Click("btNext2");
        QVERIFY(dialogs->questions.isEmpty());
        QCOMPARE(Find<QGroupBox>("gbAttunements")->title(), QStringLiteral("Resources: 36"));
        ClickTab(StepSkills);
        ChooseText("cbAvailableSkills", QStringLiteral("Knowledge"));
        Type("edSkillSpecification", QStringLiteral("Dream lore"));
        Type("edSkillLevel", QStringLiteral("2"));
        // The step shows 36 resources. Knowledge at level 2 costs 2, which leaves 34, and the
        // discords caption shows the same figure.
        Click("btSkillBuy");
        QCOMPARE(Find<QGroupBox>("gbDiscords")->title(), QStringLiteral("Resources: 34"));

        const QString file = folder->filePath(QStringLiteral("nathaniel.hcs"));
        // The scripted dialogs answer the save and open prompts with this path, so the character
        // is saved and then loaded back in the same window.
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

        // Printing hands the sheet to the dialogs, where its elements can be read: the name, one
        // ethereal trait for the skill, and 9 essence points.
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

    // The strip follows every change, undo and load, tells a screen reader,
    // and its list leads to a step through the same check as that step's tab.
    void stillToDoStripFollowsTheRecordAndLeadsThere() {
        TToDoStrip* strip = window->StillToDoStrip();
        const auto text = [strip] { return strip->toolTip(); };
        QCOMPARE(strip->accessibleName(), QStringLiteral("Still to do"));
        QCOMPARE(text(), QStringLiteral("Still to do (1): choose a character concept"));
        QCOMPARE(strip->text(), text());  // it fits: nothing is cut off

        // Announced carries the new text as its first argument, and the spy collects each
        // emission.
        QSignalSpy spy(strip, &TToDoStrip::Announced);
        ChooseText("cbCharacterConcept", QStringLiteral("Angel"));
        ChooseText("cbCelestialKind", QStringLiteral("Seraphim"));
        Type("edName", QStringLiteral("Uriel"));  // changes nothing on the list: nothing to announce
        QStringList announced;
        for (const QList<QVariant>& call : spy) announced << call.at(0).toString();
        // The accessible description follows the latest announcement.
        QCOMPARE(strip->accessibleDescription(), announced.value(1));
        QCOMPARE(announced, (QStringList{QStringLiteral("Still to do (2): choose a celestial kind"),
                                         QStringLiteral("Still to do (2): choose a superior")}));
        QCOMPARE(text(), QStringLiteral("Still to do (2): choose a superior"));

        // Saved unfinished on purpose, as players do.
        const QString file = folder->filePath(QStringLiteral("unfinished.hcs"));
        dialogs->saveFiles = {file};
        Find<QAction>("miSave")->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});

        ChooseText("cbSuperior", QStringLiteral("Blandine"));
        QCOMPARE(text(), QStringLiteral("Still to do (1): spend 9 force points"));
        // Undo brings back both the missing superior and the count of 2.
        Find<QAction>("miUndo")->trigger();
        QCOMPARE(text(), QStringLiteral("Still to do (2): choose a superior"));

        // The list shows every item; choosing one is a tab click on its step:
        // the concept step refuses to be left without a superior.
        QTest::mouseClick(strip, Qt::LeftButton);
        auto* list = window->findChild<QMenu*>(QStringLiteral("mnStillToDo"));
        QVERIFY(list != nullptr);
        QTRY_VERIFY(list->isVisible());
        QStringList entries;
        for (QAction* entry : list->actions()) entries << entry->text();
        QCOMPARE(entries, (QStringList{QStringLiteral("Concept: choose a superior"),
                                       QStringLiteral("Forces and Characteristics: spend 9 force points")}));
        list->actions().at(1)->trigger();
        list->close();
        QCOMPARE(dialogs->TakeErrors(), QStringList{QStringLiteral("You must choose a superior!")});
        QCOMPARE(Page(), StepConcept);

        // Redo restores the superior. Ctrl+T, also found in the Edit menu, opens the same list
        // with one entry, and choosing it goes to forces.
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
        Type("edCorporealForces", QStringLiteral("2"));
        // 2 of the 9 forces leaves 7 to spend, and the count rises to 3 as other items appear.
        QCOMPARE(text(), QStringLiteral("Still to do (3): spend 7 force points"));

        // A load shows the loaded character's list.
        dialogs->saveAnswers = {TSaveChangesAnswer::Discard};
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
        window->OpenCharacterFile(QStringLiteral(HALVANE_TEST_DATA_DIR "/rules/discord-level-9.hcs"));
        const QString rule = QStringLiteral(
            "discord Fear (Heights): The discord level must be greater than 0 and lesser than 6 (included).");
        // Rule breaks come first on the strip and are marked in the title; the last item is still
        // the unspent resources.
        QCOMPARE(strip->toolTip(), QStringLiteral("Breaks a rule (1): ") + rule);
        QCOMPARE(window->windowHandle()->title(),
                 QStringLiteral("discord-level-9.hcs \u2014 Halvane Character Generator (breaks a rule)"));
        QCOMPARE(strip->Items().front().Text, rule.toStdString());
        QCOMPARE(strip->Items().back().Text, std::string("spend 24 resource points"));

        const QString file = folder->filePath(QStringLiteral("broken.hcs"));
        dialogs->saveFiles = {file};
        Find<QAction>("miSave")->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        // Saving does not alter a character that breaks a rule: the saved bytes equal the loaded
        // file's.
        QCOMPARE(ReadBytes(file), ReadBytes(QStringLiteral(HALVANE_TEST_DATA_DIR "/rules/discord-level-9.hcs")));

        ClickTab(StepDiscords);
        DoubleClickLine("lbDiscords", 0);
        Type("edDiscordLevel", QStringLiteral("1"));
        Click("btDiscordBuy");
        // Level 1 mends the discord. The list then reads complete, and the title loses the mark
        // and shows "*" for the unsaved change.
        QCOMPARE(strip->toolTip(), QStringLiteral("The character is complete."));
        QCOMPARE(window->windowHandle()->title(), QStringLiteral("broken.hcs* \u2014 Halvane Character Generator"));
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
        // The free attunement follows the kind, and the caption stays at 36, so the swap costs
        // nothing.
        ChooseText("cbCelestialKind", QStringLiteral("Cherubim"));
        ClickTab(StepAttunements);
        QCOMPARE(Lines("lbAttunements"), QStringList{QStringLiteral("Cherubim of Dreams")});
        const QString caption = Find<QGroupBox>("gbAttunements")->title();
        QCOMPARE(caption, QStringLiteral("Resources: 36"));
        const QString list = window->StillToDoStrip()->toolTip();

        const QString file = folder->filePath(QStringLiteral("cherub.hcs"));
        dialogs->saveFiles = {file};
        Find<QAction>("miSave")->trigger();
        QCOMPARE(dialogs->TakeInformations(), QStringList{QStringLiteral("File saved sucessfully!")});
        // Reopening the saved file must give the same caption and the same still-to-do text as
        // before the save.
        window->OpenCharacterFile(file);
        ClickTab(StepAttunements);
        QCOMPARE(Find<QGroupBox>("gbAttunements")->title(), caption);
        QCOMPARE(window->StillToDoStrip()->toolTip(), list);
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
        // Counts the entries shown shortened. At least one must occur, since some servant classes
        // need more than three lines.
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
            // Each box's line count is fixed per list: 2 for songs and artifacts, 3 for servant
            // classes.
            QCOMPARE(box->Lines(), list.lines);
            int widest = 0;
            for (int i = 0; i < box->count(); ++i) {
                const QString whole = box->itemText(i);
                widest = std::max(widest, box->fontMetrics().horizontalAdvance(whole));
                box->setCurrentIndex(i);
                // The tooltip always holds the whole entry, whatever the box displays.
                QCOMPARE(box->toolTip(), whole);
                const QStringList lines = box->DisplayedText().split(QLatin1Char('\n'));
                QVERIFY(lines.size() <= list.lines);
                for (const QString& line : lines)
                    QVERIFY2(box->fontMetrics().horizontalAdvance(line) < box->width() - 16, qPrintable(line));
                const QString shown = lines.join(QLatin1Char(' '));
                // Entries named in the table must show whole; any other entry may be shortened.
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
            // The open list is wider than the widest entry, so entries show whole there.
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
            // No sideways scrolling: the entry must end inside the viewport.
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
        // Going to another page and back refills the concept page from the record; the cursor must
        // then be at 0, so the start of the text shows.
        Pages()->SetCurrentIndex(StepForces);
        Pages()->SetCurrentIndex(StepConcept);  // the page is filled again from the record
        auto* field = Find<QLineEdit>("edWord");
        QCOMPARE(field->text(), word);
        QCOMPARE(field->cursorPosition(), 0);
    }
};

// QTEST_MAIN makes the application and runs every private slot. The .moc include is needed because
// this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestWindowPages)
#include "test_window_pages.moc"
