// Every caption, label, button and group title of the window reads whole in
// every language the program speaks: the pages have fixed places, and German
// and French run longer than English. A text that needs more room than its
// control has is cut on screen; a control that runs past its group or over
// its neighbour hides a part of itself or of the other.

#include "app/uLanguageFiles.h"
#include "core/creation/uPageViews.h"
#include "core/creation/uRandomCharacter.h"
#include "core/rules/uHalvaneSystem.h"
#include "gui/wizard/uFrmCharacterCreation.h"
#include "gui/wizard/uToDoStrip.h"
#include "gui/wizard/uWidgets.h"

#include "ScriptedDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace halvane;
using halvane::test::TScriptedDialogs;

namespace {

QString Describe(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QString Plain(QString caption) {
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return caption;
}

// Room the style gives a button's caption, against the room its text
// (and icon) takes: the same measure the style draws it by.
QString ButtonCut(const QAbstractButton* button) {
    if (button->text().isEmpty()) return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const bool push = qobject_cast<const QPushButton*>(button) != nullptr;
    const QStyle::SubElement contents = push ? QStyle::SE_PushButtonContents
                                        : qobject_cast<const QCheckBox*>(button) != nullptr ? QStyle::SE_CheckBoxContents
                                                                                            : QStyle::SE_RadioButtonContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const QFontMetrics metrics(button->font());
    // A caption of several lines needs its widest line and all their height.
    const QStringList lines = Plain(button->text()).split(QLatin1Char('\n'));
    int needs = 0;
    for (const QString& line : lines) needs = std::max(needs, metrics.horizontalAdvance(line));
    if (!button->icon().isNull()) needs += button->iconSize().width() + 4;
    const int height = static_cast<int>(lines.size()) * metrics.lineSpacing();
    if (needs <= room.width() && (lines.size() == 1 || height <= room.height())) return {};
    return QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
        .arg(Plain(button->text()))
        .arg(needs)
        .arg(height)
        .arg(room.width())
        .arg(room.height());
}

// What in widget does not fit: its own text, its place in its parent, or
// over a sibling shown beside it.
QStringList Misfits(const QWidget* widget, const QString& where) {
    QStringList faults;
    const QString name = where + QLatin1Char(' ') + Describe(widget);
    if (const auto* label = qobject_cast<const QLabel*>(widget); label != nullptr && !label->text().isEmpty()) {
        const QSize needs = label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
        if (needs.width() > label->width() || needs.height() > label->height())
            faults << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                          .arg(name, label->text())
                          .arg(needs.width()).arg(needs.height()).arg(label->width()).arg(label->height());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button != nullptr)
        if (const QString cut = ButtonCut(button); !cut.isEmpty()) faults << name + QLatin1Char(' ') + cut;
    if (const auto* group = qobject_cast<const QGroupBox*>(widget); group != nullptr && !group->title().isEmpty()) {
        const int needs = QFontMetrics(group->font()).horizontalAdvance(Plain(group->title())) + 2 * 8;
        if (needs > group->width())
            faults << QStringLiteral("%1 title \"%2\" needs %3 wide, has %4")
                          .arg(name, group->title()).arg(needs).arg(group->width());
    }
    // Only what the page places itself: layouts inside Qt's own controls
    // (a combo box's line, a list's viewport) are theirs to keep.
    const QWidget* parent = widget->parentWidget();
    if (parent != nullptr && parent->layout() == nullptr && widget->isVisible() && !widget->isWindow() &&
        !parent->rect().contains(widget->geometry()))
        faults << QStringLiteral("%1 at %2,%3 %4x%5 runs out of its parent %6 (%7x%8)")
                      .arg(name)
                      .arg(widget->x()).arg(widget->y()).arg(widget->width()).arg(widget->height())
                      .arg(Describe(parent)).arg(parent->width()).arg(parent->height());
    // Inside a group box, a control stays off the frame's line: a price on
    // two lines once ran across it.
    else if (const auto* box = qobject_cast<const QGroupBox*>(parent);
             box != nullptr && widget->isVisible() && !widget->isWindow()) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect frame = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box);
        const QRect inside = frame.adjusted(1, 0, -1, -1);
        if (widget->geometry().bottom() > inside.bottom() || widget->geometry().right() > inside.right() ||
            widget->x() < inside.left())
            faults << QStringLiteral("%1 at %2,%3 %4x%5 crosses the frame of %6 (inside %7,%8 to %9,%10)")
                          .arg(name)
                          .arg(widget->x()).arg(widget->y()).arg(widget->width()).arg(widget->height())
                          .arg(Describe(box))
                          .arg(inside.left()).arg(inside.top()).arg(inside.right()).arg(inside.bottom());
    }
    return faults;
}

