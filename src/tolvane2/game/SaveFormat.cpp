/*
 * Converts between the running game and its XML document in both directions. Writing walks the
 * fort, map and roster held by Context and builds the tree, or gives back null when something
 * essential is absent. Reading goes through one GameReader, whose parts run in a fixed order
 * (document, fort, squares, missions, survivors, items) and leave number sets, lookup tables and
 * counters for the later ones. Small damage is repaired and logged through Reader::note; damage
 * that leaves no playable game ends in an empty optional. The result is a plain SavedGame, so the
 * running game is not touched while reading.
 */
#include "tolvane2/game/SaveFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

#include "platform/text/Utf8.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/SaveManagerCookies.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareType.h"
#include "tolvane2/mission/Mission.h"
#include "tolvane2/mission/MissionRegistry.h"
#include "tolvane2/mission/MissionTech.h"

namespace tolvane2::game {

using fort::Pellin;

namespace {

// ---- Writing ----

void add(pugi::xml_node parent, const char* name, const std::string& value) {
    parent.append_child(name).append_child(pugi::node_pcdata).set_value(value.c_str());
}
void add(pugi::xml_node parent, const char* name, long long value) {
    add(parent, name, std::to_string(value));
}
void addFlag(pugi::xml_node parent, const char* name, bool value) {
    add(parent, name, std::string(value ? "1" : "0"));
}
// An empty text is written as the word "null", which optionalText reads back as empty, so a text
// that is itself "null" comes back empty.
std::string orNull(const std::string& text) {
    return text.empty() ? "null" : text;
}

// ---- Reading ----

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// What reading one document tells about it: every repair, naming the slot and figures only.
class Reader {
  public:
    explicit Reader(int slot) : slot_(slot) {}

    // `what` names the repair with its figures; a text from the save goes in `shown`, apart, so
    // that a flood of one repair collapses in the log as one kind whatever the texts.
    void note(const std::string& what, const std::string& shown = "") const {
        if (shown.empty()) {
            Utils::logError("Saved game in slot " + std::to_string(slot_) + ": " + what);
        } else {
            Utils::logError("Saved game in slot " + std::to_string(slot_) + ": " + what, shown);
        }
    }

    // A whole number; missing or empty reads 0, text that is no number is logged and reads 0.
    long long number(const pugi::xml_node& parent, const char* name) const {
        const std::string text = trimmed(parent.child(name).text().as_string());
        if (text.empty()) return 0;
        long long value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The end check refuses trailing characters: "12abc" stops after 12 and falls through to
        // the real-number attempt. A whole number too long for a long long also lands here, and
        // since its size is 1e15 or more it is read as 0.
        if (ec != std::errc() || end != text.data() + text.size()) {
            // A real where a whole number belongs is taken cut, as a number reads; anything else is 0.
            double real = 0;
            // from_chars also accepts "inf" and "nan", which isfinite turns away, and the 1e15
            // limit keeps the cast to long long in range. The cast drops the fraction: "7.9"
            // becomes 7 and "-7.9" becomes -7.
            auto [rend, rec] = std::from_chars(text.data(), text.data() + text.size(), real);
            if (rec == std::errc() && rend == text.data() + text.size() && std::isfinite(real) &&
                std::fabs(real) < 1e15) {
                note(std::string(name) + " is not a whole number; cut to " +
                     std::to_string(static_cast<long long>(real)));
                return static_cast<long long>(real);
            }
            note(std::string(name) + " is not a number; read as 0");
            return 0;
        }
        return value;
    }
    // Held to [low, high]; a value outside is logged.
    int ranged(const pugi::xml_node& parent, const char* name, long long low, long long high) const {
        // The bounds must themselves fit an int, since the result is cast to one after holding. A
        // missing element reads 0 and is held like a saved value: with a low of 1 it gives 1 and a
        // log line.
        long long value = number(parent, name);
        if (value < low || value > high) {
            const long long held = std::clamp(value, low, high);
            note(std::string(name) + " " + std::to_string(value) + " is outside " + std::to_string(low) +
                 " to " + std::to_string(high) + "; held to " + std::to_string(held));
            value = held;
        }
        return static_cast<int>(value);
    }
    // Flags written "1"; the fort's and survivor's flags are any text that reads as the number 1.
    bool numericFlag(const pugi::xml_node& parent, const char* name) const {
        // Reads "1", "1.0" and " 1 " as set; "2", "true" and an empty text are clear. Nothing is
        // logged for a text that is no number.
        const std::string text = trimmed(parent.child(name).text().as_string());
        double value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        return ec == std::errc() && end == text.data() + text.size() && value == 1;
    }
    // No trimming and no number parsing here: "1.0" or " 1" reads as clear, unlike in numericFlag.
    static bool exactFlag(const pugi::xml_node& parent, const char* name) {
        return std::string(parent.child(name).text().as_string()) == "1";
    }
    static std::string text(const pugi::xml_node& parent, const char* name) {
        return parent.child(name).text().as_string();
    }
    // None (empty) for an empty, blank or "null" text.
    static std::string optionalText(const pugi::xml_node& parent, const char* name) {
        auto value = Utils::reNull(std::string(parent.child(name).text().as_string()));
        return value ? *value : std::string();
    }

