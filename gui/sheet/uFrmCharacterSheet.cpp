#include "gui/sheet/uFrmCharacterSheet.h"

#include "core/store/uHalvaneExportFiles.h"
#include "gui/sheet/uArtwork.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>
#include <map>
#include <cmath>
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
        e.PrintPicture = LoadPrintArtwork(QString::fromLatin1(artwork));
    }
    return e;
}

TfrmCharacterSheet::TElement Lbl(const char* name, double l, double t, int points, bool bold, const char* text = "") {
    TfrmCharacterSheet::TElement e;
    e.Name = QString::fromLatin1(name);
    e.Kind = Kind::Label;
    e.Left = l, e.Top = t;
    e.FontPoints = points;
    e.Bold = bold;
    e.Text = QString::fromUtf8(text);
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

QFont SheetFont(int points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

QStringList Q(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) out << Q(line);
    return out;
}

// The room between a field and the next element on its row.
constexpr double FieldGapMm = 1.5;
// Where the numbers printed inside pictures must end: the essence emblem's
// inner frame and the right ends of the force circles' oval fields.
constexpr double EssenceInnerRightMm = 19.5;
constexpr double OvalRightMm = 22.0;

// Wraps one memo entry at word boundaries (anywhere in a word longer than a
// line) into lines of the memo's width, continuation lines narrower by the
// indent. More than maxLines lines are cut to maxLines, the last one
// shortened in the middle over the rest of the entry.
std::vector<TfrmCharacterSheet::TMemoLine> WrapEntry(const QString& text, const QFont& font, QPaintDevice* device,
                                                     double width, double indent, int maxLines) {
    std::vector<TfrmCharacterSheet::TMemoLine> lines;
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<std::pair<int, int>> spans;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(spans.empty() ? width : width - indent);
        spans.emplace_back(line.textStart(), line.textLength());
    }
    layout.endLayout();
    if (spans.empty()) spans.emplace_back(0, 0);
    const QFontMetricsF metrics(font, device);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const bool continuation = i > 0;
        if (static_cast<int>(i) == maxLines - 1 && spans.size() > i + 1) {
            const QString rest = text.mid(spans[i].first).trimmed();
            lines.push_back({metrics.elidedText(rest, Qt::ElideMiddle, continuation ? width - indent : width),
                             continuation});
            break;
        }
        lines.push_back({text.mid(spans[i].first, spans[i].second).trimmed(), continuation});
    }
    return lines;
}

} // namespace

