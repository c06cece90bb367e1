#pragma once
// hcstool's commands run in-process, their stdout and stderr caught in
// strings, each test in a temporary folder of its own.

#include "cli/commands/uCommands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace halvane::test {

struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

// hcstool with these arguments (the program's name left out), with the
// painter the Qt build gives it or none, as the toolkit-free build has.
inline TRun RunHcstool(const std::vector<std::string>& args, const ISheetPainter* painter = nullptr) {
    std::ostringstream out;
    std::ostringstream err;
    TCommandSet commands = HcstoolCommands(painter);
    const int status = commands.Run(args, out, err);
    return {status, out.str(), err.str()};
}

// A fixture of the store's tests (tests/data/store/...).
inline std::string Data(const std::string& relative) {
    return std::string(HALVANE_TEST_DATA_DIR) + "/store/" + relative;
}

inline std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "hcstool-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

} // namespace halvane::test
