// The sheet's form written into a document with qpdf; part of the module
// that finishes PDFs (uPdfFinish.h).
#include "gui/sheet/uPdfForm.h"

// Only std::shared_ptr, none of qpdf's older PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace halvane {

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
