#include "gui/document/uRecoveryOffer.h"

#include "core/model/uHalvaneCharacter.h"
#include "core/store/uPathForMessage.h"
#include "gui/document/uFileCommands.h"
#include "gui/uCoreText.h"
#include "gui/wizard/uDialogs.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <vector>

namespace halvane {

namespace {

// A copy found at start, loaded or not.
struct TOffer {
    TFoundRecoveryCopy Copy;
    std::unique_ptr<THalvaneCharacter> Character;
    QString Error;  // why it cannot be loaded
};

// How many copies a question or message lists; the rest are counted.
constexpr std::size_t ListedCopies = 5;

QString WhenText(const QDateTime& when) { return QLocale().toString(when, QLocale::ShortFormat); }

// text kept to a size a box shows whole: a run without blanks longer than
// longestRun (a file name, a name) loses its middle, and the whole text its
// end past longest. Names and file names come from files on disk and may be
// of any length; a box cannot wrap a run without blanks.
QString Fitted(const QString& text, qsizetype longestRun = 72, qsizetype longest = 360) {
    const QString ellipsis(QChar(0x2026));
    // Never between the two halves of a character outside the BMP.
    const auto cut = [&text](qsizetype at) { return at > 0 && at < text.size() && text[at].isLowSurrogate() ? at - 1 : at; };
    QString out;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = at;
        while (end < text.size() && !text[end].isSpace()) ++end;
        if (end - at > longestRun) {
            const qsizetype keep = (longestRun - 1) / 2;
            const qsizetype leftEnd = cut(at + keep), rightStart = cut(end - keep);
            out += text.mid(at, leftEnd - at) + ellipsis + text.mid(rightStart, end - rightStart);
        } else {
            out += text.mid(at, end - at);
        }
        while (end < text.size() && text[end].isSpace()) out += text[end++];
        at = end;
    }
    if (out.size() > longest) out = out.left(cut(longest - 1)) + ellipsis;
    return out;
}

// One entry of the question per copy: who, from which file, when.
QString OfferText(const TOffer& offer) {
    const QString copyFile = ForMessage(offer.Copy.CopyFile());
    if (!offer.Character)
        return Fitted(TRecoveryOffer::tr("The recovery copy \"%1\" cannot be loaded: %2", "the copy's file, why not")
                          .arg(copyFile, offer.Error));
    const QString name =
        offer.Character->Name.empty()
            ? TRecoveryOffer::tr("A character without a name")
            : TRecoveryOffer::tr("\"%1\"", "a character's name in quotes").arg(Q(offer.Character->Name));
    const QString when = WhenText(offer.Copy.Written);
    if (!offer.Copy.Info)
        return Fitted(
            TRecoveryOffer::tr("%1, of unknown origin, as it was at %2.", "the character's name, a date and time")
                .arg(name, when));
    if (offer.Copy.Info->SourceFile.empty())
        return Fitted(TRecoveryOffer::tr("%1, never saved, as it was at %2.", "the character's name, a date and time")
                          .arg(name, when));
    const TRecoveryInfo& info = *offer.Copy.Info;
    QString text =
        TRecoveryOffer::tr("%1, from \"%2\", as it was at %3.", "the character's name, its file, a date and time")
            .arg(name, Q(PathForMessage(info.SourceFile)), when);
    const TFileFingerprint now = FingerprintOf(info.SourceFile);
    if (SourceNewerThanCopy(info, now))
        text += QLatin1Char(' ') +
                TRecoveryOffer::tr("The file is newer than this copy: it was saved at %1.", "a date and time")
                    .arg(WhenText(QDateTime::fromMSecsSinceEpoch(now.ModifiedNs / 1'000'000)));
    else if (!now.Exists)
        text += QLatin1Char(' ') + TRecoveryOffer::tr("The file no longer exists.");
    return Fitted(text);
}

QString RestoreQuestion(std::size_t copies) {
    if (copies == 1) return TRecoveryOffer::tr("A character you were working on was not saved. Restore it?");
    //: The recovery question at start. %n: the number of recovery copies (2 or more).
    return TRecoveryOffer::tr("%n characters you were working on were not saved. Restore the first one listed?",
                                     nullptr, static_cast<int>(copies));
}

// The copies a question is about: the first few, newest first, and how many
// more; with several, what each answer does to which.
QString RestoreDetails(const std::vector<TOffer>& offers) {
    QStringList parts;
    for (std::size_t i = 0; i < offers.size() && i < ListedCopies; ++i) parts << OfferText(offers[i]);
    const int count = static_cast<int>(offers.size());
    if (offers.size() > ListedCopies)
        parts << TRecoveryOffer::tr("and %n more", "recovery copies not listed", count - static_cast<int>(ListedCopies));
    if (offers.size() > 1) {
        //: Explains the Discard answer of the recovery question. %n: the number of recovery copies.
        QString answers = TRecoveryOffer::tr("Discard deletes all %n.", nullptr, count);
        if (offers.front().Character)
            answers = TRecoveryOffer::tr("Restore brings back the first one listed, then asks about the others.") +
                      QLatin1Char(' ') + answers;
        parts << answers;
    }
    return parts.join(QStringLiteral("\n\n"));
}

} // namespace

void TRecoveryOffer::Ask(IDialogs& dialogs, QWidget* window, const QString& stateFolder, bool hereIsFree,
                         const TRestore& here, const TRestore& elsewhere) {
    std::vector<TOffer> offers;
    for (TFoundRecoveryCopy& copy : FindOrphanedRecoveryCopies(stateFolder)) {
        TOffer offer{std::move(copy), nullptr, {}};
        try {
            offer.Character = offer.Copy.Load();
        } catch (const std::exception& e) {
            offer.Error = QString::fromUtf8(e.what());
        }
        offers.push_back(std::move(offer));
    }
    // What Restore can bring back comes first, newest first; then what
    // cannot be loaded, which Restore keeps.
    std::stable_partition(offers.begin(), offers.end(), [](const TOffer& o) { return o.Character != nullptr; });
    // Each answer brings back one character at most, so that a folder of
    // many copies never opens many windows at once.
    for (bool asked = false; !offers.empty() && (!asked || offers.front().Character); asked = true) {
        const TRestoreAnswer answer = dialogs.AskRestore(window, RestoreQuestion(offers.size()), RestoreDetails(offers));
        if (answer == TRestoreAnswer::NotNow) return;  // the locks go free: kept for the next start
        if (answer == TRestoreAnswer::Discard) {
            for (TOffer& offer : offers) offer.Copy.Delete();
            return;
        }
        if (!offers.front().Character) break;
        TOffer offer = std::move(offers.front());
        offers.erase(offers.begin());
        (hereIsFree ? here : elsewhere)(std::move(offer.Character), std::move(offer.Copy));
        hereIsFree = false;
    }
    if (offers.empty()) return;
    QStringList kept;
    for (std::size_t i = 0; i < offers.size() && i < ListedCopies; ++i) kept << Fitted(ForMessage(offers[i].Copy.CopyFile()));
    if (offers.size() > ListedCopies)
        kept << tr("and %n more", "recovery copies not listed", static_cast<int>(offers.size() - ListedCopies));
    dialogs.ShowError(window, tr("These recovery copies cannot be loaded and were kept as they are, so that "
                                 "nothing is lost:\n\n%1",
                                 "the copies, one a line, each with why it cannot be loaded")
                                  .arg(kept.join(QLatin1Char('\n'))));
}

} // namespace halvane
