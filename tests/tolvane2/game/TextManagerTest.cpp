/*
 * Pins down what TextManager makes of game texts: filterText swaps tags in square brackets for
 * words that fit the survivor, the number, the city and the squares it is given, and logs an error
 * if an opening bracket is left. The city comes from Context::fort, so the fixture sets up a fort
 * before its tests and resets the game after them. Values put in from data are escaped, which lets
 * a text pass the filter twice unchanged. listSquares, replaceTutorialVariables and the colour
 * helpers are checked on their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/services/Trace.h"
#include "support/Reset.h"
#include "tolvane2/Utils.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/TextManager.h"
#include "tolvane2/map/MapSquare.h"
#include "tolvane2/map/MapSquareType.h"

using platform::services::TraceCapture;
using tolvane2::fort::Pellin;
using tolvane2::fort::PellinPtr;
using tolvane2::game::Context;
using tolvane2::game::TextManager;
using tolvane2::map::MapSquare;
using tolvane2::map::MapSquareType;
using tolvane2::map::SquareList;

namespace {

// The filtered text follows this prefix in the log, not the text as it came in.
const char* kLeftover = "ERROR - square brace still found in text after filterText: ";

// The two name fields are set after construction, so a test decides exactly where the first name
// ends, even when it has spaces or markup in it.
PellinPtr survivor(const std::string& first, const std::string& last, bool male, int id) {
    auto p = std::make_shared<Pellin>(first + " " + last, male, 0, id);
    p->firstName = first;
    p->lastName = last;
    return p;
}

// Every other cell of one row is used, so no two squares touch, and the ids follow x: three types
// give cells 0, 2, 4 and ids 100, 102, 104.
SquareList squaresOf(std::initializer_list<const MapSquareType*> types) {
    SquareList out;
    int x = 0;
    for (const MapSquareType* type : types) {
        out.push_back(MapSquare::create(x, 0, type, true, 0, 0, 0, 0, false, false, false, 0, 100 + x));
        x += 2;
    }
    return out;
}

class TagFilter : public ::testing::Test {
  protected:
    void SetUp() override {
        Context::fort = std::make_shared<tolvane2::fort::Fort>();
        Context::fort->cityName = "Ashford";
    }
    void TearDown() override { testing_support::resetGame(); }
    TraceCapture trace;
};

TEST_F(TagFilter, GenderedPluralAndPronounWords) {
    auto man = survivor("Tom", "Reed", true, 1);
    auto woman = survivor("Ana", "Lind", false, 2);
    struct Case {
        std::string text;
        PellinPtr who;
        bool plural;
        std::string expected;
    };
    // Number is decided before gender: [theirs] for a woman gives "hers", but "theirs" once plural
    // is true. [s] and [es] add their letters in the plural, while [!s] does so in the singular,
    // so "run[!s]" becomes "runs" for one and "run" for several.
    const Case cases[] = {
        {"[他] [我们]", nullptr, false, "他 我"},
        {"[他] [我们]", nullptr, true, "他 我们"},
        {"[他的] [他自己] [家伙] [男人] [boy] [Boy]", woman, false, "她的 她自己 小妞 女人 girl Girl"},
        {"[他的] [他自己] [家伙] [男人] [boy] [Boy]", man, true, "他的 他自己 家伙 男人 boy Boy"},
        {"[他们的] [他们] [她们] [她们的]", woman, false, "她的 她 她 她的"},
        {"[他们的] [他们] [她们] [她们的]", woman, true, "他们的 他们 她们 她们的"},
        {"[他们的] [他们] [他们是]", man, false, "他的 他 他是"},
        {"[他们的] [他们] [他们是]", nullptr, true, "他们的 他们 他们是"},
        {"[theirs] [Theirs] [they are] [They are]", woman, false, "hers Hers she is She is"},
        {"[theirs] [they're] [They're]", man, false, "his he's He's"},
        {"[theirs] [they're] [They're]", man, true, "theirs they're They're"},
        {"cat[s] box[es] run[!s]", nullptr, false, "cat box runs"},
        {"cat[s] box[es] run[!s]", nullptr, true, "cats boxes run"},
        {"[S][Es]", nullptr, true, "SEs"},
        {"[ours] [Ours] [weren't] [Weren't] [we'll] [We'll]", nullptr, false,
         "mine Mine wasn't Wasn't I'll I'll"},
        {"[we've] [We've] [have] [Have] [aren't] [Aren't]", nullptr, false, "I've I've has Has isn't Isn't"},
        {"[we've] [have] [aren't] [是] [我们是] [我们自己] [我们的]", nullptr, true,
         "we've have aren't 是 我们是 我们自己 我们的"},
        {"[是] [我们是] [我们自己] [我们的]", nullptr, false, "是 我是 我自己 我的"},
    };
    for (const Case& c : cases) {
        trace.clear();
        EXPECT_EQ(TextManager::filterText(c.text, c.who, c.plural), c.expected) << c.text;
        EXPECT_EQ(trace.text(), "") << c.text;
    }
}

TEST_F(TagFilter, NamesAndJob) {
    auto p = survivor("Mira", "Voss", false, 3);
    const std::string full = p->pellinName();
    EXPECT_EQ(TextManager::filterText("[name]/[Name]/[casualName]/[CasualName]", p),
              full + "/" + full + "/" + p->casualName() + "/" + p->casualName());
    // Below level 1 in every skill: a plain survivor.
    EXPECT_EQ(TextManager::filterText("[Job] [job]", p), "Survivor survivor");
    EXPECT_EQ(TextManager::filterText("[formalName]", p), "Survivor " + full);
    // 35 points are enough for the job title to change from survivor to soldier, and the formal
    // name puts that title before the full name.
    p->adjustSkill(Pellin::SKILL_SOLDIERING, 35);
    EXPECT_EQ(TextManager::filterText("[Job] [job] [FormalName]", p), "Soldier soldier Soldier " + full);
}

TEST_F(TagFilter, KilledSurvivors) {
    auto a = survivor("Ann", "Bell", false, 4);
    auto b = survivor("Bob", "Cole", true, 5);
    auto c = survivor("Cy", "Dunn", true, 6);
    // The first killed survivor is the one the text is about when none is given.
    EXPECT_EQ(TextManager::filterText("[Name] died; [他] [killedPellinNames]", nullptr, false, {a}),
              a->pellinName() + " died; 她 " + a->pellinName());
    // Two names are joined by "and" alone, three with commas and a last "and". The survivor passed
    // as the subject makes no difference to the list.
    EXPECT_EQ(TextManager::filterText("[killedPellinNames]", b, false, {a, b}),
              a->pellinName() + " and " + b->pellinName());
    EXPECT_EQ(TextManager::filterText("[killedPellinNames]", b, true, {a, b, c}),
              a->pellinName() + ", " + b->pellinName() + ", and " + c->pellinName());
    EXPECT_EQ(trace.text(), "");
}

TEST_F(TagFilter, CityAndSquares) {
    // [square] takes the first square only, while [squaresList] covers all three, with the two
    // farms counted together.
    SquareList squares = squaresOf({MapSquareType::police, MapSquareType::farm, MapSquareType::farm});
    const std::string police = MapSquareType::police->typeName;
    EXPECT_EQ(TextManager::filterText("[CityName]: [square] / [squaresList]", nullptr, false, {}, squares),
              "Ashford: " + police + " / " + TextManager::listSquares(squares));
    // Capitalised as one word: the list's "the" becomes "The".
    const std::string farm = MapSquareType::farm->typeName;
    EXPECT_EQ(TextManager::filterText("[Square]. [SquaresList].", nullptr, false, {},
                                      squaresOf({MapSquareType::farm})),
              tolvane2::Utils::capitalize(farm, false) + ". The " + farm + ".");
    EXPECT_EQ(trace.text(), "");
}

TEST_F(TagFilter, LeftoverBracketsAreLogged) {
    // A tag that cannot be filled stays as written, and the log quotes the result. In the last
    // case the inner tag is replaced and the outer bracket remains, so "[[我们]" ends as "[我".
    const std::pair<std::string, std::string> cases[] = {
        // No squares: the square tag stays.
        {"at the [square]", "at the [square]"},
        // Tags are spelled exactly.
        {"welcome to [cityName]", "welcome to [cityName]"},
        // No survivor: name tags stay.
        {"[name] left", "[name] left"},
        // The female-only pronoun for a male survivor (here: none).
        {"[they are]", "[they are]"},
        {"a [ stray", "a [ stray"},
        {"[[我们]", "[我"},
    };
    for (const auto& [text, expected] : cases) {
        trace.clear();
        EXPECT_EQ(TextManager::filterText(text), expected);
        EXPECT_TRUE(trace.contains(kLeftover + expected)) << trace.text();
    }
    trace.clear();
    // Only an opening bracket counts as a leftover, and an absent text stays absent instead of
    // becoming an empty one.
    EXPECT_EQ(TextManager::filterText("a ] alone"), "a ] alone");
    EXPECT_EQ(TextManager::filterText(std::optional<std::string>()), std::nullopt);
    EXPECT_EQ(trace.text(), "");
}

TEST_F(TagFilter, ValuesFromDataAreEscapedAndNeverStartATag) {
    // Both names hold something that would be a tag or markup if put in as it is. Brackets become
    // &#91; and &#93;, so the [Name] inside the first name is neither replaced nor logged.
    auto p = survivor("<b>Zed</b> & [Name]", "[他]", true, 7);
    Context::fort->cityName = "Rock & <Roll> [square]";
    const std::string once = TextManager::filterText("[name] of [CityName] says [我们]", p);
    EXPECT_EQ(once,
              "&lt;b&gt;Zed&lt;/b&gt; &amp; &#91;Name&#93; &#91;他&#93; of Rock &amp; &lt;Roll&gt; "
              "&#91;square&#93; "
              "says 我");
    EXPECT_EQ(trace.text(), "") << "a bracket inside a name is not a leftover tag";
    // A text filtered twice (as attack texts are, by their caller and by the report) stays the same.
    EXPECT_EQ(TextManager::filterText(once, survivor("Other", "Person", false, 8)), once);
    EXPECT_EQ(trace.text(), "");
}

TEST(SquareLists, ByTypeInOrderOfFirstAppearance) {
    const MapSquareType* police = MapSquareType::police;
    const MapSquareType* farm = MapSquareType::farm;
    const MapSquareType* mall = MapSquareType::mall;
    EXPECT_EQ(TextManager::listSquares({}), "");
    EXPECT_EQ(TextManager::listSquares(squaresOf({police})), "the " + police->typeName);
    EXPECT_EQ(TextManager::listSquares(squaresOf({farm, farm, farm})), "三 " + farm->pluralName);
    EXPECT_EQ(TextManager::listSquares(squaresOf({police, farm})),
              "the " + police->typeName + " and the " + farm->typeName);
    EXPECT_EQ(TextManager::listSquares(squaresOf({police, farm, mall, farm})),
              "the " + police->typeName + ", 二 " + farm->pluralName + ", and the " + mall->typeName);
    // The farms stand first because the first farm comes before the police square; the second farm
    // only raises the count.
    EXPECT_EQ(TextManager::listSquares(squaresOf({farm, police, farm})),
              "二 " + farm->pluralName + " and the " + police->typeName);
}

TEST(StyledText, FontTags) {
    EXPECT_EQ(TextManager::redText("low"), "<font color=\"#950B0F\">low</font>");
    EXPECT_EQ(TextManager::blueText("link"), "<font color=\"#1e1ec1\"><u>link</u></font>");
}

TEST_F(TagFilter, TutorialNumbers) {
    Context::fort->numFood(120);
    Context::fort->morale(40);
    Context::fort->cityName = "A&B";
    // The count of survivors comes out as the word 三, food and morale as digits. [numPellins]
    // stands twice in the text, so every occurrence must be replaced, not just the first.
    for (int i = 0; i < 3; ++i) {
        Context::pellinManager->addPellin(survivor("P", std::to_string(i), true, 20 + i));
    }
    EXPECT_EQ(
        TextManager::replaceTutorialVariables("[CityName] [numPellins] [numFood] [morale] [numFoodPerFarm] "
                                              "[numPellinsPerSuburb] [completionGoal] [numPellins]"),
        "A&amp;B 三 120 40 3 2 30 三");
}

}  // namespace
