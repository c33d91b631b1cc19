// The new-game screen: what it proposes from the profile, the leader page's rules for names, sexes and
// rolls, the limits of its fields and options, every choice reaching the new game (an unknown one
// falling back), going back, and the single page of colonists who left their last city.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FrontEndFixture.h"
#include "platform/stage/Stage.h"
#include "platform/text/Utf8.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/plot/PlotConstitution.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/FortCreator.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/gui/FittedText.h"
#include "tolvane2/gui/Parts.h"
#include "tolvane2/gui/Polaroid.h"
#include "tolvane2/mission/Mission.h"
#include "tolvane2/mission/MissionPlotLeave.h"

namespace {

using namespace frontend_testing;
using tolvane2::Utils;
using tolvane2::fort::EquipType;
using tolvane2::fort::FortCreator;
using tolvane2::fort::Pellin;
using tolvane2::fort::PellinManager;
using tolvane2::gui::main::StartMenu;

// Drives the new-game screen with real clicks and typing and reads the outcome from three places:
// the screen's own controls, the new game in Context, and the stats kept by Player. Page 1 holds
// the leader, page 2 the city, and page 3 is the single page for colonists on the move. The
// continue button leads from 1 to 2, and from 2 or 3 into a fade; the new fort exists once the
// frames up to the fade's midpoint have run, so tests pump those before looking at Context::fort.
class NewGameScreen : public FrontEnd {
  protected:
    // Fetched again at each use instead of being kept, because some tests call buildContext once
    // per case and the interface may then hold another screen.
    StartMenu& screen() { return *gui().startMenu; }
    // The player presses an option control until it shows the text.
    void pressUntil(const StartMenu::Page& page, bool first, const std::string& wanted) {
        auto control = first ? page.firstOption : page.secondOption;
        auto text = first ? page.firstText : page.secondText;
        // Six presses at most, so a text the control does not offer ends in a failed check instead
        // of an endless loop. If the wanted text already shows, nothing is pressed.
        for (int i = 0; i < 6 && text->text() != wanted; ++i) clickOn(*control);
        // A failed ASSERT leaves this helper alone; the calling test runs on with whatever the
        // control shows.
        ASSERT_EQ(text->text(), wanted);
    }
    std::string leaderName() { return screen().leader()->pellinName(); }
    std::string cardName() { return screen().polaroid->caption(); }
    // Finds the leader by role in the list of all pellins, so a test can compare the game's leader
    // with the object the screen held. Gives null when nobody has the role, which makes such a
    // comparison fail cleanly.
    static tolvane2::fort::PellinPtr mainLeader() {
        for (const auto& p : Context::pellinManager->allPellins) {
            if (p->npcValue == Pellin::NPC_MAIN_LEADER) return p;
        }
        return nullptr;
    }
};

TEST_F(NewGameScreen, AFreshGameProposesFromTheProfile) {
    struct Case {
        // On a first play the stored difficulty is passed over for the easy one, while the stored
        // size still counts: the first two rows differ in this flag alone and propose MODE_EASY
        // and MODE_HARDER, both with the 8x8 map.
        bool firstPlay;
        const char* lastDifficulty;  // none: never stored
        const char* lastCitySize;
        std::string difficulty;
        std::string size;
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases{
        {true, "非常困难", "小", DifficultyManager::MODE_EASY, Map::MAPSIZE_8x8, {}},
        {false, "非常困难", "小", DifficultyManager::MODE_HARDER, Map::MAPSIZE_8x8, {}},
        {false,
         nullptr,
         nullptr,
         DifficultyManager::MODE_NORMAL,
         Map::MAPSIZE_10x10,
         {"null targetDifficulty, returning normal."}},
        {false,
         "地狱模式",
         "巨型",
         DifficultyManager::MODE_NORMAL,
         Map::MAPSIZE_10x10,
         {"unknown difficulty: 地狱模式, returning normal.", "unknown size: 巨型, returning average."}},
    };
    for (const auto& c : cases) {
        // Set up from scratch for each row: the third row needs both stats to be absent, and the
        // rows before it store them.
        clearStartup();
        fresh();
        buildContext();
        Player::firstPlay = c.firstPlay;
        if (c.lastDifficulty) Player::setStat(Player::STAT_LAST_DIFFICULTY, c.lastDifficulty);
        if (c.lastCitySize) Player::setStat(Player::STAT_LAST_CITY_SIZE, c.lastCitySize);
        // Cleared after the set-up, so the lines looked for below were logged by start() itself.
        trace.clear();
        // A known seed is planted so that start() has to replace it; reading 1 back afterwards
        // would mean that every new-game screen could propose the same things.
        Utils::randomSeed(1);
        screen().start();
        EXPECT_NE(Utils::randomSeed(), 1u) << "not reseeded";
        EXPECT_EQ(screen().pageShown(), 1);
        EXPECT_TRUE(screen().backButton->enabled());
        EXPECT_EQ(screen().cityPage.secondText->text(), c.difficulty);
        EXPECT_EQ(screen().cityPage.firstText->text(), c.size);
        // Looks for the expected lines and no more: a row with an empty list checks nothing about
        // the log.
        for (const auto& line : c.logged) EXPECT_TRUE(trace.contains(line)) << line << "\n" << trace.text();
        // Four days before the city's first day, and the first day itself.
        EXPECT_EQ(screen().leaderPage.date->text(), "一月 17日 2014");
        EXPECT_EQ(screen().cityPage.date->text(), "一月 21日 2014");
        const auto& cities = FortCreator::CITY_NAMES;
        // The city's name, the item and the leader's sex are drawn at random after the reseeding,
        // so the checks ask for membership in the lists, or for agreement between control and
        // leader, and not for fixed values.
        EXPECT_NE(std::find(cities.begin(), cities.end(), screen().cityPage.nameField->text()), cities.end());
        const auto& items = StartMenu::equipmentOptions();
        EXPECT_NE(std::find(items.begin(), items.end(), screen().leaderPage.secondText->text()), items.end());
        ASSERT_TRUE(screen().leader());
        EXPECT_EQ(screen().leader()->isMale, screen().leaderPage.firstText->text() == StartMenu::MALE);
        EXPECT_EQ(screen().leader()->getSkillRaw(Pellin::SKILL_LEADING), 20);
        EXPECT_EQ(screen().leaderPage.nameField->text(), leaderName());
        EXPECT_EQ(cardName(), leaderName());
        // The proposed name was put into the field by the screen. That must not count as typing,
        // or later rolls would keep it as if the player had chosen it.
        EXPECT_FALSE(screen().userSetLeaderName());
        screen().hide();
    }
}

TEST_F(NewGameScreen, TheScreenLeavesFullScreenSoThePlayerCanType) {
    buildContext();
    window->stage().setDisplayState(platform::stage::DisplayState::FullScreen);
    screen().start();
    EXPECT_EQ(window->stage().displayState(), platform::stage::DisplayState::Normal);
}

TEST_F(NewGameScreen, TheLargerMapsWaitForAWonGame) {
    struct Case {
        bool won;
        bool debug;
        std::vector<std::string> sizes;
    };
    const std::vector<Case> cases{
        {false, false, {Map::MAPSIZE_8x8, Map::MAPSIZE_10x10}},
        {true, false, Map::MAPSIZES},
        {false, true, Map::MAPSIZES},
    };
    buildContext();
    for (const auto& c : cases) {
        // The context is built once for all rows, so each row sets both the stat and the debug
        // flag again and closes the screen at its end.
        Player::setStat(Player::STAT_BEST_WON_DIFFICULTY, c.won ? DifficultyManager::MODE_EASY : "");
        Config::DEBUG_MODE = c.debug;
        screen().start();
        EXPECT_EQ(screen().mapsizeOptions(), c.sizes) << c.won << c.debug;
        clickOn(*screen().continueButton);
        // The size control runs through the offered sizes and back to the first.
        std::vector<std::string> seen;
        // As many presses as there are sizes, so a full turn shows each offered size once. A
        // control stuck on one of two sizes would give that size twice and fail the comparison.
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            clickOn(*screen().cityPage.firstOption);
            seen.push_back(screen().cityPage.firstText->text());
        }
        std::rotate(seen.rbegin(), seen.rbegin() + 1, seen.rend());
        auto expected = c.sizes;
        // Which size the turn begins with depends on the size proposed, so both lists are sorted
        // and the order of the turn is left out of the comparison.
        std::sort(seen.begin(), seen.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(seen, expected);
        screen().hide();
    }
    // A large size left over from debug play is proposed, and the control cannot leave it.
    Config::DEBUG_MODE = false;
    Player::setStat(Player::STAT_BEST_WON_DIFFICULTY, "");
    Player::setStat(Player::STAT_LAST_CITY_SIZE, Map::MAPSIZE_12x12);
    screen().start();
    clickOn(*screen().continueButton);
    EXPECT_EQ(screen().cityPage.firstText->text(), Map::MAPSIZE_12x12);
    // With no win and no debug mode the offered sizes are 8x8 and 10x10. cycleOptions returns a
    // text it cannot find in the list unchanged, so the press leaves 12x12 standing.
    clickOn(*screen().cityPage.firstOption);
    EXPECT_EQ(screen().cityPage.firstText->text(), Map::MAPSIZE_12x12);
}

TEST_F(NewGameScreen, OptionsCycleToTheNextEntryAndWrap) {
    const std::vector<std::string> sizes{Map::MAPSIZE_8x8, Map::MAPSIZE_10x10};
    const struct {
        std::string current;
        // With two sizes, 小 steps to 普通 and 普通 wraps back to 小. An entry that is not in the list,
        // here 大 or the empty text, comes back as it went in.
        std::string next;
    } cases[] = {{"小", "普通"}, {"普通", "小"}, {"大", "大"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(StartMenu::cycleOptions(c.current, sizes), c.next) << c.current;
    EXPECT_EQ(StartMenu::cycleOptions("不可能的任务", StartMenu::difficultyOptions()), "非常简单");
    EXPECT_EQ(StartMenu::cycleOptions("双筒望远镜", StartMenu::equipmentOptions()), "狗");
}

TEST_F(NewGameScreen, ATypedLeaderNameSurvivesEveryRollAndAnUntypedOneIsDrawnAfresh) {
    toLeaderPage();
    const auto& page = screen().leaderPage;
    // Without typing, a change of sex brings a new leader of that sex with a new name.
    const auto first = screen().leader();
    const std::string firstName = leaderName();
    clickOn(*page.firstOption);
    EXPECT_NE(screen().leader(), first);
    EXPECT_EQ(screen().leader()->isMale, page.firstText->text() == StartMenu::MALE);
    EXPECT_NE(leaderName(), firstName);
    EXPECT_EQ(page.nameField->text(), leaderName());

    retype(*page.nameField, "艾达 \"灰狼\" 吴");
    EXPECT_TRUE(screen().userSetLeaderName());
    EXPECT_EQ(leaderName(), "艾达 \"灰狼\" 吴");
    // The part between the quotes becomes the nickname, and pellinName() still gives the whole
    // name back with its quotes, so the typed text survives the round trip through the leader.
    EXPECT_EQ(screen().leader()->nickName, std::optional<std::string>("灰狼"));
    EXPECT_EQ(cardName(), "艾达 \"灰狼\" 吴");
    // Remembered before the two rolls. The sex control turns it over, and the photo then draws
    // another leader of the turned sex, so both checks below compare against this same value.
    const bool male = screen().leader()->isMale;
    clickOn(*page.firstOption);
    EXPECT_NE(screen().leader()->isMale, male);
    EXPECT_EQ(leaderName(), "艾达 \"灰狼\" 吴");
    clickOn(*screen().polaroid);
    EXPECT_NE(screen().leader()->isMale, male) << "the photo keeps the sex";
    EXPECT_EQ(leaderName(), "艾达 \"灰狼\" 吴");

    // An emptied field keeps the last name it held, and rolls keep that name from then on; key by
    // key, the last one was the first character alone.
    retype(*page.nameField, "");
    EXPECT_EQ(page.nameField->text(), "");
    EXPECT_EQ(leaderName(), "艾");
    // The roll writes the kept name back into the empty field, so field and leader agree again.
    clickOn(*screen().polaroid);
    EXPECT_EQ(leaderName(), "艾");
    EXPECT_EQ(page.nameField->text(), "艾");
}

TEST_F(NewGameScreen, TheNameFieldsTakeNoMoreThanTheirLimits) {
    toLeaderPage();
    // Thirty characters of three bytes each in UTF-8. The limits of 25 and 15 count code points; a
    // limit counted in bytes would stop the text much sooner.
    const std::string thirty = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
    retype(*screen().leaderPage.nameField, thirty);
    EXPECT_EQ(platform::text::codePointCount(screen().leaderPage.nameField->text()), 25u);
    // The leader must get the cut text from the field, not the thirty characters that were typed.
    EXPECT_EQ(leaderName(), screen().leaderPage.nameField->text());
    clickOn(*screen().continueButton);
    retype(*screen().cityPage.nameField, thirty);
    EXPECT_EQ(platform::text::codePointCount(screen().cityPage.nameField->text()), 15u);
}

// The card's caption as the window shows it: the columns, counted from the caption box's left edge,
// in which the name's dark ink shows.
std::vector<int> inkColumns(testing_support::HeadlessStage& window, const tolvane2::gui::Polaroid& card) {
    const auto& art = tolvane2::gui::Parts::find(card.gfx(), "pellinName");
    const auto& field = static_cast<const platform::display::TextField&>(*art);
    // The field's x and y are read as a position in the card's own space and turned into stage
    // coordinates, which is where the pixels are read.
    const auto at = card.localToGlobal({field.x(), field.y()});
    std::vector<int> columns;
    // Starts two columns before the box and ends two after it, so ink that runs over an edge is
    // found as well.
    for (int x = -2; x < static_cast<int>(field.boxWidth()) + 2; ++x) {
        for (int y = 0; y < static_cast<int>(field.boxHeight()); ++y) {
            // The half pixel aims at the middle of a pixel, away from the border between two.
            const std::uint32_t p = window.pixel(at.x + x + 0.5, at.y + y + 0.5);
            // Red, green and blue are added up, 765 for white. A grey of 99 in each channel gives
            // 297 and counts as ink; a grey of 100 gives 300 and does not.
            if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 300) {
                columns.push_back(x);
                // One dark pixel is enough for a column. Each column is therefore listed once and
                // in rising order, so front() and back() are the ink's left and right ends.
                break;
            }
        }
    }
    return columns;
}

// A name as long as the field takes is set smaller on the card until all of it shows inside the
// caption; a short one keeps the drawn size.
TEST_F(NewGameScreen, TheLeaderNameFitsTheCardsCaption) {
    toLeaderPage();
    auto& card = *screen().polaroid;
    auto caption = std::static_pointer_cast<platform::display::TextField>(
        tolvane2::gui::Parts::find(card.gfx(), "pellinName"));
    const double drawnSize = caption->defaultTextFormat().size;
    struct Case {
        const char* name;
        bool smaller;
    };
    // The short name comes last on purpose for the check: the caption has been set smaller for the
    // two long ones by then and has to return to the drawn size.
    const Case cases[] = {
        {"Wolfgang Wilhelm Wendover", true},  // 25 characters, wide letters
        {"一二三四五六七八九十一二三四五六七八九十一二三四五", true},
        {"Ann", false},
    };
    for (const auto& c : cases) {
        retype(*screen().leaderPage.nameField, c.name);
        // The pixels are read from the window, so a frame has to be drawn after the typing.
        window->pumpFrames(1);
        ASSERT_EQ(cardName(), c.name);
        EXPECT_EQ(caption->defaultTextFormat().size < drawnSize, c.smaller) << c.name;
        EXPECT_TRUE(tolvane2::gui::FittedText::fits(*caption)) << c.name;
        // Nothing of the name is cut at the caption's edges: its ink keeps off both.
        const auto ink = inkColumns(*window, card);
        ASSERT_FALSE(ink.empty()) << c.name;
        EXPECT_GE(ink.front(), 1) << c.name;
        // In a box 100 wide the columns run from 0 to 99. Ink may reach from 1 to 98, which leaves
        // one clear column at either edge.
        EXPECT_LE(ink.back(), static_cast<int>(caption->boxWidth()) - 2) << c.name;
    }
}

TEST_F(NewGameScreen, ALongDrawnLeaderNameIsDrawnAgainExactlyOnce) {
    buildContext();
    screen().start();
    // The sex the next press of the control will bring. The trial draws must use the same one,
    // since the name depends on it.
    const bool nextMale = screen().leaderPage.firstText->text() != StartMenu::MALE;
    // Seeds under which the first name drawn for the leader is too long.
    auto draw = [&](std::uint32_t seed) {
        Utils::randomSeed(seed);
        auto p = PellinManager::createAndAddPellin(Pellin::SKILL_LEADING, 20, std::nullopt,
                                                   nextMale ? "true" : "false", false);
        std::string again = PellinManager::getRandomName(Pellin::SKILL_LEADING, nextMale);
        return std::pair{p->pellinName(), again};
    };
    int found = 0;
    // Stops after three long names; the upper bound on seeds ends the search if there are none.
    for (std::uint32_t seed = 1; seed < 20000 && found < 3; ++seed) {
        const auto [firstDraw, secondDraw] = draw(seed);
        if (platform::text::codePointCount(firstDraw) <= StartMenu::LONG_LEADER_NAME) continue;
        ++found;
        // The sex control rolls a new leader from the same point of the sequence.
        screen().leaderPage.firstText->setText(nextMale ? StartMenu::FEMALE : StartMenu::MALE);
        // draw() has used up part of the sequence, so the seed is set again right before the
        // press.
        Utils::randomSeed(seed);
        clickOn(*screen().leaderPage.firstOption);
        // The second name is expected whatever its length. A screen that went on drawing until the
        // name was short would differ here whenever the second is long too.
        EXPECT_EQ(leaderName(), secondDraw) << firstDraw;
    }
    EXPECT_GT(found, 0) << "no long name among the draws";
}

TEST_F(NewGameScreen, EveryChoiceReachesTheNewGame) {
    Player::firstPlay = false;
    toLeaderPage();
    retype(*screen().leaderPage.nameField, "Ada Wu");
    pressUntil(screen().leaderPage, false, "双筒望远镜");
    const auto leader = screen().leader();
    clickOn(*screen().continueButton);
    ASSERT_EQ(screen().pageShown(), 2);
    retype(*screen().cityPage.nameField, "灰烬<镇>");
    pressUntil(screen().cityPage, true, Map::MAPSIZE_8x8);
    pressUntil(screen().cityPage, false, DifficultyManager::MODE_HARDER);
    clickOn(*screen().continueButton);
    window->pumpFrames(FadeoutMenu::MIDPOINT_FRAME);

    auto fort = Context::fort;
    ASSERT_TRUE(fort);
    EXPECT_EQ(fort->cityName, "灰烬<镇>");
    EXPECT_EQ(fort->mapsize, Map::MAPSIZE_8x8);
    EXPECT_EQ(Context::map->gridCellsPerSide(), 8);
    EXPECT_EQ(fort->difficulty, DifficultyManager::MODE_HARDER);
    EXPECT_EQ(fort->numFood(), DifficultyManager::startingFood(DifficultyManager::MODE_HARDER));
    EXPECT_EQ(fort->startDay, 0);
    // The very object shown on the screen becomes the city's main leader, not a copy of it.
    EXPECT_EQ(mainLeader(), leader);
    EXPECT_EQ(leader->pellinName(), "Ada Wu");
    ASSERT_TRUE(leader->equipment());
    EXPECT_EQ(leader->equipment()->type, EquipType::BINOCULARS);
    // The choices are written back to the profile, from which the next visit to the screen takes
    // its proposals.
    EXPECT_EQ(Player::getStat(Player::STAT_LAST_DIFFICULTY), DifficultyManager::MODE_HARDER);
    EXPECT_EQ(Player::getStat(Player::STAT_LAST_CITY_SIZE), Map::MAPSIZE_8x8);
    // The welcome tip names the city as typed, markup and all.
    ASSERT_TRUE(gui().tutorialMenu->showing());
    EXPECT_NE(gui().tutorialMenu->tutorialTextNarrow->text().find("灰烬<镇>"), std::string::npos);
}

TEST_F(NewGameScreen, AnUnknownOrEmptySizeOrDifficultyFallsBackWithItsLogLine) {
    struct Case {
        std::string size, difficulty;
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases{
        {"", "", {"unknown size: , returning average.", "unknown difficulty: , returning normal."}},
        {"巨型",
         "地狱",
         {"unknown size: 巨型, returning average.", "unknown difficulty: 地狱, returning normal."}},
    };
    for (const auto& c : cases) {
        clearStartup();
        buildContext();
        screen().start();
        clickOn(*screen().continueButton);
        // Written straight into the controls, because pressing them leads only to entries of their
        // lists.
        screen().cityPage.firstText->setText(c.size);
        screen().cityPage.secondText->setText(c.difficulty);
        // Starting the screen may log lines about proposals; these are dropped so that the lines
        // found come from starting the game.
        trace.clear();
        clickOn(*screen().continueButton);
        window->pumpFrames(FadeoutMenu::MIDPOINT_FRAME);
        ASSERT_TRUE(Context::fort);
        EXPECT_EQ(Context::fort->mapsize, Map::MAPSIZE_10x10);
        EXPECT_EQ(Context::map->gridCellsPerSide(), 10);
        EXPECT_EQ(Context::fort->difficulty, DifficultyManager::MODE_NORMAL);
        for (const auto& line : c.logged) EXPECT_TRUE(trace.contains(line)) << line << "\n" << trace.text();
    }
}

TEST_F(NewGameScreen, BackGoesFromTheCityPageToTheSameLeaderAndFromTheLeaderPageToTheTitle) {
    toLeaderPage();
    const auto leader = screen().leader();
    const std::string item = screen().leaderPage.secondText->text();
    clickOn(*screen().continueButton);
    pressUntil(screen().cityPage, false, DifficultyManager::MODE_HARD);
    clickOn(*screen().backButton);
    EXPECT_EQ(screen().pageShown(), 1);
    // The same object has to come back. A new leader drawn on the way back would lose the name and
    // the sex the player had settled on.
    EXPECT_EQ(screen().leader(), leader);
    EXPECT_EQ(screen().leaderPage.secondText->text(), item);
    clickOn(*screen().continueButton);
    EXPECT_EQ(screen().cityPage.secondText->text(), DifficultyManager::MODE_HARD);
    clickOn(*screen().backButton);
    clickOn(*screen().backButton);
    EXPECT_FALSE(screen().showing());
    EXPECT_TRUE(gui().mainMenu->showing());
    EXPECT_FALSE(Context::fort);
}

TEST_F(NewGameScreen, ColonistsLeavingTheirCitySetUpTheNextOnOnePageAndBringEverythingAlong) {
    buildContext();
    newGame(DifficultyManager::MODE_HARDER);
    finishFade();
    auto fort = Context::fort;
    fort->day = 40;
    fort->addPlot(tolvane2::events::plot::PlotConstitution::WIN_CONSTITUTION);
    // Round brackets matter here: they copy the first three colonists out of the range, while
    // braces would make a vector of two iterators. The living list must hold at least three.
    const auto crew = std::vector(Context::pellinManager->livingPellins.begin(),
                                  Context::pellinManager->livingPellins.begin() + 3);
    // Gives the second traveller a wrench, so that there is something to carry whatever the others
    // own.
    fort->equipment.push_back(std::make_shared<tolvane2::fort::Equipment>(EquipType::WRENCH, false, crew[1]));
    std::vector<tolvane2::fort::EquipmentPtr> items;
    for (const auto& p : crew) {
        if (auto item = p->equipment()) items.push_back(item);
    }
    auto leave = std::make_shared<tolvane2::mission::MissionPlotLeave>(fort->fortifiedSquares.front());
    leave->replacePellins(crew);
    fort->missions.push_back(leave);
    leave->start();
    // The mission is completed by the advance on the next day, so the day becomes 41. The date on
    // the page and the new city's start day both follow from it: 41 days after 21 January is 3
    // March.
    ++fort->day;
    tolvane2::mission::Mission::advanceMissions();
    ASSERT_TRUE(leave->finished);
    window->pumpFrames(FadeoutMenu::MIDPOINT_FRAME);

    EXPECT_FALSE(Context::fort) << "the old city is gone";
    ASSERT_EQ(screen().pageShown(), 3);
    EXPECT_FALSE(gui().mainMenu->showing());
    EXPECT_EQ(screen().movingPage.date->text(), "三月 3日 2014");
    // The next difficulty up from the one just played.
    EXPECT_EQ(screen().movingPage.secondText->text(), DifficultyManager::MODE_NIGHTMARE);
    EXPECT_FALSE(screen().backButton->enabled());
    // The disabled button is pressed as well, since the flag alone would not show that the page
    // stays.
    clickOn(*screen().backButton);
    EXPECT_EQ(screen().pageShown(), 3) << "there is no going back";

    finishFade();
    retype(*screen().movingPage.nameField, "新家园");
    clickOn(*screen().continueButton);
    window->pumpFrames(FadeoutMenu::MIDPOINT_FRAME);
    ASSERT_TRUE(Context::fort);
    EXPECT_EQ(Context::fort->cityName, "新家园");
    EXPECT_EQ(Context::fort->startDay, 41);
    EXPECT_EQ(Context::fort->difficulty, DifficultyManager::MODE_NIGHTMARE);
    for (const auto& p : crew) {
        const auto& all = Context::pellinManager->allPellins;
        EXPECT_NE(std::find(all.begin(), all.end(), p), all.end()) << p->pellinName();
    }
    // Each carried item comes along with the one who carried it.
    for (const auto& item : items) {
        ASSERT_TRUE(item->pellin->equipment()) << item->pellin->pellinName();
        // Compares the kind of item and not the object, so the new city may hold an equipment
        // object of its own.
        EXPECT_EQ(item->pellin->equipment()->type, item->type);
    }
    EXPECT_FALSE(screen().showing());
}

TEST_F(NewGameScreen, TheMovingPageProposesTheDifficultyAfterTheLastOne) {
    const struct {
        // 不可能的任务 would wrap to 非常简单 in the option control, but here it leads to normal. An unknown
        // text is logged and read as normal, and the step up from there gives hard.
        const char* last;
        std::string proposed;
        bool logged;
    } cases[] = {
        {"非常简单", DifficultyManager::MODE_NORMAL, false},
        {"不可能的任务", DifficultyManager::MODE_NORMAL, false},
        {"某种未知难度", DifficultyManager::MODE_HARD, true},
    };
    buildContext();
    // The crew is made by hand, so the page can be tested without playing a city and a leaving
    // mission first.
    const tolvane2::fort::PellinList crew{
        PellinManager::createAndAddPellin(Pellin::SKILL_LEADING, 30, std::nullopt, "true", false),
        PellinManager::createAndAddPellin(Pellin::SKILL_BUILDING, 30, std::nullopt, "false", false)};
    for (const auto& c : cases) {
        Player::setStat(Player::STAT_LAST_DIFFICULTY, c.last);
        trace.clear();
        screen().start(crew, std::vector<tolvane2::fort::EquipmentPtr>{}, 12);
        EXPECT_EQ(screen().pageShown(), 3);
        EXPECT_EQ(screen().movingPage.secondText->text(), c.proposed) << c.last;
        EXPECT_EQ(trace.contains("unknown difficulty"), c.logged) << c.last;
        // Twelve days after the first day, 21 January, is 2 February.
        EXPECT_EQ(screen().movingPage.date->text(), "二月 2日 2014");
    }
}

}  // namespace
