/*
 * Carries the player's settings and the forts between the running game and the save slots.
 * Settings become XML and are read back here, while SaveFormat does that work for forts and
 * SaveManagerCookies handles the storage. A fort is loaded in steps: fetch the document, check it
 * into plain values, then apply it, so a failure in the first two leaves the running game as it
 * was. Autosaving stores the player first and then, if a fort is running, the fort in slot 0.
 */
#include "tolvane2/game/SaveManager.h"

#include <chrono>
#include <exception>

#include "tolvane2/Config.h"
#include "tolvane2/LogScope.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/GameState.h"
#include "tolvane2/game/LoadFort.h"
#include "tolvane2/game/Notice.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/SaveFormat.h"

namespace tolvane2::game {

namespace {

void addText(pugi::xml_node parent, const std::string& name, const std::string& value) {
    parent.append_child(name.c_str()).text().set(value.c_str());
}

// loadPlayer compares with exactly "1", so the two must change together.
const char* flag(bool on) {
    return on ? "1" : "0";
}

}  // namespace

void SaveManager::autosave() {
    if (Config::DISABLE_SAVING) {
        Utils::log("SAVING DISABLED");
        return;
    }
    // Comes before the fort check so that settings are kept even when no fort is running.
    autosavePlayer();
    if (!Context::fort) return;
    bool saved = false;
    try {
        // A false result and an exception both leave `saved` false, so either one leads to the
        // notice below.
        saved = saveFort(0);
    } catch (const std::exception& e) {
        Utils::logError("Couldn't save fort: ", e.what());
    } catch (...) {
        Utils::logError("Couldn't save fort: ", "unknown failure");
    }
    // Play goes on, but the player learns once per game that the autosave cannot be trusted.
    if (!saved && !Context::state().autosaveFailureShown) {
        Context::state().autosaveFailureShown = true;
        Notice::show(AUTOSAVE_FAILED_NOTICE, false);
    }
}

std::string SaveManager::saveFailedNotice(int slot) {
    return "游戏没有保存到存档" + std::to_string(slot) + "。这个存档里原来的游戏仍然完好。";
}

void SaveManager::autosavePlayer() {
    // Saving before loading has finished would replace the stored player with whatever Player
    // holds so far.
    if (!Player::doneLoading()) return;
    try {
        savePlayer();
    } catch (const std::exception& e) {
        Utils::logError("Couldn't save player: ", e.what());
    } catch (...) {
        Utils::logError("Couldn't save player: ", "unknown failure");
    }
}

pugi::xml_document SaveManager::playerXml() {
    pugi::xml_document doc;
    pugi::xml_node data = doc.append_child("data");
    addText(data, "version", Config::VERSION);
    addText(data, "music", flag(Player::music()));
    addText(data, "sound", flag(Player::sound()));
    addText(data, "harshLanguage", flag(Player::harshLanguage()));
    addText(data, "tutorial", flag(Player::tutorial()));
    auto name = Player::username();
    // A missing or empty name is stored as the text "null"; loadPlayer passes what it reads
    // through Utils::reNull.
    addText(data, "username", name && !name->empty() ? *name : "null");
    for (const std::string& key : Player::STATS) {
        auto value = Player::getStat(key);
        // An empty stat gets no element, and loadPlayer then leaves that stat untouched.
        if (!Utils::isEmpty(value)) addText(data, "stat_" + key, *value);
    }
    return doc;
}

void SaveManager::savePlayer() {
    SaveManagerCookies::savePlayer(playerXml());
}

void SaveManager::loadPlayer() {
    XmlPtr xml = SaveManagerCookies::loadPlayer();
    pugi::xml_node data = xml ? xml->document_element() : pugi::xml_node();
    if (!data || !data.first_child()) {
        Utils::log("No player data loaded, using defaults");
        Player::loadComplete();
        return;
    }
    // Not loaded yet, so none of these setters saves or touches the music.
    pugi::xml_node music = data.child("music");
    // playerXml writes "0" even when music is off, so a player saved there has non-empty text and
    // does not count as a first play.
    Player::firstPlay = !music || std::string(music.text().as_string()).empty();
    // A missing element reads as empty text and so counts as off.
    auto isOn = [&](const char* name) { return std::string(data.child(name).text().as_string()) == "1"; };
    Player::music(isOn("music"));
    Player::sound(isOn("sound"));
    Player::harshLanguage(isOn("harshLanguage"));
    Player::tutorial(isOn("tutorial"));
    std::string name = data.child("username").text().as_string();
    Player::username(Utils::reNull(name));
    for (const std::string& key : Player::STATS) {
        pugi::xml_node stat = data.child(("stat_" + key).c_str());
        if (stat) Player::setStat(key, std::string(stat.text().as_string()));
    }
    // Has to come last, since the setters above rely on the player not being loaded yet.
    Player::loadComplete();
}

bool SaveManager::saveFort(int slot) {
    // Valid slots run from 0 to NUM_SLOTS - 1. Checking first matters because SaveFormat::write
    // may number missions even when it fails.
    if (slot < 0 || slot >= SaveManagerCookies::NUM_SLOTS) {
        Utils::logError("No save slot " + std::to_string(slot));
        return false;
    }
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    auto doc = SaveFormat::write(slot, now);
    if (!doc) return false;
    return SaveManagerCookies::saveFort(*doc, slot);
}

bool SaveManager::loadFort(int slot) {
    // A hostile save may hold a repair for every one of thousands of elements: each kind is logged
    // a few times, then counted.
    LogScope quieter;
    XmlPtr xml = SaveManagerCookies::loadFort(slot, true);
    if (!xml) {
        Utils::logError("No fort xml to load.");
        return false;
    }
    auto game = SaveFormat::read(xml->document_element(), slot);
    if (!game) {
        Utils::logError("Saved game in slot " + std::to_string(slot) + " cannot be loaded; nothing changed.");
        Notice::show(SaveManagerCookies::CORRUPT_SAVE_NOTICE, true);
        return false;
    }
    // Reached only with a game that SaveFormat::read has accepted; from here on the running game
    // changes.
    LoadFort::apply(*game);
    return true;
}

std::vector<XmlPtr> SaveManager::loadFortList() {
    return SaveManagerCookies::loadFortList();
}

}  // namespace tolvane2::game
