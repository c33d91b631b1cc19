#pragma once
// The closed catalogue of city square kinds. Each kind is one shared object made once and never
// changed; squares point at it and the game tests a square's kind by comparing with the named
// members (`MapSquareType::police`), never by name, since several kinds share a display name.
#include <string>
#include <vector>

namespace tolvane2::map {

class MapSquare;

class MapSquareType {
  public:
    // The display name; also how reports and logs name a square's kind. Not unique.
    std::string typeName;
    // Class name of the drawn symbol; unique per kind, and what saved games store.
    std::string gfxClass;
    // Weights of the random pick in the urban and the rural half of the city; each column sums to 100.
    double rarityUrban = 1;
    double rarityRural = 1;
    // Size in grid cells: a kind two wide also covers x + 1, one two tall covers y + 1.
    int squaresWide = 1;
    int squaresHigh = 1;
    // Used when a report counts several squares of the kind.
    std::string pluralName;

    std::string toString() const { return typeName; }

    // Gives a newly generated square its starting zombies, survivors, food and items (seeded draws).
    void initSquare(MapSquare& square) const;
    // Whether city generation may balance hidden survivors on squares of this kind.
    bool canHasPellins() const;
    // What a fortified square of this kind offers, in button order: its own missions, then its
    // building conversions. Mission kinds are given by their class names ("MissionPostGuard").
    std::vector<std::string> getMissionClasses() const;
    std::vector<std::string> getBuildMissionClasses() const;
    // The square panel's text for a fortified square; live figures are read when asked.
    std::string description() const;
    // The square panel's title.
    std::string shortName() const;

    bool isPlotSquare() const;
    bool isOutdoors() const;
    bool isDefensive() const;
    bool isStartingZone() const;
    // The morale building (church or bar) the first morale conversion of this kind would build.
    const MapSquareType* buildToMoraleType() const;

    bool isDoubleSize() const { return squaresWide > 1 || squaresHigh > 1; }

    // One weighted pick for a cell of the urban half (true) or the rural half (false).
    static const MapSquareType* getRandom(bool urban);
    // The kind drawn with the given symbol class; an unknown or empty class gives rubble (logged).
    static const MapSquareType* getByGfxClass(const std::string& gfxClass);

    // The named kinds. They are made when the program starts; do not read them from another
    // file's static initialiser.
    static const MapSquareType* const mall;
    static const MapSquareType* const allmart;
    static const MapSquareType* const hospital;
    static const MapSquareType* const laboratory;
    static const MapSquareType* const police;
    static const MapSquareType* const church;
    static const MapSquareType* const apartment;
    static const MapSquareType* const burbs;
    static const MapSquareType* const convenience;
    static const MapSquareType* const gas;
    static const MapSquareType* const mcnoodles;
    static const MapSquareType* const motel;
    static const MapSquareType* const office;
    static const MapSquareType* const trailerpark;
    static const MapSquareType* const warehouse;
    static const MapSquareType* const graveyard;
    static const MapSquareType* const park;
    static const MapSquareType* const field;
    static const MapSquareType* const farm;
    static const MapSquareType* const farmTall;
    static const MapSquareType* const rubble;
    static const MapSquareType* const parking;
    static const MapSquareType* const school;
    static const MapSquareType* const bar;
    static const MapSquareType* const pawnshop;
    static const MapSquareType* const grocery;
    static const MapSquareType* const drivein;
    static const MapSquareType* const mallDefenses;
    static const MapSquareType* const allmartDefenses;
    static const MapSquareType* const subway;
    static const MapSquareType* const cityHall;
    static const MapSquareType* const bigGraveyard;
    static const MapSquareType* const airport;
    static const MapSquareType* const airportBroken;
    static const MapSquareType* const outside;

    // Every kind, in catalogue order (the order the weighted pick walks).
    static const std::vector<const MapSquareType*>& types;
    // The twelve kinds that serve no purpose until converted.
    static const std::vector<const MapSquareType*>& uselessUpgradeableTypes;

    MapSquareType(std::string typeName, std::string gfxClass, double rarityUrban, double rarityRural,
                  int squaresWide, int squaresHigh, std::string pluralName = "");
};

}  // namespace tolvane2::map
