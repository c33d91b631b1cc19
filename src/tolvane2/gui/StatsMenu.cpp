/*
 * Builds the city statistics as text from the live fort and roster each time the screen opens. A
 * panel button calls showPanel, which checks and stores the name; show() then asks panelText for
 * that panel, and one function per panel collects its lines in a Lines object. The resulting HTML
 * goes into a single text field, which the scrolling list moves inside its window. Control also
 * runs back: an edited city name is written to the fort, and links in the text open the survivors'
 * screen.
 */
#include "tolvane2/gui/StatsMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/display/Event.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/ZombieAttackManager.h"
#include "tolvane2/events/ZombieMobManager.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/FortUtils.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/DifficultyManager.h"
#include "tolvane2/game/TextManager.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/ResultsMenu.h"
#include "tolvane2/gui/ScoreMenu.h"
#include "tolvane2/gui/TopControls.h"
#include "tolvane2/gui/pellins/PellinsMenu.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareType.h"
#include "tolvane2/mission/Mission.h"
#include "tolvane2/mission/MissionPostLead.h"
#include "tolvane2/mission/MissionTech.h"

namespace tolvane2::gui {

using game::Context;
using game::TextManager;
using platform::display::Event;
using platform::display::MouseEvent;
using platform::display::TextEvent;
using platform::display::TextField;

namespace {

// The buttons' art names with their panels and labels; literal, since the list of parts is made
// before other files' statics.
struct PanelButton {
    const char* part;
    // Serves as the argument of showPanel, as the key in panelButtons and as the name of the
    // picture under panelIcons. It must equal a name in panels(), or the button only logs an
    // error.
    const char* panel;
    const char* label;
};
const PanelButton PANEL_BUTTONS[] = {
    {"panelSurvivors", "pellins", "幸存者"},     {"panelFood", "food", "食物"},
    {"panelMorale", "morale", "幸福指数"},       {"panelDanger", "danger", "危险性"},
    {"panelEquipment", "equipment", "装备物品"}, {"panelMissions", "missions", "任务"},
};

const char* const LIST = "statsList";
const char* const FIELD = "statsList/scrollingBox/content/stats";
const char* const ICONS = "panelIcons";
const char* const BAR = "statsList/scrollbar";
const char* const WINDOW_SHAPE = "statsList/scrollingBox/mask";

PartList makeParts() {
    PartList list{
        {"cityName", PartKind::TEXT},   {"panelResults", PartKind::BUTTON},
        {LIST, PartKind::CLIP},         {"statsList/scrollingBox", PartKind::CLIP},
        {WINDOW_SHAPE, PartKind::CLIP}, {"statsList/scrollingBox/content", PartKind::CLIP},
        {FIELD, PartKind::TEXT},        {BAR, PartKind::CLIP},
        {ICONS, PartKind::CLIP},
    };
    // Each button brings two parts: the entry for food adds "panelFood" and "panelIcons/food".
    for (const auto& b : PANEL_BUTTONS) {
        list.push_back({b.part, PartKind::BUTTON});
        list.push_back({std::string(ICONS) + "/" + b.panel, PartKind::CLIP});
    }
    return list;
}

std::string str(int value) {
    return std::to_string(value);
}

// The panel's lines, each ended by a break; a tab stands for the indent.
class Lines {
  public:
    // Takes its text as markup, so callers must escape plain text such as names before passing it
    // in. Called with nothing, it makes an empty line.
    void line(const std::string& html = {}) { text_ += html + "<br>"; }
    void tab(const std::string& html) { line("\t" + html); }
    // The red warning and an empty line, first of all, when its test holds.
    void warning(bool holds, const std::string& text) {
        if (!holds) return;
        line(TextManager::redText(text));
        line();
    }
    void link(const std::string& event, const std::string& label) {
        // An "event:" address raises a link event on the text field, which the constructor listens
        // for, instead of opening a page.
        line("<a href=\"event:" + event + "\">" + TextManager::blueText(label) + "</a>");
    }
    // Moves the text out, so it must be the last call on the object.
    std::string take() { return std::move(text_); }

