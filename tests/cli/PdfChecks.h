#pragma once
// What poppler's tools say of a PDF file, for the tests of the commands
// that paint sheets.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace halvane::test {

// A name for the shell, in single quotes.
inline std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// What pdfinfo says of the file; empty when it is no PDF it can read.
inline std::string PdfInfo(const std::string& pdf) {
    const std::string report = pdf + ".info";
    const bool read = std::system(("pdfinfo " + Quote(pdf) + " >" + Quote(report) + " 2>/dev/null").c_str()) == 0;
    std::ifstream in(report, std::ios::binary);
    const std::string info = read ? std::string(std::istreambuf_iterator<char>(in), {}) : "";
    std::filesystem::remove(report);
    return info;
}

inline bool IsOnePageA4(const std::string& info) {
    return info.find("\nPages:           1\n") != std::string::npos && info.find("(A4)") != std::string::npos;
}

} // namespace halvane::test
