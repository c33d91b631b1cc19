/*
 * Holds the wording of the helicopter story's pages as constant tables with no logic. A row with
 * two strings gives the coarse wording first and the mild one second. Bracketed tags and {0} are
 * filled in when a page is built, so an edit has to keep them exactly as spelled.
 */
#include "tolvane2/events/plot/PlotAirportTexts.h"

namespace tolvane2::events::plot::airport_texts {

// Questions are read through front(), so the list must not be empty and a second row would never
// be shown.
const Lines MANHUNT_QUESTION{
    {"整个要塞都在为那架被炸毁、沾满鲜血的直升机哀悼. 我们没有任何证据, 可[CasualName]在出事之前确实"
     "表现得很古怪. 要不要派几个人去把真相查个水落石出? 当然, 别让[他]知道."},
};

// Adjacent literals join into one string; the comma after the second literal is what separates the
// two wordings.
const Lines MANHUNT_YES{
    {"该死的, 谁也没想要这个[家伙]的命, 我们只是想让[他]认罪. 可审问一下子就他妈的失控了... "
     "说实话, 我到现在都不确定是不是[他]干的.",
     "谁也没想要这个[家伙]的命, 我们只是想让[他]认罪. 可审问一下子就失控了... "
     "说实话, 我到现在都不确定是不是[他]干的."},
};

const Lines MANHUNT_NO{
    {"我会一直盯着[CasualName]的. 可是没有证据, 我们也只能先放过这个古怪的[家伙]."},
};

const Lines ELECTRICITY{
    {"电力恢复了, 我们终于可以启动那些大型机器了. 等零件和经验都凑齐了, 它们能帮我们修好直升机."},
};

const Lines LOTSA_BUILDERS{
    {"建造要塞让我们的建筑师攒下了足够的经验. 他们个个跃跃欲试, 只等工具和零件一到就去修直升机."},
};

const Lines HAS_TOOLS{
    {"我们把所有装备清点了一遍: 工具已经够用了. 只要零件和人手到位, 就能动手修直升机."},
};

const Lines READER_QUESTION{
    {"[Name]什么活都不想干, 只想整天窝着看书. 我们手头有一本僵尸文化史, 还有一本简单的直升机维修手册. "
     "要不要把维修手册给[他], 别给那本僵尸史了?"},
};

const Lines READER_MANUAL{
    {"[CasualName]从那本维修手册里学到了不少东西, 还把学到的都讲给了其他建筑师听."},
};

// {0} receives the writer's name from lazypellin, which uses this text only when there is a writer
// to name.
const Lines READER_ZOMBIE_BOOK_WRITER{
    {"我们的驻地记者{0}高兴坏了: [CasualName]在那本书里找到了关于僵尸的历史记录, "
     "其中还有一些很有意思的巫毒仪式."},
};

const Lines READER_ZOMBIE_BOOK{
    {"大家都把那本僵尸书当成小说, [CasualName]却一头扎了进去, 还真翻出了一些古怪的仪式. "
     "那些迷恋僵尸的人肯定会爱死这些东西."},
};

const Lines FLAMETHROWER_QUESTION{
    {"我们的一个建筑师想出了一个疯狂的主意: 在塔楼上架一台喷火器, 就用直升机里找到的燃料. "
     "我们要试试吗?"},
};

const Lines FLAMETHROWER_YES{
    {"[CasualName]的火焰让[他]自己吃了不少苦头, 那股臭味也他妈的恶心透了, 可这些不死的东西烧起来真容易. "
     "直升机里剩下来飞行的燃料不多了, 但这值得.",
     "[CasualName]的火焰让[他]自己吃了不少苦头, 那股臭味也恶心透了, 可这些不死的东西烧起来真容易. "
     "直升机里剩下来飞行的燃料不多了, 但这值得."},
};

const Lines FLAMETHROWER_NO{
    {"这些航空燃料必须留着. 我们要想坐直升机离开这里, 就得靠它们."},
};

const Lines FIXING_QUESTION{
    {"我们终于凑齐了修理直升机需要的一切. 现在就开始吗?"},
};

const Lines FIXING_YES{
    {"修理要花上一段时间. 我们会派出最好的人手."},
};

const Lines FIXING_NO{
    {"修理随时都可以在直升机坪开始."},
};

const Lines PART_FOUND{
    {"谁能想到这座商场里还有一家直升机零件店? 里面什么都有, 我们只要挑出需要的那块旋转斜盘就行了."},
};

}  // namespace tolvane2::events::plot::airport_texts
