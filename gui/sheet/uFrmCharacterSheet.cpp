#include "gui/sheet/uFrmCharacterSheet.h"

#include "core/text/uTranslation.h"
#include "gui/sheet/uArtwork.h"
#include "gui/sheet/uEmojiSequences.h"
#include "gui/sheet/uPdfForm.h"
#include "gui/sheet/uPdfPictures.h"
#include "gui/sheet/uSheetText.h"
#include "gui/sheet/uPortraitImage.h"
#include "gui/sheet/uTextFit.h"
#include "gui/uCoreText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>


namespace halvane {

namespace {

using Kind = TfrmCharacterSheet::TElementKind;

TfrmCharacterSheet::TElement Pic(const char* name, double l, double t, double w, double h, const char* artwork = nullptr) {
    TfrmCharacterSheet::TElement e;
    e.Name = QString::fromLatin1(name);
    e.Kind = Kind::Picture;
    e.Left = l, e.Top = t, e.Width = w, e.Height = h;
    if (artwork != nullptr) {
        e.Picture = LoadArtwork(QString::fromLatin1(artwork));
        e.ArtworkPath = QString::fromLatin1(artwork);
    }
    return e;
}

TfrmCharacterSheet::TElement Lbl(const char* name, double l, double t, int points, bool bold,
                                 const QString& text = QString()) {
    TfrmCharacterSheet::TElement e;
    e.Name = QString::fromLatin1(name);
    e.Kind = Kind::Label;
    e.Left = l, e.Top = t;
    e.FontPoints = points;
    e.Bold = bold;
    e.Text = text;
    return e;
}

TfrmCharacterSheet::TElement Memo(const char* name, double l, double t, double w, double h, int points) {
    TfrmCharacterSheet::TElement e;
    e.Name = QString::fromLatin1(name);
    e.Kind = Kind::Memo;
    e.Left = l, e.Top = t, e.Width = w, e.Height = h;
    e.FontPoints = points;
    return e;
}

} // namespace

QFont SheetFont(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

namespace {

// How long text prints in the sheet's font, in millimetres: measured at a
// resolution fine enough for the page, whatever it is painted on.
double TextWidthMm(const QString& text, int points, bool bold) {
    constexpr double dpi = 1200.0;
    QImage probe(1, 1, QImage::Format_Mono);
    probe.setDotsPerMeterX(qRound(dpi / 0.0254));
    probe.setDotsPerMeterY(qRound(dpi / 0.0254));
    return QFontMetricsF(SheetFont(points, bold), &probe).horizontalAdvance(text) * 25.4 / dpi;
}

// How tall a line of the sheet's font prints, in millimetres, as above.
double LineHeightMm(int points, bool bold) {
    constexpr double dpi = 1200.0;
    QImage probe(1, 1, QImage::Format_Mono);
    probe.setDotsPerMeterX(qRound(dpi / 0.0254));
    probe.setDotsPerMeterY(qRound(dpi / 0.0254));
    return QFontMetricsF(SheetFont(points, bold), &probe).height() * 25.4 / dpi;
}

// The room between a field and the next element on its row.
constexpr double FieldGapMm = 1.5;
// The least room between a caption and its field on the header's rows.
constexpr double CaptionGapMm = 1.0;
// Where the numbers printed inside pictures must end: the essence emblem's
// inner frame and the right ends of the force circles' oval fields.
constexpr double EssenceInnerRightMm = 19.5;

// The two ovals of a force circle, in millimetres from the picture's top-left
// corner, as the artwork generator draws them (at 96 pixels to the inch).
struct TOval {
    double CentreX, CentreY, HalfWidth, HalfHeight;
};
constexpr double PxMm = 25.4 / 96.0;
constexpr TOval UpperOval{56.5 * PxMm, 36.5 * PxMm, 29.0 * PxMm, 16.5 * PxMm};
constexpr TOval LowerOval{56.5 * PxMm, 69.5 * PxMm, 28.0 * PxMm, 16.0 * PxMm};
// A 7-point line of the sheet's font is 2.76 mm high; its letters reach at
// most 2.4 mm above or below the oval's middle, where the oval is narrower.
constexpr double OvalLineMm = 2.76;
constexpr double OvalInkReachMm = 2.4;
constexpr double OvalLineGapMm = 0.15;

constexpr QChar FirstStrongIsolate(0x2068);
constexpr QChar PopDirectionalIsolate(0x2069);
constexpr QChar NoBreakSpace(0x00A0);
constexpr QChar Ellipsis(0x2026);

// The record's text is set apart as a run of its own direction: a
// right-to-left name keeps its order inside, and the sheet's commas and
// numbers around it stay where the sheet puts them.
QString Isolated(const QString& text) { return FirstStrongIsolate + text + PopDirectionalIsolate; }

// In the sheet's own words a number never leaves the word before it ("lvl 7").
QString Bound(QString text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') && (text[i + 1].isDigit() || text[i + 1] == QLatin1Char('-'))) text[i] = NoBreakSpace;
    return text;
}

// A span of laid-out text as it reads: no isolation marks, plain spaces.
QString Readable(QString text) {
    text.remove(FirstStrongIsolate).remove(PopDirectionalIsolate).replace(NoBreakSpace, QLatin1Char(' '));
    return text.trimmed();
}

} // namespace

// Draws a laid-out line as QTextLine::draw does, less the isolation marks
// around the record's text: their invisible glyphs would reach a PDF's text
// layer as blanks inside the words, from a fallback font embedded for them
// alone. Words and the spaces between them are drawn one after the other in
// reading order, each glyph still at its place on the line, so that a text
// layer in drawing order reads a right-to-left name's words in the order
// they are written. layoutAt is where the line's layout has its origin.
void DrawLine(QPainter& painter, const QTextLine& line, const QString& text, const QPointF& layoutAt) {
    const auto mark = [&text](int i) { return text[i] == FirstStrongIsolate || text[i] == PopDirectionalIsolate; };
    const int end = line.textStart() + line.textLength();
    for (int from = line.textStart(); from < end;) {
        if (mark(from)) {
            ++from;
            continue;
        }
        const bool space = text[from].isSpace();
        int to = from + 1;
        while (to < end && !mark(to) && text[to].isSpace() == space) ++to;
        for (const QGlyphRun& run : line.glyphRuns(from, to - from)) painter.drawGlyphRun(layoutAt, run);
        from = to;
    }
}

namespace {

// The first n graphemes of a text, ended with an ellipsis.
QString Shortened(TGraphemes& text, qsizetype n) { return text.Prefix(n).trimmed() + Ellipsis; }

// Tries that shorten a text take no more of it than fills twice the room
// its lines hold, plus a line's height: past that, no cut can fit, whatever
// the kerning, shaping or spaces at the lines' ends, and the text is not
// laid out that far. The same measure rules out laying out at all a whole
// text that reaches it. Measurements only ever rule tries out; what prints
// is what a real layout of it accepts.
double OutOfReach(double lineRoom, const QFontMetricsF& metrics) { return 2 * lineRoom + metrics.height(); }

// The most graphemes a cut may keep: none past the ruler's reach, and at
// least the text's last one given up.
qsizetype MostKept(TGraphemes& text, TGraphemeRuler& ruler, double reach) {
    const qsizetype within = ruler.GraphemesWithin(reach);
    return text.End(within + 1) < 0 ? within - 1 : within;
}

// Lays text out as one paragraph in the sheet's direction, left to right,
// whatever the direction of the text inside it, and lets the layout break
// its lines: the first line width wide, the others narrower by the indent.
// Each line is placed on its own baseline, spacing apart, the first at
// ascent from the top, whatever fallback font makes a line taller. The
// first lines hold exactly as many characters as columns gives, where given.
std::shared_ptr<QTextLayout> Paragraph(const QString& text, const QFont& font, QPaintDevice* device,
                                       QTextOption::WrapMode wrap, double width, double indent, double spacing,
                                       double ascent, const std::vector<int>& columns = {}) {
    auto layout = std::make_shared<QTextLayout>(text, font, device);
    QTextOption option;
    option.setWrapMode(wrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout->setTextOption(option);
    layout->beginLayout();
    for (int i = 0;; ++i) {
        QTextLine line = layout->createLine();
        if (!line.isValid()) break;
        const double lineWidth = i == 0 ? width : width - indent;
        if (static_cast<std::size_t>(i) < columns.size()) line.setNumColumns(columns[static_cast<std::size_t>(i)], lineWidth);
        else line.setLineWidth(lineWidth);
        line.setPosition(QPointF(i == 0 ? 0.0 : indent, i * spacing + ascent - line.ascent()));
    }
    layout->endLayout();
    return layout;
}

QStringList LinesOf(const QTextLayout& layout) {
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i)
        lines << Readable(layout.text().mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength()));
    return lines;
}

// What a line draws, in its layout's coordinates: the boxes of its glyphs'
// ink. A line's ascent and descent are those of its fonts, not of what they
// draw: a letter under a stack of marks reaches far above them, a Khmer
// subscript below.
std::vector<QRectF> LineInk(const QTextLine& line) {
    std::vector<QRectF> ink;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QRectF box = font.boundingRect(glyphs[i]);
            if (box.width() > 0 && box.height() > 0) ink.push_back(box.translated(positions[i]));
        }
    }
    return ink;
}

