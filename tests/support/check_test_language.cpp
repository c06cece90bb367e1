// Fails when a test of a build tree would run in the locale of whoever runs
// the tests: the programs speak the language the locale asks for, and a test
// that reads their English fails for a user whose locale is German. Every
// test is to run with LC_ALL=C.UTF-8 and an empty LANGUAGE (a test of another
// language sets its own inside), as CTest lists the tests' environments.
//   halvane_check_test_language CTEST BUILD_DIR

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <map>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: halvane_check_test_language CTEST BUILD_DIR\n";
        return 2;
    }
    const std::string command =
        std::string("'") + argv[1] + "' --test-dir '" + argv[2] + "' --show-only=json-v1";
    FILE* listing = ::popen(command.c_str(), "r");
    if (listing == nullptr) {
        std::cerr << "cannot run " << command << "\n";
        return 1;
    }
    std::string text;
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, listing)) > 0;) text.append(buffer, got);
    if (::pclose(listing) != 0) {
        std::cerr << command << " failed\n";
        return 1;
    }
    const auto tests = nlohmann::json::parse(text).at("tests");
    int unpinned = 0;
    for (const auto& test : tests) {
        // Later entries win, as CTest sets them in order.
        std::map<std::string, std::string> environment;
        for (const auto& property : test.value("properties", nlohmann::json::array())) {
            if (property.at("name") != "ENVIRONMENT") continue;
            for (const auto& entry : property.at("value")) {
                const std::string setting = entry.get<std::string>();
                const std::size_t equals = setting.find('=');
                if (equals != std::string::npos) environment[setting.substr(0, equals)] = setting.substr(equals + 1);
            }
        }
        const auto all = environment.find("LC_ALL");
        const auto language = environment.find("LANGUAGE");
        if (all == environment.end() || all->second != "C.UTF-8" || language == environment.end() ||
            !language->second.empty()) {
            std::cerr << "runs in the user's locale: " << test.at("name").get<std::string>() << "\n";
            ++unpinned;
        }
    }
    if (unpinned > 0) {
        std::cerr << "Give these tests HALVANE_TEST_LANGUAGE_ENVIRONMENT (tests/CMakeLists.txt).\n";
        return 1;
    }
    std::cout << tests.size() << " tests, each in English whatever the locale\n";
    return 0;
}
