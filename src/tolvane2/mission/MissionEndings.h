#pragma once
// What the story missions ask of the ending scenes and the scene-change fade, gathered so that they
// reach them in one way: the win goes to the day cycle's endings, and a colony leaving the city counts
// as an ending under way until its new city opens.
#include <functional>
#include <string>

namespace tolvane2::mission::endings {

// Records the win key in the running fort's story keys, then plays its ending.
void winGame(const std::string& winKey);

// True while an ending or a move to a new city is under way.
bool showingEnd();
// Marks a move to a new city as under way, or over.
void movingToNewCity(bool value);

// Runs the change behind the scene-change fade; at once when there is no interface to fade.
void showScene(std::function<void()> midpoint);

}  // namespace tolvane2::mission::endings
