/*
 * Holds the catalogue of square kinds and answers questions about them: starting contents, offered
 * missions, descriptive text and group membership. Each kind is one object built during static
 * initialization and known by its address, so the queries compare pointers. startRow() supplies
 * the figures that initSquare() turns into random contents, and getBuildMissionClasses() feeds
 * both getMissionClasses() and buildToMoraleType(). The number and order of random draws matter
 * here, as changing either shifts the results of later draws.
 */
#include "tolvane2/map/MapSquareType.h"

#include <cmath>
#include <functional>

#include "tolvane2/Utils.h"
#include "tolvane2/map/LiveFigures.h"
#include "tolvane2/map/MapSquare.h"

namespace tolvane2::map {
namespace {

// The catalogue lives for the whole program; these lists are filled as the kinds are made, in order.
std::vector<const MapSquareType*> allTypes;
// Both lists must stay defined above the kinds, because statics here are built from top to bottom
// and make() already appends while the kinds are being built.
std::vector<const MapSquareType*> uselessTypes;

const MapSquareType* make(std::string typeName, std::string gfxClass, double urban, double rural, int wide,
                          int high, std::string plural = "") {
    // Not deleted anywhere here, so pointers to a kind stay valid until the program ends. The list
    // follows the order of definition, and getRandom() and getByGfxClass() pick from it; inserting
    // a kind in the middle can change what a given random sequence yields.
    const auto* type = new MapSquareType(std::move(typeName), std::move(gfxClass), urban, rural, wide, high,
                                         std::move(plural));
    allTypes.push_back(type);
    return type;
}

}  // namespace

// The plural is built from this->typeName because the parameter of that name has already been
// moved from. That relies on typeName being declared before pluralName in the class, since members
// are initialized in declaration order.
MapSquareType::MapSquareType(std::string typeName, std::string gfxClass, double rarityUrban,
                             double rarityRural, int squaresWide, int squaresHigh, std::string pluralName)
    : typeName(std::move(typeName)),
      gfxClass(std::move(gfxClass)),
      rarityUrban(rarityUrban),
      rarityRural(rarityRural),
      squaresWide(squaresWide),
      squaresHigh(squaresHigh),
      pluralName(pluralName.empty() ? this->typeName + "s" : std::move(pluralName)) {}

// clang-format off
const MapSquareType* const MapSquareType::mall =            make("购物中心", "GfxSquareMall", 3, 2, 1, 2);
// After the symbol come the urban and rural weights, then width and height in cells. The urban
// weights of the catalogue add up to 100 and so do the rural ones, so a weight is also a
// percentage of its column: allmart holds 4 percent urban and 2 percent rural. A new or changed
// weight shifts the shares of the others.
const MapSquareType* const MapSquareType::allmart =         make("奥尔玛", "GfxSquareAllmart", 4, 2, 2, 1);
const MapSquareType* const MapSquareType::hospital =        make("医院", "GfxSquareHospital", 5, 3, 1, 1);
const MapSquareType* const MapSquareType::laboratory =      make("实验室", "GfxSquareLaboratory", 2, 5, 1, 1, "laboratories");
const MapSquareType* const MapSquareType::police =          make("警察局", "GfxSquarePolice", 7, 2, 1, 1);
// Names its plural outright; without the last argument an "s" would be appended to the Chinese
// name.
const MapSquareType* const MapSquareType::church =          make("教堂", "GfxSquareChurch", 4, 8, 1, 1, "教堂");
const MapSquareType* const MapSquareType::apartment =       make("公寓", "GfxSquareApartment", 10, 0, 1, 1);
// The heaviest rural weight, 16, with none on the urban side; apartment is the reverse with 10 and
// 0.
const MapSquareType* const MapSquareType::burbs =           make("别墅", "GfxSquareBurbs", 0, 16, 1, 1, "别墅");
const MapSquareType* const MapSquareType::convenience =     make("8-12 便利店", "GfxSquareConvenience", 6, 2, 1, 1);
const MapSquareType* const MapSquareType::gas =             make("Xx加油站", "GfxSquareGas", 7, 2, 1, 1, "Xx加油站");
const MapSquareType* const MapSquareType::mcnoodles =       make("麦当当", "GfxSquareMcnoodles", 7, 2, 1, 1, "麦当当");
const MapSquareType* const MapSquareType::motel =           make("汽车旅馆", "GfxSquareMotel", 6, 2, 1, 1);
const MapSquareType* const MapSquareType::office =          make("办公室", "GfxSquareOffice", 6, 2, 1, 1);
const MapSquareType* const MapSquareType::trailerpark =     make("宿营车场k", "GfxSquareTrailerpark", 1, 7, 1, 1);
const MapSquareType* const MapSquareType::warehouse =       make("仓库", "GfxSquareWarehouse", 3, 5, 1, 1);
const MapSquareType* const MapSquareType::graveyard =       make("墓地", "GfxSquareGraveyard", 1, 5, 1, 1);
const MapSquareType* const MapSquareType::park =            make("公园", "GfxSquarePark", 2, 6, 1, 1);
const MapSquareType* const MapSquareType::field =           make("荒地", "GfxSquareField", 0, 5, 1, 1);
const MapSquareType* const MapSquareType::farm =            make("农场", "GfxSquareFarm", 0, 10, 1, 1);
// A kind of its own, two cells high, so a list meant to cover both sizes of farm has to name both.
const MapSquareType* const MapSquareType::farmTall =        make("大农场", "GfxSquareFarmTall", 0, 5, 1, 2);
const MapSquareType* const MapSquareType::rubble =          make("废墟", "GfxSquareRubble", 3, 0, 1, 1, "废墟");
const MapSquareType* const MapSquareType::parking =         make("停车场", "GfxSquareParking", 3, 0, 1, 1);
const MapSquareType* const MapSquareType::school =          make("学校", "GfxSquareSchool", 4, 2, 1, 1);
const MapSquareType* const MapSquareType::bar =             make("酒吧", "GfxSquareBar", 5, 2, 1, 1);
const MapSquareType* const MapSquareType::pawnshop =        make("跳蚤市场", "GfxSquarePawnshop", 5, 0, 1, 1);
const MapSquareType* const MapSquareType::grocery =         make("食品卖场", "GfxSquareGrocery", 5, 3, 1, 1, "食品卖场");
const MapSquareType* const MapSquareType::drivein =         make("路边服务站", "GfxSquareDrivein", 1, 2, 1, 1);
// From here on both weights are 0, so these kinds add nothing to the total in getRandom().
// mallDefenses repeats the name and the 1 by 2 shape of mall and differs in its symbol, which is
// what getByGfxClass() goes by.
const MapSquareType* const MapSquareType::mallDefenses =    make("购物中心", "GfxSquareMallDefenses", 0, 0, 1, 2);
const MapSquareType* const MapSquareType::allmartDefenses = make("奥尔玛", "GfxSquareAllmartDefenses", 0, 0, 2, 1);
const MapSquareType* const MapSquareType::subway =          make("地铁", "GfxSquareSubway", 0, 0, 1, 1);
const MapSquareType* const MapSquareType::cityHall =        make("市政厅", "GfxSquareCityhall", 0, 0, 2, 1);
const MapSquareType* const MapSquareType::bigGraveyard =    make("墓地", "GfxSquarePortal", 0, 0, 2, 1);
// The working helipad is drawn with the "fixed" symbol and the wrecked one with the plain one.
const MapSquareType* const MapSquareType::airport =         make("直升机坪", "GfxSquareAirportFixed", 0, 0, 1, 2);
const MapSquareType* const MapSquareType::airportBroken =   make("直升机坪", "GfxSquareAirport", 0, 0, 1, 2);
const MapSquareType* const MapSquareType::outside =         make("森林", "GfxSquareOutside", 0, 0, 1, 1);
// clang-format on

const std::vector<const MapSquareType*>& MapSquareType::types = allTypes;
// Has to stand below the kinds: the list copies their pointers, which are still null before their
// definitions have run. std::cref makes the lambda hand back a reference to uselessTypes;
// returning the vector by name would deduce a copy.
const std::vector<const MapSquareType*>& MapSquareType::uselessUpgradeableTypes = [] {
    uselessTypes = {gas,   mcnoodles, convenience, office,   warehouse, park,
                    field, rubble,    parking,     pawnshop, grocery,   drivein};
    return std::cref(uselessTypes);
}();

namespace {

using T = MapSquareType;

// Compares addresses, which works because each kind exists once; a copy of a kind would match
// nothing.
bool isOneOf(const MapSquareType* type, std::initializer_list<const MapSquareType*> set) {
    for (const auto* member : set) {
        if (member == type) return true;
    }
    return false;
}

// Starting contents of one kind: a fixed zombie count, then optional lists to pick from.
struct StartRow {
    // The order in which the three lists are drawn from. Draws follow one another in the random
    // sequence, so the order decides which draw fills which field.
    enum Order { PELLINS_FOOD_ITEMS, PELLINS_ITEMS_FOOD, ITEMS_PELLINS_FOOD };
    int zombies = 0;
    std::vector<int> pellins, food, items;
    Order order = PELLINS_FOOD_ITEMS;
};

// Lists left out stay empty and later give 0, so row(50) means 50 zombies and nothing else.
StartRow row(int zombies, std::vector<int> pellins = {}, std::vector<int> food = {},
             std::vector<int> items = {}, StartRow::Order order = StartRow::PELLINS_FOOD_ITEMS) {
    return {zombies, std::move(pellins), std::move(food), std::move(items), order};
}

StartRow startRow(const MapSquareType* t) {
    if (isOneOf(t, {T::mall, T::mallDefenses})) {
        // Repeated entries set the odds: of the ten pellins values five are 0, two are 1 and three
        // are 2, which a uniform pick turns into 50, 20 and 30 percent. Adding or removing an
        // entry changes the odds of the rest.
        return row(6, {0, 0, 0, 0, 0, 1, 1, 2, 2, 2}, {5, 10, 15, 15}, {1, 2, 3});
    }
    if (isOneOf(t, {T::allmart, T::allmartDefenses})) {
        return row(6, {0, 0, 0, 0, 0, 0, 1, 1, 2, 2}, {5, 10, 10, 15, 15}, {1, 2, 3});
    }
    if (isOneOf(t, {T::apartment, T::burbs, T::trailerpark})) {
        // Three of the six food values are 0, so on a uniform pick half of these squares start
        // without food, a third with 5 and a sixth with 10.
        return row(2, {0, 0, 1, 1, 2}, {0, 0, 0, 5, 5, 10}, {0, 1, 1, 2});
    }
    if (isOneOf(t, {T::farm, T::farmTall})) return row(1, {0, 1, 1, 2}, {5, 10, 15, 15}, {0, 0, 1});
    if (t == T::church) return row(0, {0, 0, 0, 1, 2, 2}, {}, {0, 0, 1});
    if (isOneOf(t, {T::police, T::hospital, T::laboratory})) return row(4, {}, {}, {1, 2, 3});
    if (t == T::motel) return row(3, {0, 0, 0, 1, 1, 2}, {}, {0, 0, 1});
    if (isOneOf(t, {T::bar, T::school, T::office, T::drivein}))
        return row(3, {}, {0, 0, 0, 5, 10}, {0, 0, 1});
    if (isOneOf(t, {T::convenience, T::gas, T::mcnoodles, T::warehouse})) {
        // Items are drawn before food here, though the arguments keep the usual order of pellins,
        // food, items. The empty pellins list uses no draw.
        return row(3, {}, {0, 5, 5, 10, 10}, {0, 0, 1}, StartRow::PELLINS_ITEMS_FOOD);
    }
    if (t == T::pawnshop) return row(3, {0, 0, 0, 1, 1, 2}, {}, {1, 2, 3}, StartRow::ITEMS_PELLINS_FOOD);
    if (t == T::grocery) return row(2, {0, 0, 0, 1, 1, 2}, {5, 10, 10, 15, 15}, {0, 0, 1});
    if (isOneOf(t, {T::rubble, T::parking, T::park, T::field})) return row(1);
    if (isOneOf(t, {T::subway, T::graveyard})) return row(6, {}, {}, {0, 0, 1});
    if (t == T::bigGraveyard) return row(50);
    if (isOneOf(t, {T::cityHall, T::airport, T::airportBroken})) return row(100);
    // Of the kinds in the catalogue just outside gets here, and it starts empty. A newly added
    // kind would do the same until it is given a row above.
    return row(0);
}

// An empty list takes no draw at all, while a list of zeros would give the same 0 but use one up.
// Giving a kind a list it lacked therefore moves the results of the draws that follow.
int pick(const std::vector<int>& list) {
    return list.empty() ? 0 : Utils::pickRandom(list);
}

}  // namespace

// Replaces the square's four counts rather than adding to them, so earlier contents do not carry
// over when it is run on a square already in use.
void MapSquareType::initSquare(MapSquare& square) const {
    square.setNumZombies(0);
    square.numFood = 0;
    square.numPellins = 0;
    square.numEquipment = 0;

    const StartRow row = startRow(this);
    // The branches fill the same three fields from the same lists and differ in order alone.
    // Folding them into one would change what a seeded sequence yields for kinds with more than
    // one filled list.
    switch (row.order) {
        case StartRow::PELLINS_FOOD_ITEMS:
            square.numPellins = pick(row.pellins);
            square.numFood = pick(row.food);
            square.numEquipment = pick(row.items);
            break;
        case StartRow::PELLINS_ITEMS_FOOD:
            square.numPellins = pick(row.pellins);
            square.numEquipment = pick(row.items);
            square.numFood = pick(row.food);
            break;
        case StartRow::ITEMS_PELLINS_FOOD:
            square.numEquipment = pick(row.items);
            square.numPellins = pick(row.pellins);
            square.numFood = pick(row.food);
            break;
    }

    int zombies = row.zombies;
    // The story buildings' 50 and 100 are fixed whatever the difficulty.
    if (zombies > 0 && zombies < 40) {
        // Rounds to the nearest whole number, halves upward: 3 zombies at a multiplier of 1.5 give
        // floor(5.0) = 5, while 1 zombie at 0.4 gives floor(0.9) = 0, so a thinly held square can
        // start with none.
        zombies = static_cast<int>(std::floor(zombies * live::startingZombieMultiplier() + 0.5));
    }
    square.setNumZombies(zombies);
}

// Answers for the kind, not for a given square: a square of a listed kind may still have drawn 0
// pellins.
bool MapSquareType::canHasPellins() const {
    return isOneOf(this, {mall, mallDefenses, allmart, allmartDefenses, apartment, burbs, trailerpark, farm,
                          farmTall, church, motel, grocery});
}

// A kind matches at most one branch, and its conversions are added behind. farm thus gives
// MissionPostFarm, MissionBuildBurbs and MissionBuildFarm, church gives MissionPostLead and five
// conversions, and graveyard, which is in none of the lists, gives an empty result.
std::vector<std::string> MapSquareType::getMissionClasses() const {
    std::vector<std::string> list;
    if (this == school) {
        list = {"MissionTrainLeader", "MissionTrainBuilder", "MissionTrainSoldier", "MissionTrainScientist",
                "MissionTrainScavenger"};
    } else if (this == laboratory) {
        list = {"MissionTechPellins", "MissionTechZombies", "MissionTechFood", "MissionPlotCureInvestigate",
                "MissionPlotWinCure"};
    } else if (isOneOf(this, {church, bar})) {
        list = {"MissionPostLead"};
    } else if (isOneOf(this, {police, mallDefenses, allmartDefenses})) {
        list = {"MissionPostGuard", "MissionPlotGangsRescue", "MissionPlotWinGangs", "MissionPlotLeave"};
    } else if (this == cityHall) {
        list = {"MissionPlotWinConstitution", "MissionPlotLeave"};
    } else if (this == airportBroken) {
        list = {"MissionPlotWinAirport"};
    } else if (this == airport) {
        list = {"MissionPlotLeave"};
    } else if (isOneOf(this, {farm, farmTall})) {
        list = {"MissionPostFarm"};
    } else if (this == subway) {
        list = {"MissionPlotWinGangs"};
    }
    // The strings can be moved out because the returned vector is a temporary that lives until the
    // loop ends and has no other reader.
    for (auto& conversion : getBuildMissionClasses()) list.push_back(std::move(conversion));
    return list;
}

// The first matching set decides. buildToMoraleType() looks for two of these names by their exact
// spelling, so a name changed here without changing it there would silently stop matching.
std::vector<std::string> MapSquareType::getBuildMissionClasses() const {
    if (isOneOf(this, {mall, allmart})) return {"MissionBuildDefenses"};
    if (isOneOf(this, {gas, bar, convenience, grocery, hospital, warehouse})) {
        return {"MissionBuildApartment", "MissionBuildBar", "MissionBuildHospital", "MissionBuildSchool",
                "MissionBuildWorkshop"};
    }
    if (isOneOf(this, {mcnoodles, church, pawnshop, office, apartment})) {
        return {"MissionBuildApartment", "MissionBuildChurch", "MissionBuildHospital", "MissionBuildSchool",
                "MissionBuildWorkshop"};
    }
    if (this == motel) {
        return {"MissionBuildChurch", "MissionBuildHospital", "MissionBuildSchool", "MissionBuildWorkshop"};
    }
    if (isOneOf(this, {trailerpark, burbs})) return {"MissionBuildFarm"};
    if (isOneOf(this, {drivein, field, rubble, parking, farm, park}))
        return {"MissionBuildBurbs", "MissionBuildFarm"};
    return {};
}

// Builds the text on each call, so the figures taken from live show their present values.
// housesPerSquare() serves apartment, burbs, motel and trailerpark alike, and
// buildingDefenseBonus() serves police, mallDefenses and allmartDefenses. A kind without a branch
// ends at the empty text.
std::string MapSquareType::description() const {
    using std::to_string;
    if (this == mall)
        return "人们不像往常那样购物了,所以我们拿这么一个大商场也没什么用.不过这倒是个设立工事的好地方";
    if (this == allmart) return "如果我们封住所有门窗,这个奥尔玛就变成了一个坚固的要塞.";
    if (this == hospital) return "医院可以让人们远离疾病和死亡.我们并不需要专业的医生,有设备和空间就足够了.";
    if (this == laboratory) return "科学家需要像这样的研究室来研究和制造有用的东西.";
    if (this == police) {
        return "警局为要塞提升" + to_string(live::buildingDefenseBonus()) +
               "点防御,并且那里的战士们会进行警戒.";
    }
    if (this == church || this == bar) return "有的人信仰宗教,有的人开始酗酒.不管哪一样都让他们感到幸福.";
    if (this == apartment) {
        return "这座公寓可以提供 " + to_string(live::housesPerSquare()) + " 个房屋给幸存者们居住.";
    }
    if (this == burbs) {
        return "啊,别墅,在这里你最大的烦恼是担心 草坪的质量. 漂亮的房子供给 " +
               to_string(live::housesPerSquare()) + " 位幸存者居住.";
    }
    if (this == convenience) return "8-12这些天没起到任何作用反而散发出一股坏掉的奶油味.";
    if (this == gas) return "加油站的汽油用光了,所以没用了.但是我们可以把它重建为一个合适的研究室.";
    if (this == mcnoodles) return "有个坏消息,这些快餐早就过了保质期了.";
    if (this == motel) {
        return "床很脏不过总比没有好. 最多可以让" + to_string(live::housesPerSquare()) + "人住在这儿.";
    }
    if (this == office) return "没有电脑,没有文件,也没有官僚主义. 办公室现就不过是逝去时代的遗迹.";
    if (this == trailerpark) {
        return "它不太让人满意, 但它是我们的家. 最多可以让" + to_string(live::housesPerSquare()) +
               "人住在这儿.";
    }
    if (this == warehouse) return "仅仅是一个空仓库.";
    if (this == graveyard) return "我们并不喜欢靠近这块地方.它没什么用处, 甚至不在这埋葬死者.";
    if (this == park) return "这个公园杂草丛生,我猜这里的土地肯定很肥沃,足以让我们修建一个农场.";
    if (this == field) return "无聊的山和无聊的树. 让我们在这儿建造点什么吧.";
    if (this == farm) {
        return "农场每天会生产 " + to_string(live::foodPerFarm()) +
               " 份食物. 如果我们指派专人在这里全天工作,那么它会获得 额外 +1 的食物产量.";
    }
    if (this == farmTall) {
        // Twice the figure shown for the plain farm: with foodPerFarm() at 3 the farm text says 3
        // and this one 6. The factor here affects the wording alone.
        return "大型农场每天生产" + to_string(2 * live::foodPerFarm()) +
               " 食物. 都是些无趣但高产的食物,比如萝卜, 土豆,还有南瓜.";
    }
    if (this == rubble) return "被僵尸和慌乱的人群所摧毁的建筑物. 废墟基本安全,我们可以试着在这里开辟农场.";
    if (this == parking) return "一块城市里的空地,也许我们可以讲它改建为农场.";
    if (this == school) return "人们可以在这里受训以提高技能. 它可以让各种人才来维持要塞的运转.";
    if (this == pawnshop) return "";
    if (this == grocery) return "我们搜刮了这里所有的食物,这儿什么都没剩下.";
    if (this == drivein) return "看起来就像是在上演僵尸的黎明...";
    if (this == mallDefenses) {
        return "将购物中心改建成防御工事将为" + to_string(live::buildingDefenseBonus()) +
               "的额外防御值, 就像电影里的那样.";
    }
    if (this == allmartDefenses) {
        return "奥尔玛已经被武装成对抗僵尸的堡垒.它将提供" + to_string(live::buildingDefenseBonus()) +
               "防御值.";
    }
    if (this == subway) return "如果我们能清理完这些不死生物.我们能利用这些隧道安全的在城市中移动.";
    if (this == cityHall)
        return "曾经是" + live::cityName() + "的市政中心, 如果我们恢复其功能它也许能再现荣光.";
    if (this == bigGraveyard) {
        // Two wordings of one text that differ in a single strong word, so an edit to one has to
        // be repeated in the other.
        return live::harshLanguage()
                   ? "一个该死的令人毛骨悚然的大墓地, 我们决定让它成为我们要塞的一部分.这真的是一个好主意吗?"
                   : "一个令人毛骨悚然的大墓地, 我们决定让它成为我们要塞的一部分.这真的是一个好主意吗?";
    }
    if (this == airport) return "时光飞逝!";
    if (this == airportBroken)
        return "有人炸掉了我们的直升机！我们需要工具和建筑师，还有正确的部件来修好它！";
    if (this == outside) return "forest";
    return "";
}

std::string MapSquareType::shortName() const {
    // The police station has a title of its own, which reads the same as its name.
    if (this == police) return "警察局";
    return typeName;
}

// These four have zero weights and fixed starts of 50 or 100 zombies. subway has zero weights as
// well but is not counted among them.
bool MapSquareType::isPlotSquare() const {
    return isOneOf(this, {bigGraveyard, cityHall, airport, airportBroken});
}

bool MapSquareType::isOutdoors() const {
    return isOneOf(
        this, {park, rubble, outside, graveyard, bigGraveyard, airport, airportBroken, farm, drivein, field});
}

// The same three kinds are offered MissionPostGuard in getMissionClasses(). The two lists are
// written out separately, so a new kind that is to have both traits must be added in both places.
bool MapSquareType::isDefensive() const {
    return isOneOf(this, {police, mallDefenses, allmartDefenses});
}

// Names mall and allmart but not their Defenses forms, so a square stops qualifying once its type
// is one of those.
bool MapSquareType::isStartingZone() const {
    return isOneOf(this, {hospital, laboratory, church, apartment, burbs, farm, school, bar, police, farmTall,
                          mall, allmart});
}

const MapSquareType* MapSquareType::buildToMoraleType() const {
    // Needed because the conversions of bar include MissionBuildBar and those of church include
    // MissionBuildChurch; without this test each would be returned for itself.
    if (this == church || this == bar) return nullptr;
    // No conversion list names both missions, so the order of the two tests does not matter: gas
    // leads to bar, motel to church, and mall, with just MissionBuildDefenses, to null.
    for (const auto& conversion : getBuildMissionClasses()) {
        if (conversion == "MissionBuildBar") return bar;
        if (conversion == "MissionBuildChurch") return church;
    }
    return nullptr;
}

const MapSquareType* MapSquareType::getRandom(bool urban) {
    // Reads one weight column per call: apartment weighs 10 when urban is true and 0 when it is
    // false.
    std::function<double(const MapSquareType* const&)> weight = [urban](const MapSquareType* const& type) {
        return urban ? type->rarityUrban : type->rarityRural;
    };
    return Utils::weightedRandom(types, weight);
}

// The symbol class serves as the key because it is unique in the catalogue, whereas names repeat.
// The comparison is exact. An empty or unknown key is logged and answered with rubble, so callers
// get a kind in each case and must watch the log to notice a bad key.
const MapSquareType* MapSquareType::getByGfxClass(const std::string& gfxClass) {
    if (gfxClass.empty()) {
        Utils::logError("null gfx class, returning rubble.");
    } else {
        for (const auto* type : types) {
            // A match returns before the extra pick below, so just the failed lookups advance the
            // random sequence.
            if (type->gfxClass == gfxClass) return type;
        }
        Utils::logError("unknown gfx class: " + gfxClass + ", returning rubble.");
    }
    // The uniform pick among all kinds is drawn and left unused: what draws next stays where it
    // would be, and rubble never is a two-cell kind that would crowd a neighbour.
    Utils::pickRandom(types);
    return rubble;
}

}  // namespace tolvane2::map