  private:
    int slot_;
};

constexpr long long MAX_NUMBER = 2147483647;

// Missions and survivors are numbered from their counters all game long; no game makes a million
// of either, so a counter that leaves less room than that above the ones still to number can only
// come from a damaged save, and would run past the top of an int in play.
constexpr long long ROOM_TO_PLAY = SaveFormat::ROOM_TO_PLAY;
// The top for what grows in play.
constexpr long long MAX_GROWING = MAX_NUMBER - ROOM_TO_PLAY;

// True when `toNumber` more numbers, and `room` beyond them, fit above the counter.
bool roomToCount(const Reader& r, const char* what, long long counter, std::size_t toNumber, long long room) {
    // The counter, the numbers to give and the room together must not pass MAX_NUMBER. A counter
    // exactly at the bound still passes; with a room of 0 its last number is then MAX_NUMBER
    // itself.
    if (counter <= MAX_NUMBER - room - static_cast<long long>(toNumber)) return true;
    r.note(std::string(what) + " counter " + std::to_string(counter) + " leaves no room to number " +
           std::to_string(toNumber) + " more");
    return false;
}

}  // namespace

std::size_t SaveFormat::maxSquares(const std::string& mapsize) {
    // The n by n cells of the city and a ring one cell wide round them, which is (n + 2) squared:
    // for n = 10 that is 100 + 40 + 4 = 144. It is an upper bound, since a square can cover
    // several cells and write() skips the outside squares.
    const auto n = static_cast<std::size_t>(map::Map::cellsPerSide(mapsize));
    return n * n + 4 * n + 4;
}

namespace {

// A text as the writer escapes it.
std::size_t escapedSize(const std::string& text) {
    std::size_t bytes = text.size();
    // An ampersand's entity has five characters and that of an angle bracket four, so four or
    // three are added to the one already counted: a five-byte text with one of each measures 12.
    for (const char c : text) bytes += c == '&' ? 4 : (c == '<' || c == '>') ? 3 : 0;
    return bytes;
}

}  // namespace

// read() refuses a game by this sum, so a new element in write() needs its bytes counted here as
// well. The flat figures are budgets per entry for tags and numbers; texts are added by their
// escaped length. With empty lists and a plain city name of 10 bytes the sum is 4096 + 20 = 4116.
std::size_t SaveFormat::savedBytesAtMost(const SavedGame& g) {
    // Each element at its longest, with its tags and figures; the city's name stands in the fort
    // and in the summary.
    std::size_t bytes = 4096 + 2 * escapedSize(g.cityName);
    bytes += g.techs.size() * 96;
    for (const auto& plot : g.plots) bytes += 64 + escapedSize(plot.first);
    for (const auto& title : g.tutorialList) bytes += 1 + escapedSize(title);
    bytes += g.squares.size() * 320;
    bytes += g.missions.size() * 384;
    for (const auto& p : g.pellins) {
        // The name is written back from its parts, with its nickname's quotes.
        bytes += 512 + escapedSize(p.pellinName) + 8 + escapedSize(p.howDied) + escapedSize(p.face) +
                 escapedSize(p.hair) + escapedSize(p.accessory) + escapedSize(p.outfit) +
                 escapedSize(p.npcValue);
    }
    for (const auto& item : g.items) bytes += 160 + (item.properName ? escapedSize(*item.properName) : 0);
    return bytes;
}

std::string SaveFormat::shownText(const std::string& text, std::size_t maxBytes) {
    return platform::text::printableText(text, maxBytes);
}

std::string SaveFormat::realText(double value) {
    // A value that is not finite, or one that fails to print, becomes "-1", which readMission
    // takes as no danger kept.
    if (!std::isfinite(value)) return "-1";
    if (value == 0) return "0";  // never "-0"
    char buf[64];
    // Without a precision, to_chars gives the shortest text that reads back to the same double,
    // and it ignores the locale, so the decimal mark is a point.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("-1");
}

// ---- Writing ----

std::unique_ptr<pugi::xml_document> SaveFormat::write(int slot, std::int64_t dateMs) {
    auto fortPtr = Context::fort;
    auto map = Context::map;
    auto roster = Context::pellinManager;
    if (!fortPtr || !map || map->allSquares.empty()) {
        Utils::logError("no squares before saving, aborting save.");
        return nullptr;
    }
    fort::Fort& f = *fortPtr;

    auto doc = std::make_unique<pugi::xml_document>();
    pugi::xml_node data = doc->append_child("data");
    add(data, "version", std::string(Config::VERSION));
    add(data, "randomSeed", static_cast<long long>(Utils::randomSeed()));
    add(data, "randomPointer", static_cast<long long>(Utils::randomPointer()));

    pugi::xml_node fortNode = data.append_child("fort");
    add(fortNode, "food", f.numFood());
    add(fortNode, "cityName", f.cityName);
    add(fortNode, "morale", f.morale());
    add(fortNode, "day", f.day);
    add(fortNode, "startDay", f.startDay);
    add(fortNode, "difficulty", f.difficulty);
    add(fortNode, "mapsize", f.mapsize);
    addFlag(fortNode, "rioting", f.rioting);
    addFlag(fortNode, "riotingCelebrating", f.riotingCelebrating);
    pugi::xml_node techList = fortNode.append_child("techList");
    for (const std::string& tech : mission::MissionTech::TECH_TYPES) {
        auto it = f.techProgress.find(tech);
        if (it == f.techProgress.end() || it->second == 0) continue;
        pugi::xml_node node = techList.append_child("tech");
        add(node, "type", tech);
        add(node, "progress", it->second);
    }
    pugi::xml_node plotList = fortNode.append_child("plotList");
    for (const auto& [key, day] : f.plotEventDays) {
        pugi::xml_node node = plotList.append_child("plot");
        add(node, "type", key);
        add(node, "day", day);
    }
    pugi::xml_node items = fortNode.append_child("equipment");
    for (const auto& item : f.equipment) {
        if (!item || !item->type) continue;
        pugi::xml_node node = items.append_child("equipment");
        add(node, "type", std::string(item->type->typeName));
        // 0 stands for nobody; items() takes any other number as the holder's pellinId.
        add(node, "pellinId", item->pellin ? item->pellin->pellinId : 0);
        add(node, "properName", item->properName ? orNull(*item->properName) : std::string("null"));
    }
    for (const std::string& score : fort::Fort::SCORES) {
        add(fortNode, ("score_" + score).c_str(), f.getScore(score));
    }
    // The titles are joined without escaping commas, and readTutorial splits on them, so a title
    // must not contain one.
    std::string tutorial;
    for (std::size_t i = 0; i < f.seenTutorialMessages.size(); ++i) {
        if (i > 0) tutorial += ",";
        tutorial += f.seenTutorialMessages[i];
    }
    add(fortNode, "tutorialList", tutorial);

    pugi::xml_node squares = data.append_child("squares");
    for (const auto& square : map->allSquares) {
        // readSquare does not accept the outside type, so these squares stay out of the save;
        // squares() makes sure there is room to number the ring again.
        if (!square || square->type() == map::MapSquareType::outside) continue;
        pugi::xml_node node = squares.append_child("square");
        add(node, "x", square->xIndex);
        add(node, "y", square->yIndex);
        add(node, "type", square->type()->gfxClass);
        add(node, "food", square->numFood);
        add(node, "pellins", square->numPellins);
        add(node, "equipment", square->numEquipment);
        add(node, "threat", square->numZombies());
        addFlag(node, "fortified", square->isFortified());
        addFlag(node, "hasZombieMob", square->hasZombieMob());
        addFlag(node, "scouted", square->isScouted());
        add(node, "safeUntilDay", square->safeUntilDay);
        add(node, "squareId", square->squareId);
    }

    pugi::xml_node missions = data.append_child("missions");
    for (const auto& m : f.missions) {
        if (!m) continue;
        pugi::xml_node node = missions.append_child("mission");
        add(node, "startDay", m->startDay);
        add(node, "daysRequired", m->daysRequired());
        add(node, "daysElapsed", m->daysElapsed);
        add(node, "dangerSaved", realText(m->dangerSaved));
        add(node, "numPellins", m->numPellins());
        // A mission without a numbered square could not be placed again on loading, so the whole
        // save is given up; the half-built document is freed with its unique_ptr.
        if (!m->square || m->square->squareId == 0) {
            Utils::logError("Tried to save mission " + m->toString() + " with invalid squareId");
            return nullptr;
        }
        add(node, "squareId", m->square->squareId);
        addFlag(node, "finished", m->finished);
        add(node, "type", m->qualifiedClassName());
        // A mission set up but not started has no number yet; its crew must be able to name it.
        if (m->missionId == 0) m->missionId = ++f.maxMissionId;
        add(node, "missionId", m->missionId);
    }

    if (!roster || roster->allPellins.empty()) {
        Utils::logError("no pellins while saving.");
        return nullptr;
    }
    pugi::xml_node pellins = data.append_child("pellins");
    for (const auto& p : roster->allPellins) {
        if (!p) continue;
        pugi::xml_node node = pellins.append_child("pellin");
        add(node, "pellinId", p->pellinId);
        add(node, "pellinName", p->pellinName());
        addFlag(node, "isMale", p->isMale);
        add(node, "howDied", orNull(p->howDied));
        add(node, "numMissions", p->numMissions);
        addFlag(node, "dead", p->dead);
        add(node, "face", orNull(p->face));
        add(node, "hair", orNull(p->hair));
        add(node, "accessory", orNull(p->accessory));
        add(node, "outfit", orNull(p->outfit));
        add(node, "npcValue", orNull(p->npcValue));
        auto m = p->mission();
        // 0 stands for free. The fort's missions were numbered in the loop above, so the crew of
        // one not yet started writes a number that readPellin can find.
        add(node, "missionId", m ? m->missionId : 0);
        pugi::xml_node stats = node.append_child("stats");
        // The skill's name becomes the element's name, so each entry of Pellin::SKILLS must be a
        // valid XML name; readPellin looks the figures up by the same names.
        for (const std::string& skill : Pellin::SKILLS) add(stats, skill.c_str(), p->getSkillRaw(skill));
    }

    // Numbering an unstarted mission above raises f.maxMissionId, so the counters are written
    // after the mission list; written earlier, the saved counter could lie below the highest
    // number in that list. They still land inside the fort node, where their place does not
    // matter, since fort() finds them by name.
    add(fortNode, "maxSquareId", f.maxSquareId);
    add(fortNode, "maxMissionId", f.maxMissionId);
    add(fortNode, "maxPellinId", f.maxPellinId);
    // The order the squares were fortified in, which breaks the ties of the nearest fort square the
    // zombies walk to; a save without it loads its fort in map order.
    std::string order;
    for (const auto& square : f.fortifiedSquares) {
        if (!square) continue;
        if (!order.empty()) order += ",";
        order += std::to_string(square->squareId);
    }
    add(fortNode, "fortifiedOrder", order);

    pugi::xml_node synopsis = data.append_child("synopsis");
    add(synopsis, "saveSlot", slot);
    add(synopsis, "food", f.numFood());
    add(synopsis, "pellins", roster->numLivingPellins());
    add(synopsis, "squares", f.numSquareChunks());
    add(synopsis, "day", f.day);
    add(synopsis, "morale", f.morale());
    add(synopsis, "cityName", f.cityName);
    add(synopsis, "date", static_cast<long long>(dateMs));
    return doc;
}

// ---- Reading ----

namespace {

// Reads one document a part at a time, each part with its own checks. What a later part needs of
// an earlier one (the city's size, the numbers in use, the counters) is kept here between them.
class GameReader {
  public:
    GameReader(const pugi::xml_node& data, int slot) : r_(slot), data_(data) {}

