#include "gui/sheet/uPdfForm.h"

#include "gui/sheet/uFrmCharacterSheet.h"
#include "gui/uCoreText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QPaintDevice>

#include <algorithm>
#include <string>

namespace halvane {

namespace {

using Sheet = TfrmCharacterSheet;

// Ink may reach a little past a text's layout (a slanted letter's overhang):
// a field's look is cut off at its box, which holds that much room on
// either side of what prints.
constexpr double InkMarginMm = 0.4;

// The number of forces a circle shows, as a field holds it.
QString ForcesOf(TSheetPicture circle) {
    if (circle < TSheetPicture::Circle1) return QString();
    return QString::number(static_cast<int>(circle) - static_cast<int>(TSheetPicture::Circle1) + 1);
}

QString MemoValue(const std::vector<TSheetEntry>& entries) {
    QStringList lines;
    for (const TSheetEntry& entry : entries) lines << Q(entry.Text());
    return lines.join(QLatin1Char('\n'));
}

// What a field's layout draws: its glyphs' ink, each line's as far as it
// is not cut off, in device units from the label's top-left corner.
QRectF InkOf(const Sheet::TFieldLayout& layout) {
    QRectF ink;
    for (int i = 0; i < layout.Paragraph->lineCount(); ++i) {
        QRectF line;
        for (const QGlyphRun& run : layout.Paragraph->lineAt(i).glyphRuns()) {
            const QRawFont font = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype k = 0; k < glyphs.size() && k < positions.size(); ++k)
                line = line.united(font.boundingRect(glyphs[k]).translated(positions[k]));
        }
        if (static_cast<std::size_t>(i) < layout.LineClips.size())
            line = line.intersected(layout.LineClips[static_cast<std::size_t>(i)]);
        ink = ink.united(line);
    }
    return ink;
}

// A field's box on the page: the room its element may print in, grown to
// hold all it prints there (a number too wide prints whole, and smaller),
// in millimetres from the page's corner. Boxes of neighbours meet at most:
// the rooms the sheet gives its values never overlap.
QRectF ValueBox(const Sheet::TElement& e, QPaintDevice* device) {
    const double dpiX = device->logicalDpiX(), dpiY = device->logicalDpiY();
    QRectF room;
    if (e.Kind == Sheet::TElementKind::Memo) {
        room = QRectF(e.Left, e.Top, e.Width, (e.TextBottom > 0 ? e.TextBottom : e.Top + e.Height) - e.Top);
    } else {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(e.FontPoints);
        font.setBold(e.Bold);
        const double line = QFontMetricsF(font, device).height() * 25.4 / dpiY;
        // From the top of its first line, where a reader starts what a
        // player types beside the caption, up only as far as the printed
        // ink reaches (an accent, a stack of marks).
        const double bottom = e.RoomBottom > 0 ? e.RoomBottom : e.Top + line;
        room = QRectF(QPointF(e.Left, e.Top), QPointF(e.RoomRight > 0 ? e.RoomRight : e.Left + e.Width, bottom));
        const Sheet::TFieldLayout layout = Sheet::LayOutField(e, device, dpiX, dpiY);
        if (layout.Paragraph != nullptr) {
            // A pixel around the ink: the glyphs' boxes are rounded to them.
            const QRectF ink = InkOf(layout);
            const QRectF printed = ink.isEmpty() ? layout.Bounds : layout.Bounds.united(ink.adjusted(-1, -1, 1, 1));
            QRectF mm(printed.left() * 25.4 / dpiX, printed.top() * 25.4 / dpiY, printed.width() * 25.4 / dpiX,
                      printed.height() * 25.4 / dpiY);
            mm.translate(e.Left, e.Top);
            if (e.Centred) mm.translate((e.RoomRight - e.Left - layout.Bounds.width() * 25.4 / dpiX) / 2, 0);
            room = room.united(mm);
        }
    }
    return room.adjusted(-InkMarginMm, 0, InkMarginMm, 0).translated(Sheet::MarginMm, Sheet::MarginMm);
}

} // namespace

