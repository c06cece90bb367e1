#pragma once
// The names of a random run into a folder.

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace halvane {

// Whether nothing at all stands at the name, not even a link that leads nowhere.
bool NothingAt(const std::filesystem::path& path);

// A new character never takes a name where anything stands, nor does its
// sheet, so a second "Saliel" becomes "Saliel 2.hcs" (with "Saliel
// 2.pdf"). The number to try next is kept per name, so a run of many alike
// names tries each number once, and the disk is asked about each name tried.
class TFreeNames {
public:
    TFreeNames(std::filesystem::path folder, bool withPdf) : folder_(std::move(folder)), withPdf_(withPdf) {}

    // A name in the folder that nothing of the run may take (the roster's).
    void Reserve(const std::filesystem::path& name) { reserved_.insert(name); }

    // The next free name for characters called stem, without its ending.
    std::filesystem::path Next(const std::string& stem);

private:
    bool Free(const std::string& name) const;

    std::filesystem::path folder_;
    bool withPdf_;
    std::set<std::filesystem::path> reserved_;
    std::map<std::string, std::uint64_t> next_;
};

} // namespace halvane