    bool document();
    bool fort();
    bool squares();
    bool missions();
    bool survivors();
    void items();
    SavedGame finish();

  private:
    bool atMost(const pugi::xml_node& list, const char* element, std::size_t cap, const char* what) const;
    bool atMostListed(const char* name, std::size_t cap, const char* what) const;
    void readRandom();
    void readFigures();
    void readTechs();
    void readPlots();
    void readTutorial();
    void readFortifiedOrder();
    bool readSquare(const pugi::xml_node& node, SavedSquare& s);
    bool readMission(const pugi::xml_node& node, SavedMission& m);
    void readPellin(const pugi::xml_node& node, SavedPellin& p);
    void dropMissionsWithoutCrew();
    const fort::EquipType* itemKind(const std::string& name) const;

    const Reader r_;
    const pugi::xml_node data_;
    pugi::xml_node fortNode_;
    SavedGame g_;
    // The counters are held as long long until finish() casts them, so that raising one or
    // checking the room above it is done in a type wider than an int.
    long long maxSquareId_ = 0;
    long long maxMissionId_ = 0;
    long long maxPellinId_ = 0;

    // The squares
    int n_ = 0;
    // One flag per city cell, row by row, n_ * n_ in all; set for the cells of each square that is
    // kept.
    std::vector<bool> taken_;
    std::set<int> squareIds_;
    bool mobSeen_ = false;
    // Pointers into g_.squares by square number; the vector must not grow once this is filled, or
    // they would dangle.
    std::map<int, const SavedSquare*> squareById_;

