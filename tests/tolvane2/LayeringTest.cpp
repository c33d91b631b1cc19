// The direction of the game's dependencies: the rules never reach into the screens or the start-up,
// and nothing of the game includes the libraries the platform keeps to itself. A stray include fails
// here rather than tying the rules to the interface unnoticed.
//
// Every include is resolved the way the compiler resolves it (a quoted one next to its file first,
// then in the source folder, the only include folder the game's targets get), and followed into the
// headers it reaches. Whatever does not resolve inside the tree comes from the system, and only the
// headers on the allow-list below may come from there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(TOLVANE2_SOURCE_DIR) / "src";
const fs::path kGame = kSource / "tolvane2";

// What the system may give the game: the C++ standard library, pugixml and zlib. The screens also
// read the process id; nothing else of the system is theirs either.
const std::set<std::string>& standardHeaders() {
    // clang-format off
    static const std::set<std::string> names{
        "algorithm", "any", "array", "atomic", "bit", "bitset", "cassert", "cctype", "cerrno", "cfenv",
        "cfloat", "charconv", "chrono", "cinttypes", "climits", "clocale", "cmath", "compare", "complex",
        "concepts", "condition_variable", "coroutine", "csetjmp", "csignal", "cstdarg", "cstddef", "cstdint",
        "cstdio", "cstdlib", "cstring", "ctime", "cuchar", "cwchar", "cwctype", "deque", "exception",
        "execution", "filesystem", "format", "forward_list", "fstream", "functional", "future",
        "initializer_list", "iomanip", "ios", "iosfwd", "iostream", "istream", "iterator", "latch", "limits",
        "list", "locale", "map", "memory", "memory_resource", "mutex", "new", "numbers", "numeric", "optional",
        "ostream", "queue", "random", "ranges", "ratio", "regex", "scoped_allocator", "semaphore", "set",
        "shared_mutex", "source_location", "span", "sstream", "stack", "stdexcept", "stop_token", "streambuf",
        "string", "string_view", "syncstream", "system_error", "thread", "tuple", "type_traits", "typeindex",
        "typeinfo", "unordered_map", "unordered_set", "utility", "valarray", "variant", "vector", "version",
        "pugixml.hpp", "zlib.h"};
    // clang-format on
    return names;
}
const std::set<std::string> kInterfaceSystemHeaders{"unistd.h"};

std::string relativeName(const fs::path& file) {
    return fs::relative(file, kSource).generic_string();
}

// The interface side: the screens, the start-up frames and the context's part that builds the root.
bool interfaceFile(const fs::path& file) {
    const std::string relative = fs::relative(file, kGame).generic_string();
    static const std::regex interfaceOnly(
        R"(^(gui/.*|GameFrame1\.(h|cpp)|GameFrames\.(h|cpp)|Preloader\.(h|cpp)|PrePreloader\.(h|cpp)|game/ContextInit\.cpp)$)");
    return relative.rfind("..", 0) != 0 && std::regex_match(relative, interfaceOnly);
}

std::vector<fs::path> gameFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kGame)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct Include {
    std::string name;
    bool quoted = false;
    std::string line;
};

// The tree as the check reads it: the files on disk, or a planted copy of one of them.
class Tree {
  public:
    explicit Tree(std::map<fs::path, std::string> planted = {}) : planted_(std::move(planted)) {}

    std::string read(const fs::path& file) const {
        if (auto found = planted_.find(file); found != planted_.end()) return found->second;
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    const std::vector<Include>& includes(const fs::path& file) const {
        // The files on disk are read once for every tree of the run.
        static std::map<fs::path, std::vector<Include>> diskFiles;
        auto& parsed = planted_.count(file) ? parsed_ : diskFiles;
        if (auto known = parsed.find(file); known != parsed.end()) return known->second;
        // The preprocessor allows blanks before and after the hash.
        static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
        std::vector<Include>& found = parsed[file];
        std::istringstream in(read(file));
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (std::regex_search(line, match, directive))
                found.push_back({match[2], match[1] == "\"", line});
        }
        return found;
    }

