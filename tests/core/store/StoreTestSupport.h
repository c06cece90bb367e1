#pragma once
// Fixture paths, a scratch folder per test, and small file helpers.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <sys/xattr.h>
#include <stdlib.h>

#include <iconv.h>

namespace halvane::test {

inline std::string DataPath(const std::string& relative) {
    return std::string(HALVANE_TEST_DATA_DIR) + "/store/" + relative;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read test file " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary);
    out << contents;
    if (!out) throw std::runtime_error("cannot write test file " + path);
}

// text (UTF-8) in the encoding named, as the C library's iconv writes it.
inline std::string Encoded(const std::string& text, const std::string& encoding) {
    const iconv_t cd = ::iconv_open(encoding.c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv does not know " + encoding);
    std::string out(text.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* at = out.data();
    std::size_t outLeft = out.size();
    const std::size_t done = ::iconv(cd, &in, &inLeft, &at, &outLeft);
    ::iconv_close(cd);
    if (done == static_cast<std::size_t>(-1) || inLeft != 0)
        throw std::runtime_error("iconv cannot write the text in " + encoding);
    out.resize(out.size() - outLeft);
    return out;
}

// A fresh folder, removed with everything in it at the end of the test.
class TScratchFolder {
public:
    TScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hcs-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // Names of everything in the folder, sorted, for "nothing else was left".
    std::string Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        std::string out;
        for (const auto& n : names) out += n + ";";
        return out;
    }

private:
    std::filesystem::path path_;
};

// ------------------------------------------------------------ access lists

namespace acl {

// Access lists, written as Linux keeps them in the attributes
// system.posix_acl_access (a file's) and system.posix_acl_default (what a
// folder gives new files): a version, then entries of tag, permissions, id.
constexpr const char* AccessList = "system.posix_acl_access";
constexpr const char* DefaultAccessList = "system.posix_acl_default";
enum TAclTag : std::uint16_t { AclOwner = 0x01, AclUser = 0x02, AclGroup = 0x04, AclMask = 0x10, AclOther = 0x20 };
struct TAclEntry {
    TAclTag Tag;
    std::uint16_t Permissions;
    std::uint32_t Id = 0xFFFFFFFF;  // a named user's, else none
};

inline std::string Acl(std::initializer_list<TAclEntry> entries) {
    std::string value;
    const auto put = [&value](std::uint32_t number, int bytes) {
        for (int i = 0; i < bytes; ++i) value += static_cast<char>(number >> (8 * i) & 0xFF);
    };
    put(2, 4);
    for (const TAclEntry& e : entries) {
        put(e.Tag, 2);
        put(e.Permissions, 2);
        put(e.Id, 4);
    }
    return value;
}

inline bool SetAttribute(const std::string& path, const char* name, const std::string& value) {
    return ::setxattr(path.c_str(), name, value.data(), value.size(), 0) == 0;
}

// The attribute's value, or "(none)".
inline std::string AttributeOf(const std::string& path, const char* name) {
    std::string value(4096, '\0');
    const ssize_t got = ::getxattr(path.c_str(), name, value.data(), value.size());
    if (got < 0) return "(none)";
    value.resize(static_cast<std::size_t>(got));
    return value;
}

} // namespace acl

} // namespace halvane::test
