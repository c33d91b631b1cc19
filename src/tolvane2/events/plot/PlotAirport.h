#pragma once
// The helicopter story line. Reclaiming the helipad blows up a fuel tanker and wrecks the helicopter;
// from then on the colony gathers what a repair needs (a builder, power, a part, experienced builders,
// tools, the fuel kept, the saboteur hunted down, a builder who read the manual) while the daily
// step brings its events and choices. Once five of those are held the repair is offered at the
// wrecked heliport, and finishing it wins the game.
#include <memory>
#include <string>

#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/Plot.h"
#include "tolvane2/fort/Pellin.h"

namespace tolvane2::map {
class MapSquare;
}

namespace tolvane2::events::plot {

class PlotAirport : public Plot {
  public:
    // Recorded by the first away mission that scouts the helipad.
    static inline const std::string SCOUTED_AIRPORT = "airportScouted";
    // Recorded when the helipad is first fortified; it starts the story line.
    static inline const std::string FORTIFIED_AIRPORT = "airportFortified";
    static inline const std::string FOUND_BUILDER = "airportFoundBuilder";
    // Power is back, so the big machines can help with the repair.
    static inline const std::string ELECTRICITY = "airportElectricity";
    static inline const std::string FOUND_PART = "airportFoundPart";
    // The colony's builders have enough experience for the repair.
    static inline const std::string LOTSA_BUILDERS = "airportBuilders";
    // The helicopter's fuel went into a flamethrower, or was kept for the flight.
    static inline const std::string FLAMETHROWER_YES = "airportUsedFuel";
    static inline const std::string FLAMETHROWER_NO = "airportKeptFuel";
    static inline const std::string HAS_TOOLS = "airportHasTools";
    // The suspected saboteur was interrogated.
    static inline const std::string MANHUNT_YES = "airportManhuntYes";
    // The hunt for whoever set fire to the heliport was called off; he is a suspect ever after.
    static inline const std::string MANHUNT_NO = "airportManhuntNo";
    // The bookish survivor got the repair manual, or the zombie book.
    static inline const std::string LAZYGUY_AIRPORT = "airportLazyguyAirport";
    static inline const std::string LAZYGUY_EMBRACE = "airportLazyguyEmbrace";
    // Recorded in the story's end step; while held the helicopter repair is on offer.
    static inline const std::string FIXING_READY = "airportFixingReady";
    // Recorded when the helicopter is repaired.
    static inline const std::string AIRPORT_END = "airportEnd";
    // Recorded by the helicopter ending.
    static inline const std::string WIN_FIXED_HELICOPTER = "airportWinFixedHelicopter";
    // The helicopter part bought from the travelling merchant, a point of this line. The merchant's
    // story line records it.
    static inline const std::string MERCHANT_SOLD_PART = "merchantBuyCureNo";

    static inline const std::string BUILDER_NAME = "Cal Dunmore";
    // Days that pass between two events of the middle step.
    static constexpr int EVENT_GAP = 4;
    // The building levels the colony needs for the builders' experience.
    static constexpr int BUILDER_LEVELS = 20;
    static constexpr int TOOLS_NEEDED = 3;
    static constexpr int FLAMETHROWER_BUILDERS = 2;
    static constexpr int FLAMETHROWER_PERCENT = 20;
    static constexpr int BUILDER_SKILL_BONUS = 30;

    // Whether the story is waiting for its builder to be found.
    virtual bool builderRequested();
    // Makes the story's builder, adds him to the roster and records that he was found.
    virtual fort::PellinPtr findBuilder();
    // Offered the report of a finished scavenging mission: a page to take its place, or none.
    virtual ResultPtr foundPart(const ResultPtr& result);

    // The point keys, in order: this line's own and the merchant's part.
    static const Keys POINTS;
    // The keys whose latest recording holds back the next event of the middle step.
    static const Keys GAP_KEYS;

  protected:
    ResultPtr doPlotPoints() override;
    ResultPtr doPlotEnd() override;
    Keys plotPointsList() const override { return POINTS; }
    bool plotFinished() const override;
    bool pointsStarted() const override;

    // The city's heliport, whole or wrecked; none on a map without one.
    static std::shared_ptr<map::MapSquare> airport();

    static ResultPtr manhunt();
    static ResultPtr electricity();
    static ResultPtr lotsaBuilders();
    static ResultPtr hasTools();
    static ResultPtr lazypellin();
    static ResultPtr flamethrower();
};

}  // namespace tolvane2::events::plot
