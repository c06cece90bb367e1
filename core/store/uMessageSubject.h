#pragma once
// What a store message is about: a character file, named, or character data
// read from or written to a stream. Every message is written out whole for
// each of the two, with its own words around the name, so that a language
// gives each its article and case instead of having a noun phrase glued into
// a sentence.

#include <string>

namespace halvane {

struct TMessageSubject {
    // The file's name as a message shows it (PathForMessage); empty for data.
    std::string File;

    // The pattern to fill: forFile when a file is named, else forData. Both
    // number their places alike, "%1" being the file's name, so the one for
    // data simply has no "%1" and both take the same arguments.
    std::string Pick(std::string forFile, std::string forData) const {
        return File.empty() ? std::move(forData) : std::move(forFile);
    }
};

} // namespace halvane