    // The missions, and how many living survivors work on each
    std::set<int> missionIds_;
    std::set<int> squaresWithMission_;
    // Gives, by mission number, the index into both g_.missions and livingCrew_. The indexes are
    // out of date once dropMissionsWithoutCrew has replaced the list.
    std::map<int, std::size_t> missionById_;
    std::vector<int> livingCrew_;

    // The survivors
    std::set<int> pellinIds_;

    // x and y run from 1 to n_; for n_ = 10, the cell at x 3, y 2 is index 1 * 10 + 2 = 12. There
    // is no range check, so the caller tests the bounds first. The result is a proxy that can be
    // written through.
    std::vector<bool>::reference cellTaken(int x, int y) {
        return taken_[static_cast<std::size_t>((y - 1) * n_ + (x - 1))];
    }
};

// More entries than any game holds: the document is refused whole, without reading them.
bool GameReader::atMost(const pugi::xml_node& list, const char* element, std::size_t cap,
                        const char* what) const {
    // Counting stops at the first element past the cap, so the rest of a huge list is not even
    // walked. A missing list is a null node without children and passes.
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& node : list.children(element)) {
        if (++count > cap) {
            r_.note("more than " + std::to_string(cap) + " " + what + ", which no game holds");
            return false;
        }
    }
    return true;
}

// The same for a list written as one text, its entries joined by commas.
bool GameReader::atMostListed(const char* name, std::size_t cap, const char* what) const {
    const char* list = fortNode_.child(name).text().as_string();
    // A list has one entry more than it has commas, so it passes while the commas are fewer than
    // the cap: with a cap of 3, "a,b,c" has two and passes, "a,b,c,d" has three and is refused.
    // The text is scanned in place, without a copy.
    std::size_t commas = 0;
    for (const char* c = list; *c; ++c) commas += *c == ',';
    if (commas < cap) return true;
    r_.note("more than " + std::to_string(cap) + " " + what + ", which no game holds");
    return false;
}

bool GameReader::document() {
    if (!data_ || std::string(data_.name()) != "data") {
        r_.note("the document is not a saved game");
        return false;
    }
    fortNode_ = data_.child("fort");
    if (!fortNode_) {
        r_.note("no fort");
        return false;
    }
    return true;
}

// ---- The fort: the generator, its figures, tables and counters (its items come last) ----

bool GameReader::fort() {
    // The four list lengths are checked before a single entry is read. Past this point the fort
    // part repairs what it finds and no longer refuses the game.
    if (!atMost(fortNode_.child("techList"), "tech", SaveFormat::MAX_LISTED, "research entries") ||
        !atMost(fortNode_.child("plotList"), "plot", SaveFormat::MAX_LISTED, "story keys") ||
        !atMost(fortNode_.child("equipment"), "equipment", SaveFormat::MAX_ITEMS, "items") ||
        !atMostListed("tutorialList", SaveFormat::MAX_LISTED, "tutorial titles"))
        return false;
    readRandom();
    // Has to run before readPlots, which holds story days to g_.day, and before squares(), which
    // sizes the city by the map size found here.
    readFigures();
    readTechs();
    readPlots();
    for (const std::string& score : fort::Fort::SCORES) {
        g_.scores.emplace_back(score, r_.ranged(fortNode_, ("score_" + score).c_str(), 0, MAX_GROWING));
    }
    readTutorial();
    maxSquareId_ = r_.ranged(fortNode_, "maxSquareId", 0, MAX_NUMBER);
    maxMissionId_ = r_.ranged(fortNode_, "maxMissionId", 0, MAX_NUMBER);
    maxPellinId_ = r_.ranged(fortNode_, "maxPellinId", 0, MAX_NUMBER);
    return true;
}

void GameReader::readRandom() {
    // The seed is an unsigned 32-bit number: read it wide, then keep its low 32 bits.
    long long seed = r_.number(data_, "randomSeed");
    if (seed < 0 || seed > 4294967295LL) r_.note("randomSeed is outside 32 bits; cut");
    // A seed outside the range wraps to its low bits, so -1 becomes 4294967295, while a pointer
    // outside it starts again at 0.
    g_.randomSeed = static_cast<std::uint32_t>(static_cast<unsigned long long>(seed) & 0xFFFFFFFFull);
    long long pointer = r_.number(data_, "randomPointer");
    if (pointer < 0 || pointer > 4294967295LL) {
        r_.note("randomPointer " + std::to_string(pointer) + " is outside 32 bits; read as 0");
        pointer = 0;
    }
    g_.randomPointer = static_cast<std::uint32_t>(pointer);
}

void GameReader::readFigures() {
    g_.food = r_.ranged(fortNode_, "food", 0, SaveFormat::MAX_STOCK);
    g_.cityName = Reader::text(fortNode_, "cityName");
    g_.morale = r_.ranged(fortNode_, "morale", 0, 100);
    // Read before startDay, whose top is lowered by it so that the two add up to at most
    // MAX_GROWING.
    g_.day = r_.ranged(fortNode_, "day", 1, MAX_GROWING);
    // The calendar's date is its start day and the day added up.
    g_.startDay = r_.ranged(fortNode_, "startDay", 0, MAX_GROWING - g_.day);
    const std::string difficulty = Reader::text(fortNode_, "difficulty");
    const auto& known = DifficultyManager::DIFFICULTIES;
    if (std::find(known.begin(), known.end(), difficulty) != known.end()) {
        g_.difficulty = difficulty;
    } else {
        r_.note("unknown difficulty; the normal one is used");
        g_.difficulty = DifficultyManager::MODE_NORMAL;
    }
    const std::string mapsize = Reader::text(fortNode_, "mapsize");
    if (std::find(map::Map::MAPSIZES.begin(), map::Map::MAPSIZES.end(), mapsize) !=
        map::Map::MAPSIZES.end()) {
        g_.mapsize = mapsize;
    } else {
        r_.note("unknown map size; the normal one is used");
        g_.mapsize = map::Map::MAPSIZE_10x10;
    }
    g_.rioting = r_.numericFlag(fortNode_, "rioting");
    g_.riotingCelebrating = r_.numericFlag(fortNode_, "riotingCelebrating");
}

void GameReader::readTechs() {
    const auto& known = mission::MissionTech::TECH_TYPES;
    std::set<std::string> seen;
    for (const auto& tech : fortNode_.child("techList").children("tech")) {
        const std::string type = Reader::text(tech, "type");
        if (std::find(known.begin(), known.end(), type) == known.end()) {
            r_.note("unknown research left out");
            continue;
        }
        if (!seen.insert(type).second) {
            r_.note("research listed twice; the first is kept");
            continue;
        }
        g_.techs.emplace_back(type, r_.ranged(tech, "progress", 0, 100));
    }
}

void GameReader::readPlots() {
    std::set<std::string> seen;
    for (const auto& plot : fortNode_.child("plotList").children("plot")) {
        const std::string type = Reader::text(plot, "type");
        if (type.empty()) {
            r_.note("story key without a name left out");
            continue;
        }
        if (!seen.insert(type).second) {
            r_.note("story key listed twice; the first is kept");
            continue;
        }
        // Read with number rather than ranged because the two ends are treated differently: a day
        // below 1 drops the entry, a day past g_.day is held to it. With g_.day at 30, a saved 45
        // becomes 30, and a saved 0 or a missing day is left out.
        long long day = r_.number(plot, "day");
        if (day < 1) {
            r_.note("story key day " + std::to_string(day) + " before day 1; left out");
            continue;
        }
        if (day > g_.day) {
            r_.note("story key day " + std::to_string(day) + " after the game's day " +
                    std::to_string(g_.day) + "; held to it");
            day = g_.day;
        }
        g_.plots.emplace_back(type, static_cast<int>(day));
    }
}

void GameReader::readTutorial() {
    const std::string list = Reader::text(fortNode_, "tutorialList");
    std::size_t start = 0;
    // The text "a,b" gives two entries and an empty text gives one empty entry, since the piece is
    // stored before the search for a comma ends the loop.
    while (true) {
        const std::size_t comma = list.find(',', start);
        g_.tutorialList.push_back(
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

// ---- The squares: every city cell exactly once ----

bool GameReader::squares() {
    n_ = map::Map::cellsPerSide(g_.mapsize);
    // Both caps depend on the map size found by fort(): for n_ = 10, at most 144 squares and 100
    // entries in the fortifying order.
    if (!atMost(data_.child("squares"), "square", SaveFormat::maxSquares(g_.mapsize), "squares") ||
        !atMostListed("fortifiedOrder", static_cast<std::size_t>(n_ * n_), "squares in the fortifying order"))
        return false;
    taken_.assign(static_cast<std::size_t>(n_ * n_), false);
    std::vector<std::size_t> unnumbered;
    for (const auto& node : data_.child("squares").children("square")) {
        SavedSquare s;
        if (!readSquare(node, s)) continue;
        // Numbers for these are given out later, once the highest number in use is known. The
        // index is noted rather than a pointer, because g_.squares still grows and may move.
        if (s.squareId == 0) unnumbered.push_back(g_.squares.size());
        g_.squares.push_back(s);
    }
    // Checked before the holes are filled, since afterwards the list would hold rubble for each
    // cell and a save without squares would pass as a city.
    if (g_.squares.empty()) {
        r_.note("no squares");
        return false;
    }
    int holes = 0;
    for (int y = 1; y <= n_; ++y) {
        for (int x = 1; x <= n_; ++x) {
            if (cellTaken(x, y)) continue;
            SavedSquare rubble;
            rubble.x = x;
            rubble.y = y;
            rubble.type = map::MapSquareType::rubble;
            unnumbered.push_back(g_.squares.size());
            g_.squares.push_back(rubble);
            ++holes;
        }
    }
    if (holes > 0) r_.note(std::to_string(holes) + " city cells had no square; filled with rubble");
    // std::set is ordered, so rbegin is the highest number in use; a counter left below it could
    // hand out a number twice.
    if (!squareIds_.empty() && *squareIds_.rbegin() > maxSquareId_) {
        r_.note("square counter " + std::to_string(maxSquareId_) + " is below the highest square number " +
                std::to_string(*squareIds_.rbegin()) + "; raised");
        maxSquareId_ = *squareIds_.rbegin();
    }
    // The unnumbered squares and then the forest ring round the city take the numbers above the
    // counter; a counter with no room left for them would run past the top of an int.
    const auto ring = static_cast<std::size_t>(4 * n_ + 4);
    // For n_ = 10 the ring needs 4 * 10 + 4 = 44 numbers, so with no unnumbered squares a counter
    // above 2147483603 refuses the game. The ring gets no numbers here; the check just keeps room
    // for them.
    if (!roomToCount(r_, "square", maxSquareId_, unnumbered.size() + ring, 0)) return false;
    for (std::size_t index : unnumbered) g_.squares[index].squareId = static_cast<int>(++maxSquareId_);
    // The numbers are final and distinct from here on, so each square gets its own key;
    // readFortifiedOrder and readMission look squares up in this map.
    for (const auto& s : g_.squares) squareById_[s.squareId] = &s;
    readFortifiedOrder();
    return true;
}

// False when the square is left out.
bool GameReader::readSquare(const pugi::xml_node& node, SavedSquare& s) {
    // Nearly the whole int range is let through so that the note below can name the saved
    // position; holding the figures to the city would move a stray square onto a cell it was not
    // saved on.
    s.x = r_.ranged(node, "x", -MAX_NUMBER, MAX_NUMBER);
    s.y = r_.ranged(node, "y", -MAX_NUMBER, MAX_NUMBER);
    const std::string gfx = Reader::text(node, "type");
    s.type = nullptr;
    for (const auto* type : map::MapSquareType::types) {
        // The loop runs on after a match, so the last of several types with the same gfxClass
        // wins. The outside type is passed over, which makes a square saved as one an unknown
        // type.
        if (type->gfxClass == gfx && type != map::MapSquareType::outside) s.type = type;
    }
    if (!s.type) {
        Utils::logError("Unknown square type:", SaveFormat::shownText(gfx, 40));
        s.type = map::MapSquareType::rubble;
    }
    // x and y name the corner with the lowest coordinates. A type two cells wide in a city with n_
    // = 10 may start at x = 9 at most, since 10 - (2 - 1) = 9.
    const int wide = s.type->squaresWide, high = s.type->squaresHigh;
    // Compared this way round so that a coordinate at the top of an int cannot overflow.
    if (s.x < 1 || s.y < 1 || s.x > n_ - (wide - 1) || s.y > n_ - (high - 1)) {
        r_.note("square at " + std::to_string(s.x) + "," + std::to_string(s.y) + " is outside the " +
                std::to_string(n_) + " by " + std::to_string(n_) + " city; left out");
        return false;
    }
    // The overlap is settled before a cell is marked, so a refused square leaves no marks and any
    // free cells under it can still be filled. The bounds check above must come first, as
    // cellTaken has none of its own.
    bool overlaps = false;
    for (int dy = 0; dy < high; ++dy)
        for (int dx = 0; dx < wide; ++dx) overlaps = overlaps || cellTaken(s.x + dx, s.y + dy);
    if (overlaps) {
        r_.note("square at " + std::to_string(s.x) + "," + std::to_string(s.y) +
                " lies on a taken cell; left out");
        return false;
    }
    for (int dy = 0; dy < high; ++dy)
        for (int dx = 0; dx < wide; ++dx) cellTaken(s.x + dx, s.y + dy) = true;
    s.food = r_.ranged(node, "food", 0, SaveFormat::MAX_STOCK);
    s.pellins = r_.ranged(node, "pellins", 0, SaveFormat::MAX_STOCK);
    s.equipment = r_.ranged(node, "equipment", 0, SaveFormat::MAX_STOCK);
    s.threat = r_.ranged(node, "threat", 0, SaveFormat::MAX_STOCK);
    s.fortified = Reader::exactFlag(node, "fortified");
    s.scouted = Reader::exactFlag(node, "scouted");
    s.hasZombieMob = Reader::exactFlag(node, "hasZombieMob");
    // One horde at most is kept, and none on a fortified square. Squares are read in document
    // order, so the first acceptable horde wins; one dropped for standing on a fortified square
    // does not set mobSeen_, and a later one can still be kept.
    if (s.hasZombieMob && (mobSeen_ || s.fortified)) {
        r_.note(std::string(mobSeen_ ? "a second horde" : "a horde on a fortified square") + " at " +
                std::to_string(s.x) + "," + std::to_string(s.y) + "; dropped");
        s.hasZombieMob = false;
    }
    mobSeen_ = mobSeen_ || s.hasZombieMob;
    s.safeUntilDay = r_.ranged(node, "safeUntilDay", 0, MAX_NUMBER);
    s.squareId = r_.ranged(node, "squareId", 0, MAX_NUMBER);
    // The first user keeps the number, because missions and the fortifying order refer to squares
    // by it; the later square goes back to 0 and is numbered by squares().
    if (s.squareId != 0 && !squareIds_.insert(s.squareId).second) {
        r_.note("square number " + std::to_string(s.squareId) + " used twice; the later one renumbered");
        s.squareId = 0;
    }
    return true;
}

void GameReader::readFortifiedOrder() {
    const std::string list = Reader::text(fortNode_, "fortifiedOrder");
    std::set<int> listed;
    // start moves past the comma before the entry is checked, so `continue` cannot loop on the
    // same one. An empty text gives no entries, while "5,,7" has an empty one in the middle that
    // is noted and left out.
    for (std::size_t start = 0; start < list.size();) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        const std::string item = list.substr(start, comma - start);
        start = comma + 1;
        int id = 0;
        auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), id);
        const auto square = squareById_.find(id);
        // The tests run left to right: a number without a square is ruled out before `second` is
        // read, and the insert comes last so that a refused entry does not count as listed.
        if (ec != std::errc() || end != item.data() + item.size() || square == squareById_.end() ||
            !square->second->fortified || !listed.insert(id).second) {
            r_.note("fortifying order names no fortified square, or one twice; left out:",
                    SaveFormat::shownText(item, 20));
            continue;
        }
        g_.fortifiedOrder.push_back(id);
    }
}

// ---- The missions: each on a square of the city ----

bool GameReader::missions() {
    if (!atMost(data_.child("missions"), "mission", SaveFormat::MAX_MISSIONS, "missions")) return false;
    std::vector<std::size_t> unnumbered;
    for (const auto& node : data_.child("missions").children("mission")) {
        SavedMission m;
        if (!readMission(node, m)) continue;
        if (m.missionId == 0) unnumbered.push_back(g_.missions.size());
        g_.missions.push_back(m);
    }
    if (!missionIds_.empty() && *missionIds_.rbegin() > maxMissionId_) {
        r_.note("mission counter " + std::to_string(maxMissionId_) + " is below the highest mission number " +
                std::to_string(*missionIds_.rbegin()) + "; raised");
        maxMissionId_ = *missionIds_.rbegin();
    }
    if (!roomToCount(r_, "mission", maxMissionId_, unnumbered.size(), ROOM_TO_PLAY)) return false;
    for (std::size_t index : unnumbered) g_.missions[index].missionId = static_cast<int>(++maxMissionId_);
    for (std::size_t i = 0; i < g_.missions.size(); ++i) missionById_[g_.missions[i].missionId] = i;
    livingCrew_.assign(g_.missions.size(), 0);
    return true;
}

// False when the mission is left out.
bool GameReader::readMission(const pugi::xml_node& node, SavedMission& m) {
    // The number is read here but entered in missionIds_ near the end, so a mission left out for
    // another reason does not block its number for a later one.
    const int missionId = r_.ranged(node, "missionId", 0, MAX_NUMBER);
    // Left out without a log line: write() stores finished missions that are still in the fort's
    // list, so this is no damage.
    if (r_.numericFlag(node, "finished")) return false;
    m.squareId = r_.ranged(node, "squareId", 0, MAX_NUMBER);
    if (squareById_.find(m.squareId) == squareById_.end()) {
        Utils::logError("Square was null for mission during load: " + std::to_string(m.squareId));
        return false;
    }
    m.type = Reader::text(node, "type");
    const std::string prefix = mission::MissionRegistry::PACKAGE + "::";
    // The type must be the registry's package, two colons and a registered name. The prefix is
    // compared first, so that substr is not asked to start past the end of a shorter text, which
    // would throw.
    if (m.type.compare(0, prefix.size(), prefix) != 0 ||
        !mission::MissionRegistry::isRegistered(m.type.substr(prefix.size()))) {
        Utils::logError("Unrecognized mission class:", SaveFormat::shownText(m.type, 60));
        return false;
    }
    if (!squaresWithMission_.insert(m.squareId).second) {
        r_.note("a second mission on square " + std::to_string(m.squareId) + "; left out");
        return false;
    }
    // The days to go are the days required less those run: both held so that neither that nor a
    // day more or less can overflow.
    m.daysRequired = r_.ranged(node, "daysRequired", -1, ROOM_TO_PLAY);
    // A strike takes a day off a mission's count, which can take it below 0.
    m.daysElapsed = r_.ranged(node, "daysElapsed", -MAX_GROWING, MAX_GROWING);
    // -1 marks a mission set up but not started, as dropMissionsWithoutCrew reads it; a start
    // later than today is held to today.
    m.startDay = r_.ranged(node, "startDay", -1, g_.day);
    const std::string text = trimmed(node.child("dangerSaved").text().as_string());
    double danger = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), danger);
    // from_chars reports an error for an empty text, so that case is picked out first and counts
    // as 0 without a note.
    if (text.empty()) {
        danger = 0;
    } else if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(danger)) {
        r_.note("mission danger is not a number; none is kept");
        danger = -1;
    }
    // -1 is the mark for no saved danger and passes untouched. Otherwise 120 is held to 100, while
    // -5 becomes -1 and so counts as none.
    if (danger != -1 && (danger < 0 || danger > 100)) {
        r_.note("mission danger " + SaveFormat::realText(danger) + " is outside 0 to 100; " +
                (danger < 0 ? "none is kept" : "held to 100"));
        danger = danger < 0 ? -1 : 100;
    }
    m.dangerSaved = danger;
    m.missionId = missionId;
    if (m.missionId != 0 && !missionIds_.insert(m.missionId).second) {
        r_.note("mission number " + std::to_string(m.missionId) + " used twice; the later one left out");
        // The square was claimed above; it is given back so that a later mission can stand on it.
        squaresWithMission_.erase(m.squareId);
        return false;
    }
    return true;
}

