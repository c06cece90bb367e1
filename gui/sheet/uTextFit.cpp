#include "gui/sheet/uTextFit.h"

#include <QFont>
#include <QTextBoundaryFinder>

#include <utility>

namespace halvane {

namespace {

// The first stretch searched for boundaries; later ones grow with the text
// already searched, so a long text is searched in a number of stretches that
// grows with the logarithm of its length.
constexpr qsizetype FirstStretch = 256;
// Graphemes shaped together. Pieces grow with what has been measured, from
// a few words to a few lines' worth, so a wide room costs few calls and a
// narrow one measures little beyond it.
constexpr qsizetype SmallestPiece = 32;
constexpr qsizetype LargestPiece = 4096;
constexpr qsizetype ContextAfterPiece = 8;
// A grapheme longer than this (a letter under thousands of marks) is a piece
// of its own, taken to be of no width and never shaped: shaping it would
// cost as much as the layout that has to judge it anyway, and a width
// measured too small only ever rules out less.
constexpr qsizetype LongestShapedGrapheme = 1024;

} // namespace

TGraphemes::TGraphemes(QString text) : text_(std::move(text)) {}

bool TGraphemes::FindMore() {
    if (complete_) return false;
    const qsizetype start = ends_.back();
    const std::size_t found = ends_.size();
    for (qsizetype stretch = std::max(FirstStretch, start);; stretch *= 2) {
        qsizetype length = std::min(stretch, text_.size() - start);
        const bool toEnd = start + length == text_.size();
        // A stretch never ends between the halves of a surrogate pair: a
        // lone high surrogate would read as a character of its own and end
        // a grapheme that a combining mark beyond the plane goes on with.
        if (!toEnd && text_[start + length - 1].isHighSurrogate()) ++length;
        // Whether a boundary lies before a character depends on that
        // character and those before it back to the last boundary, never on
        // the one after it: every boundary the finder reports inside the
        // stretch is one of the whole text's. Only the stretch's own end is
        // not, unless the text ends there.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text_.constData() + start, length);
        for (qsizetype p = finder.toNextBoundary(); p > 0; p = finder.toNextBoundary())
            if (p < length || start + length == text_.size()) ends_.push_back(start + p);
        complete_ = start + length == text_.size();
        if (ends_.size() > found || complete_) return ends_.size() > found;
    }
}

qsizetype TGraphemes::End(qsizetype k) {
    while (static_cast<qsizetype>(ends_.size()) <= k)
        if (!FindMore()) return -1;
    return ends_[static_cast<std::size_t>(k)];
}

qsizetype TGraphemes::Count() {
    while (FindMore()) {
    }
    return static_cast<qsizetype>(ends_.size()) - 1;
}

QString TGraphemes::Prefix(qsizetype k) {
    const qsizetype end = End(k);
    return end < 0 ? text_ : text_.left(end);
}

TGraphemeRuler::TGraphemeRuler(TGraphemes& graphemes, const QFont& font, QPaintDevice* device)
    : graphemes_(graphemes), metrics_(font, device) {}

double TGraphemeRuler::Shape(qsizetype start, qsizetype end, qsizetype upTo) {
    // A few characters after the piece are shaped with it, so that its last
    // letter takes the form and kerning it has before them (an Arabic letter
    // cut off from the next one would take its wider final form). Pieces
    // meet at graphemes, never inside one.
    const QString& text = graphemes_.Text();
    const qsizetype length = std::min(end + ContextAfterPiece, text.size()) - start;
    shaped_ += length;
    return metrics_.horizontalAdvance(text.mid(start, length), static_cast<int>(upTo - start));
}

bool TGraphemeRuler::MeasureNextPiece() {
    const qsizetype first = pieceEnds_.back();
    const qsizetype start = graphemes_.End(first);
    const auto longest = [this](qsizetype k) { return graphemes_.End(k + 1) - graphemes_.End(k) > LongestShapedGrapheme; };
    if (graphemes_.End(first + 1) < 0) return false;
    if (longest(first)) {
        pieceEnds_.push_back(first + 1);
        advances_.push_back(advances_.back());
        return true;
    }
    const qsizetype most = first + std::clamp(first, SmallestPiece, LargestPiece);
    qsizetype last = first + 1;
    while (last < most && graphemes_.End(last + 1) >= 0 && !longest(last)) ++last;
    const qsizetype end = graphemes_.End(last);
    pieceEnds_.push_back(last);
    advances_.push_back(advances_.back() + Shape(start, end, end));
    return true;
}

double TGraphemeRuler::AdvanceInPiece(std::size_t piece, qsizetype graphemes) {
    // The piece is shaped whole, so its first graphemes take the forms and
    // kerning they have before the rest of it.
    const qsizetype start = graphemes_.End(pieceEnds_[piece - 1]);
    const qsizetype end = graphemes_.End(pieceEnds_[piece]);
    return advances_[piece - 1] + Shape(start, end, graphemes_.End(pieceEnds_[piece - 1] + graphemes));
}

bool TGraphemeRuler::Exceeds(double width) {
    while (advances_.back() <= width)
        if (!MeasureNextPiece()) return false;
    return true;
}

qsizetype TGraphemeRuler::GraphemesWithin(double width) {
    if (width < 0) return 0;
    if (!Exceeds(width)) return pieceEnds_.back();
    // The first piece whose end is too wide; some of its graphemes may fit.
    const auto beyond = std::find_if(advances_.begin(), advances_.end(), [width](double a) { return a > width; });
    const auto piece = static_cast<std::size_t>(beyond - advances_.begin());
    qsizetype lo = 0, hi = pieceEnds_[piece] - pieceEnds_[piece - 1] - 1;
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo + 1) / 2;
        if (AdvanceInPiece(piece, mid) <= width) lo = mid;
        else hi = mid - 1;
    }
    return pieceEnds_[piece - 1] + lo;
}

} // namespace halvane
