// The photo card shows one flat snapshot of its drawn card: what the snapshot holds is checked in
// pixels against the portrait, the item and the picture drawn on their own.
#include <cstdint>

#include "ReportFixture.h"
#include "platform/render/Renderer.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/gui/pellins/PellinBody.h"

namespace report_testing {
namespace {

using platform::display::BitmapData;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Point;
using platform::display::Rect;

// Renders the photo card to a bitmap and compares sample points with the same art rendered without
// the card. The report tests add pages, call show() and read the cards the report filled; the
// picture test builds a card of its own. Points are picked from the lone drawing and shifted by
// the place where the card holds it. Blood is checked by colour at fixed points instead.
constexpr Rect kCard{0, 0, 140, 172};
// Where the drawn card holds the portrait and the item.
constexpr Point kPhoto{10, 10};

std::shared_ptr<BitmapData> shot(const DisplayObject& object, const Rect& area = kCard) {
    return platform::render::snapshot(object, area);
}

std::uint8_t alpha(std::uint32_t argb) {
    return static_cast<std::uint8_t>(argb >> 24);
}
// Asks for a red above 100 that is more than twice the green and the blue. Red 200 with green 50
// and blue 40 passes; with green 100 it fails, since 200 is not more than 200. Alpha plays no
// part.
bool reddish(std::uint32_t argb) {
    const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return r > 100 && r > 2 * g && r > 2 * b;
}

// Opaque points of a drawing alone, a few across its middle, to find again on the card.
std::vector<Point> opaquePoints(const BitmapData& alone) {
    std::vector<Point> out;
    // Steps 7 across and 9 down from (20, 20) and stops at six points, which may all come from one
    // row. In a drawing 120 wide and 118 high, x runs from 20 to 97 and y from 20 to 101. Only
    // full alpha counts, because a half-transparent point would blend with the card behind it and
    // differ.
    for (int y = 20; y < alone.height() - 10 && out.size() < 6; y += 9) {
        for (int x = 20; x < alone.width() - 20 && out.size() < 6; x += 7) {
            if (alpha(alone.getPixel32(x, y)) == 255)
                out.push_back({static_cast<double>(x), static_cast<double>(y)});
        }
    }
    return out;
}

class PolaroidTest : public ReportFixture {
  protected:
    // The offset is added to each point of the lone drawing: (20, 20) with kPhoto is looked up at
    // (30, 30) on the card.
    void expectShows(const BitmapData& card, const BitmapData& alone, Point offset) {
        const auto points = opaquePoints(alone);
        // At least three points are needed, or an empty drawing would pass with nothing compared.
        // A failure here leaves this helper only; the calling test runs on.
        ASSERT_GE(points.size(), 3u);
        for (const auto& p : points) {
            EXPECT_EQ(card.getPixel32(static_cast<int>(p.x + offset.x), static_cast<int>(p.y + offset.y)),
                      alone.getPixel32(static_cast<int>(p.x), static_cast<int>(p.y)))
                << p.x << "," << p.y;
        }
    }
};

TEST_F(PolaroidTest, ASurvivorsCardIsASnapshotOfHisPortraitWithHisName) {
    auto p = survivor({{"Soldiering", 30}}, "Mara \"Ash\" Quill", false);
    // Looks and item are set before show(), so the card and the portrait drawn below start from
    // the same state.
    p->face = "femaleface3";
    p->hair = "femalehairbob";
    p->outfit = "soldier";
    give(p, EquipType::SHOTGUN);
    auto found = page("mission", "found");
    found->foundPellins.push_back(p);
    report().show();

    auto& card = *report().polaroidTop;
    ASSERT_EQ(card.pellin(), p);
    EXPECT_EQ(card.caption(), p->pellinName());
    // The card shows a snapshot, not its art.
    ASSERT_EQ(card.numChildren(), 1u);
    EXPECT_NE(card.getChildAt(0), card.gfx());

    tolvane2::gui::pellins::PellinBody alone;
    alone.showPellin(p);
    // The portrait's area, 120 by 118 and shifted by 10, ends at (130, 128) and so lies inside
    // kCard.
    expectShows(*shot(card), *shot(alone, {0, 0, 120, 118}), kPhoto);
}

TEST_F(PolaroidTest, AnItemsCardShowsTheItemAloneUnderItsName) {
    auto item = std::make_shared<Equipment>(EquipType::TOOLBOX, false, nullptr, std::nullopt);
    auto found = page("mission", "found");
    found->foundEquipment.push_back(item);
    report().show();

    auto& card = *report().polaroidTop;
    ASSERT_EQ(card.equipment(), item);
    EXPECT_EQ(card.caption(), item->equipmentName());
    // The reference item comes straight from the symbol library, so the expected pixels do not
    // depend on the card's own drawing.
    auto items = platform::symbols::SymbolLibrary::shared().createAs<DisplayObjectContainer>("GfxEquipment");
    ASSERT_TRUE(items);
    Utils::toggleChildVisibility(items, "equiptoolbox");
    expectShows(*shot(card), *shot(*items, {0, 0, 120, 118}), kPhoto);
}

TEST_F(PolaroidTest, ATutorialPictureShowsOnTheCardWithItsCaption) {
    auto box =
        platform::symbols::SymbolLibrary::shared().createAs<DisplayObjectContainer>("GfxScreenTutorialMenu");
    ASSERT_TRUE(box);
    auto cardArt = box->getChildAs<DisplayObjectContainer>("polaroid");
    auto pictures = box->getChildAs<DisplayObjectContainer>("pictures");
    ASSERT_TRUE(cardArt && pictures);
    auto picture = pictures->getChildByName("welcome");
    ASSERT_TRUE(picture);
    const Rect area{0, 0, 130, 130};
    // Drawn before the card is given the art or the picture, so the reference shows the picture as
    // the library made it. The offset below is read before that too.
    const auto alone = shot(*picture, area);

    auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(
        cardArt->getChildAs<DisplayObjectContainer>("stuffContainer")->getChildByName("bodyContainer"));
    ASSERT_TRUE(holder);
    // The lone shot is taken in the picture's own coordinates, so its position has to be added to
    // that of the holder and of the holder's parent.
    const Point offset{holder->x() + holder->parent()->x() + picture->x(),
                       holder->y() + holder->parent()->y() + picture->y()};
    Polaroid card(cardArt, Polaroid::MODE_PICTURE);
    // A card in this mode has nothing to show until setPicture() is called.
    EXPECT_EQ(card.numChildren(), 0u);
    card.setPicture(picture, "欢迎");
    EXPECT_EQ(card.caption(), "欢迎");
    // The area is larger than kCard to leave room for a picture of up to 130 by 130 plus its
    // offset.
    expectShows(*shot(card, {0, 0, 160, 200}), *alone, offset);
    // The next picture without a caption leaves none.
    card.setPicture(pictures->getChildByName("food"));
    EXPECT_EQ(card.caption(), "");
}

TEST_F(PolaroidTest, TheDeadAndTheHurtCarryBloodAndTheCardsFollowTheEntries) {
    auto dead = survivor({}, "Dead Man");
    auto hurt = survivor({}, "Hurt Man");
    auto both = page("attack", "night");
    both->killedPellins.push_back(dead);
    both->injuredPellins.push_back(hurt);
    auto one = page("event", "one");
    // One entry on this page and none on the next, so that paging goes from two cards to one to
    // none.
    one->foundPellins.push_back(survivor({}, "New Man"));
    page("mission", "none");
    report().show();

    auto& top = *report().polaroidTop;
    auto& bottom = *report().polaroidBottom;
    EXPECT_EQ(top.pellin(), dead);
    EXPECT_EQ(bottom.pellin(), hurt);
    EXPECT_EQ(top.y(), Polaroid::primaryDoubleY);
    EXPECT_TRUE(top.parent() && bottom.parent());
    // The drawn card's blood: the first overlay's drops at the left, the second's at the right.
    const auto topShot = shot(top), bottomShot = shot(bottom);
    EXPECT_TRUE(reddish(topShot->getPixel32(21, 51)));
    EXPECT_FALSE(reddish(bottomShot->getPixel32(21, 51)));
    EXPECT_TRUE(reddish(bottomShot->getPixel32(118, 52)));

    ASSERT_TRUE(click(report().nextPage));
    // The report keeps using the same two cards, which is why these references hold across pages.
    // A card without an entry is taken off its parent, not just hidden, and a lone card stands at
    // its own height.
    EXPECT_EQ(top.y(), Polaroid::primarySingleY);
    EXPECT_TRUE(top.parent());
    EXPECT_FALSE(bottom.parent());
    // This card showed blood at the same point one page ago, so the overlay has to go when the
    // entry changes.
    EXPECT_FALSE(reddish(shot(top)->getPixel32(21, 51)));

    ASSERT_TRUE(click(report().nextPage));
    EXPECT_FALSE(top.parent());
    EXPECT_FALSE(bottom.parent());
}

}  // namespace
}  // namespace report_testing
