#pragma once
// The printed character sheet: one landscape A4 page holding a title band of
// labels, memos and pictures placed in millimetres. One painting routine lays
// it out on any paint device: the print preview, a printer or a PDF file.

#include "core/model/uHalvaneCharacter.h"
#include "core/sheet/uSheetContent.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QFile;
class QIODevice;
class QPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QTextLayout;

namespace halvane {

class TPdfPictureStandIns;

class TfrmCharacterSheet : public QWidget {
    Q_OBJECT
public:
    enum class TElementKind { Label, Memo, Picture };

    // One element of the report's band; places and sizes in millimetres from
    // the band's top-left corner. Labels have no size: they grow to fit.
    struct TElement {
        QString Name;
        TElementKind Kind = TElementKind::Label;
        double Left = 0, Top = 0, Width = 0, Height = 0;
        int FontPoints = 10;
        bool Bold = false;
        QString Text;                      // labels
        std::vector<TSheetEntry> Entries;  // memos, wrapped to the width
        QImage Picture;      // pictures at 96 pixels to the inch; a null image prints nothing
        // The picture's resource path, whose print copy (LoadPrintArtwork)
        // is drawn on devices finer than a screen; empty where there is none.
        // It is read only when printed: a preview never needs it.
        QString ArtworkPath;
        // Field labels end before RoomRight (0: no limit). A text too wide
        // wraps at its words onto up to MaxLines lines, as far as RoomBottom
        // allows (0: one line), then shrinks down to MinFontPoints; then the
        // same sizes are tried with its lines broken inside a word, and only
        // then is it shortened with an ellipsis. A Whole text (a number)
        // shrinks further instead and is never broken nor shortened. A
        // picture is cut off at RoomRight.
        double RoomRight = 0;
        double MinFontPoints = 0;
        int MaxLines = 1;
        double RoomBottom = 0;
        bool Whole = false;
        // A field centred between Left and RoomRight instead of starting at Left.
        bool Centred = false;
        // Labels are painted on a white box, but for those that sit on the
        // paper of a picture, whose lines the box would cut.
        bool Opaque = true;
        // Memos: the lowest their text may reach, where another element
        // begins inside the box; 0 for the box's own bottom.
        double TextBottom = 0;
        // Fields: the highest their ink may reach (0: the label's own top,
        // less a line's leading); their ink reaches no lower than
        // RoomBottom, where it is given. Ink past these, as a letter under a
        // stack of marks draws, makes the text smaller, down to
        // MinFontPoints; where no size keeps it in, it is cut off at them
        // at the largest size that fits.
        double RoomTop = 0;
    };

    // What a memo shows: its entries wrapped to the box, continuation lines
    // indented, as many as fit; when entries are left out, the last line
    // reads "+N more"; only the entries shown are laid out, the others are
    // only counted. Each entry is one left-to-right paragraph in which the
    // record's text keeps its own direction. An entry longer than a few
    // lines gives up the end of its name, never a number nor an artifact's
    // skill or song, and only as much of it as those need: rather than lose
    // them it takes more lines. An entry whose ink reaches out of its lines
    // (Khmer subscripts, stacked marks) prints smaller, down to
    // MinFontPoints; where no size keeps it in, it prints at the memo's
    // size cut off at its lines' edges.
    struct TMemoLine {
        QString Text;               // as it reads, in logical order
        bool Continuation = false;  // indented: goes on with the entry above
        int Paragraph = -1;         // the entry's paragraph; -1 for the count
        int LineInParagraph = 0;
        // Where the line's ink is cut off, in device units from the line's
        // top; the line is not cut when Clipped is false.
        bool Clipped = false;
        double ClipTop = 0, ClipBottom = 0;
    };
    struct TMemoLayout {
        std::vector<TMemoLine> Lines;
        // The shown entries, laid out with each line at its place from the
        // entry's top-left corner.
        std::vector<std::shared_ptr<QTextLayout>> Paragraphs;
        qsizetype EntriesShown = 0;
        qsizetype EntriesLeftOut = 0;
        qsizetype EntriesShortened = 0;
        double LineSpacing = 0;  // device units
        double Indent = 0;       // device units
        // The characters the fitting laid out and measured, every try
        // counted: it follows the room, not the length of a name, which is
        // measured only as far as a cut of it could fit.
        qsizetype CharactersShaped = 0;
    };
    static constexpr int MaxLinesPerEntry = 3;
    static TMemoLayout LayOutMemo(const TElement& memo, QPaintDevice* device, double dpiX, double dpiY);

