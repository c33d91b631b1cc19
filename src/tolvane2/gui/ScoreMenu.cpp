/*
 * Turns the counters of the running fort and its roster into one Score value, which then feeds the
 * records, the text columns and the survivor card alike. showScore drives it: computeScore reads
 * the game context, SponsorManager receives the total, recordEnding updates the player's stats
 * when there is an ending, writeTexts fills the panel, and then Menu::show opens the screen.
 * currentScore keeps the total for a later press of the send button. The score panel and the
 * advert take turns on the screen, and closeAdvert switches from the second to the first without
 * computing again.
 */
#include "tolvane2/gui/ScoreMenu.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Event.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/events/Endings.h"
#include "tolvane2/events/plot/PlotManager.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/MetricsLog.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/Polaroid.h"
#include "tolvane2/gui/pellins/PellinsMenu.h"
#include "tolvane2/mission/MissionTech.h"
#include "tolvane2/sponsors/SponsorManager.h"

namespace tolvane2::gui {

using game::Player;
using platform::display::Event;
using platform::display::MouseEvent;

namespace {

// For bonuses that never need a minus sign of their own; the days bonus can fall below zero and so
// is formatted without this.
std::string plus(int bonus) {
    return "+" + Utils::formatNumber(bonus);
}

// The endings after which the colony is gone: nothing to play on with.
bool endsTheColony(const std::optional<std::string>& ending) {
    // No ending, or an id that find does not know, gives null here and counts as a colony that can
    // go on.
    const auto* known = ending ? events::endings::find(*ending) : nullptr;
    return known && !known->keepPlaying;
}

// Splits at commas and drops empty pieces: "a,,b" gives a and b, and an empty text gives an empty
// list.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const auto end = comma == std::string::npos ? text.size() : comma;
        if (end > start) out.push_back(text.substr(start, end - start));
        if (comma == std::string::npos) break;
        // After a trailing comma start equals the text's size, so the loop runs once more, finds
        // an empty piece and stops.
        start = comma + 1;
    }
    return out;
}

}  // namespace

// The paths the constructor and the text writers look up; a part renamed here must be renamed in
// those lookups too.
const PartList ScoreMenu::PARTS{
    {"inner", PartKind::CLIP},
    {"inner/sendScoreButton", PartKind::BUTTON},
    {"inner/quitButton", PartKind::BUTTON},
    {"inner/keepPlayingButton", PartKind::BUTTON},
    {"inner/viewPellinsButton", PartKind::BUTTON},
    {"inner/polaroid", PartKind::CLIP},
    {"inner/title", PartKind::TEXT},
    {"inner/stats1", PartKind::TEXT},
    {"inner/scores1", PartKind::TEXT},
    {"inner/stats2", PartKind::TEXT},
    {"inner/scores2", PartKind::TEXT},
    {"sponsorAd", PartKind::CLIP},
    {"sponsorAd/sponsorMovie", PartKind::CLIP},
    {"sponsorAd/noButton", PartKind::BUTTON},
};

// The bonuses before the multiplier. The sum can be negative, since daysBonus can be.
int ScoreMenu::Score::sum() const {
    return daysBonus + squaresBonus + happinessBonus + livingBonus + deadBonus + researchBonus + foodBonus +
           missionsBonus + zombiesBonus + bestPellinBonus + endingsBonus;
}

long long ScoreMenu::Score::total() const {
    // Halves round away from zero: a sum of 1002 at 1.25 is 1252.5 and gives 1253.
    return std::llround(sum() * multiplier);
}

