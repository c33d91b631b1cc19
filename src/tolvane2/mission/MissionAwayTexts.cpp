/*
 * Holds the injury lines as plain data, one table per situation. Each inner brace is one line of
 * text; names in square brackets and "{0}" are placeholders and must stay exactly as spelled. The
 * header has to be included here, because its extern declarations give these const tables external
 * linkage; without them each would be local to this file.
 */
#include "tolvane2/mission/MissionAwayTexts.h"

namespace tolvane2::mission::texts::away {

const Lines EYE_GUN{
    {"[CasualName]那把破枪总是卡壳, 这次干脆在[他的]脸上炸开了. [他]保住了命, 却丢了一只眼睛."},
};

const Lines EYE{
    {"[CasualName]踩上了不知道谁留下的土制地雷. 弹片削掉了[他的]一只眼睛, 能捡回一条命已经算走运了."},
    {"[CasualName]想用烟花把僵尸引开, 结果一整箱烟花在[他]脸前炸了. 现在[他]只剩一只眼睛能看东西了."},
};

// The neighbouring literals have no comma between them and so join into one string. A comma there
// would turn the rest into a second wording.
const Lines DOG_WANDERER{
    {"僵尸围上来的时候, {0}从暗处冲了出来, 把[CasualName]拖出了包围圈. 等[他]缓过神来, "
     "那条狗已经头也不回地走了. "
     "听说它总是这样, 救完人就去找下一个需要它的人."},
};

// The dog's name may occur more than once in a line, as in the first one.
const Lines DOG{
    {"{0}扑向了那群僵尸, 给[CasualName]争取了逃跑的时间. [他]活着回来了, 可是{0}再也没有回来."},
    {"[CasualName]受了伤跑不快, {0}就一直挡在[他]身后. 我们最后一次看到它的时候, 它正被僵尸淹没."},
    {"为了救[CasualName], {0}献出了自己的生命. [他]到现在还不肯跟任何人说话."},
    {"[CasualName]逃回来的时候身边少了{0}. [他]说当时只能把它留在[square], 不然两个都得死."},
    {"{0}死了. 它咬住了那只抓着[CasualName]的僵尸, 再也没有松口. 好狗狗, 我们会想你的."},
};

// Where a line has two strings, both tell the same event: the first coarsely, the second without
// the swearing. Keep that order when adding a pair.
const Lines ITEM_GUN{
    {"[CasualName]的{0}太老了, 开火的时候直接炸了膛, 差点把[他的]胳膊也带走. 枪是彻底报废了."},
    {"[CasualName]的{0}在最要命的时候卡壳了. [他]骂着把它砸向最近的僵尸, 然后拼了命地跑回来.",
     "[CasualName]的{0}在最要紧的时候卡壳了. [他]把它朝最近的僵尸扔了过去, 然后拼命地跑了回来."},
    {"[CasualName]打光了{0}的最后一颗子弹, 只好把它扔掉轻装逃命."},
};

const Lines ITEM{
    {"为了脱身, [CasualName]把[他的]{0}扔进了僵尸堆里. 它们抢着去啃, [他]就趁机溜了."},
    {"要不是有{0}, [CasualName]早就没命了. 可惜它在混战里丢了, 再也找不回来."},
};

const Lines FAILED_ALONE{
    {"到底是谁让[CasualName]一个人去[square]的? 那里危险得要命, 谁都不该单独被派过去."},
};

const Lines FAILED_NO_SOLDIER{
    {"[CasualName]根本不会打仗. 这种活应该派个士兵去, 至少也该有个士兵跟着."},
};

const Lines FAILED_BADLY{
    {"整个行动完全乱成了一锅粥. [CasualName]他妈的能活着回来就是个奇迹.",
     "整个行动完全乱成了一团. [CasualName]能活着回来就是个奇迹."},
    {"出发才二十分钟就全搞砸了. [CasualName]断了几根肋骨, 该死的任务也只好放弃.",
     "出发才二十分钟就出了岔子. [CasualName]断了几根肋骨, 任务也只好放弃."},
};

const Lines FAILED{
    {"[CasualName]几乎是爬着回到要塞的. 任务失败了, 不过至少[他]还活着."},
    {"[square]的清理出了大问题, [CasualName]差一点就没能活下来."},
    {"在[square]对付僵尸可不是什么轻松的活儿. [CasualName]受了伤, 任务只能作罢."},
    {"任务失败了, 但[CasualName]带着一身伤回来了. 这总比回不来强."},
};

// These lines state that the serum worked, so they fit only a colony that has it.
const Lines HURT_ANTIVENOM{
    {"[CasualName]在[square]被咬了一口. 幸好我们的血清起了作用, [他]不会变成僵尸."},
    {"一只僵尸的指甲划破了[CasualName]的手臂. 换作以前这就是死刑, 现在打一针血清就没事了."},
    {"[CasualName]被咬伤了, 大家都吓坏了. 还好血清很管用, [他]只需要休养几天."},
};

const Lines HURT_ON_THE_JOB{
    {"我们刚到[square]就被僵尸发现了. [CasualName]挨了一下狠的, 该死.",
     "我们刚到[square]就被僵尸发现了. [CasualName]被狠狠地抓伤了."},
    {"他们把[CasualName]一个人派进了一个该死的仓库. 结果可想而知, [他]被围住了, 受了伤才逃出来.",
     "他们把[CasualName]一个人派进了一个仓库. 结果可想而知, [他]被围住了, 受了伤才逃出来."},
    {"有个白痴非要在路上练枪法, 枪声把方圆几里的僵尸都招来了. [CasualName]因此挂了彩.",
     "有人非要在路上练枪法, 枪声把附近的僵尸都招来了. [CasualName]因此受了伤."},
    {"到了[square]才五分钟, 我们就遭到了袭击. [CasualName]伤得不轻, 真他妈倒霉.",
     "到了[square]才五分钟, 我们就遭到了袭击. [CasualName]伤得不轻, 真倒霉."},
};

const Lines HURT_BAD_LUCK{
    {"运气不好. [CasualName]受了伤, 不过检查过了, 没有被感染."},
};

// The third line is another pair, with the milder wording second.
const Lines HOSPITAL{
    {"医院的人把[CasualName]救了回来. 有几天[他]的情况很不乐观."},
    {"多亏了医院, [CasualName]会好起来的. 医生说[他]过两天就能下床了."},
    {"[CasualName]躺在医院里, 满嘴抱怨着饭菜难吃. 看来[他]死不了了.",
     "[CasualName]躺在医院里, 一直抱怨饭菜难吃. 看来[他]很快就会好起来."},
};

const Lines ALWAYS{
    {"[CasualName]只是躲到墙角去方便一下, 就被一只僵尸从背后抓住了. 这下[他]得躺上好几天."},
    {"[CasualName]说[他]受伤昏迷的时候看到了一道白光, 还有已经死去的家人在招手. "
     "[他]现在相信自己是被派回来完成使命的."},
    {"[CasualName]真不该一个人去[square]. 下次我们得多派几个人."},
    {"打了一年的仗, [CasualName]终于崩溃了. 在[square]的时候[他]突然呆住不动, 结果被僵尸抓伤了."},
};

}  // namespace tolvane2::mission::texts::away
