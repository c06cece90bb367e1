// The wizard window with the keyboard alone: the window's keys from every
// control, the Tab order, mnemonics, and a whole character made in each
// language.

#include "app/uLanguageFiles.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "gui/wizard/uFieldKeys.h"
#include "gui/wizard/uToDoStrip.h"
#include "core/creation/uCharacterHistory.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QKeySequence>
#include <QTest>

#include <memory>
#include <optional>
#include <string_view>

using namespace halvane;
using namespace halvane::test;

class TestWindowKeyboard : public TWindowFixture {
    Q_OBJECT

private slots:
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    // Export, undo and the other commands of the window reach it from every
    // control, text fields included, which claim Ctrl+E ("end of line").
    void windowKeysWorkFromEveryControl() {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        MakeSeraphOfBlandine();
        for (int step : {StepConcept, StepSongs, StepVesselsAndServants}) {
            Pages()->SetCurrentIndex(step);
            QList<QWidget*> controls{Pages()->Strip()};
            for (QWidget* w : Pages()->Page(step)->findChildren<QWidget*>())
                if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->focusProxy() == nullptr)
                    controls << w;
            QVERIFY(controls.size() >= 5);
            for (QWidget* control : controls) {
                const QString what = QString::fromLatin1(control->metaObject()->className()) + QLatin1Char(' ') +
                                     control->objectName();
                control->setFocus();
                QCOMPARE(QApplication::focusWidget(), control);
                dialogs->lastSaveRequest = {};
                dialogs->saveFiles.push_back(QString());  // cancels the export
                QTest::keyClick(control, Qt::Key_E, Qt::ControlModifier);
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
        auto* keys = new TFieldKeys(&host, undo, redo);
        keys->Watch(field);
        QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(exports, 1);
        QCOMPARE(field->text(), QString());
    }

    // At start the focus is on the first choice of the Concept step, and Tab
    // runs through the page row by row.
    void startsOnTheConceptAndTabsAsThePageReads() {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(FocusName(), QStringLiteral("cbCharacterConcept"));
        QVERIFY(Find<QComboBox>("cbCharacterConcept")->hasFocus());
        QVERIFY(window->testAttribute(Qt::WA_KeyboardFocusChange));  // the style draws the mark
        Key(Qt::Key_Down);  // a choice, not a refusal
        QVERIFY(dialogs->errors.isEmpty());
        QCOMPARE(Record().Concept, std::optional<std::uint8_t>(0));
        QStringList order;
        for (int i = 0; i < 5; ++i) {
            Key(Qt::Key_Tab);
            order << FocusName();
        }
        QCOMPARE(order, QStringList({"edName", "edWord", "cbCelestialKind", "cbSuperior", "btNext1"}));
        // A mortal's superior stands in the word's place, and so in the order.
        Find<QComboBox>("cbCharacterConcept")->setFocus();
        ChooseText("cbCharacterConcept", QStringLiteral("Mundane"));
        order.clear();
        for (int i = 0; i < 3; ++i) {
            Key(Qt::Key_Tab);
            order << FocusName();
        }
        QCOMPARE(order, QStringList({"edName", "edMortalSuperior", "btNext1"}));
    }

    // After a load the focus is where the still-to-do list leads on the
    // Concept step: a complete character's name, so that a name typed at
    // once goes there and changes nothing else; an unfinished concept's kind
    // or superior.
    void firstFocusAfterALoadLeadsToWhatIsStillToDo_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("focus");
        QTest::newRow("complete angel") << QStringLiteral("rules/legal-angel.hcs") << QStringLiteral("edName");
        QTest::newRow("complete mundane") << QStringLiteral("rules/legal-mundane.hcs") << QStringLiteral("edName");
        QTest::newRow("sample") << QStringLiteral("sample/nathaniel.hcs") << QStringLiteral("edName");
        QTest::newRow("angel of a band") << QStringLiteral("rules/angel-of-a-band.hcs") << QStringLiteral("cbCelestialKind");
        QTest::newRow("angel serving Baal") << QStringLiteral("rules/angel-serving-baal.hcs") << QStringLiteral("cbSuperior");
    }
    void firstFocusAfterALoadLeadsToWhatIsStillToDo() {
        QFETCH(QString, file);
        QFETCH(QString, focus);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        dialogs->openFiles = {QStringLiteral(HALVANE_TEST_DATA_DIR "/") + file};
        Find<QAction>("miLoad")->trigger();
        // A load that leaves something out says so in a warning alone; any
        // other says it loaded.
        const QStringList warnings = dialogs->TakeWarnings();
        QCOMPARE(dialogs->TakeInformations(),
                 warnings.isEmpty() ? QStringList{QStringLiteral("File loaded sucessfully!")} : QStringList{});
        QCOMPARE(FocusName(), focus);
        if (focus != QLatin1String("edName")) return;
        const std::string before = CharacterFingerprint(Record());
        const std::string name = Record().Name;
        Key(Qt::Key_End);
        Keys(QStringLiteral(" Marc"));
        QCOMPARE(Record().Name, name + " Marc");
        Find<QAction>("miUndo")->trigger();
        QCOMPARE(CharacterFingerprint(Record()), before);  // the name was all that changed
    }

