// The player's way from the loading screen to the city, by clicks and typing only, through the real
// start-up frames: every screen on the way is compared with its picture kept in reference/. The
// comparison is made at half size, tile by tile, and allows the small differences of text rendering, so an
// unnoticed change of look fails while an intended one updates its picture in the same commit:
//
//   TOLVANE2_UPDATE_REFERENCES=1 build/test/test_tolvane2_gui_frontend --gtest_filter='ClickThrough*'
//
// A picture that differs is written to frontend-actual/ in the working folder, to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "FrontEndFixture.h"
#include "platform/display/Bitmap.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/TutorialMessage.h"

namespace {

using namespace frontend_testing;
using platform::display::BitmapData;

// The game's own generator, always on one seed: the new-game screen's fresh seed, and with it the
// leader, the city and its map, come out the same on every run.
class OneSeed : public tolvane2::RandomSource {
  public:
    double at(std::uint32_t, std::uint32_t position) override { return inner_.at(20140121, position); }

  private:
    tolvane2::CounterRandomSource inner_;
};

std::shared_ptr<BitmapData> halfSize(const BitmapData& full) {
    const int w = full.width() / 2, h = full.height() / 2;
    auto half = std::make_shared<BitmapData>(w, h, false, 0xFF000000);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            unsigned sum[3] = {0, 0, 0};
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const std::uint32_t p = full.getPixel32(2 * x + dx, 2 * y + dy);
                    for (int c = 0; c < 3; ++c) sum[c] += p >> (16 - 8 * c) & 0xFF;
                }
            }
            half->setPixel32(x, y, 0xFF000000u | (sum[0] / 4) << 16 | (sum[1] / 4) << 8 | sum[2] / 4);
        }
    }
    return half;
}

// The screens are compared by the average colour of small tiles: text drawn a little differently
// keeps its tile's ink, while a changed colour, a moved part or a missing text changes its tiles.
constexpr int TILE = 16;
constexpr int TILE_TOLERANCE = 8;  // of 255, in any channel

struct Difference {
    int worst = 0;  // the largest difference of a tile's average, 0..255
    int tilesOff = 0;
    int tileX = 0, tileY = 0;
};

Difference compare(const BitmapData& a, const BitmapData& b) {
    Difference d;
    if (a.width() != b.width() || a.height() != b.height()) return {255, 1, 0, 0};
    for (int ty = 0; ty * TILE < a.height(); ++ty) {
        for (int tx = 0; tx * TILE < a.width(); ++tx) {
            long sums[2][3] = {{0, 0, 0}, {0, 0, 0}};
            int n = 0;
            for (int y = ty * TILE; y < std::min(a.height(), (ty + 1) * TILE); ++y) {
                for (int x = tx * TILE; x < std::min(a.width(), (tx + 1) * TILE); ++x) {
                    const std::uint32_t p[2] = {a.getPixel32(x, y), b.getPixel32(x, y)};
                    for (int i = 0; i < 2; ++i)
                        for (int c = 0; c < 3; ++c) sums[i][c] += p[i] >> (16 - 8 * c) & 0xFF;
                    ++n;
                }
            }
            int worst = 0;
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, static_cast<int>(std::abs(sums[0][c] - sums[1][c]) / n));
            if (worst > TILE_TOLERANCE) ++d.tilesOff;
            if (worst > d.worst) d = {worst, d.tilesOff, tx * TILE * 2, ty * TILE * 2};
        }
    }
    return d;
}

class ClickThrough : public FrontEnd {
  protected:
    void SetUp() override {
        FrontEnd::SetUp();
        tolvane2::Utils::setRandomSource(std::make_shared<OneSeed>());
        updating_ = std::getenv("TOLVANE2_UPDATE_REFERENCES") != nullptr;
    }
    void TearDown() override {
        tolvane2::Utils::setRandomSource(nullptr);
        FrontEnd::TearDown();
    }