    // The file the compiler would open, or nothing when the include comes from the system.
    std::optional<fs::path> resolve(const fs::path& from, const Include& include) const {
        std::vector<fs::path> folders;
        if (include.quoted) folders.push_back(from.parent_path());
        folders.push_back(kSource);
        for (const auto& folder : folders) {
            const fs::path candidate = (folder / include.name).lexically_normal();
            if (planted_.count(candidate) || onDisk(candidate)) return candidate;
        }
        return std::nullopt;
    }

  private:
    static bool onDisk(const fs::path& file) {
        static std::map<fs::path, bool> known;
        auto [at, fresh] = known.try_emplace(file, false);
        if (fresh) at->second = fs::is_regular_file(file);
        return at->second;
    }

    std::map<fs::path, std::string> planted_;
    mutable std::map<fs::path, std::vector<Include>> parsed_;
};

// What is wrong with the includes of one game file and of every header of the tree it reaches.
std::vector<std::string> faultsOf(const Tree& tree, const fs::path& file) {
    const bool rules = !interfaceFile(file);
    std::vector<std::string> faults;
    std::set<fs::path> seen{file};
    std::vector<fs::path> pending{file};
    while (!pending.empty()) {
        const fs::path current = pending.back();
        pending.pop_back();
        for (const auto& include : tree.includes(current)) {
            const auto where = [&] {
                return relativeName(file) +
                       (current == file ? std::string() : " via " + relativeName(current)) + ": " +
                       include.line;
            };
            const auto resolved = tree.resolve(current, include);
            if (!resolved) {
                const bool allowed = standardHeaders().count(include.name) ||
                                     (!rules && kInterfaceSystemHeaders.count(include.name));
                if (!allowed) faults.push_back(where() + " (not a header the game may take from the system)");
                continue;
            }
            if (rules && interfaceFile(*resolved)) {
                faults.push_back(where() + " (a rule reaches the interface)");
                continue;
            }
            if (seen.insert(*resolved).second) pending.push_back(*resolved);
        }
    }
    return faults;
}

TEST(Layering, TheRulesIncludeNothingOfTheInterface) {
    const Tree tree;
    const auto files = gameFiles();
    ASSERT_GT(files.size(), 100u) << "the game's sources were not found under " << kGame;
    int rules = 0;
    for (const auto& file : files) {
        if (interfaceFile(file)) continue;
        ++rules;
        for (const auto& fault : faultsOf(tree, file)) ADD_FAILURE() << fault;
    }
    EXPECT_GT(rules, 100) << "nearly every file of the game is a rule";
}

TEST(Layering, OnlyThePlatformIncludesItsLibraries) {
    const Tree tree;
    for (const auto& file : gameFiles()) {
        if (!interfaceFile(file)) continue;
        for (const auto& fault : faultsOf(tree, file)) ADD_FAILURE() << fault;
    }
}

