#include "core/store/uXmlEncoding.h"

#include "core/text/uTranslation.h"
#include "core/store/uPathForMessage.h"
#include "core/text/uUtf8.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <limits>

#include <iconv.h>

namespace halvane {
namespace {

constexpr std::uint32_t Replacement = 0xFFFD;
constexpr std::size_t None = std::numeric_limits<std::size_t>::max();

std::uint32_t Byte(std::string_view data, std::size_t i) {
    return static_cast<unsigned char>(data[i]);
}

std::string FromUtf16(std::string_view data, bool little, TReplacements& invalid) {
    const auto unit = [&](std::size_t i) {
        return little ? Byte(data, i) | Byte(data, i + 1) << 8 : Byte(data, i) << 8 | Byte(data, i + 1);
    };
    std::string out;
    out.reserve(data.size() * 3 / 2);
    std::size_t i = 0;
    for (; i + 1 < data.size(); i += 2) {
        const std::uint32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < data.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 2) - 0xDC00));
            i += 2;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            invalid.Add(out.size());
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    if (i < data.size()) {
        invalid.Add(out.size());
        AppendUtf8(out, Replacement);
    }
    return out;
}

std::string FromUtf32(std::string_view data, bool little, TReplacements& invalid) {
    std::string out;
    out.reserve(data.size());
    std::size_t i = 0;
    for (; i + 3 < data.size(); i += 4) {
        const std::uint32_t u =
            little ? Byte(data, i) | Byte(data, i + 1) << 8 | Byte(data, i + 2) << 16 | Byte(data, i + 3) << 24
                   : Byte(data, i) << 24 | Byte(data, i + 1) << 16 | Byte(data, i + 2) << 8 | Byte(data, i + 3);
        if (u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) {
            invalid.Add(out.size());
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    if (i < data.size()) {
        invalid.Add(out.size());
        AppendUtf8(out, Replacement);
    }
    return out;
}

class TConverter {
public:
    explicit TConverter(const std::string& from) : cd_(::iconv_open("UTF-8", from.c_str())) {}
    TConverter(const TConverter&) = delete;
    TConverter& operator=(const TConverter&) = delete;
    ~TConverter() {
        if (Known()) ::iconv_close(cd_);
    }
    bool Known() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // The whole of data in UTF-8. A byte that starts no valid sequence becomes
    // U+FFFD and reading goes on after it; so does a sequence cut off by the end.
    std::string Convert(std::string_view data, TReplacements& invalid) {
        ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out(data.size() + data.size() / 2 + 64, '\0');
        // iconv takes a pointer to non-const input, which it does not write.
        char* in = const_cast<char*>(data.data());
        std::size_t inLeft = data.size();
        char* at = out.data();
        std::size_t outLeft = out.size();
        const auto used = [&] { return static_cast<std::size_t>(at - out.data()); };
        const auto grow = [&] {
            const std::size_t done = used();
            out.resize(out.size() * 2);
            at = out.data() + done;
            outLeft = out.size() - done;
        };
        const auto replace = [&] {
            if (outLeft < 3) grow();
            invalid.Add(used());
            std::memcpy(at, "\xEF\xBF\xBD", 3);
            at += 3;
            outLeft -= 3;
        };
        while (inLeft > 0) {
            if (::iconv(cd_, &in, &inLeft, &at, &outLeft) != static_cast<std::size_t>(-1)) break;
            const int error = errno;
            if (error == E2BIG) {
                grow();
            } else if (error == EINVAL) {
                // A sequence the end of the file cuts off.
                replace();
                break;
            } else {
                replace();
                ++in;
                --inLeft;
            }
        }
        // A stateful encoding may owe a last character.
        while (::iconv(cd_, nullptr, nullptr, &at, &outLeft) == static_cast<std::size_t>(-1) && errno == E2BIG) grow();
        out.resize(used());
        return out;
    }

private:
    iconv_t cd_;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The declaration at the very start of an ASCII-compatible text, up to and
// with its "?>", and the encoding it names; both empty when there is none.
struct TDeclaration {
    std::string_view Text;
    std::string_view Encoding;
    bool NamesEncoding = false;
};

TDeclaration FindDeclaration(std::string_view data) {
    if (data.size() < 6 || data.substr(0, 5) != "<?xml" || !IsSpace(data[5])) return {};
    const std::size_t end = data.find("?>");
    if (end == std::string_view::npos) return {};
    TDeclaration found{data.substr(0, end + 2), {}, false};
    const std::string_view inside = data.substr(5, end - 5);
    std::size_t i = 0;
    // Pseudo-attributes: name = "value" or name = 'value'.
    for (;;) {
        while (i < inside.size() && IsSpace(inside[i])) ++i;
        const std::size_t nameStart = i;
        while (i < inside.size() && std::isalpha(static_cast<unsigned char>(inside[i])) != 0) ++i;
        const std::string_view name = inside.substr(nameStart, i - nameStart);
        while (i < inside.size() && IsSpace(inside[i])) ++i;
        if (name.empty() || i >= inside.size() || inside[i] != '=') return found;
        ++i;
        while (i < inside.size() && IsSpace(inside[i])) ++i;
        if (i >= inside.size() || (inside[i] != '"' && inside[i] != '\'')) return found;
        const char quote = inside[i++];
        const std::size_t close = inside.find(quote, i);
        if (close == std::string_view::npos) return found;
        if (name == "encoding") {
            found.Encoding = inside.substr(i, close - i);
            found.NamesEncoding = true;
            return found;
        }
        i = close + 1;
    }
}

// "<?xml" in EBCDIC, as every EBCDIC code page writes it: the first bytes of
// a declaration in any of them.
bool StartsInEbcdic(std::string_view data) { return data.substr(0, 4) == "\x4C\x6F\xA7\x94"; }

// The declaration at the start of an EBCDIC text, up to and with its "?>"
// (6F 6E), read in IBM037: a declaration's letters, digits and marks are the
// same in every EBCDIC code page, so any of them reads it. Empty when it is
// not closed.
struct TEbcdicDeclaration {
    std::string Text;
    std::size_t Bytes = 0;
};

TEbcdicDeclaration ReadEbcdicDeclaration(std::string_view data) {
    for (std::size_t i = 0; i + 1 < data.size(); ++i) {
        if (data[i] != '\x6F' || data[i + 1] != '\x6E') continue;
        TConverter reader{"IBM037"};
        if (!reader.Known()) return {};
        TReplacements ignored;
        return {reader.Convert(data.substr(0, i + 2), ignored), i + 2};
    }
    return {};
}

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// XML's rule for an encoding name: a letter, then letters, digits, ".", "_", "-".
bool IsEncodingName(std::string_view name) {
    if (name.empty() || std::isalpha(static_cast<unsigned char>(name[0])) == 0) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_' || c == '-';
    });
}

// Replaces what is not UTF-8 (each longest ill-formed part by one U+FFFD) and
// the characters XML does not allow. earlier is an offset in text of a
// replacement made before; it is moved to where it lands in the result.
std::optional<std::string> Clean(std::string_view text, TXmlText& result, std::size_t& earlier) {
    std::string out;
    std::size_t copied = 0;  // text before this is in out
    bool changed = false;
    const auto replace = [&](std::size_t at, std::size_t length, TReplacements& what) {
        if (!changed) out.reserve(text.size() + 16);
        changed = true;
        out.append(text.substr(copied, at - copied));
        if (earlier != None && earlier < at) {
            earlier += out.size() - at;
            result.Invalid.First = earlier;
            earlier = None;
        }
        what.Add(out.size());
        out += "\xEF\xBF\xBD";
        copied = at + length;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if (lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r' && lead != 0)
                replace(i, 1, result.Disallowed);
            ++i;
            continue;
        }
        const TUtf8Sequence sequence = Utf8SequenceAt(text, i);
        if (sequence.Length == 0) {
            replace(i, sequence.IllFormed, result.Invalid);
            i += sequence.IllFormed;
            continue;
        }
        const std::size_t length = sequence.Length;
        // U+FFFE and U+FFFF: EF BF BE and EF BF BF.
        if (lead == 0xEF && static_cast<unsigned char>(text[i + 1]) == 0xBF &&
            static_cast<unsigned char>(text[i + 2]) >= 0xBE)
            replace(i, length, result.Disallowed);
        i += length;
    }
    if (earlier != None) result.Invalid.First = earlier + (out.size() - copied);
    if (!changed) return std::nullopt;
    out.append(text.substr(copied));
    return out;
}

std::string UnknownEncoding(std::string_view name) {
    const std::string shown = name.size() <= 60 ? PathForMessage(name) : PathForMessage(name.substr(0, 60)) + "...";
    //: Why a file cannot be read. %1: the encoding name the file's XML declaration gives (e.g. EBCDIC-FR).
    return Arg(Tr("CharacterFiles", "it declares the encoding \"%1\", which this program does not know"), {shown});
}

// The name of an encoding the C library converts, as a converter takes it;
// raises EXmlEncodingError for any other.
std::string KnownEncoding(std::string_view name) {
    if (!IsEncodingName(name)) throw EXmlEncodingError(UnknownEncoding(name));
    std::string known(name);
    if (!TConverter(known).Known()) throw EXmlEncodingError(UnknownEncoding(name));
    return known;
}

// A file whose first bytes are "<?xml" in EBCDIC: XML requires it to name
// its code page, as no byte tells one from another.
std::string FromEbcdic(std::string_view data, TXmlText& result) {
    // EBCDIC ends lines with NL (0x15), which the converters make U+0085,
    // a character XML 1.0 does not take for a line end; as LF (0x25) it
    // becomes the line feed XML reads, in every EBCDIC code page.
    std::string lines(data);
    std::replace(lines.begin(), lines.end(), '\x15', '\x25');
    const TEbcdicDeclaration read = ReadEbcdicDeclaration(lines);
    const TDeclaration declaration = FindDeclaration(read.Text);
    if (!declaration.NamesEncoding)
        throw EXmlEncodingError(Tr("CharacterFiles", "it is written in EBCDIC, and its XML declaration names no "
                                                     "encoding, which an EBCDIC file must"));
    const std::string_view name = declaration.Encoding;
    TConverter converter{KnownEncoding(name)};
    TReplacements ignored;
    if (converter.Convert(std::string_view(lines).substr(0, read.Bytes), ignored) != read.Text || ignored.Count > 0)
        throw EXmlEncodingError(
            //: Why a file cannot be read. %1: the encoding name the file's XML declaration gives.
            Arg(Tr("CharacterFiles", "it is written in EBCDIC, but its XML declaration names the encoding \"%1\", "
                                     "which is not EBCDIC"),
                {TextForMessage(name, 60)}));
    result.Encoding = name;
    return converter.Convert(lines, result.Invalid);
}

} // namespace

