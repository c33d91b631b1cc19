#include "tolvane2/gui/OstrelButton.h"

#include <exception>
#include <utility>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/TextField.h"
#include "platform/stage/Stage.h"
#include "tolvane2/Config.h"
#include "tolvane2/game/sound/SoundPlayer.h"

namespace tolvane2::gui {

using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::MouseEvent;
using platform::display::TextField;

OstrelButton::OstrelButton() {
    // The listeners live on the button itself, so they never outlast it.
    addEventListener(MouseEvent::CLICK, [this](Event&) { buttonClicked(); });
    addEventListener(MouseEvent::MOUSE_DOWN, [this](Event&) { buttonDown(); });
    addEventListener(Event::ADDED_TO_STAGE, [this](Event& e) {
        if (e.target() == this) resetFocus();
    });
}

std::shared_ptr<OstrelButton> OstrelButton::replaceButton(
    const ButtonPtr& originalButton, ClickFunction clickFunction, const std::optional<std::string>& text,
    bool uniqueOverState, std::shared_ptr<OstrelButton> button, bool makeBitmap) {
    if (!originalButton) {
        Utils::logError("Could not create OstrelButton with null originalButton");
        return nullptr;
    }
    if (!button) button = std::make_shared<OstrelButton>();
    button->makeBitmap = makeBitmap;
    // A touch screen has no hover: the over look would only stick after a tap.
    if (makeBitmap && Config::isMobileBuild()) originalButton->setOverState(originalButton->upState());

    button->originalButton = originalButton;
    button->uniqueOverState_ = uniqueOverState;
    button->setHitTestState(originalButton->hitTestState());
    button->takeLooks();

    // The screen finds its parts by instance name: the live button takes the drawn one's name and
    // index, so a later look-up by that name finds it.
    if (auto* parent = originalButton->parent()) {
        parent->replaceChild(originalButton.get(), button);
    } else {
        button->setName(originalButton->name());
    }
    button->setMatrix(originalButton->matrix());
    button->setAlpha(originalButton->alpha());
    button->setVisible(originalButton->visible());
    button->setColorTransform(originalButton->colorTransform());
    button->setFilters(originalButton->filters());

    if (text) {
        button->text_ = text;
        Utils::setButtonText(originalButton, *text);
    }
    button->clickFunction = std::move(clickFunction);
    button->bitmapize();
    return button;
}

void OstrelButton::takeLooks() {
    if (!originalButton) return;
    DisplayObjectPtr up = originalButton->upState();
    DisplayObjectPtr over = originalButton->overState();
    DisplayObjectPtr down = originalButton->downState();
    // A drawn button without a pressed look rests selected in the look it would show pressed.
    DisplayObjectPtr pressed = down ? down : (over ? over : up);
    deselectedUpState = up;
    selectedUpState = pressed;
    // Without hover (touch screens) the pointer resting on a tapped button must not hide its state.
    const bool hover = uniqueOverState_ && !(makeBitmap && Config::isMobileBuild());
    deselectedOverState = hover ? over : up;
    selectedOverState = hover ? over : pressed;
    setDownState(down);
    selected(selected_);
}

void OstrelButton::bitmapize() {
    if (!makeBitmap || !Config::isMobileBuild()) return;
    // One look may serve several states; it is snapshotted once.
    std::vector<std::pair<const DisplayObject*, DisplayObjectPtr>> done;
    auto snap = [&done](const DisplayObjectPtr& look) -> DisplayObjectPtr {
        if (!look) return nullptr;
        for (const auto& [from, to] : done) {
            if (from == look.get()) return to;
        }
        DisplayObjectPtr shot = Utils::bitmapize(look);
        done.emplace_back(look.get(), shot);
        return shot;
    };
    selectedUpState = snap(selectedUpState);
    deselectedUpState = snap(deselectedUpState);
    selectedOverState = snap(selectedOverState);
    deselectedOverState = snap(deselectedOverState);
    setDownState(snap(downState()));
    selected(selected_);
}

void OstrelButton::selected(bool value) {
    selected_ = value;
    setUpState(value ? selectedUpState : deselectedUpState);
    setOverState(value ? selectedOverState : deselectedOverState);
}

bool OstrelButton::toggle() {
    selected(!selected_);
    return selected_;
}

void OstrelButton::enabled(bool value) {
    SimpleButton::setEnabled(value);
    setColorTransform(value ? platform::display::ColorTransform{} : DISABLED_COLOR);
}

void OstrelButton::text(const std::optional<std::string>& value) {
    setTextInClass(value);
}

void OstrelButton::setTextInClass(const std::optional<std::string>& value, const Utils::KindTest& inClass) {
    text_ = value;
    if (!originalButton) return;
    const std::string label = value.value_or(std::string());
    if (!inClass) {
        Utils::setButtonText(originalButton, label);
    } else {
        for (const auto& holder : Utils::buttonClasses(originalButton, inClass)) {
            for (const auto& field : Utils::findClasses<TextField>(holder)) field->setText(label);
        }
    }
    refreshLooks();
}

void OstrelButton::refreshLooks() {
    takeLooks();
    bitmapize();
}

void OstrelButton::resetFocus() {
    auto* stage = dynamic_cast<platform::stage::Stage*>(this->stage());
    if (!stage) return;
    stage->setFocus(this);
    stage->setFocus(nullptr);
}

void OstrelButton::buttonClicked() {
    if (!clickFunction || !enabled()) return;
    // A copy: the action may well replace this button's click function while it runs.
    ClickFunction action = clickFunction;
    // Caught in every build, the debug build too: a failing action must never leave a screen
    // with a dead button.
    try {
        action();
    } catch (const std::exception& e) {
        Utils::logError("OstrelButton click err ", std::string(e.what()));
    } catch (...) {
        Utils::logError("OstrelButton click err ", std::string("unknown error"));
    }
}

void OstrelButton::buttonDown() {
    if (enabled()) game::sound::SoundPlayer::playClick();
}

}  // namespace tolvane2::gui