// Each kind of stray include, planted in a copy of one rules file, is found; the untouched file
// passes.
TEST(Layering, EachKindOfForbiddenIncludeIsFound) {
    const fs::path rulesFile = kGame / "events" / "DayManager.cpp";
    const fs::path topFile = kGame / "Config.cpp";
    const fs::path screenFile = kGame / "gui" / "TopControls.cpp";
    ASSERT_TRUE(faultsOf(Tree{}, rulesFile).empty());
    ASSERT_TRUE(faultsOf(Tree{}, topFile).empty());
    ASSERT_TRUE(faultsOf(Tree{}, screenFile).empty());
    const Tree disk;
    struct Case {
        const char* what;
        fs::path file;
        std::string line;
    };
    const std::vector<Case> cases{
        {"a screen from the source folder", rulesFile, R"(#include "tolvane2/gui/Gui.h")"},
        {"a screen by a path from the file", rulesFile, R"(#include "../gui/Gui.h")"},
        {"a screen next to the file", topFile, R"(#include "gui/Gui.h")"},
        {"a screen in angle brackets", rulesFile, R"(#include <tolvane2/gui/MissionMenu.h>)"},
        {"a screen by a winding path", rulesFile, R"(#include "tolvane2/fort/../gui/Gui.h")"},
        {"a start-up frame", rulesFile, R"(#include "tolvane2/GameFrames.h")"},
        {"blanks around the hash", rulesFile, R"(  #  include "../gui/Gui.h")"},
        {"SDL by its folder", rulesFile, R"(#include <SDL2/SDL.h>)"},
        {"SDL on its own", rulesFile, R"(#include <SDL.h>)"},
        {"SDL in quotes", rulesFile, R"(#include "SDL2/SDL_mixer.h")"},
        {"Cairo by its folder", rulesFile, R"(#include <cairo/cairo.h>)"},
        {"Cairo on its own", rulesFile, R"(#include <cairo.h>)"},
        {"Pango", rulesFile, R"(#include <pango/pangocairo.h>)"},
        {"librsvg", rulesFile, R"(#include <librsvg/rsvg.h>)"},
        {"GLib", rulesFile, R"(#include <glib.h>)"},
        {"the system beyond the allow-list", rulesFile, R"(#include <unistd.h>)"},
        {"SDL on a screen", screenFile, R"(#include <SDL2/SDL.h>)"},
        {"Cairo on a screen", screenFile, R"(#include "cairo/cairo.h")"},
    };
    for (const auto& c : cases) {
        const Tree planted({{c.file, disk.read(c.file) + "\n" + c.line + "\n"}});
        EXPECT_FALSE(faultsOf(planted, c.file).empty()) << c.what << ": " << c.line;
    }

    // Through a header of the tree the rule includes.
    const fs::path header = kSource / "platform" / "display" / "Event.h";
    const Tree throughHeader(
        {{header, disk.read(header) + "\n#include <SDL2/SDL.h>\n"},
         {rulesFile, disk.read(rulesFile) + "\n#include \"platform/display/Event.h\"\n"}});
    EXPECT_FALSE(faultsOf(throughHeader, rulesFile).empty()) << "SDL behind a platform header";
}

// The rules' target is compiled with no include folder but the source folder, so the libraries the
// platform keeps to itself cannot be found from a rule even by their plain names.
TEST(Layering, TheRulesAreCompiledWithTheSourceFolderOnly) {
    std::ifstream in(fs::path(TOLVANE2_BUILD_DIR) / "compile_commands.json");
    if (!in) GTEST_SKIP() << "no compile_commands.json in " << TOLVANE2_BUILD_DIR;
    std::stringstream text;
    text << in.rdbuf();
    const std::string commands = text.str();
    static const std::regex folder(R"((?:^|\s)(?:-I|-isystem\s*|-iquote\s*|-idirafter\s*)(\S+))");
    const std::string key = "\"command\": \"";
    int rules = 0;
    for (auto at = commands.find(key); at != std::string::npos; at = commands.find(key, at)) {
        at += key.size();
        // Up to the quote that closes the command, past the escaped ones inside it.
        auto close = at;
        while (close < commands.size() && commands[close] != '"') close += commands[close] == '\\' ? 2 : 1;
        const std::string line = commands.substr(at, close - at);
        if (line.find("tolvane2_rules.dir") == std::string::npos) continue;
        ++rules;
        const std::sregex_iterator end;
        for (std::sregex_iterator f(line.begin(), line.end(), folder); f != end; ++f) {
            EXPECT_EQ(fs::path((*f)[1].str()).lexically_normal(), kSource.lexically_normal()) << line;
        }
    }
    EXPECT_GT(rules, 100) << "the rules' compile commands were not found";
}

}  // namespace
