// check: whether each character is complete, or what it still lacks or
// the rules it breaks; and what a file holds reaching the terminal escaped.

#include "CommandRun.h"

#include <nlohmann/json.hpp>

namespace halvane::test {
namespace {

using CheckCommand = CommandTest;

// A game master's folder: one complete character, one with points left, one
// over budget, and a file that is not there.
TEST_F(CheckCommand, TellsEachFileAndExitsByTheWorst) {
    const std::string example = Slurp(Data("example.hcs"));
    const std::string lastSkill = R"(specification="History" level="1")";
    ASSERT_NE(example.find(lastSkill), std::string::npos);
    const auto variant = [&](const std::string& name, const std::string& level) {
        std::string text = example;
        text.replace(text.find(lastSkill), lastSkill.size(), R"(specification="History" level=")" + level + "\"");
        const std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    };
    // The budget is 36 (nine forces); the rest costs 7 besides this skill.
    const std::string complete = variant("complete.hcs", "29");
    const std::string lacking = variant("lacking.hcs", "1");
    const std::string over = variant("over.hcs", "32");
    const std::string missing = (dir_ / "missing.hcs").string();

    TRun run = RunHcstool({"check", complete});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, complete + ": complete\n");
    EXPECT_EQ(run.Err, "");

    run = RunHcstool({"check", complete, lacking, over});
    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_EQ(run.Out, complete + ": complete\n" + lacking + ": still to do (1)\n  Attunements: spend 28 resource points\n" +
                           over + ": still to do (1)\n  Discords: 3 resource points over budget: remove something or "
                                  "take a discord\n");
    EXPECT_EQ(run.Err, "");