// Where a layout's ink may reach: its first line no higher than Above over
// its baseline, its last line no lower than Below under its own, and every
// line between Top and Bottom. Lines of one layout may reach into the
// room between them as long as no glyph of one meets a glyph of the next.
struct TInkRoom {
    double Above = 1e12, Below = 1e12;
    double Top = -1e12, Bottom = 1e12;
};

// A memo's lines hold their entries' ink from the row font's ascent to its
// descent, each with the leading beside it: as far as a line of the sheet's
// own letters above or below reaches.
TInkRoom LineRoomOf(const QFontMetricsF& row) {
    const double leading = std::max(0.0, row.leading());
    TInkRoom room;
    room.Above = row.ascent() + leading;
    room.Below = row.descent() + leading;
    return room;
}

// Whether a layout's ink stays in its room. Glyph boxes are rounded to whole
// pixels of the device, so a pixel's overlap is forgiven.
bool InkInside(const QTextLayout& layout, const TInkRoom& room) {
    constexpr double pixel = 1.0;
    std::vector<QRectF> above;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        std::vector<QRectF> ink = LineInk(line);
        const double baseline = line.y() + line.ascent();
        double top = room.Top, bottom = room.Bottom;
        if (i == 0) top = std::max(top, baseline - room.Above);
        if (i + 1 == layout.lineCount()) bottom = std::min(bottom, baseline + room.Below);
        for (const QRectF& box : ink)
            if (box.top() < top - pixel || box.bottom() > bottom + pixel) return false;
        for (const QRectF& box : ink)
            for (const QRectF& over : above)
                if (box.adjusted(pixel / 2, pixel / 2, -pixel / 2, -pixel / 2)
                        .intersects(over.adjusted(pixel / 2, pixel / 2, -pixel / 2, -pixel / 2)))
                    return false;
        above = std::move(ink);
    }
    return true;
}

// An entry's text, its name (the first) shown as name when one is given,
// and where that name stands in it, between its isolation marks.
struct TEntryText {
    QString Text;
    qsizetype NameFrom = -1, NameTo = -1;
};

TEntryText EntryText(const TSheetEntry& entry, const QString* name, const QFont& font, QPaintDevice* device) {
    TEntryText out;
    for (const TSheetRun& run : entry.Runs) {
        switch (run.Kind) {
        case TSheetRunKind::Sheet: out.Text += Bound(Q(run.Text)); break;
        case TSheetRunKind::Name:
            if (out.NameFrom < 0) {
                out.Text += FirstStrongIsolate;
                out.NameFrom = out.Text.size();
                out.Text += name != nullptr ? *name : WithPrintableEmoji(Q(run.Text), font, device);
                out.NameTo = out.Text.size();
                out.Text += PopDirectionalIsolate;
            } else {
                out.Text += Isolated(WithPrintableEmoji(Q(run.Text), font, device));
            }
            break;
        case TSheetRunKind::Kept: out.Text += Isolated(WithPrintableEmoji(Q(run.Text), font, device)); break;
        }
    }
    return out;
}

