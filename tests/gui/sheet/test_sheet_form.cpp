// The fillable sheet: its values as form fields read back with qpdf (names,
// values in any script, boxes on the page), and its first page rendered by
// poppler next to the ordinary sheet's.

#include "core/store/uHalvaneXMLDAO.h"
#include "gui/sheet/uFrmCharacterSheet.h"
#include "gui/uCoreText.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ParsedPdf.h"

#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>

#include <map>
#include <memory>

using namespace halvane;
using namespace halvane::test;

namespace {

// Builds the path from HALVANE_TEST_DATA_DIR and the fixture's relative path. FileName is set
// before Load, and the loaded record is returned.
std::unique_ptr<THalvaneCharacter> Load(const QString& fixture) {
    THalvaneXMLDAO store;
    store.FileName = std::string(HALVANE_TEST_DATA_DIR) + "/" + fixture.toStdString();
    return store.Load();
}

// The fillable and pencil flags are set after filling and before PdfDocument, which builds the PDF
// with them; pencil is off unless asked for.
QByteArray SheetPdf(const THalvaneCharacter& record, bool fillable, bool pencil = false) {
    TfrmCharacterSheet sheet;
    sheet.FillCharacterSheet(record);
    sheet.SetFillable(fillable);
    sheet.SetPencil(pencil);
    return sheet.PdfDocument();
}

// The qualified names of the first page's value fields, in the widget order FormOf collects. The
// test compares the list as a whole, so both the order and the count matter.
const QStringList ValueFields = {
    QStringLiteral("name"),
    QStringLiteral("kind"),
    QStringLiteral("superior"),
    QStringLiteral("word"),
    QStringLiteral("essence"),
    QStringLiteral("corporeal.forces"),
    QStringLiteral("corporeal.strength"),
    QStringLiteral("corporeal.agility"),
    QStringLiteral("ethereal.forces"),
    QStringLiteral("ethereal.intelligence"),
    QStringLiteral("ethereal.precision"),
    QStringLiteral("celestial.forces"),
    QStringLiteral("celestial.will"),
    QStringLiteral("celestial.perception"),
    QStringLiteral("memo.attunements"),
    QStringLiteral("memo.corporeal"),
    QStringLiteral("memo.ethereal"),
    QStringLiteral("memo.celestial"),
    QStringLiteral("memo.discords"),
};

// Flags holds the field's flag bits. Bit 12, value 4096, is the PDF multiline flag that the tests
// check.
struct TField {
    QString Value;
    QRectF Rect;  // points, from the page's top-left corner
    int Flags = 0;
};

// The form's fields by their qualified names, in the order of the first
// page's widgets (the order a reader tabs through them).
struct TForm {
    // Names keeps widget order and any repeats, while Fields is keyed by name. A repeated name
    // would show twice in Names but only once in Fields.
    QStringList Names;
    std::map<QString, TField> Fields;
    double PageWidth = 0, PageHeight = 0;
    bool NeedsAppearances = false;
};

// Only the first page's widgets are read; at(0) throws if the document has no pages.
TForm FormOf(QPDF& document) {
    TForm form;
    QPDFAcroFormDocumentHelper acroForm(document);
    form.NeedsAppearances = acroForm.getNeedAppearances();
    QPDFPageObjectHelper page = QPDFPageDocumentHelper(document).getAllPages().at(0);
    const QPDFObjectHandle::Rectangle media = page.getMediaBox().getArrayAsRectangle();
    // Page size is the media box's width and height in points.
    form.PageWidth = media.urx - media.llx;
    form.PageHeight = media.ury - media.lly;
    for (QPDFAnnotationObjectHelper widget : acroForm.getWidgetAnnotationsForPage(page)) {
        QPDFFormFieldObjectHelper field = acroForm.getFieldForAnnotation(widget);
        const QString name = QString::fromStdString(field.getFullyQualifiedName());
        const QPDFObjectHandle::Rectangle r = widget.getRect();
        form.Names << name;
        // PDF y grows upwards from the bottom, so each rectangle is flipped against the media box
        // top. On a page whose top is 842, a widget from 700 to 720 becomes top 122, bottom 142.
        form.Fields[name] = {QString::fromStdString(field.getValueAsString()),
                             QRectF(QPointF(r.llx, media.ury - r.ury), QPointF(r.urx, media.ury - r.lly)),
                             field.getFlags()};
    }
    return form;
}

// Page 1 rendered by poppler, in grey; with hideForm, without the fields'
// looks.
constexpr int RenderDpi = 150;
// Writes the PDF into a temporary directory and runs pdftoppm on page 1 alone, in grey, into
// page.pgm, then loads it. A failed write, a run that does not finish within two minutes, or a
// nonzero exit returns a null image, which callers check.
QImage Rendered(const QByteArray& pdf, bool hideForm = false) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("sheet.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) return {};
    file.close();
    QStringList args{QStringLiteral("-r"), QString::number(RenderDpi), QStringLiteral("-gray"), QStringLiteral("-f"),
                     QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile")};
    // With this option pdftoppm leaves out annotations, which include the form's widgets, so only
    // the page's own drawing remains.
    if (hideForm) args << QStringLiteral("-hide-annotations");
    args << file.fileName() << dir.filePath(QStringLiteral("page"));
    QProcess run;
    run.start(QStringLiteral("pdftoppm"), args);
    if (!run.waitForFinished(120000) || run.exitCode() != 0) return {};
    return QImage(dir.filePath(QStringLiteral("page.pgm"))).convertToFormat(QImage::Format_Grayscale8);
}

// The pixels where two renderings differ by more than anti-aliasing does.
std::vector<QPoint> Differing(const QImage& a, const QImage& b) {
    std::vector<QPoint> out;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(int(p[x]) - int(q[x])) > 64) out.emplace_back(x, y);
    }
    return out;
}

} // namespace