// A bare frame drawn around another control (a bevel) holds it on purpose.
bool Frames(const QWidget* outer, const QWidget* inner) {
    return qstrcmp(outer->metaObject()->className(), "QFrame") == 0 && outer->geometry().contains(inner->geometry());
}

// Visible siblings that share pixels. Only the controls a page places by
// hand are compared; Qt's own parts of a control are its business.
QStringList Overlaps(const QWidget* parent, const QString& where) {
    QStringList faults;
    if (parent->layout() != nullptr) return faults;
    std::vector<const QWidget*> shown;
    for (const QObject* child : parent->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget != nullptr && widget->isVisible() && !widget->isWindow()) shown.push_back(widget);
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()) && !Frames(shown[i], shown[j]) &&
                !Frames(shown[j], shown[i]))
                faults << QStringLiteral("%1 %2 overlaps %3").arg(where, Describe(shown[i]), Describe(shown[j]));
    return faults;
}

// Who takes which Alt letter in one window or menu.
class TMnemonics {
public:
    void Take(const QString& caption, const QString& holder) {
        const QChar letter = Letter(caption);
        if (!letter.isNull()) holders_[letter] << holder;
    }
    void Take(const QString& caption) { Take(caption, QStringLiteral("\"%1\"").arg(caption)); }
    // Every control shown in root whose caption carries a letter: buttons,
    // labels that lead to a field, tabs.
    void TakeShown(const QWidget* root) {
        for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
            if (button->isVisible())
                Take(button->text(), Describe(button) + QStringLiteral(" \"") + button->text() + u'"');
        for (const QLabel* label : root->findChildren<QLabel*>())
            if (label->isVisible() && label->buddy() != nullptr)
                Take(label->text(), Describe(label) + QStringLiteral(" \"") + label->text() + u'"');
        for (const QTabBar* tabs : root->findChildren<QTabBar*>())
            if (tabs->isVisible())
                for (int i = 0; i < tabs->count(); ++i) Take(tabs->tabText(i));
    }
    QStringList Clashes(const QString& where) const {
        QStringList faults;
        for (auto it = holders_.cbegin(); it != holders_.cend(); ++it)
            if (it.value().size() > 1)
                faults << QStringLiteral("%1 Alt+%2 is taken by %3")
                              .arg(where, it.key(), it.value().join(QStringLiteral(", ")));
        return faults;
    }

    static QChar Letter(const QString& caption) {
        for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size();
             at = caption.indexOf(u'&', at + 2))
            if (caption[at + 1] != u'&') return caption[at + 1].toUpper();
        return {};
    }

private:
    QMap<QChar, QStringList> holders_;
};

// Alt and a letter must reach one control: the menu bar's and every control
// shown on the page take different letters, in every language.
QStringList MnemonicClashes(const QWidget* page, const QString& where) {
    TMnemonics letters;
    for (const QAction* action : page->window()->findChild<QMenuBar*>()->actions()) letters.Take(action->text());
    letters.TakeShown(page);
    return letters.Clashes(where);
}

// Inside an open menu its letters choose its entries: each one its own, and
// every entry one (the recent files' numbers count as theirs).
QStringList MenuClashes(const QMenu* menu, const QString& where) {
    TMnemonics letters;
    QStringList faults;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        letters.Take(action->text());
        if (TMnemonics::Letter(action->text()).isNull())
            faults << QStringLiteral("%1 \"%2\" has no Alt letter").arg(where, action->text());
        if (action->menu() != nullptr)
            faults << MenuClashes(action->menu(), where + QStringLiteral(" > ") + action->text());
    }
    return faults << letters.Clashes(where);
}