// ---- The survivors: each free or on a mission ----

bool GameReader::survivors() {
    if (!atMost(data_.child("pellins"), "pellin", SaveFormat::MAX_PELLINS, "survivors")) return false;
    std::vector<std::size_t> unnumbered;
    for (const auto& node : data_.child("pellins").children("pellin")) {
        SavedPellin p;
        readPellin(node, p);
        if (p.pellinId == 0) unnumbered.push_back(g_.pellins.size());
        g_.pellins.push_back(std::move(p));
    }
    if (g_.pellins.empty()) {
        r_.note("no survivors");
        return false;
    }
    if (!pellinIds_.empty() && *pellinIds_.rbegin() > maxPellinId_) {
        r_.note("survivor counter " + std::to_string(maxPellinId_) +
                " is below the highest survivor number " + std::to_string(*pellinIds_.rbegin()) + "; raised");
        maxPellinId_ = *pellinIds_.rbegin();
    }
    if (!roomToCount(r_, "survivor", maxPellinId_, unnumbered.size(), ROOM_TO_PLAY)) return false;
    for (std::size_t index : unnumbered) g_.pellins[index].pellinId = static_cast<int>(++maxPellinId_);
    // Runs once all survivors are read, because any of them may be the one living member of a
    // crew.
    dropMissionsWithoutCrew();
    return true;
}

