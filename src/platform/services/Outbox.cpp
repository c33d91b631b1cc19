/*
 * Turns each client call into one line of escaped fields, parted by blanks, and appends it to a
 * file. append asks path for the file every time, so a setPath takes effect from the next call. A
 * failed write is not reported to the caller: the first is traced, and failureTraced holds back
 * the rest until setPath clears it.
 */
#include "platform/services/Outbox.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/services/Trace.h"
#include "platform/storage/LocalStorage.h"

namespace platform::services {

namespace {

std::string& chosenPath() {
    static std::string file;
    return file;
}

// A disk that refuses one line will refuse the next: say so once, not once a call.
bool& failureTraced() {
    static bool traced = false;
    return traced;
}

}  // namespace

std::string Outbox::path() {
    if (!chosenPath().empty()) return chosenPath();
    const auto folder = storage::LocalStorage::defaultDirectory();
    // An empty result means there is nowhere to write, which append treats as a failed write.
    return folder.empty() ? std::string() : folder + "/outbox.log";
}

void Outbox::setPath(const std::string& file) {
    chosenPath() = file;
    failureTraced() = false;
}

std::string Outbox::escape(const std::string& field) {
    std::string out;
    out.reserve(field.size());
    for (unsigned char c : field) {
        // The backslash is escaped too, so a literal "\x20" in a field cannot be mistaken for an
        // escaped blank.
        if (c < 0x20 || c == 0x7f || c == ' ' || c == '\\') {
            // Room for the backslash, the x, two digits and the closing NUL.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void Outbox::append(const std::string& client, const std::string& call,
                    const std::vector<std::string>& fields) {
    std::string line = escape(client) + " " + escape(call);
    for (const auto& field : fields) line += " " + escape(field);
    const auto file = path();
    bool written = false;
    if (!file.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
        std::ofstream out(file, std::ios::app | std::ios::binary);
        out << line << '\n';
        // Flushed before the state is tested, since a full disk may show only when the buffer is
        // written out.
        out.flush();
        written = static_cast<bool>(out);
    }
    if (!written && !failureTraced()) {
        failureTraced() = true;
        trace("Couldn't write the outbox record at " +
              (file.empty() ? std::string("(no data folder)") : file));
    }
}

}  // namespace platform::services
