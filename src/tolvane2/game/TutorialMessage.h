#pragma once
// The tutorial's tips, one lesson each. A tip's English title is also the key under which the fort
// remembers that it was seen; two tips share "Danger", so seeing one counts for both. The text holds
// number placeholders that are filled when the tip shows; most tips also have a picture of the
// tutorial box's art, with its caption, to show beside the text.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
}

namespace tolvane2::game {

struct TutorialMessage {
    // Joins TUTORIALS, so the order of declaration is the order of the list.
    TutorialMessage(std::string title, std::string text, std::optional<std::string> pictureId = std::nullopt,
                    std::optional<std::string> caption = std::nullopt);
    TutorialMessage(const TutorialMessage&) = delete;
    TutorialMessage& operator=(const TutorialMessage&) = delete;

    // The English title, also the key of the fort's seen list.
    std::string title;
    // Chinese, with placeholders in square brackets (see TextManager::replaceTutorialVariables).
    std::string text;
    // The instance name of the tip's picture in the box's art; none for a text-only tip.
    std::optional<std::string> pictureId;
    // Given exactly when pictureId is.
    std::optional<std::string> caption;
    // The drawn picture itself, handed over by the tutorial box when its art is built, and gone
    // with the box; none for a text-only tip.
    mutable std::weak_ptr<platform::display::DisplayObject> picture;

    std::string toString() const { return title; }

    // Every tip, in the order of the table below.
    static const std::vector<const TutorialMessage*>& TUTORIALS;
    // The first tip with that title ("Danger" is the general danger tip); none (logged) when no
    // tip has it, as from an altered save.
    static const TutorialMessage* getByTitle(const std::string& title);

    static const TutorialMessage TUTORIAL_WELCOME;
    static const TutorialMessage TUTORIAL_MAP;
    static const TutorialMessage TUTORIAL_ENDTURN;
    static const TutorialMessage TUTORIAL_IDLE;
    static const TutorialMessage TUTORIAL_DANGER;
    static const TutorialMessage TUTORIAL_DANGER_HIGH;
    static const TutorialMessage TUTORIAL_WINNING;
    static const TutorialMessage TUTORIAL_MORALE;
    static const TutorialMessage TUTORIAL_MISSION;
    static const TutorialMessage TUTORIAL_EQUIPMENT;
    static const TutorialMessage TUTORIAL_MISSION_DANGER;
    static const TutorialMessage TUTORIAL_SCOUTING;
    static const TutorialMessage TUTORIAL_RECRUIT;
    static const TutorialMessage TUTORIAL_SCAVENGING;
    static const TutorialMessage TUTORIAL_KILLING;
    static const TutorialMessage TUTORIAL_FORTIFYING;
    static const TutorialMessage TUTORIAL_DEFENSES;
    static const TutorialMessage TUTORIAL_USELESS_SQUARE;
    static const TutorialMessage TUTORIAL_FARM;
    static const TutorialMessage TUTORIAL_HOUSES;
    static const TutorialMessage TUTORIAL_TECH;
    static const TutorialMessage TUTORIAL_STARVATION;
    static const TutorialMessage TUTORIAL_HURT;
};

}  // namespace tolvane2::game