// A dialog's letters: none twice, and every button one, so each answer is a
// key away.
QStringList DialogClashes(const QWidget* dialog, const QString& where) {
    TMnemonics letters;
    letters.TakeShown(dialog);
    QStringList faults = letters.Clashes(where);
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->isVisible() && TMnemonics::Letter(button->text()).isNull())
            faults << QStringLiteral("%1 \"%2\" has no Alt letter").arg(where, button->text());
    return faults;
}

} // namespace

class TestTextsFit : public QObject {
    Q_OBJECT

    std::unique_ptr<TScriptedDialogs> dialogs;
    std::unique_ptr<TfrmCharacterCreation> window;
    QString language_;

    // Every page, each with every step shown, as the character stands; then
    // again with the widest price a Buy can announce beside every Buy, which
    // wraps onto a second line in some languages.
    QStringList CheckPages(const QString& character) {
        QStringList faults;
        TPageControl* pages = window->PageControl();
        for (int step = 0; step < pages->Count(); ++step) pages->SetTabVisible(step, true);
        for (const bool priced : {false, true})
            for (int step = 0; step < pages->Count(); ++step) {
                pages->SetCurrentIndex(step);
                QWidget* page = pages->Page(step);
                if (priced) ShowWidestPrice(page);
                QCoreApplication::processEvents();
                const QString where = QStringLiteral("%1, step %2%3:")
                                          .arg(character)
                                          .arg(step + 1)
                                          .arg(priced ? QStringLiteral(" priced") : QString());
                if (priced) SavePicture(character, step);
                faults << CheckStepShown(page, where, priced);
            }
        // The window's own controls below and beside the pages.
        for (QWidget* widget : window->findChildren<QWidget*>())
            if (!OnPages(widget)) faults << Misfits(widget, character + QStringLiteral(", window:"));
        for (QAction* action : window->menuBar()->actions())
            if (action->menu() != nullptr)
                faults << MenuClashes(action->menu(), QStringLiteral("menu %1:").arg(action->text()));
        return faults;
    }

