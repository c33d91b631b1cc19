#pragma once
// Building missions rebuild one fortified square of the fort into another kind of building. The
// kinds differ only in their target type, the builder level they need, their texts and, for two of
// them, the story key their completion records. The square keeps its type (and what that gives the
// fort) until the building is done; a cancelled building leaves it as it was.
#include <string>

#include "tolvane2/mission/Mission.h"

namespace tolvane2::map {
class MapSquareType;
}

namespace tolvane2::mission {

class MissionBuild : public Mission {
  public:
    // The type the square becomes; none when the kind cannot build on this square.
    const map::MapSquareType* type = nullptr;

    // Offered on a fortified square that is not already of the target type and not permanently safe.
    bool canShow() const override;
    int minLevel() const override { return minLevel_; }
    // 6 days less the builders' bonus, at least 1; -1 without crew.
    int daysRequiredCalculated() const override;

  protected:
    MissionBuild(SquarePtr square, const map::MapSquareType* target, int minLevel);
    // Converts the square and writes the report.
    void subclassFinish() override;

  private:
    int minLevel_;
};

class MissionBuildFarm : public MissionBuild {
  public:
    explicit MissionBuildFarm(SquarePtr square);
};

class MissionBuildBurbs : public MissionBuild {
  public:
    explicit MissionBuildBurbs(SquarePtr square);
};

class MissionBuildApartment : public MissionBuild {
  public:
    explicit MissionBuildApartment(SquarePtr square);
};

class MissionBuildBar : public MissionBuild {
  public:
    explicit MissionBuildBar(SquarePtr square);
};

class MissionBuildChurch : public MissionBuild {
  public:
    explicit MissionBuildChurch(SquarePtr square);

  protected:
    void subclassFinish() override;
};

// Defences on a mall or a department store: the target follows the square's type.
class MissionBuildDefenses : public MissionBuild {
  public:
    explicit MissionBuildDefenses(SquarePtr square);
};

class MissionBuildHospital : public MissionBuild {
  public:
    explicit MissionBuildHospital(SquarePtr square);
};

class MissionBuildSchool : public MissionBuild {
  public:
    explicit MissionBuildSchool(SquarePtr square);
};

// A laboratory.
class MissionBuildWorkshop : public MissionBuild {
  public:
    explicit MissionBuildWorkshop(SquarePtr square);

  protected:
    void subclassFinish() override;
};

}  // namespace tolvane2::mission