TfrmCharacterSheet::TfrmCharacterSheet(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmCharacterSheet"));
    setWindowTitle(QStringLiteral("Halvane Character Sheet"));
    setGeometry(120, 127, 863, 628);
    setVisible(false);

    for (const char* path : artwork::ForcesCircles) circles_.push_back(LoadArtwork(QString::fromLatin1(path)));
    angel_ = LoadArtwork(QString::fromLatin1(artwork::Angel));
    demon_ = LoadArtwork(QString::fromLatin1(artwork::Demon));

    elements_ = {
        Pic("qriUpperBorder", 0.5, 0.0, 205.6, 17.2, artwork::UpperBorder),
        Pic("qriLogo", 12.7, 21.2, 59.5, 15.1, artwork::Logo),
        Lbl("qrlName", 78.3, 21.2, 10, true, "Name:"),
        Lbl("qrlNameField", 91.0, 21.2, 10, false),
        Lbl("qrlSuperior", 78.3, 29.6, 10, true, "Superior:"),
        Lbl("qrlSuperiorField", 95.2, 29.6, 10, false),
        Lbl("qrlCelestialGroup", 135.5, 21.2, 10, true, "Kind:"),
        Lbl("qrlCelestialKindField", 148.2, 21.2, 10, false),
        Lbl("qrlWord", 135.5, 29.6, 10, true, "Word:"),
        Lbl("qrlWordField", 147.4, 29.6, 10, false),
        Pic("qriEssence", 182.0, 19.1, 21.4, 15.1, artwork::Essence),
        Lbl("qrlEssencePointsField", 191.3, 24.3, 10, false),
        Pic("qriCorporealForcesTitle", 38.1, 40.2, 27.8, 6.6, artwork::CorporealForcesTitle),
        Pic("qriEtherealForcesTitle", 83.9, 40.2, 23.5, 6.6, artwork::EtherealForcesTitle),
        Pic("qriCelestialForcesTitle", 129.1, 40.2, 25.7, 6.6, artwork::CelestialForcesTitle),
        Lbl("qrlAttunementsAndDistinctions", 163.0, 40.2, 8, true, "Attunements & Distinctions"),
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
        Lbl("qrlDiscord", 177.5, 91.0, 10, true, "Discords"),
        Memo("qrmDiscords", 167.2, 97.4, 34.4, 20.1, 10),
        Pic("qriLowerBorder", 0.5, 118.5, 205.6, 19.3, artwork::LowerBorder),
    };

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
    for (const auto& [circle, fields] : {std::pair{"qriCorporealForcesCircle", std::pair{"qrlStrengthField", "qrlAgilityField"}},
                                         std::pair{"qriEtherealForcesCircle", std::pair{"qrlIntelligenceField", "qrlPrecisionField"}},
                                         std::pair{"qriCelestialForcesCircle", std::pair{"qrlWillField", "qrlPerceptionField"}}}) {
        fit(fields.first, left(circle) + OvalRightMm, 7);
        fit(fields.second, left(circle) + OvalRightMm, 7);
    }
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

    // The holders keep the screen pictures; the print copy of each picture
    // used is loaded with it, once, so that a PDF stores it once.
    std::map<const char*, QImage> printCopies;
    auto place = [this, &printCopies](const char* name, TSheetPicture p) {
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
        auto [copy, added] = printCopies.try_emplace(path);
        if (added) copy->second = LoadPrintArtwork(QString::fromLatin1(path));
        e->PrintPicture = copy->second;
    };
    place("qriCelestialTypeImage", c.CelestialTypeImage);
    place("qriCorporealForcesCircle", c.CorporealForcesCircle);
    place("qriEtherealForcesCircle", c.EtherealForcesCircle);
    place("qriCelestialForcesCircle", c.CelestialForcesCircle);

    Find(QStringLiteral("qrmAttunementsAndDistinctions"))->Lines << Q(c.AttunementsAndDistinctions);
    Find(QStringLiteral("qrmCorporealTraits"))->Lines << Q(c.CorporealTraits);
    Find(QStringLiteral("qrmEtherealTraits"))->Lines << Q(c.EtherealTraits);
    Find(QStringLiteral("qrmCelestialTraits"))->Lines << Q(c.CelestialTraits);
    Find(QStringLiteral("qrmDiscords"))->Lines << Q(c.Discords);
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

    std::vector<std::vector<TMemoLine>> entries;
    qsizetype total = 0;
    for (const QString& entry : memo.Lines) {
        entries.push_back(WrapEntry(entry.simplified(), font, device, width, out.Indent, MaxLinesPerEntry));
        total += static_cast<qsizetype>(entries.back().size());
    }
    // Everything fits, or whole entries fit above a last line that counts
    // the ones left out; an entry is never cut off part-way.
    const qsizetype limit = total <= maxLines ? maxLines : maxLines - 1;
    for (const auto& lines : entries) {
        if (static_cast<qsizetype>(out.Lines.size() + lines.size()) > limit) break;
        out.Lines.insert(out.Lines.end(), lines.begin(), lines.end());
        ++out.EntriesShown;
    }
    out.EntriesLeftOut = static_cast<qsizetype>(entries.size()) - out.EntriesShown;
    if (out.EntriesLeftOut > 0 && maxLines > 0)
        out.Lines.push_back({QStringLiteral("+%1 more").arg(out.EntriesLeftOut), false});
    return out;
}

