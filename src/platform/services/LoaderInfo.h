#pragma once
// The game's loading information: the address it was started from and the page parameters.
// On this host the program is loaded whole, so every byte is there from the start; the address and
// the parameters come from the command line:  tolvane2 --param name=value --url https://host/path
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::services {

struct LoaderInfo {
    // The size the game reports for itself, loaded in full.
    static constexpr std::uint64_t kGameBytes = 3'750'000;

    std::string url;
    std::map<std::string, std::string> parameters;
    std::uint64_t bytesLoaded = kGameBytes;
    std::uint64_t bytesTotal = kGameBytes;

    // The running game's information: until the command line is installed, a local file address
    // and no parameters. Null when a test has taken it away; throws when a test made it unreadable.
    static std::shared_ptr<const LoaderInfo> current();
    static void setCurrent(std::shared_ptr<const LoaderInfo> info);
    // Test hook: with a reason, reading current() fails with that reason; none reads normally again.
    static void setUnreadable(std::optional<std::string> reason);

    // "file://" and the program's own path, so the address has no host part.
    static std::string localFileUrl();
};

// Limits on what the command line may give.
struct CommandLineLimits {
    static constexpr std::size_t kMaxParameters = 64;
    static constexpr std::size_t kMaxNameLength = 64;
    static constexpr std::size_t kMaxValueLength = 1024;
    static constexpr std::size_t kMaxUrlLength = 2048;
};

struct CommandLine {
    LoaderInfo info;
    // One clear message per refused argument; empty when everything was understood.
    std::vector<std::string> problems;
};

// Reads `--param name=value` (any number, the last of a name wins) and `--url address` (once).
// A name is letters, digits and '_' (not starting with a digit); values and the address may not
// hold control characters; the address needs a scheme ("https:", "file:", ...). Anything else is
// refused with a message and left out. argv[0] is the program and is skipped.
CommandLine parseCommandLine(int argc, const char* const* argv);
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The usage line for messages.
std::string commandLineUsage();

}  // namespace platform::services
