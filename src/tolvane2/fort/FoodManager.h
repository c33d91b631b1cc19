#pragma once
// The daily eating rule: everyone eats one food a day, from the store in the morning and from the
// harvest in the evening; whoever is still hungry at night risks starving, or costs the colony morale.
namespace tolvane2::fort {

class FoodManager {
  public:
    // Heads still to be fed today; set when the day's accounting opens and only lowered by eating.
    // Kept in the running game's state.
    static int& numStarving();

    static void startFood();
    static void finishFood();

  private:
    static void eat();
};

}  // namespace tolvane2::fort