// Lays an entry out, wrapped at its words, a word too long for a line
// broken anywhere, and mends the two breaks such a name leads to: the
// sheet's words before it alone on a line above it ("Artifact:"), which
// then keep the name's beginning beside them, and a line that begins with
// what follows it (", lvl 1"), which then takes the name's last letter
// along. Ordinary entries never meet either and are laid out as Qt breaks
// them.
std::shared_ptr<QTextLayout> LayOutEntryText(TEntryText entry, const QFont& font, QPaintDevice* device, double width,
                                             double indent, double spacing, double ascent) {
    const auto lay = [&](const std::vector<int>& columns) {
        return Paragraph(entry.Text, font, device, QTextOption::WrapAtWordBoundaryOrAnywhere, width, indent, spacing,
                         ascent, columns);
    };
    auto layout = lay({});
    const qsizetype from = entry.NameFrom, to = entry.NameTo;
    if (from < 0 || to <= from || layout->lineCount() < 2) return layout;
    std::unique_ptr<QTextBoundaryFinder> breaks;
    const auto breakable = [&](qsizetype at) {
        if (breaks == nullptr) breaks = std::make_unique<QTextBoundaryFinder>(QTextBoundaryFinder::Line, entry.Text);
        breaks->setPosition(at);
        return breaks->isAtBoundary();
    };
    // The sheet's words alone above a name broken inside its first word (or
    // inside what is bound to its end).
    for (int i = 1; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const qsizetype end = line.textStart() + line.textLength();
        if ((line.textStart() == from - 1 || line.textStart() == from) && end > from && end < entry.Text.size() &&
            !breakable(end) &&
            from >= 2 && entry.Text[from - 2] == QLatin1Char(' ')) {
            entry.Text[from - 2] = NoBreakSpace;
            layout = lay({});
            breaks.reset();
            break;
        }
    }
    // A line that begins with what follows the name, after a name broken
    // inside its last word: the line above gives up the name's last letter.
    std::vector<int> columns;
    for (int tries = 0; tries < 4; ++tries) {
        int bad = -1;
        for (int i = 1; i < layout->lineCount() && bad < 0; ++i) {
            const qsizetype start = layout->lineAt(i).textStart();
            const bool afterName = start == to || (start == to + 1 && entry.Text[to] == PopDirectionalIsolate);
            if (afterName && to + 1 < entry.Text.size() && !entry.Text[to + 1].isSpace() &&
                !entry.Text[to - 1].isSpace() && !breakable(to))
                bad = i - 1;
        }
        if (bad < 0) break;
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, entry.Text);
        graphemes.setPosition(to);
        const qsizetype last = graphemes.toPreviousBoundary();
        const qsizetype lineStart = layout->lineAt(bad).textStart();
        if (last <= lineStart) break;
        columns.clear();
        for (int i = 0; i < bad; ++i) columns.push_back(layout->lineAt(i).textLength());
        columns.push_back(static_cast<int>(last - lineStart));
        layout = lay(columns);
    }
    return layout;
}

// One memo entry laid out in at most maxLines lines if it can be: when the
// whole entry takes more, its name gives up its end, down to a bare
// ellipsis; the rest of the entry is never cut. When the rest alone takes
// more lines than that (huge numbers), the name gives up only what those
// lines cannot hold. shaped counts the characters laid out and measured.
std::shared_ptr<QTextLayout> LayOutEntry(const TSheetEntry& entry, const QFont& font, QPaintDevice* device,
                                         double width, double indent, double spacing, double ascent, int maxLines,
                                         bool& shortened, qsizetype& shaped) {
    const auto lay = [&](const QString* name) {
        auto layout = LayOutEntryText(EntryText(entry, name, font, device), font, device, width, indent, spacing, ascent);
        shaped += layout->text().size();
        return layout;
    };
    shortened = false;
    const auto run = std::find_if(entry.Runs.begin(), entry.Runs.end(),
                                  [](const TSheetRun& r) { return r.Kind == TSheetRunKind::Name; });
    if (run == entry.Runs.end() || run->Text.empty()) return lay(nullptr);
    TGraphemes name(WithPrintableEmoji(Q(run->Text), font, device));
    const QFontMetricsF metrics(font, device);
    TGraphemeRuler ruler(name, font, device);
    const auto roomOf = [&](int lines) { return width + (lines - 1) * (width - indent); };
    double reach = OutOfReach(roomOf(maxLines), metrics);
    std::shared_ptr<QTextLayout> whole;
    if (!ruler.Exceeds(reach)) {
        whole = lay(&name.Text());
        if (whole->lineCount() <= maxLines) {
            shaped += ruler.CharactersShaped();
            return whole;
        }
    }
    // The lines the rest of the entry takes with the bare ellipsis for a
    // name: a name never gives up letters for lines it would not save.
    const QString ellipsis(Ellipsis);
    const int lines = std::max(maxLines, lay(&ellipsis)->lineCount());
    if (lines > maxLines) {
        reach = OutOfReach(roomOf(lines), metrics);
        if (whole == nullptr && !ruler.Exceeds(reach)) whole = lay(&name.Text());
        if (whole != nullptr && whole->lineCount() <= lines) {
            shaped += ruler.CharactersShaped();
            return whole;
        }
    }
    const auto cut = [&](qsizetype n) {
        const QString shown = Shortened(name, n);
        return lay(&shown);
    };
    // The first guess: as much of the name as the lines hold beside the
    // rest of the entry.
    const double rest = metrics.horizontalAdvance(EntryText(entry, &ellipsis, font, device).Text);
    const qsizetype n = LargestFitting(MostKept(name, ruler, reach), ruler.GraphemesWithin(roomOf(lines) - rest),
                                       [&](qsizetype k) { return cut(k)->lineCount() <= lines; });
    shortened = true;
    shaped += ruler.CharactersShaped();
    return cut(std::max<qsizetype>(n, 0));
}

} // namespace

