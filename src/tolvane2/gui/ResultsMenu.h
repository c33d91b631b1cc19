#pragma once
// The day report: every page that the night, the missions, the story lines and the events added,
// shown one at a time in the order of their kinds, with its date, title, signed text, paper, stat
// icons and photo cards. A page that asks a question shows its two answers instead of the paging
// buttons; the answer's outcome takes the question's place. The pages themselves are the rules'
// day report; this screen shows them, keeps their order and puts outcomes in their places.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/TextField.h"
#include "tolvane2/events/Result.h"
#include "tolvane2/gui/Menu.h"
#include "tolvane2/gui/Parts.h"

namespace tolvane2::gui {

class OstrelButton;
class Polaroid;

class ResultsMenu : public Menu {
  public:
    static const PartList PARTS;
    // The pages' papers, by kind; a kind not listed shows none.
    static std::string paperFor(const std::string& type);
    // At most this many stat icons show, this far apart.
    static constexpr int MAX_ICONS = 3;
    static constexpr double ICON_SPACING = 100;
    // The smallest type a long text or title is shrunk to before it no longer fits.
    static constexpr double MIN_TEXT_SIZE = 10;
    static constexpr double MIN_TITLE_SIZE = 14;

    explicit ResultsMenu(const ClipPtr& clip);
    ~ResultsMenu() override;

    // The day begins: no pages, nothing shown, the screen closed (no tips raised).
    void clearResults();
    // Opens at the first page (the empty page when there is none), unless results are switched
    // off, it shows already, an attack scene waits or plays, an ending is under way or the fade
    // runs. The square panel and the other colony screens close.
    void show() override;
    // Closes; the happiness and winning tips follow once their figures show.
    void hide() override;
    void prevPageClicked();
    void nextPageClicked();
    // Space and enter page on, or close the report on its last page; true when the press did either.
    bool keyPressed(unsigned charCode);

    // The page shown, none while closed.
    const events::ResultPtr& result() const { return result_; }
    // Its place among the day's pages; -1 for the empty page.
    int currentResultId() const { return currentResultId_; }
    // The day's pages in the order shown.
    const std::vector<events::ResultPtr>& allResults() const;

    // ---- Parts, for the screen's tests ----
    std::shared_ptr<OstrelButton> doneButton, prevPage, nextPage, option1Button, option2Button, sponsorButton;
    std::shared_ptr<platform::display::TextField> title, resultDetails, date;
    ClipPtr statIcons;
    std::map<std::string, std::shared_ptr<OstrelButton>> iconChildren;
    std::shared_ptr<Polaroid> polaroidTop, polaroidBottom;

  protected:
    // Shows page i (-1: the empty page).
    void setCurrentResult(int i);
    // The answer's outcome takes the shown question's place, and shows.
    void replaceCurrentResult(const events::ResultPtr& outcome);
    void optionChosen(int option);

  private:
    void setPageButtons(bool question);
    void setTitle(const std::string& html);
    void setText(const std::string& html);
    void setIcons(events::Result& page);
    void setAnswers(events::Result& page);
    // Pages that arrived while the report was open go to their kind's place; outcomes keep theirs.
    void keepOrder();
    int indexOf(const events::ResultPtr& page) const;
    bool answered(const events::Result* page) const;
    void listenForKeys();

    Parts parts_;
    ClipPtr results_, paperContainer_;
    events::ResultPtr result_;
    int currentResultId_ = -1;
    double resultTitleBottomCoord_ = 0;
    double titleSize_ = 20, textSize_ = 14;
    // Questions answered and the outcomes that took their places: an answer runs only once, and an
    // outcome sorts as its question.
    std::vector<std::weak_ptr<events::Result>> answered_;
    std::vector<std::weak_ptr<events::Result>> outcomes_;
    std::uint64_t keyListener_ = 0;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace tolvane2::gui
