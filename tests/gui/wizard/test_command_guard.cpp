// The guard every command of the wizard window runs through: what a command
// throws reaches an error box and no further, a command run by another one is
// part of that one's undo step, and a connected handler gets the signal's
// arguments and makes the step named where it was connected.

#include "gui/sheet/uFrmCharacterSheet.h"
#include "gui/wizard/uCommandGuard.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace halvane;

namespace {

// Only error boxes are expected; anything else the guard asked would be a fault.
class TErrorBoxes : public IDialogs {
public:
    // The text of each ShowError call, in the order the guard made them.
    QStringList errors;

    void ShowError(QWidget*, const QString& text) override { errors << text; }
    void ShowInformation(QWidget*, const QString& text) override { Unexpected(text); }
    void ShowWarning(QWidget*, const QString& text) override { Unexpected(text); }
    bool AskYesNo(QWidget*, const QString& question) override {
        Unexpected(question);
        return false;
    }
    // Every unexpected question gets a declining or cancelling answer after the failure is
    // recorded, so the guard continues as if the player refused.
    TSaveChangesAnswer AskSaveChanges(QWidget*, const QString& question) override {
        Unexpected(question);
        return TSaveChangesAnswer::Cancel;
    }
    bool AskReplaceFile(QWidget*, const QString& fileName) override {
        Unexpected(fileName);
        return false;
    }
    TRestoreAnswer AskRestore(QWidget*, const QString& question, const QString&) override {
        Unexpected(question);
        return TRestoreAnswer::NotNow;
    }
    TFileChangedAnswer AskFileChanged(QWidget*, const QString& question) override {
        Unexpected(question);
        return TFileChangedAnswer::Cancel;
    }
    QString OpenFileName(QWidget*, const TFileDialogRequest& request) override {
        Unexpected(request.Title);
        return {};
    }
    QString SaveFileName(QWidget*, const TFileDialogRequest& request) override {
        Unexpected(request.Title);
        return {};
    }
    QString ExistingFolder(QWidget*, const QString& title, const QString&) override {
        Unexpected(title);
        return {};
    }
    QWidget* OpenPrintPreview(QWidget*, std::unique_ptr<TfrmCharacterSheet>) override {
        Unexpected(QStringLiteral("print preview"));
        return nullptr;
    }
    void RefillPrintPreview(QWidget*, std::unique_ptr<TfrmCharacterSheet>) override {
        Unexpected(QStringLiteral("print preview"));
    }
    QWidget* OpenPagesPreview(QWidget*, const QString&, std::function<void(QPrinter*)>) override {
        Unexpected(QStringLiteral("print preview"));
        return nullptr;
    }
    void ShowAbout(QWidget*) override { Unexpected(QStringLiteral("about")); }
    std::optional<TRandomCharacterRequest> AskRandomCharacter(QWidget*) override {
        Unexpected(QStringLiteral("random character"));
        return std::nullopt;
    }
    std::optional<TGrantRequest> AskGrantExperience(QWidget*) override {
        Unexpected(QStringLiteral("grant experience"));
        return std::nullopt;
    }
    void ShowJournal(QWidget*, const std::vector<TJournalEntry>&) override { Unexpected(QStringLiteral("journal")); }

private:
    // QFAIL marks the case failed and returns only from Unexpected, so the calling override still
    // returns its answer.
    static void Unexpected(const QString& what) { QFAIL(qPrintable(QStringLiteral("unexpected dialog: ") + what)); }
};

// The name and merge key of one finished step. The defaulted == lets QCOMPARE compare whole
// vectors.
struct TFinished {
    std::string Name;
    std::string MergeKey;
    bool operator==(const TFinished&) const = default;
};

// Handlers that are member functions of the receiver, with and without the
// signal's arguments.
class TReceiver : public QObject {
public:
    QStringList texts;
    int calls = 0;
    // Takes the signal's argument; Clicked takes none, checking that a handler may ignore
    // arguments.
    void TextChanged(const QString& text) { texts << text; }
    void Clicked() { ++calls; }
};

} // namespace

class TestCommandGuard : public QObject {
    Q_OBJECT

    std::unique_ptr<TErrorBoxes> dialogs;
    std::unique_ptr<TCommandGuard> guard;
    std::vector<TFinished> finished;

private slots:
    void init() {
        dialogs = std::make_unique<TErrorBoxes>();
        finished.clear();
        // Records every step the guard finishes, in order, so a case can check both which steps
        // were made and when.
        guard = std::make_unique<TCommandGuard>(*dialogs, nullptr, [this](const TUndoStep& step) {
            finished.push_back({step.Name(), step.MergeKey()});
        });
    }

    void aCommandRunByAnotherIsPartOfItsStep() {
        guard->Run("Buy Skill", [&] {
            guard->Run("Leave Step", [] {});
            // The inner Run makes no step of its own and finishes nothing while the outer one is
            // still running.
            QVERIFY(finished.empty());  // the outer command has not ended yet
        });
        guard->Run(TUndoStep::Unnamed(), [] {});
        // The unnamed command still makes a step, reported as "Change" with an empty merge key.
        QCOMPARE(finished, (std::vector<TFinished>{{"Buy Skill", ""}, {"Change", ""}}));
    }

