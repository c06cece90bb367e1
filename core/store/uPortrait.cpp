/*
 * Checks, builds and encodes portrait pictures. PortraitProblem gives a translated reason why a
 * media type and its bytes cannot form a portrait, or nothing. MakePortrait throws that reason as
 * std::invalid_argument, so every TPortrait it returns has passed the check. Base64Encode and
 * Base64Decode convert bytes to and from base64 with '=' padding, and the decoder refuses
 * malformed text instead of guessing. NormalisedNotes turns CR and CR LF line ends into LF.
 */
#include "core/store/uPortrait.h"

#include "core/text/uTranslation.h"

#include <array>
#include <stdexcept>

namespace halvane {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool StartsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

} // namespace

std::optional<std::string> PortraitProblem(std::string_view mediaType, std::string_view bytes) {
    // The media type found is quoted only up to its first 40 bytes, so a long value cannot swell
    // the message.
    if (mediaType != JpegMediaType && mediaType != PngMediaType)
        //: Why a portrait cannot be kept; "its" is the portrait's. %1: the media type found.
        return Arg(Tr("CharacterFiles", "its media type \"%1\" is neither image/jpeg nor image/png"),
                   {std::string(mediaType.substr(0, 40))});
    if (bytes.size() > MaxPortraitBytes)
        //: Why a portrait cannot be kept; "it" is the portrait. %1 and %2: numbers of bytes, grouped.
        return Arg(Tr("CharacterFiles", "it takes %1 bytes, more than the %2 a portrait may take"),
                   {std::to_string(bytes.size()), std::to_string(MaxPortraitBytes)});
    // The signature every file of the type starts with: a picture of
    // another type, or no picture at all, is not stored under a false name.
    const bool jpeg = StartsWith(bytes, "\xFF\xD8\xFF");
    const bool png = StartsWith(bytes, std::string_view("\x89PNG\r\n\x1A\n", 8));
    // Empty bytes match neither signature, so a kept portrait always has bytes.
    if (mediaType == JpegMediaType && !jpeg) return Tr("CharacterFiles", "it is not a JPEG picture");
    if (mediaType == PngMediaType && !png) return Tr("CharacterFiles", "it is not a PNG picture");
    return std::nullopt;
}

std::shared_ptr<const TPortrait> MakePortrait(std::string_view mediaType, std::string bytes) {
    if (const auto problem = PortraitProblem(mediaType, bytes)) throw std::invalid_argument(*problem);
    auto portrait = std::make_shared<TPortrait>();
    portrait->MediaType = std::string(mediaType);
    portrait->Bytes = std::move(bytes);
    return portrait;
}

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    // Every three input bytes, or a final one or two, give four characters: for example, 5 bytes
    // reserve (5+2)/3*4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // The test i + 2 < size keeps all three bytes of a group in range, which leaves zero, one or
    // two bytes for the tail.
    for (; i + 2 < bytes.size(); i += 3) {
        const auto b = (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16) |
                       (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
        out += Alphabet[(b >> 18) & 63];
        out += Alphabet[(b >> 12) & 63];
        out += Alphabet[(b >> 6) & 63];
        out += Alphabet[b & 63];
    }
    // One leftover byte gives two characters and "==", and two bytes give three characters and
    // "=". For example, the single byte 0x4D gives "TQ==".
    if (const std::size_t rest = bytes.size() - i; rest > 0) {
        std::uint32_t b = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2) b |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        out += Alphabet[(b >> 18) & 63];
        out += Alphabet[(b >> 12) & 63];
        out += rest == 2 ? Alphabet[(b >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // The reverse table is built again on each call, and -1 marks every byte outside the alphabet.
    std::array<int, 256> value{};
    value.fill(-1);
    for (std::size_t k = 0; k < Alphabet.size(); ++k) value[static_cast<unsigned char>(Alphabet[k])] = static_cast<int>(k);
    std::string out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int held = 0;     // characters in group
    int padding = 0;  // '=' seen
    for (const char c : text) {
        // Whitespace is skipped anywhere, so base64 wrapped over several lines still decodes.
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c == '=') {
            // Padding only ends a group of four, after two or three characters.
            if (held < 2 || held + padding >= 4) return std::nullopt;
            ++padding;
            continue;
        }
        const int v = value[static_cast<unsigned char>(c)];
        // Any character after a '=' is refused, so padding can only end the text.
        if (v < 0 || padding > 0) return std::nullopt;
        group = (group << 6) | static_cast<std::uint32_t>(v);
        if (++held == 4) {
            out += static_cast<char>((group >> 16) & 0xFF);
            out += static_cast<char>((group >> 8) & 0xFF);
            out += static_cast<char>(group & 0xFF);
            group = 0;
            held = 0;
        }
    }
    // The two or three held characters are shifted as if the padding were zero bits, then two
    // characters give one byte and three give two. For example, "TQ==" holds 2, is shifted by 12
    // and gives the byte 0x4D.
    if (padding > 0) {
        if (held + padding != 4) return std::nullopt;
        group <<= 6 * padding;
        out += static_cast<char>((group >> 16) & 0xFF);
        if (held == 3) out += static_cast<char>((group >> 8) & 0xFF);
    } else if (held != 0) {
        return std::nullopt;
    }
    return out;
}

// A lone CR and a CR LF pair each become one LF, and a lone LF is kept as it is, so "a\r\nb\rc"
// gives "a\nb\nc".
std::string NormalisedNotes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
            continue;
        }
        out += '\n';
        // Skipping the LF that follows a CR keeps a CR LF pair from turning into two line ends.
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return out;
}

} // namespace halvane
