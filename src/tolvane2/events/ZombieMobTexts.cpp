/*
 * Builds the candidate report texts for the mob's forming, its march and its arrival.
 * ZombieMobManager chooses the function by situation and passes in words ready to insert, while
 * tags such as [square] stay in the text to be filled in later.
 */
#include "tolvane2/events/ZombieMobTexts.h"

#include "tolvane2/Utils.h"

namespace tolvane2::events::mob_texts {

// The arguments are the name of the endgame mission's square, its action text and the distance
// already written as a word. The harsh setting changes the first text only, so there are four
// candidates either way.
std::vector<std::string> formingDuringEndgame(bool harsh, const std::string& s, const std::string& a,
                                              const std::string& d) {
    return {
        harsh
            ? "在我们应对一波攻击的时候被另一波僵尸爆菊了. 就好像他们不喜欢我们在" + s + "所做的事情一样.."
            : "在我们应对一波攻击的时候被另一波僵尸抄了后路. 就好像他们不喜欢我们在" + s + "所做的事情一样..",
        "就像Zed正看着我们在" + s + ".的所作所为一样. 我们刚开始" + a + ", 一波僵尸就出现了.. 又来了一群.",
        "另一群僵尸正在距离我们" + d + "天的路上. 我们最好赶紧完成" + a + "所做的事情一样..",
        "又一波僵尸在今天出现了,离基地就几个街区远. 希望我们人手足够顺利完成" + a + "所做的事情一样..",
    };
}

std::vector<std::string> forming(bool harsh, const std::string& d, int e) {
    // The caller has already rounded the number. It appears in the last two texts and the distance
    // in the second, so a reader learns one or the other.
    const std::string strength = toText(e);
    return {
        harsh ? "边界上冒出了茫茫多的僵尸. 看上去就像一支僵尸军队,围着咱得基地转圈. "
                "我想知道是什么东西把他们变成了这样."
              : "边界上冒出了一堆的僵尸. 看上去就像一支僵尸军队,围着咱得基地转圈. "
                "我想知道是什么东西把他们变成了这样.",
        "今天在地平线上出现了一些斑斑点点. 一大群僵尸正在靠近我们.我们最好在" + d + "天内做好战斗准备.",
        "我们今天在城市里发现了一些东西往这里来.看起来是大量的僵尸, 它们至少有" + strength +
            " 只. 它们的目标似乎是我们.",
        "我们在要塞周围发现了一些不寻常的东西.僵尸, 至少有" + strength +
            " 只.  以一种有序的方式向着我们移动.",
    };
}

// A single text, not a list, because this plot event has one wording.
std::string hordeCollected(const std::string& scientistName) {
    return "[我们]为了" + scientistName +
           "的研究而搜集资料,当时正好有一波僵尸经过[square]. "
           "其中一些僵尸似乎在交流领着一群不会说话的朝我们过来了.";
}

// For a mob now next to the fort: these texts also warn of tonight's attack, which the plain
// cancellation texts leave out.
std::vector<std::string> cancelledNextToFort(const std::string& a) {
    return {
        "僵尸今晚就会和我们接触. 这打断了我们的一个" + a + "任务, 我们现在不得不取消它.",
        "一群僵尸今天进入了[square].我们不得不停止" + a +
            ". 我们带着伙计们回家 他们今晚可以协助我们守卫要塞.",
        "[square]绝对是挤满了僵尸. 它们天黑可能会攻击我们所以我们得做好准备. 我们不得不取消" + a +
            "并且给它们让路.",
    };
}

// The second text opens with the action, which is why it alone goes through capitalize.
std::vector<std::string> cancelled(const std::string& a) {
    return {
        "一群僵尸今天进入了[square].我们不得不停止" + a + ". 我们不得不带着伙计们回家.",
        Utils::capitalize(a, false) + " 由于一大群僵尸会经过这片区域而不得不推迟.",
        "一大堆的僵尸向着 [square]移动并且把我们在那儿的伙计们吓坏了" + a +
            ". 我们必须等它们通过那里以后再说其它的.",
        "我们的伙计们根本没办法在那种情况下干活! [square]挤满了大量的僵尸他们不得不停止" + a,
    };
}

std::vector<std::string> arrived() {
    return {
        "这波僵尸我们观察已久他们将在今晚到来.我们最好在家里放点士兵来防御他们.",
        "一大堆乱糟糟的僵尸现在就聚集在[square]. 我们得镇静下来,让每个人都做好今晚的战斗准备.",
        "一大群疯狂的僵尸正在接近围墙. 希望我们准备好面对它们.",
        "[square]绝对已经挤满了僵尸. 一旦夜幕降临它们就会进攻所以我们得做更周全的准备.",
    };
}

}  // namespace tolvane2::events::mob_texts
