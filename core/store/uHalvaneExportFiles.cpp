#include "core/store/uHalvaneExportFiles.h"

#include "core/text/uTranslation.h"

#include "core/store/uCharacterFileErrors.h"
#include "core/store/uHalvaneCharacterSheetXMLInterface.h"
#include "core/store/uHalvaneFiles.h"
#include "core/store/uHalvaneXMLDAO.h"
#include "core/store/uPathForMessage.h"
#include "core/store/uXmlEncoding.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <sys/stat.h>

namespace halvane {
namespace {

// Both names lead to one file, through links or other spellings of the path.
bool SameExistingFile(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

} // namespace

bool HoldsCharacter(const std::string& fileName) {
    struct stat status {};
    if (::stat(fileName.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return false;
        throw std::runtime_error(std::string("cannot read the file's status: ") + std::strerror(errno));
    }
    // Whatever is not a regular file the safe replacement refuses itself;
    // nothing larger than the limit ever loads as a character.
    if (!S_ISREG(status.st_mode) || status.st_size <= 0 ||
        static_cast<unsigned long long>(status.st_size) > THalvaneXMLDAO::MaxFileSize)
        return false;
    const std::string data = ReadFileLimited(fileName, THalvaneXMLDAO::MaxFileSize);
    // Read as the store reads it: in the encoding its byte order mark, first
    // bytes or declaration name, so whatever loads as a character is one here
    // too. An encoding the store cannot convert loads nothing, so no
    // character is lost by replacing such a file; its bytes are still tried
    // as they are, which finds an ASCII-compatible one.
    std::string text;
    try {
        TXmlText decoded = DecodeXml(data);
        text = decoded.Converted ? std::move(*decoded.Converted) : data;
    } catch (const EXmlEncodingError&) {
        text = data;
    }
    // Prolog, comments and document type are skipped; a document broken or
    // cut short further on keeps the elements before the fault.
    pugi::xml_document document;
    document.load_buffer(text.data(), text.size(), pugi::parse_minimal, pugi::encoding_utf8);
    return std::strcmp(document.document_element().name(), TXMLCharacterType::Tag) == 0;
}

void WritePdfFile(const std::string& fileName, std::string_view pdf, const std::string& characterFile,
                  const TReplaceOptions& options) {
    WritePdfFileWith(fileName, [pdf](int fd) { WriteToFile(fd, pdf); }, characterFile, options);
}

void WritePdfFileWith(const std::string& fileName, const TWriteContents& write, const std::string& characterFile,
                      const TReplaceOptions& options) {
    if (fileName.empty()) throw std::runtime_error(Tr("PdfFiles", "Cannot write a PDF file: no file was named; nothing was written."));
    const std::string shown = PathForMessage(fileName);
    const auto refuse = [&shown](const std::string& why) {
        throw std::runtime_error(Arg(Tr("PdfFiles", "Cannot write PDF file \"%1\": %2; nothing was written."), {shown, why}));
    };
    // Through the links the replacement itself follows, and no other: one
    // another user planted in a shared folder is refused before anything
    // is read through it.
    std::string target;
    try {
        target = ReplacementTarget(fileName, options);
    } catch (const std::runtime_error& e) {
        //: A whole message. %1: the PDF file's path; %2: why, a clause from the system or from this program.
        throw EFileError(Arg(Tr("PdfFiles", "Cannot write PDF file \"%1\": %2."), {shown, e.what()}), ProblemOf(e));
    }
    if (!characterFile.empty() && SameExistingFile(target, characterFile))
        refuse(Tr("PdfFiles", "it is the character file the sheet is made from"));
    bool character = false;
    try {
        character = HoldsCharacter(target);
    } catch (const std::runtime_error& e) {
        //: Why an existing file was not replaced by a PDF; follows a colon. %1: the system's reason.
        refuse(Arg(Tr("PdfFiles", "it could not be read to make sure it holds no character (%1)"), {e.what()}));
    }
    if (character) refuse(Tr("PdfFiles", "it holds a character, and a PDF never replaces a character file"));
    try {
        ReplaceFileSafelyWith(fileName, write, options);
    } catch (const EReplacedNotFlushed& e) {
        // The PDF is in place; only its safety on disk is in doubt.
        //: A whole message. %1: the PDF file's path; %2: a clause saying what went wrong afterwards ("its folder
        //: could not be flushed to disk ...").
        throw std::runtime_error(Arg(Tr("PdfFiles", "Wrote PDF file \"%1\", but %2."), {shown, e.what()}));
    } catch (const std::runtime_error& e) {
        throw EFileError(Arg(Tr("PdfFiles", "Cannot write PDF file \"%1\": %2."), {shown, e.what()}), ProblemOf(e));
    }
}

} // namespace halvane
