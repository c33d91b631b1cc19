/*
 * Shows the day report one page at a time. The screen holds the shown page and its index, and
 * sorts the page list again before it opens or turns a page, moving the index along with the page.
 * Buttons and keys lead to setCurrentResult, which fills the whole screen from one page. An
 * unanswered question hides the paging buttons until optionChosen marks it answered, runs its
 * action and puts the outcome in its place in the list. Closing drops the shown page before its
 * squares are redrawn.
 */
#include "tolvane2/gui/ResultsMenu.h"

#include <algorithm>

#include "platform/display/Event.h"
#include "platform/text/Html.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayManager.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/GameState.h"
#include "tolvane2/game/Tutorial.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/MissionMenu.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/Polaroid.h"
#include "tolvane2/gui/SquareMenu.h"
#include "tolvane2/gui/StatsMenu.h"
#include "tolvane2/gui/TutorialMenu.h"
#include "tolvane2/gui/ZombieAttackMenu.h"
#include "tolvane2/gui/pellins/PellinsMenu.h"
#include "tolvane2/map/Map.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareGraphics.h"

namespace tolvane2::gui {

using events::Result;
using events::ResultPtr;
using events::ResultWithOptions;
using platform::display::Event;
using platform::display::KeyboardEvent;
using platform::display::TextField;

namespace {

// Each name that paperFor gives, other than the empty one, has to be in this list, or the page
// shows no paper.
const char* const PAPERS[] = {"yellow", "notebook", "folded", "paperBlue", "paperPink"};
// The icons' art names; literal, since the list of parts is made before other files' statics.
const char* const STAT_ICONS[] = {"killedPellins", "injured", "food",          "foundPellins", "morale",
                                  "houses",        "squares", "killedZombies", "equipment",    "defense"};
// These repeat the clip names of Polaroid::PARTS as literals, for the same reason of
// initialization order; the caption is added separately because it is a text field.
const char* const CARD_PARTS[] = {
    "stuffContainer", "stuffContainer/bodyContainer", "stuffContainer/equipmentContainer", "blood1", "blood2",
    "front"};

// The nested loops spell out full paths, such as "results/polaroid1/stuffContainer/bodyContainer",
// so both cards are bound and checked together with the screen's own parts.
PartList makeParts() {
    PartList list{
        {"buttonContainer", PartKind::CLIP},
        {"buttonContainer/doneButton", PartKind::BUTTON},
        {"buttonContainer/prevPage", PartKind::BUTTON},
        {"buttonContainer/nextPage", PartKind::BUTTON},
        {"results", PartKind::CLIP},
        {"results/title", PartKind::TEXT},
        {"results/resultDetails", PartKind::TEXT},
        {"results/icons", PartKind::CLIP},
        {"results/option1Button", PartKind::BUTTON},
        {"results/option2Button", PartKind::BUTTON},
        {"date", PartKind::TEXT},
        {"paperContainer", PartKind::CLIP},
        {"sponsorButton", PartKind::BUTTON},
    };
    for (const char* paper : PAPERS) list.push_back({std::string("paperContainer/") + paper, PartKind::CLIP});
    for (const char* stat : STAT_ICONS)
        list.push_back({std::string("results/icons/") + stat, PartKind::BUTTON});
    for (const char* card : {"results/polaroid1", "results/polaroid2"}) {
        list.push_back({card, PartKind::CLIP});
        for (const char* part : CARD_PARTS) list.push_back({std::string(card) + "/" + part, PartKind::CLIP});
        list.push_back({std::string(card) + "/pellinName", PartKind::TEXT});
    }
    return list;
}

// An unknown type gives -1 and so sorts before all the known ones.
int typePosition(const std::string& type) {
    const auto& types = Result::TYPES;
    auto it = std::find(types.begin(), types.end(), type);
    return it == types.end() ? -1 : static_cast<int>(it - types.begin());
}

// The lists hold weak references, so a page that is gone matches nothing and remembering a page
// does not keep it alive.
bool holds(const std::vector<std::weak_ptr<Result>>& list, const Result* page) {
    return std::any_of(list.begin(), list.end(), [page](const auto& w) {
        auto held = w.lock();
        return held && held.get() == page;
    });
}

// A square glows while the shown page lists it; it redraws when the page comes or goes.
void redrawSquares(const ResultPtr& page) {
    if (!page) return;
    for (const auto& square : page->squares) {
        if (square && square->gfx()) square->gfx()->setHighlightGlow();
    }
}

// The drawn look, to start every page from.
void setSize(TextField& field, double size) {
    auto format = field.defaultTextFormat();
    if (format.size == size) return;
    format.size = size;
    field.setDefaultTextFormat(format);
}

// Limits the number written by setIcons to the text fields inside the count symbol, leaving other
// texts of an icon as drawn.
bool isCount(const platform::display::DisplayObject& object) {
    return object.symbolClass() == "GfxResultsIconCount";
}

}  // namespace

const PartList ResultsMenu::PARTS = makeParts();

// A type not named here gives the empty string, which matches no paper, so all of them are hidden.
std::string ResultsMenu::paperFor(const std::string& type) {
    if (type == Result::TYPE_OPTIONS || type == Result::TYPE_OPTIONS_OUTCOME) return "yellow";
    if (type == Result::TYPE_EVENT || type == Result::TYPE_STARVATION) return "notebook";
    if (type == Result::TYPE_MISSION || type == Result::TYPE_WIN) return "folded";
    if (type == Result::TYPE_TECH) return "paperBlue";
    if (type == Result::TYPE_ATTACK) return "paperPink";
    return "";
}

// The parts are bound before the body runs, while the drawn buttons and cards still lie at their
// listed paths; the replacements below then move them.
ResultsMenu::ResultsMenu(const ClipPtr& clip) : Menu(clip), parts_(clip, PARTS, "resultsMenu") {
    setName("resultsMenu");
    results_ = parts_.clip("results");
    paperContainer_ = parts_.clip("paperContainer");
    doneButton = OstrelButton::replaceButton(parts_.button("buttonContainer/doneButton"), [this] { hide(); });
    prevPage =
        OstrelButton::replaceButton(parts_.button("buttonContainer/prevPage"), [this] { prevPageClicked(); });
    nextPage =
        OstrelButton::replaceButton(parts_.button("buttonContainer/nextPage"), [this] { nextPageClicked(); });

    title = parts_.text("results/title");
    resultDetails = parts_.text("results/resultDetails");
    date = parts_.text("date");
    // The drawn sizes are kept because setTitle and setText shrink the type for long pages, and
    // the next page has to start from the full size again.
    titleSize_ = title->defaultTextFormat().size;
    textSize_ = resultDetails->defaultTextFormat().size;
    // The bottom edge is the fixed one: drawn at y 60 with a height of 40 it is 100, and setTitle
    // places a title of any height above that.
    resultTitleBottomCoord_ = title->y() + title->boxHeight();
    title->setWordWrap(true);
    title->setAutoSize(TextField::AutoSize::Center);
    resultDetails->setWordWrap(true);

    statIcons = parts_.clip("results/icons");
    // The icons are taken out of the row and owned by the map from here on; setIcons puts back
    // those a page needs and sets their x, while y stays 0.
    for (const auto& stat : Result::STATS) {
        auto icon = OstrelButton::replaceButton(parts_.button("results/icons/" + stat));
        if (!icon) continue;
        icon->setUseHandCursor(false);
        icon->setY(0);
        iconChildren[stat] = icon;
        Utils::removeFromParent(icon);
    }

    // Bottom first, so that where the two overlap the top card lies above.
    polaroidBottom =
        std::make_shared<Polaroid>(parts_.clip("results/polaroid2"), Polaroid::MODE_COMBINED_BOTTOM);
    polaroidTop = std::make_shared<Polaroid>(parts_.clip("results/polaroid1"), Polaroid::MODE_COMBINED_TOP);

    option1Button =
        OstrelButton::replaceButton(parts_.button("results/option1Button"), [this] { optionChosen(1); });
    option2Button =
        OstrelButton::replaceButton(parts_.button("results/option2Button"), [this] { optionChosen(2); });
    // The answers stay off the screen until setAnswers adds them for an unanswered question.
    Utils::removeFromParent(option1Button);
    Utils::removeFromParent(option2Button);

    sponsorButton = OstrelButton::replaceButton(parts_.button("sponsorButton"), [] {
        Utils::openUrl(Config::HARNVELL_LINK_FLYER, std::string("flyer"), std::string("harnvell"));
    });

    listenForKeys();
}

ResultsMenu::~ResultsMenu() {
    // The listener sits on the stage and captures this screen, so it must go when the screen does.
    // An id of 0 means none was added.
    if (keyListener_ != 0) game::Context::removeStageEventListener(KeyboardEvent::KEY_DOWN, keyListener_);
}

void ResultsMenu::listenForKeys() {
    // The callbacks hold a plain pointer to the screen; the weak token tells them whether that
    // pointer may still be used.
    std::weak_ptr<int> life = life_;
    auto listen = [this, life] {
        // The screen can reach the stage more than once, and a second listener would turn two
        // pages on one press.
        if (keyListener_ != 0 || life.expired()) return;
        keyListener_ = game::Context::addStageEventListener(KeyboardEvent::KEY_DOWN, [this, life](Event& e) {
            auto* key = e.as<KeyboardEvent>();
            // A press that paged or closed the report is spent: the tip that the new page or the
            // closing raised must stay to be read, not close on the same press.
            if (key && !life.expired() && keyPressed(key->charCode)) e.stopImmediatePropagation();
        });
    };
    // Built before the stage exists (as in tests), the screen listens once it first reaches it.
    auto root = Config::tolvaneBase;
    if (root && root->stage()) {
        listen();
    } else {
        addEventListener(Event::ADDED_TO_STAGE, [listen, this](Event& e) {
            if (e.target() == this) listen();
        });
    }
}

// Indexes are found in this list and also in the game state's reportPages, so both must hold the
// same pages in the same order.
const std::vector<ResultPtr>& ResultsMenu::allResults() const {
    return events::DayReport::results();
}

// Finds the page by identity. Null or a page not in the list gives -1, which setCurrentResult
// takes as the empty report.
int ResultsMenu::indexOf(const ResultPtr& page) const {
    const auto& pages = allResults();
    auto it = std::find(pages.begin(), pages.end(), page);
    return page && it != pages.end() ? static_cast<int>(it - pages.begin()) : -1;
}

bool ResultsMenu::answered(const Result* page) const {
    return holds(answered_, page);
}

// An outcome sorts as the question it replaced, whatever its own type, so answering does not move
// the page. The sort is stable, so pages of equal rank keep their order.
void ResultsMenu::keepOrder() {
    auto& pages = game::Context::state().reportPages;
    const int asQuestion = typePosition(Result::TYPE_OPTIONS);
    auto key = [this, asQuestion](const ResultPtr& page) {
        return holds(outcomes_, page.get()) ? asQuestion : typePosition(page->type);
    };
    std::stable_sort(pages.begin(), pages.end(),
                     [&key](const ResultPtr& a, const ResultPtr& b) { return key(a) < key(b); });
    // If the shown page was at index 1 and a page has been sorted in before it, the index becomes
    // 2. The empty report, at -1, is not in the list and is left alone.
    if (result_ && currentResultId_ >= 0) currentResultId_ = indexOf(result_);
}

// Unlike hide, this also forgets which questions were answered and which pages are outcomes, and
// raises no tips. The page list itself is not touched.
void ResultsMenu::clearResults() {
    auto closed = result_;
    result_.reset();
    currentResultId_ = -1;
    answered_.clear();
    outcomes_.clear();
    redrawSquares(closed);
    Menu::hide();
}

void ResultsMenu::show() {
    if (Config::DISABLE_RESULTS || showing()) return;
    auto gui = game::Context::gui;
    if (gui) {
        // An attack, the end of the game or a running scene takes precedence, and the request to
        // show is dropped, not queued.
        if (gui->attackPending() || gui->zombieAttackMenu->showing() || gui->showingEnd() ||
            gui->sceneRunning())
            return;
        if (gui->squarePanelShowing()) gui->showSquarePanel(nullptr);
        gui->squareMenu->hide();
        gui->missionMenu->hide();
        gui->pellinsMenu->hide();
        gui->statsMenu->hide();
    }
    // Sorting comes first, as index 0 must mean the first page in report order. Without pages, -1
    // shows the empty report.
    keepOrder();
    setCurrentResult(allResults().empty() ? -1 : 0);
    Menu::show();
}

void ResultsMenu::hide() {
    // Read before Menu::hide changes it, so that closing an already closed report raises no tips.
    // The answered list is kept, so a question answered before stays answered when the report is
    // opened again.
    const bool wasShowing = showing();
    auto closed = result_;
    result_.reset();
    currentResultId_ = -1;
    redrawSquares(closed);
    Menu::hide();
    if (!wasShowing) return;
    if (!events::DayManager::hideMorale())
        game::Tutorial::showMessage(game::TutorialMessage::TUTORIAL_MORALE);
    if (!events::DayManager::hideSquares())
        game::Tutorial::showMessage(game::TutorialMessage::TUTORIAL_WINNING);
}

void ResultsMenu::prevPageClicked() {
    keepOrder();
    // The bounds are checked after sorting, because the list may have changed since the page was
    // shown.
    if (currentResultId_ <= 0) {
        Utils::logError("already showing the first result.");
        return;
    }
    setCurrentResult(currentResultId_ - 1);
}

void ResultsMenu::nextPageClicked() {
    keepOrder();
    if (currentResultId_ + 1 >= static_cast<int>(allResults().size())) {
        Utils::logError("no more results to show.");
        return;
    }
    setCurrentResult(currentResultId_ + 1);
}

// Gives true only when the press turned a page or closed the report; the caller then stops the
// event. While another menu lies over the report the key is left to that menu.
bool ResultsMenu::keyPressed(unsigned charCode) {
    if (!showing()) return false;
    if (auto gui = game::Context::gui) {
        if (gui->zombieAttackMenu->showing() || gui->statsMenu->showing() || gui->pellinsMenu->showing() ||
            gui->tutorialMenu->showing())
            return false;
    }
    if (charCode != platform::display::Keyboard::SPACE && charCode != platform::display::Keyboard::ENTER)
        return false;
    // The visible buttons decide what the key does. An unanswered question shows neither, so a key
    // press cannot skip it.
    if (nextPage->visible()) {
        nextPageClicked();
    } else if (doneButton->visible()) {
        hide();
    } else {
        Utils::log("neither nextpage nor done is visible on the results menu.");
        return false;
    }
    return true;
}

// Takes a list index, or -1 for the empty report. Any other index out of range is logged and
// leaves the shown page as it is.
void ResultsMenu::setCurrentResult(int i) {
    const auto& pages = allResults();
    ResultPtr page;
    if (i == -1) {
        page = Result::nullResult();
    } else if (i >= 0 && i < static_cast<int>(pages.size())) {
        page = pages[static_cast<std::size_t>(i)];
    }
    if (!page) {
        Utils::logError("Null result in DayMenu.showResult", i);
        return;
    }
    // Kept so that its squares can be redrawn below, once result_ names the new page and they no
    // longer belong to the shown one.
    auto previous = result_;
    currentResultId_ = i;
    result_ = page;
    const bool question = std::dynamic_pointer_cast<ResultWithOptions>(page) != nullptr;

    // The calendar's day zero moved by the page's own day and the colony's start.
    const int startDay = game::Context::fort ? game::Context::fort->startDay : 0;
    const auto zero = fort::Fort::DAY_ZERO;
    const Date dayZero{static_cast<int>(zero.year()), static_cast<int>(static_cast<unsigned>(zero.month())),
                       static_cast<int>(static_cast<unsigned>(zero.day()))};
    date->setText(Utils::getDateString(dayZero, page->day + startDay));

    setTitle(page->title());

    std::string text = page->text().value_or(std::string());
    // The reporter's name signs the text at the right. It is escaped because the field reads HTML;
    // a question, the empty report and a page without text get no signature.
    if (i != -1 && !question && !Utils::isEmpty(text)) {
        if (auto reporter = page->reportingPellin()) {
            text +=
                "<br /><br /><p align='right'>" + platform::text::escapeHtml(reporter->pellinName()) + "</p>";
        }
    }
    setText(text);

    // This has to follow setText, since the button shows only if the text is hidden or takes at
    // most 5 lines.
    sponsorButton->setVisible(Config::showHarnvell() &&
                              (page->type == Result::TYPE_ATTACK || page->type == Result::TYPE_NOTHING) &&
                              (!resultDetails->visible() || resultDetails->numLines() <= 5));

    const std::string paper = paperFor(page->type);
    for (const char* name : PAPERS)
        parts_.clip(std::string("paperContainer/") + name)->setVisible(paper == name);

    // The bottom card is set first: each card that shows an entry is added last to its holder, so
    // the top card ends up above.
    polaroidBottom->setResult(page);
    polaroidTop->setResult(page);

    setIcons(*page);
    // Only an unanswered question blocks paging; once answered it turns like any other page.
    setPageButtons(question && !answered(page.get()));

    redrawSquares(previous);
    if (auto square = page->square()) {
        if (game::Context::map) game::Context::map->centerMap(square);
        redrawSquares(page);
    }

    setAnswers(*page);

    using game::TutorialMessage;
    if (page->type == Result::TYPE_STARVATION)
        game::Tutorial::showMessage(TutorialMessage::TUTORIAL_STARVATION);
    // These checks go by content and not by type, so one page can ask for several tips.
    if (!page->injuredPellins.empty() || !page->killedPellins.empty())
        game::Tutorial::showMessage(TutorialMessage::TUTORIAL_HURT);
    if (!page->foundEquipment.empty()) game::Tutorial::showMessage(TutorialMessage::TUTORIAL_EQUIPMENT);
}

void ResultsMenu::setTitle(const std::string& html) {
    const bool shown = !Utils::isEmpty(html);
    title->setVisible(shown);
    if (!shown) return;
    // A long title takes smaller type rather than a third line.
    for (double size = titleSize_;; --size) {
        setSize(*title, size);
        title->setHtmlText(html);
        if (title->numLines() <= 2 || size <= MIN_TITLE_SIZE) break;
    }
    // It grows upwards from its drawn bottom; one line sits higher still, closer to the date.
    double top = resultTitleBottomCoord_ - title->boxHeight();
    if (title->numLines() <= 1) top -= 20;
    // With the bottom at 100 and a box height of 30, a title of one line lands at 50, that is 100
    // - 30 - 20.
    title->setY(top);
}

void ResultsMenu::setText(const std::string& html) {
    const bool shown = !Utils::isEmpty(html);
    resultDetails->setVisible(shown);
    // The page before may have left a smaller size behind, so the drawn one is set first.
    setSize(*resultDetails, textSize_);
    resultDetails->setHtmlText(shown ? html : std::string());
    if (!shown) return;
    // A long page is set in smaller type until all of it fits the paper.
    for (double size = textSize_ - 1; size >= MIN_TEXT_SIZE; --size) {
        if (resultDetails->textHeight() <= resultDetails->boxHeight() - 4) break;
        setSize(*resultDetails, size);
    }
}

// Changes of -3, 0 and 2 give two icons, at x 0 and at ICON_SPACING: a stat without a change takes
// no place and leaves no gap. The order is that of Result::STATS.
void ResultsMenu::setIcons(Result& page) {
    for (const auto& [stat, icon] : iconChildren) Utils::removeFromParent(icon);
    // A question page shows no icons, and those of the page before are already gone.
    if (page.type == Result::TYPE_OPTIONS) return;
    int shown = 0;
    for (const auto& stat : Result::STATS) {
        if (stat == Result::STAT_MORALE && events::DayManager::hideMorale()) continue;
        const int change = page.getStat(stat);
        if (change == 0) continue;
        if (shown >= MAX_ICONS) {
            Utils::log("No room for more result icons", stat, change);
            // The loop goes on so that each change left out is logged.
            continue;
        }
        auto it = iconChildren.find(stat);
        if (it == iconChildren.end()) continue;
        auto& icon = it->second;
        icon->setX(ICON_SPACING * shown);
        icon->setTextInClass(page.getStatChangeText(stat), isCount);
        statIcons->addChild(icon);
        ++shown;
    }
}

// Of three pages, index 0 shows next, index 1 shows previous and next, and index 2 shows previous
// and done. The empty report has index -1 and count 0, which shows done alone. Next and done are
// never visible together.
void ResultsMenu::setPageButtons(bool question) {
    const int count = static_cast<int>(allResults().size());
    const int i = currentResultId_;
    prevPage->setVisible(!question && i > 0);
    nextPage->setVisible(!question && i + 1 < count);
    doneButton->setVisible(!question && i + 1 >= count);
}

// Both buttons come off first, so no answer of an earlier page stays. An answer with an empty
// title gets no button, and the second one may be absent altogether.
void ResultsMenu::setAnswers(Result& page) {
    Utils::removeFromParent(option1Button);
    Utils::removeFromParent(option2Button);
    auto* question = dynamic_cast<ResultWithOptions*>(&page);
    if (!question || answered(question)) return;
    if (!Utils::isEmpty(question->option1Title)) {
        option1Button->text(question->option1Title);
        results_->addChild(option1Button);
    }
    if (question->option2Title && !Utils::isEmpty(*question->option2Title)) {
        option2Button->text(*question->option2Title);
        results_->addChild(option2Button);
    }
}

void ResultsMenu::optionChosen(int option) {
    // This shared pointer keeps the question alive while its action runs, even if the action
    // closes the report and clears result_.
    auto question = std::dynamic_pointer_cast<ResultWithOptions>(result_);
    if (!question || answered(question.get())) {
        Utils::logError("No question to answer on the shown page", option);
        return;
    }
    // The answers go before the story's action runs, so that it can never run twice.
    answered_.push_back(question);
    Utils::removeFromParent(option1Button);
    Utils::removeFromParent(option2Button);
    auto outcome = question->optionChosen(option);
    // The action may have closed the report (a game that ended, a return to the title).
    if (result_ != question) return;
    replaceCurrentResult(outcome);
}

// Puts the outcome in the list slot of the answered page and shows it. An outcome that is null or
// has no text is refused, and the question then stays in the list.
void ResultsMenu::replaceCurrentResult(const ResultPtr& outcome) {
    const auto replaced = result_;
    auto& pages = game::Context::state().reportPages;
    // The very page shown, found by identity: a search by kind or title could hit another page.
    auto at = std::find(pages.begin(), pages.end(), replaced);
    if (!outcome || Utils::isEmpty(outcome->text())) {
        Utils::logError("Can't replace with null result.",
                        outcome ? outcome->toString() : std::string("null"));
    } else if (!replaced || at == pages.end()) {
        Utils::logError("The answered page is no longer in the day report", outcome->toString());
    } else {
        *at = outcome;
        // Recorded so that keepOrder ranks it as a question; by its own type it could move to
        // another place at the next sort.
        outcomes_.push_back(outcome);
        setCurrentResult(static_cast<int>(at - pages.begin()));
        return;
    }
    // The page stays, answered: paging or done lets the player on.
    const int index = indexOf(replaced);
    // Showing the same page again brings back the paging buttons, because it now counts as
    // answered. If the page has left the list, the screen is not changed.
    if (index >= 0) setCurrentResult(index);
}

}  // namespace tolvane2::gui
