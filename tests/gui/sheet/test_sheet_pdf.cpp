// The sheet's PDF as a reader sees it, read back with qpdf: what the
// document says of itself (title, subject, creator, language), what its text
// layer gives back of the printed words, and a roster's pictures.

#include "app/uLanguageFiles.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "gui/sheet/uArtwork.h"
#include "gui/sheet/uFrmCharacterSheet.h"
#include "gui/sheet/uPdfPictures.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QTest>

#include "ParsedPdf.h"

#include <map>
#include <memory>
#include <set>

using namespace halvane;
using namespace halvane::test;

namespace {

// Reads a fixture from the test data directory through the XML store; the name is a path relative
// to it, such as "sample/nathaniel.hcs".
std::unique_ptr<THalvaneCharacter> LoadFixture(const char* name) {
    THalvaneXMLDAO store;
    store.FileName = std::string(HALVANE_TEST_DATA_DIR) + "/" + name;
    return store.Load();
}

// A sheet filled from the record, the starting point both for its PDF and for its laid-out lines.
std::unique_ptr<TfrmCharacterSheet> FilledSheet(const THalvaneCharacter& record) {
    auto sheet = std::make_unique<TfrmCharacterSheet>();
    sheet->FillCharacterSheet(record);
    return sheet;
}

// Anything that is not a PDF string reads as a marker text, so a missing key shows up in a failed
// comparison instead of as an empty value.
QString Text(QPDFObjectHandle string) {
    return string.isString() ? QString::fromStdString(string.getUTF8Value()) : QStringLiteral("<not a string>");
}

// Looks up one entry of the document information dictionary that the trailer's /Info names.
QString InfoText(QPDF& document, const char* key) { return Text(document.getTrailer().getKey("/Info").getKey(key)); }

// A ToUnicode map read as a reader reads it: each glyph code to its text.
std::map<unsigned, QString> CharacterMap(QPDFObjectHandle stream) {
    // Generalized decoding undoes the stream's filters, so the CMap is read as plain text.
    const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
    // Latin-1 keeps each byte as one character, so the hex tokens come through whatever else the
    // stream holds.
    const QString cmap = QString::fromLatin1(reinterpret_cast<const char*>(data->getBuffer()), static_cast<qsizetype>(data->getSize()));
    // Turns a destination's hex into UTF-16 units four digits at a time: "00090009" gives two
    // tabs, and digits short of a full group are dropped.
    const auto utf16 = [](const QString& hex) {
        QString text;
        for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) text += QChar(static_cast<char16_t>(hex.mid(i, 4).toUShort(nullptr, 16)));
        return text;
    };
    std::map<unsigned, QString> out;
    // Captures each bfchar or bfrange section up to its own end keyword; the backreference keeps a
    // bfchar section from ending at endbfrange. Other sections, such as codespacerange, are never
    // read.
    static const QRegularExpression section(QStringLiteral(R"(begin(bfchar|bfrange)(.*?)end\1)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    // Only hex strings and array brackets are tokens; the counts and keywords between them are
    // passed over.
    static const QRegularExpression token(QStringLiteral(R"(<([0-9A-Fa-f]*)>|\[|\])"));
    for (auto s = section.globalMatch(cmap); s.hasNext();) {
        const QRegularExpressionMatch m = s.next();
        const bool range = m.captured(1) == u"bfrange";
        QStringList fields;
        bool inArray = false;
        QStringList array;
        for (auto t = token.globalMatch(m.captured(2)); t.hasNext();) {
            const QString tok = t.next().captured(0);
            // An array follows a range's low and high codes, and its entries are gathered until
            // the closing bracket.
            if (tok == u"[") { inArray = true; array.clear(); continue; }
            if (tok == u"]") {
                // The array's entries go to consecutive codes from the low code: "<0001> <0004>
                // [<004E> <0009> ...]" maps 1 to N and 2 to a tab; the high code is not consulted.
                const unsigned low = fields[0].toUInt(nullptr, 16);
                for (qsizetype i = 0; i < array.size(); ++i) out[low + static_cast<unsigned>(i)] = utf16(array[i]);
                inArray = false;
                fields.clear();
                continue;
            }
            // Strips the angle brackets from a hex token.
            const QString hex = tok.mid(1, tok.size() - 2);
            if (inArray) { array << hex; continue; }
            fields << hex;
            // A bfchar entry is a code and its destination: "<0003> <0041>" maps code 3 to "A".
            if (!range && fields.size() == 2) {
                out[fields[0].toUInt(nullptr, 16)] = utf16(fields[1]);
                fields.clear();
            } else if (range && fields.size() == 3) {
                // A range with one destination counts its last UTF-16 unit up for each code:
                // "<0005> <0006> <0009>" maps 5 to a tab and 6 to a line feed.
                const unsigned low = fields[0].toUInt(nullptr, 16), high = fields[1].toUInt(nullptr, 16);
                QString first = utf16(fields[2]);
                for (unsigned code = low; code <= high; ++code) {
                    out[code] = first;
                    first.back() = QChar(static_cast<char16_t>(first.back().unicode() + 1));
                }
                fields.clear();
            }
        }
    }
    return out;
}

// The text layer of a page, as rows: the glyphs of consecutive text objects
// on one baseline joined, each glyph as its font's ToUnicode map gives it.
struct TTextLayer {
    // One string per baseline, in the order the content stream draws them.
    QStringList Rows;
    // Glyph codes whose font map has no text for them, or only an empty string or U+0000.
    int Unmapped = 0;
    // Base font names of every font in the page resources, whether drawn with or not.
    std::set<std::string> Fonts;
};

// Takes each content stream token in turn from qpdf's parser: operands pile up until an operator
// uses them.
class TTextReader : public QPDFObjectHandle::ParserCallbacks {
public:
    // Loads each font's ToUnicode map under its resource name, the name Tf selects; a font without
    // a map gets an empty one, so all its glyphs count as unmapped.
    explicit TTextReader(QPDFPageObjectHelper& page) {
        QPDFObjectHandle fonts = page.getAttribute("/Resources", false).getKey("/Font");
        for (const std::string& name : fonts.getKeys()) {
            QPDFObjectHandle font = fonts.getKey(name);
            layer_.Fonts.insert(font.getKey("/BaseFont").getName());
            maps_[name] = font.getKey("/ToUnicode").isStream() ? CharacterMap(font.getKey("/ToUnicode")) : std::map<unsigned, QString>{};
        }
    }
    void handleObject(QPDFObjectHandle object) override {
        if (!object.isOperator()) {
            operands_.push_back(object);
            return;
        }
        const std::string op = object.getOperatorValue();
        // Only the first Td after BT places the text object; later moves inside it stay on the
        // same row.
        if (op == "BT") {
            first_ = true;
        } else if (op == "Tf" && !operands_.empty() && operands_[0].isName()) {
            font_ = operands_[0].getName();
        } else if (op == "Td" && operands_.size() == 2 && first_) {
            first_ = false;
            // The second Td operand is taken as the baseline, and a change of more than one unit
            // starts a new row, so 700 then 700.5 share a row while 688 starts another.
            const double y = operands_[1].getNumericValue();
            if (layer_.Rows.isEmpty() || std::abs(y - y_) > 1.0) layer_.Rows << QString();
            y_ = y;
        } else if (op == "Tj" && operands_.size() == 1 && operands_[0].isString() && !layer_.Rows.isEmpty()) {
            // A Tj before any row exists is ignored. Codes are two bytes, high byte first: bytes
            // 0x01 0x2C give code 300, and a lone trailing byte is skipped.
            const std::string codes = operands_[0].getStringValue();
            // operator[] adds an empty map for a font that is not in the resources, so its glyphs
            // all count as unmapped.
            const auto& map = maps_[font_];
            for (std::size_t i = 0; i + 1 < codes.size(); i += 2) {
                const unsigned code = static_cast<unsigned char>(codes[i]) * 256U + static_cast<unsigned char>(codes[i + 1]);
                const auto found = map.find(code);
                if (found == map.end() || found->second.isEmpty() || found->second == QChar(0)) ++layer_.Unmapped;
                else layer_.Rows.back() += found->second;
            }
        }
        // Operands belong to one operator only, so they are dropped after any operator, handled or
        // not.
        operands_.clear();
    }
    void handleEOF() override {}
    const TTextLayer& Layer() const { return layer_; }

private:
    std::map<std::string, std::map<unsigned, QString>> maps_;
    std::vector<QPDFObjectHandle> operands_;
    std::string font_;
    bool first_ = false;
    double y_ = 0;
    TTextLayer layer_;
};

// Gives an empty layer unless the document has exactly one page.
TTextLayer TextLayer(QPDF& document) {
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(document).getAllPages();
    if (pages.size() != 1) return {};
    TTextReader reader(pages.front());
    pages.front().parseContents(&reader);
    return reader.Layer();
}

// The lines the sheet prints in its fields and memos, as they read.
QStringList PrintedLines(const TfrmCharacterSheet& sheet) {
    // The writer only lends its font metrics at 300 dpi to the layout; what it writes into the
    // buffer is never read.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter device(&buffer);
    device.setResolution(300);
    QStringList lines;
    for (const TfrmCharacterSheet::TElement& e : sheet.Elements()) {
        // Labels with room to their right and some text are the fields; their laid-out lines, like
        // a memo's, are what the text layer must give back.
        if (e.Kind == TfrmCharacterSheet::TElementKind::Label && e.RoomRight > 0 && !e.Text.isEmpty())
            lines << TfrmCharacterSheet::LayOutField(e, &device, 300, 300).Lines;
        if (e.Kind == TfrmCharacterSheet::TElementKind::Memo)
            for (const TfrmCharacterSheet::TMemoLine& line : TfrmCharacterSheet::LayOutMemo(e, &device, 300, 300).Lines)
                lines << line.Text;
    }
    return lines;
}

// Characters that print nothing: none belongs in a text layer.
bool Invisible(QChar c) {
    // Covers the controls tab through carriage return, the left-to-right, right-to-left and Arabic
    // letter marks, the embeddings and overrides, and the isolates.
    const char16_t u = c.unicode();
    return (u >= 0x09 && u <= 0x0D) || u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069);
}

} // namespace

