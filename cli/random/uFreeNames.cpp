/*
 * Gives a random run's files names that neither the disk nor the run's reserved names hold,
 * numbering names of the same stem in turn.
 */
#include "cli/random/uFreeNames.h"

#include <system_error>

namespace halvane {

bool NothingAt(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found;
}

std::filesystem::path TFreeNames::Next(const std::string& stem) {
    // Each stem starts at 1, which stands for the bare stem; 2 and up are added after a space.
    for (std::uint64_t& n = next_.try_emplace(stem, 1).first->second;; ++n) {
        const std::string name = n == 1 ? stem : stem + " " + std::to_string(n);
        if (Free(name + ".hcs") && (!withPdf_ || Free(name + ".pdf"))) {
            // The next call for this stem starts past the number just taken.
            ++n;
            return folder_ / name;
        }
    }
}

bool TFreeNames::Free(const std::string& name) const {
    return !reserved_.contains(name) && NothingAt(folder_ / name);
}

} // namespace halvane
