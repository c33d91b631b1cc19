/*
 * Holds the cure story's report lines, one table for each page that the story's steps build. A row
 * is one candidate, and a row with two strings gives a coarse and a mild wording of it. [Name] and
 * [他] follow the survivor the page is about, while {0} and {1} are filled from the values passed
 * along with the table, so a reworded line must keep the markers its page can fill.
 */
#include "tolvane2/events/plot/PlotCureTexts.h"

namespace tolvane2::events::plot::cure_texts {

// ---- The arrival ----

const Lines ARRIVAL{
    {"一个古怪的老头今天出现在大门口. 他浑身发抖, 眼神飘忽, 身上的味道能把僵尸都熏跑. 他自称是个博士, "
     "非要借用我们的实验室不可. 要让他进来吗?"},
};

const Lines ARRIVAL_LET_IN{
    {"[Name]几乎连自我介绍都没说完, 就一头冲进了最近的实验室, 把门从里面反锁了. 看来我们只能另找一间"
     "实验室来做自己的研究了."},
};

// The books named here match the equipment added to the same page.
const Lines ARRIVAL_TURNED_AWAY{
    {"那个博士对着墙大喊大叫了好几个小时, 然后骂骂咧咧地走了. 不过他走的时候掉了几本科学书, "
     "我们就不客气地收下了."},
};

// ---- The middle ----

const Lines STRANGE_NOISES{
    {"[Name]还是不肯说他在实验室里干什么. 这几天夜里, 有人听见实验室里传出尖叫声. "
     "也许只是博士做了个噩梦吧..."},
};

const Lines HELPING_SCIENTISTS{
    {"我们的科学家们去给[Name]帮忙了. 他们回来说, 博士对他的疾病研究焦虑得要命, 可他的方法也变得越来越"
     "扭曲了."},
};

const Lines ANTIVENOM{
    {"听说我们研制出了僵尸抗毒血清, [Name]激动得手舞足蹈. 要我说, 他与其一个人关在实验室里发疯, "
     "还不如出来帮我们一起搞研究."},
};

// The price is written out in the text, so it must change together with LAPTOP_PRICE. Only the
// first row is read, through front(), so further rows would not appear.
const Lines LAPTOP_OFFER{
    {"隔壁的商人古斯塔夫又站在大门口了. 这回他带来一台性能强劲的笔记本电脑, 还配了一个太阳能充电器, "
     "只要20份食物. 我们要买吗?"},
};

const Lines LAPTOP_BOUGHT{
    {"交易刚一谈妥, [Name]就不知从哪儿冒了出来, 一把从商人手里抢走了电脑. 他肯定能派上好用场."},
};

const Lines LAPTOP_REFUSED{
    {"我们可负担不起电脑这种奢侈品. 眼下得集中精力活下去."},
};

const Lines SAMPLES_REQUESTED{
    {"[Name]说他需要更多数据. 他要我们找一群僵尸, 靠近它们, 看看它们是怎么行动的. 当然, 最好别被吃掉."},
};

// This table and the next are also read through front(), so each needs its first row.
const Lines ASSISTANT_FIRST_ASK{
    {"今天博士在实验室里喊话, 说他需要一个助手. 他还是不肯说自己在里面做什么, 不过[Name]愿意去帮他. "
     "让[他]去吗?"},
};

const Lines ASSISTANT_ASK_AGAIN{
    {"博士又从实验室里出来了, 还是要一个助手. 他依旧不肯透露自己在里面干什么, 不过[Name]愿意去帮他. "
     "这次让[他]去吗?"},
};

const Lines ASSISTANT_GIVEN{
    {"不管那间实验室里在搞什么研究, [Name]决定去帮博士一把. 希望[他]在里面一切都好."},
};

// Here [Name] is the scientist again, not the candidate from the question.
const Lines ASSISTANT_REFUSED{
    {"我们告诉[Name]谁也抽不出身, 他顿时暴跳如雷, 大吼说他的研究非常重要, 非常紧急!"},
};

const Lines ASSISTANT_REFUSED_TWICE{
    {"我们让[Name]别再来要人了. 他从实验室门口朝我扔出一大堆乱七八糟的东西, 其中有些应该还挺有用的."},
};

// The scientist's name is spliced in because this page is about the survivor of the mission's
// report, whom [Name] would give.
const Lines DOG_OFFER{
    {"我们的狗{0}在任务中牺牲了, 大家把它带回来准备好好安葬. 可是{1}想要它的尸体, 他说'一切都是为了科学'. "
     "要把它交给他吗?"},
};

const Lines DOG_GIVEN{
    {"博士对那条狗做的事, 我简直说不出口. 他不知怎么让它又活了过来, 除了脑袋以外. 我又想吐了."},
};

const Lines DOG_BURIED{
    {"我们会好好安葬这条狗, 而且绝不让博士靠近它的坟墓."},
};

// ---- The end ----

const Lines EXPLOSION{
    {"[Name]工作的实验室里传出一声巨响. 已经好几天没人见过他和他的助手了, 只有老天知道他们在里面干了什么. "
     "要派人进去看看吗?"},
};

const Lines EXPLOSION_SEARCH{
    {"不管里面发生了什么, 肯定不是什么好事. 不过我们很快就会知道了."},
};

const Lines EXPLOSION_LATER{
    {"现在谁也抽不出身, 不过以后我们还可以去看看."},
};

// The one row here with two wordings, the coarse one first.
const Lines CURE_OFFER{
    {"那个疯老头{0}原来一直在寻找僵尸病的解药, 这个该死的混蛋差一点就成功了! 我们要继续他的研究吗?",
     "那个疯狂的博士{0}原来一直在寻找僵尸病的解药, 而且差一点就成功了. 我们要继续他的研究吗?"},
};

const Lines CURE_RESEARCH{
    {"我们最好的科学家已经开始工作了. 如果笔记上写的都是真的, 这种病是可以治好的."},
};

const Lines CURE_LATER{
    {"还有别的事情要先做. 等我们准备好了, 随时可以在任何一间实验室开始研究解药."},
};

// ---- When the laboratory is gone ----

const Lines NO_LAB_FOR_SCIENTIST{
    {"我们回过神来的时候, 已经没有实验室可以给他用了. 博士嘟囔了几句, 又在门外转悠起来."},
};

const Lines NO_POST_FOR_ASSISTANT{
    {"博士已经不在他的实验室里工作了, [Name]也就不用去给他当助手了."},
};

const Lines NO_LAB_TO_SEARCH{
    {"实验室已经不在我们手里了. 想进去看看, 得先把那块地方夺回来."},
};

const Lines NO_LAB_FOR_CURE{
    {"我们手里已经没有实验室了. 等我们收复一间实验室, 就可以在那里开始研究解药."},
};

}  // namespace tolvane2::events::plot::cure_texts
