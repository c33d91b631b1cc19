// The endings' table and the story lines that lead to its rows: a row or a line added by hand has to
// fit the others, or an ending is left out of the score, the reports or the end screen unnoticed.
#include <gtest/gtest.h>

#include <set>

#include "tolvane2/events/Endings.h"
#include "tolvane2/events/plot/PlotManager.h"

namespace {

namespace endings = tolvane2::events::endings;
using tolvane2::events::plot::PlotManager;

TEST(Endings, EveryStoryLinesEndingIsARowWithAWinKeyOfItsOwn) {
    std::set<std::string> keys;
    for (const auto& ending : endings::all()) {
        if (ending.winKey.empty()) continue;
        EXPECT_TRUE(keys.insert(ending.winKey).second) << ending.winKey;
    }
    const auto story = PlotManager::storyEndings();
    EXPECT_EQ(story.size(), 5u);
    std::vector<std::string> winKeys;
    for (const auto& id : story) {
        const auto* ending = endings::find(id);
        ASSERT_NE(ending, nullptr) << id;
        EXPECT_FALSE(ending->winKey.empty()) << id;
        EXPECT_EQ(endings::forWinKey(ending->winKey), ending) << id;
        EXPECT_GT(ending->scoreBonus, 0) << id;
        winKeys.push_back(ending->winKey);
    }
    EXPECT_EQ(PlotManager::WIN_PLOTS, winKeys);
}

TEST(Endings, EachEndingPlaysAClipThatHasAClosingTextOfItsOwn) {
    ASSERT_NE(endings::find("lose"), nullptr);
    EXPECT_EQ(endings::forWinKey(""), nullptr) << "the loss records no key";
    for (const auto& ending : endings::all()) {
        const auto* played = endings::find(ending.clip);
        ASSERT_NE(played, nullptr) << ending.id;
        EXPECT_EQ(played->clip, ending.clip) << ending.id << " plays a clip that plays another";
        EXPECT_FALSE(played->closingText.empty()) << ending.id;
    }
}

}  // namespace
