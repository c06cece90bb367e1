#pragma once
// The window's dialogs as the window tests script them: every box and file
// dialog goes through this stand-in instead of the screen.

#include "gui/sheet/uFrmCharacterSheet.h"
#include "gui/wizard/uDialogs.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace halvane::test {

// Stands in for every box and file dialog, so that a test meets only the
// ones it expects. A question or a file dialog takes the answer the test
// queued before the command; one that comes with none queued fails the test
// at once (and is answered No, Cancel or cancelled). Message boxes are
// recorded; the test takes the ones it expects (TakeErrors and the like), and
// a box it never took, like an answer it queued but nothing asked for, fails
// the test when it ends (Leftovers, checked in cleanup).
class TScriptedDialogs : public IDialogs {
public:
    // Shown and not yet taken by the test.
    QStringList errors, informations, warnings;
    // Every question asked, in order; replaceQuestions holds the files asked
    // about, by a save dialog told to confirm or by the window itself.
    QStringList questions, saveQuestions, replaceQuestions;
    // The answers, queued before the command that asks; an empty file name
    // cancels its dialog.
    std::deque<bool> answers, replaceAnswers;
    std::deque<TSaveChangesAnswer> saveAnswers;
    std::deque<QString> openFiles, saveFiles, folders;
    // The question about recovery copies at start (with the list of copies)
    // and the one before a save over a file changed on disk.
    QStringList restoreQuestions, restoreDetails, changedQuestions;
    std::deque<TRestoreAnswer> restoreAnswers;
    std::deque<TFileChangedAnswer> changedAnswers;
    // The random character dialog's answers: a request, or none to cancel.
    std::deque<std::optional<TRandomCharacterRequest>> randomAnswers;
    int randomAsked = 0;
    std::deque<std::optional<TGrantRequest>> grantAnswers;
    std::vector<std::vector<TJournalEntry>> journalsShown;
    TFileDialogRequest lastOpenRequest, lastSaveRequest;
    int saveDialogs = 0, previewsOpened = 0, previewsRefilled = 0, aboutsShown = 0;
    std::unique_ptr<TfrmCharacterSheet> sheet;
    std::unique_ptr<QWidget> preview;
    // The previews of other pages (a party's printout): their titles, and
    // the last one's painting, which a test runs on a printer of its own.
    QStringList pagesPreviewTitles;
    std::function<void(QPrinter*)> pagesPaint;
    std::unique_ptr<QWidget> pagesPreview;

    QStringList TakeErrors() { return std::exchange(errors, {}); }
    QStringList TakeInformations() { return std::exchange(informations, {}); }
    QStringList TakeWarnings() { return std::exchange(warnings, {}); }

    QStringList Leftovers() const {
        QStringList left;
        for (const QString& text : errors) left << QStringLiteral("error box never checked: ") + text;
        for (const QString& text : informations) left << QStringLiteral("information box never checked: ") + text;
        for (const QString& text : warnings) left << QStringLiteral("warning box never checked: ") + text;
        const auto unused = [&left](std::size_t count, const char* what) {
            if (count > 0)
                left << QStringLiteral("%1 %2 queued but never asked for").arg(count).arg(QLatin1String(what));
        };
        unused(answers.size(), "yes/no answer(s)");
        unused(saveAnswers.size(), "save-changes answer(s)");
        unused(replaceAnswers.size(), "replace answer(s)");
        unused(openFiles.size(), "file(s) to open");
        unused(saveFiles.size(), "file(s) to save to");
        unused(randomAnswers.size(), "random character answer(s)");
        unused(grantAnswers.size(), "grant answer(s)");
        unused(restoreAnswers.size(), "restore answer(s)");
        unused(changedAnswers.size(), "file-changed answer(s)");
        return left;
    }

