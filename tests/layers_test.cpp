// The folders of the game depend on each other in one direction only, only platform/ and the
// front end talk to outside libraries, and codec/ (shared with the ranking server) stands alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace {

const std::vector<std::string> kGameFolders = {"state",  "shell",  "view",  "audio",     "explore",
                                               "battle", "growth", "items", "character", "net"};

// The included files of every source file of the folders, as "folder/file.h" texts.
std::map<std::string, std::vector<std::string>> includes_by_folder(
    const char* opening, const std::vector<std::string>& folders = kGameFolders) {
    const std::filesystem::path root(QUILLMOOR_SOURCE_DIR);
    std::map<std::string, std::vector<std::string>> found;
    const std::string marker = std::string("#include ") + opening;
    for (const std::string& folder : folders) {
        if (!std::filesystem::exists(root / folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (size_t at = s.find(marker); at != std::string::npos; at = s.find(marker, at + 1)) {
                const size_t start = at + marker.size();
                found[folder].push_back(s.substr(start, s.find_first_of(">\"\n", start) - start));
            }
        }
    }
    return found;
}

std::map<std::string, std::set<std::string>> folder_includes() {
    std::map<std::string, std::set<std::string>> graph;
    for (const auto& [folder, files] : includes_by_folder("\"")) {
        for (const std::string& file : files) {
            const std::string target = file.substr(0, file.find('/'));
            if (file.find('/') != std::string::npos && target != folder)
                graph[folder].insert(target);
        }
    }
    return graph;
}

TEST(Layers, NoFolderOfTheGameDependsOnItselfThroughOthers) {
    const auto graph = folder_includes();
    for (const auto& [start, _] : graph) {
        std::set<std::string> seen;
        std::vector<std::string> path = {start};
        std::function<void(const std::string&)> walk = [&](const std::string& from) {
            auto it = graph.find(from);
            if (it == graph.end()) return;
            for (const std::string& to : it->second) {
                path.push_back(to);
                if (to == start) {
                    std::string cycle;
                    for (const auto& p : path) cycle += p + " -> ";
                    ADD_FAILURE() << "cycle: " << cycle;
                } else if (seen.insert(to).second) {
                    walk(to);
                }
                path.pop_back();
            }
        };
        walk(start);
    }
}

// How the includes of the outside libraries begin.
const std::vector<std::string> kOutsideLibraries = {"Q",         "SDL",       "curl/",    "iconv.h",
                                                    "jpeglib.h", "sqlite3.h", "httplib.h"};

TEST(Layers, OnlyPlatformTalksToOutsideLibraries) {
    for (const auto& [folder, files] : includes_by_folder("<")) {
        for (const std::string& file : files) {
            for (const std::string& prefix : kOutsideLibraries) {
                EXPECT_NE(file.rfind(prefix, 0), 0u) << folder << " includes <" << file << ">";
            }
        }
    }
}

// The server links the codec and nothing of the game, so the codec may include only itself
// and, of the outside libraries, only iconv.
TEST(Layers, TheCodecIncludesOnlyItselfAndIconv) {
    const auto quoted = includes_by_folder("\"", {"codec"});
    ASSERT_FALSE(quoted.empty());
    for (const std::string& file : quoted.at("codec"))
        EXPECT_EQ(file.rfind("codec/", 0), 0u) << "codec includes \"" << file << "\"";
    const auto angled = includes_by_folder("<", {"codec"});
    for (const std::string& file : angled.at("codec")) {
        for (const std::string& prefix : kOutsideLibraries) {
            if (prefix != "iconv.h") {
                EXPECT_NE(file.rfind(prefix, 0), 0u) << "codec includes <" << file << ">";
            }
        }
    }
}

// What ships is built from the library's public headers: nothing of Qt's test library
// (its helpers fake the desktop's marks on events) and no private header.
TEST(Layers, TheProgramUsesNoTestOrPrivateHeaderOfQt) {
    const std::vector<std::string> shipped = {
        "frontend", "platform", "codec",  "state", "shell",     "view", "audio",
        "explore",  "battle",   "growth", "items", "character", "net"};
    for (const auto& [folder, files] : includes_by_folder("<", shipped)) {
        for (const std::string& file : files) {
            EXPECT_EQ(file.find("QtTest"), std::string::npos)
                << folder << " includes <" << file << ">";
            EXPECT_EQ(file.find("QTest"), std::string::npos)
                << folder << " includes <" << file << ">";
            EXPECT_EQ(file.find("_p.h"), std::string::npos)
                << folder << " includes <" << file << ">";
            EXPECT_EQ(file.find("qpa/"), std::string::npos)
                << folder << " includes <" << file << ">";
        }
    }
}

}  // namespace
