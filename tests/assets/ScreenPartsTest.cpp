// Every part a screen's code binds is in the drawn interface where its list says, with the kind the
// code reads it as; a renamed or retyped part fails here before a screen quietly works on a stand-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/services/Trace.h"
#include "platform/symbols/SymbolLibrary.h"
#include "support/Reset.h"
#include "support/Screens.h"
#include "tolvane2/gui/Gui.h"
#include "tolvane2/gui/Parts.h"

namespace {

using platform::display::DisplayObjectContainer;
using tolvane2::gui::Gui;
using tolvane2::gui::PartKind;
using tolvane2::gui::Parts;

TEST(ScreenParts, EveryListedPartIsDrawnWithItsKind) {
    auto art = platform::symbols::SymbolLibrary::shared().createAs<DisplayObjectContainer>(Gui::GFX_CLASS);
    ASSERT_TRUE(art);
    ASSERT_FALSE(Gui::screenArt().empty());
    for (const auto& screen : Gui::screenArt()) {
        SCOPED_TRACE(screen.field);
        auto child = art->getChildByName(screen.field);
        ASSERT_TRUE(child) << "no drawn child for the screen";
        ASSERT_TRUE(screen.parts);
        for (const auto& part : *screen.parts) {
            auto found = Parts::find(child, part.path);
            EXPECT_TRUE(found) << part.path << " is missing";
            EXPECT_TRUE(Parts::isKind(found, part.kind))
                << part.path << " is not a " << Parts::kindName(part.kind);
        }
    }
    testing_support::resetGame();
}

TEST(ScreenParts, BuildingTheInterfaceLogsNoError) {
    platform::services::TraceCapture trace;
    testing_support::buildInterface();
    EXPECT_FALSE(trace.contains("ERROR")) << trace.text();
    testing_support::resetGame();
}

}  // namespace
