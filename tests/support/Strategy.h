#pragma once
// How the whole-game players decide, whatever hands they act with: the soak's player acts on the rules
// directly, the click player through the screens. The decisions read the running game as a player
// reads his screens, and draw only from the player's own generator.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tolvane2::events {
class ResultWithOptions;
}
namespace tolvane2::mission {
class Mission;
}

namespace testing_support {

// The player's own choices: a generator of its own, so that what the player decides never moves the
// game's seeded sequence (a real player's clicks do not draw from it either).
class Choices {
  public:
    explicit Choices(std::uint32_t seed) : gen_(seed ^ 0x5eed5eedu) {}
    // 0 .. n-1.
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(gen_() % static_cast<std::uint32_t>(n)); }
    // A chance of one in n.
    bool oneIn(int n) { return below(n) == 0; }
    template <class T>
    void shuffle(std::vector<T>& list) {
        for (std::size_t i = list.size(); i > 1; --i)
            std::swap(list[i - 1], list[static_cast<std::size_t>(below(static_cast<int>(i)))]);
    }

  private:
    std::mt19937 gen_;
};

// The story lines' own missions.
bool isStory(const std::string& kind);

// ---- The devout player ----

// The answer a player won over by the church gives to its questions; none for any other question.
int devoutAnswer(const tolvane2::events::ResultWithOptions& question);
// He builds churches and preaches in them first.
int devoutWant(const tolvane2::mission::Mission& m, int otherwise);

// What a player who follows the helicopter story's hints wants most: the heliport cleared, the
// builder looked for on the farms and the part in the mall while the story asks for them, and the
// research that brings the power back. Zero for everything else.
int helicopterWant(const tolvane2::mission::Mission& m);

// How much this player wants the mission today: reclaiming and food first, then the rest. Every kind
// on offer keeps some weight, so every kind gets played. A player who follows the story wants its
// hints first.
int want(const tolvane2::mission::Mission& m, bool followsTheStory);

template <class T, class Weight>
const T& pickWeighted(const std::vector<T>& list, Choices& choices, Weight weight) {
    int total = 0;
    for (const auto& item : list) total += std::max(1, weight(item));
    int x = choices.below(total);
    for (const auto& item : list) {
        x -= std::max(1, weight(item));
        if (x < 0) return item;
    }
    return list.back();
}

}  // namespace testing_support
