#pragma once
// The day report on a headless stage: a colony, the interface built over it and on the stage, so
// that the report's pages draw, its buttons take clicks and its keys arrive as the player's would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "support/ColonyFixture.h"
#include "support/HeadlessStage.h"
#include "support/Screens.h"
#include "tolvane2/Config.h"
#include "tolvane2/Utils.h"
#include "tolvane2/events/DayReport.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/events/ResultWithOptions.h"
#include "tolvane2/game/Context.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/OstrelButton.h"
#include "tolvane2/gui/Polaroid.h"
#include "tolvane2/gui/ResultsMenu.h"

namespace report_testing {

using testing_support::colony::ColonyFixture;
using tolvane2::Config;
using tolvane2::Utils;
using tolvane2::events::DayReport;
using tolvane2::events::Result;
using tolvane2::events::ResultPtr;
using tolvane2::events::ResultWithOptions;
using tolvane2::fort::Equipment;
using tolvane2::fort::EquipType;
using tolvane2::fort::PellinPtr;
using tolvane2::game::Context;
using tolvane2::gui::OstrelButton;
using tolvane2::gui::Polaroid;
using tolvane2::gui::ResultsMenu;

class ReportFixture : public ColonyFixture {
  protected:
    void SetUp() override {
        newColony(11);
        fort().day = 5;
        root_ = std::make_shared<platform::display::DisplayObjectContainer>();
        stage_.stage().addChild(root_);
        Config::tolvaneBase = root_;
        Config::stageSize = {0, 0, 800, 600};
        testing_support::buildInterface();
        root_->addChild(Context::gui);
    }
    void TearDown() override {
        root_->removeChildren();
        stage_.stage().removeChildren();
        Config::tolvaneBase.reset();
        Config::stageSize = {};
        ColonyFixture::TearDown();
    }

    ResultsMenu& report() { return *Context::gui->resultsMenu; }

    // A page of the kind with one text, added to the day's report.
    ResultPtr page(const std::string& type, const std::string& title, const std::string& text = "text") {
        auto p = std::make_shared<Result>(type, title);
        p->addText(text);
        DayReport::addResult(p);
        return p;
    }

    // A question whose answers count their runs and return outcomes titled "yes" and "no".
    std::shared_ptr<ResultWithOptions> question(const std::string& title, int& runs,
                                                bool answerWithNothing = false) {
        auto action = [&runs, answerWithNothing](const std::string& outcome) {
            return [&runs, answerWithNothing, outcome]() -> ResultPtr {
                ++runs;
                if (answerWithNothing) return nullptr;
                auto p = std::make_shared<Result>(Result::TYPE_OPTIONS_OUTCOME, outcome);
                p->addText(outcome + " text");
                return p;
            };
        };
        auto q = std::make_shared<ResultWithOptions>(title, std::string("question text"), nullptr, nullptr,
                                                     "是", action("yes"), std::string("否"), action("no"));
        DayReport::addResult(q);
        return q;
    }

    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const auto& p : DayReport::results()) out.push_back(p->title());
        return out;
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
        return button && button->stage() && button->visible();
    }

    testing_support::HeadlessStage stage_;
    std::shared_ptr<platform::display::DisplayObjectContainer> root_;
};

}  // namespace report_testing
