/*
 * Turns one drawn panel into a reusable display object and slides its children into place. The
 * constructor moves the drawn children over, wraps texts in holders, and then records each child's
 * home position and each text's template. For a night, fillTexts writes the texts from the
 * templates; start then moves the children to the right, and step brings them home in turn on
 * frame events until end stops the slide. The records are read by index, so children must not be
 * added, removed or reordered after construction.
 */
#include "tolvane2/gui/ZombieAttackVignette.h"

#include <algorithm>

#include "platform/display/Event.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/symbols/SymbolLibrary.h"
#include "tolvane2/Text.h"
#include "tolvane2/Utils.h"
#include "tolvane2/game/TextManager.h"

namespace tolvane2::gui {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Shape;
using platform::display::TextField;

const std::vector<std::string> ZombieAttackVignette::VIGNETTES_WON{
    "batSmash", "punchMan", "explodingHead", "explodingZombie", "sniper", "tripwire"};
const std::vector<std::string> ZombieAttackVignette::VIGNETTES_DEATH{"emptyGun", "eyePoke", "moustacheGuy"};
const std::vector<std::string> ZombieAttackVignette::VIGNETTES_DEATHS{"clownZombie", "eatenGirl",
                                                                      "girlMeditate"};
const std::vector<std::string> ZombieAttackVignette::VIGNETTES_SQUARES{"cityBurn", "sunsetZombies",
                                                                       "zombiesSpotted"};
const std::vector<std::string> ZombieAttackVignette::VIGNETTES_BOTH{"fireGirl", "zombiesSpottedWide"};

namespace {

// Takes pointers because an initializer list of vectors would copy each set first. The order of
// the sets is kept and duplicates are not removed.
std::vector<std::string> joined(std::initializer_list<const std::vector<std::string>*> sets) {
    std::vector<std::string> all;
    for (const auto* set : sets) all.insert(all.end(), set->begin(), set->end());
    return all;
}

// How far the frame of a picture stands outside it; the black box around a text.
constexpr double BORDER_MARGIN = 17;
constexpr double BORDER_SIZE = 134;
constexpr double BOX_LEFT = 10;
constexpr double BOX_EXTRA_WIDTH = 20;
constexpr double BOX_EXTRA_HEIGHT = 7;

}  // namespace

// Must stand below the five sets: statics within one source file are initialised from top to
// bottom, and joined reads the sets here.
const std::vector<std::string> ZombieAttackVignette::VIGNETTES =
    joined({&VIGNETTES_WON, &VIGNETTES_DEATH, &VIGNETTES_DEATHS, &VIGNETTES_SQUARES, &VIGNETTES_BOTH});

ZombieAttackVignette::ZombieAttackVignette(const ContainerPtr& drawn) {
    if (!drawn) return;
    vignetteName_ = drawn->name();
    setName(vignetteName_);
    setPosition(drawn->x(), drawn->y());
    // Copied first: taking a child out changes the drawn clip's list.
    const auto drawnChildren = drawn->children();
    for (const auto& child : drawnChildren) {
        drawn->removeChild(child.get());
        if (auto text = std::dynamic_pointer_cast<TextField>(child)) {
            addText(text);
        } else if (auto picture = std::dynamic_pointer_cast<DisplayObjectContainer>(child);
                   picture && picture->numChildren() > 0) {
            addPicture(picture);
        } else {
            // The child is already out of the drawn clip at this point, so it is logged and not
            // shown.
            Utils::logError("Unexpected child : ", child->name(), vignetteName_);
        }
    }
    // Recorded after the loop, so that entry i belongs to child i. A text's entry is the x of its
    // holder, which is 0, not that of the text.
    for (const auto& child : children()) originalChildXs_.push_back(child->x());
    // These are the unfilled texts; fillTexts overwrites the fields, so the templates have to be
    // kept apart.
    for (const auto& text : texts_) originalChildTexts_.push_back(text->text());
    if (std::find(VIGNETTES.begin(), VIGNETTES.end(), vignetteName_) == VIGNETTES.end())
        Utils::logError("Unexpected vignette name: ", vignetteName_);
}

ZombieAttackVignette::~ZombieAttackVignette() = default;

void ZombieAttackVignette::addPicture(const ContainerPtr& picture) {
    addChild(picture);
    auto border = platform::symbols::SymbolLibrary::shared().create("GfxResultsBorder");
    // Without the border art the picture stays in the panel unframed.
    if (!border) return;
    // The frame stands behind the picture, a margin outside it on every side.
    const auto inner = picture->getChildAt(0);
    // Measured in the picture's own coordinates, where the border will stand. It has to happen
    // before the border goes in at index 0, or child 0 would be the border itself. The constructor
    // passes in only pictures with at least one child.
    const auto box = inner->getBounds(picture.get());
    // The drawn frame is BORDER_SIZE square at scale 1; it stretches to the picture.
    border->setPosition(box.x - BORDER_MARGIN, box.y - BORDER_MARGIN);
    // A picture 234 wide gives (234 + 34) / 134 = 2, so the frame is drawn 268 wide.
    border->setScaleX((box.width + 2 * BORDER_MARGIN) / BORDER_SIZE);
    border->setScaleY((box.height + 2 * BORDER_MARGIN) / BORDER_SIZE);
    picture->addChildAt(border, 0);
}

void ZombieAttackVignette::addText(const std::shared_ptr<TextField>& text) {
    auto format = text->defaultTextFormat();
    format.color = 0xffffff;
    text->setDefaultTextFormat(format);
    // The text keeps its place; the holder stands at 0,0 so that it slides like a picture.
    auto holder = std::make_shared<DisplayObjectContainer>();
    holder->setName(text->name() + "Holder");
    auto box = std::make_shared<Shape>();
    // The box goes in first so that it is drawn behind the text.
    holder->addChild(box);
    holder->addChild(text);
    addChild(holder);
    // Both lists grow together: boxes_[i] belongs to texts_[i], and fillTexts relies on it.
    texts_.push_back(text);
    boxes_.push_back(box);
}

const std::vector<std::string>& ZombieAttackVignette::candidates(bool killedAny, bool killedMany,
                                                                 bool lostSquares) {
    // Static because a reference to it is returned.
    static const std::vector<std::string> ONE_DEATH = joined({&VIGNETTES_DEATH, &VIGNETTES_DEATHS});
    // The order of the tests decides: lost squares with a death come before the number of deaths.
    // One killed and no square lost reaches ONE_DEATH, which holds both death sets, while two
    // killed stop at VIGNETTES_DEATHS.
    if (killedAny && lostSquares) return VIGNETTES_BOTH;
    if (lostSquares) return VIGNETTES_SQUARES;
    if (killedMany) return VIGNETTES_DEATHS;
    if (killedAny) return ONE_DEATH;
    return VIGNETTES_WON;
}

void ZombieAttackVignette::fillTexts(int numDefenders, const fort::PellinList& killed,
                                     const map::SquareList& lostSquares) {
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        const auto& text = texts_[i];
        // Starts from the template and not from the field, where an earlier night's words already
        // stand in place of the original text.
        const std::string filled = upperCase(game::TextManager::filterText(
            originalChildTexts_[i], nullptr, numDefenders > 1, killed, lostSquares));
        text->setText(filled);
        // A fresh box each night: an older, wider text leaves nothing behind.
        auto& graphics = boxes_[i]->graphics();
        graphics.clear();
        graphics.beginFill(0x000000, 1);
        // Measured after setText, so the box fits the new text. A text at x 50 that is 200 wide
        // gets a box from 40 to 260, 10 more on either side.
        graphics.drawRect(text->x() - BOX_LEFT, text->y(), text->textWidth() + BOX_EXTRA_WIDTH,
                          text->textHeight() + BOX_EXTRA_HEIGHT);
        graphics.endFill();
    }
}

