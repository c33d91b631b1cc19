/*
 * Holds the report lines for a newly fortified square and picks them by square type. forType maps
 * a type to its list, or to an empty one, and MissionAwayFortify::addSquareTexts adds GENERAL when
 * that list is empty and sometimes beside it. The lists live as long as the program, so they can
 * be handed out by reference.
 */
#include "tolvane2/mission/MissionAwayFortifyTexts.h"

#include "tolvane2/map/MapSquareType.h"

namespace tolvane2::mission::texts::fortify {

using map::MapSquareType;

namespace {

const Lines POLICE{
    {"警察局比大多数建筑都安全得多. [我们]可以把这里当作防守的据点."},
};
const Lines MALL{
    {"这座商场可以改建成额外的防御阵地, 就像电影里演的那样. 只是希望结局别像电影里那么惨."},
};
const Lines ALLMART{
    {"要把[square]的每个角落都加固好可是个大工程. 幸运的是, [我们]干活的时候没有被打扰."},
};
const Lines FARM{
    {"[我们]在[square]周围筑起了围墙. 产量恐怕不如以前了, 但至少食物来源稳定了."},
};
const Lines BURBS{
    {"带白色栅栏的梦想之屋, 只差把腐烂的房主请出去. 现在它是我们的了."},
};
const Lines APARTMENT{
    {"[我们]收复了[square], 这里可以住下不少幸存者. 前提是外面还有愿意加入的人."},
};
// Each inner pair of braces is one entry, so this list holds two separate lines.
const Lines SCHOOL{
    {"[我们]在老学校周围筑起了围墙. 也许[我们]终于有机会学学昆虫学了."},
    {"学校收复了. [我们]在图书馆里翻到了一些诗集, 拿来讨女孩子欢心应该挺管用."},
};
const Lines BAR{
    {"[我们]在酒吧里架起了一台蒸馏器. 忙完这一天, 真得喝上一杯."},
};
const Lines CHURCH{
    {"小教堂里有一场婚礼被僵尸撕得粉碎. 那副景象, 谁也忘不了."},
};
const Lines HOSPITAL{
    {"[CityName]终于又有医生了! 我脚趾缝里那块痒了好几个月的地方总算有救了."},
};
const Lines LABORATORY{
    {"把要塞里的聪明脑袋都派到这儿来吧. [我们]收复的这间实验室设备齐全."},
    {"[我们]在实验室里发现了对僵尸做过的可怕实验. 有些笼子还是空的, 希望只是巧合."},
};
// Two strings inside one entry are the same line in two wordings, the coarse one first and the
// mild one second. Keep that order when adding more.
const Lines PARK{
    {"松鼠都躲起来了, 这鬼地方安静得吓人. 把公园改成农场吧, 总比长草强.",
     "松鼠都躲起来了, 这里安静得吓人. 把公园改成农场吧, 总比长草强."},
};
const Lines RUBBLE{
    {"这栋房子塌了很久了. 清理干净之后倒是块种地的好地方."},
    {"这里以前是家枪店, 现在只剩瓦砾. 收拾出来种庄稼正合适."},
};
const Lines PARKING{
    {"停车场真是个碍眼的东西. 把水泥挖开, 改成农场吧."},
};
const Lines WAREHOUSE{
    {"我们其实用不着这么大的仓库. 还是把它改建成别的吧."},
};
const Lines MCNOODLES{
    {"把这家油腻腻的快餐店拆了吧, 盖座教堂也比它强."},
    {"有人在快餐店的墙上写了一首歌, 唱的是偶尔也要给自己放个假. 说得好."},
};
const Lines GAS{
    {"一个没用的加油站, 反正也没有油了. 也许可以改成酒吧."},
    {"加油站没什么用处, 不过建筑工们说可以把它改成实验室."},
};
const Lines CONVENIENCE{
    {"一家从来不讲营业时间的便利店. 造点有用的东西吧, 比如一间酒吧."},
};
const Lines OFFICE{
    {"我他妈的讨厌办公室. 把它改成公寓吧, 至少能住人.", "我真的很讨厌办公室. 把它改成公寓吧, 至少能住人."},
};
const Lines MOTEL{
    {"比那些破旧的老公寓强多了. 快让我住进去!"},
    {"这家汽车旅馆到处都是该死的臭虫. 干脆改成学校吧.", "这家汽车旅馆到处都是臭虫. 干脆改成学校吧."},
};
const Lines GRAVEYARD{
    {"这里的尸体已经烂得爬不起来了. 一个没用又恶心的地方."},
};
const Lines BIG_GRAVEYARD{
    {"[我们]把这片血淋淋的墓地也圈进了围墙. 真是一团糟, 但现在归我们了."},
};
// Must stay empty: addSquareTexts takes an empty list as the sign to fall back on GENERAL.
const Lines NONE{};

}  // namespace

// Types are compared by address, so the caller must pass the shared MapSquareType objects; a copy
// of one would match nothing.
const Lines& forType(const MapSquareType* type) {
    if (type == MapSquareType::police) return POLICE;
    if (type == MapSquareType::mall) return MALL;
    if (type == MapSquareType::allmart) return ALLMART;
    if (type == MapSquareType::farm) return FARM;
    if (type == MapSquareType::burbs) return BURBS;
    if (type == MapSquareType::apartment) return APARTMENT;
    if (type == MapSquareType::school) return SCHOOL;
    if (type == MapSquareType::bar) return BAR;
    if (type == MapSquareType::church) return CHURCH;
    if (type == MapSquareType::hospital) return HOSPITAL;
    if (type == MapSquareType::laboratory) return LABORATORY;
    if (type == MapSquareType::park) return PARK;
    if (type == MapSquareType::rubble) return RUBBLE;
    if (type == MapSquareType::parking) return PARKING;
    if (type == MapSquareType::warehouse) return WAREHOUSE;
    if (type == MapSquareType::mcnoodles) return MCNOODLES;
    if (type == MapSquareType::gas) return GAS;
    if (type == MapSquareType::convenience) return CONVENIENCE;
    if (type == MapSquareType::office) return OFFICE;
    if (type == MapSquareType::motel) return MOTEL;
    if (type == MapSquareType::graveyard) return GRAVEYARD;
    if (type == MapSquareType::bigGraveyard) return BIG_GRAVEYARD;
    // City hall, airport and subway have no list and end up here when their special endings in
    // subclassFinish did not apply.
    return NONE;
}

// Stands outside the unnamed namespace because MissionAwayFortify.cpp uses it. A const at
// namespace scope has internal linkage by default, so it needs an earlier extern declaration to be
// visible there.
const Lines GENERAL{
    {"扛了一整天的木头和铁丝网, 我的肩膀酸死了. 明天能放一天假吗?"},
    {"[我们]在[square]周围筑起了围墙."},
    {"要塞的围墙现在把[square]也圈进来了."},
    {"[我们]从僵尸手里夺回了[square]."},
    {"[square]现在是安全区了, 是我们的地盘."},
    {"[我们]把尸体都烧了, 好让它们老老实实地死着."},
    {"清理出来的尸体臭得要命, 该死, 这味道几天都散不掉.", "清理出来的尸体臭得要命, 这味道几天都散不掉."},
};

}  // namespace tolvane2::mission::texts::fortify
