#include "tolvane2/game/TextManager.h"

#include <map>
#include <utility>

#include "platform/text/Html.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"

namespace tolvane2::game {

namespace {

using Tags = std::map<std::string, std::string>;

// The capitalised form of a value: its first letter upper-cased, the rest as it is.
std::string upperFirst(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// A tag word and what fills it; a word that begins with a Latin letter also gets its capitalised
// tag ([boy] and [Boy]), filled with the value's first letter upper-cased.
void addWord(Tags& tags, const std::string& word, const std::string& value) {
    tags.emplace("[" + word + "]", value);
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z')
        tags.emplace("[" + upperFirst(word) + "]", upperFirst(value));
}

// Fills every known tag in one pass over the text. Filled values are copied out and never looked
// at again, so a value cannot start a tag. Gives whether a bracket of the text was left unfilled.
bool fillTags(const std::string& text, const Tags& tags, std::string& out) {
    out.clear();
    out.reserve(text.size());
    bool leftover = false;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t open = text.find('[', i);
        if (open == std::string::npos) {
            out.append(text, i, std::string::npos);
            break;
        }
        out.append(text, i, open - i);
        std::size_t close = text.find(']', open + 1);
        // A tag holds no other opening bracket: "[[name]" fills the inner one.
        std::size_t nextOpen = text.find('[', open + 1);
        if (close != std::string::npos && (nextOpen == std::string::npos || nextOpen > close)) {
            auto it = tags.find(text.substr(open, close - open + 1));
            if (it != tags.end()) {
                out += it->second;
                i = close + 1;
                continue;
            }
        }
        leftover = true;
        out += '[';
        i = open + 1;
    }
    return leftover;
}

}  // namespace

std::string TextManager::escape(const std::string& text) {
    // Brackets shown as themselves, but never taken for a tag by a later filter.
    return platform::text::escapeHtml(text, {.quotes = false, .squareBrackets = true});
}

std::optional<std::string> TextManager::filterText(const std::optional<std::string>& text,
                                                   const fort::PellinPtr& pellin, bool plural,
                                                   const fort::PellinList& killedPellins,
                                                   const map::SquareList& squares) {
    if (!text) return std::nullopt;
    return filterText(*text, pellin, plural, killedPellins, squares);
}

std::string TextManager::filterText(const char* text, const fort::PellinPtr& pellin, bool plural,
                                    const fort::PellinList& killedPellins, const map::SquareList& squares) {
    return filterText(std::string(text ? text : ""), pellin, plural, killedPellins, squares);
}

std::string TextManager::filterText(const std::string& text, const fort::PellinPtr& givenPellin, bool plural,
                                    const fort::PellinList& killedPellins, const map::SquareList& squares) {
    Tags tags;
    fort::PellinPtr pellin = givenPellin;

    // Killed survivors; the first is the one the text is about when none is given.
    if (!killedPellins.empty()) {
        if (!pellin) pellin = killedPellins.front();
        tags.emplace("[killedPellinNames]", escape(fort::PellinManager::listPellinNames(killedPellins)));
    }

    // Names and job.
    if (pellin) {
        const std::string name = escape(pellin->pellinName());
        const std::string casual = escape(pellin->casualName());
        const std::string formal = escape(pellin->formalName());
        tags.emplace("[name]", name);
        tags.emplace("[Name]", name);
        tags.emplace("[casualName]", casual);
        tags.emplace("[CasualName]", casual);
        tags.emplace("[formalName]", formal);
        tags.emplace("[FormalName]", formal);
        addWord(tags, "job", lowerAscii(fort::Pellin::getJobName(pellin->highestSkill())));
    }

    // Gendered words; male when there is no survivor.
    const bool female = pellin && !pellin->isMale;
    const std::pair<const char*, const char*> gendered[] = {
        {"他", "她"},     {"他的", "她的"}, {"他自己", "她自己"},
        {"家伙", "小妞"}, {"男人", "女人"}, {"boy", "girl"},
    };
    for (const auto& [male, woman] : gendered) addWord(tags, male, female ? woman : male);

    // Singular and plural words; the tag word is the plural.
    const std::pair<const char*, const char*> numbered[] = {
        {"我们", "我"},        {"我们的", "我的"}, {"ours", "mine"},  {"我们自己", "我自己"}, {"是", "是"},
        {"weren't", "wasn't"}, {"我们是", "我是"}, {"we'll", "I'll"}, {"we've", "I've"},      {"have", "has"},
        {"aren't", "isn't"},   {"s", ""},          {"es", ""},
    };
    for (const auto& [many, one] : numbered) addWord(tags, many, plural ? many : one);
    addWord(tags, "!s", plural ? "" : "s");

    // Pronouns by sex and number. Each sex has its own set; a tag of the other set stays (and is logged).
    const std::vector<std::pair<const char*, const char*>> pronouns =
        female ? std::vector<std::pair<const char*, const char*>>{{"她们的", "她的"}, {"他们", "她"},
                                                                  {"她们", "她"},     {"他们的", "她的"},
                                                                  {"theirs", "hers"}, {"they are", "she is"}}
               : std::vector<std::pair<const char*, const char*>>{{"they're", "he's"},
                                                                  {"他们", "他"},
                                                                  {"他们的", "他的"},
                                                                  {"theirs", "his"},
                                                                  {"他们是", "他是"}};
    for (const auto& [many, one] : pronouns) addWord(tags, many, plural ? many : one);

    // The city.
    if (Context::fort) tags.emplace("[CityName]", escape(Context::fort->cityName));

    // Squares; the first is the one the text is about.
    if (!squares.empty() && squares.front() && squares.front()->type()) {
        const std::string square = squares.front()->type()->typeName;
        const std::string list = listSquares(squares);
        tags.emplace("[square]", escape(square));
        tags.emplace("[Square]", escape(Utils::capitalize(square, false)));
        tags.emplace("[squaresList]", escape(list));
        tags.emplace("[SquaresList]", escape(Utils::capitalize(list, false)));
    }

    std::string out;
    if (fillTags(text, tags, out)) {
        Utils::logError("square brace still found in text after filterText: " + out);
    }
    return out;
}

std::string TextManager::replaceTutorialVariables(const std::string& text) {
    Tags tags;
    if (const auto& fort = Context::fort) {
        tags.emplace("[CityName]", escape(fort->cityName));
        tags.emplace("[numFood]", std::to_string(fort->numFood()));
        tags.emplace("[morale]", std::to_string(fort->morale()));
    }
    if (const auto& roster = Context::pellinManager) {
        tags.emplace("[numPellins]", Utils::getNumberText(roster->numLivingPellins()));
    }
    tags.emplace("[numFoodPerFarm]", std::to_string(DifficultyManager::foodPerFarm()));
    tags.emplace("[numPellinsPerSuburb]", std::to_string(DifficultyManager::housesPerSquare()));
    tags.emplace("[completionGoal]", std::to_string(DifficultyManager::neededSquares()));
    std::string out;
    // Tutorial tips may hold other brackets; they are not reported.
    fillTags(text, tags, out);
    return out;
}

std::string TextManager::listSquares(const map::SquareList& squares) {
    std::vector<const map::MapSquareType*> types;
    std::map<const map::MapSquareType*, int> counts;
    for (const auto& square : squares) {
        if (!square || !square->type()) continue;
        const map::MapSquareType* type = square->type();
        if (counts[type]++ == 0) types.push_back(type);
    }
    if (types.empty()) return "";
    if (types.size() == 1 && counts[types[0]] == 1) return "the " + types[0]->typeName;

    std::string out;
    for (std::size_t i = 0; i < types.size(); ++i) {
        const bool last = i + 1 == types.size();
        if (last && types.size() > 1) out += "and ";
        int count = counts[types[i]];
        if (count == 1) {
            out += "the " + types[i]->typeName;
        } else {
            out += Utils::getNumberText(count) + " " + types[i]->pluralName;
        }
        if (!last) out += types.size() == 2 ? " " : ", ";
    }
    return out;
}

std::string TextManager::redText(const std::string& text) {
    return "<font color=\"#950B0F\">" + text + "</font>";
}

std::string TextManager::blueText(const std::string& text) {
    return "<font color=\"#1e1ec1\"><u>" + text + "</u></font>";
}

}  // namespace tolvane2::game
