#include "gui/sheet/uFrmCharacterSheet.h"

#include "gui/sheet/uPortraitImage.h"
#include "gui/sheet/uSheetText.h"
#include "gui/uCoreText.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

// The pages after the sheet: the portrait in its frame and the notes in two
// columns, going on over as many pages as they need.

namespace halvane {

namespace {

// The pages after the sheet, in millimetres of the printable area.
constexpr double NotesPageWidthMm = TfrmCharacterSheet::PrintableWidthMm;
constexpr double NotesPageHeightMm = TfrmCharacterSheet::PrintableHeightMm;
constexpr double NotesColumnGapMm = 10.0;
// The heading's line, and the gap between the frame and what follows it.
constexpr double NotesHeadingMm = 10.0;
constexpr double NotesFrameGapMm = 6.0;
// The last line of a page that goes on says so.
constexpr double NotesFooterMm = 8.0;
constexpr int NotesPoints = 10;
constexpr int NotesHeadingPoints = 14;

} // namespace

TfrmCharacterSheet::TNotesLayout TfrmCharacterSheet::LayOutNotes(QPaintDevice* device, double dpiX, double dpiY) const {
    TNotesLayout out;
    if (!HasNotesPages()) return out;
    out.Pages = 1;
    auto x = [dpiX](double mm) { return mm * dpiX / 25.4; };
    auto y = [dpiY](double mm) { return mm * dpiY / 25.4; };
    QString text = notes_;
    // Blank lines at the end would only push the notes onto another page.
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    if (text.isEmpty()) return out;

    const QFont font = SheetFont(NotesPoints, false);
    const double spacing = QFontMetricsF(font, device).lineSpacing();
    const double columnWidth = x((NotesPageWidthMm - NotesColumnGapMm) / 2);
    const double firstTop = y(hasPortrait_ ? PortraitFrameHeightMm + NotesFrameGapMm : NotesHeadingMm);
    const double top = y(NotesHeadingMm);
    const double bottom = y(NotesPageHeightMm - NotesFooterMm);
    int page = 0;
    int column = 0;
    double columnTop = firstTop;
    double at = firstTop;
    const auto nextColumn = [&] {
        if (column == 0) {
            column = 1;
        } else {
            column = 0;
            ++page;
            columnTop = top;
        }
        at = columnTop;
    };

    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        auto layout = std::make_shared<QTextLayout>(paragraph, font, device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Each paragraph in its own direction: a Hebrew or Arabic one starts
        // at the column's right edge.
        const bool rightToLeft = paragraph.isRightToLeft();
        option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        option.setAlignment(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
        layout->setTextOption(option);
        layout->beginLayout();
        for (int n = 0;; ++n) {
            QTextLine line = layout->createLine();
            if (!line.isValid()) break;
            line.setLineWidth(columnWidth);
            line.setPosition(QPointF(0, n * spacing));
        }
        layout->endLayout();
        const std::size_t index = out.Paragraphs.size();
        out.Paragraphs.push_back(layout);
        for (int i = 0; i < layout->lineCount(); ++i) {
            if (at + spacing > bottom) nextColumn();
            const double left = column == 0 ? 0.0 : columnWidth + x(NotesColumnGapMm);
            out.Lines.push_back({index, i, page, QPointF(left, at - i * spacing)});
            at += spacing;
        }
    }
    out.Pages = page + 1;
    return out;
}

void TfrmCharacterSheet::PaintNotesPage(QPainter& painter, double dpiX, double dpiY, const TNotesLayout& layout,
                                        int page) const {
    auto x = [dpiX](double mm) { return mm * dpiX / 25.4; };
    auto y = [dpiY](double mm) { return mm * dpiY / 25.4; };
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, x(NotesPageWidthMm), y(NotesPageHeightMm)), Qt::white);
    painter.setPen(Qt::black);

    double headingLeft = 0;
    if (page == 0 && hasPortrait_) {
        const QRectF frame(x(0), y(0), x(PortraitFrameWidthMm), y(PortraitFrameHeightMm));
        // The picture whole, as large as the frame allows, never stretched
        // nor cropped; the frame's line stays clear of it.
        const double inset = x(1.0);
        const QRectF target = FitInFrame(QSizeF(portrait_.size()), frame.adjusted(inset, inset, -inset, -inset));
        if (!portrait_.isNull() && !target.isEmpty()) {
            // A small picture (an icon) enlarged many times keeps its pixels
            // sharp; smoothing would blur it into a smear.
            const bool enlarged = target.width() > 3.0 * portrait_.width() * dpiX / 96.0;
            painter.setRenderHint(QPainter::SmoothPixmapTransform, !enlarged);
            painter.drawImage(target, portrait_);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        }
        QPen pen(Qt::black);
        pen.setWidthF(x(0.3));
        painter.setPen(pen);
        painter.drawRect(frame);
        painter.setPen(Qt::black);
        headingLeft = x(PortraitFrameWidthMm + NotesFrameGapMm);
    }

    const QString base = name_.isEmpty() ? tr("Notes", "the heading of the page of notes of a character without a name")
                                         : name_;
    const QString heading =
        page == 0 ? base : tr("%1 (continued)", "the heading of a page of notes after the first: the name").arg(base);
    const QFont headingFont = SheetFont(NotesHeadingPoints, true);
    painter.setFont(headingFont);
    const QFontMetricsF headingMetrics(headingFont, painter.device());
    const double headingWidth = x(NotesPageWidthMm) - headingLeft;
    painter.drawText(QPointF(headingLeft, headingMetrics.ascent()),
                     headingMetrics.elidedText(heading, Qt::ElideRight, headingWidth));

    for (const TNotesLine& line : layout.Lines) {
        if (line.Page != page) continue;
        const QTextLayout& paragraph = *layout.Paragraphs[line.Paragraph];
        DrawLine(painter, paragraph.lineAt(line.Line), paragraph.text(), line.At);
    }

    if (page + 1 < layout.Pages) {
        QFont footer = SheetFont(9, false);
        footer.setItalic(true);
        painter.setFont(footer);
        const QString more = tr("continued on the next page");
        const QFontMetricsF metrics(footer, painter.device());
        painter.drawText(QPointF(x(NotesPageWidthMm) - metrics.horizontalAdvance(more), y(NotesPageHeightMm) - metrics.descent()),
                         more);
    }
    painter.restore();
}

void TfrmCharacterSheet::PaintNotesPages(QPainter& painter, double dpiX, double dpiY,
                                         const std::function<bool()>& newPage) const {
    if (!HasNotesPages()) return;
    const TNotesLayout layout = LayOutNotes(painter.device(), dpiX, dpiY);
    for (int page = 0; page < layout.Pages; ++page) {
        if (!newPage()) throw std::runtime_error(tr("Cannot add a page for the notes.").toStdString());
        PaintNotesPage(painter, dpiX, dpiY, layout, page);
    }
}

} // namespace halvane