void GameReader::readPellin(const pugi::xml_node& node, SavedPellin& p) {
    p.pellinId = r_.ranged(node, "pellinId", 0, MAX_NUMBER);
    p.pellinName = Reader::text(node, "pellinName");
    p.dead = r_.numericFlag(node, "dead");
    p.isMale = r_.numericFlag(node, "isMale");
    p.numMissions = r_.ranged(node, "numMissions", 0, MAX_GROWING);
    p.howDied = Reader::optionalText(node, "howDied");
    p.face = Reader::optionalText(node, "face");
    p.hair = Reader::optionalText(node, "hair");
    p.accessory = Reader::optionalText(node, "accessory");
    p.outfit = Reader::optionalText(node, "outfit");
    p.npcValue = Reader::optionalText(node, "npcValue");
    // Every survivor's card shows a face and a body: one saved without them is given the plainest
    // of his sex's looks (no draw: loading never moves the generator).
    if (p.face.empty()) {
        p.face = (p.isMale ? fort::Pellin::FACES_MALE : fort::Pellin::FACES_FEMALE).front();
        r_.note("survivor " + std::to_string(p.pellinId) + " saved without a face; given " + p.face);
    }
    if (p.hair.empty()) p.hair = "none";
    if (p.accessory.empty()) p.accessory = "none";
    if (p.outfit.empty()) p.outfit = "survivor";
    if (p.pellinId != 0 && !pellinIds_.insert(p.pellinId).second) {
        r_.note("survivor number " + std::to_string(p.pellinId) + " used twice; the later one renumbered");
        p.pellinId = 0;
    }
    const int missionId = r_.ranged(node, "missionId", 0, MAX_NUMBER);
    if (missionId > 0) {
        // Missions that were finished or left out are not in the map, so a survivor who names one
        // is not put on it and the load goes on.
        auto m = missionById_.find(missionId);
        if (m == missionById_.end()) {
            Utils::logError("Could not find pellin (" + std::to_string(p.pellinId) + ") mission (" +
                            std::to_string(missionId) + ") during load.");
        } else if (p.dead) {
            r_.note("dead survivor " + std::to_string(p.pellinId) + " on mission " +
                    std::to_string(missionId) + "; taken off it");
        } else {
            p.missionId = missionId;
            ++livingCrew_[m->second];
        }
    }
    const pugi::xml_node stats = node.child("stats");
    // stats[i] belongs to SKILLS[i], so the order of Pellin::SKILLS gives the figures their
    // meaning. A survivor saved without a stats element gets 0 for each skill, as a child of a
    // null node reads as empty.
    for (std::size_t i = 0; i < Pellin::SKILLS.size(); ++i) {
        p.stats[i] = r_.ranged(stats, Pellin::SKILLS[i].c_str(), 0, SaveFormat::MAX_RAW_SKILL);
    }
}

