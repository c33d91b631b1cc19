/*
 * Works out which portal the game runs on and reads page parameters, both from the loading
 * information. loaderInfo turns an exception into a logged, empty object but passes a null on, so
 * its callers test for null. validateDomains cuts the host out of the address and compares its
 * ending with each domain.
 */
#include "tolvane2/Config.h"

#include <exception>

#include "platform/services/Trace.h"
#include "tolvane2/Utils.h"

namespace tolvane2 {

void Config::init(std::shared_ptr<platform::display::DisplayObject> root) {
    tolvaneBase = std::move(root);
}

bool Config::isPortal(const std::string& buildKind, const std::string& portalBuild,
                      const std::vector<std::string>& domains) {
    // The address is read only when the edition does not already settle the answer.
    return buildKind == portalBuild || validateDomains(domains);
}

std::shared_ptr<const platform::services::LoaderInfo> Config::loaderInfo() {
    try {
        return platform::services::LoaderInfo::current();
    } catch (const std::exception& e) {
        Utils::logError("Couldn't get loader info", std::string(e.what()));
    } catch (...) {
        Utils::logError("Couldn't get loader info");
    }
    return std::make_shared<const platform::services::LoaderInfo>();
}

std::optional<std::string> Config::getFlashParam(const std::string& key) {
    auto info = loaderInfo();
    if (!info) {
        platform::services::trace("loaderInfo still null!");
        const std::string stack = Utils::currentStackTrace();
        if (!stack.empty()) platform::services::trace(stack);
        return std::nullopt;
    }
    auto it = info->parameters.find(key);
    if (it == info->parameters.end() || it->second.empty()) return std::nullopt;
    return it->second;
}

bool Config::validateDomains(const std::vector<std::string>& domains) {
    auto info = loaderInfo();
    // Without loading information the address is empty, has no slash and ends in the logged false
    // below.
    const std::string url = info ? info->url : std::string();
    // The host part is the third piece of the address cut at every "/".
    std::size_t firstSlash = url.find('/');
    std::size_t secondSlash =
        firstSlash == std::string::npos ? std::string::npos : url.find('/', firstSlash + 1);
    if (secondSlash == std::string::npos) {
        Utils::logError("Current domain is null - are we in mobile mode?");
        return false;
    }
    std::size_t end = url.find('/', secondSlash + 1);
    const std::string host =
        url.substr(secondSlash + 1, end == std::string::npos ? std::string::npos : end - secondSlash - 1);
    for (const std::string& suffix : domains) {
        const auto at = host.find(suffix);
        if (at != std::string::npos && at + suffix.size() == host.size()) return true;
    }
    return false;
}

}  // namespace tolvane2