ScoreMenu::ScoreMenu(const ClipPtr& clip) : Menu(clip), parts_(clip, PARTS, "scoreMenu") {
    setName("scoreMenu");
    auto inner = parts_.clip("inner");
    sendScoreButton = OstrelButton::replaceButton(
        parts_.button("inner/sendScoreButton"), [this] { sendScore(); }, std::string("SEND SCORE"));
    // The button is still built when it is not offered, so sendScoreButton is set either way and
    // showScore's callers need no null check for it.
    if (!sponsors::SponsorManager::hasHighscoresButton()) Utils::removeFromParent(sendScoreButton);
    quitButton = OstrelButton::replaceButton(
        parts_.button("inner/quitButton"), [] { game::Context::resetGame(); }, std::string("退出"));
    keepPlayingButton = OstrelButton::replaceButton(
        parts_.button("inner/keepPlayingButton"), [this] { keepPlaying(); }, std::string("继续游戏"));
    viewPellinsButton = OstrelButton::replaceButton(
        parts_.button("inner/viewPellinsButton"),
        [] {
            // The gui is looked up at the click, not when this menu is built, and the click does
            // nothing while there is none.
            if (auto gui = game::Context::gui) gui->pellinsMenu->show();
        },
        std::string("幸存者"));
    polaroid = std::make_shared<Polaroid>(parts_.clip("inner/polaroid"), Polaroid::MODE_PELLIN);
    // As a child of the inner panel, the card hides and shows together with it when the advert is
    // up.
    inner->addChild(polaroid);

    auto movie = parts_.clip("sponsorAd/sponsorMovie");
    movie->setButtonMode(true);
    movie->addEventListener(MouseEvent::CLICK, [](Event&) {
        Utils::openUrl(Config::HARNVELL_LINK_SCOREMENU, std::string("scoremenu"), std::string("harnvell"));
    });
    noButton = OstrelButton::replaceButton(parts_.button("sponsorAd/noButton"), [this] { closeAdvert(); });
}

ScoreMenu::~ScoreMenu() = default;

std::string ScoreMenu::multiplierText(double multiplier) {
    // Rounded, not cut off: 1.15 * 100 comes out just under 115 in floating point and would
    // otherwise show as 114%.
    return "x " + std::to_string(std::lround(multiplier * 100)) + "%";
}

// Reads the state at the moment of the call and changes nothing in it. A missing fort or roster
// leaves its figures at zero and bestPellin null.
ScoreMenu::Score ScoreMenu::computeScore() {
    Score s;
    auto fort = game::Context::fort;
    auto roster = game::Context::pellinManager;
    if (fort) {
        s.zombiesKilled = fort->getScore(fort::Fort::SCORE_ZOMBIES_KILLED);
        s.foodProduced = fort->getScore(fort::Fort::SCORE_FOOD_PRODUCED);
        s.moraleGained = fort->getScore(fort::Fort::SCORE_MORALE_GAINED);
        s.missionsCompleted = fort->getScore(fort::Fort::SCORE_MISSIONS_COMPLETED);
        s.maxFortified = fort->getScore(fort::Fort::SCORE_MAX_FORTIFIED);
        s.day = fort->day;
        for (const auto& tech : mission::MissionTech::TECH_TYPES) {
            if (fort->hasTech(tech)) ++s.research;
        }
        // One game can hold several win plots, and each one held counts. The count rises even when
        // forWinKey finds no ending for the key; only the bonus needs one.
        for (const auto& key : events::plot::PlotManager::WIN_PLOTS) {
            if (!fort->hasPlot(key)) continue;
            Utils::log("has won plot", key);
            ++s.endings;
            if (const auto* ending = events::endings::forWinKey(key)) s.endingsBonus += ending->scoreBonus;
        }
    }
    if (roster) {
        s.dead = static_cast<int>(roster->deadPellins().size());
        s.living = roster->numLivingPellins();
        // Everyone the colony ever had counts, the dead and the hurt too.
        s.bestPellin = fort::PellinManager::findSeniorPellin(roster->allPellins, true);
    }
    s.squaresBonus = s.maxFortified * 700;
    s.happinessBonus = s.moraleGained * 50;
    s.livingBonus = s.living * 500;
    s.deadBonus = s.dead * 100;
    s.researchBonus = s.research * 2500;
    s.foodBonus = s.foodProduced * 5;
    s.missionsBonus = s.missionsCompleted * 50;
    s.zombiesBonus = s.zombiesKilled * 5;
    // A survivor with a total skill of 30 and 4 missions earns 300 + 400 = 700.
    if (s.bestPellin) s.bestPellinBonus = s.bestPellin->totalSkill() * 10 + s.bestPellin->numMissions * 100;
    // Starts at 100,000 and loses 500 a day: day 40 leaves 80,000, day 200 leaves 0, and day 201
    // gives -500, which lowers the sum.
    s.daysBonus = 200 * 500 - 500 * s.day;
    s.multiplier = game::DifficultyManager::scoreMultiplier();
    return s;
}