// A started mission nobody alive works on is dropped; whoever named it is free.
void GameReader::dropMissionsWithoutCrew() {
    std::set<int> dropped;
    // The missions to keep are copied to a new list rather than erased in place, so that index i
    // still matches livingCrew_.
    std::vector<SavedMission> kept;
    for (std::size_t i = 0; i < g_.missions.size(); ++i) {
        // A mission still being set up has startDay -1 and may stand without a crew. One with
        // startDay 3 and a crew count of 0 is dropped, including when the survivors who named it
        // are all dead, since those were not counted.
        if (g_.missions[i].startDay > -1 && livingCrew_[i] == 0) {
            r_.note("started mission " + std::to_string(g_.missions[i].missionId) +
                    " has no living crew; left out");
            dropped.insert(g_.missions[i].missionId);
            continue;
        }
        kept.push_back(g_.missions[i]);
    }
    g_.missions = std::move(kept);
    for (auto& p : g_.pellins) {
        if (dropped.count(p.missionId)) p.missionId = 0;
    }
}

// ---- The fort's items, read last: they name their holders ----

// The kind by its name or short name in any letter case; the pistol, noted, for an unknown one.
const fort::EquipType* GameReader::itemKind(const std::string& name) const {
    const std::string asked = lowerAscii(name);
    for (const auto* type : fort::EquipType::TYPES) {
        if (lowerAscii(type->typeName) == asked || lowerAscii(type->shortName()) == asked) return type;
    }
    r_.note("unknown item kind; a pistol instead:", SaveFormat::shownText(name, 40));
    return fort::EquipType::PISTOL;
}

