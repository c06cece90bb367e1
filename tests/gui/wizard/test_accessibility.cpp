// What a screen reader is told about the windows, read in-process through
// QAccessible as the platform's bridge reads it: every control a player can
// reach with Tab has a name and the role of its kind, controls shown together
// never share a name, and the fields that carry no caption of their own are
// named after the label beside them (or, for the Forces step's values, after
// their force).

#include "gui/sheet/uFrmAbout.h"
#include "gui/wizard/uDialogs.h"
#include "gui/wizard/uFrmCharacterCreation.h"
#include "gui/wizard/uToDoStrip.h"
#include "gui/wizard/uWidgets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace halvane;

namespace {

// The role each kind of control must have; the first class a widget inherits
// from counts, so the more derived classes come first.
std::optional<QAccessible::Role> ExpectedRole(const QWidget* widget) {
    const std::pair<const char*, QAccessible::Role> table[] = {
        {"QRadioButton", QAccessible::RadioButton}, {"QCheckBox", QAccessible::CheckBox},
        {"QPushButton", QAccessible::Button},       {"QToolButton", QAccessible::Button},
        {"QLineEdit", QAccessible::EditableText},   {"QPlainTextEdit", QAccessible::EditableText},
        {"QComboBox", QAccessible::ComboBox},       {"QSpinBox", QAccessible::SpinBox},
        {"QListView", QAccessible::List},           {"QTabBar", QAccessible::PageTabList},
        {"halvane::TTabStrip", QAccessible::PageTabList},
    };
    for (const auto& [className, role] : table)
        if (widget->inherits(className)) return role;
    return std::nullopt;
}

// What the screen reader says a control is called. A drop-down's own name
// is its choice on this platform (the bridge tells the label apart through
// the labelled-by relation, as Orca reads it): its label counts there.
QString AnnouncedName(QAccessibleInterface* iface) {
    if (iface->role() == QAccessible::ComboBox) {
        const auto labels = iface->relations(QAccessible::Label);
        for (const auto& [label, relation] : labels) {
            Q_UNUSED(relation);
            const QString text = label->text(QAccessible::Name);
            if (!text.isEmpty()) return text;
        }
    }
    return iface->text(QAccessible::Name);
}

bool ReachedByTab(const QWidget* widget) {
    if ((widget->focusPolicy() & Qt::TabFocus) == 0 || !widget->isEnabled()) return false;
    // A drop-down's list and the scroll areas' own parts are reached through
    // their control, never by Tab.
    for (const QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget())
        if (qobject_cast<const QComboBox*>(w) != nullptr) return false;
    return widget->focusProxy() == nullptr;
}

QString Describe(const QWidget* widget) {
    return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
}

// Checks every control of root reachable by Tab; returns the faults found,
// one per line, and collects the names of those shown together.
QStringList CheckControls(QWidget* root, bool onlyShown, QMultiHash<QString, QString>* shownNames = nullptr,
                          const std::function<bool(const QWidget*)>& skip = {}) {
    QStringList faults;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (!ReachedByTab(widget) || (skip && skip(widget))) continue;
        if (onlyShown && !widget->isVisibleTo(root->window())) continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        if (iface == nullptr) {
            faults << Describe(widget) + QStringLiteral(": no accessible interface");
            continue;
        }
        const std::optional<QAccessible::Role> role = ExpectedRole(widget);
        if (!role)
            faults << Describe(widget) + QStringLiteral(": no role known for its class");
        else if (iface->role() != *role)
            faults << Describe(widget) + QStringLiteral(": role %1, not %2").arg(iface->role()).arg(*role);
        const QString name = AnnouncedName(iface);
        if (name.trimmed().isEmpty()) faults << Describe(widget) + QStringLiteral(": no name");
        if (shownNames != nullptr && widget->isVisibleTo(root->window()) && !name.isEmpty())
            shownNames->insert(name, Describe(widget));
    }
    return faults;
}

QStringList SharedNames(const QMultiHash<QString, QString>& names) {
    QStringList faults;
    for (const QString& name : names.uniqueKeys())
        if (names.count(name) > 1)
            faults << QStringLiteral("\"%1\" names %2").arg(name, QStringList(names.values(name)).join(QStringLiteral(", ")));
    return faults;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<TStandardDialogs> dialogs;
    std::unique_ptr<TfrmCharacterCreation> window;

    template <class T>
    T* Find(const char* name) {
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) qFatal("no widget %s", name);
        return widget;
    }
    QString NameOf(const char* control) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Find<QWidget>(control));
        return iface == nullptr ? QString() : AnnouncedName(iface);
    }
    void ShowEveryStep() {
        for (int step = 0; step < window->PageControl()->Count(); ++step) window->PageControl()->SetTabVisible(step, true);
    }

