// The character's portrait and notes in the window: Character, Portrait...
// and Remove Portrait, the notes' window, each an undo step, kept through a
// save and a load; and File, Print Blank Sheet...

#include "core/store/uPortrait.h"
#include "gui/sheet/uFrmCharacterSheet.h"
#include "gui/wizard/uNotesWindow.h"
#include "WindowFixture.h"

#include <QAction>
#include <QImage>
#include <QImageReader>
#include <QPlainTextEdit>
#include <QTest>

using namespace halvane;
using namespace halvane::test;

class TestWindowPortrait : public TWindowFixture {
    Q_OBJECT

    // A picture file of the size asked, in the folder.
    QString Picture(const char* name, int width, int height, const char* format) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(200, 30, 40));
        const QString file = folder->filePath(QString::fromLatin1(name));
        if (!image.save(file, format)) qFatal("cannot write %s", name);
        return file;
    }

private slots:
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    // A large picture is scaled to fit 600 x 800 and stored re-encoded; each
    // change is a step of its own, and a save and a load keep it.
    void portraitIsChosenScaledUndoneAndSaved() {
        MakeSeraphOfBlandine();
        auto* undo = Find<QAction>("miUndo");
        auto* remove = Find<QAction>("miRemovePortrait");
        QVERIFY(!remove->isEnabled());
        dialogs->openFiles.push_back(Picture("wide.png", 2400, 900, "png"));
        Find<QAction>("miPortrait")->trigger();
        QCOMPARE(dialogs->TakeErrors(), QStringList());
        QVERIFY(Record().Portrait != nullptr);
        QCOMPARE(QString::fromStdString(Record().Portrait->MediaType), QStringLiteral("image/jpeg"));
        QVERIFY(Record().Portrait->Bytes.size() <= MaxPortraitBytes);
        const QImage stored = QImage::fromData(QByteArray::fromStdString(Record().Portrait->Bytes));
        QCOMPARE(stored.size(), QSize(600, 225));
        QCOMPARE(undo->text(), QStringLiteral("&Undo Choose Portrait"));
        QVERIFY(remove->isEnabled());

        remove->trigger();
        QVERIFY(Record().Portrait == nullptr);
        QCOMPARE(undo->text(), QStringLiteral("&Undo Remove Portrait"));
        QVERIFY(!remove->isEnabled());
        undo->trigger();
        QVERIFY(Record().Portrait != nullptr);
        QVERIFY(remove->isEnabled());
        const std::string bytes = Record().Portrait->Bytes;

        const QString file = folder->filePath(QStringLiteral("pictured.hcs"));
        dialogs->saveFiles.push_back(file);
        Find<QAction>("miSave")->trigger();
        QCOMPARE(dialogs->TakeErrors(), QStringList());
        dialogs->TakeInformations();
        undo->trigger();  // back to no portrait, unsaved
        QVERIFY(Record().Portrait == nullptr);
        dialogs->saveAnswers.push_back(TSaveChangesAnswer::Discard);
        dialogs->openFiles.push_back(file);
        Find<QAction>("miLoad")->trigger();
        dialogs->TakeInformations();
        QVERIFY(Record().Portrait != nullptr);
        QCOMPARE(Record().Portrait->Bytes, bytes);
    }

    // Transparency is kept as PNG; a small picture is never enlarged.
    void smallTransparentPictureStaysPng() {
        QImage image(30, 40, QImage::Format_ARGB32);
        image.fill(QColor(0, 0, 255, 128));
        const QString file = folder->filePath(QStringLiteral("icon.png"));
        QVERIFY(image.save(file, "png"));
        dialogs->openFiles.push_back(file);
        Find<QAction>("miPortrait")->trigger();
        QCOMPARE(dialogs->TakeErrors(), QStringList());
        QVERIFY(Record().Portrait != nullptr);
        QCOMPARE(QString::fromStdString(Record().Portrait->MediaType), QStringLiteral("image/png"));
        QCOMPARE(QImage::fromData(QByteArray::fromStdString(Record().Portrait->Bytes)).size(), QSize(30, 40));
    }

    // What is no picture is refused with a message, and nothing changes.
    void notAPictureIsRefused() {
        const QString file = folder->filePath(QStringLiteral("notes.jpg"));
        QVERIFY(WriteBytes(file, "these are words, not a picture"));
        dialogs->openFiles.push_back(file);
        Find<QAction>("miPortrait")->trigger();
        const QStringList errors = dialogs->TakeErrors();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(u"cannot be read") && errors[0].contains(file), qPrintable(errors[0]));
        QVERIFY(Record().Portrait == nullptr);
        QVERIFY(!Find<QAction>("miUndo")->isEnabled() || Find<QAction>("miUndo")->text() != u"&Undo Choose Portrait");
        // A cancelled dialog changes nothing either.
        dialogs->openFiles.push_back(QString());
        Find<QAction>("miPortrait")->trigger();
        QVERIFY(Record().Portrait == nullptr);
    }

    // Typing in the notes' window is one step; undo takes it back there too.
    void notesAreTypedAsOneStepAndFollowUndo() {
        MakeSeraphOfBlandine();
        Find<QAction>("miNotes")->trigger();
        TNotesWindow* notes = window->NotesWindow();
        QVERIFY(notes != nullptr);
        QVERIFY(notes->isVisible());
        QPlainTextEdit* editor = notes->Editor();
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("Born in Lyon"));
        QTest::keyClick(editor, Qt::Key_Return);
        // As an input method gives text no key names.
        editor->insertPlainText(QStringLiteral("\u05DE\u05DC\u05D0\u05DA \u5929\u4F7F"));
        QCOMPARE(QString::fromStdString(Record().Notes), QStringLiteral("Born in Lyon\n\u05DE\u05DC\u05D0\u05DA \u5929\u4F7F"));
        auto* undo = Find<QAction>("miUndo");
        QCOMPARE(undo->text(), QStringLiteral("&Undo Edit Notes"));
        undo->trigger();
        QCOMPARE(Record().Notes, "");
        QCOMPARE(editor->toPlainText(), QString());
        Find<QAction>("miRedo")->trigger();
        QCOMPARE(editor->toPlainText(), QStringLiteral("Born in Lyon\n\u05DE\u05DC\u05D0\u05DA \u5929\u4F7F"));
        QVERIFY(window->isWindowModified());
    }

    // File, Print Blank Sheet... previews a sheet without a value.
    void blankSheetIsPreviewed() {
        MakeSeraphOfBlandine();
        Find<QAction>("miPrintBlank")->trigger();
        QCOMPARE(dialogs->previewsOpened, 1);
        QVERIFY(dialogs->sheet != nullptr);
        QCOMPARE(dialogs->sheet->Element(QStringLiteral("qrlNameField"))->Text, QString());
        QVERIFY(!dialogs->sheet->Element(QStringLiteral("qriCorporealForcesCircle"))->Picture.isNull());
        QVERIFY(!dialogs->sheet->HasNotesPages());
    }
};

QTEST_MAIN(TestWindowPortrait)
#include "test_window_portrait.moc"
