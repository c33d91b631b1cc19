/*
 * Builds the candidate texts for each kind of morale page, as a fresh list on every call.
 * Bracketed tags such as [Name] and [CityName] are left in place and filled when the morale step
 * adds the texts to its page. Names and action texts passed as arguments are joined in at once.
 * Since one candidate is shown alone, each has to make sense without the others.
 */
#include "tolvane2/events/MoraleTexts.h"

namespace tolvane2::events::morale_texts {

// A warning changes nothing in the fort; several of these texts tell the player what is lacking,
// such as bars and churches.
std::vector<std::string> warning(bool harsh) {
    return {
        "大家都在抱怨[CityName]没有可以放松的地方. 我们需要更多的娱乐, 不然迟早会出事.",
        harsh ? "[Name]今天带着一长串要求闯进来, 说要是再这么憋着[他]就要发疯了. 这家伙真他妈烦人."
              : "[Name]今天带着一长串要求来找我, 说要是再这么憋着[他]就要发疯了.",
        "[CasualName]和别人为了住处吵了起来, 差点动手. 大家的火气越来越大了.",
        "到处都是牢骚. [CasualName]说[他的]室友整晚打呼噜, [他]已经受够了.",
        harsh ? "[CityName]需要更多的酒吧和教堂. 没点东西让人喘口气, 这帮人早晚要闹翻天."
              : "[CityName]需要更多的酒吧和教堂. 没点东西让人喘口气, 大家早晚会受不了.",
        "[Name]说只要有个地方能喝一杯或者祈祷一下, 大家的心情就会好很多. [他]说得有道理.",
    };
}

std::vector<std::string> suicide(bool harsh) {
    return {
        "今早有人发现[Name]吊死在[他的]房间里, 没有留下任何遗言.",
        harsh ? "[CasualName]拿枪对准了[他自己]的脑袋扣下了扳机. 大家都担心会这样, 可该死的还是发生了."
              : "[CasualName]开枪结束了[他自己]的生命. 大家都担心会这样, 可它还是发生了.",
    };
}

// No killer is named, because the morale step picks no second survivor for a murder.
std::vector<std::string> murder(bool harsh) {
    return {
        harsh ? "那个整天抱怨个没完的[CasualName]被人发现死在家里, 身上被捅了好几刀. 没人为[他]掉眼泪."
              : "那个整天抱怨个没完的[CasualName]被人发现死在家里, 身上被捅了好几刀.",
        "[CasualName]几乎和每个人都吵过架. 今早[他]被发现死了, 没人知道是谁下的手, 也没人说[他的]好话.",
    };
}

// The tags stand for the page's survivor, who is the one hurt; k is the other fighter. Swapping
// the two would report the wrong person as injured.
std::vector<std::string> fightInjury(bool harsh, const std::string& k) {
    return {
        k + "为了一点鸡毛蒜皮的小事把[Name]揍了一顿. [他]会好起来的, 但我们得想办法提高士气.",
        k + "指控[CasualName]偷东西, 两人打了起来. [他]伤得不轻, 不过能恢复. 大家的心情必须好起来.",
        harsh
            ? "[CityName]的酒吧里爆发了一场混战, " + k +
                  "把[CasualName]打得满地找牙. [他]会没事的, 可这种事不能再发生了."
            : "[CityName]发生了一场斗殴, " + k + "把[CasualName]打伤了. [他]会没事的, 可这种事不能再发生了.",
        "打牌的时候" + k + "说[Name]出老千, 于是动了手. [他]要休养几天. 我们得让大家高兴起来.",
    };
}

// Same roles as in fightInjury: the tagged survivor is the one who died, and k lives on.
std::vector<std::string> fightDeath(bool harsh, const std::string& k) {
    return {
        k + "为了一点鸡毛蒜皮的小事和[Name]打了起来, [他]再也没能站起来.",
        k + "指控[CasualName]偷东西, 两人扭打在一起. [他]的头撞到了墙角, 当场就死了.",
        harsh ? "[CityName]的酒吧里爆发了一场混战, " + k + "失手把[CasualName]打死了. 这帮混蛋在毁掉我们自己."
              : "[CityName]发生了一场斗殴, " + k + "失手打死了[CasualName]. 我们正在毁掉我们自己.",
        "打牌的时候" + k + "说[Name]出老千, 两人动了手. 没人想到[他]会就这么死了.",
    };
}

// A deserter is removed through the same kill call as the dead and counts among the page's killed,
// so the title and these words are what tell the player that he left.
std::vector<std::string> deserter(bool harsh) {
    return {
        "这里的气氛让[Name]再也待不下去了. [他]昨晚离开了[CityName], 再也没有回来.",
        harsh ? "[CasualName]卷走了一堆补给偷偷溜了. 这个混蛋[job]连声再见都没说."
              : "[CasualName]带着一些补给偷偷离开了. 这个[job]连声再见都没说.",
        "[Name]留下一张字条, 说[他]受够了这里的一切, 想去别处碰碰运气. 祝[他]好运吧.",
        "[CasualName]和大家一一道别, 说[他的]心已经不在这里了. 我们少了一个[job].",
    };
}

// The gang is mentioned only if one of these two is picked over the plain deserter texts.
std::vector<std::string> deserterToGang(bool harsh) {
    return {
        "有人看见[CasualName]朝帮派的地盘走去. 看来[他]觉得跟着他们更有前途.",
        harsh ? "[Name]这个叛徒投奔了那帮土匪. 下次见到[他], [他]就是敌人了."
              : "[Name]离开我们加入了那个帮派. 下次见到[他], [他]就是敌人了.",
    };
}

// The action text lands in the middle of sentences, after words such as 不去 and 继续, so it must be a
// bare phrase without closing punctuation.
std::vector<std::string> strike(bool harsh, const std::string& a) {
    return {
        "[我们]已经受够了" + a + ". 今天[我们]休息一天, 等情况好转再说.",
        harsh ? "去他的" + a + "! [我们]今天罢工了, 让别人去干吧."
              : "[我们]不想再" + a + "了. [我们]今天罢工, 让别人去干吧.",
        "[CityName]的日子太苦了. [我们]决定今天不去" + a + ", 好好照顾[我们自己].",
        "在事情好起来之前, [我们]拒绝继续" + a + ". 今天什么都没干成.",
    };
}

// These carry no survivor tag, as a riot concerns the whole city. Their talk of pointless missions
// goes with the fort's rioting flag, set in the same step.
std::vector<std::string> riot(bool harsh) {
    return {
        "[CityName]乱成了一锅粥. 没人听从命令, 今天派人出去执行任务毫无意义.",
        harsh ? "这帮白痴在砸窗户, 互相斗殴. [CityName]彻底失控了."
              : "人们在砸窗户, 互相斗殴. [CityName]彻底失控了.",
        "有人在广场上大喊\"革命万岁!\", 一半是在开玩笑, 一半是认真的. 今天别指望谁会去干活.",
        "暴乱席卷了[CityName]. 在大家冷静下来之前, 开始新任务是没有意义的.",
    };
}

// No amount is given here; the loss is in the page's food figure, which addFood records.
std::vector<std::string> foodTheft(bool harsh) {
    return {
        "有人一直在偷仓库里的食物. 我们得抓住这个贼, 杀鸡儆猴.",
        harsh ? "哪个王八蛋偷了我们的口粮! 抓到了一定要让他好看." : "有人偷了我们的口粮! 抓到了一定要严惩.",
        "食物储备少了一大截. 一定是有人在偷偷拿, 必须拿他做个榜样.",
    };
}

}  // namespace tolvane2::events::morale_texts