// The score is computed once and passed on, so the recorded total and the shown lines cannot
// differ.
void ScoreMenu::showScore(const std::optional<std::string>& ending) {
    keepPlayingButton->enabled(!endsTheColony(ending));
    const Score score = computeScore();
    // Kept for sendScore, which runs later and does not compute again.
    currentScore = static_cast<double>(score.total());
    sponsors::SponsorManager::recordFinalScoreAuto(score.total());
    if (ending) recordEnding(*ending);
    writeTexts(score);
    // With nobody left to show the card shows no one rather than a stranger.
    polaroid->setVisible(score.bestPellin != nullptr);
    if (score.bestPellin) polaroid->setPellin(score.bestPellin);

    // Exactly one of the two panels is visible. Both are set on each call, because the last call
    // may have left them the other way round.
    const bool advert = Config::showHarnvell();
    parts_.clip("inner")->setVisible(!advert);
    parts_.clip("sponsorAd")->setVisible(advert);
    Menu::show();
}

// Losing adds to the endings found and is reported as a finish, but leaves the best won difficulty
// and the win metric alone.
void ScoreMenu::recordEnding(const std::string& ending) {
    const std::string difficulty = game::DifficultyManager::difficulty();
    if (ending != "lose") {
        const std::string stored = Player::getStat(Player::STAT_BEST_WON_DIFFICULTY).value_or("");
        Utils::log("bestWonDifficulty was ", stored);
        const auto& list = game::DifficultyManager::DIFFICULTIES;
        // Difficulties rank by their place in the list, later being higher. An unlisted name gives
        // -1, so any listed one beats it.
        const auto indexOf = [](const std::string& name) {
            const auto it = std::find(list.begin(), list.end(), name);
            return it == list.end() ? -1 : static_cast<int>(it - list.begin());
        };
        // True for the first win or for one on a higher difficulty: with index 1 stored, a win at
        // index 2 replaces it, while another at index 1 does not.
        const bool first = Utils::trimSpaces(stored).empty() || indexOf(difficulty) > indexOf(stored);
        if (first) {
            Utils::log("Best won was " + stored + " now is " + difficulty);
            Player::setStat(Player::STAT_BEST_WON_DIFFICULTY, difficulty);
        }
        // Logged for every win; the flag tells whether it raised the best difficulty.
        game::MetricsLog::win(first);
    }
    const std::string old = Player::getStat(Player::STAT_ENDINGS_FOUND).value_or("");
    auto found = splitList(old);
    // Each ending is listed once, in the order found: "a,b" with a new c becomes "a,b,c", and with
    // b again stays as it is.
    if (std::find(found.begin(), found.end(), ending) == found.end()) found.push_back(ending);
    std::string joined;
    for (const auto& id : found) joined += (joined.empty() ? "" : ",") + id;
    Utils::log("old found endings: ", old);
    Utils::log("recording new found endings: ", joined);
    // Skips the write when nothing changed.
    if (joined != old) Player::setStat(Player::STAT_ENDINGS_FOUND, joined);
    sponsors::SponsorManager::recordFinish(difficulty, ending);
}

