#pragma once
// The attack scene, the ending scenes and the score screen on a headless stage: a colony, the
// interface built over it with the two scenes' art handed over as at start-up, a store of its own
// for the profile, and the frames pumped as the player's window would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/storage/LocalStorage.h"
#include "platform/storage/TestStore.h"
#include "support/ColonyFixture.h"
#include "support/HeadlessStage.h"
#include "support/Screens.h"
#include "tolvane2/Config.h"
#include "tolvane2/GameFrames.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/game/Player.h"
#include "tolvane2/game/sound/SoundPlayer.h"
#include "tolvane2/gui/EndMenu.h"
#include "tolvane2/gui/FadeoutMenu.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/Polaroid.h"
#include "tolvane2/gui/ResultsMenu.h"
#include "tolvane2/gui/ScoreMenu.h"
#include "tolvane2/gui/TopControls.h"
#include "tolvane2/gui/ZombieAttackMenu.h"

namespace endings_testing {

using testing_support::colony::ColonyFixture;
using tolvane2::Config;
using tolvane2::game::Context;
using tolvane2::game::Player;
using tolvane2::gui::EndMenu;
using tolvane2::gui::Gui;
using tolvane2::gui::OstrelButton;
using tolvane2::gui::ScoreMenu;
using tolvane2::gui::ZombieAttackMenu;

class EndingsFixture : public ColonyFixture {
  protected:
    void SetUp() override {
        store_ = std::make_shared<platform::storage::TestStore>();
        platform::storage::LocalStorage::setStore(store_);
        newColony(23);
        fort().day = 12;
        root_ = std::make_shared<platform::display::DisplayObjectContainer>();
        stage_.stage().addChild(root_);
        Config::tolvaneBase = root_;
        Config::stageSize = {0, 0, 800, 600};
        testing_support::buildInterface();
        root_->addChild(Context::gui);
        gui().endMenu->movieLoaded(tolvane2::GameFrame4::END_MENU_GFX);
        gui().zombieAttackMenu->movieLoaded(tolvane2::GameFrame4::ZOMBIE_ATTACK_GFX);
        // From here on every change of the profile is stored, as after start-up.
        Player::loadComplete();
        tolvane2::game::sound::SoundPlayer::reset();
    }
    void TearDown() override {
        root_->removeChildren();
        stage_.stage().removeChildren();
        Config::tolvaneBase.reset();
        Config::stageSize = {};
        ColonyFixture::TearDown();
        tolvane2::game::sound::SoundPlayer::reset();
        platform::storage::LocalStorage::setStore(nullptr);
    }

    Gui& gui() { return *Context::gui; }
    ZombieAttackMenu& attack() { return *gui().zombieAttackMenu; }
    EndMenu& ending() { return *gui().endMenu; }
    ScoreMenu& score() { return *gui().scoreMenu; }

    void frames(int n) { stage_.pumpFrames(n); }
    // Frames until the condition holds; false when it did not within the limit.
    bool framesUntil(const std::function<bool()>& done, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            stage_.pumpFrames(1);
        }
        return done();
    }

    // Clicks the middle of a live button as the player would; false when it is not on the stage.
    bool click(const std::shared_ptr<OstrelButton>& button) {
        if (!button || !button->stage() || !button->visible()) return false;
        stage_.pumpFrames(1);
        const auto box = button->getBounds(&stage_.stage());
        stage_.click(box.x + box.width / 2, box.y + box.height / 2);
        return true;
    }
    bool onScreen(const std::shared_ptr<OstrelButton>& button) const {
        if (!button || !button->stage()) return false;
        for (const platform::display::DisplayObject* o = button.get(); o; o = o->parent()) {
            if (!o->visible()) return false;
        }
        return true;
    }

    testing_support::HeadlessStage stage_;
    std::shared_ptr<platform::display::DisplayObjectContainer> root_;
    std::shared_ptr<platform::storage::TestStore> store_;
};

}  // namespace endings_testing
