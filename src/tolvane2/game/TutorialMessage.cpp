/*
 * Builds the table of tips: each constant defined below runs the constructor during start-up,
 * which files the tip's address in one shared list. TUTORIALS exposes that list read-only, and
 * getByTitle walks it to turn a title back into its tip. The definitions run from top to bottom,
 * so their order here sets the list order and decides which tip wins when titles are equal.
 */
#include "tolvane2/game/TutorialMessage.h"

#include "tolvane2/Utils.h"

namespace tolvane2::game {

namespace {

// Made on first use, so that a tip built during any other file's start-up still finds it.
std::vector<const TutorialMessage*>& registry() {
    static std::vector<const TutorialMessage*> tips;
    return tips;
}

}  // namespace

// Bound during start-up itself, so start-up code of another file can't rely on it yet; the
// functions here go through registry() instead.
const std::vector<const TutorialMessage*>& TutorialMessage::TUTORIALS = registry();

TutorialMessage::TutorialMessage(std::string title, std::string text, std::optional<std::string> pictureId,
                                 std::optional<std::string> caption)
    : title(std::move(title)),
      text(std::move(text)),
      pictureId(std::move(pictureId)),
      caption(std::move(caption)) {
    // The list keeps a bare address and nothing takes it out again, so a tip must live as long as
    // the program does. In this body, title and text name the moved-from parameters, not the
    // members.
    registry().push_back(this);
}

const TutorialMessage* TutorialMessage::getByTitle(const std::string& title) {
    for (const auto* tip : registry()) {
        if (tip->title == title) return tip;
    }
    // Callers must be ready for null after this.
    Utils::logError("Couldn't find tut message by title:", title);
    return nullptr;
}

// The texts are HTML for the box's text fields: no markup characters of their own.
const TutorialMessage TutorialMessage::TUTORIAL_WELCOME{
    "Welcome",
    "欢迎来到[CityName]！我们只剩[numPellins]个人，必须守住这四栋建筑，把僵尸挡在外面。"
    "食物所剩无几，谁也说不准我们还能撑多久。",
    "welcome", "我们的大本营"};
// Both optional arguments are left out together, which makes this a text-only tip.
const TutorialMessage TutorialMessage::TUTORIAL_MAP{
    "The Map",
    "按住鼠标拖动就能移动地图。夺回城墙外的[completionGoal]栋建筑，这座城市就得救了。"
    "点击一栋建筑，看看能在那里做些什么。"};
const TutorialMessage TutorialMessage::TUTORIAL_ENDTURN{
    "Ending the Day", "安排好任务后，按下屏幕上方的结束一天按钮。然后祈祷今晚僵尸不会冲破我们的防线吧。",
    "endday", "结束一天"};
const TutorialMessage TutorialMessage::TUTORIAL_IDLE{
    "Idle Survivors", "闲着的幸存者会留在据点里守卫。不过派他们出去搜寻物资、或者扩建城墙，往往更有用。",
    "idle", "一个搜寻任务"};
const TutorialMessage TutorialMessage::TUTORIAL_DANGER{
    "Danger",
    "僵尸的袭击毫无预兆，可能让我们失去一栋建筑，或者有人受伤。屏幕上方显示着眼下的危险程度，"
    "记得留足人手守住据点。",
    "danger", "危险信号"};
// Has to stay below TUTORIAL_DANGER, or getByTitle("Danger") would return this one.
const TutorialMessage TutorialMessage::TUTORIAL_DANGER_HIGH{
    "Danger", "据点现在危险极了，你真的要就这样结束这一天吗？把能打的人留在家里，才挡得住僵尸、野兽和强盗。",
    "danger", "危险信号"};
// Adjacent literals join with nothing between them, so the tag's number runs straight on into the
// next word.
const TutorialMessage TutorialMessage::TUTORIAL_WINNING{
    "Winning",
    "又熬过了一天！要取得胜利，我们得夺回[completionGoal]"
    "栋建筑，市政厅也必须在其中。听说还有别的隐秘办法能赢。",
    "winning", "建筑物 / 我们的目标"};
// The percent sign stands outside the tag, so the value filled in must come without one. The 30%
// is plain text and does not follow a change in the rules.
const TutorialMessage TutorialMessage::TUTORIAL_MORALE{
    "Morale",
    "屏幕上方的笑脸代表大家的幸福指数，现在是[morale]%。一旦低于30%，人们就会罢工，甚至更糟。"
    "教堂和酒吧能让大家打起精神。",
    "morale", "我们的幸福指数"};
const TutorialMessage TutorialMessage::TUTORIAL_MISSION{
    "Missions", "每个任务看重的技巧都不一样。我们已经挑好了最合适的队员，你也可以点击名字来换人。", "skills",
    "技巧达人"};
const TutorialMessage TutorialMessage::TUTORIAL_EQUIPMENT{
    "Equipment", "每位幸存者可以携带一件提升技巧的物品。点击找到的物品的图片，选择把它交给谁。", "equipment",
    "男人最好的伙伴"};
const TutorialMessage TutorialMessage::TUTORIAL_MISSION_DANGER{
    "Mission Danger",
    "你真的要开始这么危险的任务吗？危险值就是有人受伤的几率。派一名战士随行护送，会安全得多。",
    "missiondanger", "Mission Danger"};
const TutorialMessage TutorialMessage::TUTORIAL_SCOUTING{
    "Scouting",
    "还没侦察过的建筑看不出里面藏着什么，也更加危险。侦察之后，就能知道那里的僵尸、食物和幸存者。"};
const TutorialMessage TutorialMessage::TUTORIAL_RECRUIT{
    "Recruiting", "这栋建筑里躲着幸存者。招募任务可以说服他们加入我们，领导力越强，越容易成功。", "recruit",
    "我们并不孤单"};
const TutorialMessage TutorialMessage::TUTORIAL_SCAVENGING{
    "Scavenging", "搜寻任务能带回食物，有时还有物品。夺回一个还存有食物的地方，马上就能得到其中的一半。",
    "scavenging", "摆的满满的货架"};
const TutorialMessage TutorialMessage::TUTORIAL_KILLING{
    "Killing Zombies", "必须先消灭这里的僵尸，才能夺回这个地方。每杀死一只，今晚来袭击我们的就少一只。",
    "killzombies", "并不够安全"};
const TutorialMessage TutorialMessage::TUTORIAL_FORTIFYING{
    "Fortifying", "这栋建筑紧挨着据点，里面也没有僵尸，可以放心地用夺回任务把它纳入城墙之内。"};
const TutorialMessage TutorialMessage::TUTORIAL_DEFENSES{
    "Defenses", "没有执行任务的幸存者都会守卫据点。在这里可以派出守卫任务，把防御组织起来。"};
const TutorialMessage TutorialMessage::TUTORIAL_USELESS_SQUARE{
    "Useless Buildings", "我们夺回的这栋建筑派不上什么用场。不过一位出色的建造者可以把它改造成有用的设施。",
    "useless", "无用的停车场"};
const TutorialMessage TutorialMessage::TUTORIAL_FARM{
    "Farms",
    "据点里的每座农场每天产出[numFoodPerFarm]份食物，比出去搜寻安全得多。我们现在储存着[numFood]份食物。"
    "每个人每天要吃一份，不然就会挨饿。",
    "food", "食物 (每回合消耗)"};
const TutorialMessage TutorialMessage::TUTORIAL_HOUSES{
    "Houses",
    "每个人都需要一个家。城墙内的每栋房屋或公寓能住[numPellinsPerSuburb]个人。没有空房间，就招募不了新成员。",
    "houses", "幸存者 / 房屋"};
const TutorialMessage TutorialMessage::TUTORIAL_TECH{
    "Research",
    "在实验室里进行研究任务，可以发明新东西，或者找回失传的技术。取消的研究下次会从中断的地方继续。"};
const TutorialMessage TutorialMessage::TUTORIAL_STARVATION{
    "Starvation",
    "人总得吃饭。挨饿会让所有人心烦意乱，他们可能不再干活、离开，甚至饿死。快去侦察找食物，或者夺回一座农场吧"
    "。",
    "food", "食物 (每回合消耗)"};
// The three days are fixed text too, with no tag to fill.
const TutorialMessage TutorialMessage::TUTORIAL_HURT{
    "Injury and Death", "这个世界很危险。受伤的人要休养三天才能重新干活，住进医院会好得快些。", "hurt",
    "Just a Flesh Wound"};

}  // namespace tolvane2::game