TfrmCharacterSheet::TfrmCharacterSheet(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmCharacterSheet"));
    setWindowTitle(tr("Halvane Character Sheet"));
    setGeometry(120, 127, 863, 628);
    setVisible(false);

    for (const char* path : artwork::ForcesCircles) circles_.push_back(LoadArtwork(QString::fromLatin1(path)));
    angel_ = LoadArtwork(QString::fromLatin1(artwork::Angel));
    demon_ = LoadArtwork(QString::fromLatin1(artwork::Demon));

    elements_ = {
        Pic("qriUpperBorder", 0.5, 0.0, 205.6, 17.2, artwork::UpperBorder),
        Pic("qriLogo", 12.7, 21.2, 59.5, 15.1, artwork::Logo),
        // The captions follow the user's language; the characteristics are
        // the game's own names and stay as the rulebook has them.
        Lbl("qrlName", 78.3, 21.2, 10, true, tr("Name:")),
        Lbl("qrlNameField", 91.0, 21.2, 10, false),
        Lbl("qrlSuperior", 78.3, 29.6, 10, true, tr("Superior:")),
        Lbl("qrlSuperiorField", 95.2, 29.6, 10, false),
        Lbl("qrlCelestialGroup", 135.5, 21.2, 10, true, tr("Kind:")),
        Lbl("qrlCelestialKindField", 148.2, 21.2, 10, false),
        Lbl("qrlWord", 135.5, 29.6, 10, true, tr("Word:")),
        Lbl("qrlWordField", 147.4, 29.6, 10, false),
        Pic("qriEssence", 182.0, 19.1, 21.4, 15.1, artwork::Essence),
        Lbl("qrlEssencePointsField", 191.3, 24.3, 10, false),
        Pic("qriCorporealForcesTitle", 38.1, 40.2, 27.8, 6.6, artwork::CorporealForcesTitle),
        Pic("qriEtherealForcesTitle", 83.9, 40.2, 23.5, 6.6, artwork::EtherealForcesTitle),
        Pic("qriCelestialForcesTitle", 129.1, 40.2, 25.7, 6.6, artwork::CelestialForcesTitle),
        Lbl("qrlAttunementsAndDistinctions", 163.0, 40.2, 8, true, tr("Attunements & Distinctions")),
        Memo("qrmAttunementsAndDistinctions", 167.2, 46.6, 34.4, 44.7, 10),
        Pic("qriCorporealForcesCircle", 36.0, 48.7, 29.9, 29.9),
        Pic("qriEtherealForcesCircle", 81.8, 48.7, 29.9, 29.9),
        Pic("qriCelestialForcesCircle", 127.0, 48.7, 29.9, 29.9),
        Lbl("qrlStrength", 46.0, 55.0, 7, false, "Strength"),
        Lbl("qrlStrengthField", 48.4, 59.3, 7, false),
        Lbl("qrlAgility", 47.1, 63.2, 7, false, "Agility"),
        Lbl("qrlAgilityField", 48.2, 66.9, 7, false),
        Lbl("qrlIntelligence", 90.5, 55.6, 7, false, "Intelligence"),
        Lbl("qrlIntelligenceField", 94.2, 59.3, 7, false),
        Lbl("qrlPrecision", 91.5, 63.2, 7, false, "Precision"),
        Lbl("qrlPrecisionField", 94.2, 66.9, 7, false),
        Pic("qriDissonance", 111.1, 63.5, 15.1, 15.1, artwork::Dissonance),
        Lbl("qrlWill", 139.4, 55.0, 7, false, "Will"),
        Lbl("qrlWillField", 139.2, 59.3, 7, false),
        Lbl("qrlPerception", 135.5, 63.2, 7, false, "Perception"),
        Lbl("qrlPerceptionField", 139.2, 66.9, 7, false),
        Pic("qriCelestialTypeImage", 2.1, 78.3, 32.0, 40.5),
        Memo("qrmCorporealTraits", 25.4, 80.4, 47.6, 37.0, 8),
        Memo("qrmEtherealTraits", 76.2, 80.4, 42.3, 37.0, 8),
        Memo("qrmCelestialTraits", 122.8, 80.4, 42.3, 37.0, 8),
        Lbl("qrlDiscord", 177.5, 91.0, 10, true, tr("Discords")),
        Memo("qrmDiscords", 167.2, 97.4, 34.4, 20.1, 10),
        Pic("qriLowerBorder", 0.5, 118.5, 205.6, 19.3, artwork::LowerBorder),
    };

    // A caption in another language may run longer than the English room
    // before its field: the field then starts just after it, and keeps its
    // right end (it wraps or shrinks sooner).
    const auto after = [this](const char* caption, const char* field) {
        const TElement* c = Find(QString::fromLatin1(caption));
        TElement* f = Find(QString::fromLatin1(field));
        f->Left = std::max(f->Left, c->Left + TextWidthMm(c->Text, c->FontPoints, c->Bold) + CaptionGapMm);
    };
    after("qrlName", "qrlNameField");
    after("qrlSuperior", "qrlSuperiorField");
    after("qrlCelestialGroup", "qrlCelestialKindField");
    after("qrlWord", "qrlWordField");

    // Each field ends before the next element on its row; the numbers stay
    // inside the pictures they are printed in.
    const auto fit = [this](const char* field, double right, double minPoints) {
        TElement* e = Find(QString::fromLatin1(field));
        e->RoomRight = right;
        e->MinFontPoints = minPoints;
    };
    const auto left = [this](const char* name) { return Find(QString::fromLatin1(name))->Left; };
    fit("qrlNameField", left("qrlCelestialGroup") - FieldGapMm, 7);
    fit("qrlSuperiorField", left("qrlWord") - FieldGapMm, 7);
    fit("qrlCelestialKindField", left("qriEssence") - FieldGapMm, 7);
    fit("qrlWordField", left("qriEssence") - FieldGapMm, 7);
    fit("qrlEssencePointsField", left("qriEssence") + EssenceInnerRightMm, 7);
    // Each oval of a force circle holds a characteristic's name just above
    // its middle and the value just below, both centred on it and painted on
    // the picture's own paper.
    const std::pair<const char*, std::array<const char*, 4>> circles[] = {
        {"qriCorporealForcesCircle", {"qrlStrength", "qrlStrengthField", "qrlAgility", "qrlAgilityField"}},
        {"qriEtherealForcesCircle", {"qrlIntelligence", "qrlIntelligenceField", "qrlPrecision", "qrlPrecisionField"}},
        {"qriCelestialForcesCircle", {"qrlWill", "qrlWillField", "qrlPerception", "qrlPerceptionField"}},
    };
    for (const auto& [circle, labels] : circles) {
        const TElement* picture = Find(QString::fromLatin1(circle));
        for (const TOval* oval : {&UpperOval, &LowerOval}) {
            const std::size_t row = oval == &UpperOval ? 0 : 2;
            const double centreX = picture->Left + oval->CentreX;
            const double centreY = picture->Top + oval->CentreY;
            const double reach = OvalInkReachMm / oval->HalfHeight;
            const double half = oval->HalfWidth * std::sqrt(1.0 - reach * reach);
            for (std::size_t i : {row, row + 1}) {
                TElement* e = Find(QString::fromLatin1(labels[i]));
                e->Left = centreX - half;
                e->Top = i == row ? centreY - OvalLineMm - OvalLineGapMm / 2 : centreY + OvalLineGapMm / 2;
                e->RoomRight = centreX + half;
                e->MinFontPoints = 7;
                e->Centred = true;
                e->Opaque = false;
            }
        }
    }
    // The name, superior and word wrap onto a second line before they
    // shrink: each has the room down to the next row.
    const auto wrap = [this](const char* field, double bottom) {
        TElement* e = Find(QString::fromLatin1(field));
        e->MaxLines = 2;
        e->RoomBottom = bottom;
    };
    const double forcesTop = Find(QStringLiteral("qriCorporealForcesTitle"))->Top;
    wrap("qrlNameField", Find(QStringLiteral("qrlSuperior"))->Top);
    wrap("qrlSuperiorField", forcesTop);
    wrap("qrlWordField", forcesTop);
    // Numbers print whole, smaller if they must.
    for (const char* number : {"qrlEssencePointsField", "qrlStrengthField", "qrlAgilityField", "qrlIntelligenceField",
                               "qrlPrecisionField", "qrlWillField", "qrlPerceptionField"})
        Find(QString::fromLatin1(number))->Whole = true;
    // The name's and the kind's ink may reach up to the border above them,
    // the word's up to the kind's line (which never wraps); the superior's
    // only up to its row, as the name may take a second line above it.
    const TElement* border = Find(QStringLiteral("qriUpperBorder"));
    Find(QStringLiteral("qrlNameField"))->RoomTop = border->Top + border->Height;
    TElement* kind = Find(QStringLiteral("qrlCelestialKindField"));
    kind->RoomTop = border->Top + border->Height;
    Find(QStringLiteral("qrlWordField"))->RoomTop = kind->Top + LineHeightMm(kind->FontPoints, kind->Bold);
    // The caption above the attunements may run longer in another language
    // than in English: it shrinks to end within the border's width.
    TElement* caption = Find(QStringLiteral("qrlAttunementsAndDistinctions"));
    caption->RoomRight = border->Left + border->Width;
    caption->MinFontPoints = 6;
    caption->RoomBottom = Find(QStringLiteral("qrmAttunementsAndDistinctions"))->Top;
    // A memo entry whose ink reaches out of its lines prints smaller, down
    // to three quarters of the memo's size.
    for (TElement& e : elements_)
        if (e.Kind == Kind::Memo) e.MinFontPoints = e.FontPoints * 0.75;
    // The "Discords" title begins just above the attunements memo's bottom.
    Find(QStringLiteral("qrmAttunementsAndDistinctions"))->TextBottom = Find(QStringLiteral("qrlDiscord"))->Top;
    // The corporeal memo begins inside the figure's box. The figures are
    // drawn clear of it; the clip keeps a scaled or JPEG-blurred edge pixel
    // from reaching its text too.
    Find(QStringLiteral("qriCelestialTypeImage"))->RoomRight = left("qrmCorporealTraits");
}