    // How a field label prints: its text in its own direction, its lines
    // placed from the label's top-left corner, the first on the baseline its
    // row has at the label's own size.
    struct TFieldLayout {
        std::shared_ptr<QTextLayout> Paragraph;
        QStringList Lines;  // as they read
        double Points = 0;
        bool Shortened = false;
        QRectF Bounds;  // device units, from the label's top-left corner
        // Where each line's ink is cut off (device units, from the label's
        // top-left corner), when even the smallest size reaches out of the
        // room or into the next line; empty when nothing is cut.
        std::vector<QRectF> LineClips;
        // As for a memo: the characters the fitting laid out and measured.
        qsizetype CharactersShaped = 0;
    };
    static TFieldLayout LayOutField(const TElement& field, QPaintDevice* device, double dpiX, double dpiY);

    static constexpr double PageWidthMm = 297.0;
    static constexpr double PageHeightMm = 210.0;
    static constexpr double MarginMm = 10.0;
    // The printable area of every page, the sheet's and those after it.
    static constexpr double PrintableWidthMm = PageWidthMm - 2 * MarginMm;
    static constexpr double PrintableHeightMm = PageHeightMm - 2 * MarginMm;
    static constexpr double BandWidthMm = 277.0;
    static constexpr double BandHeightMm = 138.4;

    explicit TfrmCharacterSheet(QWidget* parent = nullptr);

    // Copies the record's content into the elements. Call once, on a fresh sheet.
    void FillCharacterSheet(const THalvaneCharacter& character);
    // A sheet to fill in with a pencil: the pictures and captions with no
    // values, the circles of the forces empty. Call once, on a fresh sheet.
    void FillBlankSheet();
    // Leaves the values that change in play (essence and the hits) for a
    // pencil: below the sheet's band, each as an empty box beside its
    // maximum. The band itself prints as without it.
    void SetPencil(bool pencil) noexcept { pencil_ = pencil; }
    bool Pencil() const noexcept { return pencil_; }
    // The top of the row of boxes, in millimetres from the band's top.
    static constexpr double PencilRowTopMm = BandHeightMm + 6.0;
    static constexpr double PencilBoxHeightMm = 8.0;
    // Where that row's boxes stand, in millimetres from the band's
    // top-left corner, in the order essence, body, mind and soul hits, as
    // they print on the device.
    std::vector<QRectF> PencilBoxesMm(QPaintDevice* device) const;
    // Makes PdfDocument write a form a player fills in a PDF reader: each of
    // the first page's values a text field over the place it prints, whose
    // look is the printed value until a player types (uPdfForm.h). The
    // page prints as without it.
    void SetFillable(bool fillable) noexcept { fillable_ = fillable; }
    bool Fillable() const noexcept { return fillable_; }
    // Whether an element prints a value of the record (a field or a memo)
    // rather than the sheet's own captions and pictures.
    static bool HoldsValue(const TElement& e) {
        return e.Kind == TElementKind::Memo || (e.Kind == TElementKind::Label && e.Name.endsWith(QLatin1String("Field")));
    }

    const std::vector<TElement>& Elements() const noexcept { return elements_; }
    const TElement* Element(const QString& name) const;
    const TSheetContent& Content() const noexcept { return content_; }

