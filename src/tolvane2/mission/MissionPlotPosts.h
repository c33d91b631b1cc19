#pragma once
// The two story posts: a story character at work in a building the story has taken over. Nobody can
// change their crew or cancel them; each day every living survivor on them gains a point of skill.
#include <string>

#include "tolvane2/mission/MissionPost.h"

namespace tolvane2::mission {

class MissionPlotPost : public MissionPost {
  public:
    bool isEditable() const override { return false; }
    void advance() override;

  protected:
    MissionPlotPost(SquarePtr square, std::string trainedSkill);

  private:
    std::string trainedSkill_;
};

// The scientist's secret research in his laboratory.
class MissionPlotCurePost : public MissionPlotPost {
  public:
    explicit MissionPlotCurePost(SquarePtr square);
};

// The writer's services in the church of the Chosen.
class MissionPlotEmbracePreach : public MissionPlotPost {
  public:
    explicit MissionPlotEmbracePreach(SquarePtr square);
};

}  // namespace tolvane2::mission
