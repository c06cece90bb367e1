#include "gui/sheet/uPdfForm.h"

#include "gui/sheet/uFrmCharacterSheet.h"
#include "gui/uCoreText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QPaintDevice>

// Only std::shared_ptr, none of qpdf's older PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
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

namespace {

constexpr double PointsPerMm = 72.0 / 25.4;

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The box in the page's own space: points, from its bottom-left corner.
QPDFObjectHandle Rectangle(const QRectF& mm, double pageTop) {
    return QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
        QPDFObjectHandle::newReal(mm.left() * PointsPerMm, 2),
        QPDFObjectHandle::newReal(pageTop - mm.bottom() * PointsPerMm, 2),
        QPDFObjectHandle::newReal(mm.right() * PointsPerMm, 2),
        QPDFObjectHandle::newReal(pageTop - mm.top() * PointsPerMm, 2),
    });
}

// A text field's flag for more than one line.
constexpr int MultilineFlag = 1 << 12;
// An annotation's flag that has it printed.
constexpr int PrintFlag = 1 << 2;

} // namespace

void AddPdfForm(QPDF& document, const TPdfForm& form) {
    QPDFPageDocumentHelper pageHelper(document);
    const std::vector<QPDFPageObjectHelper> pages = pageHelper.getAllPages();
    const auto pageAt = [&pages](int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= pages.size())
            throw std::runtime_error("a page of the form is missing from the PDF");
        return pages[static_cast<std::size_t>(index)];
    };
    QPDFPageObjectHelper page = pageAt(form.Page);
    QPDFObjectHandle pageObject = page.getObjectHandle();
    const QPDFObjectHandle::Rectangle media = page.getMediaBox().getArrayAsRectangle();
    const double pageTop = media.ury;

    QPDFObjectHandle root = document.getRoot();
    if (!root.getKey("/AcroForm").isDictionary())
        root.replaceKey("/AcroForm", document.makeIndirectObject(QPDFObjectHandle::newDictionary()));
    QPDFObjectHandle acroForm = root.getKey("/AcroForm");
    if (!acroForm.getKey("/Fields").isArray()) acroForm.replaceKey("/Fields", QPDFObjectHandle::newArray());
    // What a player types is drawn in Helvetica, which every reader has:
    // the sheet's own fonts are embedded with the letters it prints only.
    QPDFObjectHandle helvetica = document.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
    QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
    fonts.replaceKey("/Helv", helvetica);
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/Font", fonts);
    acroForm.replaceKey("/DR", resources);
    acroForm.replaceKey("/DA", QPDFObjectHandle::newString("/Helv 0 Tf 0 g"));

    if (!pageObject.getKey("/Annots").isArray()) pageObject.replaceKey("/Annots", QPDFObjectHandle::newArray());
    QPDFObjectHandle annotations = pageObject.getKey("/Annots");

    // The fields that group others ("corporeal" of "corporeal.strength"),
    // by their qualified names; each holds only its kids.
    std::map<std::string, QPDFObjectHandle> groups;
    std::set<std::string> terminals;
    std::vector<QPDFObjectHandle> topLevel;
    const auto parentOf = [&](const std::string& qualified) {
        QPDFObjectHandle parent = QPDFObjectHandle::newNull();
        std::string path;
        for (std::size_t from = 0, dot; (dot = qualified.find('.', from)) != std::string::npos; from = dot + 1) {
            const std::string part = qualified.substr(from, dot - from);
            path += (path.empty() ? "" : ".") + part;
            if (terminals.count(path) != 0) throw std::runtime_error("form field " + path + " is also a group");
            auto [it, added] = groups.try_emplace(path);
            if (added) {
                it->second = document.makeIndirectObject(QPDFObjectHandle::newDictionary());
                it->second.replaceKey("/T", QPDFObjectHandle::newUnicodeString(part));
                it->second.replaceKey("/Kids", QPDFObjectHandle::newArray());
                if (parent.isNull()) topLevel.push_back(it->second);
                else {
                    it->second.replaceKey("/Parent", parent);
                    parent.getKey("/Kids").appendItem(it->second);
                }
            }
            parent = it->second;
        }
        return parent;
    };

    std::set<int> appearancePages;
    for (const TPdfFormField& field : form.Fields) {
        const std::string qualified = field.Name.toStdString();
        if (qualified.empty() || groups.count(qualified) != 0 || !terminals.insert(qualified).second)
            throw std::runtime_error("form field name " + qualified + " is empty or used twice");
        QPDFObjectHandle parent = parentOf(qualified);
        const std::size_t dot = qualified.rfind('.');
        const std::string partial = dot == std::string::npos ? qualified : qualified.substr(dot + 1);

        QPDFObjectHandle rect = Rectangle(field.Box, pageTop);
        // The look: the value as the sheet paints it, on a page of its own
        // whose space is the sheet's page's, shown through the field's box.
        QPDFObjectHandle look;
        if (field.AppearancePage >= 0) {
            look = pageAt(field.AppearancePage).getFormXObjectForPage(false);
            appearancePages.insert(field.AppearancePage);
        } else {
            look = QPDFObjectHandle::newStream(&document, std::string());
            look.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
            look.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
        }
        look.getDict().replaceKey("/BBox", rect);
        look.getDict().removeKey("/Matrix");
        QPDFObjectHandle appearances = QPDFObjectHandle::newDictionary();
        appearances.replaceKey("/N", look);

        // One object is both the field and its widget on the page.
        QPDFObjectHandle widget = document.makeIndirectObject(QPDFObjectHandle::newDictionary());
        widget.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
        widget.replaceKey("/Subtype", QPDFObjectHandle::newName("/Widget"));
        widget.replaceKey("/Rect", rect);
        widget.replaceKey("/F", QPDFObjectHandle::newInteger(PrintFlag));
        widget.replaceKey("/P", pageObject);
        widget.replaceKey("/AP", appearances);
        widget.replaceKey("/FT", QPDFObjectHandle::newName("/Tx"));
        widget.replaceKey("/T", QPDFObjectHandle::newUnicodeString(partial));
        widget.replaceKey("/DA", QPDFObjectHandle::newString("/Helv " + Number(field.FontPoints) + " Tf 0 g"));
        widget.replaceKey("/Q", QPDFObjectHandle::newInteger(field.Centred ? 1 : 0));
        if (field.Multiline) widget.replaceKey("/Ff", QPDFObjectHandle::newInteger(MultilineFlag));
        // The look above is the value's: the reader is not asked to draw it anew.
        QPDFFormFieldObjectHelper(widget).setV(field.Value.toStdString(), false);
        if (parent.isNull()) topLevel.push_back(widget);
        else {
            widget.replaceKey("/Parent", parent);
            parent.getKey("/Kids").appendItem(widget);
        }
        annotations.appendItem(widget);
    }

    QPDFAcroFormDocumentHelper acroHelper(document);
    for (const QPDFObjectHandle& field : topLevel) acroHelper.addFormField(QPDFFormFieldObjectHelper(field));
    acroHelper.setNeedAppearances(false);

    // The pages that held the looks go, the last first.
    for (auto it = appearancePages.rbegin(); it != appearancePages.rend(); ++it) pageHelper.removePage(pageAt(*it));
}

}  // namespace halvane
