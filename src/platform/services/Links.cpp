/*
 * Decides which addresses may be opened and hands them to SDL, or to the active LinkCapture. open
 * passes each address through isOpenable, which judges http and https by their form alone but
 * follows a file address to a real file under the asset folder. fileUrl writes the escapes that
 * decodedPath undoes, so a path built by assetFileUrl comes back unchanged in that check. Captures
 * stack through previous_ and must end in reverse order.
 */
#include "platform/services/Links.h"

#include <SDL.h>

#include <cctype>
#include <filesystem>
#include <system_error>

namespace platform::services {
namespace {

LinkCapture* activeCapture = nullptr;

// Only text is lowered, so prefix must already be in lower case.
bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

constexpr const char* kFileScheme = "file://";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The path of a file:// address, its escapes undone; false for a malformed escape or a NUL.
bool decodedPath(const std::string& url, std::string& path) {
    path.clear();
    for (std::size_t i = std::char_traits<char>::length(kFileScheme); i < url.size(); ++i) {
        if (url[i] != '%') {
            path += url[i];
            continue;
        }
        // An escape needs two more characters: "%41" may end the address, "%4" may not.
        if (i + 2 >= url.size()) return false;
        const int hi = hexValue(url[i + 1]), lo = hexValue(url[i + 2]);
        // A NUL would end the path early wherever it is read as a C string.
        if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return false;
        path += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

// A file of ours: where it really lies (links and dot-dots followed) is inside the asset folder, and
// it is a plain file. Anything else on the disk is not the game's to open.
bool isAssetFile(const std::string& url) {
    std::string path;
    if (!decodedPath(url, path) || path.empty() || path[0] != '/') return false;
    std::error_code ec;
    // canonical fails for a path that does not exist, so a missing file is refused here.
    const auto file = std::filesystem::canonical(path, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec) || ec) return false;
    // The root is resolved as well, so the two still compare when the asset folder is itself
    // reached through a link.
    const auto root = std::filesystem::canonical(TOLVANE2_ASSET_DIR, ec);
    if (ec) return false;
    const auto rel = file.lexically_relative(root);
    // Compared by path component, not by text: against the root /a/b, the file /a/bc/x gives
    // ../bc/x and is refused.
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

std::string Links::fileUrl(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = kFileScheme;
    // Read as unsigned, so bytes above 0x7F keep both hex indexes within 0-15; a blank (0x20)
    // becomes %20.
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 0xF];
        }
    }
    return url;
}

std::string Links::assetFileUrl(const std::string& relative) {
    return fileUrl(std::string(TOLVANE2_ASSET_DIR) + "/" + relative);
}

bool Links::isOpenable(const std::string& url) {
    if (url.empty() || url.size() > 2048) return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) return false;
    }
    if (startsWithNoCase(url, kFileScheme)) return isAssetFile(url);
    std::size_t hostStart = 0;
    if (startsWithNoCase(url, "https://")) {
        hostStart = 8;
    } else if (startsWithNoCase(url, "http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    return hostStart < url.size() && url[hostStart] != '/';
}

bool Links::open(const std::string& url, std::string& failure) {
    if (!isOpenable(url)) {
        failure = "not an http or https address, nor a file of the game's";
        return false;
    }
    // Comes after the check, so a capture records only addresses that isOpenable accepted.
    if (activeCapture) {
        activeCapture->opened_.push_back(url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        const char* why = SDL_GetError();
        failure = why && *why ? why : "the system could not open it";
        return false;
    }
    return true;
}

LinkCapture::LinkCapture() : previous_(activeCapture) {
    activeCapture = this;
}
LinkCapture::~LinkCapture() {
    activeCapture = previous_;
}

}  // namespace platform::services