    // Every price label of a page holds the widest text its price can take
    // (an attunement is never bought twice, so it never changes a cost).
    static void ShowWidestPrice(QWidget* page) {
        const std::vector<std::string> anyPrice = {TPageViews::PriceText({true, -10}), TPageViews::PriceText({true, 0}),
                                                   TPageViews::PriceText({false, 10}), TPageViews::PriceText({false, -10}),
                                                   TPageViews::PriceText({false, 0})};
        const std::vector<std::string> newPrice = {TPageViews::PriceText({false, 10}), TPageViews::PriceText({false, 0})};
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (!label->objectName().endsWith(QLatin1String("Price"))) continue;
            const bool attunement = label->objectName().contains(QLatin1String("Attunement"));
            QString widest;
            for (const std::string& candidate : attunement ? newPrice : anyPrice) {
                const QString text = QString::fromStdString(candidate);
                if (label->fontMetrics().horizontalAdvance(text) > label->fontMetrics().horizontalAdvance(widest))
                    widest = text;
            }
            label->setText(widest);
            label->adjustSize();
        }
    }

    // Pictures of the priced steps, for a person to look at, when asked for
    // with HALVANE_FIT_PICTURES=FOLDER.
    void SavePicture(const QString& character, int step) const {
        const QString folder = qEnvironmentVariable("HALVANE_FIT_PICTURES");
        if (folder.isEmpty()) return;
        const QString language = language_.isEmpty() ? QStringLiteral("en") : language_;
        window->grab().save(QStringLiteral("%1/%2-%3-x%4-%5.png")
                                .arg(folder, language, QString(character).replace(u' ', u'-'))
                                .arg(window->devicePixelRatioF())
                                .arg(step + 1));
    }

    QStringList CheckStepShown(QWidget* page, const QString& where, bool priced) {
        QStringList faults;
        faults << CheckShown(page, where);
        // A tab a page holds (the artifacts' realms) shows its controls
        // only while it is the current one.
        for (QTabWidget* tabs : page->findChildren<QTabWidget*>()) {
            const int current = tabs->currentIndex();
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tab == current) continue;
                tabs->setCurrentIndex(tab);
                if (priced) ShowWidestPrice(page);  // a realm of its own clears the price
                QCoreApplication::processEvents();
                faults << CheckShown(page, where + QStringLiteral(" tab \"%1\":").arg(tabs->tabText(tab)));
            }
            tabs->setCurrentIndex(current);
        }
        return faults;
    }

    static QStringList CheckShown(QWidget* page, const QString& where) {
        QStringList faults = Overlaps(page, where);
        faults << MnemonicClashes(page, where);
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            faults << Misfits(widget, where);
            if (widget->isVisible()) faults << Overlaps(widget, where);
        }
        return faults;
    }

    // The strip shows the first item of the list whole, however long the
    // rest: the count and a notice before it give way first.
    QStringList CheckStrip(const QString& character) {
        QStringList faults;
        auto* strip = window->findChild<TToDoStrip*>();
        const auto check = [&](const QString& what) {
            if (strip->Items().empty()) return;
            const QString first = QString::fromStdString(strip->Items().front().Text);
            const QString shown = Plain(strip->text()).replace(QLatin1Char('\n'), QLatin1Char(' '));
            if (!shown.contains(first))
                faults << QStringLiteral("%1%2: the strip \"%3\" does not show \"%4\" whole")
                              .arg(character, what, strip->text(), first);
            if (const QString cut = ButtonCut(strip); !cut.isEmpty())
                faults << QStringLiteral("%1%2: the strip %3").arg(character, what, cut);
        };
        check(QString());
        strip->SetNotice(QCoreApplication::translate("halvane::TfrmCharacterCreation",
                                                     "Unsaved work has no recovery copy: save it."));
        check(QStringLiteral(" with a notice"));
        strip->SetNotice(QString());
        return faults;
    }

    bool OnPages(const QWidget* widget) const {
        for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
            if (w == window->PageControl()) return true;
        return false;
    }