class TestSheetPdf : public QObject {
    Q_OBJECT

private slots:
    // The title is the name as the sheet prints it, whatever its script:
    // every character kept (a byte 0x0D of its UTF-16 form once read back as
    // a line feed), the invisible direction marks left out.
    void titleIsTheNameLessItsInvisibleMarks_data() {
        // Each row sets the record's name and gives the title the PDF must carry.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        const auto row = [](const char* what, const char* name, const char* title) {
            QTest::newRow(what) << QString::fromUtf8(name) << QString::fromUtf8(title);
        };
        row("Czech", "Kočka Dočekalová", "Kočka Dočekalová");
        row("CJK", "不動「光」", "不動「光」");
        row("Czech and CJK", "Kočka Dočekalová 不動「光」", "Kočka Dočekalová 不動「光」");
        row("Malayalam", "ഊർമ്മിള ദേവി ഊ", "ഊർമ്മിള ദേവി ഊ");
        row("Thai", "สมชาย ใจดี", "สมชาย ใจดี");
        // The marks U+200F, U+200E and U+061C and the isolates U+2067 and U+2069 are removed,
        // while the vowel points stay.
        row("Hebrew with marks", "\u200Fדָּוִד\u200E הַמֶּלֶךְ\u061C \u2067ציון\u2069", "דָּוִד הַמֶּלֶךְ ציון");
        row("mark before a number", "Ring\u200F 1, 2", "Ring 1, 2");
        row("emoji", "Ada 👨‍👩‍👧 🇫🇷 👋🏽 1️⃣", "Ada 👨‍👩‍👧 🇫🇷 👋🏽 1️⃣");
        row("Latin", "Nathaniel (the 2nd) \\ 100%", "Nathaniel (the 2nd) \\ 100%");
        // A name of marks and blanks only falls back to the generic title.
        row("no name", "\u200F \t", "Halvane character");
    }
    void titleIsTheNameLessItsInvisibleMarks() {
        QFETCH(QString, name);
        QFETCH(QString, title);
        // The fixture supplies everything but the name, so only the name varies between rows.
        auto record = LoadFixture("sample/nathaniel.hcs");
        record->Name = name.toStdString();
        const auto document = Parsed(FilledSheet(*record)->PdfDocument());
        QCOMPARE(InfoText(document->Document, "/Title"), title);
        QCOMPARE(InfoText(document->Document, "/Subject"), QStringLiteral("Halvane character sheet"));
        QVERIFY2(InfoText(document->Document, "/Creator").startsWith(u"Halvane Character Generator "),
                 qPrintable(InfoText(document->Document, "/Creator")));
        // No translation is loaded here, so the language is English.
        QCOMPARE(Text(document->Document.getRoot().getKey("/Lang")), QStringLiteral("en"));
    }

    // The document names the language its words are printed in, for the
    // single sheet and the roster alike.
    void documentNamesTheLanguageItIsPrintedIn_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "fr"}) QTest::newRow(language) << QString::fromLatin1(language);
    }
    void documentNamesTheLanguageItIsPrintedIn() {
        QFETCH(QString, language);
        // English needs no catalog; for any other language, loading must report that language as
        // loaded.
        if (language != u"en")
            QCOMPARE(LoadTranslations({language.toStdString()}, {QStringLiteral(HALVANE_TRANSLATIONS_DIR)}), language);
        // Unloads at every exit after this point, so later tests run in English even when a
        // comparison here fails.
        const auto english = qScopeGuard([] { UnloadTranslations(); });
        auto record = LoadFixture("sample/nathaniel.hcs");
        const auto sheet = Parsed(FilledSheet(*record)->PdfDocument());
        QCOMPARE(Text(sheet->Document.getRoot().getKey("/Lang")), language);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        // A roster of one page written into the buffer; Finish completes it before the bytes are
        // parsed.
        TRosterPdf roster(&buffer);
        roster.AddPage(*record);
        roster.Finish();
        const auto rosterDocument = Parsed(bytes);
        QCOMPARE(Text(rosterDocument->Document.getRoot().getKey("/Lang")), language);
        // Compared with tr() so that the expected title is in the loaded language.
        QCOMPARE(InfoText(rosterDocument->Document, "/Title"), TfrmCharacterSheet::tr("Halvane roster"));
    }

    // A reader's copy of the sheet gives the words it prints: spaces as
    // spaces, no tab, no invisible mark, every glyph with its text, and no
    // font embedded for marks that print nothing.
    void textLayerHoldsThePrintedWords() {
        auto record = LoadFixture("sample/nathaniel.hcs");
        // A record's text with spaces inside and marks around it.
        record->Word = "\u200ELucid  Dreams\u200F";
        const auto sheet = FilledSheet(*record);
        const auto document = Parsed(sheet->PdfDocument());
        const TTextLayer layer = TextLayer(document->Document);
        const QString all = layer.Rows.join(u'\n');
        // Every glyph code the page draws must map to text.
        QCOMPARE(layer.Unmapped, 0);
        for (const QString& row : layer.Rows)
            for (const QChar c : row)
                QVERIFY2(!Invisible(c), qPrintable(QStringLiteral("U+%1 in\n").arg(c.unicode(), 4, 16, QLatin1Char('0')) + all));
        // Every font in the resources must be a Liberation Sans face.
        for (const std::string& font : layer.Fonts) QVERIFY2(font.starts_with("/LiberationSans"), font.c_str());
        const QStringList printed = PrintedLines(*sheet);
        QVERIFY(printed.size() > 10);
        // The double space and the marks around the word come out as this printed line.
        QVERIFY(printed.contains(QStringLiteral("Lucid Dreams")));
        for (const QString& line : printed) {
            // Each printed line must sit inside one row; a row may hold several lines drawn on the
            // same baseline.
            const auto found = std::find_if(layer.Rows.begin(), layer.Rows.end(), [&](const QString& row) { return row.contains(line); });
            QVERIFY2(found != layer.Rows.end(), qPrintable(line + QStringLiteral(" not in\n") + all));
        }
    }

    // Right-to-left text: never a tab or a mark, every glyph says what it
    // is, and a Hebrew name's lines read in the order they are written.
    // (Arabic comes back as the presentation forms its glyphs stand for.)
    void textLayerOfRightToLeftTextHasNoMarks() {
        auto record = LoadFixture("sheet/rtl.hcs");
        const auto sheet = FilledSheet(*record);
        const auto document = Parsed(sheet->PdfDocument());
        const TTextLayer layer = TextLayer(document->Document);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QPdfWriter device(&buffer);
        device.setResolution(300);
        // Lays the name field out as the sheet does, to get the lines it prints.
        const QStringList name =
            TfrmCharacterSheet::LayOutField(*sheet->Element(QStringLiteral("qrlNameField")), &device, 300, 300).Lines;
        QVERIFY(!name.isEmpty());
        // Each name line, as written, must occur in exactly one row.
        for (const QString& line : name) QVERIFY2(layer.Rows.filter(line).size() == 1, qPrintable(line + u'\n' + layer.Rows.join(u'\n')));
        const QString all = layer.Rows.join(u'\n');
        QVERIFY(all.contains(QChar(0x05D3)));  // Hebrew letters are there
        QCOMPARE(layer.Unmapped, 0);
        for (const QString& row : layer.Rows)
            for (const QChar c : row)
                QVERIFY2(!Invisible(c), qPrintable(QStringLiteral("U+%1 in ").arg(c.unicode(), 4, 16, QLatin1Char('0')) + row));
    }

    // A roster stores each picture once for all its pages, as the print
    // picture's own PNG data, and no other image.
    void rosterStoresEachPictureOnceAsItsPngData() {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        TRosterPdf roster(&buffer);
        std::set<QString> paths;
        // Nathaniel appears twice, so his pictures repeat across pages and must still be stored
        // once.
        const char* fixtures[] = {"sample/nathaniel.hcs", "sheet/demon.hcs", "sheet/mortal.hcs", "sample/nathaniel.hcs"};
        for (const char* fixture : fixtures) {
            auto record = LoadFixture(fixture);
            roster.AddPage(*record);
            const auto sheet = FilledSheet(*record);
            // Only pictures that have an image and an artwork path are gathered, and the set keeps
            // each path once.
            for (const TfrmCharacterSheet::TElement& e : sheet->Elements())
                if (e.Kind == TfrmCharacterSheet::TElementKind::Picture && !e.Picture.isNull() && !e.ArtworkPath.isEmpty())
                    paths.insert(e.ArtworkPath);
        }
        roster.Finish();
        const auto document = Parsed(bytes);
        // One page for each AddPage.
        QCOMPARE(QPDFPageDocumentHelper(document->Document).getAllPages().size(), std::size(fixtures));

        std::map<std::string, QString> pngData;  // the print pictures' image data, by its bytes
        for (const QString& path : paths) {
            // Each print artwork is converted to PDF picture data, keyed by its deflated bytes so
            // that stream data can be looked up directly.
            QFile file(PrintArtworkPath(path));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            pngData[PdfPictureFromPng(file.readAll()).Deflated.toStdString()] = path;
        }
        std::set<QString> stored;
        int images = 0;
        for (QPDFObjectHandle object : document->Document.getAllObjects()) {
            if (!object.isStream() || !object.getDict().getKey("/Subtype").isNameAndEquals("/Image")) continue;
            ++images;
            // Raw, still-compressed stream data is compared, so a match means the PNG's deflated
            // data went into the PDF unchanged.
            const std::shared_ptr<Buffer> raw = object.getRawStreamData();
            const auto found = pngData.find(std::string(reinterpret_cast<const char*>(raw->getBuffer()), raw->getSize()));
            QVERIFY2(found != pngData.end(), "an image that is no print picture's PNG data");
            stored.insert(found->second);
        }
        // As many image objects as distinct pictures: a picture stored twice or any other image
        // would raise the count.
        QCOMPARE(images, static_cast<int>(paths.size()));
        QCOMPARE(stored, paths);
    }

    // Only the destinations of a character map turn from blanks into
    // spaces; the glyph codes and everything else stay.
    void characterMapGivesSpacesForBlanks_data() {
        QTest::addColumn<QString>("cmap");
        QTest::addColumn<QString>("spaced");
        const auto row = [](const char* what, const char* cmap, const char* spaced) {
            QTest::newRow(what) << QString::fromLatin1(cmap) << QString::fromLatin1(spaced);
        };
        // Tab, line feed and carriage return destinations become 0020; glyph codes are left as
        // they are, as the row with glyph code 9 shows.
        row("bfchar", "1 beginbfchar\n<0003> <0009>\nendbfchar", "1 beginbfchar\n<0003> <0020>\nendbfchar");
        row("glyph code 9 stays", "2 beginbfchar\n<0009> <0041>\n<000D> <000D>\nendbfchar",
            "2 beginbfchar\n<0009> <0041>\n<000D> <0020>\nendbfchar");
        row("array of a range", "1 beginbfrange\n<0001> <0004> [<004E> <0009> <000A> <0061>]\nendbfrange",
            "1 beginbfrange\n<0001> <0004> [<004E> <0020> <0020> <0061>]\nendbfrange");
        // A range of one code is treated like a single entry, while a range over two codes keeps
        // its destination, since its later codes count up from it.
        row("range of one glyph", "2 beginbfrange\n<0000> <0000> <0000>\n<0009> <0009> <0009>\nendbfrange",
            "2 beginbfrange\n<0000> <0000> <0000>\n<0009> <0009> <0020>\nendbfrange");
        row("range counting up stays", "1 beginbfrange\n<0005> <0006> <0009>\nendbfrange",
            "1 beginbfrange\n<0005> <0006> <0009>\nendbfrange");
        // A destination of more than one UTF-16 unit is left as it is.
        row("two characters stay", "1 beginbfchar\n<0007> <00090009>\nendbfchar", "1 beginbfchar\n<0007> <00090009>\nendbfchar");
        row("outside the maps", "1 begincodespacerange\n<0009> <0009>\nendcodespacerange",
            "1 begincodespacerange\n<0009> <0009>\nendcodespacerange");
        row("sections in turn",
            "1 beginbfrange\n<0001> <0002> [<0009> <0041>]\nendbfrange\n1 beginbfchar\n<0009> <0009>\nendbfchar",
            "1 beginbfrange\n<0001> <0002> [<0020> <0041>]\nendbfrange\n1 beginbfchar\n<0009> <0020>\nendbfchar");
    }
    void characterMapGivesSpacesForBlanks() {
        QFETCH(QString, cmap);
        QFETCH(QString, spaced);
        QCOMPARE(QString::fromStdString(SpacesInCharacterMap(cmap.toStdString())), spaced);
    }
};

// QTEST_MAIN builds the program's main, which runs each private slot, fed with the rows of its
// _data slot where there is one.
QTEST_MAIN(TestSheetPdf)
#include "test_sheet_pdf.moc"