TXmlText DecodeXml(std::string_view data) {
    TXmlText result;
    std::optional<std::string> converted;

    // UTF-16 and UTF-32 as the parser would guess them: by the byte order
    // mark, or by how "<" is written in the first bytes.
    pugi::xml_document probe;
    const pugi::xml_encoding guessed =
        probe.load_buffer(data.data(), std::min<std::size_t>(data.size(), 4096), pugi::parse_minimal).encoding;
    if (guessed == pugi::encoding_utf16_le || guessed == pugi::encoding_utf16_be) {
        result.Encoding = "UTF-16";
        converted = FromUtf16(data, guessed == pugi::encoding_utf16_le, result.Invalid);
    } else if (guessed == pugi::encoding_utf32_le || guessed == pugi::encoding_utf32_be) {
        result.Encoding = "UTF-32";
        converted = FromUtf32(data, guessed == pugi::encoding_utf32_le, result.Invalid);
    } else if (StartsInEbcdic(data)) {
        converted = FromEbcdic(data, result);
    } else {
        result.Encoding = "UTF-8";
        // A UTF-8 byte order mark outranks the declaration.
        const TDeclaration declaration =
            data.substr(0, 3) == "\xEF\xBB\xBF" ? TDeclaration{} : FindDeclaration(data);
        const std::string_view name = declaration.Encoding;
        if (declaration.NamesEncoding && !SameLetters(name, "UTF-8") && !SameLetters(name, "UTF8")) {
            TConverter converter{KnownEncoding(name)};
            // The declaration must read the same in the encoding it names. A
            // file that says UTF-16 or EBCDIC in plain ASCII letters is not in
            // that encoding; it is read as UTF-8, as it always was, and what
            // is not UTF-8 in it is reported.
            TReplacements ignored;
            if (converter.Convert(declaration.Text, ignored) == declaration.Text && ignored.Count == 0) {
                result.Encoding = name;
                converted = converter.Convert(data, result.Invalid);
            }
        }
    }

    std::size_t earlier = result.Invalid.Count > 0 ? result.Invalid.First : None;
    const std::string_view text = converted ? std::string_view(*converted) : data;
    if (std::optional<std::string> cleaned = Clean(text, result, earlier)) converted = std::move(cleaned);
    result.Converted = std::move(converted);
    return result;
}

} // namespace halvane