TfrmCharacterSheet::TElement* TfrmCharacterSheet::Find(const QString& name) {
    for (TElement& e : elements_)
        if (e.Name == name) return &e;
    throw std::logic_error("the sheet has no element " + name.toStdString());
}

const TfrmCharacterSheet::TElement* TfrmCharacterSheet::Element(const QString& name) const {
    for (const TElement& e : elements_)
        if (e.Name == name) return &e;
    return nullptr;
}

void TfrmCharacterSheet::FillCharacterSheet(const THalvaneCharacter& character) {
    content_ = SheetContent(character);
    const TSheetContent& c = content_;
    const std::pair<const char*, const std::string*> fields[] = {
        {"qrlNameField", &c.NameField},
        {"qrlSuperiorField", &c.SuperiorField},
        {"qrlCelestialKindField", &c.CelestialKindField},
        {"qrlWordField", &c.WordField},
        {"qrlEssencePointsField", &c.EssencePointsField},
        {"qrlStrengthField", &c.StrengthField},
        {"qrlAgilityField", &c.AgilityField},
        {"qrlIntelligenceField", &c.IntelligenceField},
        {"qrlPrecisionField", &c.PrecisionField},
        {"qrlWillField", &c.WillField},
        {"qrlPerceptionField", &c.PerceptionField},
    };
    for (const auto& [name, text] : fields) Find(QString::fromLatin1(name))->Text = Q(*text);

    // The holders keep the screen pictures; the print copies are read when printed.
    auto place = [this](const char* name, TSheetPicture p) {
        TElement* e = Find(QString::fromLatin1(name));
        const char* path = nullptr;
        switch (p) {
        case TSheetPicture::None: return;
        case TSheetPicture::Angel: e->Picture = angel_, path = artwork::Angel; break;
        case TSheetPicture::Demon: e->Picture = demon_, path = artwork::Demon; break;
        default: {
            const auto index = static_cast<std::size_t>(p) - static_cast<std::size_t>(TSheetPicture::Circle1);
            e->Picture = circles_.at(index);
            path = artwork::ForcesCircles[index];
        }
        }
        e->ArtworkPath = QString::fromLatin1(path);
    };
    place("qriCelestialTypeImage", c.CelestialTypeImage);
    place("qriCorporealForcesCircle", c.CorporealForcesCircle);
    place("qriEtherealForcesCircle", c.EtherealForcesCircle);
    place("qriCelestialForcesCircle", c.CelestialForcesCircle);

    Find(QStringLiteral("qrmAttunementsAndDistinctions"))->Entries = c.AttunementsAndDistinctions;
    Find(QStringLiteral("qrmCorporealTraits"))->Entries = c.CorporealTraits;
    Find(QStringLiteral("qrmEtherealTraits"))->Entries = c.EtherealTraits;
    Find(QStringLiteral("qrmCelestialTraits"))->Entries = c.CelestialTraits;
    Find(QStringLiteral("qrmDiscords"))->Entries = c.Discords;

    hasPortrait_ = character.Portrait != nullptr;
    portrait_ = hasPortrait_ ? PortraitImage(*character.Portrait) : QImage();
    notes_ = Q(character.Notes);
    name_ = Q(PrintableText(character.Name));
}

void TfrmCharacterSheet::FillBlankSheet() {
    blank_ = true;
    // The circle with no force marked, drawn from its screen copy (it has
    // no print copy): a player marks the forces in pencil.
    const QImage empty = LoadArtwork(QString::fromLatin1(artwork::NoForcesCircle));
    for (const char* name : {"qriCorporealForcesCircle", "qriEtherealForcesCircle", "qriCelestialForcesCircle"}) {
        TElement* e = Find(QString::fromLatin1(name));
        e->Picture = empty;
        e->ArtworkPath.clear();
    }
}

void TfrmCharacterSheet::SetupPrinter(QPrinter& printer) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter));
    printer.setCopyCount(1);
    printer.setDuplex(QPrinter::DuplexNone);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPaperSource(QPrinter::Auto);
}