private slots:
    void init() {
        dialogs = std::make_unique<TStandardDialogs>();
        window = std::make_unique<TfrmCharacterCreation>(*dialogs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() {
        window.reset();
        dialogs.reset();
    }

    // Each step in turn, as a player reaches it, with a new character and
    // with a loaded one (whose lists and drop-downs are filled).
    void everyStepNamesItsControls_data() {
        QTest::addColumn<QString>("character");
        QTest::newRow("new") << QString();
        QTest::newRow("loaded") << QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs");
    }
    void everyStepNamesItsControls() {
        QFETCH(QString, character);
        if (!character.isEmpty()) window->OpenCharacterFile(character);
        ShowEveryStep();
        TPageControl* pages = window->PageControl();
        QStringList faults;
        for (int step = 0; step < pages->Count(); ++step) {
            pages->SetCurrentIndex(step);
            QWidget* page = pages->Page(step);
            const QString where = QStringLiteral("step %1: ").arg(step);
            // Hidden controls too (a mortal's superior, another force's
            // values): a screen reader meets them once they are shown.
            for (const QString& fault : CheckControls(page, false)) faults << where + fault;
            QMultiHash<QString, QString> shown;
            CheckControls(page, true, &shown);
            for (const QString& fault : SharedNames(shown)) faults << where + fault;
        }
        // The window around the pages: the tab strip and the still-to-do strip.
        const auto onAPage = [pages](const QWidget* widget) {
            for (int step = 0; step < pages->Count(); ++step)
                if (pages->Page(step)->isAncestorOf(widget)) return true;
            return false;
        };
        faults << CheckControls(window.get(), false, nullptr, onAPage);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The fields a player tells apart by the label or the force beside them.
    void fieldsAreNamedAfterTheirLabels() {
        QCOMPARE(NameOf("edName"), QStringLiteral("Name"));
        QCOMPARE(NameOf("edWord"), QStringLiteral("Word"));
        QCOMPARE(NameOf("cbCelestialKind"), QStringLiteral("Kind"));
        QCOMPARE(NameOf("cbSuperior"), QStringLiteral("Superior"));
        QCOMPARE(NameOf("edMortalSuperior"), QStringLiteral("Superior"));
        QCOMPARE(NameOf("cbCharacterConcept"), QStringLiteral("Character concept"));
        const std::pair<const char*, const char*> forces[] = {
            {"edCorporealForces", "Corporeal forces"}, {"edEtherealForces", "Ethereal forces"},
            {"edCelestialForces", "Celestial forces"}, {"edBodyHits", "Base Body Hits"},
            {"edMindHits", "Mind Hits"},               {"edSoulHits", "Soul Hits"},
        };
        for (const auto& [field, name] : forces) QCOMPARE(NameOf(field), QString::fromLatin1(name));
        // The servant's class by its own label, not by the editor's frame.
        QCOMPARE(NameOf("cbServantClass"), QStringLiteral("Class"));
        // The characteristics follow the force chosen above them.
        window->PageControl()->SetCurrentIndex(1);
        const QList<QRadioButton*> groups = Find<TRadioGroup>("rgForces")->findChildren<QRadioButton*>();
        QCOMPARE(groups.size(), 3);
        const char* characteristics[3][2] = {{"Strength", "Agility"}, {"Intelligence", "Precision"}, {"Will", "Perception"}};
        for (int g = 0; g < 3; ++g) {
            QTest::mouseClick(groups[g], Qt::LeftButton);
            QCOMPARE(NameOf("edAttribute1"), QString::fromLatin1(characteristics[g][0]));
            QCOMPARE(NameOf("edAttribute2"), QString::fromLatin1(characteristics[g][1]));
        }
    }

    // The artifact editor's realm tabs are named for what they choose, not
    // by their current tab, and nothing that takes the focus on the step is
    // named by the resource points of the frame around it.
    void artifactRealmsAreNamed() {
        window->PageControl()->SetCurrentIndex(6);
        auto* realms = Find<QTabWidget>("pcArtifactRealm");
        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(realms->tabBar());
        QCOMPARE(tabs->role(), QAccessible::PageTabList);
        QCOMPARE(tabs->text(QAccessible::Name), QStringLiteral("Artifact realm"));
        realms->setCurrentIndex(2);
        QCOMPARE(tabs->text(QAccessible::Name), QStringLiteral("Artifact realm"));
        QStringList faults;
        for (QWidget* widget : window->PageControl()->Page(6)->findChildren<QWidget*>()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
            if (iface == nullptr || !iface->state().focusable) continue;
            if (iface->text(QAccessible::Name).startsWith(QLatin1String("Resources")))
                faults << Describe(widget) + QStringLiteral(" is called ") + iface->text(QAccessible::Name);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The remaining resource points are a group's caption, and its name
    // follows them. (That the change is announced is seen only through a
    // real bridge: the offscreen platform has none and sends no events.)
    void resourceCaptionIsNamed() {
        auto* box = Find<QGroupBox>("gbSkills");
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        QVERIFY(iface != nullptr);
        QCOMPARE(iface->text(QAccessible::Name), box->title());
        const QString before = box->title();
        window->OpenCharacterFile(QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs"));
        QVERIFY2(box->title().startsWith(QLatin1String("Resources: ")), qPrintable(box->title()));
        QVERIFY(box->title() != before);
        QCOMPARE(iface->text(QAccessible::Name), box->title());
    }

    // The still-to-do strip is a button named for what it is, its text the
    // description.
    void stillToDoStripIsNamed() {
        TToDoStrip* strip = window->StillToDoStrip();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(strip);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Still to do"));
        const QString before = iface->text(QAccessible::Description);
        QVERIFY(before.startsWith(QLatin1String("Still to do (")));
        window->OpenCharacterFile(QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs"));
        QVERIFY(iface->text(QAccessible::Description) != before);
    }

    // The steps' tab strip is a list of tabs, each named by its caption, the
    // current one selected and hidden ones (a mortal's) invisible.
    void stepTabsAreNamed() {
        TTabStrip* strip = window->PageControl()->Strip();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(strip);
        QCOMPARE(iface->role(), QAccessible::PageTabList);
        QCOMPARE(iface->childCount(), strip->Count());
        window->PageControl()->SetTabVisible(2, false);
        window->PageControl()->SetCurrentIndex(1);
        for (int i = 0; i < strip->Count(); ++i) {
            QAccessibleInterface* tab = iface->child(i);
            QVERIFY(tab != nullptr);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->text(QAccessible::Name), strip->Caption(i));
            QCOMPARE(tab->state().selected, i == 1);
            QCOMPARE(tab->state().invisible, i == 2);
            QCOMPARE(iface->indexOfChild(tab), i);
            if (i != 2) QCOMPARE(iface->childAt(tab->rect().center().x(), tab->rect().center().y()), tab);
        }
    }

    // The menus: every entry, with a picture or without, is named by its text.
    void menuEntriesAreNamed() {
        QStringList faults;
        for (QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
            QVERIFY(iface != nullptr);
            for (int i = 0; i < iface->childCount(); ++i) {
                QAccessibleInterface* entry = iface->child(i);
                if (entry->role() == QAccessible::Separator) continue;
                if (entry->text(QAccessible::Name).isEmpty())
                    faults << menu->objectName() + QStringLiteral(": entry %1 has no name").arg(i);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The about window: its logo is a picture that says something.
    void aboutWindow() {
        TfrmAbout about(window.get());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QMultiHash<QString, QString> shown;
        QStringList faults = CheckControls(&about, false, &shown);
        faults << SharedNames(shown);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        auto* logo = about.findChild<QLabel*>(QStringLiteral("Image1"));
        QVERIFY(logo != nullptr);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(logo);
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
        QVERIFY(!iface->text(QAccessible::Description).isEmpty());
    }

    // New Random Character: the real dialog, looked at while it is open.
    void randomCharacterDialog() {
        QStringList faults;
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            seen = dialog->objectName() == QLatin1String("dlgRandomCharacter");
            QMultiHash<QString, QString> shown;
            faults = CheckControls(dialog, false, &shown);
            faults << SharedNames(shown);
            const QString concept_ =
                AnnouncedName(QAccessible::queryAccessibleInterface(dialog->findChild<QComboBox*>(QStringLiteral("cbRandomConcept"))));
            if (concept_ != QLatin1String("Concept:")) faults << QStringLiteral("the concept is called ") + concept_;
            const QString seedName =
                AnnouncedName(QAccessible::queryAccessibleInterface(dialog->findChild<QLineEdit*>(QStringLiteral("edRandomSeed"))));
            if (seedName != QLatin1String("Seed:")) faults << QStringLiteral("the seed is called ") + seedName;
            // The focus is framed from the start, as in the main window.
            if (!QTest::qWaitFor([dialog] { return dialog->testAttribute(Qt::WA_KeyboardFocusChange); }))
                faults << QStringLiteral("the focus is not framed when the dialog opens");
            dialog->reject();
        });
        QVERIFY(!dialogs->AskRandomCharacter(window.get()).has_value());
        QVERIFY(seen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
