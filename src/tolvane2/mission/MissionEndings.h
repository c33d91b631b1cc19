#pragma once
// What the story missions ask of the ending scenes and the scene-change fade, gathered so that they
// reach them in one way. The ending scenes are not on the stage yet: the win records its key (the
// first thing an ending does) and names the ending in the log, and the under-way flag is kept here.
#include <functional>
#include <string>

namespace tolvane2::mission::endings {

// The ending ids the win keys play; "allsquares" plays the constitution scene.
inline const std::string END_GANGS = "gangs";
inline const std::string END_CURE = "cure";
inline const std::string END_CONSTITUTION = "constitution";
inline const std::string END_EMBRACE = "embrace";
inline const std::string END_AIRPORT = "airport";

// The ending id a win key plays; empty, logged, for an unknown key.
std::string endingFor(const std::string& winKey);
// Records the win key in the running fort's story keys, then plays its ending.
void winGame(const std::string& winKey);

// True while an ending or a move to a new city is under way: no attack scene and no day report
// open then.
bool showingEnd();
void showingEnd(bool value);

// Runs the change behind the scene-change fade; at once when there is no interface to fade.
void showScene(std::function<void()> midpoint);

}  // namespace tolvane2::mission::endings