TfrmCharacterSheet::TMemoLayout TfrmCharacterSheet::LayOutMemo(const TElement& memo, QPaintDevice* device,
                                                               double dpiX, double dpiY) {
    TMemoLayout out;
    const QFont font = SheetFont(memo.FontPoints, false);
    const QFontMetricsF metrics(font, device);
    out.LineSpacing = metrics.lineSpacing();
    out.Indent = memo.FontPoints * dpiX / 72.0;  // one em
    const double width = memo.Width * dpiX / 25.4;
    const double bottom = memo.TextBottom > 0 ? std::min(memo.TextBottom, memo.Top + memo.Height) : memo.Top + memo.Height;
    const double room = (bottom - memo.Top) * dpiY / 25.4;
    // The last line needs only its own height, not the spacing below it.
    const qsizetype maxLines =
        room < metrics.height() ? 0 : 1 + static_cast<qsizetype>(std::floor((room - metrics.height()) / out.LineSpacing));
    // Each line's ink keeps to its line; an entry whose ink does not is
    // laid out smaller, on the same baselines.
    const TInkRoom ink = LineRoomOf(metrics);
    const double smallest = memo.MinFontPoints > 0 ? std::min<double>(memo.MinFontPoints, memo.FontPoints) : memo.FontPoints;

    struct TEntry {
        std::shared_ptr<QTextLayout> Paragraph;
        bool Shortened = false;
        bool Clipped = false;
    };
    // When no size keeps it in, smaller would not help: it prints at the
    // memo's size, cut off at its lines.
    const auto layOut = [&](const TSheetEntry& entry) {
        TEntry e, first;
        QFont sized = font;
        for (double points = memo.FontPoints;; points = std::max(smallest, points - 0.5)) {
            if (points != memo.FontPoints) sized.setPointSizeF(points);
            e.Paragraph = LayOutEntry(entry, sized, device, width, out.Indent, out.LineSpacing, metrics.ascent(),
                                      MaxLinesPerEntry, e.Shortened, out.CharactersShaped);
            if (InkInside(*e.Paragraph, ink)) return e;
            if (first.Paragraph == nullptr) first = e;
            if (points <= smallest) break;
        }
        first.Clipped = true;
        return first;
    };
    // Entries are laid out only until they overfill the memo: those after
    // are counted, never shaped, so that a file of thousands of entries
    // costs what the memo shows.
    std::vector<TEntry> entries;
    qsizetype total = 0;
    for (const TSheetEntry& entry : memo.Entries) {
        if (total > maxLines) break;
        entries.push_back(layOut(entry));
        total += entries.back().Paragraph->lineCount();
    }
    // Everything fits, or whole entries fit above a last line that counts
    // the ones left out; an entry is never cut off part-way.
    const bool everything = entries.size() == memo.Entries.size() && total <= maxLines;
    const qsizetype limit = everything ? maxLines : maxLines - 1;
    for (const TEntry& entry : entries) {
        const QStringList lines = LinesOf(*entry.Paragraph);
        if (static_cast<qsizetype>(out.Lines.size()) + lines.size() > limit) break;
        const int paragraph = static_cast<int>(out.Paragraphs.size());
        out.Paragraphs.push_back(entry.Paragraph);
        for (int i = 0; i < lines.size(); ++i) {
            TMemoLine line{lines[i], i > 0, paragraph, i};
            if (entry.Clipped) {
                line.Clipped = true;
                line.ClipTop = metrics.ascent() - ink.Above;
                line.ClipBottom = metrics.ascent() + ink.Below;
            }
            out.Lines.push_back(line);
        }
        ++out.EntriesShown;
        out.EntriesShortened += entry.Shortened ? 1 : 0;
    }
    out.EntriesLeftOut = static_cast<qsizetype>(memo.Entries.size()) - out.EntriesShown;
    if (out.EntriesLeftOut > 0 && maxLines > 0) {
        const int more = static_cast<int>(out.EntriesLeftOut);
        out.Lines.push_back(
            {Q(Tr("halvane::TfrmCharacterSheet", "+%n more", "entries left out of a memo", more)), false});
    }
    return out;
}