    void ShowError(QWidget*, const QString& text) override { errors << text; }
    void ShowInformation(QWidget*, const QString& text) override { informations << text; }
    void ShowWarning(QWidget*, const QString& text) override { warnings << text; }
    TSaveChangesAnswer AskSaveChanges(QWidget*, const QString& question) override {
        saveQuestions << question;
        return Next(saveAnswers, TSaveChangesAnswer::Cancel, QStringLiteral("question"), question);
    }
    bool AskReplaceFile(QWidget*, const QString& fileName) override {
        replaceQuestions << fileName;
        return Next(replaceAnswers, false, QStringLiteral("replace question"), fileName);
    }
    TRestoreAnswer AskRestore(QWidget*, const QString& question, const QString& details) override {
        restoreQuestions << question;
        restoreDetails << details;
        return Next(restoreAnswers, TRestoreAnswer::NotNow, QStringLiteral("restore question"), question);
    }
    TFileChangedAnswer AskFileChanged(QWidget*, const QString& question) override {
        changedQuestions << question;
        return Next(changedAnswers, TFileChangedAnswer::Cancel, QStringLiteral("file-changed question"), question);
    }
    bool AskYesNo(QWidget*, const QString& question) override {
        questions << question;
        return Next(answers, false, QStringLiteral("question"), question);
    }
    QString OpenFileName(QWidget*, const TFileDialogRequest& request) override {
        lastOpenRequest = request;
        return Next(openFiles, QString(), QStringLiteral("open dialog"), request.Title);
    }
    QString ExistingFolder(QWidget*, const QString& title, const QString& start) override {
        lastFolderStart = start;
        return Next(folders, QString(), QStringLiteral("folder dialog"), title);
    }
    QString lastFolderStart;
    // Told to confirm, the dialog asks about a file that exists before it
    // accepts it, and after No stays open for the next name queued.
    QString SaveFileName(QWidget* parent, const TFileDialogRequest& request) override {
        lastSaveRequest = request;
        ++saveDialogs;
        for (;;) {
            const QString file = Next(saveFiles, QString(), QStringLiteral("save dialog"), request.Title);
            if (file.isEmpty() || !request.ConfirmOverwrite || !QFileInfo::exists(file) || AskReplaceFile(parent, file))
                return file;
        }
    }
    QWidget* OpenPrintPreview(QWidget*, std::unique_ptr<TfrmCharacterSheet> filled) override {
        ++previewsOpened;
        sheet = std::move(filled);
        preview = std::make_unique<QWidget>();
        return preview.get();
    }
    void RefillPrintPreview(QWidget* shown, std::unique_ptr<TfrmCharacterSheet> filled) override {
        QVERIFY(shown == preview.get());
        ++previewsRefilled;
        sheet = std::move(filled);
    }
    QWidget* OpenPagesPreview(QWidget*, const QString& title, std::function<void(QPrinter*)> paint) override {
        pagesPreviewTitles << title;
        pagesPaint = std::move(paint);
        pagesPreview = std::make_unique<QWidget>();
        return pagesPreview.get();
    }
    void ShowAbout(QWidget*) override { ++aboutsShown; }
    std::optional<TRandomCharacterRequest> AskRandomCharacter(QWidget*) override {
        ++randomAsked;
        return Next(randomAnswers, std::optional<TRandomCharacterRequest>(), QStringLiteral("random character dialog"),
                    QString());
    }
    std::optional<TGrantRequest> AskGrantExperience(QWidget*) override {
        return Next(grantAnswers, std::optional<TGrantRequest>(), QStringLiteral("grant experience dialog"), QString());
    }
    void ShowJournal(QWidget*, const std::vector<TJournalEntry>& journal) override { journalsShown.push_back(journal); }

private:
    template <class T>
    static T Next(std::deque<T>& queued, T refusal, const QString& what, const QString& text) {
        if (queued.empty()) {
            QTest::qFail(qPrintable(QStringLiteral("unexpected %1: %2").arg(what, text)), __FILE__, __LINE__);
            return refusal;
        }
        T answer = std::move(queued.front());
        queued.pop_front();
        return answer;
    }
};

} // namespace halvane::test
