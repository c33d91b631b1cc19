#include "platform/services/Links.h"

#include <SDL.h>

#include <cctype>

namespace platform::services {
namespace {

LinkCapture* activeCapture = nullptr;

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool Links::isOpenable(const std::string& url) {
    if (url.empty() || url.size() > 2048) return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) return false;
    }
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
        failure = "not an http or https address";
        return false;
    }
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
