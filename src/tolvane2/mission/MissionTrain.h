#pragma once
// Training at a school: up to three survivors raise one skill by a fixed amount in two days. The
// kinds differ only in the skill they train.
#include <string>

#include "tolvane2/mission/Mission.h"

namespace tolvane2::mission {

class MissionTrain : public Mission {
  public:
    // The skill key the kind trains.
    std::string skill;

    // The raw points each trainee gains.
    static constexpr int skillIncrease() { return 15; }
    // 2 days however many train; -1 without crew (too many is refused by the crew count instead).
    int daysRequiredCalculated() const override;

  protected:
    explicit MissionTrain(SquarePtr square);
    // Stores the skill and names the kind after it.
    void init(const std::string& skillKey);
    void subclassFinish() override;
};

class MissionTrainLeader : public MissionTrain {
  public:
    explicit MissionTrainLeader(SquarePtr square);
};

class MissionTrainBuilder : public MissionTrain {
  public:
    explicit MissionTrainBuilder(SquarePtr square);
};

class MissionTrainSoldier : public MissionTrain {
  public:
    explicit MissionTrainSoldier(SquarePtr square);
};

class MissionTrainScientist : public MissionTrain {
  public:
    explicit MissionTrainScientist(SquarePtr square);
};

class MissionTrainScavenger : public MissionTrain {
  public:
    explicit MissionTrainScavenger(SquarePtr square);
};

}  // namespace tolvane2::mission
