#include "tolvane2/game/SaveManagerCookies.h"

#include <zlib.h>

#include <charconv>
#include <sstream>

#include "platform/services/Random.h"
#include "platform/storage/LocalStorage.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Notice.h"

namespace tolvane2::game {

using platform::storage::LocalStorage;
using platform::storage::SharedObject;

namespace {

int errorCount = 0;

std::string shortestText(double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::optional<double> parseReal(const std::string& text) {
    double value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [stop, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

// ---- XML values as bytes ----

std::string SaveManagerCookies::serializeXml(const pugi::xml_document& xml) {
    std::ostringstream out;
    xml.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

XmlPtr SaveManagerCookies::deserializeXml(const std::string& bytes, std::string& error) {
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result parsed =
        doc->load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
        return nullptr;
    }
    if (!doc->document_element()) {
        error = "not XML: no element";
        return nullptr;
    }
    return doc;
}

std::optional<ByteBlock> SaveManagerCookies::compress(const std::string& bytes, std::string& error) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    ByteBlock out(size);
    int status = compress2(out.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                           static_cast<uLong>(bytes.size()), Z_DEFAULT_COMPRESSION);
    if (status != Z_OK) {
        error = std::string("zlib compress failed: ") + zError(status);
        return std::nullopt;
    }
    out.resize(size);
    return out;
}

std::optional<std::string> SaveManagerCookies::uncompress(const std::string& bytes, std::size_t maxBytes,
                                                          std::string& error) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        error = "zlib could not start";
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    char chunk[16384];
    int status = Z_OK;
    // Inflate in chunks and stop as soon as the output passes the cap, so a small bomb costs nothing.
    while (status != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.append(chunk, sizeof chunk - stream.avail_out);
        if (out.size() > maxBytes) {
            inflateEnd(&stream);
            error = "uncompressed data is larger than " + std::to_string(maxBytes) + " bytes";
            return std::nullopt;
        }
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            status = Z_BUF_ERROR;  // the input ended before the stream did
            break;
        }
    }
    bool trailing = status == Z_STREAM_END && stream.avail_in != 0;
    inflateEnd(&stream);
    if (status == Z_BUF_ERROR) {
        error = "compressed data is truncated";
        return std::nullopt;
    }
    if (status != Z_STREAM_END) {
        error = std::string("compressed data is damaged: ") + zError(status);
        return std::nullopt;
    }
    if (trailing) {
        error = "unexpected bytes after the compressed data";
        return std::nullopt;
    }
    return out;
}

// ---- Stored objects ----

bool SaveManagerCookies::isGameName(const std::string& name) {
    if (name == PLAYER_COOKIE || name == TEST_COOKIE) return true;
    for (int slot = 0; slot < NUM_SLOTS; ++slot) {
        if (name == FORT_COOKIE_PREFIX + std::to_string(slot)) return true;
    }
    return false;
}

std::shared_ptr<SharedObject> SaveManagerCookies::getLocal(const std::string& name) {
    if (!isGameName(name)) {
        Utils::logError("Refusing stored object name that is not the game's own: " + name);
        return nullptr;
    }
    auto object = SharedObject::getLocal(name);
    if (!object) {
        cookieSaveError("Couldn't create sharedObject");
    } else if (object->notAFile()) {
        // A pipe, folder or device in the data folder: the player has to know, since nothing will
        // be kept there until it is gone (the next write moves it aside).
        cookieSaveError("Stored object is not a file: " + name);
    }
    return object;
}

std::shared_ptr<SharedObject> SaveManagerCookies::getFortCookie(int slot) {
    if (slot < 0 || slot >= NUM_SLOTS) {
        Utils::logError("No save slot " + std::to_string(slot));
        return nullptr;
    }
    return getLocal(FORT_COOKIE_PREFIX + std::to_string(slot));
}

std::shared_ptr<SharedObject> SaveManagerCookies::getPlayerCookie() {
    return getLocal(PLAYER_COOKIE);
}

int SaveManagerCookies::saveErrors() {
    return errorCount;
}
void SaveManagerCookies::resetSaveErrors() {
    errorCount = 0;
}

void SaveManagerCookies::cookieSaveError(const std::optional<std::string>& message) {
    ++errorCount;
    // A broken storage would otherwise nag on every save: two reports per run are enough.
    if (errorCount > 2) return;
    if (message) Utils::logError(*message);
    Notice::show(STORAGE_NOTICE, false);
    LocalStorage::store().openSettingsPanel();
}

SaveManagerCookies::Decoded SaveManagerCookies::decode(const SharedObject& object) {
    Decoded decoded;
    if (object.unreadable()) {
        decoded.status = Decoded::Status::UNREADABLE;
        decoded.error = object.readError();
        return decoded;
    }
    auto stored = object.get("xml");
    if (!stored) return decoded;
    auto plain = uncompress(*stored, MAX_XML_BYTES, decoded.error);
    if (!plain) {
        decoded.status = Decoded::Status::DAMAGED;
        return decoded;
    }
    decoded.xml = deserializeXml(*plain, decoded.error);
    if (!decoded.xml) {
        decoded.status = Decoded::Status::NOT_XML;
        return decoded;
    }
    decoded.status = Decoded::Status::READ;
    decoded.plain = std::move(*plain);
    return decoded;
}

namespace {

// The check a write of `name` must pass before it replaces what was stored: its bytes, as read back,
// decode as the loader will decode them, to the very document that was meant.
platform::storage::Check readsAs(const std::string& name, const std::string& plain) {
    return [name, &plain](const platform::storage::Bytes& stored) -> std::string {
        platform::storage::ReadResult read;
        read.status = platform::storage::ReadResult::Status::Found;
        read.bytes = stored;
        const auto decoded = SaveManagerCookies::decode(*SharedObject::fromRead(name, read));
        using Status = SaveManagerCookies::Decoded::Status;
        if (decoded.status == Status::NOTHING) return "nothing of ours is in it";
        if (decoded.status != Status::READ) return decoded.error;
        if (decoded.plain != plain) return "it reads back as another document";
        return {};
    };
}

}  // namespace

bool SaveManagerCookies::saveXml(SharedObject& object, const std::string& plain, bool oldReadable) {
    // A stored game or profile that cannot be read is kept beside the new one, not overwritten.
    if (object.size() > 0 && !oldReadable) {
        auto aside = object.moveAside();
        if (!aside.ok) {
            cookieSaveError("Couldn't keep unreadable " + object.name() + ": " + aside.error);
            return false;
        }
    }
    std::string error;
    auto compressed = compress(plain, error);
    if (!compressed) {
        cookieSaveError("Couldn't save cookie: " + error);
        return false;
    }
    object.set("xml", *compressed);
    // A document the loader would refuse (one that inflates past its cap, say) must not replace
    // one it reads: the store keeps the old bytes unless these read back as this very document.
    auto written = object.flush(readsAs(object.name(), plain));
    if (!written.ok) {
        cookieSaveError("Couldn't save cookie: " + written.error);
        return false;
    }
    return true;
}

XmlPtr SaveManagerCookies::loadXml(const SharedObject& object) {
    Decoded decoded = decode(object);
    logUnread(object, decoded);
    return decoded.xml;
}

void SaveManagerCookies::logUnread(const SharedObject& object, const Decoded& decoded) {
    switch (decoded.status) {
        case Decoded::Status::READ:
        case Decoded::Status::NOTHING:
            return;
        case Decoded::Status::UNREADABLE:
            Utils::logError("problem while uncompressing and reading cookie xml.", object.name(),
                            decoded.error);
            return;
        case Decoded::Status::DAMAGED:
            Utils::logError("problem while uncompressing and reading cookie xml.", object.name(),
                            decoded.error, std::to_string(object.get("xml").value_or("").size()) + " bytes");
            return;
        case Decoded::Status::NOT_XML:
            Utils::log("Couldn't get xml from cookie byteArray.", object.name(), decoded.error);
            return;
    }
}

// ---- Profile ----

XmlPtr SaveManagerCookies::loadPlayer() {
    auto object = getPlayerCookie();
    if (!object) return nullptr;
    // An object that holds nothing (or no profile) is no profile, not an error.
    if (object->unreadable() || object->has("xml")) {
        if (auto xml = loadXml(*object)) return xml;
        // Something is stored but unreadable: the player starts afresh and is told once.
        cookieSaveError("playerCookie data could not be loaded in loadPlayer");
    }
    Utils::log("first time loading player data.");
    return nullptr;
}

bool SaveManagerCookies::savePlayer(const pugi::xml_document& xml) {
    auto object = getPlayerCookie();
    if (!object) return false;
    const std::string plain = serializeXml(xml);
    const Decoded stored = decode(*object);
    // Every autosave saves the profile, which has mostly not changed since: writing and flushing it
    // again would only keep the end of the day waiting for the disk.
    if (stored.status == Decoded::Status::READ && stored.plain == plain) return true;
    return saveXml(*object, plain,
                   stored.status == Decoded::Status::READ || stored.status == Decoded::Status::NOTHING);
}

// ---- Game slots ----

XmlPtr SaveManagerCookies::loadFort(int slot, bool showErrors) {
    auto object = getFortCookie(slot);
    XmlPtr xml = object ? loadXml(*object) : nullptr;
    if (!xml && showErrors) {
        Utils::logError("found byte cookie data during load but could not convert to xml, load failed.",
                        "saveSlot", slot);
        Notice::show(CORRUPT_SAVE_NOTICE, true);
    }
    return xml;
}

bool SaveManagerCookies::saveFort(const pugi::xml_document& xml, int slot) {
    auto object = getFortCookie(slot);
    if (!object) return false;
    // The raw stored bytes, kept to put back exactly if the new game does not read back.
    Decoded old = object->size() > 0 ? decode(*object) : Decoded{};
    logUnread(*object, old);
    const bool oldReadable = old.status == Decoded::Status::READ;
    old.xml.reset();
    std::optional<std::string> oldBytes = oldReadable ? object->get("xml") : std::nullopt;
    if (!oldBytes) Utils::log("currentFortCookie data was not XML, saving for the first time.");

    // The replace is atomic: on failure the slot still holds the old game.
    const std::string plain = serializeXml(xml);
    if (!saveXml(*object, plain, oldReadable || object->size() == 0)) return false;
    std::optional<std::string> written = object->get("xml");

    // Read back from the storage itself, not from the object in memory: the very bytes written were
    // decoded as this game before they took the slot.
    auto again = getFortCookie(slot);
    const bool same = again && !again->unreadable() && written && again->get("xml") == written;
    if (same) return true;

    XmlPtr readBack = again ? loadXml(*again) : nullptr;
    cookieSaveError(readBack ? "Just saved fort but read back different data, reverting."
                             : "Just saved fort but new xml is null, reverting.");
    platform::storage::WriteResult reverted;
    if (oldBytes) {
        object->set("xml", *oldBytes);
        // Only the old game itself may take the new one's place again: a damaged write-back must
        // not replace a game that reads with bytes that do not.
        reverted = object->flush(readsAs(object->name(), old.plain));
    } else {
        reverted = object->clear();
    }
    if (!reverted.ok)
        Utils::logError("Couldn't revert save slot " + std::to_string(slot) + ": " + reverted.error);
    return false;
}

std::vector<XmlPtr> SaveManagerCookies::loadFortList() {
    std::vector<XmlPtr> summaries;
    for (int slot = 0; slot < NUM_SLOTS; ++slot) {
        XmlPtr xml = loadFort(slot, false);
        if (!xml) continue;
        pugi::xml_node synopsis = xml->document_element().child("synopsis");
        if (!synopsis) continue;
        auto summary = std::make_shared<pugi::xml_document>();
        pugi::xml_node copy = summary->append_copy(synopsis);
        // The slot it was read from, whatever the summary claims: a copied or tampered file must not
        // show as another slot's game.
        const std::string slotText = std::to_string(slot);
        pugi::xml_node saveSlot = copy.child("saveSlot");
        if (!saveSlot) saveSlot = copy.prepend_child("saveSlot");
        if (std::string(saveSlot.text().as_string()) != slotText) {
            if (!std::string(saveSlot.text().as_string()).empty())
                Utils::logError("Saved game in slot " + slotText + " claims another slot; shown as slot " +
                                slotText);
            saveSlot.text().set(slotText.c_str());
        }
        summaries.push_back(summary);
    }
    return summaries;
}

void SaveManagerCookies::deleteFort(int slot) {
    auto object = getFortCookie(slot);
    if (!object) return;
    if (!loadXml(*object)) Utils::logError("deleting fort cookie with no xml data.", slot);
    auto cleared = object->clear();
    if (!cleared.ok) cookieSaveError("Couldn't delete fort cookie: " + cleared.error);
}

// ---- Start-up ----

bool SaveManagerCookies::claimStorage() {
    if (LocalStorage::store().claim() != platform::storage::Store::Claim::Elsewhere) return true;
    Utils::log("Another copy of the game holds the data folder; nothing will be saved in this run.");
    Notice::show(ANOTHER_COPY_NOTICE, false);
    return false;
}

// ---- Self-test ----

void SaveManagerCookies::test() {
    auto object = getLocal(TEST_COOKIE);
    if (!object) {
        cookieSaveError("Couldn't get local shared object cookie: no object");
        return;
    }
    // Not the seeded generator: the test must leave the game's sequence untouched.
    const double value = platform::services::unseededRandom();
    const std::string valueText = shortestText(value);

    pugi::xml_document xml;
    xml.append_child("test").append_child("randomValue").text().set(valueText.c_str());
    const std::string plain = serializeXml(xml);
    object->set("randomValue", valueText);
    object->set("xml", plain);

    std::string error;
    auto compressed = compress(plain, error);
    if (!compressed) {
        cookieSaveError("Couldn't compress test cookie: " + error);
        return;
    }
    object->set("compressedValue", *compressed);

    auto written = object->flush();
    if (!written.ok) {
        cookieSaveError("Couldn't save test cookie: " + written.error);
        return;
    }

    // A fresh object: what the storage really holds now.
    auto again = getLocal(TEST_COOKIE);
    if (!again) {
        cookieSaveError("Couldn't get local compressed shared object cookie: no object");
        return;
    }
    if (again->unreadable()) {
        cookieSaveError("Couldn't uncompress test cookie: " + again->readError());
        return;
    }
    auto stored = again->get("compressedValue");
    if (!stored) {
        cookieSaveError("Couldn't uncompress test cookie: nothing was stored");
        return;
    }
    auto unpacked = uncompress(*stored, MAX_XML_BYTES, error);
    XmlPtr readBack = unpacked ? deserializeXml(*unpacked, error) : nullptr;
    if (!readBack) {
        cookieSaveError("Couldn't uncompress test cookie: " + error);
        return;
    }
    auto readValue = parseReal(readBack->document_element().child("randomValue").text().as_string());
    if (!readValue || *readValue != value) {
        cookieSaveError("Local compressed shared object xml data was not saved correctly");
        return;
    }

    auto cleared = again->clear();
    if (!cleared.ok) cookieSaveError("Couldn't delete local shared object cookie: " + cleared.error);
}

}  // namespace tolvane2::game