    // Choosing an item of the still-to-do list goes to its step with the
    // focus on the step's first field, not on the strip.
    void aStillToDoItemLeadsToItsStepsFirstField() {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->OpenCharacterFile(QStringLiteral(HALVANE_TEST_DATA_DIR "/rules/skill-level-zero.hcs"));
        TToDoStrip* strip = window->StillToDoStrip();
        strip->setFocus();
        QCOMPARE(strip->Items().front().Step, StepSkills);
        emit strip->StepChosen(strip->Items().front().Step);
        QCOMPARE(Page(), StepSkills);
        QCOMPARE(FocusName(), QStringLiteral("cbAvailableSkills"));
    }

    // A new concept for a character that holds resources still takes them
    // away, and the strip says what went and which key brings it back.
    void aNewConceptSaysWhatItRemoved() {
        window->OpenCharacterFile(QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs"));
        TToDoStrip* strip = window->StillToDoStrip();
        QCOMPARE(strip->Note(), QString());
        const int held = Record().Resources.Count();
        ChooseText("cbCharacterConcept", QStringLiteral("Mundane"));
        const QString undo = QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText);
        QVERIFY2(strip->Note().startsWith(QStringLiteral("The new concept removed ")), qPrintable(strip->Note()));
        QVERIFY2(strip->Note().endsWith(undo + QStringLiteral(" brings them back.")), qPrintable(strip->Note()));
        QVERIFY(strip->toolTip().startsWith(strip->Note()));
        QVERIFY(strip->toolTip().contains(QStringLiteral("Removed: ")));
        Find<QAction>("miUndo")->trigger();
        QCOMPARE(Record().Resources.Count(), held);
        QCOMPARE(strip->Note(), QString());  // said of a character that is gone
    }

    // Every push button and check box has a mnemonic, none shared on a page
    // or with the menu bar; an Alt key no control has types nothing.
    void mnemonicsAreUniqueOnEveryPage() {
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QSet<QString> menu;
        for (QAction* action : window->menuBar()->actions())
            menu << QKeySequence::mnemonic(action->text()).toString();
        QCOMPARE(menu.size(), 4);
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
        Key(Qt::Key_Q, Qt::AltModifier);
        Key(Qt::Key_B, Qt::AltModifier);
        QCOMPARE(level->text(), QStringLiteral("1"));
        QTRY_COMPARE(Lines("lbVessels").size(), 1);  // a mnemonic clicks as a button shows it: a moment later
        QVERIFY2(Lines("lbVessels").front().startsWith(QStringLiteral("Dockworker")),
                 qPrintable(Lines("lbVessels").front()));

        ChooseText("cbCharacterConcept", QStringLiteral("Mundane"));
        Pages()->SetCurrentIndex(StepVesselsAndServants);
        check(StepVesselsAndServants, QStringLiteral("mortal"));
    }

    // A whole character made with the keyboard alone: no clicks, and no
    // control set by the test; only the boxes go through the seam.
    void keyboardAloneCreatesACharacter_data() {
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
            QCOMPARE(LoadTranslations({language.toStdString()}, {QStringLiteral(HALVANE_TRANSLATIONS_DIR)}), language);
            window = std::make_unique<TfrmCharacterCreation>(*dialogs);
            window->show();
        }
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
        for (int g = 0; g < 3; ++g) {
            if (g > 0) Key(Qt::Key_Down);  // the next group
            QVERIFY(qobject_cast<QRadioButton*>(QApplication::focusWidget()) != nullptr);
            for (int value : {spread[g], 2 * spread[g], 2 * spread[g]}) {
                Key(Qt::Key_Tab);
                Keys(QString::number(value));
            }
            for (int i = 0; i < 3; ++i) Key(Qt::Key_Backtab, Qt::ShiftModifier);
        }
        Key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(Page(), StepAttunements);
        Key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(Page(), StepSongs);
        // Songs: the first song offered, at level 1.
        QCOMPARE(FocusName(), QStringLiteral("lbSongs"));
        Key(Qt::Key_Tab);
        Key(Qt::Key_Down);
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("edSongLevel"));
        Keys(QStringLiteral("1"));
        Mnemonic("btSongBuy");
        QTRY_COMPARE(Lines("lbSongs").size(), 1);  // a mnemonic clicks as a button shows it: a moment later
        Key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(Page(), StepSkills);
        // Skills: the first skill offered, at level 1.
        Key(Qt::Key_Tab);
        Key(Qt::Key_Down);
        Key(Qt::Key_Tab);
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
        dialogs->saveFiles.push_back(file);
        Key(Qt::Key_S, Qt::ControlModifier);
        const QStringList informations = dialogs->TakeInformations();
        QCOMPARE(informations.size(), 1);
        // Said in the user's language; in English, exactly so.
        QCOMPARE(informations.front() == QStringLiteral("File saved sucessfully!"), language.isEmpty());
        QVERIFY(dialogs->errors.isEmpty());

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
};

QTEST_MAIN(TestWindowKeyboard)
#include "test_window_keyboard.moc"