// Each slot loads fixtures and builds ordinary and fillable PDFs of the same record. The fillable
// ones are checked through qpdf's form helpers or poppler's renderings.
class TestSheetForm : public QObject {
    Q_OBJECT

private slots:
    // A fixed UTF-8 C locale and an empty LANGUAGE for the whole run. The sheet and the pdftoppm
    // processes started here then do not follow the machine's own language settings.
    void initTestCase() {
        qputenv("LC_ALL", "C.UTF-8");
        qputenv("LANGUAGE", "");
    }

    void fieldsHoldTheValuesOverTheirPlaces_data() {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("angel") << QStringLiteral("sample/nathaniel.hcs");
        QTest::newRow("every script") << QStringLiteral("sheet/every-script.hcs");
        QTest::newRow("right to left") << QStringLiteral("sheet/rtl.hcs");
        QTest::newRow("overfull memos") << QStringLiteral("sheet/overfull.hcs");
        QTest::newRow("mortal") << QStringLiteral("sheet/mortal.hcs");
    }

    // Every value of the first page is a field named after what it holds,
    // holding what the sheet prints (a memo: its whole list, one entry a
    // line), inside the page and over the place it prints; no field hides
    // another.
    void fieldsHoldTheValuesOverTheirPlaces() {
        QFETCH(QString, fixture);
        const auto record = Load(fixture);
        TfrmCharacterSheet sheet;
        sheet.FillCharacterSheet(*record);
        // Parsed keeps the bytes beside the QPDF that reads them, so each returned pointer stays
        // alive for as long as its document is used.
        const auto ordinary = Parsed(sheet.PdfDocument());
        // The same filled sheet gives both PDFs, before and after SetFillable, so they differ only
        // by the form.
        sheet.SetFillable(true);
        const auto fillable = Parsed(sheet.PdfDocument());

        // The ordinary sheet has no form; the fillable one no more pages.
        QVERIFY(!ordinary->Document.getRoot().hasKey("/AcroForm"));
        QPDFObjectHandle annotations =
            QPDFPageDocumentHelper(ordinary->Document).getAllPages().at(0).getObjectHandle().getKey("/Annots");
        // The ordinary page has no widgets when its /Annots entry is absent or is an empty array.
        QVERIFY(annotations.isNull() || (annotations.isArray() && annotations.getArrayNItems() == 0));
        QCOMPARE(QPDFPageDocumentHelper(fillable->Document).getAllPages().size(),
                 QPDFPageDocumentHelper(ordinary->Document).getAllPages().size());

        const TForm form = FormOf(fillable->Document);
        QCOMPARE(form.Names, ValueFields);
        // The fillable PDF must not ask the reader to build the fields' looks, since
        // pagePrintsAsTheOrdinarySheet compares the looks the PDF carries.
        QVERIFY(!form.NeedsAppearances);
        QPDFObjectHandle font =
            fillable->Document.getRoot().getKey("/AcroForm").getKey("/DR").getKey("/Font").getKey("/Helv");
        // The form's default resources must map /Helv to the base font Helvetica.
        QVERIFY(font.isDictionary() && font.getKey("/BaseFont").isNameAndEquals("/Helvetica"));

        const TSheetContent& c = sheet.Content();
        // A memo's expected value is its entries' texts, one per line, joined by a newline with
        // none at the end.
        const auto memo = [](const std::vector<TSheetEntry>& entries) {
            QStringList lines;
            for (const TSheetEntry& e : entries) lines << Q(e.Text());
            return lines.join(u'\n');
        };
        // A circle maps to its number of forces: Circle1 gives 1 and each following enumerator one
        // more, which assumes they run in order. None gives an empty string.
        const auto forces = [](TSheetPicture circle) {
            return circle == TSheetPicture::None
                       ? QString()
                       : QString::number(int(circle) - int(TSheetPicture::Circle1) + 1);
        };
        const std::map<QString, QString> expected = {
            {QStringLiteral("name"), Q(c.NameField)},
            {QStringLiteral("kind"), Q(c.CelestialKindField)},
            {QStringLiteral("superior"), Q(c.SuperiorField)},
            {QStringLiteral("word"), Q(c.WordField)},
            {QStringLiteral("essence"), Q(c.EssencePointsField)},
            {QStringLiteral("corporeal.forces"), forces(c.CorporealForcesCircle)},
            {QStringLiteral("corporeal.strength"), Q(c.StrengthField)},
            {QStringLiteral("corporeal.agility"), Q(c.AgilityField)},
            {QStringLiteral("ethereal.forces"), forces(c.EtherealForcesCircle)},
            {QStringLiteral("ethereal.intelligence"), Q(c.IntelligenceField)},
            {QStringLiteral("ethereal.precision"), Q(c.PrecisionField)},
            {QStringLiteral("celestial.forces"), forces(c.CelestialForcesCircle)},
            {QStringLiteral("celestial.will"), Q(c.WillField)},
            {QStringLiteral("celestial.perception"), Q(c.PerceptionField)},
            {QStringLiteral("memo.attunements"), memo(c.AttunementsAndDistinctions)},
            {QStringLiteral("memo.corporeal"), memo(c.CorporealTraits)},
            {QStringLiteral("memo.ethereal"), memo(c.EtherealTraits)},
            {QStringLiteral("memo.celestial"), memo(c.CelestialTraits)},
            {QStringLiteral("memo.discords"), memo(c.Discords)},
        };
        // at() would throw for a missing name, but the comparison of Names above has already
        // failed in that case.
        for (const auto& [name, value] : expected) QCOMPARE(form.Fields.at(name).Value, value);

        const QRectF page(0, 0, form.PageWidth, form.PageHeight);
        // One millimetre is 72 / 25.4 points, about 2.835, which converts the sheet's millimetre
        // positions into PDF points.
        const auto points = [](double mm) { return mm * 72 / 25.4; };
        for (const auto& [name, field] : form.Fields) {
            QVERIFY2(page.contains(field.Rect) && !field.Rect.isEmpty(), qPrintable(name));
            // Neighbours may meet, measured at two resolutions: a hair's
            // overlap is no field under another.
            const QRectF inner = field.Rect.adjusted(0.25, 0.25, -0.25, -0.25);
            for (const auto& [other, otherField] : form.Fields)
                QVERIFY2(name == other || !inner.intersects(otherField.Rect), qPrintable(name + u' ' + other));
            // Memos take more than one line; the header's three that wrap too.
            const bool multiline = name.startsWith(u"memo.") || name == u"name" || name == u"superior" || name == u"word";
            // Bit 12 is the multiline flag: it must be set exactly for the memos and for the name,
            // superior and word fields.
            QCOMPARE((field.Flags & (1 << 12)) != 0, multiline);
        }
        // Each field starts where its element does.
        const std::pair<const char*, const char*> places[] = {
            {"name", "qrlNameField"}, {"word", "qrlWordField"}, {"memo.discords", "qrmDiscords"},
            {"memo.corporeal", "qrmCorporealTraits"}, {"celestial.will", "qrlWillField"}};
        for (const auto& [name, element] : places) {
            const TfrmCharacterSheet::TElement* e = sheet.Element(QString::fromLatin1(element));
            // The element's top-left corner, offset by the sheet margin and converted to points,
            // must lie inside the field's rectangle.
            const QPointF corner(points(TfrmCharacterSheet::MarginMm + e->Left), points(TfrmCharacterSheet::MarginMm + e->Top));
            QVERIFY2(form.Fields.at(QString::fromLatin1(name)).Rect.contains(corner), name);
        }
    }

