/*
 * Defines the wordings the story missions add to their reports, grouped by story. The missions
 * pass the value for "{0}" along with the table, so a text that uses it needs a caller that
 * supplies one; names in square brackets stay in the wording as tokens.
 */
#include "tolvane2/mission/MissionPlotTexts.h"

namespace tolvane2::mission::texts {

namespace war {

const Lines FAILED{
    {"[Name]带着被打垮的队伍回到了要塞, 一路上都在向大家道歉. 向末日审判会宣战是个错误. "
     "[他的]结论很简单: 下次[我们]需要更强的火力."},
};

const Lines DEAD{
    {"[killedPellinNames]在与末日审判会的战斗中牺牲了. 绝不能让[他们的]死白白浪费!"},
};

const Lines SIEGE{
    {"围攻进展顺利. 末日审判会的补给快要耗尽了, 他们撑不了多久."},
};

const Lines BREAKOUT{
    {"末日审判会试图突围, 但失败了. 混乱之中他们自己打开了堡垒的大门, 僵尸一下子涌了进去."},
};

const Lines WON{
    {"经过一个星期的战斗, [我们]摧毁了末日审判会的总部, 杀死了他们的首领. 剩下的人四散而逃, "
     "一些被他们关押的女人加入了[我们]的要塞."},
};

}  // namespace war

namespace airport {

// The five seats promised here match the crew limit of MissionPlotLeave, as do the five people in
// the constitution's text; a change of that limit has to reach both.
const Lines REPAIRED{
    {"[CasualName]驾驶修好的直升机进行了一次试飞, 顺便把整座城市侦查了一遍. "
     "油箱里的航空燃油还够飞一趟, 可以带上五个人去另一座城市."},
};

}  // namespace airport

namespace constitution {

const Lines DRAFTING{
    {"宪法的起草工作还在继续. [CasualName]坚持认为, 僵尸也应该享有和活人平等的权利."},
};

const Lines WON{
    {"[CityName]的人民团结在一起, 建立了一个新的文明. 这里已经有{0}位幸存者了, "
     "[我们]现在可以从市政厅派出五个人, 去建立一座新的城市."},
};

}  // namespace constitution

namespace rescue {

const Lines LOST{
    {"派去营救叛逃者的那个[家伙]再也没有消息了. 也许这是个陷阱, 也许[他]被末日审判会抓住了. "
     "[我们]应该再试一次."},
};

const Lines JOINED_AFTER_A_DEATH{
    {"[CasualName]在从末日审判会的堡垒回来的路上被僵尸杀死了. 但营救成功了, {0}加入了要塞."},
};

const Lines JOINED_AFTER_AN_INJURY{
    {"[CasualName]在营救{0}的时候腿上中了一枪, 不过总的来说这次任务成功了."},
};

const Lines JOINED{
    {"在[我们]的帮助下, {0}逃离了末日审判会, 加入了要塞. 听她讲起在帮派里的日子, "
     "那简直跟当奴隶没什么两样."},
};

}  // namespace rescue

namespace investigate {

// The comma parts two wordings of the same message, while neighbouring literals without one join
// into a single string. Dropping the comma would run both wordings together.
const Lines NOTES_FROM_THE_INFECTED{
    {"{0}那个疯子一直在拿还能动的僵尸做实验, 直到这些鬼东西挣脱出来, 把整间实验室都占了. "
     "[Name]带着博士的研究笔记逃了出来, 可惜在那之前就已经被感染了. [我们]得马上开始翻译这些笔记.",
     "{0}一直在拿还能动的僵尸做实验, 直到它们挣脱出来, 占领了实验室. "
     "[Name]带着博士的研究笔记逃了出来, 可惜在那之前就已经被感染了. [我们]得马上开始翻译这些笔记."},
};

const Lines NOTES_FOUND{
    {"{0}养的那些该死的僵尸挣脱了束缚, 把他和他的助手都给咬死了. [我们]找到了他的研究笔记, "
     "全是用俄语写的, 得马上翻译出来.",
     "{0}的僵尸挣脱了束缚, 杀死了他和他的助手. [我们]找到了他的研究笔记, 全是用俄语写的, 得马上翻译出来."},
};

}  // namespace investigate

}  // namespace tolvane2::mission::texts
