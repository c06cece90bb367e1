#pragma once
// The errors of the character store (THalvaneXMLDAO), in a header of their
// own so that the store's reader and writer raise them without knowing the
// store.

#include <stdexcept>

namespace halvane {

class ECharacterFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
