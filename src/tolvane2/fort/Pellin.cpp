/*
 * Models one survivor: his name, looks, skills and standing in the fort. His item and his mission
 * aren't stored in him; equipment() and findMission() search the lists of Context::fort on each
 * call, and the skill values, job title and status tests build on those two. A name is kept as
 * three optional parts, which the pellinName setter parses and makePellinName joins again. Because
 * of the lookups, skills and status can change without a call on the survivor himself, for example
 * when an item changes hands.
 */
#include "tolvane2/fort/Pellin.h"

#include <algorithm>
#include <cmath>

#include "tolvane2/Utils.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/PlotOther.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/mission/Mission.h"

namespace tolvane2::fort {

using game::Context;

// The order matters: orderedSkills() keeps it for equal values, so leading wins a tie. The list
// must not be empty, because highestSkill() takes the front of the ranking.
const std::vector<std::string> Pellin::SKILLS{SKILL_LEADING, SKILL_SOLDIERING, SKILL_SCAVENGING,
                                              SKILL_BUILDING, SKILL_SCIENCE};
const std::vector<std::string> Pellin::SKILLS_PLUS_NONE{SKILL_LEADING,  SKILL_SOLDIERING, SKILL_SCAVENGING,
                                                        SKILL_BUILDING, SKILL_SCIENCE,    SKILL_NONE};

const std::vector<std::string> Pellin::FACES_MALE{
    "face1",  "face2",  "face3",  "face4",  "face5",  "face6",  "face7",  "face8",  "face9",
    "face10", "face11", "face12", "face13", "face14", "face15", "face16", "face17", "face18",
    "face19", "face20", "face21", "face22", "face23", "face24", "face25", "face26", "face27",
    "face28", "face29", "face30", "face31", "face32", "face33", "face34", "face35", "face36"};

const std::vector<std::string> Pellin::FACES_FEMALE{
    "femaleface1",  "femaleface2",  "femaleface3",  "femaleface4", "femaleface5",
    "femaleface6",  "femaleface7",  "femaleface8",  "femaleface9", "femaleface10",
    "femaleface11", "femaleface12", "femaleface13", "femaleface14"};

const std::vector<std::string> Pellin::HAIR_MALE{"none",       "hairshort",    "hairlong",
                                                 "hairmohawk", "haircurly",    "hairslick",
                                                 "hairspiky",  "hairponytail", "hairmullet"};

const std::vector<std::string> Pellin::HAIR_FEMALE{
    "femalehairshort",    "femalehairlong",  "femalehairbob",      "femalehairponytail", "femalehairbun",
    "femalehaircurly",    "femalehairbraid", "femalehairpigtails", "femalehairpixie",    "femalehairwavy",
    "femalehairstraight", "femalehairbangs", "femalehairmessy"};

namespace {

// Repeats each label as often as its count, so an even pick from the finished list follows the
// weights and needs no weighted draw.
std::vector<std::string> weighted(std::initializer_list<std::pair<const char*, int>> entries) {
    std::vector<std::string> out;
    for (const auto& [label, count] : entries) {
        for (int i = 0; i < count; ++i) out.emplace_back(label);
    }
    return out;
}

}  // namespace

// Most survivors wear nothing special, so "none" carries the largest weight.
const std::vector<std::string> Pellin::ACCESSORIES_MALE = weighted({{"none", 18},
                                                                    {"accessoryglasses", 5},
                                                                    {"accessorysunglasses", 4},
                                                                    {"accessorybeard", 5},
                                                                    {"accessorymoustache", 4},
                                                                    {"accessorycap", 4},
                                                                    {"accessorybandana", 3},
                                                                    {"accessoryheadphones", 2},
                                                                    {"accessorycigar", 3},
                                                                    {"accessorybeanie", 3}});

// The counts add up to 46, so an even pick gives "none" 15 times in 46 and glasses 5 times in 46.
// Changing one count shifts the odds of all the others.
const std::vector<std::string> Pellin::ACCESSORIES_FEMALE = weighted({{"none", 15},
                                                                      {"femaleaccessoryglasses", 5},
                                                                      {"femaleaccessorysunglasses", 4},
                                                                      {"femaleaccessoryearrings", 5},
                                                                      {"femaleaccessoryheadband", 4},
                                                                      {"femaleaccessorycap", 4},
                                                                      {"femaleaccessoryscarf", 3},
                                                                      {"femaleaccessorynecklace", 3},
                                                                      {"accessoryheadphones", 3}});

// Hair that would show through a hat, the hat accessories and the hat items.
const std::vector<std::string> Pellin::HAIR_COLLISIONS_MALE{
    "hairlong",     "hairmohawk",       "hairspiky",       "hairponytail", "haircurly", "hairmohawk",
    "accessorycap", "accessorybandana", "accessorybeanie", "hatcowboy",    "hattophat"};

// Hair, accessory and item names share this one list, so an entry has to be spelled exactly like
// the name it stands for.
const std::vector<std::string> Pellin::HAIR_COLLISIONS_FEMALE{
    "femalehairlong",  "femalehairbun",  "femalehairponytail", "femalehairpigtails",
    "femalehairmessy", "femalehairwavy", "femaleaccessorycap", "femaleaccessoryheadband",
    "hatcowboy",       "hattophat"};

namespace {

// Parsing can leave a part as an empty string as well as unset, so the name code tests parts
// through this and treats both alike.
bool empty(const Pellin::Name& part) {
    return !part || part->empty();
}

// Splits at every separator, keeping empty pieces.
std::vector<std::string> splitAll(const std::string& text, char separator) {
    // The result has one piece more than there are separators, and so at least one, even for empty
    // text. Ann "Ace" Lee split at the quotes gives three pieces: Ann with a trailing space, Ace,
    // and Lee with a leading space.
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    while (true) {
        auto at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string withoutQuotes(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    return text;
}

Pellin::Name quotedPart(const std::string& piece) {
    return Utils::reNull(Utils::trimSpaces(piece));
}

// An unset part prints as null and a blank one as nothing, so a log line tells them apart.
std::string partText(const Pellin::Name& part) {
    return part ? *part : "null";
}

}  // namespace

// An id of 0 asks for a new one. Any other id is kept as it is and does not move the fort's
// counter, so the caller has to keep the two in step.
Pellin::Pellin(const Name& pellinName, bool isMale, int numMissions, int pellinId, std::string howDied,
               bool dead, std::string face, std::string hair, std::string accessory, std::string outfit,
               std::string npcValue)
    : numMissions(numMissions),
      dead(dead),
      isMale(isMale),
      howDied(std::move(howDied)),
      pellinId(pellinId),
      face(std::move(face)),
      hair(std::move(hair)),
      accessory(std::move(accessory)),
      outfit(std::move(outfit)),
      npcValue(std::move(npcValue)) {
    // The this-> is needed, since the parameter of the same name hides the setter. A missing name
    // is logged there and becomes "Survivor".
    this->pellinName(pellinName);
    if (this->pellinId == 0) {
        // Without a fort (the new-game screen) the leader is number 1; the fort's counter starts there.
        auto fort = Context::fort;
        this->pellinId = fort ? ++fort->maxPellinId : 1;
    }
}

// ---- Names ----

std::string Pellin::makePellinName(const Name& firstName, const Name& nickName, const Name& lastName) {
    // Spaces go only between parts that exist: Ann, Ace and Lee give Ann "Ace" Lee, while Ace and
    // Lee alone give "Ace" Lee. The quotes round the nickname are what lets the setter find it
    // again.
    bool hasFirst = !empty(firstName);
    bool hasLast = !empty(lastName);
    std::string middle;
    if (!empty(nickName)) {
        middle = "\"" + *nickName + "\"";
        if (hasFirst) middle = " " + middle;
        if (hasLast) middle += " ";
    } else if (hasFirst && hasLast) {
        middle = " ";
    }
    std::string full = Utils::trimSpaces(firstName.value_or("") + middle + lastName.value_or(""));
    // Callers can count on a name that isn't empty; the setter falls back to the same word.
    if (full.empty()) {
        Utils::logError("Couldn't generate full name for pellin (" + partText(firstName) + "/" +
                        partText(nickName) + "/" + partText(lastName) + ")");
        return "Survivor";
    }
    return full;
}

std::string Pellin::pellinName() const {
    return makePellinName(firstName, nickName, lastName);
}

void Pellin::pellinName(const Name& fullName) {
    // All three parts are cleared first, so nothing of an earlier name survives when the new one
    // has fewer parts.
    firstName.reset();
    nickName.reset();
    lastName.reset();
    if (fullName) {
        const std::string& text = *fullName;
        auto quoted = splitAll(text, '"');
        // Three pieces mean exactly two quote marks. This way keeps names of several words whole:
        // Mary Jane "MJ" Smith gives the first name Mary Jane, which splitting at spaces would
        // break up.
        if (quoted.size() == 3) {
            firstName = quotedPart(quoted[0]);
            nickName = quotedPart(quoted[1]);
            lastName = quotedPart(quoted[2]);
        } else {
            // Names without a quoted pair are split at spaces. The first word is the first name
            // and the rest the last name, so Ann van Dyke gives Ann and van Dyke.
            auto words = splitAll(text, ' ');
            std::string first = words.size() > 0 ? words[0] : "";
            std::string second = words.size() > 1 ? words[1] : "";
            std::string rest;
            for (std::size_t i = 2; i < words.size(); ++i) rest += (i > 2 ? " " : "") + words[i];
            // Reached with a quote mark only if the text doesn't hold exactly two of them. A name
            // that opens with one starts with the nickname and has no first name.
            if (!first.empty() && first.front() == '"') {
                nickName = withoutQuotes(first);
                lastName = second + " " + rest;
            } else if (!second.empty() && second.front() == '"') {
                firstName = first;
                nickName = withoutQuotes(second);
                lastName = rest;
            } else {
                firstName = first;
                lastName = second + " " + rest;
            }
        }
        // The joins above leave spaces behind: a single word such as Ann gives a last name of one
        // space, which becomes an empty string here. It stays set, so later tests have to look for
        // blank as well as unset.
        if (firstName) firstName = Utils::trimSpaces(*firstName);
        if (nickName) nickName = Utils::trimSpaces(*nickName);
        if (lastName) lastName = Utils::trimSpaces(*lastName);
    }
    if (empty(firstName) && empty(nickName) && empty(lastName)) {
        Utils::logError("Failed to parse any pellin name from " + fullName.value_or("null"));
        firstName = "Survivor";
    }
}

std::string Pellin::casualName() const {
    // The nickname wins over everything else. A first name listed in TITLE_NAMES stands alone,
    // without the last name.
    if (!empty(nickName)) return *nickName;
    if (!empty(firstName)) {
        const auto& titles = PellinManager::TITLE_NAMES;
        bool titled = std::find(titles.begin(), titles.end(), *firstName) != titles.end();
        if (lastName && !titled) return *firstName + " " + *lastName;
        return *firstName;
    }
    return lastName.value_or("");
}

std::string Pellin::formalName() const {
    // The job follows the highest skill with bonuses counted, so picking up or losing an item can
    // change this title.
    return getJobName(highestSkill()) + " " + pellinName();
}

std::string Pellin::getJobName(const std::string& skill) {
    if (skill == SKILL_LEADING) return "Leader";
    if (skill == SKILL_SCAVENGING) return "Scavenger";
    if (skill == SKILL_SOLDIERING) return "Soldier";
    if (skill == SKILL_BUILDING) return "Builder";
    if (skill == SKILL_SCIENCE) return "Scientist";
    // An unknown skill is logged but still gets a usable title; "none" and an empty skill are
    // normal and pass silently.
    if (skill != SKILL_NONE && !skill.empty()) Utils::logError("Unknown skill", skill);
    return "Survivor";
}

// ---- Skills ----

int Pellin::getSkillRaw(const std::string& skill) const {
    // Looks the skill up with find, so reading a skill he never gained gives 0 without adding an
    // entry to the map.
    auto it = stats.find(skill);
    return it == stats.end() ? 0 : it->second;
}

void Pellin::adjustSkill(const std::string& stat, int value) {
    // The stored value has no bounds; only getSkillValue() clamps. A raw 130 lowered by 20 is 110
    // and still counts as 100.
    stats[stat] = getSkillRaw(stat) + value;
}

int Pellin::getSkillValue(const std::string& skill) const {
    // The raw value, the bonus of the item he holds and the story bonus are added up before the
    // clamp, so a raw 95 with an item bonus of 10 gives 100, and a penalty can't push the result
    // below 0.
    int value = getSkillRaw(skill);
    if (auto item = equipment()) value += item->type->getBonus(skill);
    value += events::plot::PlotOther::getSkillBonus(skill);
    return std::clamp(value, 0, 100);
}

int Pellin::getSkillLevel(const std::string& skill) const {
    // Ten points make a level and the remainder is dropped: 37 is level 3, and 100 is level 10,
    // the highest.
    return getSkillValue(skill) / 10;
}

int Pellin::getDiminishingPower(double value) {
    double x = std::clamp(value, 0.0, 100.0);
    // Written as a negated test so that NaN, which passes through the clamp, also gives 0 and
    // never reaches the cast to int.
    if (!(x > 0)) return 0;
    // 16.5 makes 100 give exactly 30.
    return static_cast<int>(std::floor(x / (0.3 * x + 25) * 16.5 + 0.5));
}

int Pellin::getDiminishingSkillPower(const std::string& skill) const {
    return getDiminishingPower(getSkillValue(skill));
}

int Pellin::totalSkill() const {
    // Adds five values of 0 to 100 each, bonuses included, so the total lies between 0 and 500.
    int total = 0;
    for (const auto& skill : SKILLS) total += getSkillValue(skill);
    return total;
}

std::vector<std::string> Pellin::orderedSkills() const {
    // The values are read once before sorting, since each getSkillValue() call searches the fort's
    // equipment and the comparison would repeat that many times.
    std::vector<std::pair<std::string, int>> values;
    for (const auto& skill : SKILLS) values.emplace_back(skill, getSkillValue(skill));
    // Equal values keep the skill-key order.
    std::stable_sort(values.begin(), values.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> ordered;
    for (const auto& [skill, value] : values) ordered.push_back(skill);
    return ordered;
}

std::string Pellin::highestSkill() const {
    std::string best = orderedSkills().front();
    // A best value under 10 is level 0 and counts as no skill at all, so such a survivor is titled
    // "Survivor".
    return getSkillLevel(best) >= 1 ? best : SKILL_NONE;
}

int Pellin::highestLevel() const {
    std::string best = highestSkill();
    return best == SKILL_NONE ? 0 : getSkillLevel(best);
}

// ---- Looked up ----

std::shared_ptr<Equipment> Pellin::equipment() const {
    auto fort = Context::fort;
    if (!fort) return nullptr;
    // The holder is matched by object, not by id or name, and the first match wins. An item must
    // therefore point at the very survivor in the roster.
    for (const auto& item : fort->equipment) {
        if (item && item->pellin.get() == this) return item;
    }
    return nullptr;
}

// An unfinished mission is preferred to a finished one, and among equals the first in the fort's
// list wins. A finished mission is returned when it is the only kind that holds him.
std::shared_ptr<mission::Mission> Pellin::findMission(bool logConflicts) const {
    auto fort = Context::fort;
    if (!fort) return nullptr;
    std::shared_ptr<mission::Mission> found;
    for (const auto& m : fort->missions) {
        if (!m || !m->holds(this)) continue;
        if (!found) {
            found = m;
        } else if (found->finished && !m->finished) {
            found = m;
        } else if (!found->finished && !m->finished && logConflicts) {
            // This message calls toString(), which looks the mission up again with logging off.
            // With logging on there, a conflict would log itself without end.
            Utils::logError("Pellin is on two unfinished missions", found->toString(), m->toString(),
                            toString());
        }
    }
    return found;
}

std::shared_ptr<mission::Mission> Pellin::mission() const {
    return findMission(true);
}

bool Pellin::isIdle() const {
    // A finished mission that is still in the fort's list and holds him counts too, so he becomes
    // idle only once it is gone or lets him go.
    return mission() == nullptr;
}

bool Pellin::onStartedMission() const {
    auto m = mission();
    return m && m->started();
}

bool Pellin::isInjured() const {
    auto m = mission();
    return m && m->isRecoveryMission();
}

bool Pellin::isAwayFromFort() const {
    auto m = mission();
    return m && m->isAwayMission();
}

bool Pellin::isUnhurtable() const {
    // The protection hangs on the story mark alone. FortCreator clears these marks when colonists
    // move to a new city, so it doesn't travel with them.
    return npcValue == NPC_CURE_SCIENTIST || npcValue == NPC_CURE_ASSISTANT || npcValue == NPC_EMBRACE_WRITER;
}

bool Pellin::hasDog() const {
    auto item = equipment();
    return item && item->type->isDog();
}

double Pellin::weightOfDying() const {
    // Skill lowers the weight, which runs from 10 down to 1 and never reaches 0. A total of 50
    // gives 5.5 on an ordinary mission, but 10 when he is idle or on guard.
    double d = totalSkill() / 5.0;
    auto m = mission();
    // Defenders stand on the wall, so they die more easily than those away on a job.
    if (!m || m->isGuardPost()) d -= 10;
    d = std::clamp(d, 0.0, 20.0);
    return (20 - d) * 0.45 + 1;
}

int Pellin::chanceOfInjury() const {
    // Uses the total over all five skills, not the best one, so a total of 40 gives 40 and
    // anything from 100 up gives 100.
    return std::clamp(totalSkill(), 0, 100);
}

std::string Pellin::toString() const {
    // Logging must stay off here, because the conflict message in findMission() is itself built
    // with toString().
    auto m = findMission(false);
    return "Pellin[id=" + toText(pellinId) + ", name=" + pellinName() + " (" + partText(firstName) + "/" +
           partText(nickName) + "/" + partText(lastName) + "), male=" + toText(isMale) +
           ", dead=" + toText(dead) + ", skill=" + highestSkill() +
           ", mission=" + (m ? m->classname() : std::string("none")) + ", face=" + face + ", hair=" + hair +
           ", accessory=" + accessory + "]";
}

// ---- Changes ----

void Pellin::loseEye() {
    nickName = Utils::pickRandom(PellinManager::EYELESS_NICK_NAMES);
    // With only a first name, that name moves behind the new nickname: Ann becomes the nickname
    // followed by Ann. A full name keeps both its ends.
    if (!empty(firstName) && empty(lastName)) {
        lastName = firstName;
        firstName.reset();
    }
    // The patch replaces whatever accessory he wore before.
    accessory = isMale ? EYEPATCH_MALE : EYEPATCH_FEMALE;
}

void Pellin::leaveMission(bool becauseInjured) {
    auto m = mission();
    if (!m || m->finished) return;
    Utils::log("Pellin leaving an unfinished mission.", m->toString());
    PellinPtr self;
    // removePellin() and the report need the shared pointer, and only a raw this is at hand, so
    // the owning pointer is taken from the mission's own list.
    for (const auto& p : m->pellinsClone()) {
        if (p.get() == this) self = p;
    }
    m->removePellin(self);
    // While others remain, the mission goes on without him and nothing is reported.
    if (m->numPellins() > 0) return;

    if (m->reportWhenLastPellinIsHurt) {
        Utils::log("Last pellin left mission, cancelling mission", m->toString());
        auto result = std::make_shared<events::Result>(events::Result::TYPE_MISSION, "任务被取消", m->square,
                                                       std::nullopt, self);
        const std::string& action = m->actionText;
        const std::string onlyOne =
            "[CasualName]是唯一能在[square]" + action + "的人, 现在[他]得好好养伤, 这个任务只好放弃了.";
        // Death is tested first, so becauseInjured has no effect for a dead survivor. The dead
        // flag must be set before this call for the right texts to be used.
        if (dead) {
            result->addText("[CasualName]死了, [square]那边再也没有人" + action +
                            "了. 我们要么撤回来, 要么另派新人过去.");
            result->addText("因为[CasualName]的死, [square]的" + action +
                            "没法继续下去了. 得撤退, 或者换人接手.");
            result->addText("[CasualName]走了以后, 就没人在[square]" + action +
                            "了. 得派个新人去... 希望别派我, 明天是我的休息日.");
        } else if (becauseInjured) {
            result->addText(onlyOne);
            result->addText("[CasualName]受伤了, 需要时间恢复. 没有别人能在[square]继续" + action +
                            ", 任务就此取消.");
            // This further text is added only when the mission's square is a hospital, as it says
            // that he was admitted right there.
            if (m->square && m->square->type() == map::MapSquareType::hospital) {
                result->addText("[CasualName]受了伤, 干脆住进了[square]. 得有人替[他]继续" + action + ".");
            }
        } else {
            result->addText(onlyOne);
            result->addText("[CasualName]是唯一在[square]" + action +
                            "的人, 可[他]现在忙别的事去了, 任务只好取消.");
        }
        events::DayReport::addResult(result);
    }
    // Runs whether or not a report was wanted, so an unfinished mission isn't left with nobody on
    // it. The report comes first because its texts and square are read from the mission.
    m->cancel();
}

}  // namespace tolvane2::fort