// Each figure and its bonus sit in separate text fields and line up only by their line breaks, so
// a line added to a stats text needs one at the same place in its scores text.
void ScoreMenu::writeTexts(const Score& s) {
    parts_.text("inner/title")->setText("最后评分: " + Utils::formatNumber(static_cast<double>(s.total())));
    auto fort = game::Context::fort;
    const std::string city = fort ? fort->cityName : std::string();
    const std::string difficulty = fort ? fort->difficulty : game::DifficultyManager::difficulty();
    const auto n = [](int value) { return std::to_string(value); };
    const std::string stats1 = "城市 " + city + "\n" + "\n" + "天数 " + n(s.day) + "\n" + n(s.maxFortified) +
                               "区域已收复\n" + n(s.foodProduced) + "生产食物\n" + n(s.moraleGained) +
                               "幸福指数增加\n" + n(s.missionsCompleted) + "任务已完成\n" +
                               n(s.zombiesKilled) + "僵尸被杀死\n";
    // The two leading breaks stand beside the city line and the blank one, which puts the days
    // bonus level with the day count on the third line.
    const std::string scores1 = std::string("\n") + "\n" + Utils::formatNumber(s.daysBonus) + "\n" +
                                plus(s.squaresBonus) + "\n" + plus(s.foodBonus) + "\n" +
                                plus(s.happinessBonus) + "\n" + plus(s.missionsBonus) + "\n" +
                                plus(s.zombiesBonus) + "\n";
    const std::string stats2 = std::string("\n") + "\n" + "满级幸存者\n" + n(s.living) + "存活的幸存者\n" +
                               n(s.dead) + "死亡幸存者\n" + n(s.research) + "科技被研究\n" + n(s.endings) +
                               "结局达成\n" + "难度: " + difficulty + "\n" + "\n" + "\n";
    // The order follows stats2: best survivor, living, dead, research, endings, and the multiplier
    // beside the difficulty.
    const std::string scores2 = std::string("\n") + "\n" + plus(s.bestPellinBonus) + "\n" +
                                plus(s.livingBonus) + "\n" + plus(s.deadBonus) + "\n" +
                                plus(s.researchBonus) + "\n" + plus(s.endingsBonus) + "\n" +
                                multiplierText(s.multiplier) + "\n" + "\n" + "\n";
    parts_.text("inner/stats1")->setText(stats1);
    parts_.text("inner/scores1")->setText(scores1);
    parts_.text("inner/stats2")->setText(stats2);
    parts_.text("inner/scores2")->setText(scores2);
}

// Takes the name without its panel, so "title" reads "inner/title".
std::string ScoreMenu::text(const std::string& field) const {
    return parts_.text("inner/" + field)->text();
}

bool ScoreMenu::scorePanelShowing() const {
    // False while the advert is up, even though the menu itself is showing.
    return showing() && parts_.clip("inner")->visible();
}

void ScoreMenu::keepPlaying() {
    // Checked here as well, so a colony that is gone cannot be resumed by way of this handler.
    if (!keepPlayingButton->enabled()) return;
    // The screen closes before the day goes on.
    hide();
    events::DayManager::resumeAfterEndgame();
}

void ScoreMenu::sendScore() {
    sendScoreButton->enabled(false);
    // One frame later, so the grey look shows before the host's boards take over.
    auto listener = std::make_shared<std::uint64_t>(0);
    *listener = addEventListener(Event::ENTER_FRAME, [this, listener](Event&) {
        // Removed on its first run, so one press sends one score. The id exists only once
        // addEventListener has returned, which is why the handler reads it through a shared
        // pointer.
        removeEventListener(*listener);
        sponsors::SponsorManager::recordFinalScore(static_cast<long long>(currentScore),
                                                   game::DifficultyManager::difficulty());
        sendScoreButton->enabled(true);
    });
}

// The texts and the card were filled before the advert appeared, so swapping the visibility is
// enough.
void ScoreMenu::closeAdvert() {
    parts_.clip("inner")->setVisible(true);
    parts_.clip("sponsorAd")->setVisible(false);
}

}  // namespace tolvane2::gui
