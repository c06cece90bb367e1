/*
 * Finds the folder for recovery copies from the environment's values, takes a file's fingerprint
 * with stat, and writes and reads the small key=value record kept beside a recovery copy.
 * ParseRecoveryInfo reads what FormatRecoveryInfo writes: the source name goes through Escape and
 * Unescape, and the fingerprint lines come back as a fingerprint only when all four are there.
 * ChangedSince and SourceNewerThanCopy compare what FingerprintOf and the parser give; nothing is
 * shared between calls.
 */
#include "core/store/uRecoveryFiles.h"

#include <charconv>
#include <vector>

#include <sys/stat.h>

namespace halvane {

std::string StateFolder(const char* xdgStateHome, const char* home) {
    // A relative value is ignored, as the XDG base folders are meant to be read:
    // a copy must not land in whatever folder the program was started from.
    if (xdgStateHome != nullptr && xdgStateHome[0] == '/') return xdgStateHome;
    // HOME is used only when XDG_STATE_HOME is null or relative; for example HOME "/home/u" gives
    // "/home/u/.local/state".
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/state";
    return {};
}

std::string RecoveryFolder(const char* xdgStateHome, const char* home) {
    const std::string state = StateFolder(xdgStateHome, home);
    // An empty state folder stays empty rather than becoming "/" plus RecoveryBelowState, a folder
    // at the root.
    return state.empty() ? state : state + "/" + std::string(RecoveryBelowState);
}

TFileFingerprint FingerprintOf(const std::string& fileName) {
    struct stat status {};
    // Any stat failure gives the default fingerprint: Exists false and every number zero.
    if (::stat(fileName.c_str(), &status) != 0) return {};
    TFileFingerprint print;
    print.Exists = true;
    print.Device = static_cast<std::uint64_t>(status.st_dev);
    print.Inode = static_cast<std::uint64_t>(status.st_ino);
    print.Size = static_cast<std::uint64_t>(status.st_size);
    // For example tv_sec 2 and tv_nsec 5 give 2000000005.
    print.ModifiedNs = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    return print;
}

bool ChangedSince(const TFileFingerprint& remembered, const TFileFingerprint& now) {
    // The defaulted == compares all five fields, so a new device, inode, size or time each counts
    // as a change.
    return remembered.Exists && now.Exists && !(remembered == now);
}

bool SourceNewerThanCopy(const TRecoveryInfo& info, const TFileFingerprint& sourceNow) {
    // Only whole seconds are compared: ModifiedNs 10900000000 becomes 10, which is not newer than
    // SavedAt 10.
    return !info.SourceFile.empty() && sourceNow.Exists && sourceNow.ModifiedNs / 1'000'000'000 > info.SavedAt;
}

namespace {

// Backslashes are doubled so that Unescape can tell an escaped line feed from a backslash followed
// by "n"; a line feed would otherwise end the record's line.
std::string Escape(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end, or any escape other than these three, makes the whole
        // record unreadable.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return std::nullopt;
        }
    }
    return out;
}

template <class Number>
bool ReadNumber(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Empty text is refused, and so are trailing characters, as in "12x".
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

} // namespace

std::string FormatRecoveryInfo(const TRecoveryInfo& info) {
    std::string text = "saved-at=" + std::to_string(info.SavedAt) + "\n";
    if (info.SourceFile.empty()) return text;
    text += "source=" + Escape(info.SourceFile) + "\n";
    if (info.Source.Exists) {
        text += "source-device=" + std::to_string(info.Source.Device) + "\n";
        text += "source-inode=" + std::to_string(info.Source.Inode) + "\n";
        text += "source-size=" + std::to_string(info.Source.Size) + "\n";
        text += "source-modified-ns=" + std::to_string(info.Source.ModifiedNs) + "\n";
    }
    return text;
}

std::optional<TRecoveryInfo> ParseRecoveryInfo(std::string_view text) {
    TRecoveryInfo info;
    bool savedAt = false;
    int sourceParts = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A last line without a line feed is still read.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty()) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        // Only the first '=' splits the line, so a value may hold more of them.
        const std::string_view key = line.substr(0, equals), value = line.substr(equals + 1);
        bool read = true;
        if (key == "saved-at") {
            // A repeated key overwrites the earlier value, so the last one wins.
            read = ReadNumber(value, info.SavedAt);
            savedAt = true;
        } else if (key == "source") {
            const auto file = Unescape(value);
            read = file.has_value() && !file->empty() && file->front() == '/' && file->size() <= MaxSourceLength &&
                   file->find('\0') == std::string::npos;
            if (read) info.SourceFile = *file;
        } else if (key == "source-device") {
            read = ReadNumber(value, info.Source.Device);
            ++sourceParts;
        } else if (key == "source-inode") {
            read = ReadNumber(value, info.Source.Inode);
            ++sourceParts;
        } else if (key == "source-size") {
            read = ReadNumber(value, info.Source.Size);
            ++sourceParts;
        } else if (key == "source-modified-ns") {
            read = ReadNumber(value, info.Source.ModifiedNs);
            ++sourceParts;
        }
        if (!read) return std::nullopt;
    }
    if (!savedAt) return std::nullopt;
    // A fingerprint only counts whole, and only with its file.
    info.Source.Exists = sourceParts == 4 && !info.SourceFile.empty();
    // A partial fingerprint is zeroed, so that == does not see leftover numbers.
    if (!info.Source.Exists) info.Source = {};
    return info;
}

} // namespace halvane