    // A4 landscape, 10 mm margins, one copy, no duplex.
    static void SetupPrinter(QPrinter& printer);
    // Paints the band with the painter's origin at the printable area's
    // top-left corner; dpi is the device's resolution. Devices finer than
    // 96 dpi get the print copies of the pictures, never recompressed.
    void PaintSheet(QPainter& painter, double dpiX, double dpiY) const;
    // The same on a PDF writer, with a stand-in from standIns for each
    // picture, kept from one sheet to the next: the finished document then
    // stores each picture once for all its pages.
    void PaintSheet(QPainter& painter, double dpiX, double dpiY, TPdfPictureStandIns& standIns) const;
    // The pages after the sheet, for a character with a portrait or notes
    // (page 1 is the same with or without them). The first holds the
    // portrait in a fixed 3:4 frame at its top, scaled to fit whole, and the
    // notes below it in two columns; notes that run longer go on over as many
    // pages as they need, each saying it goes on.
    bool HasNotesPages() const noexcept { return hasPortrait_ || !notes_.trimmed().isEmpty(); }
    // The frame, in millimetres from the printable area's top-left corner.
    static constexpr double PortraitFrameWidthMm = 60.0;
    static constexpr double PortraitFrameHeightMm = 80.0;
    static QRectF PortraitFrameMm() { return QRectF(0, 0, PortraitFrameWidthMm, PortraitFrameHeightMm); }
    // The notes laid out on the pages after the sheet: each line's
    // paragraph, its page (0: the first page after the sheet) and where its
    // layout's origin stands on it, in device units.
    struct TNotesLine {
        std::size_t Paragraph = 0;
        int Line = 0;
        int Page = 0;
        QPointF At;
    };
    struct TNotesLayout {
        std::vector<std::shared_ptr<QTextLayout>> Paragraphs;
        std::vector<TNotesLine> Lines;
        int Pages = 0;  // 0 without any page after the sheet
    };
    TNotesLayout LayOutNotes(QPaintDevice* device, double dpiX, double dpiY) const;
    // Paints page (0: the first after the sheet) of layout.
    void PaintNotesPage(QPainter& painter, double dpiX, double dpiY, const TNotesLayout& layout, int page) const;
    // Every page after the sheet, each begun by newPage (false: it failed).
    void PaintNotesPages(QPainter& painter, double dpiX, double dpiY, const std::function<bool()>& newPage) const;
    const QImage& Portrait() const noexcept { return portrait_; }

    // The preview's and the printer's door.
    void Print(QPrinter* printer) const;
    // The one-page sheet as a PDF document, made in memory; throws on failure.
    QByteArray PdfDocument() const;
    // Writes that document to fileName as safely as a save, and never over a
    // character file (WritePdfFile); characterFile names the file the
    // character was read from, if any. Throws on failure or refusal.
    void WritePdf(const QString& fileName, const std::string& characterFile = {}) const;

private:
    TElement* Find(const QString& name);
    // Which of the band's parts PaintBand paints: all of it, all but the
    // record's values (their white boxes stay), or one value's text alone.
    enum class TBandPart { Whole, WithoutValues, OneValue };
    // PaintSheet; with standIns, fine devices get their stand-ins instead
    // of the print copies, which are kept in printCopies. value names the
    // element of TBandPart::OneValue.
    void PaintBand(QPainter& painter, double dpiX, double dpiY, TPdfPictureStandIns* standIns,
                   std::map<QString, QImage>& printCopies, TBandPart part = TBandPart::Whole,
                   const QString& value = QString()) const;
    std::vector<TElement> elements_;
    TSheetContent content_;
    // Hidden holders of the pictures the fill chooses from.
    std::vector<QImage> circles_;
    QImage angel_, demon_;
    // The pages after the sheet: the portrait (null where its bytes do not
    // decode: the frame is then empty), the notes and the name they head.
    bool blank_ = false;
    bool pencil_ = false;
    bool fillable_ = false;
    void PaintPencilRow(QPainter& painter, double dpiX, double dpiY) const;
    bool hasPortrait_ = false;
    QImage portrait_;
    QString notes_;
    QString name_;
};

// Many characters' sheets in one PDF document, one to a page, in the order
// they are added (a game master's roster). Each page is painted into a
// temporary file (with no name, in the temporary folder) as it is added, so
// that a roster of any length never stands whole in memory; Finish writes
// the document to the device, which must stay open until then.
class TRosterPdf {
public:
    // The document's title; the roster's own when empty.
    explicit TRosterPdf(QIODevice* device, const QString& title = {});
    TRosterPdf(const TRosterPdf&) = delete;
    TRosterPdf& operator=(const TRosterPdf&) = delete;
    ~TRosterPdf();

    // Paints the character's sheet on a page of its own; throws on failure.
    void AddPage(const THalvaneCharacter& character);
    // Pages of another kind (a table of the characters): paint draws on the
    // first, which is begun for it, and begins any further one with newPage
    // (false: it failed). Throws on failure.
    using TPaintPages = std::function<void(QPainter& painter, double dpiX, double dpiY,
                                           const std::function<bool()>& newPage)>;
    void AddPages(const TPaintPages& paint);
    // Writes the rest of the document; throws when it cannot, or when no page
    // was added.
    void Finish();

private:
    // Begins the next page, the first with the painter; throws on failure.
    void BeginPage();
    void PageDone();
    QIODevice* device_;
    QString title_;
    std::unique_ptr<QFile> pagesFile_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    std::size_t pages_ = 0;
    // Each picture is stored once, however many pages show it.
    std::unique_ptr<TPdfPictureStandIns> standIns_;
};

} // namespace halvane