    void whatACommandThrowsIsShownAndGoesNoFurther_data() {
        QTest::addColumn<int>("thrower");
        QTest::addColumn<QString>("shown");
        // A std::exception shows its own message. Anything else thrown shows a fixed text. An
        // inner command's throw is caught by the inner Run.
        QTest::newRow("std::exception") << 0 << QStringLiteral("The skill level must be greater than 0.");
        QTest::newRow("anything else") << 1 << QStringLiteral("An unexpected error occurred.");
        QTest::newRow("from an inner command") << 2 << QStringLiteral("inner");
    }
    void whatACommandThrowsIsShownAndGoesNoFurther() {
        QFETCH(int, thrower);
        QFETCH(QString, shown);
        bool after = false;
        guard->Run("Buy Skill", [&] {
            if (thrower == 0) throw std::runtime_error("The skill level must be greater than 0.");
            if (thrower == 1) throw 42;
            guard->Run("Leave Step", [] { throw std::logic_error("inner"); });
            after = true;  // the inner command's failure ends only the inner command
        });
        QCOMPARE(dialogs->errors, QStringList{shown});
        // After is true only in row 2, where the inner Run caught the throw and the outer lambda
        // went on.
        QCOMPARE(after, thrower == 2);
        // What the command changed before it threw still becomes its step.
        QCOMPARE(finished, (std::vector<TFinished>{{"Buy Skill", ""}}));
    }

    void aFailingFinishIsShownToo() {
        // Here the finish callback itself throws, checking that its failure also ends in an error
        // box rather than leaving Run.
        TCommandGuard failing(*dialogs, nullptr, [](const TUndoStep&) { throw std::runtime_error("no room left"); });
        failing.Run("Buy Skill", [] {});
        // The command's lambda did nothing, so this is the only error shown.
        QCOMPARE(dialogs->errors, QStringList{QStringLiteral("no room left")});
    }

    void connectedHandlersGetTheSignalsArgumentsAndTheirStep() {
        QLineEdit field;
        field.setObjectName(QStringLiteral("edName"));
        QPushButton button(QStringLiteral("&Buy Skill"));
        TReceiver receiver;
        QString seenByCallable;
        // Typing ties the step to the field, so its merge key is the field's object name "edName".
        // A plain name gives an empty key.
        guard->Connect(&field, &QLineEdit::textChanged, &receiver, TUndoStep::Typing("Edit Name", field),
                       &TReceiver::TextChanged);
        guard->Connect(&field, &QLineEdit::textChanged, &receiver, "Edit Name",
                       [&](const QString& text) { seenByCallable = text; });
        guard->Connect(&button, &QPushButton::clicked, &receiver, "Buy Skill", &TReceiver::Clicked);

        // One textChanged emission reaches both handlers in connection order and makes one step
        // for each; the click then makes a third.
        field.setText(QStringLiteral("Ann"));
        button.click();
        // Each handler ran exactly once with the signal's text, and the argumentless Clicked still
        // ran on clicked(bool).
        QCOMPARE(receiver.texts, QStringList{QStringLiteral("Ann")});
        QCOMPARE(seenByCallable, QStringLiteral("Ann"));
        QCOMPARE(receiver.calls, 1);
        QCOMPARE(finished, (std::vector<TFinished>{{"Edit Name", "edName"}, {"Edit Name", ""}, {"Buy Skill", ""}}));
        QVERIFY(dialogs->errors.isEmpty());
    }

    // A step named by what its command did is named when the command ends;
    // one that says nothing is a "Change".
    void aStepNamedByItsDeedIsNamedWhenTheCommandEnds() {
        QPushButton button(QStringLiteral("Buy Vessel/Servant"));
        TReceiver receiver;
        std::string deed;
        // NamedBy is read only when the command ends, so the name reflects what the handler set
        // during that same run.
        guard->Connect(&button, &QPushButton::clicked, &receiver, TUndoStep::NamedBy([&] { return deed; }),
                       [&] { deed = receiver.calls++ == 0 ? "Buy Servant Igor" : ""; });
        button.click();
        button.click();
        QCOMPARE(finished, (std::vector<TFinished>{{"Buy Servant Igor", ""}, {"Change", ""}}));
    }

    void theConnectionEndsWithTheReceiver() {
        QPushButton button;
        auto receiver = std::make_unique<TReceiver>();
        guard->Connect(&button, &QPushButton::clicked, receiver.get(), "Buy Skill", &TReceiver::Clicked);
        // The receiver is gone before the click, so the connection has ended: no handler runs and
        // no step is finished.
        receiver.reset();
        button.click();
        QVERIFY(finished.empty());
    }
};

// Runs each private slot as a case, with init before it, so every case starts with a fresh guard
// and empty records.
QTEST_MAIN(TestCommandGuard)
#include "test_command_guard.moc"
