/*
 * Runs the day's meals from one shared counter of hungry heads, kept in the game state.
 * startFood() must come first, since it sets the counter and feeds from the store; finishFood()
 * adds the harvest, feeds whoever is left and turns remaining hunger into a death or a morale loss
 * on the day's report.
 */
#include "tolvane2/fort/FoodManager.h"

#include <cmath>

#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/PlotGangs.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/GameState.h"

namespace tolvane2::fort {

using events::Result;
using game::Context;

int& FoodManager::numStarving() {
    return game::Context::state().numStarving;
}

// Feeds as many heads as the store allows. With 10 hungry and 7 food, 3 stay hungry and the store
// is empty; with 12 food, nobody is hungry and 2 remain.
void FoodManager::eat() {
    auto fort = Context::fort;
    if (!fort || numStarving() == 0 || fort->numFood() == 0) return;
    if (fort->numFood() >= numStarving()) {
        fort->numFood(fort->numFood() - numStarving());
        numStarving() = 0;
    } else {
        // Must come before the store is emptied, or nothing would be subtracted.
        numStarving() -= fort->numFood();
        fort->numFood(0);
    }
}

void FoodManager::startFood() {
    auto roster = Context::pellinManager;
    // With the easy setting or without a roster nobody counts as hungry, so the evening has no
    // starvation either.
    numStarving() = Config::CRAZY_EASY || !roster ? 0 : roster->numLivingPellins();
    eat();
}

void FoodManager::finishFood() {
    auto fort = Context::fort;
    auto roster = Context::pellinManager;
    if (!fort || !roster) return;
    // The store's limit applies before anyone eats, so harvest above it is lost.
    fort->numFood(fort->numFood() + fort->foodPlusPerTurn());
    eat();
    if (numStarving() == 0) return;

    auto result = std::make_shared<Result>(Result::TYPE_STARVATION, "Starvation", nullptr, std::nullopt,
                                           nullptr, roster->allPellins);
    // Without a survivor to name there is no one to starve, and the day gets no page.
    if (!result->mentionedPellin()) return;
    int living = roster->numLivingPellins();
    // Not capped: if hungry survivors died during the day it can pass 100, and death is then certain.
    double chanceOfDying = living > 0 ? 90.0 * numStarving() / living : 100;
    // Rounded for the log only; the roll uses the exact value. With 3 hungry of 12 living the
    // chance is 90 * 3 / 12 = 22.5, logged as 23.
    Utils::log("chance Of dying of starvation: ", static_cast<int>(std::floor(chanceOfDying + 0.5)));

    if (Utils::getRandChance(chanceOfDying, 100)) {
        result->killMentionedPellin("Starved to death");
    } else {
        result->addMorale(-5);
    }

    // A riot is considered only if the named survivor lives, and its page is then reported instead
    // of this one.
    std::shared_ptr<Result> page = result;
    if (result->mentionedPellin()->dead) {
        result->addText(
            "我非常饿,饥饿让我的颤抖的手难以把握地写这些东西. [CasualName]昨晚死了, 活活的饿死了.");
        result->addText(
            "如果不尽快找到食物, 我们会变成什么样? [Name] 瘦得像树枝一样. "
            "[他的]心脏也停止了跳动并[他]离开了人世.");
        result->addText(
            "如果没有足够的食物, 甚至是最小程度的感染也可以致死. "
            "[Name]昨晚因为发烧倒下了日出的时候便去世了.");
        result->addText("[CasualName] 今天舍弃了要塞把寻找食物的希望放在城市里的其他地方吧.");
        result->addText(
            "这种以前经常出现在水手身上的病让你的牙齿掉光了? 我认为这一定就是 [CasualName]死亡的原因.");
        result->addText(
            "我们已经靠着分配食物和生活废料活了几周了. [CasualName] 决定离开我们的要塞在[他]还有力气的时候.");
        result->addText(
            "[CasualName] 昨晚去抓老鼠来吃, 其中一只咬到了 [他]. 我猜老鼠一定携带了感染病毒, 因为昨晚[他] "
            "回去时我们不得不用一颗子弹穿过 [他的] 头");
        result->addText(
            "你们知不知道如果你们只吃垃圾的话会因为营养不良而死? 我们现在是如此的幸运. [CasualName] "
            "刚刚死于长期的饥饿.");
    } else if (auto riot = events::plot::PlotGangs::foodRiots(result)) {
        page = riot;
    } else {
        result->addText("现在我们只能吃是狗粮和老鼠. 我们需要在人们开始晕倒之前 找到一个新的食物来源.");
        result->addText("我们需要找到一个稳定的食物来源来度过在要塞里的饥饿岁月.");
        result->addText("我已经喝番茄汤喝到恶心了. 是时候建造更多的农场让要塞能有更好的食物来源.");
        result->addText("已经没有足够的食物来度过这些日子了.人们会因为吃不饱而离开.");
        result->addText(
            "我们的食物储备是关键. 如果人们互相争抢生活用品 .在僵尸来的时候就没有力气对付它们了.");
        result->addText("我们的人民正在一个个饿死! 我们应该建造更多的农场或者去寻找更多的食物.");
    }
    events::DayReport::addResult(page);
}

}  // namespace tolvane2::fort
