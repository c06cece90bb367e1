// The translation files: every text translated, none left as its English
// except the names that stay, the numbered places kept, and the files
// current with the sources. The shipped files fail here until their
// translators finish them; the checks themselves are shown on fixtures.
#include "CaseNames.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace halvane {
namespace {

// One message entry of a .ts file as ReadTs reads it; Context is the name of the enclosing
// context.
struct TMessage {
    QString Context;
    QString Source;
    QString Comment;
    QString Type;  // of the translation: "", "unfinished", "vanished", "obsolete"
    bool Numerus = false;
    QStringList Forms;  // the translation, or each numerus form
};

// Streams the XML and starts a fresh TMessage at each message element. A message is stored only
// when its translation element is read, so a source or comment that comes after the translation is
// left out of the stored entry. If the file cannot be opened, error is set and the list is empty.
std::vector<TMessage> ReadTs(const QString& path, QString* error) {
    std::vector<TMessage> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return out;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == u"context") {
            // Cleared at each context, so a context without a name element does not inherit the
            // previous context's name.
            context.clear();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // Resets every field except the context, keeping whether the message is marked
            // numerus="yes".
            message = TMessage{context, {}, {}, {}, xml.attributes().value(QStringLiteral("numerus")) == u"yes", {}};
        } else if (name == u"source") {
            message.Source = xml.readElementText();
        } else if (name == u"comment") {
            message.Comment = xml.readElementText();
        } else if (name == u"translation") {
            message.Type = xml.attributes().value(QStringLiteral("type")).toString();
            if (!message.Numerus) {
                message.Forms << xml.readElementText();
                out.push_back(message);
            } else {
                // Walks the translation's child elements: each numerusform becomes one entry of
                // Forms, and any other child is skipped.
                while (xml.readNextStartElement())
                    if (xml.name() == u"numerusform") message.Forms << xml.readElementText();
                    else xml.skipCurrentElement();
                out.push_back(message);
            }
        }
    }
    // A parse error is reported, but the messages read before it are still returned.
    if (xml.hasError()) *error = path + QStringLiteral(": ") + xml.errorString();
    return out;
}

// %1 to %9 and %n (also as %Ln), each once however often it is used.
std::set<QString> Places(const QString& text) {
    // "%1 of %Ln, %1" gives {"1", "n"}. Because sets are compared, a translation may reorder or
    // repeat its places, but it may not drop or add one.
    static const QRegularExpression place(QStringLiteral("%L?([1-9n])"));
    std::set<QString> out;
    for (const QRegularExpressionMatch& m : place.globalMatch(text)) out.insert(m.captured(1));
    return out;
}