void TfrmCharacterSheet::PaintSheet(QPainter& painter, double dpiX, double dpiY) const {
    // Millimetres are converted to device units here, and fonts keep their
    // point sizes: scaling the painter instead would scale the fonts too.
    auto x = [dpiX](double mm) { return mm * dpiX / 25.4; };
    auto y = [dpiY](double mm) { return mm * dpiY / 25.4; };
    // Printers and PDF files get the print copies. A print preview records
    // the page and shows it shrunk to the screen, where the print copies
    // would alias: it gets the screen copies, as does a screen-sized device.
    const QPaintEngine* engine = painter.paintEngine();
    const bool fine = std::min(dpiX, dpiY) > 100.0 && (engine == nullptr || engine->type() != QPaintEngine::Picture);

    painter.save();
    // A PDF writer would otherwise store every picture as a new JPEG: the
    // stored JPEGs would lose twice, and the bitmap emblem once.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, x(BandWidthMm), y(BandHeightMm)), Qt::white);
    for (const TElement& e : elements_) {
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
            painter.drawImage(target, fine && !e.PrintPicture.isNull() ? e.PrintPicture : e.Picture);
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
            // One line in the room up to the next element: smaller, then
            // shortened. A smaller text keeps the baseline of its row.
            const QString text = e.Text.simplified();
            const double room = x(e.RoomRight) - origin.x();
            const double baseline = origin.y() + QFontMetricsF(font, painter.device()).ascent();
            double points = e.FontPoints;
            while (QFontMetricsF(font, painter.device()).horizontalAdvance(text) > room && points > e.MinFontPoints) {
                points = std::max(e.MinFontPoints, points - 0.5);
                font.setPointSizeF(points);
            }
            const QFontMetricsF metrics(font, painter.device());
            const QString shown = metrics.horizontalAdvance(text) > room ? metrics.elidedText(text, Qt::ElideRight, room) : text;
            if (shown.isEmpty()) break;
            painter.setFont(font);
            painter.fillRect(QRectF(origin.x(), baseline - metrics.ascent(), metrics.horizontalAdvance(shown), metrics.height()),
                             Qt::white);
            painter.drawText(QPointF(origin.x(), baseline), shown);
            break;
        }
        case Kind::Memo: {
            const TMemoLayout layout = LayOutMemo(e, painter.device(), dpiX, dpiY);
            const QFont font = SheetFont(e.FontPoints, false);
            painter.setFont(font);
            painter.setPen(Qt::black);
            const double ascent = QFontMetricsF(font, painter.device()).ascent();
            for (std::size_t i = 0; i < layout.Lines.size(); ++i) {
                const TMemoLine& line = layout.Lines[i];
                painter.drawText(QPointF(origin.x() + (line.Continuation ? layout.Indent : 0.0),
                                         origin.y() + static_cast<double>(i) * layout.LineSpacing + ascent),
                                 line.Text);
            }
            break;
        }
        }
    }
    painter.restore();
}

void TfrmCharacterSheet::Print(QPrinter* printer) const {
    QPainter painter;
    if (!painter.begin(printer)) throw std::runtime_error("The printer could not be started.");
    PaintSheet(painter, printer->logicalDpiX(), printer->logicalDpiY());
    painter.end();
}

namespace {

void SetUpPdfWriter(QPdfWriter& writer, const QString& title) {
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(TfrmCharacterSheet::MarginMm, TfrmCharacterSheet::MarginMm,
                                               TfrmCharacterSheet::MarginMm, TfrmCharacterSheet::MarginMm),
                                     QPageLayout::Millimeter));
    writer.setResolution(300);
    writer.setCreator(QStringLiteral("Halvane Character Generator"));
    writer.setTitle(title);
}

} // namespace

QByteArray TfrmCharacterSheet::PdfDocument() const {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly)) throw std::runtime_error("Cannot make the PDF of the character sheet.");
    QPdfWriter writer(&buffer);
    SetUpPdfWriter(writer, content_.NameField.empty() ? QStringLiteral("Halvane character") : Q(content_.NameField));
    QPainter painter;
    if (!painter.begin(&writer)) throw std::runtime_error("Cannot make the PDF of the character sheet.");
    PaintSheet(painter, writer.logicalDpiX(), writer.logicalDpiY());
    // Ending the painter writes the rest of the document into the buffer.
    if (!painter.end()) throw std::runtime_error("Cannot finish the PDF of the character sheet.");
    return pdf;
}

QByteArray TfrmCharacterSheet::RosterPdfDocument(const std::vector<const THalvaneCharacter*>& characters) {
    if (characters.empty()) throw std::invalid_argument("A roster needs at least one character.");
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly)) throw std::runtime_error("Cannot make the PDF of the roster.");
    QPdfWriter writer(&buffer);
    SetUpPdfWriter(writer, QStringLiteral("Halvane roster"));
    QPainter painter;
    if (!painter.begin(&writer)) throw std::runtime_error("Cannot make the PDF of the roster.");
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (i > 0 && !writer.newPage()) throw std::runtime_error("Cannot add a page to the PDF of the roster.");
        TfrmCharacterSheet sheet;
        sheet.FillCharacterSheet(*characters[i]);
        sheet.PaintSheet(painter, writer.logicalDpiX(), writer.logicalDpiY());
    }
    if (!painter.end()) throw std::runtime_error("Cannot finish the PDF of the roster.");
    return pdf;
}

void TfrmCharacterSheet::WritePdf(const QString& fileName, const std::string& characterFile) const {
    // Complete in memory first: the old file stays whole if painting fails.
    const QByteArray pdf = PdfDocument();
    WritePdfFile(QFile::encodeName(fileName).toStdString(),
                 std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), characterFile);
}

} // namespace halvane