private slots:
    void cleanup() {
        window.reset();
        dialogs.reset();
        UnloadTranslations();
    }

    void everyTextFitsItsPlace_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("French") << QStringLiteral("fr");
    }

    // The sample character, then one character of every concept (their
    // pages show other captions: servants, a mortal's superior...).
    void everyTextFitsItsPlace() {
        QFETCH(QString, language);
        language_ = language;
        if (!language.isEmpty()) {
            QCOMPARE(LoadTranslations({language.toStdString()}, {QStringLiteral(HALVANE_TRANSLATIONS_DIR)}), language);
        }
        dialogs = std::make_unique<TScriptedDialogs>();
        window = std::make_unique<TfrmCharacterCreation>(*dialogs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QStringList faults;
        window->OpenCharacterFile(QStringLiteral(HALVANE_TEST_DATA_DIR "/sample/nathaniel.hcs"));
        dialogs->TakeInformations();
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("edName"))->text(), QStringLiteral("Nathaniel"));
        faults << CheckPages(QStringLiteral("the sample"));

        auto* random = window->findChild<QAction*>(QStringLiteral("miNewRandom"));
        QVERIFY(random != nullptr);
        for (std::size_t row = 0; row < Concepts.size(); ++row) {
            TRandomCharacterRequest request;
            request.Seed = 11;
            request.Concept = static_cast<std::uint8_t>(row);
            dialogs->randomAnswers = {request};
            if (window->HasUnsavedChanges()) dialogs->saveAnswers = {TSaveChangesAnswer::Discard};
            random->trigger();
            dialogs->TakeInformations();
            faults << CheckPages(QString::fromUtf8(Concepts[row].data(), static_cast<qsizetype>(Concepts[row].size())));
        }
        faults.removeDuplicates();
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit (listed above)").arg(faults.size())));
    }

    void theStripShowsTheFirstItemWhole_data() { everyTextFitsItsPlace_data(); }

    // One character for each rule the list checks, each with its own first
    // item, and a new character: the strip shows the item whole in each.
    void theStripShowsTheFirstItemWhole() {
        QFETCH(QString, language);
        if (!language.isEmpty())
            QCOMPARE(LoadTranslations({language.toStdString()}, {QStringLiteral(HALVANE_TRANSLATIONS_DIR)}), language);
        dialogs = std::make_unique<TScriptedDialogs>();
        window = std::make_unique<TfrmCharacterCreation>(*dialogs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QStringList faults = CheckStrip(QStringLiteral("a new character"));
        const QDir rules(QStringLiteral(HALVANE_TEST_DATA_DIR "/rules"));
        const QStringList files = rules.entryList({QStringLiteral("*.hcs")}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        int listed = 0;
        for (const QString& file : files) {
            window->OpenCharacterFile(rules.filePath(file));
            dialogs->TakeWarnings();
            QVERIFY2(dialogs->TakeErrors().isEmpty(), qPrintable(file));
            if (!window->findChild<TToDoStrip*>()->Items().empty()) ++listed;
            faults << CheckStrip(file);
        }
        // The fixtures are there to break rules: nearly all list something.
        QVERIFY(listed > files.size() / 2);
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 strips cut their item (listed above)").arg(faults.size())));
    }

    void answersAndDialogsHaveLettersOfTheirOwn_data() { everyTextFitsItsPlace_data(); }

    // The program's own questions and its random character dialog, as the
    // player meets them: every answer has an Alt letter, none twice. The
    // unsaved-changes question speaks in our words, not a platform theme's
    // ("Close without Saving" where a character is loaded).
    void answersAndDialogsHaveLettersOfTheirOwn() {
        QFETCH(QString, language);
        if (!language.isEmpty())
            QCOMPARE(LoadTranslations({language.toStdString()}, {QStringLiteral(HALVANE_TRANSLATIONS_DIR)}), language);
        TStandardDialogs standard;
        QWidget parent;
        QStringList faults;
        QStringList seen;
        const auto inspect = [&](const QString& what, const std::function<void(QDialog*)>& answer) {
            QTimer::singleShot(0, [&, what, answer] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (dialog == nullptr) return;
                seen << what;
                faults << DialogClashes(dialog, what + u':');
                answer(dialog);
            });
        };
        const auto reject = [](QDialog* dialog) { dialog->reject(); };
        QString discard;
        inspect(QStringLiteral("the unsaved-changes question"), [&](QDialog* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) discard = box->button(QMessageBox::Discard)->text();
            dialog->reject();
        });
        QCOMPARE(standard.AskSaveChanges(&parent, QStringLiteral("Save?")), TSaveChangesAnswer::Cancel);
        QCOMPARE(discard, QCoreApplication::translate("TStandardDialogs", "&Discard"));
        inspect(QStringLiteral("the restore question"), reject);
        QCOMPARE(standard.AskRestore(&parent, QStringLiteral("Restore?"), QString()), TRestoreAnswer::NotNow);
        inspect(QStringLiteral("the file-changed question"), reject);
        QCOMPARE(standard.AskFileChanged(&parent, QStringLiteral("Changed?")), TFileChangedAnswer::Cancel);
        inspect(QStringLiteral("the replace question"), reject);
        QVERIFY(!standard.AskReplaceFile(&parent, QStringLiteral("/tmp/x.pdf")));
        inspect(QStringLiteral("a yes-or-no question"), reject);
        QVERIFY(!standard.AskYesNo(&parent, QStringLiteral("Yes?")));
        inspect(QStringLiteral("the random character dialog"), reject);
        QVERIFY(!standard.AskRandomCharacter(&parent).has_value());
        QCOMPARE(seen.size(), 6);
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 letters clash or lack (listed above)").arg(faults.size())));
    }
};

QTEST_MAIN(TestTextsFit)
#include "test_texts_fit.moc"
