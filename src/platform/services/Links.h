#pragma once
// Opening a web page in the player's browser. Only plain http(s) addresses, and files of the game's
// own assets (the licence texts it carries), are opened, through SDL's URL opener (which starts the
// desktop's opener directly, never through a shell).
#include <string>
#include <vector>

namespace platform::services {

class Links {
  public:
    // True when the address is opened (or recorded by a LinkCapture); otherwise `failure` says why.
    static bool open(const std::string& url, std::string& failure);
    // An http or https address with a host, at most 2048 bytes, without blanks or control characters;
    // or a file:// address (no host) of a file that lies inside the game's asset folder and is there.
    static bool isOpenable(const std::string& url);
    // The file:// address of an absolute path, every byte an address cannot hold as it is escaped.
    static std::string fileUrl(const std::string& path);
    // The file:// address of a file under the game's asset folder, e.g. "licenses/index.html".
    static std::string assetFileUrl(const std::string& relative);
};

// Test hook: while alive, pages are recorded here instead of being opened.
class LinkCapture {
  public:
    LinkCapture();
    ~LinkCapture();
    LinkCapture(const LinkCapture&) = delete;
    LinkCapture& operator=(const LinkCapture&) = delete;
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    friend class Links;
    std::vector<std::string> opened_;
    LinkCapture* previous_;
};

}  // namespace platform::services
