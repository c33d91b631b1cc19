#pragma once
// One frame of the display tree: what the host loop calls 30 times a second.
namespace platform::display {

class DisplayObject;

// Moves the playhead of every playing clip under root (the stage), then broadcasts the frame event
// to every listener, then runs the frame scripts of the frames that were entered.
void runFrame(DisplayObject& root);

}  // namespace platform::display