std::vector<TPdfFormField> SheetFormFields(const TfrmCharacterSheet& sheet, QPaintDevice* device) {
    std::vector<TPdfFormField> fields;
    const auto value = [&](const char* name, const char* element) {
        const Sheet::TElement* e = sheet.Element(QString::fromLatin1(element));
        if (e == nullptr) throw std::logic_error(std::string("the sheet has no element ") + element);
        TPdfFormField field;
        field.Name = QString::fromLatin1(name);
        field.Element = e->Name;
        field.Box = ValueBox(*e, device);
        field.FontPoints = e->FontPoints;
        if (e->Kind == Sheet::TElementKind::Memo) {
            // The whole list, one entry a line: the memo prints what its
            // box holds of it.
            field.Value = MemoValue(e->Entries);
            field.Multiline = true;
        } else {
            field.Value = e->Text;
            field.Multiline = e->MaxLines > 1;
            field.Centred = e->Centred;
        }
        fields.push_back(std::move(field));
    };
    // The forces print as the marks of their circle's ring, dark or light,
    // where typed text could not be read: their field lies on the paper
    // right of the realm's title above the circle, and shows the number
    // only once a player changes it.
    const auto forces = [&](const char* name, const char* title, TSheetPicture shown) {
        const Sheet::TElement* e = sheet.Element(QString::fromLatin1(title));
        if (e == nullptr) throw std::logic_error(std::string("the sheet has no element ") + title);
        TPdfFormField field;
        field.Name = QString::fromLatin1(name);
        field.Value = ForcesOf(shown);
        constexpr double width = 7.0, height = 5.0;
        field.Box = QRectF(e->Left + e->Width + 0.5, e->Top + (e->Height - height) / 2, width, height)
                        .translated(Sheet::MarginMm, Sheet::MarginMm);
        field.FontPoints = 10;
        field.Centred = true;
        fields.push_back(std::move(field));
    };
    const TSheetContent& c = sheet.Content();
    value("name", "qrlNameField");
    value("kind", "qrlCelestialKindField");
    value("superior", "qrlSuperiorField");
    value("word", "qrlWordField");
    value("essence", "qrlEssencePointsField");
    forces("corporeal.forces", "qriCorporealForcesTitle", c.CorporealForcesCircle);
    value("corporeal.strength", "qrlStrengthField");
    value("corporeal.agility", "qrlAgilityField");
    forces("ethereal.forces", "qriEtherealForcesTitle", c.EtherealForcesCircle);
    value("ethereal.intelligence", "qrlIntelligenceField");
    value("ethereal.precision", "qrlPrecisionField");
    forces("celestial.forces", "qriCelestialForcesTitle", c.CelestialForcesCircle);
    value("celestial.will", "qrlWillField");
    value("celestial.perception", "qrlPerceptionField");
    value("memo.attunements", "qrmAttunementsAndDistinctions");
    value("memo.corporeal", "qrmCorporealTraits");
    value("memo.ethereal", "qrmEtherealTraits");
    value("memo.celestial", "qrmCelestialTraits");
    value("memo.discords", "qrmDiscords");
    if (sheet.Pencil()) {
        // The empty boxes of the values play changes, each as it stands now.
        const char* names[] = {"current.essence", "current.hits.body", "current.hits.mind", "current.hits.soul"};
        const std::vector<QRectF> boxes = sheet.PencilBoxesMm(device);
        for (std::size_t i = 0; i < boxes.size() && i < std::size(names); ++i) {
            TPdfFormField field;
            field.Name = QString::fromLatin1(names[i]);
            field.Box = boxes[i].translated(Sheet::MarginMm, Sheet::MarginMm);
            field.FontPoints = 10;
            field.Centred = true;
            fields.push_back(std::move(field));
        }
    }
    return fields;
}

}  // namespace halvane