void ZombieAttackVignette::start() {
    numFrames_ = 0;
    lastMovedChild_ = -1;
    sliding_ = true;
    for (std::size_t i = 0; i < numChildren(); ++i) {
        // Counted from the recorded home and not from the present x, so a start during a slide
        // does not push the children further out.
        getChildAt(i)->setX(originalChildXs_[i] + SLIDE_DISTANCE);
    }
    if (frameListener_ == 0)
        frameListener_ = addEventListener(platform::display::Event::ENTER_FRAME,
                                          [this](platform::display::Event&) { step(); });
    if (numChildren() == 0) end();
}

void ZombieAttackVignette::step() {
    if (!sliding_) return;
    // Tested before the count rises: 50 calls move pictures, and the 51st ends the slide.
    if (numFrames_ >= SLIDE_FRAMES) {
        end();
        return;
    }
    const int n = static_cast<int>(numChildren());
    if (n == 0) {
        end();
        return;
    }
    ++numFrames_;
    // More pictures than frames still gives every picture at least one frame.
    const int framesEach = std::max(1, SLIDE_FRAMES / n);
    // With four children each gets 50 / 4 = 12 frames. Counts 1 to 11 move child 0, 12 to 23 child
    // 1, 24 to 35 child 2, and the clamp leaves 36 to 50 to child 3.
    const int moving = std::clamp(numFrames_ / framesEach, 0, n - 1);
    // In that example child 0 makes 11 steps of about 66.7, some 733 of the 800, so it is set home
    // when the turn passes on.
    if (lastMovedChild_ >= 0 && lastMovedChild_ != moving) {
        getChildAt(static_cast<std::size_t>(lastMovedChild_))
            ->setX(originalChildXs_[static_cast<std::size_t>(lastMovedChild_)]);
    }
    lastMovedChild_ = moving;
    auto child = getChildAt(static_cast<std::size_t>(moving));
    const double home = originalChildXs_[static_cast<std::size_t>(moving)];
    // The last child can have more steps than it needs, 15 in the example; the maximum stops it at
    // home.
    child->setX(std::max(home, child->x() - SLIDE_DISTANCE / framesEach));
}

// Also used with no slide running, to put a panel in place at once.
void ZombieAttackVignette::end() {
    sliding_ = false;
    if (frameListener_ != 0) removeEventListener(frameListener_);
    frameListener_ = 0;
    for (std::size_t i = 0; i < numChildren() && i < originalChildXs_.size(); ++i) {
        getChildAt(i)->setX(originalChildXs_[i]);
    }
}

}  // namespace tolvane2::gui
