/*
 * Keeps the wording of the nine family topics in one table and finds an entry by its research
 * name. topic() hands out pointers into that table, which is built on the first call and never
 * changed, so they stay valid while the game runs. The texts still hold their {0} figures and
 * square-bracket tags; wording() fills in the figures when a mission uses them.
 */
#include "tolvane2/mission/MissionTechTexts.h"

#include <vector>

#include "tolvane2/mission/MissionTech.h"

namespace tolvane2::mission::texts::research {

namespace {

const std::vector<Topic>& topics() {
    // Each name is a view of a MissionTech constant, so table and fort share one spelling. Text
    // pieces on consecutive lines join into one literal; a comma between them would turn the
    // second piece into the line's mild wording.
    static const std::vector<Topic> LIST{
        {MissionTech::TECH_FOOD_PRESERVATION,
         "贮藏技术研究",
         "从拾荒任务中获取更多食物并且防止他们过期.",
         "研究食物存储",
         {"[我们]终于摸透了腌制和风干的窍门. 今晚每个人都能分到一碗腌菜和一条肉干! "
          "从今以后拾荒者能带回更多食物, 而且不会那么快就坏掉."}},
        {MissionTech::TECH_FOOD_PESTICIDES,
         "农药研究",
         "当有农民工作时,将生产更多食物,并防止作物减产.",
         "研究农药",
         {"毁掉庄稼的罪魁祸首原来是<i>Aphis fabae</i>, 一种黑色的小蚜虫. [我们]找来了它的天敌"
          "<i>Coccinella septempunctata</i>, 也就是七星瓢虫, 把它们放进了田里. "
          "从现在起每个农民每天都能多生产1份食物."}},
        {MissionTech::TECH_FOOD_FERTILIZER,
         "化肥研究",
         "将让农场获得{0}额外食物产量.",
         "研究肥料",
         {"用上新配的肥料以后, 番茄长得跟人的脑袋一样大! 现在每座农场每天都能多产出{0}份食物."}},
        {MissionTech::TECH_SIGNALS,
         "发信方式研究",
         "提高招募幸存者的几率.",
         "研究信号",
         {"[我们]想出了好几种能绕开僵尸, 向其他幸存者发信号的办法: 镜子反光, 屋顶上的旗子, "
          "还有夜里一明一暗的手电筒. 外面的人会更容易找到[我们]了."}},
        {MissionTech::TECH_RADIO,
         "无线电研究",
         "让怀有希望的人们听见我们的声音，加入我们.",
         "研究无线电",
         {"[我们]用收音机的零件拼出了一台无线电发射机. 第一次广播就有了回应: "
          "一群躲在大学实验楼里的科学家循着信号找了过来, 加入了要塞!"}},
        {MissionTech::TECH_ELECTRICITY,
         "电力研究",
         "发电技术让要塞民众更快乐.",
         "研究电力",
         {"电灯, 烤面包机, 烤箱, 还有空调! [CityName]又通上电了. 要塞里的人们高兴得像过节一样."}},
        {MissionTech::TECH_ZOMBIE_VITALS,
         "研究僵尸要害",
         "明白怎样更轻松地干掉僵尸.",
         "研究僵尸要害",
         {"[我们]把僵尸的生理结构研究透了: 打哪里一击致命, 打哪里纯属浪费力气. "
          "战士们现在杀起僵尸来效率高多了."}},
        {MissionTech::TECH_ZOMBIE_STEALTH,
         "研究潜行",
         "使得清理和杀死僵尸的任务更加安全.",
         "研究潜行",
         {"[我们]发现僵尸是靠气味来追踪猎物的. 只要在路上扔几块腐肉, 就能把它们引开. "
          "战士和拾荒者出门都会安全得多."}},
        {MissionTech::TECH_ZOMBIE_ANTIVENOM,
         "研究抗毒血清",
         "对抗僵尸时的强力道具.",
         "研究抗毒血清",
         {"这还算不上解药, 但[我们]研制出的血清能给被咬伤的人一线生机. 被感染再也不意味着必死无疑了."}},
    };
    return LIST;
}

}  // namespace

const Topic* topic(const std::string& name) {
    for (const auto& t : topics()) {
        if (t.name == name) return &t;
    }
    // Reached for TECH_NONE too, so callers test the pointer before use.
    return nullptr;
}

const Line CURE_FOUND{
    "[我们]成功了! 治愈僵尸症的疫苗研制出来了, 要塞里的每一个人都接种了. "
    "[我们]还造出了一种能在空气中传播的抑制剂, 从今往后死去的人再也不会变成僵尸爬起来了."};

}  // namespace tolvane2::mission::texts::research
