/*
 * Holds the process-wide loading information and reads it from command-line arguments.
 * parseCommandLine gathers accepted values and messages about refused ones into a CommandLine but
 * installs nothing; its info becomes current only through setCurrent. current hands out the
 * installed object as shared and const, unless setUnreadable has left a reason to throw. Both
 * pieces of state are function-local statics without a lock, so replacing them must not overlap
 * with reading them on another thread.
 */
#include "platform/services/LoaderInfo.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/services/Links.h"
#include "platform/text/Utf8.h"

namespace platform::services {
namespace {

// Returned by reference so that setCurrent can replace the pointer, even with null. The default is
// built on first use, also when that use is a setCurrent that replaces it at once.
std::shared_ptr<const LoaderInfo>& installed() {
    static std::shared_ptr<const LoaderInfo> info = [] {
        auto fresh = std::make_shared<LoaderInfo>();
        fresh->url = LoaderInfo::localFileUrl();
        return std::shared_ptr<const LoaderInfo>(std::move(fresh));
    }();
    return info;
}

// Any engaged value makes current throw, even an empty text; only nullopt means readable.
std::optional<std::string>& unreadableReason() {
    static std::optional<std::string> reason;
    return reason;
}

bool hasControlCharacter(const std::string& text) {
    // Read as unsigned, otherwise UTF-8 bytes from 0x80 up could be negative and count as control
    // characters.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) return true;
    }
    return false;
}

bool isParameterName(const std::string& name) {
    // The empty name comes from an argument such as "=5".
    if (name.empty() || name.size() > CommandLineLimits::kMaxNameLength) return false;
    if (name[0] >= '0' && name[0] <= '9') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

// A scheme: a letter, then letters, digits, '+', '-' or '.', then ':'.
bool hasScheme(const std::string& url) {
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (std::size_t i = 1; i < url.size(); ++i) {
        char c = url[i];
        if (c == ':') return true;
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

// Arguments are shown in messages cut short, so a huge argument cannot flood the terminal: never
// inside a UTF-8 character, and with control bytes written as escapes.
std::string shown(const std::string& arg) {
    constexpr std::size_t kShownBytes = 60;
    return "\"" + text::printableText(arg, kShownBytes) + "\"";
}

// More problems than this are told as one message: the count and the first of them.
constexpr std::size_t kMaxProblemsTold = 10;

}  // namespace

std::shared_ptr<const LoaderInfo> LoaderInfo::current() {
    // The reason outranks the installed information, which stays in place and is read again once
    // the reason is cleared.
    if (unreadableReason()) throw std::runtime_error(*unreadableReason());
    return installed();
}

// Whoever holds the earlier pointer keeps that object; only later calls of current see the new
// one.
void LoaderInfo::setCurrent(std::shared_ptr<const LoaderInfo> info) {
    installed() = std::move(info);
}

void LoaderInfo::setUnreadable(std::optional<std::string> reason) {
    unreadableReason() = std::move(reason);
}

std::string LoaderInfo::localFileUrl() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, a fixed absolute path stands in, so the address still has
    // three slashes and no host.
    std::string path = ec || exe.empty() ? std::string("/tolvane2") : exe.string();
    // Percent-encoded, so the address stays one clean token.
    return Links::fileUrl(path);
}

std::string commandLineUsage() {
    return "usage: tolvane2 [--param name=value]... [--url address]";
}

CommandLine parseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // A null argv gives no arguments, and null entries are passed over.
    for (int i = 1; argv && i < argc; ++i) {
        if (argv[i]) args.emplace_back(argv[i]);
    }
    return parseCommandLine(args);
}

// Walks the arguments as pairs of option and value. A refused one adds a message and the walk goes
// on, so good arguments after it still count.
CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine out;
    bool urlGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool isParam = arg == "--param", isUrl = arg == "--url";
        if (!isParam && !isUrl) {
            out.problems.push_back("unknown argument " + shown(arg));
            // Only this one argument is skipped, so an unknown option followed by a value gives
            // two messages.
            continue;
        }
        if (i + 1 >= args.size()) {
            out.problems.push_back(arg + " needs a value");
            continue;
        }
        // Takes the next argument whatever it looks like: in "--param --url", "--url" is the value
        // and is refused for having no '='.
        const std::string& value = args[++i];
        if (isUrl) {
            // urlGiven is set only by an accepted address, so a good one after a refused one is
            // still taken.
            if (urlGiven) {
                out.problems.push_back("--url given more than once; give one address");
            } else if (value.size() > CommandLineLimits::kMaxUrlLength) {
                out.problems.push_back("--url address is longer than " +
                                       std::to_string(CommandLineLimits::kMaxUrlLength) + " bytes");
            } else if (hasControlCharacter(value) || !hasScheme(value)) {
                out.problems.push_back("--url needs an address with a scheme such as https://, not " +
                                       shown(value));
            } else {
                out.info.url = value;
                urlGiven = true;
            }
            continue;
        }
        // Splits at the first '=', so "a=b=c" gives the name "a" and the value "b=c".
        const auto eq = value.find('=');
        if (eq == std::string::npos) {
            out.problems.push_back("--param needs name=value, not " + shown(value));
            continue;
        }
        std::string name = value.substr(0, eq), text = value.substr(eq + 1);
        if (!isParameterName(name)) {
            out.problems.push_back("--param name must be letters, digits or _ (at most " +
                                   std::to_string(CommandLineLimits::kMaxNameLength) + "), not " +
                                   shown(name));
        } else if (text.size() > CommandLineLimits::kMaxValueLength || hasControlCharacter(text)) {
            // The name has passed isParameterName by now, so it can be printed without shown.
            out.problems.push_back("--param " + name + ": the value is longer than " +
                                   std::to_string(CommandLineLimits::kMaxValueLength) +
                                   " bytes or holds control characters");
        } else if (!out.info.parameters.count(name) &&
                   out.info.parameters.size() >= CommandLineLimits::kMaxParameters) {
            // Only a new name gets here; with 64 names held, a repeated one still replaces its
            // value.
            out.problems.push_back("more than " + std::to_string(CommandLineLimits::kMaxParameters) +
                                   " page parameters; " + name + " left out");
        } else {
            out.info.parameters[name] = text;
        }
    }
    // Also covers the case where every --url was refused.
    if (!urlGiven) out.info.url = LoaderInfo::localFileUrl();
    if (out.problems.size() > kMaxProblemsTold) {
        // Copied out before the list that holds it is replaced. Twelve problems become "12 bad
        // arguments; the first: ..."; ten are told one by one.
        std::string first = out.problems.front();
        out.problems = {std::to_string(out.problems.size()) + " bad arguments; the first: " + first};
    }
    return out;
}

}  // namespace platform::services
