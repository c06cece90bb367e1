/*
 * Gives the window tests a fixture that builds a real character-creation window over scripted
 * dialogs and a scratch folder, then drives its controls through simulated clicks, key presses and
 * the signals a player's actions would emit. Init and Cleanup bracket each case. The dialogs
 * object is created before the window, which holds a reference to it, and is destroyed after the
 * window. TModalAnswers works separately, answering whatever real modal box is active from a
 * polling timer.
 */
#include "WindowFixture.h"

#include "app/uLanguageFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace halvane::test {

TModalAnswers::TModalAnswers() {
    // Step runs on every tick from construction to destruction, so a box is answered within about
    // 10 ms of becoming the active modal widget.
    QObject::connect(&timer_, &QTimer::timeout, [this] { Step(); });
    timer_.start(10);
}

void TModalAnswers::Step() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        asked << box->text();
        // With no queued button left, Escape closes the box through its escape button, so an
        // unscripted question is still recorded and never blocks the test.
        if (buttons.empty()) return QTest::keyClick(box, Qt::Key_Escape);
        // Each box takes exactly one queued entry. If the box does not show that button, the entry
        // is consumed, the box stays open, and the next tick answers it with the following entry.
        const QMessageBox::StandardButton button = buttons.front();
        buttons.pop_front();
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

// The exact question texts, so a test can compare recorded questions against them word for word.
const QString ForcesQuestion = QStringLiteral("You didn't spend all your force points. Do you want to proceed anyway?");
const QString CharacteristicsQuestion =
    QStringLiteral("You didn't spend all your characteristics points. Do you want to proceed anyway?");

void TWindowFixture::Init() {
    // Must exist before the window, whose constructor takes it by reference.
    dialogs = std::make_unique<TScriptedDialogs>();
    // The same cases run again on a window that makes its later pages when
    // they are first needed, as the program's first window does.
    const TPageBuilding building = qEnvironmentVariableIsSet("HALVANE_TEST_LATE_PAGES") ? TPageBuilding::FirstStepFirst
                                                                                       : TPageBuilding::AllAtOnce;
    window = std::make_unique<TfrmCharacterCreation>(*dialogs, nullptr, nullptr, building);
    window->show();
    // On failure QVERIFY returns from Init at once, so the scratch folder is not created.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    folder = std::make_unique<QTemporaryDir>();
}

void TWindowFixture::Cleanup() {
    // The window goes first because it still refers to the dialogs object.
    window.reset();
    UnloadTranslations();
    // Read before the reset, since it reports answers still queued or boxes still unclaimed.
    const QStringList leftovers = dialogs->Leftovers();
    dialogs.reset();
    folder.reset();
    // A test that failed already leaves its queue as it stopped.
    if (!QTest::currentTestFailed())
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QStringLiteral("; "))));
}

QStringList TWindowFixture::Entries() {
    // Names are sorted and "." and ".." are excluded, so two listings of the same contents compare
    // equal.
    return QDir(folder->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                          QDir::Name);
}

QByteArray TWindowFixture::ReadBytes(const QString& fileName) {
    QFile file(fileName);
    // A file that cannot be opened reads as an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TWindowFixture::WriteBytes(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    // True only when the file opened and every byte was written; any old contents are truncated
    // first.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

void TWindowFixture::ClickTab(int index) {
    // Clicks the centre of the tab's rectangle so the strip handles it like a real mouse press.
    QTest::mouseClick(Pages()->Strip(), Qt::LeftButton, {}, Pages()->Strip()->TabRect(index).center());
}

void TWindowFixture::Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }

void TWindowFixture::Choose(const char* list, int index) {
    auto* combo = Find<QComboBox>(list);
    // On failure QVERIFY2 returns from Choose, leaving the combo unchanged.
    QVERIFY2(index < combo->count(), list);
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to reach handlers
    // that listen only for a player's choice.
    emit combo->activated(index);
}

void TWindowFixture::ChooseText(const char* list, const QString& text) {
    const int index = Find<QComboBox>(list)->findText(text);
    // A text not in the list fails here, with the missing text as the message.
    QVERIFY2(index >= 0, qPrintable(text));
    Choose(list, index);
}

void TWindowFixture::Type(const char* edit, const QString& text) {
    auto* field = Find<QLineEdit>(edit);
    // Typed key by key, so typing "12" passes through "1" on the way and every intermediate
    // handler runs.
    field->clear();
    QTest::keyClicks(field, text);
}

void TWindowFixture::DoubleClickLine(const char* list, int row) {
    auto* box = Find<QListWidget>(list);
    QListWidgetItem* item = box->item(row);
    QVERIFY(item != nullptr);
    box->setCurrentItem(item);
    item->setSelected(true);
    // Emitted directly rather than simulated with the mouse, so no row geometry is needed.
    emit box->itemDoubleClicked(item);
}

void TWindowFixture::SelectLine(const char* list, int row) {
    auto* box = Find<QListWidget>(list);
    box->setCurrentRow(row);
    box->item(row)->setSelected(true);
}

void TWindowFixture::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus != nullptr, "nothing has the focus");
    QTest::keyClick(focus, key, modifiers);
}

void TWindowFixture::Keys(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus != nullptr, "nothing has the focus");
    QTest::keyClicks(focus, text);
}

void TWindowFixture::Mnemonic(const char* button) {
    const auto* target = window->findChild<QAbstractButton*>(QString::fromLatin1(button));
    QVERIFY2(target != nullptr, button);
    const qsizetype at = target->text().indexOf(u'&');
    // The '&' needs a following character, for example "&Buy Skill" gives 'B'.
    QVERIFY2(at >= 0 && at + 1 < target->text().size(), qPrintable(target->text()));
    // The upper-case code of a Latin letter equals its Qt::Key value, so 'B' becomes Qt::Key_B,
    // pressed with Alt.
    Key(static_cast<Qt::Key>(target->text()[at + 1].toUpper().unicode()), Qt::AltModifier);
}

QString TWindowFixture::FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    // "(none)" keeps a failed focus comparison readable.
    return focus == nullptr ? QStringLiteral("(none)") : focus->objectName();
}

QStringList TWindowFixture::Lines(const char* list) {
    QStringList out;
    auto* box = Find<QListWidget>(list);
    for (int i = 0; i < box->count(); ++i) out << box->item(i)->text();
    return out;
}

void TWindowFixture::MakeSeraphOfBlandine() {
    ChooseText("cbCharacterConcept", QStringLiteral("Angel"));
    ChooseText("cbCelestialKind", QStringLiteral("Seraphim"));
    ChooseText("cbSuperior", QStringLiteral("Blandine"));
}

// The forces are Corporeal 2, Ethereal 3 and Celestial 4, nine in all. Each force's two
// characteristics get twice its value: 4/4, 6/6 and 8/8.
void TWindowFixture::SpendNineForces() {
    Type("edCorporealForces", QStringLiteral("2"));
    auto* groups = Find<TRadioGroup>("rgForces");
    const int spread[3] = {2, 3, 4};
    for (int g = 0; g < 3; ++g) {
        // Selecting a group first makes edAttribute1/2 edit that force's characteristics.
        // Corporeal was already typed above, so its field is skipped at g 0.
        groups->SetItemIndex(g);
        if (g > 0) Type(g == 1 ? "edEtherealForces" : "edCelestialForces", QString::number(spread[g]));
        Type("edAttribute1", QString::number(2 * spread[g]));
        Type("edAttribute2", QString::number(2 * spread[g]));
    }
}

} // namespace halvane::test
