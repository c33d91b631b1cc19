#pragma once
// The new-game screen. A fresh game has two pages: the leader (name, sex, photo and starting item)
// and the city (name, map size, difficulty). Colonists who left their last city get one page of
// city settings only. Continuing from the last page starts the game behind the fade; the game's set-up
// hides this screen. Every opening reseeds the random draws and proposes everything afresh.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/TextField.h"
#include "tolvane2/fort/Equipment.h"
#include "tolvane2/fort/Pellin.h"
#include "tolvane2/gui/FittedText.h"
#include "tolvane2/gui/Menu.h"
#include "tolvane2/gui/Parts.h"
#include "tolvane2/gui/Polaroid.h"

namespace tolvane2::gui::main {

class StartMenu : public Menu {
  public:
    static const PartList PARTS;
    // The quick-start city.
    static inline const std::string QUICK_START_CITY = "Quickstart City";
    static inline const std::string BACK_LABEL = "后  退";
    static inline const std::string CONTINUE_LABEL = "继  续";
    static inline const std::string MALE = "男人";
    static inline const std::string FEMALE = "女人";
    static constexpr int LEADER_NAME_CHARS = 25;
    static constexpr int CITY_NAME_CHARS = 15;
    // A drawn leader name longer than this is drawn again, once.
    static constexpr int LONG_LEADER_NAME = 20;

    // The option lists, in cycling order.
    static const std::vector<std::string>& sexOptions();
    // The short names of the five starting items.
    static const std::vector<std::string>& equipmentOptions();
    // The five difficulties, easiest first.
    static const std::vector<std::string>& difficultyOptions();

    // One page of the screen: its clip and the controls on it.
    struct Page {
        std::shared_ptr<platform::display::DisplayObjectContainer> clip;
        std::shared_ptr<platform::display::TextField> nameField;
        // A long name, typed or drawn, is set smaller rather than run past the field.
        FittedText fittedName;
        std::shared_ptr<platform::display::TextField> date;
        // Option controls: the drawn clip and its text.
        std::shared_ptr<platform::display::DisplayObjectContainer> firstOption, secondOption;
        std::shared_ptr<platform::display::TextField> firstText, secondText;
    };

    explicit StartMenu(const ClipPtr& clip);

    // Opens the screen: for a fresh game without arguments, for colonists moving on with their
    // survivors, their items and the day they left on. With the quick-start switch a game starts
    // at once instead.
    void start(const std::optional<fort::PellinList>& pellins = std::nullopt,
               const std::optional<std::vector<fort::EquipmentPtr>>& equipment = std::nullopt,
               int startDay = 0);

    // The leader being designed, in no roster yet.
    const fort::PellinPtr& leader() const { return leader_; }
    bool userSetLeaderName() const { return userSetLeaderName_; }
    const std::vector<std::string>& mapsizeOptions() const { return mapsizeOptions_; }

    // The page on the screen: 1 leader, 2 city, 3 moving colonists; 0 while closed.
    int pageShown() const;
    Page leaderPage;
    Page cityPage;
    Page movingPage;
    std::shared_ptr<OstrelButton> backButton;
    std::shared_ptr<OstrelButton> continueButton;
    // The leader's photo card: his portrait and name; a click draws a new leader.
    std::shared_ptr<Polaroid> polaroid;

    // The entry after the text's in the list, wrapping; a text not in the list is kept.
    static std::string cycleOptions(const std::string& current, const std::vector<std::string>& options);

  private:
    Page bindPage(const std::string& name, const std::string& first, const std::string& second,
                  int nameChars);
    void showPage(const Page& page);
    void wireOption(const std::shared_ptr<platform::display::DisplayObjectContainer>& control,
                    std::function<void()> pressed);
    void newLeader(bool isMale, const std::optional<std::string>& name);
    // The leader on the photo card.
    void showLeaderCard();
    void rollLeader();
    void leaderNameTyped();
    void continueClicked();
    void backClicked();
    bool leaderIsMale() const;

    Parts parts_;
    std::size_t pageIndex_ = 0;
    std::optional<fort::PellinList> pellins_;
    std::optional<std::vector<fort::EquipmentPtr>> equipment_;
    int startDay_ = 0;
    fort::PellinPtr leader_;
    bool userSetLeaderName_ = false;
    std::vector<std::string> mapsizeOptions_;
};

}  // namespace tolvane2::gui::main
