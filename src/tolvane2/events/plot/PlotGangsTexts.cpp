/*
 * Holds the wording of the gang story, in tables from which PlotGangs takes a text for a page.
 * Each inner list is one candidate; where it has a second string, that one tells the same event in
 * milder words. Marks in square brackets, such as [Name] or [square], stand for people and places
 * of the page, while "{0}" is filled from the values passed along with the table. Several texts
 * state effects that the events apply themselves, so wording and effect have to be changed
 * together.
 */
#include "tolvane2/events/plot/PlotGangsTexts.h"

namespace tolvane2::events::plot::gangs_texts {

// ---- The start ----

const Lines FIRST_RAID{
    {"昨晚一帮骑着摩托车的家伙袭击了要塞. 他们穿得像牧师一样, 一边抢一边嚷嚷着罪人必将受到惩罚. "
     "他们抢走了一些食物, 好在没有人受伤."},
    {"半夜里轰隆隆的摩托声把我们都吵醒了. 一群披着黑袍的飞车党冲进仓库, 高喊着'末日审判已经降临', "
     "扛走了我们的一部分存粮. 幸好没人受伤."},
};

// Both candidates carry "{0}", so the count of killed zombies is told whichever is used.
const Lines FIRST_HELP{
    {"一群自称山民的陌生人今天路过[CityName]. 他们全副武装, 顺手干掉了要塞周围{0}只僵尸, "
     "然后连一口水都没要就走了."},
    {"几个满脸胡子的猎人从山上下来, 说他们就喜欢打僵尸. 他们在我们墙外清理掉了{0}只僵尸, "
     "分文不取. 这些山民真是怪人."},
};

// ---- Raids ----

const Lines RAID_INJURED{
    {"末日审判会的混蛋们又来了. [Name]想拦住他们, 结果被一根铁链抽得头破血流. 他们扛走了我们的食物.",
     "末日审判会又来了. [Name]想拦住他们, 结果被一根铁链打伤了. 他们扛走了我们的食物."},
    {"那帮穿黑袍的飞车党昨晚冲了进来. [CasualName]挨了一刀, 得躺上一阵子了. 该死的, 他们还抢走了存粮.",
     "那帮穿黑袍的飞车党昨晚冲了进来. [CasualName]受了伤, 得躺上一阵子了. 他们还抢走了存粮."},
};

const Lines RAID_KILLED{
    {"末日审判会的狗杂种们昨晚袭击了仓库. [Name]挡在门口, 被他们活活打死了. 他们带着我们的食物扬长而去.",
     "末日审判会昨晚袭击了仓库. [Name]挡在门口, 被他们杀害了. 他们带着我们的食物扬长而去."},
    {"'罪人必死!' 他们一边喊一边朝[CasualName]开枪. 这群疯子抢走了食物, 我们发誓要让他们血债血偿.",
     "'罪人必死!' 他们一边喊一边朝[CasualName]开枪. 这群疯子抢走了食物, [他]再也没能站起来."},
};

// Used for bare theft and also when a raid finds nobody to hurt, so no candidate may name a
// victim.
const Lines RAID_FOOD_STOLEN{
    {"末日审判会趁夜摸进了仓库, 等我们发现的时候他们已经骑着摩托跑远了. 丢了不少食物, 好在没人受伤."},
    {"那帮穿得像牧师的飞车党又来抢粮了. 我们寡不敌众, 只能眼睁睁看着他们把食物搬走."},
};

// The dropped rifle is real: raid adds one to the equipment in this case.
const Lines RAID_MASSIVE_DEFENSE{
    {"末日审判会一头撞上了我们固若金汤的防线, 被打得落荒而逃. 他们跑的时候还丢下了一把突击步枪."},
};

const Lines RAID_BEATEN_OFF{
    {"末日审判会昨晚又想来抢粮, 被我们的守卫打了回去. 这次他们什么也没捞着."},
    {"摩托车的轰鸣声刚一靠近, 我们就开火了. 那帮黑袍子骂骂咧咧地掉头跑了."},
};

const Lines REVENGE_RAID{
    {"末日审判会来报复了. 他们说我们偷走了他们的人, 要为叛徒付出代价. 他们攻占了[square], "
     "我们只能眼看着它落入僵尸手中."},
};

// ---- The hill folk ----

const Lines HELP{
    {"山民们又来了. 这帮疯子拿僵尸当靶子练手, 一口气干掉了{0}只, 笑得跟过年似的.",
     "山民们又来了. 他们拿僵尸当靶子练手, 一口气干掉了{0}只."},
    {"一队山民路过要塞, 顺便把墙外的{0}只僵尸轰成了碎肉. 他们说这比打猎好玩多了.",
     "一队山民路过要塞, 顺便清理掉了墙外的{0}只僵尸. 他们说这比打猎好玩多了."},
};

// Has no "{0}": zombies are killed here as in the other visits, but the text gives no count.
const Lines LOTSA_SOLDIERS{
    {"我们的战士多得连山民都刮目相看了. 他们跟我们办了一场杀僵尸比赛, 要塞周围的僵尸少了一大片."},
};

// ---- The woman who fled ----

const Lines PASSING_WOMAN_MEETS_DEFECTOR{
    {"侦察兵请一个路过大门的女人进来歇脚. 她一眼就认出了{0}, 两人躲在角落里低声聊了很久. "
     "要听听她的故事吗?"},
};

// Asks for food, which is charged on a yes; the meeting with the defector asks for none.
const Lines PASSING_WOMAN_FLEEING{
    {"一个女人经过我们的大门, 说她正在逃离末日审判会. 要给她一些食物, 听听她的故事吗?"},
};

// Follows either question, so it mentions neither the food nor the defector.
const Lines PASSING_WOMAN_STORY{
    {"她曾住在城外混混们的要塞里. 那里由一个残暴的头目统治着所有男人, 女人都被当作奴隶. "
     "她一路向西逃了出来, 现在一个人生活."},
};

const Lines PASSING_WOMAN_HURRIES{
    {"她急着穿过城市, 一个字也不肯多说."},
};

// ---- The casino ----

const Lines CASINO_OFFER{
    {"[Name]想在[他的]酒吧里组织牌局, 说不定还已经跟路过的人透了口风. 不是每个人都喜欢这个主意. "
     "要让[他]开赌场吗?"},
};

const Lines CASINO_ASSISTANTS{
    {"助手们说他们晚上要去新开的赌场逛逛. {0}气得直骂娘: '我请你们来是做研究的, 不是来赌钱的!'",
     "助手们说他们晚上要去新开的赌场逛逛. {0}很不高兴: '我请你们来是做研究的, 不是来赌钱的!'"},
};

const Lines CASINO_OPENS{
    {"[Name]每天晚上都在酒吧里陪大家玩牌掷骰子. 连几个山民都说下次路过要来玩两把."},
};

const Lines CASINO_REFUSED{
    {"大家应该把心思放在活下去上, 而不是浪费时间赌博."},
};

// ---- The defector's call ----

const Lines RADIO_CALL{
    {"无线电里传来一个女人的声音. 她说自己是末日审判会的人, 想要投奔我们. 要派人去把她救出来吗?"},
};

const Lines RESCUE_LATER{
    {"她说她暂时留在那边, 继续打探帮派的弱点. 我们随时可以从任何一座防御建筑出发去营救她."},
};

// Even this answer promises a later rescue, because RESCUE_AVAILABLE is already recorded when the
// question appears.
const Lines RESCUE_NO_HANDS{
    {"我们现在抽不出人手去做这么危险的营救. 不过以后随时可以从任何一座防御建筑出发去救她."},
};

// ---- Signs of the gang ----

const Lines HAS_GUNS{
    {"我们现在的武器多得可以武装一支军队了. 末日审判会要是还敢来抢, 那他们一定是疯了."},
};

const Lines HAS_SUBWAY{
    {"末日审判会的要塞好像就在某个地铁站附近. 从[square]的隧道走过去, 会比在地面上安全得多."},
};

// ---- The war's offer ----

const std::string WAR_READY = "我们已经准备好对付末日审判会了. ";
// The pieces of the offer are joined as they stand, so each one before the closing question ends
// in a space.
const std::string WAR_THANKS_DEFECTOR = "多亏了{0}, 我们知道了他们的老巢在哪里. ";
const std::string WAR_THANKS_SUBWAY = "多亏了地铁隧道, 我们有了一条通往他们老巢的路. ";
const std::string WAR_FORTRESS_KNOWN = "我们已经知道了他们真正的要塞在哪里. ";
const std::string WAR_ASK_HILL_FOLK = "要请山民们来帮忙吗?";

const Lines WAR_HILL_FOLK_JOIN{
    {"山民们答应了, 他们会支援我们的进攻. 我们可以从任何一座防御建筑发动攻击."},
};

const Lines WAR_ALONE{
    {"去他妈的山民, 我们自己就能把那帮混蛋送进地狱.", "我们不需要山民帮忙, 我们自己去."},
};

// ---- Hooks ----

const Lines CAGE_FIGHTS_OFFER{
    {"[Name]在[square]的牢房里关住了几只活僵尸. [他]想让它们在笼子里互相撕咬, 大家可以下注. "
     "要办僵尸笼格斗吗?"},
};

const Lines CAGE_FIGHTS_HELD{
    {"我们让抓来的活僵尸在笼子里搏斗, 大家围着下注. 场面凶残又刺激, 连山民都专程跑来看热闹."},
};

// [Name] is the church's writer here, not the person who proposed the fights.
const Lines CAGE_FIGHTS_WRITER_GLAD{
    {"[Name]听说我们没有拿那些僵尸取乐, 很是欣慰. [他]说, 死者也应该得到尊重."},
};

const Lines CAGE_FIGHTS_REFUSED{
    {"我觉得这主意蠢透了. 有人说这样是尊重死者, 不过话说回来, 我们还是找了别的乐子."},
};

// "{0}" is the mission's action text and sits inside the sentence, right after the place.
const Lines DISTANT_GANG_SEEN{
    {"[我们]在[square]{0}的时候, 远远看见几个末日审判会的人骑着摩托经过. 要跟上去吗?"},
};

const Lines DISTANT_FOLLOWED{
    {"[我们]悄悄跟着那帮狗娘养的一路出了城, 找到了他们真正的要塞.",
     "[我们]悄悄跟着他们一路出了城, 找到了他们真正的要塞."},
};

const Lines DISTANT_LET_GO{
    {"[我们]没有轻举妄动, 让他们走了."},
};

const Lines FOOD_RIOTS_OFFER{
    {"食物快吃光了, 要塞里人心惶惶, 有人开始抢夺仅剩的存粮. 要派士兵看守粮仓, 维持秩序吗?"},
};

const Lines FOOD_RIOTS_CONTROLLED{
    {"[Name]受命看管剩下的那点食物. 谁都不喜欢这样, 还有人骂[他]监守自盗, 但至少秩序恢复了."},
};

// Says all the food burned, which matches the whole store being taken.
const Lines FOOD_RIOTS_FIRE{
    {"混乱之中有人放火烧了储藏室. 没有人受伤, 可是剩下的食物全都烧光了."},
};

}  // namespace tolvane2::events::plot::gangs_texts
