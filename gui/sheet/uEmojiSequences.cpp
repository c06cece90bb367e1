#include "gui/sheet/uEmojiSequences.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>

#include <mutex>

namespace halvane {

namespace {

constexpr char32_t Zwj = 0x200D;
constexpr char32_t TextPresentation = 0xFE0E;
constexpr char32_t EmojiPresentation = 0xFE0F;
constexpr char32_t CombiningKeycap = 0x20E3;
constexpr char32_t WavingBlackFlag = 0x1F3F4;
// A text holds at most this many sequences asked of the fonts; later ones
// print as their base. No room of the sheet shows as many, and a name of
// millions of them costs no more than a short one.
constexpr int MostSequencesJudged = 256;

bool RegionalIndicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
bool SkinTone(char32_t c) { return c >= 0x1F3FB && c <= 0x1F3FF; }
bool Tag(char32_t c) { return c >= 0xE0020 && c <= 0xE007F; }
bool KeycapBase(char32_t c) { return (c >= '0' && c <= '9') || c == '#' || c == '*'; }

// The pictographs that sequences are made of. A joiner between letters of
// Devanagari, Sinhala or Arabic asks for a half form, not a picture: only a
// joiner between two of these makes an emoji sequence.
bool Pictograph(char32_t c) {
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2300 && c <= 0x23FF) ||
           (c >= 0x2B00 && c <= 0x2BFF) || (c >= 0x2190 && c <= 0x21FF) || (c >= 0x25A0 && c <= 0x25FF) ||
           c == 0x00A9 || c == 0x00AE || c == 0x203C || c == 0x2049 || c == 0x2122 || c == 0x2139 || c == 0x24C2 ||
           c == 0x2934 || c == 0x2935 || c == 0x3030 || c == 0x303D || c == 0x3297 || c == 0x3299;
}

// The character at i and how many UTF-16 units it takes; 0 past the end.
char32_t At(const QString& s, qsizetype i, qsizetype* units = nullptr) {
    qsizetype n = 0;
    char32_t c = 0;
    if (i < s.size()) {
        n = 1;
        c = s[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s[i], s[i + 1]);
            n = 2;
        }
    }
    if (units != nullptr) *units = n;
    return c;
}

qsizetype Next(const QString& s, qsizetype i) {
    qsizetype n = 0;
    At(s, i, &n);
    return i + n;
}

// Whether the sheet's font, with its fallbacks, draws the sequence as one
// glyph: one glyph with ink, none of them the missing-glyph box. Which
// fonts hold a glyph does not change with the size, so the answer is kept.
bool DrawnWhole(const QString& sequence, const QFont& font, QPaintDevice* device) {
    static std::mutex lock;
    static QHash<QString, bool> known;
    const std::lock_guard<std::mutex> guard(lock);
    const auto found = known.constFind(sequence);
    if (found != known.constEnd()) return *found;
    QTextLayout layout(sequence, font, device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int inked = 0;
    bool missing = false;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes()) {
            missing = missing || glyph == 0;
            inked += run.rawFont().boundingRect(glyph).isEmpty() ? 0 : 1;
        }
    const bool whole = inked == 1 && !missing;
    known.insert(sequence, whole);
    return whole;
}

// One element of an emoji sequence from i: a pictograph, its presentation
// selector, a skin tone and tags. Returns where it ends; compound is set
// when it holds a skin tone or tags.
qsizetype Element(const QString& s, qsizetype i, bool& compound) {
    i = Next(s, i);
    const char32_t selector = At(s, i);
    if (selector == EmojiPresentation || selector == TextPresentation) i = Next(s, i);
    if (SkinTone(At(s, i))) {
        i = Next(s, i);
        compound = true;
    }
    while (Tag(At(s, i))) {
        i = Next(s, i);
        compound = true;
    }
    return i;
}

} // namespace

QString WithPrintableEmoji(const QString& text, const QFont& font, QPaintDevice* device) {
    QString out;
    qsizetype copied = 0;
    int judged = 0;
    // Puts base in place of the sequence [from, to) unless a font draws it whole.
    const auto settle = [&](qsizetype from, qsizetype to, const QString& base) {
        const QString sequence = text.mid(from, to - from);
        if (judged++ < MostSequencesJudged && DrawnWhole(sequence, font, device)) return;
        out += QStringView(text).mid(copied, from - copied);
        out += base;
        copied = to;
    };
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = At(text, i);
        const qsizetype after = Next(text, i);
        if (RegionalIndicator(c)) {
            // Two make a flag; a third starts the next one.
            if (RegionalIndicator(At(text, after))) {
                const qsizetype end = Next(text, after);
                settle(i, end, QString::fromUcs4(&WavingBlackFlag, 1));
                i = end;
            } else {
                i = after;
            }
            continue;
        }
        if (KeycapBase(c)) {
            qsizetype end = after;
            if (At(text, end) == EmojiPresentation) end = Next(text, end);
            if (At(text, end) == CombiningKeycap) {
                end = Next(text, end);
                settle(i, end, QString::fromUcs4(&c, 1));
                i = end;
            } else {
                i = after;
            }
            continue;
        }
        if (Pictograph(c)) {
            // The base keeps its presentation selector.
            qsizetype baseEnd = after;
            if (At(text, baseEnd) == EmojiPresentation || At(text, baseEnd) == TextPresentation)
                baseEnd = Next(text, baseEnd);
            bool compound = false;
            qsizetype end = Element(text, i, compound);
            while (At(text, end) == Zwj && Pictograph(At(text, Next(text, end)))) {
                end = Element(text, Next(text, end), compound);
                compound = true;
            }
            if (compound) settle(i, end, text.mid(i, baseEnd - i));
            i = end;
            continue;
        }
        i = after;
    }
    if (copied == 0) return text;
    out += QStringView(text).mid(copied);
    return out;
}

} // namespace halvane