    // A file that cannot be read is told with the store's message, and the
    // others are still checked.
    run = RunHcstool({"check", missing, lacking});
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find("missing.hcs"), std::string::npos) << run.Err;
    EXPECT_EQ(run.Out, lacking + ": still to do (1)\n  Attunements: spend 28 resource points\n");

    run = RunHcstool({"check", "--json", complete, over, missing});
    EXPECT_EQ(run.Status, 2);
    const auto j = nlohmann::json::parse(run.Out);
    ASSERT_EQ(j.size(), 3u) << run.Out;
    EXPECT_EQ(j[0], (nlohmann::json{{"file", complete}, {"complete", true}, {"still_to_do", nlohmann::json::array()}}));
    EXPECT_EQ(j[1], (nlohmann::json{{"file", over},
                                    {"complete", false},
                                    {"still_to_do",
                                     {{{"step", "Discords"},
                                       {"text", "3 resource points over budget: remove something or take a discord"},
                                       {"kind", "over budget"}}}}}));
    EXPECT_EQ(j[2]["file"], missing);
    EXPECT_EQ(j[2]["error"].get<std::string>() + "\n", run.Err);

    run = RunHcstool({"check", lacking, "--json"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(nlohmann::json::parse(run.Out)[0]["still_to_do"][0]["kind"], "missing");
}

// A game master's folder of files from players and other tools: each that
// breaks a rule says which, on the step that mends it, and makes the run fail.
TEST_F(CheckCommand, TellsWhatBreaksARule) {
    const std::string rules = std::string(HALVANE_TEST_DATA_DIR) + "/rules/";
    const std::string legal = rules + "legal-angel.hcs", broken = rules + "discord-level-9.hcs",
                      baal = rules + "angel-serving-baal.hcs";
    TRun run = RunHcstool({"check", legal, broken, baal});
    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_EQ(run.Out, legal + ": complete\n" + broken +
                           ": breaks a rule (1), still to do (2)\n"
                           "  Attunements: spend 24 resource points\n"
                           "  Discords, breaks a rule: discord Fear (Heights): The discord level must be greater than 0 "
                           "and lesser than 6 (included).\n" +
                           baal +
                           ": breaks a rule (1), still to do (1)\n"
                           "  Concept, breaks a rule: choose a superior of your side: Baal is of the other side\n");
    EXPECT_EQ(run.Err, "");

    run = RunHcstool({"check", "--json", broken});
    EXPECT_EQ(run.Status, 1);
    const auto items = nlohmann::json::parse(run.Out)[0]["still_to_do"];
    ASSERT_EQ(items.size(), 2u) << run.Out;
    EXPECT_EQ(items[1], (nlohmann::json{{"step", "Discords"},
                                        {"text", "discord Fear (Heights): The discord level must be greater than 0 "
                                                 "and lesser than 6 (included)."},
                                        {"kind", "breaks-rule"}}));
    EXPECT_EQ(nlohmann::json::parse(run.Out)[0]["complete"], false);

    // Every file of the folder but the three legal ones breaks a rule.
    std::vector<std::string> all = {"check"};
    for (const auto& entry : std::filesystem::directory_iterator(rules)) all.push_back(entry.path().string());
    run = RunHcstool(all);
    EXPECT_EQ(run.Status, 1);
    std::size_t complete = 0, breaking = 0;
    for (std::size_t at = 0; (at = run.Out.find(".hcs: ", at)) != std::string::npos; at += 6) {
        if (run.Out.compare(at + 6, 9, "complete\n") == 0) ++complete;
        if (run.Out.compare(at + 6, 16, "breaks a rule (1") == 0) ++breaking;
    }
    EXPECT_EQ(complete, 3u) << run.Out;
    EXPECT_EQ(breaking, all.size() - 1 - 3) << run.Out;
}

// What a file holds reaches the terminal escaped, as file names do: a C1
// control (U+009B starts a terminal's command) and direction marks in the
// file's names and elements, in what info and check print and in a load's
// error (pdf's list: see the painting commands' tests).
TEST_F(CheckCommand, TheFilesTextReachesTheTerminalEscaped) {
    const std::string csi = "\xC2\x9B", rlo = "\xE2\x80\xAE";
    std::string text = Slurp(Data("example.hcs"));
    const auto replace = [&text](const std::string& what, const std::string& with) {
        ASSERT_NE(text.find(what), std::string::npos) << what;
        text.replace(text.find(what), what.size(), with);
    };
    replace("<Vessel description=\"Human\" level=\"1\">", "<Vessel description=\"Hu" + rlo + "man\" level=\"0\">");
    replace("<Skills>", "<Skills><Skill description=\"Jug" + csi + "2Jgling\" level=\"1\"/>");
    replace("</Character>", "<Notes" + rlo + "/></Character>");
    const std::string file = (dir_ / "marked.hcs").string();
    std::ofstream(file, std::ios::binary) << text;
    const auto raw = [&](const std::string& printed) {
        return printed.find(csi) != std::string::npos || printed.find(rlo) != std::string::npos;
    };

    const TRun info = RunHcstool({"info", file});
    ASSERT_EQ(info.Status, 0) << info.Err;
    EXPECT_EQ(nlohmann::json::parse(info.Out)["skipped"],
              (nlohmann::json{"skill \"Jug\\u009B2Jgling\"", "element <Notes\\u202E> in Character"}));

    const TRun check = RunHcstool({"check", file});
    EXPECT_EQ(check.Status, 1) << check.Err;
    EXPECT_NE(check.Out.find("vessel \"Hu\\u202Eman\""), std::string::npos) << check.Out;
    EXPECT_FALSE(raw(check.Out)) << check.Out;

    std::string broken = text;
    broken.replace(broken.find("<Character "), 11, "<Char" + csi + "acter ");
    broken.replace(broken.find("</Character>"), 12, "</Char" + csi + "acter>");
    std::ofstream(file, std::ios::binary) << broken;
    const TRun failed = RunHcstool({"info", file});
    EXPECT_EQ(failed.Status, 1);
    EXPECT_NE(failed.Err.find("the root element is <Char\\u009Bacter>, not <Character>"), std::string::npos)
        << failed.Err;
    EXPECT_FALSE(raw(failed.Err)) << failed.Err;
}

// check --json keeps a file name that is not UTF-8, which JSON cannot hold
// as it is: shown as messages show it, with its bytes exact in "file_hex".
// Names that are UTF-8 stand in "file" alone, as they always did.
TEST_F(CheckCommand, JsonKeepsFileNamesThatAreNotUtf8) {
    const std::string latin1 = (dir_ / "Ren\xE9" "e.hcs").string();
    std::ofstream(latin1, std::ios::binary) << Slurp(Data("example.hcs"));
    const std::string missing = (dir_ / "gone\xFF\xFE.hcs").string();
    const std::string plain = (dir_ / "Ren\xC3\xA9" "e.hcs").string();
    std::ofstream(plain, std::ios::binary) << Slurp(Data("example.hcs"));
    const TRun run = RunHcstool({"check", "--json", latin1, missing, plain});
    EXPECT_EQ(run.Status, 2) << run.Err;
    const auto j = nlohmann::json::parse(run.Out);
    ASSERT_EQ(j.size(), 3u) << run.Out;

    const auto bytes = [](const std::string& hex) {
        std::string out;
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        return out;
    };
    EXPECT_EQ(j[0]["file"], (dir_ / "Ren\\xE9" "e.hcs").string());
    EXPECT_EQ(bytes(j[0]["file_hex"].get<std::string>()), latin1);
    EXPECT_EQ(j[0]["complete"], false);
    EXPECT_EQ(j[0]["still_to_do"].size(), 1u);

    EXPECT_EQ(j[1]["file"], (dir_ / "gone\\xFF\\xFE.hcs").string());
    EXPECT_EQ(bytes(j[1]["file_hex"].get<std::string>()), missing);
    EXPECT_NE(j[1]["error"].get<std::string>().find("gone\\xFF\\xFE.hcs"), std::string::npos) << j[1];

    EXPECT_EQ(j[2], (nlohmann::json{{"file", plain}, {"complete", false}, {"still_to_do", j[0]["still_to_do"]}}));
}


} // namespace
} // namespace halvane::test
