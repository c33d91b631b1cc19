#pragma once
// The only part of the game that touches the player's local storage. It keeps the profile and the
// four game slots as named stored objects, each holding one zlib-compressed XML value; writes a
// game with a read-back from the storage itself and a revert; turns every storage failure into a
// counted error with a notice for the player; and tests the storage once at start-up. What the
// XML says is the business of SaveManager.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace platform::storage {
class SharedObject;
}

namespace tolvane2::game {

using XmlPtr = std::shared_ptr<pugi::xml_document>;
using ByteBlock = std::vector<std::uint8_t>;

class SaveManagerCookies {
  public:
    static inline const std::string PLAYER_COOKIE = "Tolvane2_Player";
    static inline const std::string FORT_COOKIE_PREFIX = "Tolvane2_Fort_";
    static inline const std::string TEST_COOKIE = "tolvane2TestCookie";
    static constexpr int NUM_SLOTS = 4;

    static inline const std::string STORAGE_NOTICE =
        "Error while loading/saving game. Check your Local Storage settings.";
    static inline const std::string CORRUPT_SAVE_NOTICE = "Error - your savegame is corrupt. Sorry. :(";
    static inline const std::string ANOTHER_COPY_NOTICE =
        "另一个正在运行的游戏正在使用同一个存档文件夹。为免覆盖它保存的进度，这一次游戏不会保存任何内容。";

    // The most bytes a stored XML value may uncompress to; anything larger counts as unreadable.
    static constexpr std::size_t MAX_XML_BYTES = 4 * 1024 * 1024;

    // ---- Profile ----
    // The stored profile, or none when there is none or it cannot be read (that is reported).
    static XmlPtr loadPlayer();
    // Writes it unless the store already holds this very profile; what is written must decode as it
    // before it replaces the old one. False when it could not be written (reported as a storage error).
    static bool savePlayer(const pugi::xml_document& xml);

    // ---- Game slots 0..3; slot 0 is the autosave ----
    // With showErrors an unreadable or empty slot shows the fatal corrupt-save notice.
    static XmlPtr loadFort(int slot, bool showErrors = true);
    // Writes only bytes that decode as this game, reads back from the storage and compares; a failed
    // read-back restores what the slot held.
    static bool saveFort(const pugi::xml_document& xml, int slot);
    // The first synopsis element of each readable slot, in slot order; empty and unreadable slots are left
    // out.
    static std::vector<XmlPtr> loadFortList();
    static void deleteFort(int slot);

    // ---- Start-up ----
    // Claims the storage for this run before anything is read or written. False when another copy
    // of the game holds it: the player is told once, every save of this run is refused (each with
    // the usual notice) and loading goes on as usual.
    static bool claimStorage();
    // The storage self-test.
    static void test();

    // Storage errors so far in this run. The game never resets it; tests do.
    static int saveErrors();
    static void resetSaveErrors();

    // The stored object of one of the game's fixed names, read anew from the storage; any other name
    // is refused (logged) and gives none.
    static std::shared_ptr<platform::storage::SharedObject> getLocal(const std::string& name);
    static bool isGameName(const std::string& name);

    // ---- XML values as bytes ----
    static std::string serializeXml(const pugi::xml_document& xml);
    // None when the text is not one well-formed XML element (`error` says why).
    static XmlPtr deserializeXml(const std::string& bytes, std::string& error);
    static std::optional<ByteBlock> compress(const std::string& bytes, std::string& error);
    // None for a damaged or truncated stream, or one that would exceed maxBytes.
    static std::optional<std::string> uncompress(const std::string& bytes, std::size_t maxBytes,
                                                 std::string& error);

    // What the loader makes of a stored object: its record and checksum, the `xml` property
    // inflated under MAX_XML_BYTES, parsed. Loading, the check of every write before it replaces
    // what was stored, and the read-back of a saved game all go through it, so they cannot differ.
    struct Decoded {
        enum class Status {
            READ,        // `xml` holds the document, `plain` its text
            NOTHING,     // nothing of ours is stored
            UNREADABLE,  // the record itself cannot be read
            DAMAGED,     // the compressed value does not inflate, or inflates past the cap
            NOT_XML,     // it inflates, but to no XML document
        };
        Status status = Status::NOTHING;
        XmlPtr xml;
        std::string plain;
        std::string error;
    };
    static Decoded decode(const platform::storage::SharedObject& object);

  private:
    static void cookieSaveError(const std::optional<std::string>& message = std::nullopt);
    // Replaces what the object stores with the XML, and only with bytes that decode again as
    // `plain`. `oldReadable` says whether what it held could be read (unreadable data is kept aside).
    static bool saveXml(platform::storage::SharedObject& object, const std::string& plain, bool oldReadable);
    static XmlPtr loadXml(const platform::storage::SharedObject& object);
    // Logs why a stored object could not be read, as loading does.
    static void logUnread(const platform::storage::SharedObject& object, const Decoded& decoded);
    static std::shared_ptr<platform::storage::SharedObject> getFortCookie(int slot);
    static std::shared_ptr<platform::storage::SharedObject> getPlayerCookie();
};

}  // namespace tolvane2::game