  private:
    std::string text_;
};

// "1 Leader, 2 Soldiers, 3 Survivors.": a survivor counts under every skill he has a level in, the
// unskilled last.
std::string jobBreakdown(const fort::PellinList& living) {
    std::string out;
    // Skills nobody has are left out. Each entry ends in a comma and a blank, and the last such
    // pair is cut off before the full stop. Because of double skills the counts can add up to more
    // than the living.
    auto add = [&out](std::size_t count, const std::string& skill) {
        if (count == 0) return;
        out += std::to_string(count) + " " + fort::Pellin::getJobName(skill) + (count == 1 ? "" : "s") + ", ";
    };
    for (const auto& skill : fort::Pellin::SKILLS) {
        add(fort::PellinManager::getLivingPellinsWithSkill(skill, living).size(), skill);
    }
    add(fort::PellinManager::getLivingPellinsWithSkill(std::nullopt, living).size(),
        fort::Pellin::SKILL_NONE);
    return Utils::removeLastCharacter(out, 2) + ".";
}

std::string pellinsPanel(fort::Fort& fort, fort::PellinManager& roster) {
    Lines t;
    t.warning(TopControls::pellinDanger(), "Warning: Out of Room!");
    const int base = game::DifficultyManager::baseHouses();
    const int houses = fort.numHouses();
    const int living = roster.numLivingPellins();
    const int idle = static_cast<int>(roster.idlePellins().size());
    t.line("房屋:");
    t.tab(str(base) + " 基地房屋");
    // The houses that buildings add are the total less the base: with 10 in all and a base of 4
    // the line says 6.
    t.tab(str(houses - base) + " 来自别墅/公寓");
    t.tab(str(houses) + " 合计房屋");
    t.tab(str(living) + "居住幸存者");
    t.tab("空闲 " + str(roster.pellinSlotsAvail()) + " 间");
    t.line();
    t.line("幸存者:");
    // Whoever is not idle counts as being on a mission: 12 living with 5 idle gives 7.
    t.tab(str(living - idle) + "人执行任务");
    t.tab(str(idle) + " 人闲置 (守卫要塞)");
    t.tab(str(static_cast<int>(roster.deadPellins().size())) + " 人死亡");
    t.tab(TextManager::escape(jobBreakdown(roster.livingPellins)));
    t.line();
    t.link(StatsMenu::PANEL_PELLINS, "查看幸存者");
    return t.take();
}

std::string equipmentPanel(fort::Fort& fort) {
    Lines t;
    // An empty entry in the list is not counted as held, but it is part of the total and so falls
    // under the unused items.
    const auto held = std::count_if(fort.equipment.begin(), fort.equipment.end(),
                                    [](const fort::EquipmentPtr& item) { return item && item->equipped(); });
    const int owned = static_cast<int>(fort.equipment.size());
    t.line("装备:");
    t.tab(str(owned) + " 件物品合计");
    t.tab(str(static_cast<int>(held)) + " 件已装备");
    t.tab(str(owned - static_cast<int>(held)) + " 件未使用");
    t.line();
    t.link(StatsMenu::PANEL_PELLINS, "装备物品");
    return t.take();
}

std::string foodPanel(fort::Fort& fort, fort::PellinManager& roster) {
    Lines t;
    t.warning(TopControls::foodDanger(), "警告:食物短缺!");
    const int farms = fort.numFarms();
    const int perFarm = game::DifficultyManager::foodPerFarm();
    const int extra = fort.numFarmersBonusFood();
    const int change = fort.foodChangePerTurn();
    t.line("食物:");
    t.tab(str(fort.numFood()) + " 库存");
    t.tab(str(farms) + (farms == 1 ? " 座农场每天生产" : "个农场每个生产 ") + str(perFarm) + " 份食物");
    t.tab(str(extra) + " 份来自农场的额外食物");
    // The sum of the two lines above: 3 farms at 4 each with 2 extra give 14.
    t.tab(str(farms * perFarm + extra) + " 份合计生产食物");
    t.tab(str(roster.numLivingPellins()) + " 份食物每天消耗");
    t.line();
    // The word carries the sign, so the number is printed without it: a change of -3 reads as 3
    // used up. No change at all takes the same wording, with 0.
    t.line(std::string(change > 0 ? "Gaining " : "消耗 ") + str(std::abs(change)) + " 份食物");
    return t.take();
}

// The story keys, most recent day first, two to a line.
std::string storyKeys(const fort::Fort& fort) {
    // Copied into a list, as the order wanted is by day and not by key. The stable sort keeps keys
    // of the same day in the order they had in the fort.
    std::vector<std::pair<std::string, int>> keys(fort.plotEventDays.begin(), fort.plotEventDays.end());
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string out;
    int n = 0;
    for (const auto& [key, day] : keys) {
        out += str(day) + "-" + TextManager::escape(key) + ", ";
        // Days 9, 7 and 4 give "9-a, 7-b, ", then a break and an indent, then "4-c, "; the comma
        // after the last key stays.
        if (++n % 2 == 0) out += "<br>\t";
    }
    return out;
}

std::string moralePanel(fort::Fort& fort) {
    Lines t;
    t.warning(TopControls::moraleDanger(), "Warning: Unhappy!");
    const int floor = fort.moraleBuildingBonus();
    const int morale = fort.morale();
    int posts = 0;
    double gain = 0;
    for (const auto& m : fort.missions) {
        // The cast gives nothing for other kinds of mission and for an empty entry alike, so one
        // test passes over both.
        auto post = std::dynamic_pointer_cast<mission::MissionPostLead>(m);
        if (!post || post->finished) continue;
        ++posts;
        // Each post yields one point in so many days, so the daily gain is the sum of the
        // inverses: posts of 2 and 4 days give 0.5 + 0.25 = 0.75. The 1.0 keeps the division from
        // dropping the fraction.
        gain += 1.0 / post->daysPerMorale();
    }
    t.line("幸福指数:");
    t.tab(str(floor) + "% 来自建筑");
    // What the buildings do not explain is put down to events, and may be negative: 20 from
    // buildings and a total of 15 show as -5%.
    t.tab(str(morale - floor) + "% 来自事件");
    t.tab(str(morale) + "% 总计");
    t.tab("+" + Utils::roundNumber(gain, 2) + " 每日来自 " + str(posts) + " 领导者演说/酒吧");
    if (fort.rioting) {
        t.line();
        t.line("骚乱 -任务没有进展!");
    }
    if (fort.riotingCelebrating) {
        t.line();
        t.line("庆祝 - 任务没有进展!");
    }
    if (Config::DEBUG_MODE) {
        t.line();
        t.line("剧情 (DEBUG_MODE):");
        t.tab(storyKeys(fort));
    }
    return t.take();
}

std::string dangerPanel(fort::Fort& fort, fort::PellinManager& roster) {
    Lines t;
    t.warning(TopControls::cityDanger(), "Warning: High Danger!");
    const int threat = events::ZombieAttackManager::surroundingThreatIgnoreMob();
    // The mob's share is the full threat less the threat without it: 30 against 22 leaves 8. Its
    // line below is left out unless the share is above zero.
    const int mob = events::ZombieAttackManager::surroundingThreat() - threat;
    const int mobDistance = events::ZombieMobManager::mobDistance();
    t.line("难度: " + TextManager::escape(fort.difficulty));
    t.line("地图: " + TextManager::escape(fort.mapsize));
    t.line();
    t.line("防御:");
    t.tab(str(static_cast<int>(roster.idlePellins().size())) + "闲置防御者");
    t.tab(str(static_cast<int>(roster.activeGuardDutyPellins().size())) + "执勤警卫");
    t.tab(str(fort.defenseBuildingBonus()) + "来自建筑");
    t.tab(str(fort.defenseActiveGuardBonus()) + " 活跃守卫");
    t.tab(str(fort.defenseIdlePellinsBonus()) + " 来自闲置的幸存者");
    t.tab(str(fort.defenseValue()) + " 总计防御 ");
    t.line();
    t.line("威胁:");
    t.tab(str(threat) + "周围游荡的僵尸");
    if (mob > 0) t.tab(str(mob) + " 额外的僵尸群落");
    t.tab(Utils::roundNumber(fort::FortUtils::attackDanger()) + "% 进攻期间损耗");
    // A negative distance means there is no attack to announce: an empty indented line takes its
    // place. A distance of 1 is worded as an attack this very night, and the other values are
    // printed as days.
    if (mobDistance < 0) {
        t.tab("");
    } else if (mobDistance == 1) {
        t.tab("当晚僵尸进攻");
    } else {
        t.tab(str(mobDistance) + " 天直到僵尸进攻");
    }
    return t.take();
}

std::string missionsPanel(fort::Fort& fort) {
    Lines t;
    // Compares the type object itself, not its name, and skips empty entries.
    const bool cityHall =
        std::any_of(fort.fortifiedSquares.begin(), fort.fortifiedSquares.end(),
                    [](const auto& s) { return s && s->type() == map::MapSquareType::cityHall; });
    t.line("已收复的区域 (双倍尺寸建筑为2):");
    t.tab(str(fort.numSquareChunks()) + "需要" + str(game::DifficultyManager::neededSquares()));
    t.tab(std::string("市政厅是否已经收复? ") + (cityHall ? "是" : "否"));
    t.line();
    t.line("研究成果:");
    std::string research;
    for (const auto& tech : mission::MissionTech::TECH_TYPES) {
        if (!fort.hasTech(tech)) continue;
        // The comma goes before every item but the first, so a single result stands alone; a list
        // still empty after the loop means nothing has been researched.
        if (!research.empty()) research += ", ";
        research += TextManager::escape(tech);
    }
    t.tab(research.empty() ? "还没有." : research + ".");
    t.line();
    t.line("任务:");
    // Counted separately because the fort's list may hold only finished missions, in which case
    // the line for none must still appear.
    int listed = 0;
    for (const auto& m : fort.missions) {
        if (!m || m->finished) continue;
        ++listed;
        // A mission without a square is listed all the same, with the place left empty.
        const std::string where = m->square ? m->square->squareName() : std::string();
        t.tab(str(m->numPellins()) + "幸存者 " + TextManager::escape(m->actionText) + "于" +
              TextManager::escape(where));
    }
    if (listed == 0) t.tab("没有.");
    return t.take();
}

}  // namespace

const PartList StatsMenu::PARTS = makeParts();

const std::vector<std::string>& StatsMenu::panels() {
    // Built at the first call and shared after that; showPanel accepts only names from this list.
    static const std::vector<std::string> ALL{PANEL_PELLINS, PANEL_FOOD,      PANEL_MORALE,
                                              PANEL_DANGER,  PANEL_EQUIPMENT, PANEL_MISSIONS};
    return ALL;
}

StatsMenu::StatsMenu(const ClipPtr& clip) : Menu(clip), parts_(clip, PARTS, "statsMenu") {
    setName("statsMenu");
    for (const auto& b : PANEL_BUTTONS) {
        // A copy for the handler, which runs long after this loop has ended.
        const std::string panel = b.panel;
        auto button = OstrelButton::replaceButton(
            parts_.button(b.part), [this, panel] { showPanel(panel); }, std::string(b.label), false);
        // Buttons that could not be made stay out of the map, so show() can use every entry
        // without a test.
        if (button) panelButtons[panel] = button;
    }
    panelResults = OstrelButton::replaceButton(parts_.button("panelResults"), [] {
        // The report closes this screen as it opens.
        if (auto gui = Context::gui) gui->resultsMenu->show();
    });

    cityName = parts_.text("cityName");
    cityName->setType(TextField::Type::Input);
    cityName->setMaxChars(CITY_NAME_MAX_CHARS);
    // Wraps the field just set up. show() sets the name through it, and each keystroke fits the
    // text again before the name is stored.
    fittedCityName_ = FittedText(cityName);
    cityName->addEventListener(Event::CHANGE, [this](Event&) {
        fittedCityName_.fit();
        cityNameChanged();
    });

    stats = parts_.text(FIELD);
    stats->setMultiline(true);
    stats->setWordWrap(true);
    // The field grows with its text and the list scrolls it inside the paper.
    stats->setAutoSize(TextField::AutoSize::Left);
    stats->addEventListener(TextEvent::LINK, [this](Event& e) {
        if (auto* link = e.as<TextEvent>()) hyperlinkClicked(link->text);
    });
    stats->addEventListener(MouseEvent::DOUBLE_CLICK, [this](Event&) { statsDoubleClicked(); });
}

// An unknown name leaves the current panel as it was. The name is stored before show(), which
// reads it to pick the button, picture and text.
void StatsMenu::showPanel(const std::string& panel) {
    if (std::find(panels().begin(), panels().end(), panel) == panels().end()) {
        Utils::logError("Unknown stats panel", panel);
        return;
    }
    panel_ = panel;
    show();
}

// Opens on the panel chosen last. The steps depend on their order: the text sets the field's
// height, on which both the return to the top and the test for the bar rely, and the screen
// appears only once it is filled.
void StatsMenu::show() {
    auto fort = Context::fort;
    fittedCityName_.setText(fort ? fort->cityName : std::string());
    for (const auto& [name, button] : panelButtons) button->selected(name == panel_);
    for (const auto& b : PANEL_BUTTONS)
        parts_.clip(std::string(ICONS) + "/" + b.panel)->setVisible(b.panel == panel_);

    // The panels mark indents with tabs, and here each becomes TAB_BLANKS blanks.
    stats->setHtmlText(Utils::replaceAll(panelText(panel_), "\t", std::string(TAB_BLANKS, ' ')));
    // The paper scrolls a long panel; its bar hears the wheel on the stage, so it is made there.
    if (!statsList_ && Context::stage()) statsList_ = std::make_unique<ScrollingList>(parts_.clip(LIST));
    // A panel scrolled down earlier would otherwise leave the new text partly above the window.
    // Without a stage there is no list yet, and the next show() tries again.
    if (statsList_) statsList_->resetToTop();
    // The bar shows only when there is something to scroll to.
    parts_.clip(BAR)->setVisible(stats->height() > parts_.clip(WINDOW_SHAPE)->height());
    Menu::show();
}

// Needs both fort and roster, even for panels that use only the fort. Without them, or for an
// unknown name, the text is empty.
std::string StatsMenu::panelText(const std::string& panel) {
    auto fort = Context::fort;
    auto roster = Context::pellinManager;
    if (!fort || !roster) return {};
    if (panel == PANEL_PELLINS) return pellinsPanel(*fort, *roster);
    if (panel == PANEL_EQUIPMENT) return equipmentPanel(*fort);
    if (panel == PANEL_FOOD) return foodPanel(*fort, *roster);
    if (panel == PANEL_MORALE) return moralePanel(*fort);
    if (panel == PANEL_DANGER) return dangerPanel(*fort, *roster);
    if (panel == PANEL_MISSIONS) return missionsPanel(*fort);
    return {};
}

void StatsMenu::hyperlinkClicked(const std::string& event) {
    (void)event;
    // The link's own name is not looked at: both panels that offer a link lead to the survivors'
    // screen, so the panel on show decides.
    if (panel_ == PANEL_PELLINS || panel_ == PANEL_EQUIPMENT) {
        if (auto gui = Context::gui) gui->pellinsMenu->show();
        hide();
        return;
    }
    Utils::logError("Unknown hyperlink clicked in panel", panel_);
}

void StatsMenu::cityNameChanged() {
    auto fort = Context::fort;
    if (!fort) return;
    const std::string typed = cityName->text();
    // A blank name, as when the player has just cleared the field, does not reach the fort, which
    // keeps its last good one. Trimming serves this test only: blanks typed around a name are
    // stored with it.
    if (Utils::isEmpty(Utils::trimSpaces(typed)) || typed == fort->cityName) return;
    // Only the stored name is capitalized here. The field keeps what was typed, so the cursor is
    // not disturbed, and takes over the stored form at the next show().
    fort->cityName = Utils::capitalize(typed);
    Context::ui().updateTopBar();
}

void StatsMenu::statsDoubleClicked() {
    // Outside debug mode a double click has no effect, and the screen stays open.
    if (!Config::DEBUG_MODE) return;
    // The score screen without an ending.
    if (auto gui = Context::gui) gui->scoreMenu->show();
    hide();
}

}  // namespace tolvane2::gui