// Strips the places and looks for a letter, so a source such as "%1: %2" can stay identical in a
// translation without being reported.
bool HasWords(QString text) {
    static const QRegularExpression place(QStringLiteral("%L?[1-9n]"));
    text.remove(place);
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Texts that rightly read the same in a translation: the program's and the
// game's names, and words the language shares with English. Translators add
// to it where their language shares a word.
const std::set<QString>& AllowedSame(const QString& language) {
    // Built once; each language's set is a copy of common with its own words added.
    static const std::set<QString> common = {QStringLiteral("Halvane"), QStringLiteral("Halvane Character Sheet"),
                                             QStringLiteral("HalvaneCharacterSheet"), QStringLiteral("hcstool"),
                                             QStringLiteral("OK"), QStringLiteral("&OK"), QStringLiteral("PDF")};
    static const std::set<QString> german = [] {
        std::set<QString> s = common;
        s.insert({QStringLiteral("Name"), QStringLiteral("Name:"), QStringLiteral("Level"), QStringLiteral("Status"),
                  QStringLiteral("Talisman: %1"), QStringLiteral("hcstool: %1"),
                  QStringLiteral("hcstool (Halvane Character Sheet) %1"), QStringLiteral("Journal"),
                  QStringLiteral("&Journal...")});
        return s;
    }();
    static const std::set<QString> french = [] {
        std::set<QString> s = common;
        s.insert({QStringLiteral("Concept"), QStringLiteral("Discords"), QStringLiteral("Question"),
                  QStringLiteral("Description"), QStringLiteral("Type"),
                  QStringLiteral("Forces"), QStringLiteral("Information"), QStringLiteral("Notes"),
                  QStringLiteral("&Notes..."), QStringLiteral("&Portrait..."), QStringLiteral("Essence"),
                  QStringLiteral("Intelligence"), QStringLiteral("Perception"), QStringLiteral("Distinction %1"),
                  QStringLiteral("Journal"), QStringLiteral("&Journal...")});
        return s;
    }();
    // Any code other than "de" or "fr" gets only the common names.
    return language == u"de" ? german : language == u"fr" ? french : common;
}

QString Where(const TMessage& m) { return m.Context + QStringLiteral(" \"") + m.Source + QStringLiteral("\""); }

// What keeps a translation file from being shipped as complete.
QStringList Problems(const QString& path, const QString& language) {
    // An unreadable or malformed file gives its error as the only problem.
    QString error;
    const std::vector<TMessage> messages = ReadTs(path, &error);
    if (!error.isEmpty()) return {error};
    QStringList problems;
    for (const TMessage& m : messages) {
        // Vanished and obsolete entries are no longer in the sources, so they are not judged.
        if (m.Type == u"vanished" || m.Type == u"obsolete") continue;
        // An unfinished entry is reported once and not checked further, so its empty text does not
        // also count as "empty".
        if (m.Type == u"unfinished") {
            problems << QStringLiteral("unfinished: ") + Where(m);
            continue;
        }
        if (m.Forms.isEmpty() || std::any_of(m.Forms.begin(), m.Forms.end(), [](const QString& f) { return f.isEmpty(); })) {
            problems << QStringLiteral("empty: ") + Where(m);
            continue;
        }
        // A numerus message is checked form by form: "einen Kraftpunkt ausgeben" lacks %n and is
        // reported, even when the other forms keep it.
        for (const QString& form : m.Forms) {
            if (form == m.Source && HasWords(m.Source) && !AllowedSame(language).contains(m.Source))
                problems << QStringLiteral("same as English: ") + Where(m);
            if (Places(form) != Places(m.Source))
                problems << QStringLiteral("places differ: ") + Where(m) + QStringLiteral(" -> \"") + form +
                                QStringLiteral("\"");
        }
    }
    return problems;
}

QString RunProgram(const QString& program, const QStringList& arguments, int* exitCode,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    // Merged so that the returned text holds lrelease's and lupdate's messages from either
    // channel.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits up to two minutes. Both a timeout and a crash give exit code -1, which callers treat
    // as failure.
    if (!process.waitForFinished(120000)) {
        *exitCode = -1;
        return QStringLiteral("did not finish: ") + program;
    }
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAll());
}

// Brings the translation file at path up to date with the sources, as the
// build's update_translations does with the shipped ones.
QString UpdateFromSources(const QString& path, int* exitCode) {
    QStringList arguments{QStringLiteral("-project"), QStringLiteral(HALVANE_LUPDATE_PROJECT)};
    // HALVANE_LUPDATE_OPTIONS holds several options separated by '|'; each becomes its own
    // argument.
    arguments << QStringLiteral(HALVANE_LUPDATE_OPTIONS).split(u'|');
    arguments << QStringLiteral("-ts") << path;
    return RunProgram(QStringLiteral(HALVANE_LUPDATE), arguments, exitCode);
}