void GameReader::items() {
    std::map<int, const SavedPellin*> pellinById;
    // The list of survivors is final here, so pointers into it hold while this method runs, and
    // survivors() has made the numbers distinct, so each holder is found by one key.
    for (const auto& p : g_.pellins) pellinById.emplace(p.pellinId, &p);
    // Survivors who already have an item: if two items name survivor 4, the first in the list
    // stays with that survivor and the second is kept unheld.
    std::set<int> holders;
    for (const auto& node : fortNode_.child("equipment").children("equipment")) {
        SavedItem item;
        item.type = itemKind(Reader::text(node, "type"));
        const int holder = r_.ranged(node, "pellinId", 0, MAX_NUMBER);
        if (holder != 0) {
            auto p = pellinById.find(holder);
            if (p == pellinById.end()) {
                r_.note("item held by missing survivor " + std::to_string(holder) + "; kept unheld");
            } else if (p->second->dead) {
                r_.note("item held by dead survivor " + std::to_string(holder) + "; kept unheld");
            } else if (!holders.insert(holder).second) {
                r_.note("survivor " + std::to_string(holder) + " holds a second item; kept unheld");
            } else {
                item.pellinId = holder;
            }
        }
        if (auto name = Utils::reNull(std::string(node.child("properName").text().as_string())))
            item.properName = *name;
        g_.items.push_back(std::move(item));
    }
}

SavedGame GameReader::finish() {
    // The casts lose nothing: the counters were read held to MAX_NUMBER, and roomToCount checked
    // the room before the squares, missions and survivors raised them.
    g_.maxSquareId = static_cast<int>(maxSquareId_);
    g_.maxMissionId = static_cast<int>(maxMissionId_);
    g_.maxPellinId = static_cast<int>(maxPellinId_);
    // g_ is a member, so a plain return would copy it; after the move the reader is spent and must
    // not be used again.
    return std::move(g_);
}

}  // namespace

std::optional<SavedGame> SaveFormat::read(const pugi::xml_node& data, int slot) {
    GameReader reader(data, slot);
    // The parts in the order each needs those before it: the city's size comes with the fort, the
    // missions stand on squares, the survivors work on missions and the items are held by survivors.
    if (!reader.document() || !reader.fort() || !reader.squares() || !reader.missions() ||
        !reader.survivors())
        return std::nullopt;
    reader.items();
    SavedGame game = reader.finish();
    // A game that could not be saved again and read back is no game to play on.
    if (const std::size_t bytes = savedBytesAtMost(game); bytes > SaveManagerCookies::MAX_XML_BYTES) {
        Reader(slot).note("the game would take up to " + std::to_string(bytes) + " bytes saved, more than " +
                          std::to_string(SaveManagerCookies::MAX_XML_BYTES) + "; refused");
        return std::nullopt;
    }
    return game;
}

}  // namespace tolvane2::game