    // The window as it shows now, against the reference picture of that name.
    // Another edition keeps, under a folder of its name, only the pictures in which it looks
    // different on purpose (no adverts, the fog drawn by the squares themselves).
    void expectLooksLike(const std::string& name) {
        const auto shot = halfSize(window->frame());
        const std::filesystem::path folder =
            std::filesystem::path(TOLVANE2_SOURCE_DIR) / "tests/tolvane2/gui/frontend/reference";
        const std::filesystem::path shared = folder / (name + ".png");
        const std::filesystem::path own = folder / Config::BUILD / (name + ".png");
        const bool primary = Config::BUILD == Config::BUILD_PRIMARY;
        if (updating_) {
            auto sharedPicture = primary ? nullptr : BitmapData::readPng(shared.string());
            if (!primary && sharedPicture && compare(*shot, *sharedPicture).tilesOff == 0) {
                std::filesystem::remove(own);
                return;
            }
            const auto reference = primary ? shared : own;
            std::filesystem::create_directories(reference.parent_path());
            ASSERT_TRUE(shot->writePng(reference.string())) << reference;
            return;
        }
        const auto reference = !primary && std::filesystem::exists(own) ? own : shared;
        auto expected = BitmapData::readPng(reference.string());
        ASSERT_TRUE(expected) << "no reference picture " << reference;
        const Difference d = compare(*shot, *expected);
        if (d.tilesOff > 0) {
            std::filesystem::create_directories("frontend-actual");
            shot->writePng("frontend-actual/" + name + ".png");
        }
        EXPECT_EQ(d.tilesOff, 0) << name << " looks different: worst by " << d.worst << " around (" << d.tileX
                                 << ", " << d.tileY << ") of the layout (see frontend-actual/" << name
                                 << ".png)";
    }
    // Reads the open tip: a text with its placeholders filled, then the picture of the screen.
    void readTip(const std::string& title, const std::string& shot) {
        auto& box = *gui().tutorialMenu;
        ASSERT_TRUE(box.showing());
        ASSERT_TRUE(box.currentMessage());
        EXPECT_EQ(box.currentMessage()->title, title);
        const auto& field = box.currentMessage()->pictureId ? box.tutorialTextNarrow : box.tutorialTextWide;
        EXPECT_FALSE(field->text().empty());
        EXPECT_EQ(field->text().find('['), std::string::npos) << field->text();
        expectLooksLike(shot);
    }

    bool updating_ = false;
};

TEST_F(ClickThrough, FromTheSplashThroughTheTitleAndANewGameSetUpByThePlayerToTheCity) {
    start();
    pumpToLoadingScreen();
    for (int i = 0; i < 10 && !preloader()->ready(); ++i) window->pumpFrames(1);
    ASSERT_TRUE(preloader()->ready());
    expectLooksLike("01-loading");

    clickOn(*preloader()->playButton);
    auto splash = gui().splashMenu;
    ASSERT_TRUE(splash->showing());
    while (splash->showing() && splash->timeline()->currentFrame() < 232) window->pumpFrames(1);
    expectLooksLike("02-splash");
    pumpThroughSplash();
    window->mouseMove(20, 20);
    expectLooksLike("03-title");

    // The credits above the title, and back.
    clickOn(*gui().mainMenu->creditsButton);
    ASSERT_TRUE(gui().creditsMenu->showing());
    window->mouseMove(20, 20);
    expectLooksLike("04-credits");
    clickOn(*tolvane2::gui::Parts::find(gui().creditsMenu->gfx(), "cancelButton"));
    ASSERT_FALSE(gui().creditsMenu->showing());

    // The leader: a name typed in, the other sex, another item.
    clickOn(*gui().mainMenu->startButton);
    auto& screen = *gui().startMenu;
    ASSERT_EQ(screen.pageShown(), 1);
    retype(*screen.leaderPage.nameField, "林 \"铁锤\" 岚");
    clickOn(*screen.leaderPage.firstOption);
    clickOn(*screen.leaderPage.secondOption);
    window->mouseMove(20, 20);
    expectLooksLike("05-leader");
    EXPECT_EQ(screen.leader()->pellinName(), "林 \"铁锤\" 岚");

    // The city: its name typed in, the small map, the next difficulty.
    clickOn(*screen.continueButton);
    ASSERT_EQ(screen.pageShown(), 2);
    retype(*screen.cityPage.nameField, "余烬港");
    for (int i = 0; i < 2 && screen.cityPage.firstText->text() != Map::MAPSIZE_8x8; ++i)
        clickOn(*screen.cityPage.firstOption);
    clickOn(*screen.cityPage.secondOption);
    const std::string difficulty = screen.cityPage.secondText->text();
    window->mouseMove(20, 20);
    expectLooksLike("06-city-settings");

    clickOn(*screen.continueButton);
    finishFade();
    ASSERT_TRUE(Context::fort);
    EXPECT_EQ(Context::fort->cityName, "余烬港");
    EXPECT_EQ(Context::fort->mapsize, Map::MAPSIZE_8x8);
    EXPECT_EQ(Context::fort->difficulty, difficulty);

    // Every tip as it comes, then the city.
    window->mouseMove(20, 580);
    readTip("Welcome", "07-tip-welcome");
    clickOn(*gui().tutorialMenu->closeButton);
    window->mouseMove(20, 580);
    readTip("The Map", "08-tip-map");
    clickOn(*gui().tutorialMenu->closeButton);
    EXPECT_FALSE(gui().tutorialMenu->showing());
    window->mouseMove(20, 580);
    window->pumpFrames(2);
    expectLooksLike("09-city");
    EXPECT_TRUE(Context::map->onStage());
    EXPECT_FALSE(trace.contains("ERROR")) << trace.text();
}

}  // namespace