// The texts the sources hold that the file lacks: a copy of it brought up to
// date, the entries compared.
QStringList NewTexts(const QString& path) {
    // Works on a copy, so the file under test is left as it is; the scratch directory and the copy
    // are removed when the function returns.
    QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("copy.ts"));
    if (!QFile::copy(path, copy)) return {QStringLiteral("cannot copy ") + path};
    int exitCode = 0;
    const QString output = UpdateFromSources(copy, &exitCode);
    if (exitCode != 0) return {QStringLiteral("lupdate failed: ") + output};
    QString error;
    // Entries are matched by context, source and comment only, so a changed translation or type
    // does not count; only entries absent from the original are reported.
    const auto key = [](const TMessage& m) { return std::tuple(m.Context, m.Source, m.Comment); };
    std::set<std::tuple<QString, QString, QString>> before;
    for (const TMessage& m : ReadTs(path, &error)) before.insert(key(m));
    QStringList added;
    for (const TMessage& m : ReadTs(copy, &error))
        if (!before.contains(key(m))) added << QStringLiteral("not in the file: ") + Where(m);
    // error holds whichever read failed, the later one if both did.
    if (!error.isEmpty()) added << error;
    return added;
}

// lrelease's own count of what it leaves out or ships unfinished.
struct TRelease {
    // Starts at -1, so a failed lrelease run, or output whose count cannot be read, never counts
    // as complete.
    int Unfinished = -1;
    int Untranslated = 0;
    QString Output;
};

TRelease Release(const QString& path) {
    QTemporaryDir scratch;
    int exitCode = 0;
    TRelease out;
    out.Output = RunProgram(QStringLiteral(HALVANE_LRELEASE), {path, QStringLiteral("-qm"), scratch.filePath(QStringLiteral("x.qm"))},
                     &exitCode);
    if (exitCode != 0) return out;
    static const QRegularExpression generated(QStringLiteral("\\((\\d+) finished and (\\d+) unfinished\\)"));
    static const QRegularExpression ignored(QStringLiteral("Ignored (\\d+) untranslated"));
    // Output containing "(38 finished and 2 unfinished)" gives Unfinished 2.
    if (const auto m = generated.match(out.Output); m.hasMatch()) out.Unfinished = m.captured(2).toInt();
    else if (!out.Output.contains(QStringLiteral("Generated"))) out.Unfinished = 0;  // nothing to generate
    if (const auto m = ignored.match(out.Output); m.hasMatch()) out.Untranslated = m.captured(1).toInt();
    return out;
}

std::string Lines(const QStringList& list) { return list.join(u'\n').toStdString(); }

// ------------------------------------------------------------- the fixtures

// Each case is the complete fixture with one line changed, which must give
// exactly the one problem named.
struct TFixture {
    const char* Name;
    // Must occur exactly once in complete.ts, so that the change lands on the entry the case
    // names.
    const char* Line;         // a line of complete.ts, "" for none
    const char* ChangedLine;  // what it becomes
    // Matched as a substring, so the expected text need not repeat the whole problem.
    const char* Problem;      // a part of the one problem expected, or "" for none
    // Whether lrelease's own counts show nothing unfinished or untranslated.
    bool ReleaseComplete;
};

class TranslationFileChecks : public ::testing::TestWithParam<TFixture> {};

