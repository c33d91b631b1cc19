/*
 * Holds the report lines for each trainable skill and maps a skill key to its table. The tables
 * are vectors filled during program start-up, so start-up code in other sources can't rely on
 * their contents yet.
 */
#include "tolvane2/mission/MissionTrainTexts.h"

#include "tolvane2/fort/Pellin.h"

namespace tolvane2::mission::texts::train {

// The last entry carries two wordings, coarse then mild; a line with one text shows it under
// either setting.
const Lines SOLDIERING{
    {"[我们]练习了步枪, 手榴弹, 火焰喷射器, 还有僵尸猎人的必备武器: 一根结实的棒球棍."},
    {"[我们]学会了38种杀死僵尸的方法. 至于用锯子到底行不行得通, 还得上了战场才知道."},
    {"弹药太宝贵了, 不能浪费在训练上. 所以[我们]只好用嘴巴模仿枪声: 砰! 砰砰! 哒哒哒哒!"},
    {"[我们]把防守当成进攻来练. 说到底就一条: 碰上杀不死的僵尸, 就他妈的赶紧跑.",
     "[我们]把防守当成进攻来练. 说到底就一条: 碰上杀不死的僵尸, 就赶紧跑."},
};

const Lines SCAVENGING{
    {"[我们]练习了怎样悄无声息地进出建筑物, 一只僵尸都不惊动."},
    {"[我们]研究了城里各种建筑的平面图, 找出最有可能藏着食物和补给的地方."},
};

const Lines LEADING{
    {"领袖的魅力大部分来自个人卫生. 在这种年头, 想保持干净整洁可真不容易."},
    {"[我们]终于觉得自己像个真正的领袖了: 穿得体体面面, 整天休息, 还被所有人仰慕."},
};

const Lines BUILDING{
    {"[我们]花了一整天练习木工的榫卯接合."},
    {"要塞的围墙看上去像一堆废铁, 可里面其实藏着大量的工程学知识. [我们]现在总算明白了."},
    {"[我们]研究了老派的工程学和木工手艺, 还拿废木板练了练手."},
    {"一个星期的建筑练习结束了, [我们]用松木搭起了一座儿童游乐场, 心里骄傲得很."},
};

const Lines SCIENCE{
    {"科学方法: 行动之前先检验假设. 跟着直觉和信仰走, 往往会让人送命."},
    {"[我们]提取出了第101号元素! 不过这只是一个开始."},
    {"这个星期的行头: 煤气灯, 护目镜和白大褂. [我们]看起来终于像科学家了."},
};

// A new skill needs its own table, a declaration in the header and a branch here, or its training
// ends without report lines.
const Lines* forSkill(const std::string& skill) {
    using fort::Pellin;
    if (skill == Pellin::SKILL_SOLDIERING) return &SOLDIERING;
    if (skill == Pellin::SKILL_SCAVENGING) return &SCAVENGING;
    if (skill == Pellin::SKILL_LEADING) return &LEADING;
    if (skill == Pellin::SKILL_BUILDING) return &BUILDING;
    if (skill == Pellin::SKILL_SCIENCE) return &SCIENCE;
    return nullptr;
}

}  // namespace tolvane2::mission::texts::train
