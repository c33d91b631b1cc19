// A survivor's name or a city's name as long as its field allows shows whole wherever it shows: set
// smaller when it would run past its box, at the drawn size when it fits.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>
#include "FrontEndFixture.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "tolvane2/fort/Fort.h"
#include "tolvane2/fort/PellinManager.h"
#include "tolvane2/gui/FittedText.h"
#include "tolvane2/gui/StatsMenu.h"
#include "tolvane2/gui/main/LoadMenu.h"
#include "tolvane2/gui/pellins/PellinEditorMenu.h"
#include "tolvane2/gui/pellins/PellinsList.h"
#include "tolvane2/gui/pellins/PellinsListItem.h"
#include "tolvane2/gui/pellins/PellinsMenu.h"

namespace {

using namespace frontend_testing;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::SimpleButton;
using platform::display::TextField;
using tolvane2::gui::FittedText;

// Every text field of that name under the object, in every look of the buttons on the way.
void fieldsNamed(const std::shared_ptr<DisplayObject>& object, const std::string& name,
                 std::vector<std::shared_ptr<TextField>>& out) {
    // Ends the walk for a button look that is not set or a row that was not found; the caller then
    // sees an empty list.
    if (!object) return;
    if (auto field = std::dynamic_pointer_cast<TextField>(object); field && field->name() == name) {
        out.push_back(field);
    }
    if (auto button = std::dynamic_pointer_cast<SimpleButton>(object)) {
        // A button keeps its looks apart from one another, and the name may be drawn in each, so
        // all three are walked. A field shared between looks is listed more than once, which only
        // means that it is checked again.
        for (const auto& look : {button->upState(), button->overState(), button->downState()})
            fieldsNamed(look, name, out);
    }
    if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(object)) {
        for (std::size_t i = 0; i < container->numChildren(); ++i)
            fieldsNamed(container->getChildAt(i), name, out);
    }
}

const std::string LONG_PELLIN = "Wolfgang Wilhelm Wendover";   // 25, the most a name takes
const std::string LONG_CITY = "亚历山德拉维多利亚伊丽莎白卡";  // 15, the most a city name takes

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class NamesFit : public FrontEnd {};

TEST_F(NamesFit, ALongNameShowsWholeOnEveryScreenThatShowsIt) {
    toTitle();
    newGame();
    finishFade();
    // Both names are set before a screen opens, so each screen meets the long name when it first
    // fills its fields.
    auto survivor = Context::pellinManager->allPellins.front();
    survivor->pellinName(LONG_PELLIN);
    Context::fort->cityName = LONG_CITY;

    struct Place {
        const char* where;
        // Run by the loop below and not while the table is built, so the screens open one after
        // another in the table's order. The order matters: the survivor card shows whoever the
        // roster row before it selected, and the statistics close the roster first.
        std::function<std::vector<std::shared_ptr<TextField>>()> show;
        // A reference, which holds because the two names are constants at file scope.
        const std::string& name;
    };
    const Place places[] = {
        {"roster row",
         [&] {
             gui().pellinsMenu->show();
             gui().pellinsMenu->pellinsList->selectOnlyPellin(survivor);
             std::vector<std::shared_ptr<TextField>> out;
             fieldsNamed(gui().pellinsMenu->pellinsList->itemFor(survivor.get()), "pellinName", out);
             return out;
         },
         LONG_PELLIN},
        {"survivor card", [&] { return std::vector{gui().pellinEditorMenu->nameField()}; }, LONG_PELLIN},
        {"statistics",
         [&] {
             gui().pellinsMenu->hide();
             gui().statsMenu->show();
             return std::vector{gui().statsMenu->cityName};
         },
         LONG_CITY},
        {"load screen",
         [&] {
             auto saved = std::make_shared<pugi::xml_document>();
             auto summary = saved->append_child("synopsis");
             summary.append_child("saveSlot").text() = 1;
             summary.append_child("cityName").text() = LONG_CITY.c_str();
             // The document lies at index 1 to match its saveSlot of 1; the other three slots are
             // empty.
             gui().loadMenu->setForts({nullptr, saved, nullptr, nullptr});
             std::vector<std::shared_ptr<TextField>> out;
             fieldsNamed(gui().loadMenu->gfx(), "cityName", out);
             return out;
         },
         LONG_CITY},
    };
    for (const auto& place : places) {
        const auto fields = place.show();
        ASSERT_FALSE(fields.empty()) << place.where;
        bool named = false;
        for (const auto& field : fields) {
            // The load screen has a field of this name for other slots too, and those do not carry
            // the long name.
            if (field->text() != place.name) continue;
            named = true;
            EXPECT_TRUE(FittedText::fits(*field))
                << place.where << ": " << field->textWidth() << " in " << field->boxWidth();
        }
        // Fails when no field held the complete name, for instance because it was cut short;
        // without it the loop could skip every field and pass.
        EXPECT_TRUE(named) << place.where;
    }
}

}  // namespace