    void pagePrintsAsTheOrdinarySheet_data() {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("every script") << QStringLiteral("sheet/every-script.hcs");
        QTest::newRow("right to left") << QStringLiteral("sheet/rtl.hcs");
        QTest::newRow("demon") << QStringLiteral("sheet/demon.hcs");
    }

    // Until a player types, the page prints as the ordinary one (to a few
    // grey levels: no letter lost or cut off); its values print only as
    // their fields' looks, each inside its own field, so that what a player
    // types never lands on the printed value.
    void pagePrintsAsTheOrdinarySheet() {
        QFETCH(QString, fixture);
        const auto record = Load(fixture);
        const QByteArray ordinary = SheetPdf(*record, false), fillable = SheetPdf(*record, true);
        // plain and filled must match. bare hides the annotations, so what differs between filled
        // and bare is exactly what the fields' looks draw.
        const QImage plain = Rendered(ordinary), filled = Rendered(fillable), bare = Rendered(fillable, true);
        QVERIFY(!plain.isNull() && !filled.isNull() && !bare.isNull());
        QCOMPARE(filled.size(), plain.size());
        const std::vector<QPoint> unlike = Differing(plain, filled);
        // On failure, the message gives the count of differing pixels and the position of the
        // first.
        QVERIFY2(unlike.empty(), qPrintable(QStringLiteral("%1 pixels, the first at %2,%3")
                                                .arg(unlike.size())
                                                .arg(unlike.empty() ? 0 : unlike[0].x())
                                                .arg(unlike.empty() ? 0 : unlike[0].y())));

        const std::vector<QPoint> values = Differing(filled, bare);
        // More than 5000 differing pixels shows that the looks really draw values; with none, the
        // containment check below would pass with nothing to check.
        QVERIFY2(values.size() > 5000, qPrintable(QString::number(values.size())));
        const auto parsed = Parsed(fillable);
        const TForm form = FormOf(parsed->Document);
        // One pixel at 150 dpi is 72 / 150 = 0.48 points. Each pixel's centre, at p + 0.5, is
        // converted to points and may fall up to one pixel outside a field's rectangle.
        constexpr double point = 72.0 / RenderDpi;
        for (const QPoint& p : values) {
            bool inside = false;
            for (const auto& [name, field] : form.Fields)
                inside = inside || field.Rect.adjusted(-point, -point, point, point).contains((QPointF(p) + QPointF(0.5, 0.5)) * point);
            QVERIFY2(inside, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        }
    }

    // With pencil values, the empty boxes of essence and the hits are empty
    // fields of their own, below the band's.
    void pencilBoxesAreEmptyFields() {
        const auto record = Load(QStringLiteral("sample/nathaniel.hcs"));
        const auto parsed = Parsed(SheetPdf(*record, true, true));
        const TForm form = FormOf(parsed->Document);
        // The pencil sheet has the value fields followed by four pencil boxes, in that widget
        // order.
        QStringList names = ValueFields;
        names << QStringLiteral("current.essence") << QStringLiteral("current.hits.body")
              << QStringLiteral("current.hits.mind") << QStringLiteral("current.hits.soul");
        QCOMPARE(form.Names, names);
        // The band's lower edge in points: the margin plus the band height in millimetres, times
        // 72 / 25.4.
        const double bandBottom = (TfrmCharacterSheet::MarginMm + TfrmCharacterSheet::BandHeightMm) * 72 / 25.4;
        double left = 0;
        // Each pencil box must be empty and lie between the band and the page's bottom. Each must
        // also start right of the previous box's right edge, so the boxes run left to right
        // without overlap; left starts at 0.
        for (qsizetype i = ValueFields.size(); i < names.size(); ++i) {
            const TField& box = form.Fields.at(names[i]);
            QCOMPARE(box.Value, QString());
            QVERIFY(box.Rect.top() > bandBottom && box.Rect.bottom() < form.PageHeight);
            QVERIFY(box.Rect.left() > left);
            left = box.Rect.right();
        }
    }
};

// QTEST_MAIN creates the application and runs every private slot. The included moc file supplies
// the meta-object code for the Q_OBJECT class defined in this file.
QTEST_MAIN(TestSheetForm)
#include "test_sheet_form.moc"
