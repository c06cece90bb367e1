#pragma once
// Cutting a text to the room it prints in without laying all of it out. A
// name on the sheet may run to millions of letters, yet only as much of it as
// a few lines hold can ever print: grapheme boundaries and advances are found
// only as far as a question needs, so fitting costs what the room holds, not
// what the text holds.

#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <vector>

class QFont;
class QPaintDevice;

namespace halvane {

// Where a text may be cut: between its graphemes, so that a letter keeps its
// marks. The boundaries are those of QTextBoundaryFinder over the whole text,
// found a stretch at a time.
class TGraphemes {
public:
    explicit TGraphemes(QString text);
    const QString& Text() const noexcept { return text_; }
    // Where the text's first k graphemes end (0 for k = 0); -1 when it has
    // fewer than k.
    qsizetype End(qsizetype k);
    // How many graphemes the text has. This finds every boundary.
    qsizetype Count();
    // The text's first k graphemes, or all of it when it has fewer.
    QString Prefix(qsizetype k);

private:
    // Finds at least one more boundary; false at the text's end.
    bool FindMore();
    QString text_;
    std::vector<qsizetype> ends_{0};
    bool complete_ = false;
};

// The advance of a text's first graphemes in one font on one device, in the
// device's units, as a line would take them. The text is shaped a piece of
// graphemes at a time, each piece with the few characters after it, and no
// further than asked: where a piece begins, a kerning pair or a joining form
// can differ from the whole line's, which the callers' margins and real
// layouts absorb. A grapheme of more than a thousand characters (a letter
// under as many marks) counts as no width and is not shaped.
class TGraphemeRuler {
public:
    TGraphemeRuler(TGraphemes& graphemes, const QFont& font, QPaintDevice* device);
    // Whether the whole text is wider than width.
    bool Exceeds(double width);
    // The most leading graphemes whose advance keeps within width; the
    // text's count when all of it does, 0 when not even its first does.
    qsizetype GraphemesWithin(double width);
    // How many characters the measurements have shaped so far.
    qsizetype CharactersShaped() const noexcept { return shaped_; }

private:
    // The advance of the text from start up to upTo, shaped from start to
    // end and a little after.
    double Shape(qsizetype start, qsizetype end, qsizetype upTo);
    bool MeasureNextPiece();
    double AdvanceInPiece(std::size_t piece, qsizetype graphemes);
    TGraphemes& graphemes_;
    QFontMetricsF metrics_;
    // The pieces measured so far: where each ends, in graphemes, and the
    // advance of the text up to there.
    std::vector<qsizetype> pieceEnds_{0};
    std::vector<double> advances_{0.0};
    qsizetype shaped_ = 0;
};

// The largest n in [0, most] for which fits(n) holds, fits being true up to
// some n and false after it; -1 when it holds for none. The search begins at
// guess and widens from there, so a guess a few steps off costs a few tries
// more than it, and a wild one about twice a plain binary search.
template <class Fits>
qsizetype LargestFitting(qsizetype most, qsizetype guess, Fits fits) {
    if (most < 0) return -1;
    // Every n up to lo fits (lo = -1: none is known to), none after hi does.
    qsizetype lo = -1, hi = most;
    guess = std::clamp<qsizetype>(guess, 0, most);
    if (fits(guess)) {
        lo = guess;
        for (qsizetype step = 1; lo < hi; step *= 2) {
            const qsizetype probe = std::min(hi, lo + step);
            if (!fits(probe)) {
                hi = probe - 1;
                break;
            }
            lo = probe;
        }
    } else {
        hi = guess - 1;
        for (qsizetype step = 1; lo < hi; step *= 2) {
            const qsizetype probe = std::max<qsizetype>(0, hi - step + 1);
            if (fits(probe)) {
                lo = probe;
                break;
            }
            hi = probe - 1;
        }
    }
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo + 1) / 2;
        if (fits(mid)) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

} // namespace halvane
