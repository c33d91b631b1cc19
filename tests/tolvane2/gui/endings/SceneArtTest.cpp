// The drawn attack and ending scenes hold every part, panel, avatar look and ending clip that their
// screens look up, so that a renamed part fails here before it fails in play.
#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/GameFrames.h"
#include "tolvane2/gui/EndMenu.h"
#include "tolvane2/gui/Parts.h"
#include "tolvane2/gui/ZombieAttackMenu.h"
#include "tolvane2/gui/ZombieAttackVignette.h"

namespace {

using platform::display::MovieClip;
using tolvane2::gui::EndMenu;
using tolvane2::gui::Parts;
using tolvane2::gui::ZombieAttackMenu;
using tolvane2::gui::ZombieAttackVignette;

// Builds each scene from the shared symbol library and asks it for the names and lengths its
// screen relies on. Each test asserts the clip art returns, moves it to a labelled frame and hands
// it to Parts, whose missing list has to be empty. The part lists, labels and panel ids come from
// the menu classes, so a change there reaches these tests by itself. The avatar looks and the
// ending clips' names and lengths are written out here and have to be kept in step by hand.
std::shared_ptr<MovieClip> art(const std::string& name) {
    return platform::symbols::SymbolLibrary::shared().createAs<MovieClip>(name);
}

TEST(SceneArt, TheAttackSceneHoldsItsPartsPanelsAndAvatarLooks) {
    auto scene = art(tolvane2::GameFrame4::ZOMBIE_ATTACK_GFX);
    ASSERT_TRUE(scene);
    const auto results = scene->frameOfLabel(ZombieAttackMenu::RESULTS_LABEL);
    const auto end = scene->frameOfLabel(ZombieAttackMenu::END_LABEL);
    ASSERT_TRUE(results && end);
    EXPECT_LT(*results, *end);
    EXPECT_GE(scene->totalFrames(), ZombieAttackMenu::STOP_FRAME);
    // The scene has to stand on the end frame before Parts looks for its names in it.
    scene->gotoAndStop(*end);
    Parts parts(scene, ZombieAttackMenu::PARTS, "test");
    // GoogleTest evaluates the streamed message on failure alone, so front() is not called on an
    // empty list.
    EXPECT_TRUE(parts.missing().empty()) << parts.missing().front();

    auto container = parts.clip("container");
    for (const auto& id : ZombieAttackVignette::VIGNETTES) {
        auto panel = container->getChildAs<platform::display::DisplayObjectContainer>(id);
        ASSERT_TRUE(panel) << id;
        ZombieAttackVignette built(panel);
        EXPECT_GE(built.numChildren(), 2u) << id;
        EXPECT_FALSE(built.texts().empty()) << id;
    }
    for (int i = 1; i <= ZombieAttackMenu::NUM_AVATARS; ++i) {
        auto avatar = std::dynamic_pointer_cast<MovieClip>(parts.clip("avatar" + std::to_string(i)));
        ASSERT_TRUE(avatar);
        for (const char* job : {"leader", "scavenger", "soldier", "builder", "scientist", "survivor"}) {
            for (const char* sex : {"Male", "Female"}) {
                // Each avatar needs twelve labels, a job joined to a sex with no separator, such
                // as "soldierFemale".
                EXPECT_TRUE(avatar->frameOfLabel(std::string(job) + sex)) << i << job << sex;
            }
        }
    }
    auto background = std::dynamic_pointer_cast<MovieClip>(parts.clip("background"));
    ASSERT_TRUE(background);
    EXPECT_GT(background->totalFrames(), 1);
}

TEST(SceneArt, TheEndScreenHoldsEveryEndingClipLongEnoughForItsSignals) {
    auto screen = art(tolvane2::GameFrame4::END_MENU_GFX);
    ASSERT_TRUE(screen);
    const auto done = screen->frameOfLabel(EndMenu::DONE_LABEL);
    ASSERT_TRUE(done);
    EXPECT_GT(*done, 2);
    screen->gotoAndStop(*done);
    Parts parts(screen, EndMenu::PARTS, "test");
    EXPECT_TRUE(parts.missing().empty()) << parts.missing().front();
    const struct {
        const char* id;
        // The least length accepted; a longer clip passes too.
        int frames;
        const char* inner;
    } clips[] = {{"lose", 358, "crow"},   {"constitution", 361, "paper"}, {"cure", 284, nullptr},
                 {"gangs", 333, nullptr}, {"embrace", 106, "dance"},      {"airport", 592, "filter"}};
    for (const auto& c : clips) {
        auto clip = parts.clip("bgScene")->getChildAs<MovieClip>(c.id);
        ASSERT_TRUE(clip) << c.id;
        EXPECT_GE(clip->totalFrames(), c.frames) << c.id;
        // A null inner marks a clip with no nested animation to look up.
        if (c.inner) {
            EXPECT_TRUE(clip->getChildAs<MovieClip>(c.inner)) << c.id << "/" << c.inner;
        }
    }
    auto dance = parts.clip("bgScene")->getChildAs<MovieClip>("embrace")->getChildAs<MovieClip>("dance");
    ASSERT_TRUE(dance);
    // The dance runs on a timeline of its own: it needs 308 frames although the embrace clip
    // around it needs just 106.
    EXPECT_GE(dance->totalFrames(), 308);
}

}  // namespace
