// Plays every tests/scenarios/*.script through the real executable, headless, and checks the
// expectations written in the script itself:
//   # expect /json/pointer <json value>     against the latest dump or find line printed so far;
//                                           a segment @Class picks the array element whose
//                                           "class" is Class (/states/@TarrowbyAndroid_StateMap)
//   # expect-missing /json/pointer          that pointer is absent from it
//   # exit N                                the expected exit status (default 0)
//   # args --size 1080x1920 ...             extra command-line options
//   # store NAME KEY <json value>           a progress value saved before the launch
//   # relaunch                              ends this launch; the lines after it run in a new
//                                           launch on the same data (dumps count on)
//   # opening                               the lines of opening.lines in its place: from the
//                                           launch to the world map
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessSupport.h"
#include "app/ScriptLine.h"
#include "platform/store/Database.h"
#include "platform/store/Store.h"

namespace fs = std::filesystem;

namespace {

struct Expectation {
    std::size_t outputIndex;  // how many JSON lines had been printed before it
    std::string pointer;
    std::optional<nlohmann::json> value;  // nullopt: must be missing
    int line;
};

struct Scenario {
    std::map<std::string, plat::Store::Values> stores;
    std::vector<Expectation> expectations;
    int exitStatus = 0;
    std::string args;
    // The script's lines, one text per launch.
    std::vector<std::string> launches{1};
    bool opening = false;
};

const fs::path kScenarios = TARROWBY_SOURCE_DIR "/tests/scenarios";

// The shared opening, as script text.
std::string opening() {
    return scenario::readAll(kScenarios / "opening.lines");
}

Scenario readScenario(const fs::path& file) {
    Scenario s;
    std::ifstream in(file);
    std::string text;
    std::size_t outputs = 0;
    int lineNo = 0;
    while (std::getline(in, text)) {
        ++lineNo;
        s.launches.back() += text + "\n";
        std::istringstream ws(text);
        std::string first;
        ws >> first;
        if (first == "dump" || first == "find") ++outputs;
        if (first != "#") continue;
        std::string word;
        ws >> word;
        std::string rest;
        std::getline(ws, rest);
        auto trim = [](std::string v) {
            v.erase(0, v.find_first_not_of(" \t"));
            return v;
        };
        rest = trim(rest);
        if (word == "expect" || word == "expect-missing") {
            std::string ptr = rest.substr(0, rest.find(' '));
            Expectation e{outputs, ptr, std::nullopt, lineNo};
            if (word == "expect") e.value = nlohmann::json::parse(trim(rest.substr(ptr.size())));
            s.expectations.push_back(e);
        } else if (word == "relaunch") {
            s.launches.emplace_back();
        } else if (word == "opening") {
            s.launches.back() += opening();
            s.opening = true;
        } else if (word == "exit") {
            s.exitStatus = std::stoi(rest);
        } else if (word == "args") {
            s.args = rest;
        } else if (word == "store") {
            std::istringstream rs(rest);
            std::string store, key;
            rs >> store >> key;
            std::string value;
            std::getline(rs, value);
            s.stores[store][key] = nlohmann::json::parse(trim(value));
        }
    }
    return s;
}

std::vector<std::string> scenarioNames() {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(kScenarios))
        if (e.path().extension() == ".script") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ScenarioTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScenarioTest, PlaysAsExpected) {
    fs::path script = kScenarios / (GetParam() + ".script");
    Scenario s = readScenario(script);
    // Scripts write screenshots under the working directory; keep them in the build tree.
    fs::path work = fs::path(TARROWBY_BINARY_DIR) / "scenario-out" / GetParam();
    fs::create_directories(work);
    // Every run starts from the progress the script names, or from none.
    fs::path data = work / "data";
    fs::remove_all(data);
    fs::create_directories(data);
    {
        plat::Database db((data / "tarrowby.db").string());
        for (auto& [name, values] : s.stores) ASSERT_TRUE(plat::Store(db, name).save(values));
    }
    std::vector<nlohmann::json> outputs;
    for (std::size_t launch = 0; launch < s.launches.size(); ++launch) {
        SCOPED_TRACE("launch " + std::to_string(launch + 1));
        // A script of one launch and no opening runs as it is, so error line numbers are the
        // file's own; else they are those of the part written beside the run's output.
        fs::path part = script;
        if (s.launches.size() > 1 || s.opening) {
            part = work / ("launch" + std::to_string(launch + 1) + ".script");
            std::ofstream(part) << s.launches[launch];
        }
        std::string cmd =
            "cd '" + work.string() +
            "' && '" TARROWBY_BINARY_DIR
            "/tarrowby' --headless --seed 7 --house-ads http://127.0.0.1:9 --data-dir '" +
            data.string() + "' " + s.args + " --script '" + part.string() + "' 2>stderr.txt";
        FILE* p = popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::array<char, 65536> buf{};
        std::string line;
        while (fgets(buf.data(), buf.size(), p)) {
            line += buf.data();
            if (!line.empty() && line.back() == '\n') {
                outputs.push_back(nlohmann::json::parse(line, nullptr, false));
                line.clear();
            }
        }
        int status = pclose(p);
        ASSERT_TRUE(WIFEXITED(status));
        std::ifstream errIn(work / "stderr.txt");
        std::string errText((std::istreambuf_iterator<char>(errIn)),
                            std::istreambuf_iterator<char>());
        EXPECT_EQ(WEXITSTATUS(status), s.exitStatus) << part.string() << ": " << errText;
    }
    for (const Expectation& e : s.expectations) {
        SCOPED_TRACE("script line " + std::to_string(e.line) + " " + e.pointer);
        ASSERT_GT(e.outputIndex, 0u) << "an expectation needs a dump or find before it";
        ASSERT_LE(e.outputIndex, outputs.size());
        const nlohmann::json& out = outputs[e.outputIndex - 1];
        const auto resolved = app::resolveClasses(out, e.pointer);
        ASSERT_TRUE(resolved) << "no state of that class";
        nlohmann::json::json_pointer ptr(*resolved);
        if (!e.value) {
            EXPECT_FALSE(out.contains(ptr));
            continue;
        }
        ASSERT_TRUE(out.contains(ptr));
        EXPECT_EQ(out[ptr], *e.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScenarioTest, ::testing::ValuesIn(scenarioNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