// Builds the case file from complete.ts and checks it twice: with Problems, then with lrelease's
// counts.
TEST_P(TranslationFileChecks, FindWhatIsMissing) {
    const TFixture& f = GetParam();
    QFile complete(QStringLiteral(HALVANE_TEST_DATA_DIR "/translations/complete.ts"));
    ASSERT_TRUE(complete.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(complete.readAll());
    if (*f.Line != '\0') {
        ASSERT_EQ(text.count(QString::fromUtf8(f.Line)), 1) << f.Line;
        text.replace(QString::fromUtf8(f.Line), QString::fromUtf8(f.ChangedLine));
    }
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("case.ts"));
    QFile changed(path);
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
    // Written as UTF-8 and closed before Problems and lrelease read it back.
    changed.write(text.toUtf8());
    changed.close();

    // Judged as German, so the German words in AllowedSame apply.
    const QStringList problems = Problems(path, QStringLiteral("de"));
    if (*f.Problem == '\0') {
        EXPECT_TRUE(problems.isEmpty()) << Lines(problems);
    } else {
        // Exactly one problem, so a changed line that trips a second check fails the case.
        ASSERT_EQ(problems.size(), 1) << Lines(problems);
        EXPECT_TRUE(problems.front().contains(QString::fromUtf8(f.Problem))) << Lines(problems);
    }
    const TRelease release = Release(path);
    // The table shows where the two checks part: an empty numerus form, a text left as English or
    // changed places give a problem here while lrelease still reports the file complete.
    EXPECT_EQ(release.Unfinished == 0 && release.Untranslated == 0, f.ReleaseComplete) << release.Output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, TranslationFileChecks,
    ::testing::Values(
        TFixture{"complete", "", "", "", true},
        TFixture{"unfinished", "<translation>Fertigkeiten</translation>", "<translation type=\"unfinished\"></translation>",
                 "unfinished: Steps \"Skills\"", false},
        TFixture{"empty_numerus", "<numerusform>%n Kraftpunkte ausgeben</numerusform>", "<numerusform></numerusform>",
                 "empty: TCreationRules \"spend %n force point(s)\"", true},
        TFixture{"same_as_source", "<translation>Lieder</translation>", "<translation>Songs</translation>",
                 "same as English: Steps \"Songs\"", true},
        TFixture{"places_differ", "<translation>%1 braucht einen Wert</translation>",
                 "<translation>%2 braucht einen Wert</translation>", "places differ: hcstool \"%1 takes a value\"", true},
        TFixture{"numerus_places_differ", "<numerusform>%n Kraftpunkt ausgeben</numerusform>",
                 "<numerusform>einen Kraftpunkt ausgeben</numerusform>",
                 "places differ: TCreationRules \"spend %n force point(s)\"", true}),
    test::NameCasesBy([](const TFixture& f) { return std::string(f.Name); }));

// A file just brought up to date is current; one that lacks a text the
// sources hold is not.
TEST(TranslationFileCurrency, FindsTextsTheFileLacks) {
    // complete.ts lacks at least one text the sources hold, so a plain copy of it is stale.
    QTemporaryDir scratch;
    const QString stale = scratch.filePath(QStringLiteral("stale.ts"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(HALVANE_TEST_DATA_DIR "/translations/complete.ts"), stale));
    const QStringList added = NewTexts(stale);
    EXPECT_TRUE(added.contains(QStringLiteral("not in the file: TCharacterNeeds \"You must choose a superior!\"")))
        << Lines(added);

    int exitCode = 0;
    // Updates the stale copy in place; afterwards its copy brought up to date must gain nothing.
    const QString output = UpdateFromSources(stale, &exitCode);
    ASSERT_EQ(exitCode, 0) << output.toStdString();
    const QStringList again = NewTexts(stale);
    EXPECT_TRUE(again.isEmpty()) << Lines(again);
}

// ----------------------------------------------------- the shipped files

class ShippedTranslation : public ::testing::TestWithParam<const char*> {};

// Fails until the translators have finished the file.
TEST_P(ShippedTranslation, IsCompleteAndCurrent) {
    const QString language = QString::fromLatin1(GetParam());
    // The language code picks halvane_<code>.ts from the source tree and also picks the
    // AllowedSame set.
    const QString path = QStringLiteral(HALVANE_SOURCE_DIR "/translations/halvane_%1.ts").arg(language);
    const QStringList problems = Problems(path, language);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems:\n" << Lines(problems);
    const QStringList added = NewTexts(path);
    // lupdate runs only on a temporary copy, so the shipped file itself is never changed by this
    // test.
    EXPECT_TRUE(added.isEmpty()) << "build the target update_translations:\n" << Lines(added);
    const TRelease release = Release(path);
    EXPECT_EQ(release.Unfinished, 0) << release.Output.toStdString();
    EXPECT_EQ(release.Untranslated, 0) << release.Output.toStdString();
}

// Each case is named by its language code, for example ShippedTranslation.IsCompleteAndCurrent/de.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedTranslation, ::testing::Values("de", "fr"),
                         test::NameCasesBy([](const char* language) { return std::string(language); }));

} // namespace
} // namespace halvane
