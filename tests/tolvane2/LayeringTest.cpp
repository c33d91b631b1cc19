// The direction of the game's dependencies: the rules never reach into the screens or the start-up,
// and nothing of the game includes the libraries the platform keeps to itself. A stray include fails
// here rather than tying the rules to the interface unnoticed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kGame = fs::path(TOLVANE2_SOURCE_DIR) / "src" / "tolvane2";

// The interface side: the screens, the start-up frames and the context's part that builds the root.
bool interfaceFile(const fs::path& file) {
    const std::string relative = fs::relative(file, kGame).generic_string();
    static const std::regex interfaceOnly(
        R"(^(gui/.*|GameFrame1\.(h|cpp)|GameFrames\.(h|cpp)|Preloader\.(h|cpp)|PrePreloader\.(h|cpp)|game/ContextInit\.cpp)$)");
    return std::regex_match(relative, interfaceOnly);
}

std::vector<fs::path> gameFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kGame)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
    return files;
}

// Every include line of the file that matches.
std::vector<std::string> includesMatching(const fs::path& file, const std::regex& pattern) {
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("#include", 0) == 0 && std::regex_search(line, pattern)) found.push_back(line);
    }
    return found;
}

TEST(Layering, TheRulesIncludeNothingOfTheInterface) {
    const std::regex interfaceHeader(
        R"("tolvane2/(gui/|GameFrame1\.h|GameFrames\.h|Preloader\.h|PrePreloader\.h))");
    const auto files = gameFiles();
    ASSERT_GT(files.size(), 100u) << "the game's sources were not found under " << kGame;
    int rules = 0;
    for (const auto& file : files) {
        if (interfaceFile(file)) continue;
        ++rules;
        for (const auto& line : includesMatching(file, interfaceHeader))
            ADD_FAILURE() << fs::relative(file, kGame).generic_string() << ": " << line;
    }
    EXPECT_GT(rules, 100) << "nearly every file of the game is a rule";
}

TEST(Layering, OnlyThePlatformIncludesItsLibraries) {
    const std::regex platformLibrary(R"(<(SDL|cairo|pango|librsvg))");
    for (const auto& file : gameFiles()) {
        for (const auto& line : includesMatching(file, platformLibrary))
            ADD_FAILURE() << fs::relative(file, kGame).generic_string() << ": " << line;
    }
}

}  // namespace
