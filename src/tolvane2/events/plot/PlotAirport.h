#pragma once
// The helicopter story line: the helipad, its wreck, the parts and the builder who can repair it.
// Holds the hooks and keys that missions and the daily events call and test; its own steps give
// nothing yet.
#include <memory>
#include <string>

#include "tolvane2/events/Result.h"
#include "tolvane2/events/plot/Plot.h"
#include "tolvane2/fort/Pellin.h"

namespace tolvane2::events::plot {

class PlotAirport : public Plot {
  public:
    // Recorded by the first away mission that scouts the helipad.
    static inline const std::string SCOUTED_AIRPORT = "airportScouted";
    // Recorded when the helipad is first fortified; it starts the story line.
    static inline const std::string FORTIFIED_AIRPORT = "airportFortified";
    static inline const std::string FOUND_BUILDER = "airportFoundBuilder";
    static inline const std::string FOUND_PART = "airportFoundPart";
    static inline const std::string BUILDER_NAME = "Cal Dunmore";
    // The hunt for whoever set fire to the heliport was called off; he is a suspect ever after.
    static inline const std::string MANHUNT_NO = "airportManhuntNo";
    // Recorded in the story's end step; while held the helicopter repair is on offer.
    static inline const std::string FIXING_READY = "airportFixingReady";
    // Recorded when the helicopter is repaired.
    static inline const std::string AIRPORT_END = "airportEnd";
    // Recorded by the helicopter ending.
    static inline const std::string WIN_FIXED_HELICOPTER = "airportWinFixedHelicopter";

    // Whether the story is waiting for its builder to be found.
    virtual bool builderRequested();
    // Makes the story's builder, adds him to the roster and records that he was found.
    virtual fort::PellinPtr findBuilder();
    // Offered the report of a finished scavenging mission: a page to take its place, or none.
    virtual ResultPtr foundPart(const ResultPtr& result);
};

}  // namespace tolvane2::events::plot
