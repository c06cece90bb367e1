#pragma once
// What a character file accepts as a portrait and as notes, and the base64
// text a portrait is stored as. The store checks here what it reads and what
// it is given to write; the window checks a picture it made before it puts it
// in the record, with the same words.

#include "core/model/uHalvaneCharacter.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace halvane {

// The stored picture's bytes: its base64 text takes 256 KiB of the file.
inline constexpr std::size_t MaxPortraitBytes = 192 * 1024;
// The largest picture the window stores, in pixels; larger ones are scaled down.
inline constexpr int MaxPortraitWidth = 600;
inline constexpr int MaxPortraitHeight = 800;
// The notes' text, in UTF-8 bytes.
inline constexpr std::size_t MaxNotesBytes = 1024 * 1024;

inline constexpr std::string_view JpegMediaType = "image/jpeg";
inline constexpr std::string_view PngMediaType = "image/png";

// Why bytes of the media type cannot be a portrait (an unknown type, too
// large, not the picture the type says), in words that fit after "the
// portrait cannot be kept: "; nothing when they can.
std::optional<std::string> PortraitProblem(std::string_view mediaType, std::string_view bytes);

// A portrait made of them, or a std::invalid_argument that says why not.
std::shared_ptr<const TPortrait> MakePortrait(std::string_view mediaType, std::string bytes);

// Base64 with padding, no line breaks (RFC 4648).
std::string Base64Encode(std::string_view bytes);
// Reads base64 with its padding; blanks (space, tab, line ends) between the
// characters are allowed, as a file edited by hand may wrap the text.
// Nothing when the text is not base64.
std::optional<std::string> Base64Decode(std::string_view text);

// Notes as the record keeps them: each carriage return, alone or before a
// line feed, made a line feed, as XML reads it back.
std::string NormalisedNotes(std::string_view text);

} // namespace halvane