TfrmCharacterSheet::TFieldLayout TfrmCharacterSheet::LayOutField(const TElement& field, QPaintDevice* device,
                                                                 double dpiX, double dpiY) {
    QFont font = SheetFont(field.FontPoints, field.Bold);
    const QString text = WithPrintableEmoji(field.Text.simplified(), font, device);
    // A smaller text keeps the baseline of its row.
    const QFontMetricsF own(font, device);
    const double baseline = own.ascent();
    const double room = field.RoomRight > 0 ? (field.RoomRight - field.Left) * dpiX / 25.4 : 1e9;
    const double bottom = (field.RoomBottom - field.Top) * dpiY / 25.4;
    // Where the ink may reach: up to RoomTop, else the row's top less a
    // leading, down to RoomBottom where it is given.
    TInkRoom ink;
    ink.Top = field.RoomTop > 0 ? (field.RoomTop - field.Top) * dpiY / 25.4 : -std::max(0.0, own.leading());
    if (field.RoomBottom > 0) ink.Bottom = bottom;
    const double smallest = field.Whole ? 1.0 : field.MinFontPoints;
    TFieldLayout out;
    // How many lines the room holds in a font.
    const auto linesIn = [&](const QFontMetricsF& metrics) {
        if (field.RoomBottom <= 0 || field.MaxLines <= 1) return 1;
        return std::clamp(1 + static_cast<int>(std::floor((bottom - baseline - metrics.descent()) / metrics.lineSpacing())),
                          1, field.MaxLines);
    };
    // The one judge of whether a text prints in the room: a real layout of
    // it as shown. Its ink too must stay in the room and off the next line
    // (a number's digits always do), unless cut is set: ink that does not is
    // then cut off.
    enum class TFit { No, InkOut, Yes };
    const auto attempt = [&](const QString& shown, double points, QTextOption::WrapMode wrap, bool cut) {
        font.setPointSizeF(points);
        const QFontMetricsF metrics(font, device);
        const int lines = linesIn(metrics);
        auto layout = Paragraph(Isolated(shown), font, device, wrap, room, 0, metrics.lineSpacing(), baseline);
        out.CharactersShaped += layout->text().size();
        bool fits = layout->lineCount() <= lines;
        for (int i = 0; fits && i < layout->lineCount(); ++i) fits = layout->lineAt(i).naturalTextWidth() <= room + 0.01;
        if (!fits) return TFit::No;
        const bool inside = field.Whole || InkInside(*layout, ink);
        if (!inside && !cut) return TFit::InkOut;
        out.Paragraph = layout;
        out.Points = points;
        out.Lines = LinesOf(*layout);
        // The lines' boxes in the label's font: the isolation marks
        // find their empty glyphs in a fallback font that would make
        // every line look taller than its letters.
        out.Bounds = QRectF();
        out.LineClips.clear();
        for (int i = 0; i < layout->lineCount(); ++i) {
            out.Bounds = out.Bounds.united(QRectF(0, baseline - metrics.ascent() + i * metrics.lineSpacing(),
                                                  layout->lineAt(i).naturalTextWidth(), metrics.height()));
            if (inside) continue;
            // Cut off, each line keeps to its room and to its own line.
            const TInkRoom slot = LineRoomOf(metrics);
            const double line = baseline + i * metrics.lineSpacing();
            const double top = i == 0 ? ink.Top : std::max(ink.Top, line - slot.Above);
            const double low = i + 1 == layout->lineCount() ? ink.Bottom : std::min(ink.Bottom, line + slot.Below);
            out.LineClips.push_back(QRectF(-room, top, 3 * room, std::max(0.0, low - top)));
        }
        return TFit::Yes;
    };
    // The text at the smallest size, measured only as far as the questions
    // asked of it need. Wider than twice its lines there, it is wider still
    // at every larger size: it cannot fit whole, and is not laid out whole.
    // Within that reach at the smallest size, it is short at every size.
    TGraphemes graphemes(text);
    font.setPointSizeF(smallest);
    const QFontMetricsF metrics(font, device);
    const double lineRoom = linesIn(metrics) * room;
    const double reach = OutOfReach(lineRoom, metrics);
    TGraphemeRuler ruler(graphemes, font, device);
    const bool outOfReach = ruler.Exceeds(reach);
    const auto done = [&] {
        out.CharactersShaped += ruler.CharactersShaped();
        return out;
    };
    // Wrapped at words before smaller; at every size broken inside a word
    // before shortened; a number only smaller. Ink that no size keeps in
    // its room is cut off at the largest size that fits: smaller would not
    // help.
    std::optional<std::pair<double, QTextOption::WrapMode>> inkOut;
    for (const QTextOption::WrapMode wrap : {QTextOption::WordWrap, QTextOption::WrapAtWordBoundaryOrAnywhere}) {
        if (outOfReach || (field.Whole && wrap != QTextOption::WordWrap)) break;
        for (double points = field.FontPoints;; points = std::max(smallest, points - 0.5)) {
            const TFit fit = attempt(text, points, wrap, false);
            if (fit == TFit::Yes) return done();
            if (fit == TFit::InkOut && !inkOut) inkOut.emplace(points, wrap);
            if (points <= smallest) break;
        }
    }
    if (inkOut) {
        attempt(text, inkOut->first, inkOut->second, true);
        return done();
    }
    if (field.Whole) {
        // Wider than its room even so: it still prints whole.
        font.setPointSizeF(smallest);
        out.Paragraph = Paragraph(Isolated(text), font, device, QTextOption::NoWrap, room, 0, 0, baseline);
        out.Points = smallest;
        out.Lines = LinesOf(*out.Paragraph);
        out.Bounds = QRectF(0, baseline - metrics.ascent(), out.Paragraph->lineAt(0).naturalTextWidth(), metrics.height());
        return done();
    }
    // At the smallest size the lines fill up to the room, words or not. The
    // first guess keeps as much as the lines hold beside the ellipsis.
    const auto cut = [&](qsizetype k) {
        return attempt(Shortened(graphemes, k), smallest, QTextOption::WrapAtWordBoundaryOrAnywhere, true) == TFit::Yes;
    };
    const qsizetype n = LargestFitting(MostKept(graphemes, ruler, reach),
                                       ruler.GraphemesWithin(lineRoom - metrics.horizontalAdvance(Ellipsis)), cut);
    if (n < 0) attempt(QString(Ellipsis), smallest, QTextOption::WrapAtWordBoundaryOrAnywhere, true);
    else cut(n);
    out.Shortened = true;
    return done();
}

void TfrmCharacterSheet::PaintSheet(QPainter& painter, double dpiX, double dpiY) const {
    std::map<QString, QImage> printCopies;
    PaintBand(painter, dpiX, dpiY, nullptr, printCopies);
}

void TfrmCharacterSheet::PaintSheet(QPainter& painter, double dpiX, double dpiY, TPdfPictureStandIns& standIns) const {
    std::map<QString, QImage> printCopies;
    PaintBand(painter, dpiX, dpiY, &standIns, printCopies);
}

