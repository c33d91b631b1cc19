#pragma once
// The embrace story line: a book that praises the infection, its writer's church of the Chosen, the
// church's growth, the dissent against it, and either its overthrow or a colony that celebrates the
// undead day after day. A fort that falls after a celebration and an accepted overthrow reaches the
// embrace ending instead of the loss. All progress lives in story keys; the only other state is the
// writer's story role and his church's permanent safety.
#include <memory>
#include <string>

#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/Plot.h"
#include "tolvane2/fort/Pellin.h"

namespace tolvane2::map {
class MapSquare;
}

namespace tolvane2::events::plot {

class PlotEmbrace : public Plot {
  public:
    // The book debate's answers.
    static inline const std::string BAN_BOOK_YES = "embraceBookBanned";
    static inline const std::string BAN_BOOK_NO = "embraceBookAllowed";
    // The founding request's answers; the refused writer is a suspect ever after.
    static inline const std::string FOUND_CHURCH_YES = "embraceChurchFounded";
    static inline const std::string FOUND_CHURCH_NO = "embraceChurchRejected";
    // The growth events, each of which comes once.
    static inline const std::string PREACHING = "embracePreaching";
    static inline const std::string HAS_PREACHER = "embraceHasPreacher";
    static inline const std::string BIG_PARTY_YES = "embraceThrewBigParty";
    // Recorded again on every refusal, so the next request waits from the latest one.
    static inline const std::string BIG_PARTY_NO = "embracePartyNo";
    static inline const std::string CONVERTED_GRAVEYARD = "embraceGraveyard";
    static inline const std::string LOTSA_LEADERS = "embraceLotsaLeaders";
    static inline const std::string BIG_GRAVEYARD = "embraceBigGraveyard";
    // Recorded each time a church-building mission finishes.
    static inline const std::string BUILD_CHURCH = "embraceBuildChurch";
    // The dissent and overthrow choices' answers.
    static inline const std::string STOP_DISSENT_YES = "embraceDissentersKilled";
    static inline const std::string STOP_DISSENT_NO = "embraceDissentHappened";
    static inline const std::string OVERTHROW_YES = "embraceOverthrowYes";
    static inline const std::string OVERTHROW_NO = "embraceOverthrowNo";
    // The church's first celebration to the death.
    static inline const std::string DANCE_TO_DEATH = "embraceDanceToDeath";
    // The story is over: the founding was refused or the church overthrown.
    static inline const std::string EMBRACE_END = "embraceEnd";
    // The embrace ending, which a fallen fort reaches once DANCE_TO_DEATH and EMBRACE_END are held.
    static inline const std::string WIN_EMBRACE = "embraceWinEmbrace";

    // The days the founding request waits after the book debate's answer, and the growth events
    // after the last one.
    static constexpr int DAYS_AFTER_BOOK = 5;
    static constexpr int DAYS_BETWEEN_GROWTH = 4;
    // The book debate comes from this day on.
    static constexpr int BOOK_DAY = 11;
    // The church's party costs this much food; a refused party is asked again after PARTY_WAIT days.
    static constexpr int PARTY_FOOD = 30;
    static constexpr int PARTY_WAIT = 10;
    // The colony's summed leading levels at which leaders volunteer for the church.
    static constexpr int VOLUNTEER_LEADING_LEVELS = 20;

    // The writer: the survivor with the writer's story role, living or dead; none before the founding.
    static fort::PellinPtr writer();
    // The church: the first fortified church that is safe for good; none when there is none.
    static std::shared_ptr<map::MapSquare> church();

  protected:
    ResultPtr doPlotStart() override;
    ResultPtr doPlotPoints() override;
    ResultPtr doPlotEnd() override;
    Keys plotPointsList() const override;
    bool plotFinished() const override;
    bool pointsStarted() const override;

    // ---- Events: each gives its page, or none when its conditions fail ----
    static ResultPtr banBook();
    static ResultPtr foundChurch();
    static ResultPtr preaching();
    static ResultPtr hasPreacher();
    static ResultPtr bigParty();
    static ResultPtr convertGraveyard();
    static ResultPtr lotsaLeaders();
    static ResultPtr bigGraveyard();
    static ResultPtr stopDissent();
    // None when the dissenters have no ally among the colony's other choices.
    static ResultPtr overthrowChurch();
    static ResultPtr danceYourselfToDeath();
};

}  // namespace tolvane2::events::plot
