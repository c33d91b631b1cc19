// Every daily-event text: as many candidates as the page calls for under either language option,
// and every tag filled.
#include <gtest/gtest.h>

#include "PlotFixture.h"
#include "platform/services/Trace.h"
#include "tolvane2/events/plot/PlotDailyEventsTexts.h"
#include "tolvane2/events/plot/PlotTexts.h"

namespace {

using namespace plot_testing;
using platform::services::TraceCapture;
namespace texts = tolvane2::events::plot::daily_texts;
using tolvane2::mission::texts::Lines;

// Each text table is poured into an otherwise empty page through addLines, and the page that comes
// out is examined; no story event is run. The fixture supplies the home square and the survivor,
// while the language option, the survivor's name and the city's name are shared state that must be
// set before addLines is called. A TraceCapture is open during the call, so a table fails on a
// wrong number of candidates, on anything traced, or on markup left in a text.
class DailyTextsTest : public PlotFixture {};

TEST_F(DailyTextsTest, EveryPageHasItsCandidatesAndEveryTagIsFilled) {
    struct Table {
        const char* name;
        // A reference, so the test reads the declared table itself and copies no text.
        const Lines& lines;
        int mild;
        int harsh;
    };
    // Two rows differ between the options: ILLNESS_INJURES goes from 4 to 5 and ILLNESS_KILLS from
    // 3 to 4 under harsh language. A line added for harsh language alone raises just the last
    // number of its row.
    const std::vector<Table> tables{
        {"LEVEL_TEN_LEADER", texts::LEVEL_TEN_LEADER, 1, 1},
        {"LEVEL_TEN_SCAVENGER", texts::LEVEL_TEN_SCAVENGER, 1, 1},
        {"LEVEL_TEN_SOLDIER", texts::LEVEL_TEN_SOLDIER, 1, 1},
        {"LEVEL_TEN_BUILDER", texts::LEVEL_TEN_BUILDER, 1, 1},
        {"LEVEL_TEN_SCIENTIST", texts::LEVEL_TEN_SCIENTIST, 1, 1},
        {"NEWCOMER_REFUSES", texts::NEWCOMER_REFUSES, 4, 4},
        {"NEWCOMER_HEARD_RADIO", texts::NEWCOMER_HEARD_RADIO, 3, 3},
        {"NEWCOMER_SOLDIER", texts::NEWCOMER_SOLDIER, 2, 2},
        {"NEWCOMER_BROUGHT_FOOD", texts::NEWCOMER_BROUGHT_FOOD, 2, 2},
        {"PARTY", texts::PARTY, 3, 3},
        {"ZOMBIE_SCIENCE", texts::ZOMBIE_SCIENCE, 2, 2},
        {"SHOOTING_CONTEST", texts::SHOOTING_CONTEST, 2, 2},
        {"FERTILIZER_HARVEST", texts::FERTILIZER_HARVEST, 1, 1},
        {"PROSPERING_HARVEST", texts::PROSPERING_HARVEST, 3, 3},
        {"RAINY_HARVEST", texts::RAINY_HARVEST, 4, 4},
        {"UNUSED_SQUARES", texts::UNUSED_SQUARES, 1, 1},
        {"UNUSED_EQUIPMENT", texts::UNUSED_EQUIPMENT, 1, 1},
        {"HANDOUTS", texts::HANDOUTS, 1, 1},
        {"FREE_BAR", texts::FREE_BAR, 1, 1},
        {"FREE_CHURCH", texts::FREE_CHURCH, 1, 1},
        {"DOGS_INJURE", texts::DOGS_INJURE, 4, 4},
        {"DOGS_KILL", texts::DOGS_KILL, 4, 4},
        {"DOGS_DRIVEN_OFF", texts::DOGS_DRIVEN_OFF, 4, 4},
        {"MADMAN_PUT_DOWN", texts::MADMAN_PUT_DOWN, 2, 2},
        {"MADMAN_HOSPITAL", texts::MADMAN_HOSPITAL, 2, 2},
        {"MADMAN_INJURES", texts::MADMAN_INJURES, 1, 1},
        {"MADMAN_KILLS", texts::MADMAN_KILLS, 2, 2},
        {"BITE_CURED", texts::BITE_CURED, 1, 1},
        {"BITE_KILLS", texts::BITE_KILLS, 3, 3},
        {"ILLNESS_CURED", texts::ILLNESS_CURED, 4, 4},
        {"ILLNESS_INJURES", texts::ILLNESS_INJURES, 4, 5},
        {"ILLNESS_KILLS", texts::ILLNESS_KILLS, 3, 4},
        {"BAD_MOONSHINE", texts::BAD_MOONSHINE, 3, 3},
        {"NO_ELECTRICITY", texts::NO_ELECTRICITY, 7, 7},
        {"FOOD_PRESERVED", texts::FOOD_PRESERVED, 1, 1},
        {"FOOD_GOES_BAD", texts::FOOD_GOES_BAD, 2, 2},
        {"BLIGHT_PREVENTED", texts::BLIGHT_PREVENTED, 2, 2},
        {"BLIGHT", texts::BLIGHT, 2, 2},
        {"TARGET_GONE", tolvane2::events::plot::texts::TARGET_GONE, 1, 1},
        {"CANNOT_AFFORD", tolvane2::events::plot::texts::CANNOT_AFFORD, 1, 1},
    };
    // A survivor whose name and the city's would break the markup if they were not escaped.
    people[0]->pellinName("Jo [Bo] <Li>");
    fort().cityName = "A&B";
    for (const bool harsh : {false, true}) {
        tolvane2::game::Player::harshLanguage(harsh);
        for (const Table& t : tables) {
            SCOPED_TRACE(testing::Message() << t.name << (harsh ? ", harsh" : ", mild"));
            // A fresh page for each table and option, so that the count below covers the lines of
            // this table alone.
            auto page = std::make_shared<Result>(Result::TYPE_EVENT, "", home[0], std::nullopt, people[0]);
            TraceCapture trace;
            // The same two values go to each table, so the rows need no arguments of their own.
            tolvane2::mission::texts::addLines(*page, t.lines, {"3", "手枪"});
            EXPECT_EQ(count(page), harsh ? t.harsh : t.mild);
            EXPECT_EQ(trace.text(), "");
            for (const auto& text : page->possibleText) {
                // The survivor's name itself holds '[' and '<', so these two checks catch a name
                // put in unescaped as well as a tag left unfilled.
                EXPECT_EQ(text.find('['), std::string::npos) << text;
                EXPECT_EQ(text.find('<'), std::string::npos) << text;
                EXPECT_EQ(text.find("A&B"), std::string::npos) << text;
            }
        }
    }
}

}  // namespace
