#pragma once
// The errors of the character store (THalvaneXMLDAO), in a header of their
// own so that the store's reader and writer raise them without knowing the
// store.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace halvane {

// What a user can do about a file that could not be read or written, for a
// window to word its message by; what() keeps every detail in the store's
// words, as hcstool prints it.
enum class TFileProblem {
    Other,
    NotARegularFile,    // Detail: what it is instead ("a folder")
    NotACharacterFile,  // Where: "line L, column C" when known; Detail: what the reader found
    FolderNotWritable,  // Detail: the folder, as messages show file names
    FolderMissing,      // Detail: the folder, as messages show file names
    AlreadyExists,      // a file made only when none stands at its name found one there
};

struct TFileProblemInfo {
    TFileProblem Problem = TFileProblem::Other;
    std::string Where;
    std::string Detail;
    // NotACharacterFile: the byte offset in the document's UTF-8 text of the
    // element at fault, for a caller that made the text and can point at
    // what it made it from; -1 when unknown.
    std::ptrdiff_t Offset = -1;
};

// A file error whose cause the user can act on. The store's files and the
// sheet's PDF export throw it; callers that need not tell causes apart catch
// it as std::runtime_error.
class EFileError : public std::runtime_error {
public:
    explicit EFileError(const std::string& message, TFileProblemInfo info = {})
        : std::runtime_error(message), info_(std::move(info)) {}
    const TFileProblemInfo& Info() const noexcept { return info_; }

private:
    TFileProblemInfo info_;
};

// The cause of e when it says one, else Other.
inline TFileProblemInfo ProblemOf(const std::exception& e) {
    const auto* known = dynamic_cast<const EFileError*>(&e);
    return known != nullptr ? known->Info() : TFileProblemInfo{};
}

class ECharacterFileError : public EFileError {
public:
    using EFileError::EFileError;
};

// A save refused only because the file would be larger than
// THalvaneXMLDAO::MaxFileSize, which Load would refuse. The record itself is
// sound: one loaded from a file just under the limit can grow past it, as
// saving writes some characters longer than a file may hold them (a quote
// inside an attribute becomes &quot;).
// The text says what makes it large: its longest text, or its largest lists.
// Callers that need not tell it apart catch it as ECharacterFileError.
class ECharacterFileTooLarge : public ECharacterFileError {
public:
    using ECharacterFileError::ECharacterFileError;
};

// The character is in the file, but flushing the folder to disk after the
// file was renamed into place failed: a crash soon after may bring back the
// previous file. The text says that the character was saved; callers treat
// it as saved. Callers that need not tell it apart catch it as
// ECharacterFileError.
class ECharacterFileSavedUnsafely : public ECharacterFileError {
public:
    using ECharacterFileError::ECharacterFileError;
};

} // namespace halvane
