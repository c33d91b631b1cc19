/*
 * Collects the settings of a new game over a few pages and creates the city from them. start
 * resets the state, seeds the random numbers and picks the route: leader page then city page for a
 * fresh game, or the moving page alone when pellins are handed in. The chosen options live in the
 * text fields themselves, where presses cycle them and continueClicked reads them back. leader_ is
 * shared by the name field, the photo card and the new game, so a change to it has to be shown on
 * the card again.
 */
#include "tolvane2/gui/main/StartMenu.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Event.h"
#include "platform/services/Random.h"
#include "platform/stage/Stage.h"
#include "platform/text/Utf8.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/EquipType.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortCreator.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/gui/Controls.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/main/LoadMenu.h"
#include "tolvane2/gui/main/MainMenu.h"
#include "tolvane2/map/Map.h"

namespace tolvane2::gui::main {

using game::DifficultyManager;
using game::Player;
using platform::display::DisplayObjectContainer;
using platform::display::Event;
using platform::display::MouseEvent;
using platform::display::TextField;

namespace {

const char* const PAGE_NAMES[] = {"part1", "part2", "part3"};

// The paths must match those bindPage asks for; "part2" with "mapsize" gives "part2/mapsize" and
// "part2/mapsize/text".
PartList pageParts(const std::string& page, const std::string& first, const std::string& second,
                   const std::string& name) {
    return {{page, PartKind::CLIP},
            {page + "/" + name, PartKind::TEXT},
            {page + "/date", PartKind::TEXT},
            {page + "/" + first, PartKind::CLIP},
            {page + "/" + first + "/text", PartKind::TEXT},
            {page + "/" + second, PartKind::CLIP},
            {page + "/" + second + "/text", PartKind::TEXT}};
}

PartList allParts() {
    PartList parts{{"backButton", PartKind::BUTTON},
                   {"continueButton", PartKind::BUTTON},
                   {"part1/polaroid", PartKind::CLIP}};
    for (auto list : {pageParts("part1", "gender", "equipment", "leaderName"),
                      pageParts("part2", "mapsize", "difficulty", "cityName"),
                      pageParts("part3", "mapsize", "difficulty", "cityName")}) {
        parts.insert(parts.end(), list.begin(), list.end());
    }
    return parts;
}

// The city's calendar: day zero of every city, moved by the days given.
std::string dateText(std::int64_t days) {
    // The calendar's month and day types convert to unsigned and not straight to int, hence the
    // double casts. The days may be negative, as on the leader page.
    const auto& zero = fort::Fort::DAY_ZERO;
    const Date date{static_cast<int>(zero.year()), static_cast<int>(static_cast<unsigned>(zero.month())),
                    static_cast<int>(static_cast<unsigned>(zero.day()))};
    return Utils::getDateString(date, days);
}

}  // namespace

const PartList StartMenu::PARTS = allParts();

const std::vector<std::string>& StartMenu::sexOptions() {
    static const std::vector<std::string> OPTIONS{MALE, FEMALE};
    return OPTIONS;
}

// Built on the first call and not at start-up, when the EquipType objects of another source file
// might not be constructed yet.
const std::vector<std::string>& StartMenu::equipmentOptions() {
    static const std::vector<std::string> OPTIONS{
        fort::EquipType::DOG_SMALL->shortName(), fort::EquipType::WRENCH->shortName(),
        fort::EquipType::COWBOY_HAT->shortName(), fort::EquipType::PISTOL->shortName(),
        fort::EquipType::BINOCULARS->shortName()};
    return OPTIONS;
}

const std::vector<std::string>& StartMenu::difficultyOptions() {
    return DifficultyManager::DIFFICULTIES;
}

StartMenu::StartMenu(const ClipPtr& clip) : Menu(clip), parts_(clip, PARTS, "startMenu") {
    setName("startMenu");
    backButton = Controls::labelledButton(parts_.button("backButton"), BACK_LABEL, [this] { backClicked(); });
    continueButton = Controls::labelledButton(parts_.button("continueButton"), CONTINUE_LABEL,
                                              [this] { continueClicked(); });

    leaderPage = bindPage("part1", "gender", "equipment", LEADER_NAME_CHARS);
    cityPage = bindPage("part2", "mapsize", "difficulty", CITY_NAME_CHARS);
    movingPage = bindPage("part3", "mapsize", "difficulty", CITY_NAME_CHARS);
    // The listeners keep raw pointers to these pages, so the pages must stay members of this
    // object and the object must stay at its address.
    for (Page* page : {&leaderPage, &cityPage, &movingPage}) {
        page->fittedName = FittedText(page->nameField);
        page->nameField->addEventListener(Event::CHANGE, [page](Event&) { page->fittedName.fit(); });
    }

    // The text changes first, because rollLeader reads the new gender back from it.
    wireOption(leaderPage.firstOption, [this] {
        leaderPage.firstText->setText(cycleOptions(leaderPage.firstText->text(), sexOptions()));
        rollLeader();
    });
    wireOption(leaderPage.secondOption, [this] {
        leaderPage.secondText->setText(cycleOptions(leaderPage.secondText->text(), equipmentOptions()));
    });
    for (Page* page : {&cityPage, &movingPage}) {
        // The size list is read at the press, since start fills it anew for each game.
        wireOption(page->firstOption, [this, page] {
            page->firstText->setText(cycleOptions(page->firstText->text(), mapsizeOptions_));
        });
        wireOption(page->secondOption, [page] {
            page->secondText->setText(cycleOptions(page->secondText->text(), difficultyOptions()));
        });
    }
    leaderPage.nameField->addEventListener(Event::CHANGE, [this](Event&) { leaderNameTyped(); });

    // The photo card takes the drawn card out of the page and stands in its place; a click on it
    // draws a new leader.
    auto card = parts_.clip("part1/polaroid");
    auto* home = card->parent();
    // The index must be read before the Polaroid is built, as that removes the card from the page.
    // If the place is not known, the photo card goes on top.
    const int place = home ? home->getChildIndex(card.get()) : -1;
    polaroid = std::make_shared<Polaroid>(card, Polaroid::MODE_PELLIN, [this] { rollLeader(); });
    if (home) home->addChildAt(polaroid, place < 0 ? home->numChildren() : static_cast<std::size_t>(place));

    // One page at a time stands where the pages are drawn.
    if (gfx_) {
        // Taken while the leader page is still in its drawn place; showPage uses this one index
        // for all three pages.
        const int index = gfx_->getChildIndex(leaderPage.clip.get());
        pageIndex_ = index < 0 ? 0 : static_cast<std::size_t>(index);
    }
    // The pages stay off the screen until showPage puts one on; each Page holds its clip, so
    // removal does not destroy it.
    for (const Page* page : {&leaderPage, &cityPage, &movingPage}) {
        if (auto* holder = page->clip->parent()) holder->removeChild(page->clip.get());
    }
}

StartMenu::Page StartMenu::bindPage(const std::string& name, const std::string& first,
                                    const std::string& second, int nameChars) {
    Page page;
    page.clip = parts_.clip(name);
    // The first page holds the leader's name and the other two the city's, under different field
    // names.
    page.nameField = parts_.text(name + (name == "part1" ? "/leaderName" : "/cityName"));
    page.nameField->setType(TextField::Type::Input);
    page.nameField->setMaxChars(nameChars);
    page.date = parts_.text(name + "/date");
    page.firstOption = parts_.clip(name + "/" + first);
    page.firstText = parts_.text(name + "/" + first + "/text");
    page.secondOption = parts_.clip(name + "/" + second);
    page.secondText = parts_.text(name + "/" + second + "/text");
    return page;
}

void StartMenu::wireOption(const std::shared_ptr<DisplayObjectContainer>& control,
                           std::function<void()> pressed) {
    // With its children deaf to the mouse, the control receives the press itself, even over its
    // text.
    control->setMouseChildren(false);
    control->setButtonMode(true);
    // On the press, as a switch on a dial: no wait for the release, and no click sound.
    control->addEventListener(MouseEvent::MOUSE_DOWN, [pressed = std::move(pressed)](Event&) { pressed(); });
}

// Steps to the next option and wraps at the end: MALE gives FEMALE, and FEMALE gives MALE again. A
// value that is not in the list comes back unchanged, which also covers an empty list.
std::string StartMenu::cycleOptions(const std::string& current, const std::vector<std::string>& options) {
    auto it = std::find(options.begin(), options.end(), current);
    if (it == options.end()) return current;
    ++it;
    return it == options.end() ? options.front() : *it;
}

// The page is read from which clip has a parent, with no counter to keep in step, and this relies
// on showPage leaving one page on. While the menu is hidden the answer is 0, whatever page is in
// place.
int StartMenu::pageShown() const {
    if (!showing()) return 0;
    if (leaderPage.clip->parent()) return 1;
    if (cityPage.clip->parent()) return 2;
    if (movingPage.clip->parent()) return 3;
    return 0;
}

// The other pages go first, so that the stored index is counted without them. It is capped at the
// number of children: index 3 among 2 children inserts at 2.
void StartMenu::showPage(const Page& page) {
    for (const Page* other : {&leaderPage, &cityPage, &movingPage}) {
        if (other != &page && other->clip->parent()) other->clip->parent()->removeChild(other->clip.get());
    }
    if (gfx_ && !page.clip->parent()) gfx_->addChildAt(page.clip, std::min(pageIndex_, gfx_->numChildren()));
}

void StartMenu::start(const std::optional<fort::PellinList>& pellins,
                      const std::optional<std::vector<fort::EquipmentPtr>>& equipment, int startDay) {
    // Quick start creates a city from fixed settings and returns before any state of this screen
    // is touched, so the menu does not open.
    if (Config::QUICK_START) {
        game::Context::createNewFort(QUICK_START_CITY, map::Map::MAPSIZE_8x8, DifficultyManager::MODE_NORMAL,
                                     nullptr, fort::EquipType::PISTOL, std::nullopt, std::nullopt, 0);
        if (auto gui = game::Context::gui) gui->loadMenu->hide();
        return;
    }
    // Kept as members because the city is created later, when continue is clicked.
    pellins_ = pellins;
    equipment_ = equipment;
    startDay_ = startDay;
    // Everything the screen draws from here on, and the whole new game, comes from the new seed.
    Utils::randomSeed(static_cast<std::int64_t>(std::floor(platform::services::unseededRandom() * 16777215)));

    mapsizeOptions_ = {map::Map::MAPSIZE_8x8, map::Map::MAPSIZE_10x10};
    // The full list of sizes is offered after a won game or in debug mode; otherwise just the two
    // above.
    if (Player::hasWonGame() || Config::DEBUG_MODE) mapsizeOptions_ = map::Map::MAPSIZES;

    // Typing needs the window: the full screen gives it up.
    if (auto* stage = game::Context::stage();
        stage && stage->displayState() == platform::stage::DisplayState::FullScreen) {
        stage->setDisplayState(platform::stage::DisplayState::Normal);
    }

    const std::string lastSize = map::Map::getMapsize(Player::getStat(Player::STAT_LAST_CITY_SIZE));
    // Without pellins to bring along this is a fresh game, which needs a leader first.
    if (!pellins_) {
        // The leader page is dated four days before the city's start: a start day of 0 shows day
        // -4.
        leaderPage.date->setText(dateText(startDay_ - 4));
        const bool male = Utils::getRandChance(1, 2);
        // The gender goes in as an argument, since the gender text still holds the value of the
        // previous use until the next line.
        newLeader(male, std::nullopt);
        leaderPage.firstText->setText(male ? MALE : FEMALE);
        leaderPage.secondText->setText(Utils::pickRandom(equipmentOptions()));
        // Forgets a name typed for an earlier game, so that rolling draws new names again.
        userSetLeaderName_ = false;
        showLeaderCard();
        cityPage.date->setText(dateText(startDay_));
        cityPage.fittedName.setText(Utils::pickRandom(fort::FortCreator::CITY_NAMES));
        cityPage.firstText->setText(lastSize);
        // A first game suggests easy; later ones repeat the difficulty last played.
        cityPage.secondText->setText(Player::firstPlay ? DifficultyManager::MODE_EASY
                                                       : DifficultyManager::getDifficulty(
                                                             Player::getStat(Player::STAT_LAST_DIFFICULTY)));
        showPage(leaderPage);
        // Set on both routes, because the button keeps its state from one use of the screen to the
        // next.
        backButton->enabled(true);
    } else {
        movingPage.date->setText(dateText(startDay_));
        movingPage.fittedName.setText(Utils::pickRandom(fort::FortCreator::CITY_NAMES));
        movingPage.firstText->setText(lastSize);
        // A move starts from the difficulty that follows the last one played.
        movingPage.secondText->setText(
            DifficultyManager::getNextDifficulty(Player::getStat(Player::STAT_LAST_DIFFICULTY)));
        showPage(movingPage);
        backButton->enabled(false);
    }
    show();
}

// Any text other than FEMALE counts as male.
bool StartMenu::leaderIsMale() const {
    return leaderPage.firstText->text() != FEMALE;
}

void StartMenu::newLeader(bool isMale, const std::optional<std::string>& name) {
    leader_ = fort::PellinManager::createAndAddPellin(fort::Pellin::SKILL_LEADING, 20, name,
                                                      isMale ? "true" : "false", false);
    // A random name that is too long is drawn again once, and the second one stands whatever its
    // length; a name passed in is not tested. Code points are counted and not bytes, so a name of
    // three Chinese characters counts as 3 and not 9.
    if (!name && platform::text::codePointCount(leader_->pellinName()) > LONG_LEADER_NAME) {
        leader_->pellinName(fort::PellinManager::getRandomName(fort::Pellin::SKILL_LEADING, isMale));
    }
    leaderPage.fittedName.setText(leader_->pellinName());
    showLeaderCard();
}

// Draws a new leader of the gender shown. A name the player typed is carried over from the old
// leader and not from the field: if "Ana" is typed and then cleared at once, the next roll brings
// "Ana" back.
void StartMenu::rollLeader() {
    std::optional<std::string> name;
    if (userSetLeaderName_ && leader_) name = leader_->pellinName();
    newLeader(leaderIsMale(), name);
}

void StartMenu::leaderNameTyped() {
    userSetLeaderName_ = true;
    const std::string typed = leaderPage.nameField->text();
    // An emptied field leaves the leader's last name in place, so the leader does not become
    // nameless while the player retypes.
    if (Utils::isEmpty(typed) || !leader_) return;
    leader_->pellinName(typed);
    showLeaderCard();
}

void StartMenu::showLeaderCard() {
    polaroid->setPellin(leader_);
}

void StartMenu::continueClicked() {
    const int page = pageShown();
    // Nothing to continue from while the screen is hidden.
    if (page == 0) return;
    // The leader page only leads on; the city is created from the page after it.
    if (page == 1) {
        showPage(cityPage);
        return;
    }
    const Page& settings = page == 3 ? movingPage : cityPage;
    // An unknown size or difficulty is logged and falls back to the normal one.
    const std::string mapsize = map::Map::getMapsize(settings.firstText->text());
    const std::string difficulty = DifficultyManager::getDifficulty(settings.secondText->text());
    // A move hands over the pellins and equipment given to start, with no leader or chosen item. A
    // fresh game does the reverse, and turns the short name in the equipment text back into its
    // type.
    if (page == 3) {
        game::Context::createNewFort(settings.nameField->text(), mapsize, difficulty, nullptr, nullptr,
                                     pellins_, equipment_, startDay_);
    } else {
        game::Context::createNewFort(settings.nameField->text(), mapsize, difficulty, leader_,
                                     fort::EquipType::getTypeByName(leaderPage.secondText->text()),
                                     std::nullopt, std::nullopt, startDay_);
    }
}

void StartMenu::backClicked() {
    // From the city page, back returns to the leader page with the entries kept; from the leader
    // page it leaves for the title screen.
    if (pageShown() == 2) {
        showPage(leaderPage);
        return;
    }
    if (auto gui = game::Context::gui) gui->mainMenu->show();
    hide();
}

}  // namespace tolvane2::gui::main
