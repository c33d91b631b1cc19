// The panel a click on a square opens: what is known of the square, and the missions that may be set
// up there, each greyed and struck through with its reason when it cannot run.
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/Renderer.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/gui/play/PlayFixture.h"
#include "tolvane2/mission/MissionAwayClear.h"

namespace {

using namespace play_testing;

// Tests here place squares with put() or fortified() first, call city(), and then hand a square to
// the panel. The helpers read the drawn parts by path, so a test sees what would be on the screen
// and not merely what the panel has stored.
class SquarePanel : public PlayFixture {
  protected:
    std::shared_ptr<DisplayObjectContainer> part(const std::string& path) {
        return panel().parts().clip(path);
    }
    // Which of the state drawings show, as "fortified", "scouted" (the three figure pictures) or
    // "unscouted".
    std::string stateShown() {
        // A state counts as shown only when all its drawings are visible. If two of the three
        // holders show and nothing else does, figures is false, no branch below matches and the
        // result is "mixed".
        const bool fortifiedShown = part("fortified")->visible() && part("fortifiedDetails")->visible();
        const bool figures = part("pellinsHolder")->visible() && part("foodHolder")->visible() &&
                             part("threatHolder")->visible();
        const bool unscouted = part("notScouted")->visible();
        // Each branch also demands that the other two states be off. Overlapping states therefore
        // end in "mixed", which no row of the table expects, so an old drawing left on beside the
        // new one fails the test.
        if (fortifiedShown && !figures && !unscouted) return "fortified";
        if (figures && !fortifiedShown && !unscouted) return "scouted";
        if (unscouted && !fortifiedShown && !figures) return "unscouted";
        return "mixed";
    }
    // The only child of the holder that shows.
    std::string shownIn(const std::string& holder) {
        // Names are joined with commas instead of stopping at the first hit. Two visible children
        // give something like "pellins2,pellins4", which equals no single expected name, and a
        // holder with nothing visible gives an empty string.
        std::string shown;
        for (const auto& child : part(holder)->children()) {
            if (child->visible()) shown += (shown.empty() ? "" : ",") + child->name();
        }
        return shown;
    }
};

TEST(SquarePanelArt, EveryPartIsDrawn) {
    // This is a plain TEST because the art comes straight from the symbol library and needs no map
    // or colony.
    auto art =
        platform::symbols::SymbolLibrary::shared().createAs<DisplayObjectContainer>("GfxScreenSquareMenu");
    ASSERT_TRUE(art);
    tolvane2::gui::Parts parts(art, SquareMenu::PARTS, "squareMenu");
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(parts.missing().empty()) << parts.missing().front();
}

TEST_F(SquarePanel, ShowsWhatIsKnownOfTheSquare) {
    struct Case {
        const char* what;
        std::function<SquarePtr()> make;
        std::string state;
        std::string pellins;
        std::string food;
        std::string threat;
    };
    // Made before the fort so that only the fort's neighbours are scouted; "far" squares lie two
    // steps out.
    SquarePtr scouted, crowded, far, horde;
    // The numbers after the type are zombies, food and survivors, in that order. This grocery has
    // 3 zombies, 12 food and 2 survivors, hence "pellins2" in the table. The crowded office has 7
    // survivors and nothing else, which gives "pellins4", "none" and "level1".
    scouted = put(3, 4, MapSquareType::grocery, 3, 12, 2);
    crowded = put(4, 3, MapSquareType::office, 0, 0, 7);
    far = put(2, 4, MapSquareType::office, 2, 3, 1);
    horde = put(6, 4, MapSquareType::office, 30);
    city();
    // With this flag set, the threat picture expected for the 30 zombies is "mob" and not one of
    // the levels.
    horde->setHasZombieMob(true);
    const Case cases[] = {
        {"fortified", [&] { return police; }, "fortified", "", "", ""},
        {"scouted", [&] { return scouted; }, "scouted", "pellins2", scouted->foodLevelText(),
         scouted->threatLevelCategory()},
        {"seven survivors show as four", [&] { return crowded; }, "scouted", "pellins4", "none", "level1"},
        {"unscouted", [&] { return far; }, "unscouted", "", "", ""},
        {"the horde", [&] { return horde; }, "scouted", "pellins0", "none", "mob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto square = c.make();
        panel().square(square);
        EXPECT_EQ(panel().parts().text("squareName")->text(),
                  tolvane2::Utils::capitalize(square->type()->shortName()));
        EXPECT_EQ(stateShown(), c.state);
        // The empty strings in the other rows are fillers, not expectations, so the holders are
        // compared only for the scouted state.
        if (c.state == "scouted") {
            EXPECT_EQ(shownIn("pellinsHolder"), c.pellins);
            EXPECT_EQ(shownIn("foodHolder"), c.food);
            EXPECT_EQ(shownIn("threatHolder"), c.threat);
        }
        if (c.state == "fortified") {
            EXPECT_EQ(panel().parts().text("fortifiedDetails/details")->text(),
                      square->type()->description());
        }
    }
}

TEST_F(SquarePanel, OffersTheMissionsTheSquareAllows) {
    auto grocery = put(3, 4, MapSquareType::grocery, 3, 12, 2);
    auto far = put(2, 4, MapSquareType::office, 2, 3, 1);
    auto lab = fortified(5, 5, MapSquareType::laboratory);
    city();
    survivors(3);
    struct Case {
        const char* what;
        SquarePtr square;
        std::vector<std::string> offer;
    };
    const Case cases[] = {
        {"scouted, with survivors",
         grocery,
         {"MissionAwayScout", "MissionAwayRecruit", "MissionAwayScavenge", "MissionAwayClear",
          "MissionAwayFortify"}},
        {"unscouted: no recruiting",
         far,
         {"MissionAwayScout", "MissionAwayScavenge", "MissionAwayClear", "MissionAwayFortify"}},
        {"fortified police station", police, {"MissionPostGuard"}},
        {"fortified laboratory", lab, {"MissionTechPellins", "MissionTechZombies", "MissionTechFood"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel().square(c.square);
        // Comparing the vectors checks the order as well as the names, so a table row has to list
        // its missions in the order of the offers.
        EXPECT_EQ(offerNames(), c.offer);
        // The panel takes the unused half out of the display tree instead of hiding it. That is
        // why the test asks for a parent and not for visible().
        EXPECT_FALSE(panel().parts().clip("missionDetails")->parent());
        // Stacked 40 apart from the container's top.
        for (std::size_t i = 0; i < panel().buttons().size(); ++i) {
            // The first button stands at 0 and the fifth, with i = 4, at 160.
            EXPECT_DOUBLE_EQ(panel().buttons()[i]->y(), 40.0 * static_cast<double>(i));
        }
    }
}

TEST_F(SquarePanel, RefusedMissionsAreGreyStruckAndSayWhy) {
    auto empty = put(3, 4, MapSquareType::office);
    // Six zombies, no food and two survivors: enough to refuse fortifying while clearing and
    // recruiting stay open.
    auto zombies = put(4, 3, MapSquareType::office, 6, 0, 2);
    auto distant = put(2, 4, MapSquareType::office);
    city(2);
    survivors(2);
    // The reasons contain the square's name. Taking it from one office serves the distant square
    // too, because both have the same type.
    const std::string officeName = empty->squareName();
    struct Case {
        const char* what;
        SquarePtr square;
        std::string mission;
        std::string reason;  // empty: available
    };
    const Case cases[] = {
        {"scouting a scouted square", empty, "MissionAwayScout", "这个" + officeName + "已经被侦查了."},
        {"scavenging nothing", empty, "MissionAwayScavenge",
         "这里没有任何东西可以清理, 这是在浪费我们的时间."},
        {"clearing no zombies", empty, "MissionAwayClear", "我们把他们全干掉了l, 这里已经没有僵尸了."},
        {"fortifying an empty neighbour", empty, "MissionAwayFortify", ""},
        {"fortifying with zombies", zombies, "MissionAwayFortify", "有太多的僵尸在这里,我们必须先消灭它们."},
        {"clearing zombies", zombies, "MissionAwayClear", ""},
        {"recruiting with room", zombies, "MissionAwayRecruit", ""},
        {"fortifying away from the fort", distant, "MissionAwayFortify",
         "这个" + officeName + "离要塞太远了."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel().square(c.square);
        auto button = offerButton(c.mission);
        ASSERT_TRUE(button);
        // Button and mission are looked up by the same class name after the square is set, so the
        // texts below are compared with the mission that this very button stands for.
        auto mission = offered(c.mission);
        const bool refused = !c.reason.empty();
        // A refused offer looks disabled but must still take clicks, because the click sound is
        // expected from it as well. The refusal has to come from the click's handling, not from
        // the button's enabled flag.
        EXPECT_TRUE(button->enabled()) << "a greyed button still clicks";
        const auto titles = fields(*button, SquareMenu::TOOLTIP_SYMBOL);
        // Without this check the loop below would pass on an empty list, and titles.front()
        // further down would have nothing to return.
        ASSERT_FALSE(titles.empty());
        for (const auto& title : titles) {
            EXPECT_EQ(title->text(), "- " + mission->buttonTitle);
            EXPECT_EQ(grey(*title), refused);
        }
        // A refused offer needs at least one strike and an available one must have none. The loop
        // after it therefore has work to do only for refused rows.
        const auto strikes = inLooks(*button, SquareMenu::STRIKETHROUGH_SYMBOL);
        EXPECT_EQ(strikes.empty(), !refused);
        for (const auto& strike : strikes) {
            EXPECT_TRUE(grey(*strike));
            // The line is as long as the title's text plus 8, so it has to be fitted to each
            // title. A title 100 wide needs a strike between 107.5 and 108.5.
            EXPECT_NEAR(strike->width(), titles.front()->textWidth() + 8, 0.5);
        }
        // The same note carries the mission's usual tooltip when it can run and the reason when it
        // cannot. An empty reason in the table therefore selects buttonTooltip as the expected
        // text.
        const auto notes = inLooks(*button, SquareMenu::TOOLTIP_SYMBOL);
        ASSERT_FALSE(notes.empty());
        for (const auto& note : notes) {
            auto text = tolvane2::Utils::findClass<TextField>(note);
            ASSERT_TRUE(text);
            EXPECT_EQ(text->text(), refused ? c.reason : mission->buttonTooltip);
            EXPECT_EQ(grey(*note), refused);
        }
    }
}

// What the player sees of an offer is its dressed look, also where the looks are snapshots (the
// mobile edition) and after the panel dresses its offers again.
TEST_F(SquarePanel, EachOfferShowsTheLookItWasDressedIn) {
    auto empty = put(3, 4, MapSquareType::office);
    city(2);
    survivors(2);
    // Pixels differing by more than a rounding, over the dressed look's area.
    auto differing = [](const DisplayObject& shown, const DisplayObject& dressed) {
        // Both snapshots use the dressed look's bounds, so the two bitmaps cover the same area and
        // one pair of loops can index both.
        const auto bounds = dressed.getBounds(&dressed);
        auto a = platform::render::snapshot(shown, bounds);
        auto b = platform::render::snapshot(dressed, bounds);
        if (!a || !b) return -1;
        int count = 0;
        for (int y = 0; y < b->height(); ++y) {
            for (int x = 0; x < b->width(); ++x) {
                // The four 8-bit channels are compared one at a time. A channel at 0x80 against
                // 0x88 differs by 8 and passes, while 0x89 counts. The break keeps a pixel that
                // differs in several channels from being counted more than once.
                const std::uint32_t p = a->getPixel32(x, y), q = b->getPixel32(x, y);
                for (int shift = 0; shift < 32; shift += 8) {
                    // The casts to int let the difference go below zero. Subtracting the unsigned
                    // values directly would wrap round to a huge number.
                    const int d =
                        static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF);
                    if (d > 8 || d < -8) {
                        ++count;
                        break;
                    }
                }
            }
        }
        return count;
    };
    // The ASSERT macros return from the function they stand in, which must return void. A failure
    // here ends this lambda, and the test itself goes on.
    auto expectDressedLooksShown = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_FALSE(panel().buttons().empty());
        for (std::size_t i = 0; i < panel().buttons().size(); ++i) {
            const auto& button = *panel().buttons()[i];
            SCOPED_TRACE(panel().missions()[i]->classname());
            // Both looks are dereferenced on the next line, so a missing one has to stop the check
            // here.
            ASSERT_TRUE(button.upState() && button.originalButton->upState());
            EXPECT_EQ(differing(*button.upState(), *button.originalButton->upState()), 0);
        }
    };
    panel().square(empty);
    expectDressedLooksShown("offered: only fortifying can run");
    // The square stays set. Only refresh() runs, so the panel must bring the looks of offers
    // already on show up to date.
    fort().rioting = true;
    panel().refresh();
    expectDressedLooksShown("dressed again: every offer refused");
}

TEST_F(SquarePanel, EveryOfferIsRefusedWhileTheColonyRiotsOrNobodyIsIdle) {
    auto grocery = put(3, 4, MapSquareType::grocery, 3, 12, 2);
    city();
    auto crew = survivors(2);
    auto everyOfferRefusedWith = [&](const std::string& reason) {
        // The square is set again on each call so that the reasons are worked out from the colony
        // as it is now.
        panel().square(grocery);
        ASSERT_EQ(panel().missions().size(), 5u);
        for (std::size_t i = 0; i < panel().missions().size(); ++i) {
            EXPECT_EQ(panel().missions()[i]->executeDeniedReason, reason)
                << panel().missions()[i]->classname();
            EXPECT_FALSE(inLooks(*panel().buttons()[i], SquareMenu::STRIKETHROUGH_SYMBOL).empty());
        }
    };
    fort().rioting = true;
    everyOfferRefusedWith("People are rioting!");
    fort().rioting = false;
    // The whole crew goes to a different square. That leaves nobody idle, while the grocery has no
    // mission of its own and still makes its five offers.
    started<tolvane2::mission::MissionAwayClear>(map().getMapsquare(4, 3), crew);
    everyOfferRefusedWith("We need at least one idle person to start this mission.");
}

TEST_F(SquarePanel, AClickOnAnOfferOpensTheMissionScreenUnlessItIsRefused) {
    auto empty = put(3, 4, MapSquareType::office);
    city();
    survivors(2);
    openPanel(empty);
    // Clears the count so that the single sound expected below belongs to the refused click alone.
    SoundPlayer::reset();
    // Refused: the click sounds, and nothing else happens.
    clickButton(*offerButton("MissionAwayScout"));
    EXPECT_EQ(SoundPlayer::played(SoundPlayer::SOUND_CLICK), 1);
    EXPECT_TRUE(panel().showing());
    EXPECT_FALSE(missionScreen().showing());

    // This click comes second because it hides the panel, whereas the refused one has to leave it
    // open.
    clickButton(*offerButton("MissionAwayFortify"));
    EXPECT_TRUE(missionScreen().showing());
    EXPECT_EQ(missionScreen().mission->classname(), "MissionAwayFortify");
    EXPECT_FALSE(panel().showing());
    EXPECT_FALSE(panel().square()) << "hiding clears the square";
    EXPECT_FALSE(empty->gfx()->isHighlighted());
}

TEST_F(SquarePanel, ASquareWithAMissionShowsItAndLeadsToIt) {
    auto office = put(3, 4, MapSquareType::office, 4);
    city();
    auto crew = survivors(2, {{Pellin::SKILL_SOLDIERING, 30}});
    // The mission starts before the panel opens, so the panel must choose the details view on
    // opening. No offers are built, and the container for their buttons is out of the display
    // tree.
    auto clear = started<tolvane2::mission::MissionAwayClear>(office, crew);
    openPanel(office);
    EXPECT_TRUE(panel().buttons().empty());
    EXPECT_TRUE(panel().parts().clip("missionDetails")->parent());
    EXPECT_FALSE(panel().parts().clip("buttonsContainer")->parent());
    EXPECT_EQ(panel().parts().text("missionDetails/missionName")->text(), clear->buttonTitle);
    EXPECT_EQ(panel().parts().text("missionDetails/tooltip")->text(), clear->buttonTooltip);
    EXPECT_EQ(panel().parts().text("missionDetails/numPellins")->text(), "2");
    EXPECT_EQ(panel().parts().text("missionDetails/daysRemaining")->text(), clear->daysToGoDisplay());
    EXPECT_EQ(label(*panel().detailsButton()), "详细情况");

    clickButton(*panel().detailsButton());
    EXPECT_TRUE(missionScreen().showing());
    // Compares pointers: the screen must hold the running mission itself, not a fresh one of the
    // same kind.
    EXPECT_EQ(missionScreen().mission, clear);
    EXPECT_FALSE(panel().showing());
}

TEST_F(SquarePanel, ClicksOnSquaresOpenMoveAndCloseThePanel) {
    auto west = put(3, 4, MapSquareType::office);
    auto east = put(6, 4, MapSquareType::office);
    city(2);
    survivors(1);
    clickSquare(west);
    EXPECT_TRUE(panel().showing());
    EXPECT_TRUE(west->gfx()->isHighlighted());
    // A click on another square moves the open panel and its highlight. A second click on the
    // square already shown, as below, closes it.
    clickSquare(east);
    EXPECT_EQ(panel().square(), east);
    EXPECT_FALSE(west->gfx()->isHighlighted());
    EXPECT_TRUE(east->gfx()->isHighlighted());
    clickSquare(east);
    EXPECT_FALSE(panel().showing());
    EXPECT_FALSE(east->gfx()->isHighlighted());
    EXPECT_EQ(testing_support::screens().clicks, 3);
    EXPECT_EQ(SoundPlayer::played(SoundPlayer::SOUND_CLICK), 3);

    // While the mission screen is open, squares take no clicks.
    missionScreen().setMission(std::make_shared<tolvane2::mission::MissionAwayClear>(west));
    missionScreen().show();
    clickSquare(west);
    EXPECT_FALSE(panel().showing());
}

TEST_F(SquarePanel, OpensOnTheSideAwayFromTheSquare) {
    auto right = put(5, 3, MapSquareType::office);
    auto left = put(7, 3, MapSquareType::office);
    city(3);
    // Centred, a square stands right of the middle; two cells further along x, left of it.
    map().centerMap(right, false);
    stage_.pumpFrames(1);
    // These two checks guard the setup. If the squares did not stand on opposite sides of x = 400,
    // the panel positions below would prove nothing.
    ASSERT_GT(right->localToGlobal({0, 0}).x, 400);
    ASSERT_LT(left->localToGlobal({0, 0}).x, 400);
    panel().square(right);
    EXPECT_EQ(panel().x(), SquareMenu::LEFT_X);
    panel().square(left);
    EXPECT_EQ(panel().x(), SquareMenu::RIGHT_X);
}

}  // namespace
