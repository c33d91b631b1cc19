/*
 * Holds the fixed sentences for a night without losses, in two lists that
 * ZombieAttackManager::addResult copies into the report.
 */
#include "tolvane2/events/ZombieAttackTexts.h"

namespace tolvane2::events::attack_texts {

const std::vector<std::string>& quietNightUnguarded() {
    static const std::vector<std::string> TEXTS{
        "昨晚没有一个人站岗, 好在围墙挡住了它们.",
        "所有人都在外面忙, 要塞里空无一人. 幸亏这些墙够结实.",
        "僵尸来的时候没人守卫, 但它们没能翻过围墙.",
    };
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    return TEXTS;
}

const std::vector<std::string>& quietNight() {
    static const std::vector<std::string> TEXTS{
        "僵尸昨晚进攻了, 不过没出什么问题.",     "又一次进攻结束了, 大家都还好.",
        "僵尸昨晚来过了, 谢天谢地没有人受伤.",   "昨晚大家都吓得够呛, 但没有人受伤.",
        "我们把僵尸打退了, 它们今晚不会再来了.", "围墙在最后一刻顶住了. 真是好险.",
        "又熬过了一天. 僵尸没能攻进来.",         "我们杀了几只僵尸, 可外面还有更多.",
    };
    return TEXTS;
}

}  // namespace tolvane2::events::attack_texts