void TfrmCharacterSheet::PaintBand(QPainter& painter, double dpiX, double dpiY, TPdfPictureStandIns* standIns,
                                   std::map<QString, QImage>& printCopies, TBandPart part, const QString& value) const {
    // Millimetres are converted to device units here, and fonts keep their
    // point sizes: scaling the painter instead would scale the fonts too.
    auto x = [dpiX](double mm) { return mm * dpiX / 25.4; };
    auto y = [dpiY](double mm) { return mm * dpiY / 25.4; };
    // Printers and PDF files get the print copies. A print preview records
    // the page and shows it shrunk to the screen, where the print copies
    // would alias: it gets the screen copies, as does a screen-sized device.
    const QPaintEngine* engine = painter.paintEngine();
    const bool fine = std::min(dpiX, dpiY) > 100.0 && (engine == nullptr || engine->type() != QPaintEngine::Picture);
    // Each print copy is read once, so that a printer stores a picture
    // drawn twice once.
    const auto printCopy = [&](const QString& path) {
        if (standIns != nullptr) return standIns->For(path);
        auto [copy, added] = printCopies.try_emplace(path);
        if (added) copy->second = LoadPrintArtwork(path);
        return copy->second;
    };

    painter.save();
    // A PDF writer would otherwise store every picture as a new JPEG: the
    // stored JPEGs would lose twice, and the bitmap emblem once.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A value painted alone is the look of its form field: nothing else,
    // not even the paper, so that it lies over the page as the page has it.
    const bool one = part == TBandPart::OneValue;
    if (!one) painter.fillRect(QRectF(0, 0, x(BandWidthMm), y(BandHeightMm)), Qt::white);
    for (const TElement& e : elements_) {
        if (one && e.Name != value) continue;
        const bool valueLeftOut = part == TBandPart::WithoutValues && HoldsValue(e);
        const QPointF origin(x(e.Left), y(e.Top));
        switch (e.Kind) {
        case Kind::Picture: {
            if (e.Picture.isNull()) break;
            // Pictures are drawn at their own size, 96 pixels to the inch,
            // from the print copy where the device is finer than that.
            const QRectF target(origin, QSizeF(e.Picture.width() * dpiX / 96.0, e.Picture.height() * dpiY / 96.0));
            const double right = e.RoomRight > 0 ? std::min(e.Left + e.Width, e.RoomRight) : e.Left + e.Width;
            painter.save();
            painter.setClipRect(QRectF(origin, QPointF(x(right), origin.y() + y(e.Height))));
            painter.drawImage(target, fine && !e.ArtworkPath.isEmpty() ? printCopy(e.ArtworkPath) : e.Picture);
            painter.restore();
            break;
        }
        case Kind::Label: {
            if (e.Text.isEmpty()) break;
            QFont font = SheetFont(e.FontPoints, e.Bold);
            painter.setPen(Qt::black);
            if (e.RoomRight <= 0) {
                painter.setFont(font);
                const QRectF bounds = painter.boundingRect(QRectF(origin, QSizeF(x(BandWidthMm) - origin.x(), y(BandHeightMm))),
                                                           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, e.Text);
                painter.fillRect(bounds, Qt::white);
                painter.drawText(bounds, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, e.Text);
                break;
            }
            const TFieldLayout field = LayOutField(e, painter.device(), dpiX, dpiY);
            if (field.Paragraph == nullptr || field.Lines.join(QString()).isEmpty()) break;
            QPointF at = origin;
            if (e.Centred) at.rx() += (x(e.RoomRight) - origin.x() - field.Bounds.width()) / 2;
            if (e.Opaque && !one) painter.fillRect(field.Bounds.translated(at), Qt::white);
            if (valueLeftOut) break;
            for (int i = 0; i < field.Paragraph->lineCount(); ++i) {
                const bool clipped = !field.LineClips.empty();
                if (clipped) {
                    painter.save();
                    painter.setClipRect(field.LineClips[static_cast<std::size_t>(i)].translated(at));
                }
                DrawLine(painter, field.Paragraph->lineAt(i), field.Paragraph->text(), at);
                if (clipped) painter.restore();
            }
            break;
        }
        case Kind::Memo: {
            if (valueLeftOut) break;
            const TMemoLayout layout = LayOutMemo(e, painter.device(), dpiX, dpiY);
            const QFont font = SheetFont(e.FontPoints, false);
            painter.setFont(font);
            painter.setPen(Qt::black);
            const double ascent = QFontMetricsF(font, painter.device()).ascent();
            for (std::size_t i = 0; i < layout.Lines.size(); ++i) {
                const TMemoLine& line = layout.Lines[i];
                const double top = origin.y() + static_cast<double>(i) * layout.LineSpacing;
                if (line.Paragraph < 0) {
                    painter.drawText(QPointF(origin.x(), top + ascent), line.Text);
                    continue;
                }
                // Each line of an entry is drawn from its paragraph, in the
                // order the paragraph's layout gave it.
                const QTextLayout& paragraph = *layout.Paragraphs[static_cast<std::size_t>(line.Paragraph)];
                if (line.Clipped) {
                    painter.save();
                    painter.setClipRect(QRectF(0, top + line.ClipTop, x(BandWidthMm), line.ClipBottom - line.ClipTop));
                }
                DrawLine(painter, paragraph.lineAt(line.LineInParagraph), paragraph.text(),
                         QPointF(origin.x(), top - line.LineInParagraph * layout.LineSpacing));
                if (line.Clipped) painter.restore();
            }
            break;
        }
        }
    }
    painter.restore();
    if (pencil_ && !one) PaintPencilRow(painter, dpiX, dpiY);
}

namespace {

// The pencil row's values: each caption, then its box, then its maximum.
struct TPencilItem {
    QString Caption;
    QString Maximum;
    double CaptionLeft = 0, BoxLeft = 0, MaximumLeft = 0;  // device units
};
constexpr double PencilBoxWidthMm = 16.0;

std::vector<TPencilItem> LayOutPencilRow(const TSheetContent& content, QPaintDevice* device, double dpiX) {
    auto x = [dpiX](double mm) { return mm * dpiX / 25.4; };
    std::vector<TPencilItem> items = {
        {TfrmCharacterSheet::tr("Essence"), Q(content.EssencePointsField)},
        {TfrmCharacterSheet::tr("Body Hits"), Q(content.BodyHitsField)},
        {TfrmCharacterSheet::tr("Mind Hits"), Q(content.MindHitsField)},
        {TfrmCharacterSheet::tr("Soul Hits"), Q(content.SoulHitsField)},
    };
    constexpr double gapMm = 2.0, itemGapMm = 9.0;
    const QFontMetricsF captionMetrics(SheetFont(10, true), device);
    const QFontMetricsF numberMetrics(SheetFont(10, false), device);
    double left = x(0.5);
    for (TPencilItem& item : items) {
        item.Maximum = QStringLiteral("/ ") + (item.Maximum.isEmpty() ? QStringLiteral("\u2014") : item.Maximum);
        item.CaptionLeft = left;
        left += captionMetrics.horizontalAdvance(item.Caption) + x(gapMm);
        item.BoxLeft = left;
        left += x(PencilBoxWidthMm) + x(gapMm);
        item.MaximumLeft = left;
        left += numberMetrics.horizontalAdvance(item.Maximum) + x(itemGapMm);
    }
    return items;
}

} // namespace

std::vector<QRectF> TfrmCharacterSheet::PencilBoxesMm(QPaintDevice* device) const {
    const double dpiX = device->logicalDpiX();
    std::vector<QRectF> boxes;
    for (const TPencilItem& item : LayOutPencilRow(content_, device, dpiX))
        boxes.emplace_back(item.BoxLeft * 25.4 / dpiX, PencilRowTopMm, PencilBoxWidthMm, PencilBoxHeightMm);
    return boxes;
}

void TfrmCharacterSheet::PaintPencilRow(QPainter& painter, double dpiX, double dpiY) const {
    auto x = [dpiX](double mm) { return mm * dpiX / 25.4; };
    auto y = [dpiY](double mm) { return mm * dpiY / 25.4; };
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont caption = SheetFont(10, true);
    const QFont number = SheetFont(10, false);
    const QFontMetricsF captionMetrics(caption, painter.device());
    QPen pen(Qt::black);
    pen.setWidthF(x(0.3));
    const double top = y(PencilRowTopMm);
    const double baseline = top + y(PencilBoxHeightMm) / 2 + (captionMetrics.ascent() - captionMetrics.descent()) / 2;
    for (const TPencilItem& item : LayOutPencilRow(content_, painter.device(), dpiX)) {
        painter.setFont(caption);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(item.CaptionLeft, baseline), item.Caption);
        // The box a player writes the value as it stands in; its maximum
        // after it.
        painter.setPen(pen);
        painter.drawRect(QRectF(item.BoxLeft, top, x(PencilBoxWidthMm), y(PencilBoxHeightMm)));
        painter.setFont(number);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(item.MaximumLeft, baseline), item.Maximum);
    }
    painter.restore();
}

} // namespace halvane
