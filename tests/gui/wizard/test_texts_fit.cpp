// Every caption, label, button and group title of the window reads whole in
// every language the program speaks: the pages have fixed places, and German
// and French run longer than English. A text that needs more room than its
// control has is cut on screen; a control that runs past its group or over
// its neighbour hides a part of itself or of the other.

#include "app/uLanguageFiles.h"
#include "core/creation/uRandomCharacter.h"
#include "core/rules/uHalvaneSystem.h"
#include "gui/wizard/uFrmCharacterCreation.h"
#include "gui/wizard/uWidgets.h"

#include "ScriptedDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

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
    const int room = button->style()->subElementRect(contents, &option, button).width();
    int needs = QFontMetrics(button->font()).horizontalAdvance(Plain(button->text()));
    if (!button->icon().isNull()) needs += button->iconSize().width() + 4;
    if (needs <= room) return {};
    return QStringLiteral("\"%1\" needs %2 wide, has %3").arg(Plain(button->text())).arg(needs).arg(room);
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

// Alt and a letter must reach one control: the menu bar's and every button
// shown on the page take different letters, in every language.
QStringList MnemonicClashes(const QWidget* page, const QString& where) {
    QMap<QChar, QStringList> holders;
    const auto take = [&](const QString& caption, const QString& holder) {
        for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size(); at = caption.indexOf(u'&', at + 2))
            if (caption[at + 1] != u'&') {
                holders[caption[at + 1].toUpper()] << holder;
                return;
            }
    };
    for (const QAction* action : page->window()->findChild<QMenuBar*>()->actions()) take(action->text(), action->text());
    for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
        if (button->isVisible()) take(button->text(), Describe(button) + QStringLiteral(" \"") + button->text() + u'"');
    QStringList faults;
    for (auto it = holders.cbegin(); it != holders.cend(); ++it)
        if (it.value().size() > 1)
            faults << QStringLiteral("%1 Alt+%2 is taken by %3").arg(where, it.key(), it.value().join(QStringLiteral(", ")));
    return faults;
}

} // namespace

class TestTextsFit : public QObject {
    Q_OBJECT

    std::unique_ptr<TScriptedDialogs> dialogs;
    std::unique_ptr<TfrmCharacterCreation> window;

    // Every page, each with every step shown, as the character stands.
    QStringList CheckPages(const QString& character) {
        QStringList faults;
        TPageControl* pages = window->PageControl();
        for (int step = 0; step < pages->Count(); ++step) pages->SetTabVisible(step, true);
        for (int step = 0; step < pages->Count(); ++step) {
            pages->SetCurrentIndex(step);
            QCoreApplication::processEvents();
            QWidget* page = pages->Page(step);
            const QString where = QStringLiteral("%1, step %2:").arg(character).arg(step + 1);
            faults << Overlaps(page, where);
            faults << MnemonicClashes(page, where);
            for (QWidget* widget : page->findChildren<QWidget*>()) {
                faults << Misfits(widget, where);
                if (widget->isVisible()) faults << Overlaps(widget, where);
            }
        }
        // The window's own controls below and beside the pages.
        for (QWidget* widget : window->findChildren<QWidget*>())
            if (!OnPages(widget)) faults << Misfits(widget, character + QStringLiteral(", window:"));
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
};

QTEST_MAIN(TestTextsFit)
#include "test_texts_fit.moc"
