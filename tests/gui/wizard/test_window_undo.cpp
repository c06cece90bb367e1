// The wizard window's history: undo and redo of every kind of change, the
// step the window shows after them, saves and loads, and a text field's
// own undo first.

#include "core/creation/uCharacterHistory.h"
#include "WindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

using namespace halvane;
using namespace halvane::test;

class TestWindowUndo : public TWindowFixture {
    Q_OBJECT

private slots:
    void init() { Init(); }
    void cleanup() { Cleanup(); }


    void buyRemoveAndConceptChangeUndoneAndRedone() {
        auto* undo = Find<QAction>("miUndo");
        auto* redo = Find<QAction>("miRedo");
        MakeSeraphOfBlandine();
        Type("edName", QStringLiteral("Uriel"));
        QCOMPARE(undo->text(), QStringLiteral("&Undo Edit Name"));
        ClickTab(StepSkills);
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
        undo->trigger();
        QCOMPARE(Lines("lbSkills"), QStringList{});
        QCOMPARE(Find<QGroupBox>("gbDiscords")->title(), pointsBefore);
        QCOMPARE(redo->text(), QStringLiteral("&Redo Buy Skill"));
        redo->trigger();
        QCOMPARE(Lines("lbSkills"), bought);
        QCOMPARE(Find<QGroupBox>("gbSkills")->title(), pointsAfter);
        redo->trigger();
        QCOMPARE(Lines("lbSkills"), QStringList{});
        QVERIFY(!redo->isEnabled());
        undo->trigger();

        // A concept change clears kind, superior, name and every resource; undo brings them all back.
        ClickTab(StepConcept);
        const std::string withAngel = CharacterFingerprint(Record());
        ChooseText("cbCharacterConcept", QStringLiteral("Mundane"));
        QVERIFY(!Pages()->IsTabVisible(StepSongs));
        QCOMPARE(Record().Resources.Count(), 1);  // only the mortal's own vessel
        QVERIFY(dynamic_cast<const TVessel*>(Record().Resources.Items(0)) != nullptr);
        QCOMPARE(undo->text(), QStringLiteral("&Undo Choose Concept"));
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
        dialogs->answers = {true, true};
        ClickTab(StepSkills);
        dialogs->questions.clear();
        QCOMPARE(Page(), StepSkills);

        struct Case {
            QAction* action;
            QString caption;
            int page;
        };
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
        QVERIFY(Record().Superior() != nullptr);

        // Back without a concept, the forces step shows nothing of the old record.
        ClickTab(StepForces);
        QVERIFY(!Find<QLineEdit>("edBodyHits")->text().isEmpty());
        while (undo->isEnabled()) undo->trigger();
        QCOMPARE(Page(), StepConcept);
        Find<TPageControl>("pcCharacterCreationSteps")->SetCurrentIndex(StepForces);
        QCOMPARE(Find<QLineEdit>("edBodyHits")->text(), QString());
        QCOMPARE(Find<QLineEdit>("edCorporealForces")->text(), QStringLiteral("0"));
        QVERIFY(dialogs->errors.isEmpty());
    }

    void leavingTheForcesStepIsAStepToo() {
        MakeSeraphOfBlandine();
        Click("btNext1");
        SpendNineForces();
        const std::int32_t before = Record().ResourcePoints;
        Click("btNext2");  // settles the resource points from the forces
        QCOMPARE(Page(), StepAttunements);
        QVERIFY(Record().ResourcePoints != before);
        QCOMPARE(Find<QAction>("miUndo")->text(), QStringLiteral("&Undo Settle Resource Points"));
        Find<QAction>("miUndo")->trigger();
        QCOMPARE(Record().ResourcePoints, before);
        QCOMPARE(Page(), StepAttunements);
        QCOMPARE(Find<QGroupBox>("gbAttunements")->title(),
                 QStringLiteral("Resources: %1").arg(window->Rules().RemainingResourcePoints()));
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
        QCOMPARE(window->windowHandle()->title(), QStringLiteral("angel.hcs \u2014 Halvane Character Generator"));
        undo->trigger();
        QVERIFY(window->HasUnsavedChanges());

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

    void fieldUndoComesFirstInATextField() {
        ChooseText("cbCharacterConcept", QStringLiteral("Angel"));
        auto* name = Find<QLineEdit>("edName");
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Uriel"));
        QCOMPARE(Find<QAction>("miUndo")->text(), QStringLiteral("&Undo Edit Name"));
        QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(name->text(), QString());
        QCOMPARE(Record().Name, "");
        // The typing is gone, so the step it made is gone too.
        QCOMPARE(Find<QAction>("miUndo")->text(), QStringLiteral("&Undo Choose Concept"));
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
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Record().Name, "");
        QVERIFY(!name->isUndoAvailable());
        QCOMPARE(Find<QAction>("miUndo")->text(), QStringLiteral("&Undo Choose Superior"));
        Key(Qt::Key_Z, Qt::ControlModifier);  // nothing left in the field: the character's last change
        QVERIFY(Record().Superior() == nullptr);
        QVERIFY(name->hasFocus());
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // and forward again
        QVERIFY(Record().Superior() != nullptr);
        Key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Record().Superior() == nullptr);
        Key(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(Record().Superior() != nullptr);
        QCOMPARE(name->text(), QString());
    }
};

QTEST_MAIN(TestWindowUndo)
#include "test_window_undo.moc"
